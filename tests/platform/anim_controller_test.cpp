/*
 * Checks how animation controllers are read: from JSON text, from files on disk, through a scene's
 * Animator field, and from the game's own assets. The first group feeds faulty controllers to the
 * parser and requires an error that names the file and the place of the fault. The file group
 * builds a temporary folder tree and points the global animation and sprite folders at it, so
 * loading and sprite checks work on real files. The last group loads the game's controllers and
 * looks up the names that scripts rely on. The folder settings are shared by the whole process, so
 * whoever changes them has to put them back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/SceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One faulty controller and the words its error message has to contain.
struct BadController {
    // Printed readably in the test log, not as a dump of its bytes.
    friend void PrintTo(const BadController& c, std::ostream* os) { *os << c.name; }
    // Also used as the end of the test's name, so it must be unique and free of spaces and
    // punctuation other than underscores.
    const char* name;
    // Has to be valid JSON with a fault in its content. A syntax error would throw the JSON
    // library's own exception, which the test does not catch.
    const char* text;
    std::vector<std::string> mentions;  // every one must appear in the message
};

class ControllerErrors : public ::testing::TestWithParam<BadController> {};

TEST_P(ControllerErrors, NameTheFileTheStateAndTheFault) {
    const BadController& c = GetParam();
    try {
        ParseAnimatorController(nlohmann::json::parse(c.text), "fade", "animations/fade.json", false);
        // Reached only when the parser threw nothing, which means that it accepted the faulty
        // text.
        FAIL() << "accepted: " << c.text;
    } catch (const LoadError& e) {
        std::string m = e.what();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the file path.
        EXPECT_EQ(m.rfind("animations/fade.json", 0), 0u) << m;
        for (auto& part : c.mentions)
            EXPECT_NE(m.find(part), std::string::npos) << "missing \"" << part << "\" in: " << m;
    }
}

// Positions in messages count from zero: in "keys_out_of_order" the fault is at key 1, whose time
// 0.5 follows 1. A state without a name is reported by its position, others by name. Keys are case
// sensitive, so "onend" is unknown. A loop needs a length and has no end, which is why both
// "onEnd" and an "atEnd" transition are refused for it. States such as {"name": "A"} are valid
// when they do not loop, so they serve as filler in the transition cases.
INSTANTIATE_TEST_SUITE_P(
    Controllers, ControllerErrors,
    ::testing::Values(
        BadController{"no_states", R"({})", {"\"states\""}},
        BadController{"empty_states", R"({"states": []})", {"\"states\""}},
        BadController{
            "unknown_top_key", R"({"states": [{"name": "A", "length": 1}], "layers": []})", {"\"layers\""}},
        BadController{"state_without_name", R"({"states": [{"loop": true}]})", {"state 0", "\"name\""}},
        BadController{"duplicate_state", R"({"states": [{"name": "A"}, {"name": "A"}]})", {"\"A\"", "twice"}},
        BadController{"unknown_state_key",
                      R"({"states": [{"name": "Dark", "onend": "EndDark"}]})",
                      {"state \"Dark\"", "\"onend\""}},
        BadController{"bad_default", R"({"default": "B", "states": [{"name": "A"}]})", {"\"B\""}},
        BadController{"loop_without_length",
                      R"({"states": [{"name": "Idle", "loop": true}]})",
                      {"state \"Idle\"", "length"}},
        BadController{"loop_with_on_end",
                      R"({"states": [{"name": "Idle", "loop": true, "length": 1, "onEnd": "X"}]})",
                      {"state \"Idle\"", "onEnd"}},
        BadController{"sprites_without_fps",
                      R"({"states": [{"name": "Walk", "tracks": [{"sprites": ["a"]}]}]})",
                      {"state \"Walk\"", "track 0", "\"fps\""}},
        BadController{"zero_fps",
                      R"({"states": [{"name": "Walk", "tracks": [{"sprites": ["a"], "fps": 0}]}]})",
                      {"state \"Walk\"", "track 0", "\"fps\""}},
        BadController{
            "sprites_and_keys",
            R"({"states": [{"name": "W", "tracks": [{"sprites": ["a"], "fps": 1, "keys": [[0, 1]]}]}]})",
            {"track 0", "either"}},
        BadController{"property_without_component",
                      R"({"states": [{"name": "Fade", "tracks": [{"field": "color", "keys": [[0, 1]]}]}]})",
                      {"state \"Fade\"", "\"component\""}},
        BadController{"keys_out_of_order",
                      R"({"states": [{"name": "Fade", "tracks": [{"component": "Image", "field": "color",
                          "keys": [[1, [0,0,0,1]], [0.5, [0,0,0,0]]]}]}]})",
                      {"state \"Fade\"", "track 0", "key 1", "order"}},
        BadController{"keys_of_mixed_shape",
                      R"({"states": [{"name": "Fade", "tracks": [{"component": "Image", "field": "color",
                          "keys": [[0, [0,0,0,1]], [1, 0.5]]}]}]})",
                      {"key 1", "same kind"}},
        BadController{
            "key_not_a_pair",
            R"({"states": [{"name": "Fade", "tracks": [{"component": "Image", "field": "color", "keys": [0.5]}]}]})",
            {"key 0", "[time, value]"}},
        BadController{
            "transition_to_unknown_state",
            R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "Z", "when": [{"trigger": "t"}]}]})",
            {"transition 0", "\"Z\""}},
        BadController{
            "transition_without_condition",
            R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
            {"transition 0", "conditions"}},
        BadController{
            "bool_without_value",
            R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "when": [{"bool": "isMoving"}]}]})",
            {"condition 0", "\"is\""}},
        BadController{"bool_used_as_trigger",
                      R"({"parameters": {"isMoving": false}, "states": [{"name": "A"}, {"name": "B"}],
                          "transitions": [{"from": "A", "to": "B", "when": [{"trigger": "isMoving"}]}]})",
                      {"\"isMoving\"", "bool"}},
        BadController{"at_end_of_a_loop",
                      R"({"states": [{"name": "A", "loop": true, "length": 1}, {"name": "B"}],
                          "transitions": [{"from": "A", "to": "B", "atEnd": true}]})",
                      {"transition 0", "loops"}},
        BadController{"event_without_call",
                      R"({"states": [{"name": "Walk", "length": 1, "events": [{"time": 0.5}]}]})",
                      {"state \"Walk\"", "event 0", "\"call\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Files on disk -----------------------------------------------------------------------------

class ControllerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs that happen side by side out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("dr_anim_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "animations");
        fs::create_directories(dir / "sprites");
        SetAnimationFolder((dir / "animations").string());
        // Read before it is replaced, so that TearDown can restore it.
        oldSpriteRoot = SpriteRoot();
        SetSpriteRoot((dir / "sprites").string());
        // One tiny picture, so sprite names can be checked for real.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SavePNG(s, (dir / "sprites" / "step_0.png").string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    // The sprite root must be restored because the asset tests further down do not set one and
    // check their sprites against whatever is current.
    void TearDown() override {
        SetAnimationFolder("");
        SetSpriteRoot(oldSpriteRoot);
        fs::remove_all(dir);
    }
    // Takes the name without its extension, the same form LoadAnimatorController expects. A failed
    // ASSERT leaves only this helper; the calling test carries on.
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::WriteAllText(dir / "animations" / (name + ".json"), text));
    }

    fs::path dir;
    std::string oldSpriteRoot;
};

TEST_F(ControllerFiles, LoadsOnceAndChecksItsSprites) {
    // A sprite track may leave out its component, unlike a track that sets a field by keys.
    Write("walk",
          R"({"states": [{"name": "Walk", "loop": true, "tracks": [{"sprites": ["step_0"], "fps": 4}]}]})");
    std::string error;
    auto c = LoadAnimatorController("walk", &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->states[0].name, "Walk");
    // The length is worked out from the track: one sprite at 4 fps lasts 0.25 s.
    EXPECT_DOUBLE_EQ(c->states[0].length, 0.25);
    // Compares pointers, not contents: the second load has to return the very same controller
    // object.
    EXPECT_EQ(LoadAnimatorController("walk"), c);
}

TEST_F(ControllerFiles, ErrorsNameTheFileAndWhatIsWrong) {
    Write("broken", R"({"states": [)");
    // Only step_0 exists on disk, so the message has to single out step_9 as the missing one.
    Write(
        "nosprite",
        R"({"states": [{"name": "Walk", "loop": true, "tracks": [{"sprites": ["step_0", "step_9"], "fps": 4}]}]})");
    // "missing" is never written to disk. "../escape" must be refused as a name, before it can be
    // treated as a path outside the folder.
    struct Case {
        const char* name;
        std::vector<std::string> mentions;
    } cases[] = {
        {"missing", {"missing.json"}},
        {"broken", {"broken.json", "not valid JSON"}},
        {"nosprite", {"nosprite.json", "state \"Walk\"", "track 0", "step_9"}},
        {"../escape", {"bad animation controller name"}},
    };
    for (auto& c : cases) {
        // A fresh string for each case, so text left from the previous error cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(LoadAnimatorController(c.name, &error)) << c.name;
        for (auto& part : c.mentions)
            EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(ControllerFiles, SceneFieldNamesTheController) {
    Write("fade", R"({"states": [{"name": "Dark", "length": 1}]})");
    Engine engine{EngineConfig{}};
    auto objects = nlohmann::json::parse(R"([{"name": "Upper", "components": [
        {"type": "Animator", "fields": {"controller": "fade", "speed": 0.5}}]}])");
    auto built = BuildObjects(engine, objects, "scene.json");
    // Fatal, because the next line takes the first element.
    ASSERT_EQ(built.size(), 1u);
    auto* anim = built[0]->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->controller());
    // The scene field holds just a name; building the object has to turn it into the loaded
    // controller.
    EXPECT_EQ(anim->controller()->name, "fade");
    EXPECT_FLOAT_EQ(anim->speed, 0.5f);

    // The same scene with a controller that has no file. The error must lead from the scene file
    // through the object to the missing controller file.
    auto bad = nlohmann::json::parse(R"([{"name": "Upper", "components": [
        {"type": "Animator", "fields": {"controller": "gone"}}]}])");
    try {
        BuildObjects(engine, bad, "scene.json");
        FAIL() << "a missing controller was accepted";
    } catch (const LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("scene.json"), std::string::npos) << m;
        EXPECT_NE(m.find("Upper"), std::string::npos) << m;
        EXPECT_NE(m.find("gone.json"), std::string::npos) << m;
    }
}

}  // namespace

namespace {

// The game's controllers: they load with the real sprites, and carry the state,
// parameter and operation names the game's scripts use.
struct GameController {
    friend void PrintTo(const GameController& c, std::ostream* os) { *os << c.name; }
    // Serves both as the controller's file name without its extension and as the end of the test's
    // name.
    const char* name;
    std::vector<std::string> states;
    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    // Scripts depend on these pairs: the operation must be called at the end of exactly this
    // state.
    std::vector<std::pair<std::string, std::string>> endCalls;  // state, operation
};

class GameControllers : public ::testing::TestWithParam<GameController> {};

TEST_P(GameControllers, LoadAndCarryTheNamesTheScriptsUse) {
    const GameController& g = GetParam();
    // The assets folder is a string fixed when the tests are built, so the working directory does
    // not matter if that path is absolute.
    SetAnimationFolder(std::string(DR_SOURCE_ASSETS) + "/animations");
    std::string error;
    auto c = LoadAnimatorController(g.name, &error);
    // Reset before the ASSERT, so a controller that fails to load does not leave the folder set
    // for later tests.
    SetAnimationFolder("");
    ASSERT_TRUE(c) << error;
    // FindState gives an index, and a negative number for a name it does not find.
    for (auto& s : g.states) EXPECT_GE(c->FindState(s), 0) << s;
    // Bools and triggers are kept apart, so a parameter declared as the wrong kind fails here.
    for (auto& b : g.bools) EXPECT_TRUE(c->bools.count(b)) << b;
    for (auto& t : g.triggers) EXPECT_TRUE(c->triggers.count(t)) << t;
    for (auto& [state, call] : g.endCalls) {
        int i = c->FindState(state);
        // Must be fatal: a negative index would turn into a huge one in the cast below and read
        // far outside the list.
        ASSERT_GE(i, 0) << state;
        EXPECT_EQ(c->states[static_cast<size_t>(i)].onEnd, call) << state;
    }
}

// Names are checked one way only. A controller may hold more states and parameters than are
// listed, and an empty list checks nothing. When a script starts to use a new name, it has to be
// added here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Assets, GameControllers,
    ::testing::Values(
        GameController{"player", {"Forward", "Backward", "Left", "Right", "Fallen"}, {"isMoving"}, {}, {}},
        GameController{"fade",
                       {"Tuto", "Bright", "Dark"},
                       {},
                       {},
                       {{"Tuto", "EndTuto"}, {"Bright", "EndBright"}, {"Dark", "EndDark"}}},
        GameController{"light", {"End"}, {}, {"Wake"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
