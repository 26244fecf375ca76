#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

// Every component type the engine's sources register, read from the sources
// themselves, so that a new one is covered without naming it here. This test
// names none of them in code: if they load, the game's link kept them.
std::set<std::string> EngineComponentNames() {
    const fs::path platform = fs::path(DR_SOURCE_ASSETS).parent_path() / "src" / "platform";
    const std::regex macro(R"(ENGINE_REGISTER\(\s*(\w+)\s*,)");
    const std::regex direct(R"~(RegisterComponent<\s*\w+\s*,\s*\w+\s*>\(\s*"(\w+)"\))~");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(platform)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const std::regex* re : {&macro, &direct})
            for (std::sregex_iterator m(source.begin(), source.end(), *re), end; m != end; ++m)
                names.insert((*m)[1]);
    }
    return names;
}

TEST(EngineComponents, ASceneNamingEveryEngineComponentLoadsInTheGame) {
    const auto names = EngineComponentNames();
    // The widgets, renderers, colliders, cameras, animator and audio source at least.
    ASSERT_GE(names.size(), 20u);
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& name : names) {
        const engine::TypeInfo* type = engine::Registry::Get().Find(name);
        ASSERT_NE(type, nullptr) << name << " is not registered in a program that links the game";
        if (!type->create) continue;  // abstract bases: named through the types that derive from them
        objects.push_back({{"name", name}, {"components", {{{"type", name}}}}});
    }
    engine::Engine engine{engine::EngineConfig{}};
    auto built = engine::BuildObjects(engine, objects, "every_engine_component.json");
    ASSERT_EQ(built.size(), objects.size());
    for (size_t i = 0; i < built.size(); ++i) {
        const std::string name = objects[i]["name"];
        ASSERT_EQ(built[i]->components().size(), 1u) << name;
        const engine::Component& component = *built[i]->components()[0];
        const engine::TypeInfo* made = engine::Registry::Get().Find(std::type_index(typeid(component)));
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->name, name);
    }
}

}  // namespace
