#pragma once
// The engine: scenes and their objects, the frame loop, time, routines,
// delayed calls, 2D triggers, input state and the application's life.
// Single-threaded: every call comes from the main loop.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Display.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/StepMotion.h"

namespace engine {

class Physics2D;
class Physics3D;
class RoutineScheduler;

struct EngineConfig {
    std::filesystem::path assetsDir;  // scenes, resources, settings
    std::filesystem::path dataDir;    // the writable data folder
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int screenWidth = 1280;  // until the backend reports its own (Display)
    int screenHeight = 720;
    std::uint64_t seed = 0;
    double fixedDeltaTime = 0.02;  // physics step
    // False where nothing is left to see once the game ends (a browser page
    // cannot close itself): the game then offers no way to quit.
    bool canQuit = true;
};

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// Progress of an asynchronous scene load; done once the scene is open.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running now (the most recently constructed live one).
    static Engine& Current();
    static Engine* CurrentOrNull();

    const EngineConfig& config() const { return config_; }

    // Objects -------------------------------------------------------------
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame; Refs read empty from then on.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    // Moves a root object (or the root of the object's tree) to the persistent
    // set that survives scene loads.
    void DontDestroyOnLoad(GameObject* obj);
    // The same, and the kept root stays the only one of its name: a root of
    // that name which a later scene brings is never created, the scene's
    // references into it are bound to the kept one, and the kept one's
    // references out of itself take the new scene's objects. For the pieces
    // every scene carries but that must exist once (the interface canvases).
    void KeepSingleAcrossLoads(GameObject* obj);
    // The live roots kept by KeepSingleAcrossLoads.
    std::vector<GameObject*> SingleKeptRoots() const;
    bool IsPersistent(const GameObject* obj) const;

    // By name among active objects, or by "A/B/C" path from a root (which may be inactive at the end).
    GameObject* Find(std::string_view nameOrPath) const;
    // By path from a root, active or not.
    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject* o) {
            if (!found && (includeInactive || o->activeInHierarchy())) found = o->GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject* o) {
            if (includeInactive || o->activeInHierarchy())
                for (auto* c : o->GetComponents<T>()) out.push_back(c);
        });
        return out;
    }
    // Every live object, persistent ones first, depth first.
    void ForEachObject(const std::function<void(GameObject*)>& fn) const;
    std::vector<GameObject*> Roots() const;

    // Scenes -------------------------------------------------------------
    // Numbers come from assets/settings/build.json, read once. LoadScene takes effect at
    // the start of the next frame; LoadSceneNow at once (start-up, tests).
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Reads the scene's file and the pictures it names ahead, on another thread
    // (LoadScene does too, a frame before the load): a screen that knows where it
    // leads asks early, and the frame that opens the scene then does not wait.
    void PrefetchScene(int buildIndex);
    bool LoadSceneNow(int buildIndex, std::string* error = nullptr);
    bool LoadSceneFile(const std::filesystem::path& file, int buildIndex, std::string* error = nullptr);
    int SceneCount() const;
    std::optional<std::filesystem::path> ScenePath(int buildIndex) const;
    const Scene& activeScene() const { return *active_; }
    // A template object from assets/resources/<path>.json, created under
    // `parent` (or at the root of the open scene); nullptr with a logged error.
    GameObject* Instantiate(std::string_view resourcePath, GameObject* parent = nullptr);
    // Text of assets/resources/<path>.<ext> for the first of .csv, .txt, .json.
    std::optional<std::string> LoadTextResource(std::string_view resourcePath) const;
    // Frees cached resources nothing uses (a hook for the renderer and audio).
    void UnloadUnusedAssets();

    // Frames and time ----------------------------------------------------
    void Frame(double dt);
    double time() const { return time_; }
    float deltaTime() const { return inFixedStep_ ? static_cast<float>(config_.fixedDeltaTime) : dt_; }
    float fixedDeltaTime() const { return static_cast<float>(config_.fixedDeltaTime); }
    std::uint64_t frameCount() const { return frameCount_; }
    // How many times the engine has called into scripts so far (each frame
    // phase's callbacks, pauses, a step's trigger contacts, a scene opening):
    // what only scripts change stands as it was while this stays the same.
    std::uint64_t callbacksRun() const { return callbacksRun_; }
    bool inFixedStep() const { return inFixedStep_; }
    // How far the time since the last physics step has come towards the next
    // one (0 to 1), as the frame is drawn.
    float stepFraction() const { return stepFraction_; }
    // Where an object is drawn this frame: for one with an InterpolatedMotion
    // between its places around the last physics step (StepMotion.h), else
    // where it stands. A camera that follows it follows this.
    Vector3 DrawnPosition(const GameObject& obj) const;
    // While one lives, the objects with an InterpolatedMotion stand where
    // they are drawn; they go back to where they stand for the game when it
    // ends. The frame is drawn (and its picture taken) inside one; no script
    // runs there.
    class DrawnPlaces {
    public:
        explicit DrawnPlaces(Engine& engine);
        ~DrawnPlaces();
        DrawnPlaces(const DrawnPlaces&) = delete;
        DrawnPlaces& operator=(const DrawnPlaces&) = delete;

    private:
        std::vector<std::pair<Ref<GameObject>, Vector3>> moved_;
    };

    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    Physics2D& physics2D() { return *physics2D_; }
    Physics3D& physics3D() { return *physics3D_; }

    // Systems the presentation layer plugs into the frame -----------------
    enum class Phase { Input, Animation, Render, UnloadAssets };
    using SystemId = std::uint64_t;
    SystemId AddSystem(Phase phase, std::function<void()> fn);
    void RemoveSystem(SystemId id);

    // Maps a UI object path to the screen point at its centre (the UI layer
    // provides it); used by replays that tap named controls.
    std::function<std::optional<Vector2>(std::string_view)> uiLocator;

    // The application ------------------------------------------------------
    void Quit(int exitCode = 0);
    bool canQuit() const { return config_.canQuit; }
    bool quitRequested() const { return app_.quitRequested; }
    int exitCode() const { return app_.exitCode; }
    // Delivers pause (true) or resume (false) to the scripts. While paused no frames run.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return app_.paused; }
    // Delivers the quit callbacks, then destroys every object with its callbacks.
    void Shutdown();

    // The platform, the screen's size and full screen, the vibration.
    Display& display() { return display_; }
    const Display& display() const { return display_; }
    std::mt19937& random() { return rng_; }
    int RandomRange(int minInclusive, int maxExclusive);
    float RandomRange(float minInclusive, float maxInclusive);

    const std::filesystem::path& dataPath() const { return config_.dataDir; }
    const std::filesystem::path& assetsPath() const { return config_.assetsDir; }

    // The components of type T in the open and the persistent scenes, in
    // hierarchy order, active or not (callers look at isActiveAndEnabled).
    // Kept as components come and go and objects move, never rebuilt per
    // frame. Each element is a T.
    template <class T>
    const std::vector<Component*>& ComponentsOf() {
        return lists_[TypedList(std::type_index(typeid(T)),
                                [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; })]
            .items;
    }

private:
    friend class EngineInternal;  // the calls of objects, components and the scene loader

    // Reached through EngineInternal.h ---------------------------------------
    // The routines and delayed calls of every component (Component's
    // StartRoutine, Invoke and the others are the public way).
    RoutineScheduler& routines() { return *routines_; }
    // Whether `a` comes before `b` in hierarchy order (persistent objects
    // first, then the open scene's, depth first); both must be in those scenes.
    bool Precedes(const GameObject* a, const GameObject* b) const;
    bool IsListedScene(const Scene* s) const { return s && (s == &persistent_ || s == active_.get()); }
    void ListComponent(Component* c);
    void UnlistComponent(Component* c);
    // A subtree that joins (leaves) the open or persistent scene joins (leaves) the lists.
    void ListSubtree(GameObject* root);
    void UnlistSubtree(GameObject* root);
    // The object became active or inactive in the hierarchy: its components
    // join or leave the callback lists, which hold active objects only.
    void NoteActivity(GameObject* obj);
    void NotifyAwakeAndEnable(GameObject* obj);
    void NotifyDisable(GameObject* obj);
    void NotifyComponentAdded(Component* c);
    void NotifyComponentEnabled(Component* c, bool enabled);
    Scene& SceneFor(GameObject* parent);

    struct BuildList {
        std::vector<std::filesystem::path> files;  // scene N's file
        std::string error;                         // why there are none
    };
    const BuildList& Builds() const;
    void DoLoad(int buildIndex);
    // Calls `fn` on the active, enabled components of one callback list, as
    // they stood when the phase began.
    void RunCallbacks(std::uint8_t callback, const std::function<void(Component*)>& fn);
    std::uint64_t callbacksRun_ = 0;
    void CheckCallbackOrder(std::uint8_t callback, const std::vector<Component*>& snapshot) const;
    using ListTest = bool (*)(const Component*);
    size_t TypedList(std::type_index type, ListTest test);
    std::uint32_t ListsFor(const Component* c) const;
    void UnlistScene(Scene& scene);
    void ClearLists();
    void DestroyPending();
    void DestroyTree(GameObject* obj, bool callbacks);
    void RunSystems(Phase phase);
    // Every mover's place before (true) or after (false) a physics step.
    void NoteStepMotion(bool before);
    void AdoptStaged(std::vector<std::unique_ptr<GameObject>> roots, Scene& into, GameObject* parent);

    EngineConfig config_;
    mutable std::optional<BuildList> buildList_;
    Engine* previousCurrent_ = nullptr;
    Scene persistent_;
    std::vector<Ref<GameObject>> singleKept_;
    std::unique_ptr<Scene> active_;
    InputState input_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Physics2D> physics2D_;
    std::unique_ptr<Physics3D> physics3D_;
    struct System {
        SystemId id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<System> systems_;
    SystemId nextSystem_ = 1;

    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::optional<int> pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingAsync_;

    double time_ = 0;
    float dt_ = 0;
    double fixedAccumulator_ = 0;
    float stepFraction_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    // The application's life: a quit asked for, pause, the final shutdown.
    struct AppLife {
        bool quitRequested = false;
        int exitCode = 0;
        bool paused = false;
        bool shutDown = false;
    } app_;
    Display display_;
    std::mt19937 rng_;
    // One list per callback (bit i of CallbackBits is list i), then one per
    // type asked for through ComponentsOf.
    struct ComponentList {
        std::vector<Component*> items;
        std::type_index type{typeid(void)};
        ListTest test = nullptr;
    };
    std::vector<ComponentList> lists_;
    // The type lists (bits) each concrete component type belongs to, found
    // once per type: a room's load lists a thousand components.
    mutable std::unordered_map<std::type_index, std::uint32_t> typeListBits_;
    std::deque<std::vector<Component*>> snapshots_;  // per nesting depth of RunCallbacks
    size_t callbackDepth_ = 0;
};

// Read-only shortcuts for scripts, on the current engine.
namespace Time {
inline float deltaTime() {
    return Engine::Current().deltaTime();
}
inline float fixedDeltaTime() {
    return Engine::Current().fixedDeltaTime();
}
inline double time() {
    return Engine::Current().time();
}
inline std::uint64_t frameCount() {
    return Engine::Current().frameCount();
}
}  // namespace Time

}  // namespace engine
