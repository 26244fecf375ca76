// The engine's callback order and activation rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/CallLog.h"

using engine::Engine;
using engine::EngineConfig;
using testing_support::CallLog;
using testing_support::CurrentLog;
using testing_support::Recorder;

namespace {

// Gives each test its own engine and log. Recorder components write to whichever log CurrentLog()
// points at, so the pointer is set before a test creates its first object.
class Callbacks : public ::testing::Test {
protected:
    void SetUp() override { CurrentLog() = &log; }
    // Runs while the members still exist, so the global pointer never outlasts the log it names.
    void TearDown() override { CurrentLog() = nullptr; }
    // Declared before the engine, so it is destroyed after it.
    CallLog log;
    Engine engine{EngineConfig{}};
    // Shorter than the 0.02 s physics step, so a single frame from a fresh engine runs no
    // FixedUpdate.
    static constexpr double kFrame = 1.0 / 60;
};

TEST_F(Callbacks, FirstFramesRunInTheDocumentedOrder) {
    auto* o = engine.CreateObject("A");
    o->AddComponent<Recorder>();
    // On an active object AddComponent calls these two before it returns; Start waits for the next
    // frame.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Awake", "OnEnable"}));
    log.Clear();
    // 1/60 s frames: the first physics step (0.02 s) comes in the second frame.
    engine.Frame(kFrame);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Start", "Update", "LateUpdate"}));
    log.Clear();
    engine.Frame(kFrame);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Callbacks, PhysicsStepsFollowElapsedTime) {
    auto* o = engine.CreateObject("A");
    o->AddComponent<Recorder>();
    engine.Frame(kFrame);
    struct Case {
        // The cases share one engine, and the time left over by one is carried into the next, so
        // they cannot be reordered. After 0.001 the remainder is 0.0077; adding 0.1 gives 0.1077,
        // which holds 5 steps of 0.02.
        double dt;
        int steps;
    };
    // Accumulated: 1/60 → 0 steps; +0.05 → 3 steps (0.0667 total, 0.06 used); +0.001 → 0; +0.1 → 5.
    const Case cases[] = {{0.05, 3}, {0.001, 0}, {0.1, 5}};
    for (const auto& c : cases) {
        log.Clear();
        engine.Frame(c.dt);
        int steps = static_cast<int>(std::count(log.lines.begin(), log.lines.end(), "FixedUpdate"));
        EXPECT_EQ(steps, c.steps) << "dt " << c.dt;
    }
}

TEST_F(Callbacks, ObjectsAreVisitedPersistentFirstThenDepthFirst) {
    auto* a = engine.CreateObject("A");
    auto* a1 = engine.CreateObject("A1", a);
    auto* b = engine.CreateObject("B");
    auto* keep = engine.CreateObject("Keep");
    engine.DontDestroyOnLoad(keep);
    // Components go on in an order unlike the expected one, so neither creation order nor the
    // order of adding can produce the right answer by chance. Silencing the frame callbacks keeps
    // Recorder's own updates out of the log.
    for (auto* o : {b, a1, a, keep}) {
        auto* r = o->AddComponent<Recorder>(o->name);
        r->logFrames = false;
    }
    struct Upd : engine::Component {
        void Update() override { CurrentLog()->Add(gameObject()->name); }
    };
    for (auto* o : {b, a1, a, keep}) o->AddComponent<Upd>();
    log.Clear();
    engine.Frame(kFrame);
    std::vector<std::string> updates;
    // A named Recorder writes "Name.Callback" while Upd writes the bare name, so a dot marks the
    // lines to leave out. This relies on object names without dots.
    for (auto& l : log.lines)
        if (l.find('.') == std::string::npos) updates.push_back(l);
    EXPECT_EQ(updates, (std::vector<std::string>{"Keep", "A", "A1", "B"}));
}

// Logs its object's name (and a mark) in Update.
struct NamedUpdate : engine::Component {
    // Tells two of these on one object apart: with "'" the second one on A logs "A'".
    std::string mark;
    void Update() override { CurrentLog()->Add(gameObject()->name + mark); }
};

// Runs one frame and returns a copy of what it logged, so a later Clear does not touch the result.
// NamedUpdate logs nothing but its Update, which makes the lines the update order itself.
std::vector<std::string> UpdatesOf(Engine& engine, CallLog& log) {
    log.Clear();
    engine.Frame(1.0 / 60);
    return log.lines;
}

// The engine keeps its update lists as the hierarchy changes; whatever moved,
// they run in the order a walk of the hierarchy would give.
TEST_F(Callbacks, UpdateOrderFollowsTheHierarchyAsItChanges) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> change;
        std::vector<std::string> order;
    };
    // Every case starts from the roots A, B and C, with A1 under A. Moving B under A1 leaves the
    // printed order as it was, because a depth-first walk still meets B right after A1; moving A1
    // to the roots puts it behind C, as the newest root.
    const std::vector<Case> cases = {
        {"nothing", [](Engine&) {}, {"A", "A1", "B", "C"}},
        {"B moved under A1", [](Engine& e) { e.Find("B")->SetParent(e.Find("A1")); }, {"A", "A1", "B", "C"}},
        {"A1 moved to the roots", [](Engine& e) { e.Find("A1")->SetParent(nullptr); }, {"A", "B", "C", "A1"}},
        {"C kept across loads", [](Engine& e) { e.DontDestroyOnLoad(e.Find("C")); }, {"C", "A", "A1", "B"}},
        {"a second update on A",
         [](Engine& e) { e.Find("A")->AddComponent<NamedUpdate>()->mark = "'"; },
         {"A", "A'", "A1", "B", "C"}},
        {"a new child of A",
         [](Engine& e) { e.CreateObject("A2", e.Find("A"))->AddComponent<NamedUpdate>(); },
         {"A", "A1", "A2", "B", "C"}},
        {"A1 destroyed", [](Engine& e) { e.Destroy(e.Find("A1")); }, {"A", "B", "C"}},
        {"A hidden", [](Engine& e) { e.Find("A")->SetActive(false); }, {"B", "C"}},
        {"A hidden and shown",
         [](Engine& e) {
             e.Find("A")->SetActive(false);
             // Find passes over inactive objects, so once A is hidden only FindByPath can reach
             // it.
             e.FindByPath("A")->SetActive(true);
         },
         {"A", "A1", "B", "C"}},
        {"B's update disabled",
         [](Engine& e) { e.Find("B")->GetComponent<NamedUpdate>()->SetEnabled(false); },
         {"A", "A1", "C"}},
        {"B no longer asks for updates",
         [](Engine& e) { e.Find("B")->GetComponent<NamedUpdate>()->ListFor(engine::kCallsUpdate, false); },
         {"A", "A1", "C"}},
        {"A1 asks again, in its place",
         [](Engine& e) {
             auto* u = e.Find("A1")->GetComponent<NamedUpdate>();
             u->ListFor(engine::kCallsUpdate, false);
             // A frame has to pass between the two calls, so that one really runs without A1
             // before it asks again. It must then return to its place after A, not to the end of
             // the list.
             UpdatesOf(e, *CurrentLog());
             u->ListFor(engine::kCallsUpdate, true);
         },
         {"A", "A1", "B", "C"}},
        {"A asks again while hidden, and is shown",
         [](Engine& e) {
             // The pointer is taken before A is hidden, since Find would not return A afterwards.
             // The request made while hidden must be kept and take effect when A is shown.
             auto* u = e.Find("A")->GetComponent<NamedUpdate>();
             u->ListFor(engine::kCallsUpdate, false);
             e.Find("A")->SetActive(false);
             u->ListFor(engine::kCallsUpdate, true);
             e.FindByPath("A")->SetActive(true);
         },
         {"A", "A1", "B", "C"}},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so that no change carries over into the next one.
        Engine e{EngineConfig{}};
        auto* a = e.CreateObject("A");
        e.CreateObject("A1", a);
        e.CreateObject("B");
        e.CreateObject("C");
        // The order of adding is scrambled, so only the hierarchy can explain the order expected.
        for (const char* name : {"C", "A1", "B", "A"}) e.Find(name)->AddComponent<NamedUpdate>();
        // One frame before the change gets the update lists in use; the test is about keeping them
        // right, not about building them the first time.
        UpdatesOf(e, log);
        c.change(e);
        UpdatesOf(e, log);  // a destroyed object goes at the end of the frame
        EXPECT_EQ(UpdatesOf(e, log), c.order) << c.what;
    }
}

// What a frame's updates do to the hierarchy shows from the next frame on.
TEST_F(Callbacks, ChangesDuringUpdateWaitForTheNextFrame) {
    struct Adder : engine::Component {
        engine::GameObject* target = nullptr;
        // Both changes are made from inside an update, while the engine is going through its list.
        // Clearing target makes the addition happen once; the activation is repeated each frame
        // and has no further effect.
        void Update() override {
            CurrentLog()->Add("Adder");
            if (target) target->AddComponent<NamedUpdate>()->mark = "+";
            if (auto* hidden = engine().FindByPath("Hidden")) hidden->SetActive(true);
            target = nullptr;
        }
    };
    auto* adder = engine.CreateObject("First")->AddComponent<Adder>();
    // Later and Hidden are created after First and so follow it in the walk. If the engine took up
    // changes at once, both would already run in the first frame.
    adder->target = engine.CreateObject("Later");
    engine.CreateObject("Hidden")->AddComponent<NamedUpdate>();
    engine.Find("Hidden")->SetActive(false);
    EXPECT_EQ(UpdatesOf(engine, log), (std::vector<std::string>{"Adder"}));
    EXPECT_EQ(UpdatesOf(engine, log), (std::vector<std::string>{"Adder", "Later+", "Hidden"}));
}

TEST_F(Callbacks, ChildOfInactiveParentGetsNothingUntilActivated) {
    auto* parent = engine.CreateObject("P");
    parent->SetActive(false);
    auto* child = engine.CreateObject("C", parent);
    child->AddComponent<Recorder>();
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_TRUE(log.lines.empty());
    // activeSelf is the object's own flag and activeInHierarchy also needs its parents to be
    // active: the child is switched on but sits under a hidden parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    // The child catches up inside this call, before another frame runs. Awake comes once in a
    // component's life, OnEnable with every activation.
    parent->SetActive(true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Awake", "OnEnable"}));
    log.Clear();
    parent->SetActive(false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"OnDisable"}));
    log.Clear();
    parent->SetActive(true);  // created only once
    EXPECT_EQ(log.lines, (std::vector<std::string>{"OnEnable"}));
}

TEST_F(Callbacks, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    auto* o = engine.CreateObject("A");
    // Hiding the object first puts off Awake and OnEnable, which leaves time to disable the
    // component. On an active object AddComponent would already have enabled it.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    o->SetActive(true);
    engine.Frame(kFrame);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Awake"}));
    log.Clear();
    // OnEnable is called at once, Start in the next frame and ahead of its first FixedUpdate. That
    // step is due because two frames add up to 0.033 s.
    r->SetEnabled(true);
    engine.Frame(kFrame);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Callbacks, AwakeThatHidesItsObjectStopsTheEnable) {
    struct HideSelf : engine::Component {
        void Awake() override { gameObject()->SetActive(false); }
    };
    auto* o = engine.CreateObject("Pad");
    o->SetActive(false);
    // HideSelf is added before the Recorder, so its Awake runs first. Once that hides the object,
    // the activation must stop there: the Recorder gets neither Awake nor OnEnable.
    o->AddComponent<HideSelf>();
    o->AddComponent<Recorder>();
    o->SetActive(true);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(log.lines.empty());
    // The first component has had its Awake and does not get another, so this time the object
    // stays active. The Recorder, passed over before, now gets its first Awake.
    o->SetActive(true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(Callbacks, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoEmpty) {
    auto* o = engine.CreateObject("A");
    auto* child = engine.CreateObject("Child", o);
    auto* r = o->AddComponent<Recorder>();
    engine::Ref<engine::GameObject> ref(o);
    engine::Ref<Recorder> compRef(r);
    engine::Ref<engine::GameObject> childRef(child);
    engine.Frame(kFrame);
    log.Clear();
    // The object is only marked: refs still hold, yet Find already ignores it. In the coming frame
    // it gets no update, as the log below shows, and its child goes with it.
    engine.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(engine.Find("A"), nullptr);
    engine.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
}

TEST_F(Callbacks, DestroyingAComponentKeepsTheObject) {
    auto* o = engine.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    engine::Ref<Recorder> ref(r);
    // Destroying a component is deferred like destroying an object, so a frame must run before the
    // ref is empty.
    engine.Destroy(r);
    engine.Frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(engine.Find("A"));
}

TEST_F(Callbacks, PauseAndQuitReachActiveComponents) {
    auto* o = engine.CreateObject("A");
    o->AddComponent<Recorder>()->logFrames = false;
    auto* off = engine.CreateObject("Off");
    // This Recorder is created while its object is active and hidden afterwards. It has therefore
    // had Awake and is owed an OnDestroy, but it gets no pause or quit call and no second
    // OnDisable.
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    log.Clear();
    engine.SetApplicationPaused(true);
    engine.Frame(kFrame);  // no frame runs while paused
    engine.SetApplicationPaused(false);
    engine.Shutdown();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Pause", "Resume", "Quit", "OnDisable", "OnDestroy",
                                                   "off.OnDestroy"}));
}

TEST_F(Callbacks, FindByNameTagAndPath) {
    auto* room = engine.CreateObject("Room");
    auto* cab = engine.CreateObject("Cabinet", room);
    cab->tag = "Event";
    auto* hidden = engine.CreateObject("Hidden", room);
    hidden->SetActive(false);
    EXPECT_EQ(engine.Find("Cabinet"), cab);
    EXPECT_EQ(engine.Find("Room/Cabinet"), cab);
    // Find sees active objects only, whether by name or by path; FindByPath also returns inactive
    // ones. Code that means to show a hidden object needs the latter.
    EXPECT_EQ(engine.Find("Hidden"), nullptr);
    EXPECT_EQ(engine.FindByPath("Room/Hidden"), hidden);
    EXPECT_EQ(engine.FindWithTag("Event"), cab);
    EXPECT_EQ(room->GetComponentInChildren<Recorder>(), nullptr);
    auto* r = hidden->AddComponent<Recorder>();
    EXPECT_EQ(room->GetComponentInChildren<Recorder>(), nullptr);
    // The search through children skips inactive objects unless passed true. The search through
    // parents starts at the object itself, so it finds a component there even while the object is
    // inactive.
    EXPECT_EQ(room->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(hidden->GetComponentInParent<Recorder>(), r);
}

TEST_F(Callbacks, WorldPositionFollowsParents) {
    auto* p = engine.CreateObject("P");
    p->transform.localPosition = {10, 5, 0};
    p->transform.localScale = {2, 2, 1};
    auto* c = engine.CreateObject("C", p);
    c->transform.localPosition = {1, 1, 0};
    // The parent's scale applies to the local offset before its position is added: 10 + 2 * 1 = 12
    // and 5 + 2 * 1 = 7.
    EXPECT_EQ(c->transform.position(), (engine::Vector3{12, 7, 0}));
    c->transform.SetPosition({0, 0, 0});
    // Setting a world position solves the same sum backwards: (0 - 10) / 2 = -5 and (0 - 5) / 2 =
    // -2.5.
    EXPECT_EQ(c->transform.localPosition, (engine::Vector3{-5, -2.5f, 0}));
    // Leaving the parent keeps the world position, so the local one has to be rewritten.
    c->SetParent(nullptr);
    EXPECT_EQ(c->transform.position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(engine.Find("C"), c);
}

}  // namespace
