// Scene files: building objects from data, strict errors, loads and persistence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks how scenes and templates written as JSON become live objects, and that a refused file
// leaves the open scene as it was. A test writes its JSON into a temporary project, loads it
// through the engine and reads the results back from the Fixture components, whose registered
// fields cover the kinds of value under test. Loads run at once through LoadSceneNow, which can
// hand back an error text, or on the next Frame through LoadScene, whose failures reach the log.
// Two small keeper components mark their object in Awake as one that outlives its scene.
enum class Mood { Calm = 0, Scared = 1 };

struct Spot {
    Vector2 pos;
    float radius = 0;
};

// Members are reachable from JSON only through the names registered below. awakeCount is left out
// of that list, so it counts Awake calls and nothing a file says can set it.
struct Fixture : Component {
    int count = 0;
    float speed = 0;
    bool open = false;
    std::string label;
    Vector2 spawn;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> answer;
    std::vector<Spot> spots;
    Ref<GameObject> target;
    Ref<Fixture> partner;
    std::vector<Ref<GameObject>> items;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

// Registered with Fixture as its base, so a file can set the inherited fields and extra side by
// side in one "fields" block.
struct DerivedFixture : Fixture {
    int extra = 0;
};

struct Keeper : Component {
    void Awake() override { engine().DontDestroyOnLoad(gameObject()); }
};

// Differs from Keeper when the scene that holds the object is loaded again: the object already
// kept stays the only one, and the newly loaded copy does not join it.
struct SingleKeeper : Component {
    void Awake() override { engine().KeepSingleAcrossLoads(gameObject()); }
};

}  // namespace

// Spot has to be registered as a record of its own for the "spots" list to be read; errors inside
// it then carry the full path, as in Fixture.spots[0].pos.
ENGINE_REGISTER_RECORD(Spot, .Field("pos", &Spot::pos).Field("radius", &Spot::radius))
ENGINE_REGISTER(Fixture, Component,
                .Field("count", &Fixture::count)
                    .Field("speed", &Fixture::speed)
                    .Field("open", &Fixture::open)
                    .Field("label", &Fixture::label)
                    .Field("spawn", &Fixture::spawn)
                    .Field("tint", &Fixture::tint)
                    .Field("mood", &Fixture::mood)
                    .Field("answer", &Fixture::answer)
                    .Field("spots", &Fixture::spots)
                    .Field("target", &Fixture::target)
                    .Field("partner", &Fixture::partner)
                    .Field("items", &Fixture::items))
ENGINE_REGISTER(DerivedFixture, Fixture, .Field("extra", &DerivedFixture::extra))
ENGINE_REGISTER(Keeper, Component)
ENGINE_REGISTER(SingleKeeper, Component)

namespace {

// The comma expression exists to run the registration while globals are initialised, before a test
// can load a file that names a Mood. The numbers must match the enumerators above.
const bool kMoodNames = (EnumNames::Register<Mood>({{"Calm", 0}, {"Scared", 1}}), true);

// Gives each test a project folder and an engine of its own. Scene files are not made here, so a
// scene exists on disk only once the test has written it.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's
        // folders.
        root = fs::temp_directory_path() / ("dr_scene_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "settings");
        fs::create_directories(root / "resources" / "Prefabs");
        // A scene's number is its place in this list: 0 is Zero, 1 is One and 2 is Broken. The
        // tests load by these numbers, so reordering the list would break them.
        Write("settings/build.json", R"({"scenes": ["Zero", "One", "Broken"]})");
        engine = std::make_unique<Engine>(EngineConfig{root, root / "data"});
        Log::SetSink([this](std::string_view l) { logLines.emplace_back(l); });
        Log::SetQuiet(true);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and Log outlasts it, so the sink must be taken
        // out before the fixture is gone.
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
        // The engine goes before the folder it was given as its root.
        engine.reset();
        fs::remove_all(root);
    }
    // Replaces a file that is already there. The folder must exist, since a stream does not create
    // one and the failure would pass unnoticed here.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    // Loads the text as scene 2, which must fail, and returns the error. If the load succeeds the
    // test is marked failed but runs on.
    std::string LoadError(const std::string& sceneJson) {
        Write("scenes/Broken.json", sceneJson);
        std::string error;
        EXPECT_FALSE(engine->LoadSceneNow(2, &error));
        return error;
    }

    fs::path root;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> logLines;
};

TEST_F(Scenes, EveryFieldKindIsReadAndReferencesResolveAfterTheWholeScene) {
    // Cabinet refers to Later, which stands after it in the file, so these references can be
    // filled in only once the whole scene has been built. In "Room/Later#Fixture" the part before
    // # is the object's path and the part after it the component type.
    Write("scenes/Zero.json", R"({"objects": [
      {"name": "Room", "children": [
        {"name": "Cabinet", "tag": "Event", "layer": 10, "position": [1, 2, 0], "rotation": 90, "scale": [2, 2, 1],
         "components": [{"type": "DerivedFixture", "fields": {
            "count": 3, "speed": 1.5, "open": true, "label": "캐비닛", "spawn": [4, -1],
            "tint": "#FF800080", "mood": "Scared", "answer": [1, 2, 3],
            "spots": [{"pos": [0.5, 0.25], "radius": 2}],
            "target": "Room/Later", "partner": "Room/Later#Fixture", "items": ["Room", "Room/Later"],
            "extra": 7}}]},
        {"name": "Later", "active": false, "components": [{"type": "Fixture", "enabled": false}]}
      ]}
    ]})");
    std::string error;
    ASSERT_TRUE(engine->LoadSceneNow(0, &error)) << error;
    auto* cab = engine->Find("Room/Cabinet");
    ASSERT_TRUE(cab);
    EXPECT_EQ(cab->tag, "Event");
    EXPECT_EQ(cab->layer, 10);
    EXPECT_EQ(cab->transform.localEulerAngles.z, 90);
    auto* f = cab->GetComponent<DerivedFixture>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->count, 3);
    EXPECT_FLOAT_EQ(f->speed, 1.5f);
    EXPECT_TRUE(f->open);
    EXPECT_EQ(f->label, "캐비닛");
    EXPECT_EQ(f->spawn, (Vector2{4, -1}));
    // The colour is read as red, green, blue, alpha in hex pairs: in #FF800080 the second and
    // fourth pairs are 80, which is 128 of 255.
    EXPECT_NEAR(f->tint.g, 128 / 255.f, 1e-6);
    EXPECT_NEAR(f->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(f->mood, Mood::Scared);
    EXPECT_EQ(f->answer, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(f->spots.size(), 1u);
    EXPECT_FLOAT_EQ(f->spots[0].radius, 2);
    EXPECT_EQ(f->extra, 7);
    // The lookup by path has to reach Later although it is inactive.
    auto* later = engine->FindByPath("Room/Later");
    EXPECT_EQ(f->target.Get(), later);
    EXPECT_EQ(f->partner.Get(), later->GetComponent<Fixture>());
    ASSERT_EQ(f->items.size(), 2u);
    EXPECT_EQ(f->items[1].Get(), later);
    EXPECT_EQ(f->awakeCount, 1);
    EXPECT_EQ(later->GetComponent<Fixture>()->awakeCount, 0);  // inactive: not created yet
    EXPECT_FALSE(later->GetComponent<Fixture>()->enabled());
}

TEST_F(Scenes, RefusedFilesNameTheFileObjectAndFieldAndLoadNothing) {
    // An open scene is needed first, so that each refusal below has something it could wrongly
    // replace.
    Write("scenes/Zero.json", R"({"objects": [{"name": "Kept"}]})");
    ASSERT_TRUE(engine->LoadSceneNow(0));
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> mentions;
    };
    // Each entry is a whole scene with one mistake, and every string in mentions must appear in
    // its error. Positions in the messages count from zero: in [1, "x"] the bad element is
    // answer[1].
    const Case cases[] = {
        {"unknown type",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         {"Broken.json", "object \"A/B\"", "unknown component type \"Nope\""}},
        {"unknown field",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"cout": 1}}]}]})",
         {"object \"A\"", "Fixture.cout", "unknown field"}},
        {"wrong type",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"count": "3"}}]}]})",
         {"Fixture.count", "expected an integer"}},
        {"fraction for an int",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"count": 1.5}}]}]})",
         {"Fixture.count", "expected an integer"}},
        {"bad list element",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"answer": [1, "x"]}}]}]})",
         {"Fixture.answer[1]", "expected an integer"}},
        {"bad record field",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"spots": [{"pos": [1]}]}}]}]})",
         {"Fixture.spots[0].pos", "expected [x, y]"}},
        {"unknown enum name",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"mood": "Happy"}}]}]})",
         {"Fixture.mood", "unknown value \"Happy\""}},
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"target": "Room/Gone"}}]}]})",
         {"object \"A\"", "Fixture.target", "no object at \"Room/Gone\""}},
        {"reference to a missing component",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "fields": {"partner": "B"}}]}, {"name": "B"}]})",
         {"Fixture.partner", "has no component"}},
        {"unknown object key",
         R"({"objects": [{"name": "A", "colour": 1}]})",
         {"object \"A\"", "unknown object key \"colour\""}},
        {"fields inline",
         R"({"objects": [{"name": "A", "components": [{"type": "Fixture", "count": 1}]}]})",
         {"unknown component key \"count\""}},
        {"no name", R"({"objects": [{"tag": "x"}]})", {"Broken.json", "without a \"name\""}},
        {"not JSON", R"({"objects": [)", {"Broken.json", "not valid JSON"}},
        {"layer out of range", R"({"objects": [{"name": "A", "layer": 40}]})", {"layer must be 0 to 31"}},
    };
    for (const auto& c : cases) {
        std::string error = LoadError(c.json);
        for (auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(engine->Find("Kept")) << c.what << ": the open scene must stay";
        // One root means that "Kept" is alone: no object from the refused file was left behind
        // half built.
        EXPECT_EQ(engine->Roots().size(), 1u) << c.what;
    }
}

TEST_F(Scenes, MissingSceneNumbersAreReported) {
    std::string error;
    // The list holds three scenes, numbers 0 to 2, so 7 has no entry at all, unlike scene 1 below.
    EXPECT_FALSE(engine->LoadSceneNow(7, &error));
    EXPECT_NE(error.find("no scene number 7"), std::string::npos) << error;
    EXPECT_FALSE(engine->LoadSceneNow(1, &error));  // listed but no file
    EXPECT_NE(error.find("One.json"), std::string::npos) << error;
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsAndSceneRefsGoEmpty) {
    Write("scenes/Zero.json", R"({"objects": [
        {"name": "Player", "components": [{"type": "Keeper"}, {"type": "Fixture"}]},
        {"name": "Logo", "components": [{"type": "Fixture"}]}]})");
    Write("scenes/One.json", R"({"objects": [{"name": "Episode"}]})");
    ASSERT_TRUE(engine->LoadSceneNow(0));
    // Held as Ref and not as plain pointers, because a Ref turns false once its object is
    // destroyed and can still be tested after the load.
    Ref<GameObject> player(engine->Find("Player"));
    Ref<GameObject> logo(engine->Find("Logo"));
    EXPECT_TRUE(engine->IsPersistent(player.Get()));
    engine->LoadScene(1);  // takes effect at the start of the next frame
    EXPECT_TRUE(logo);
    engine->Frame(1.0 / 60);
    EXPECT_FALSE(logo);
    ASSERT_TRUE(player);
    // Awake ran when scene 0 was loaded and must not run again because the object crossed into
    // another scene.
    EXPECT_EQ(player->GetComponent<Fixture>()->awakeCount, 1);
    EXPECT_TRUE(engine->Find("Episode"));
    EXPECT_EQ(engine->activeScene().buildIndex, 1);
}

// An interface every room carries: the room and the interface point at each
// other, and the interface is kept as the only copy.
constexpr const char* kRoomWithInterface = R"({"objects": [
    {"name": "Room", "components": [{"type": "Fixture", "fields": {"partner": "Interface/Stick#Fixture"}}]},
    {"name": "Interface", "components": [{"type": "SingleKeeper"}], "children": [
        {"name": "Stick", "components": [{"type": "Fixture", "fields": {"count": 1, "target": "Room",
                                                                       "partner": "Interface/Stick#Fixture"}}]}]}]})";

TEST_F(Scenes, AKeptInterfaceStaysTheOnlyCopyAndMeetsEachNewRoom) {
    Write("scenes/Zero.json", kRoomWithInterface);
    Write("scenes/One.json", R"({"objects": [{"name": "Elsewhere"}]})");
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Ref<Fixture> stick(engine->FindByPath("Interface/Stick")->GetComponent<Fixture>());
    ASSERT_TRUE(stick);
    // The file says 1, so a load that applied plain fields to the kept copy again would put this
    // back and be noticed.
    stick->count = 5;  // state the interface gathered in play
    // Scene 0 comes round twice more, each time with another Interface in its file. Ending on 0
    // leaves a new Room open for the checks on references.
    for (int scene : {1, 0, 1, 0}) ASSERT_TRUE(engine->LoadSceneNow(scene)) << scene;

    size_t copies = 0;
    for (auto* r : engine->Roots()) copies += r->name == "Interface";
    EXPECT_EQ(copies, 1u);
    ASSERT_TRUE(stick) << "the first copy survives";
    EXPECT_EQ(stick->awakeCount, 1);
    EXPECT_EQ(stick->count, 5) << "only references are set again";
    auto* room = engine->FindByPath("Room")->GetComponent<Fixture>();
    EXPECT_EQ(room->partner.Get(), stick.Get()) << "the room's reference reaches the kept copy";
    EXPECT_EQ(stick->target.Get(), room->gameObject()) << "the kept copy reaches the new room";
    // The stick refers to itself by path, and after the reloads that path must still lead to the
    // kept stick and not to the copy from the file.
    EXPECT_EQ(stick->partner.Get(), stick.Get());
}

TEST_F(Scenes, ARoomReferringToWhatTheKeptInterfaceLacksIsRefused) {
    Write("scenes/Zero.json", kRoomWithInterface);
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Ref<GameObject> kept(engine->FindByPath("Interface"));
    // The file's own Interface does have an Extra, but the kept Interface takes its place and has
    // none. The reference is judged against the kept object, so the load is refused.
    std::string error = LoadError(R"({"objects": [
        {"name": "Room", "components": [{"type": "Fixture", "fields": {"target": "Interface/Extra"}}]},
        {"name": "Interface", "children": [{"name": "Extra"}]}]})");
    EXPECT_NE(error.find("no object at \"Interface/Extra\""), std::string::npos) << error;
    EXPECT_TRUE(kept);
    EXPECT_NE(engine->FindByPath("Room"), nullptr) << "the open scene stays";
}

TEST_F(Scenes, AsyncLoadReportsDone) {
    Write("scenes/Zero.json", R"({"objects": []})");
    Write("scenes/One.json", R"({"objects": [{"name": "Episode"}]})");
    auto op = engine->LoadSceneAsync(1);
    // Asking for the load opens nothing yet; the handle turns done during the next Frame, when the
    // scene's objects also appear.
    EXPECT_FALSE(op->isDone);
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(engine->Find("Episode"));
}

TEST_F(Scenes, FailedDeferredLoadLogsAndKeepsTheScene) {
    Write("scenes/Zero.json", R"({"objects": [{"name": "Kept"}]})");
    Write("scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    ASSERT_TRUE(engine->LoadSceneNow(0));
    engine->LoadScene(2);
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(engine->Find("Kept"));
    // Stops the test here when nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("unknown component type \"Nope\""), std::string::npos);
}

// A scene asked for is read ahead of the frame that opens it: what opens is
// the file as it stands then, and a file that does not parse is refused as a
// direct load refuses it.
TEST_F(Scenes, AScenesFileIsReadAheadAsItStandsWhenItOpens) {
    Write("scenes/Zero.json", R"({"objects": [{"name": "Kept"}]})");
    Write("scenes/One.json", R"({"objects": [{"name": "Early"}]})");
    ASSERT_TRUE(engine->LoadSceneNow(0));
    engine->LoadScene(1);
    // The file changes between the request and the frame that opens it, so text read at the
    // request is out of date and must not be used.
    Write("scenes/One.json", R"({"objects": [{"name": "Later"}, {"name": "AndAnother"}]})");
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(engine->Find("Later"));
    EXPECT_FALSE(engine->Find("Early"));

    engine->LoadScene(1);  // unchanged since it was read ahead
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(engine->Find("AndAnother"));

    Write("scenes/Broken.json", R"({"objects": [)");
    engine->LoadScene(2);
    engine->Frame(1.0 / 60);
    // Scene One stays open after the refusal, with the objects of its second version.
    EXPECT_TRUE(engine->Find("Later"));
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("Broken.json: not valid JSON"), std::string::npos) << logLines.back();
}

TEST_F(Scenes, TemplatesInstantiateUnderAParentOnce) {
    // A template is a single object, not an "objects" list. Its references start at its own root,
    // so "Mover/Shadow" stays right although the instance ends up under Player.
    Write("resources/Prefabs/Mover.json", R"({"name": "Mover", "children": [{"name": "Shadow"}],
        "components": [{"type": "Fixture", "fields": {"target": "Mover/Shadow"}}]})");
    auto* holder = engine->CreateObject("Player");
    auto* m = engine->Instantiate("Prefabs/Mover", holder);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->parent(), holder);
    EXPECT_EQ(m->GetComponent<Fixture>()->target.Get(), m->FindChild("Shadow"));
    EXPECT_EQ(m->GetComponent<Fixture>()->awakeCount, 1);
    // A missing template gives null instead of throwing, and the log names the file.
    EXPECT_EQ(engine->Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_NE(logLines.back().find("Missing.json"), std::string::npos);
}

TEST_F(Scenes, TextResourcesByPath) {
    // SetUp makes only the Prefabs folder under resources, so the text folder has to be added
    // before writing.
    fs::create_directories(root / "resources" / "Text");
    Write("resources/Text/Korean.csv", "a,b\n");
    // The path is given without its extension, and the .csv file is still found. A path with no
    // file gives an empty optional, which differs from an empty text.
    EXPECT_EQ(engine->LoadTextResource("Text/Korean"), std::optional<std::string>("a,b\n"));
    EXPECT_FALSE(engine->LoadTextResource("Text/Nothing"));
}

}  // namespace
