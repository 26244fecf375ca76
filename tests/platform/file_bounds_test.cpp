// Numbers and shapes read from the game's own data files that would exhaust
// memory or the stack, or overflow a conversion, are refused naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/render/RenderSettings.h"

namespace {

namespace fs = std::filesystem;

// Feeds the engine oversized, misshapen or deeply nested JSON and checks that it is refused with a
// message naming the file and the field or object at fault. Project settings report through the
// log and keep their defaults, so those tests hold a CapturedLog, which collects lines for as long
// as it lives and puts the log back when it goes. Scenes and templates report by throwing
// LoadError, so those tests catch it and search its text.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        engine::Log::SetQuiet(true);
        // The sink keeps a pointer to this object, so it must stay where it was made and not be
        // copied or moved.
        engine::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~CapturedLog() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    // Both texts must stand in the same line; finding them in two separate messages does not
    // count.
    bool Mentions(const std::string& a, const std::string& b) const {
        for (auto& l : lines)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }
};

TEST(ProjectSettings, AReferenceResolutionOutOfBoundsIsRefusedNamingTheFileAndField) {
    // In order: whole numbers that are too large, a height far beyond an int, three entries
    // instead of two, a fraction, a zero width, and a string instead of a list.
    const char* cases[] = {"[65536, 65536]", "[320, 1e308]", "[1, 2, 3]",
                           "[320.5, 180]",   "[0, 180]",     "\"320x180\""};
    for (const char* value : cases) {
        SCOPED_TRACE(value);
        CapturedLog log;
        auto dir = fs::temp_directory_path() / ("dr_project_" + std::to_string(::getpid()));
        fs::create_directories(dir / "settings");
        engine::Files::WriteAllText(dir / "settings" / "project.json",
                                    std::string(R"({"referenceResolution": )") + value + "}");
        // The cases share one folder path, so settings remembered for it must be dropped before
        // the new file is read.
        engine::ForgetRenderSettings();
        const auto& s = engine::RenderSettingsFor(dir);
        // One bad number refuses the pair: [320.5, 180] leaves the height at its default too,
        // although 180 alone would do.
        EXPECT_EQ(s.referenceWidth, engine::RenderSettings{}.referenceWidth);
        EXPECT_EQ(s.referenceHeight, engine::RenderSettings{}.referenceHeight);
        EXPECT_TRUE(
            log.Mentions((dir / "settings" / "project.json").string(), "\"referenceResolution\" must be"));
        engine::ForgetRenderSettings();
        fs::remove_all(dir);
    }
}

TEST(ProjectSettings, PixelsPerUnitBeyondAFloatIsRefused) {
    CapturedLog log;
    auto dir = fs::temp_directory_path() / ("dr_project_ppu_" + std::to_string(::getpid()));
    fs::create_directories(dir / "settings");
    // 1e308 is valid JSON and fits a double, but a float ends near 3.4e38.
    engine::Files::WriteAllText(dir / "settings" / "project.json", R"({"pixelsPerUnit": 1e308})");
    engine::ForgetRenderSettings();
    EXPECT_EQ(engine::RenderSettingsFor(dir).pixelsPerUnit, engine::RenderSettings{}.pixelsPerUnit);
    EXPECT_TRUE(log.Mentions("project.json", "\"pixelsPerUnit\" must be"));
    engine::ForgetRenderSettings();
    fs::remove_all(dir);
}

TEST(SceneNumbers, NumbersBeyondTheirFieldsTypeAreRefusedNamingTheField) {
    const struct {
        const char* component;
        const char* field;
    } cases[] = {
        {R"({"type": "BoxCollider2D", "fields": {"size": [3e39, 1]}})", "BoxCollider2D.size"},
        {R"({"type": "BoxCollider2D", "fields": {"size": [1, -1e308]}})", "BoxCollider2D.size"},
        {R"({"type": "SpriteRenderer", "fields": {"sortingOrder": 1e300}})", "SpriteRenderer.sortingOrder"},
        {R"({"type": "SpriteRenderer", "fields": {"sortingOrder": 99999999999}})",
         "SpriteRenderer.sortingOrder"},
        {R"({"type": "SpriteRenderer", "fields": {"color": [1, 1, 1e39, 1]}})", "SpriteRenderer.color"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The component is wrapped in an object called "Thing", the name the error must repeat.
        auto objects =
            nlohmann::json::parse(std::string(R"([{"name": "Thing", "components": [)") + c.component + "]}]");
        engine::Engine e{engine::EngineConfig{}};
        try {
            // "numbers.json" is no file on disk here, only the name the errors are to carry.
            engine::BuildObjects(e, objects, "numbers.json");
            ADD_FAILURE() << "built";
        } catch (const engine::LoadError& err) {
            std::string what = err.what();
            EXPECT_NE(what.find("numbers.json: object \"Thing\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
            // Either wording passes, since the cases mix float fields with the integer
            // sortingOrder.
            EXPECT_TRUE(what.find("beyond the range of a float") != std::string::npos ||
                        what.find("does not fit") != std::string::npos)
                << what;
        }
    }
}

TEST(SceneNesting, ChildrenNestedThousandsDeepAreRefusedNotOverflowingTheStack) {
    // 200 lies under the limit of 256 and must build; 20000 lies far over it and must be refused.
    for (int depth : {200, 20000}) {
        SCOPED_TRACE(depth);
        std::string text;
        // Counts down, so the outermost object has the highest number and N0 holds the leaf. For
        // 20000 the first level is N19999 and level 256 is N19744, which is 20000 - 256, the name
        // the error must give.
        for (int i = depth - 1; i >= 0; --i)
            text += R"({"name":"N)" + std::to_string(i) + R"(","children":[)";
        text += R"({"name":"Leaf"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        // Parsed, not built by copies: copying a json value recurses too.
        auto objects = nlohmann::json::parse("[" + text + "]");
        engine::Engine e{engine::EngineConfig{}};
        try {
            auto roots = engine::BuildObjects(e, objects, "deep.json");
            EXPECT_LT(depth, 256) << "built";
        } catch (const engine::LoadError& err) {
            // Also catches a wrong refusal of the shallow case, because 200 would fail this check.
            EXPECT_GE(depth, 256);
            EXPECT_NE(std::string(err.what()).find("deep.json: object \"N" + std::to_string(depth - 256)),
                      std::string::npos)
                << err.what();
            EXPECT_NE(std::string(err.what()).find("nests objects more than 256 deep"), std::string::npos);
        }
    }
}

// A template (the character's prefab) with a value nested 100,000 deep in a
// component's field, or children nested as deep: refused naming the file,
// like the same nesting in a scene file, never a stack overflow.
TEST(SceneNesting, ATemplateNestedThousandsDeepIsRefusedLikeASceneFile) {
    constexpr int kDepth = 100000;
    // As many closing brackets as opening ones, so the text is well-formed JSON and its depth is
    // the one thing wrong with it.
    std::string deepValue = std::string(kDepth, '[') + std::string(kDepth, ']');
    std::string deepChildren;
    for (int i = 0; i < kDepth; ++i) deepChildren += R"({"name":"N","children":[)";
    deepChildren += R"({"name":"Leaf"})";
    for (int i = 0; i < kDepth; ++i) deepChildren += "]}";
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The first case nests inside a field's value and the second through children, so the limit on
    // objects alone would not cover both.
    const Case cases[] = {
        {"a deep field value",
         R"({"name":"MovePlayer","components":[{"type":"SpriteRenderer","fields":{"sprite":)" + deepValue +
             "}}]}",
         "sprite"},
        {"deep children", R"({"name":"MovePlayer","children":[)" + deepChildren + "]}",
         "nests objects more than 256 deep"},
    };
    fs::path dir = fs::temp_directory_path() / ("dr_deep_template_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / "MovePlayer.json";
        ASSERT_TRUE(engine::Files::WriteAllText(file, c.text));
        engine::Engine e{engine::EngineConfig{}};
        try {
            engine::BuildTemplateFile(e, file);
            ADD_FAILURE() << "built";
        } catch (const engine::LoadError& err) {
            // The message must hold the full path of the template as well as the field or the
            // limit that was broken.
            std::string what = err.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
