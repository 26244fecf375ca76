// Walls and solid furniture: the child's feet stop at colliders that are not
// triggers, and every room of the game keeps the child inside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "WalkRoom.h"
#include "platform/Files.h"

using engine::Vector2;
using movement_test::WalkRoom;
using nlohmann::json;

namespace {

engine::BoxCollider2D* AddBox(engine::Engine& e, Vector2 at, Vector2 size, bool trigger,
                              engine::GameObject* parent = nullptr) {
    auto* o = e.CreateObject("Box", parent);
    o->transform.localPosition = {at.x, at.y, 0};
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

bool OverlapsSolid(const engine::BoxCollider2D& feet, const std::vector<engine::BoxCollider2D*>& solids) {
    for (auto* s : solids)
        if (feet.Overlaps(*s)) return true;
    return false;
}

// The character (feet 0.2 x 0.2 round its position) walks from (0, 0) at 2
// units a second; a wall 0.5 thick stands with its near face 1.1 away, so the
// feet stop with the child at 1.
TEST(SolidWalls, TheFeetStopAtTheNearFaceOfASolid) {
    struct Case {
        const char* what;
        Vector2 input;
        Vector2 wallAt;
        Vector2 wallSize;
        bool trigger;
        Vector2 end;  // where the child stands after two seconds
    };
    const Case cases[] = {
        {"right", {1, 0}, {1.35f, 0}, {0.5f, 4}, false, {1, 0}},
        {"left", {-1, 0}, {-1.35f, 0}, {0.5f, 4}, false, {-1, 0}},
        {"up", {0, 1}, {0, 1.35f}, {4, 0.5f}, false, {0, 1}},
        {"down", {0, -1}, {0, -1.35f}, {4, 0.5f}, false, {0, -1}},
        {"a trigger does not block", {1, 0}, {1.35f, 0}, {0.5f, 4}, true, {4, 0}},
        // Alongside, a hair off, not in the way: walking on is free.
        {"along a wall", {1, 0}, {0, 0.351f}, {10, 0.5f}, false, {4, 0}},
        {"a solid beside the way", {1, 0}, {2, 1}, {0.5f, 0.5f}, false, {4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WalkRoom w;
        auto* wall = AddBox(w.engine, c.wallAt, c.wallSize, c.trigger);
        auto* feet = w.character->GetComponent<engine::BoxCollider2D>();
        for (int i = 0; i < 120; ++i) {
            w.Frame();
            w.player->MoveTest(c.input);
            ASSERT_FALSE(!c.trigger && feet->Overlaps(*wall)) << "inside the wall at frame " << i;
        }
        EXPECT_NEAR(w.pos().x, c.end.x, 0.01f);
        EXPECT_NEAR(w.pos().y, c.end.y, 0.01f);
        // Still walking: the stick is held; only the step is cut short.
        EXPECT_TRUE(w.player->isMoving);
    }
}

// Against a solid the feet slide: round a corner that is only a little to
// one side, or along the whole solid when the stick leans that way; straight
// into a flat face they stop. The child (feet 0.2 x 0.2) walks up from (0, 0)
// at 2 units a second for two seconds; the solid's lower face is at y 1.1.
TEST(SolidWalls, TheFeetSlideAlongASolidInsteadOfStoppingDead) {
    struct Case {
        const char* what;
        Vector2 input;  // held after one frame facing up
        Vector2 solidAt;
        Vector2 solidSize;
        Vector2 lo, hi;  // where the child may stand after two seconds
    };
    const Case cases[] = {
        // The solid covers only 0.05 of the feet's right side: round it to the left.
        {"round a near corner", {0, 1}, {0.3f, 1.35f}, {0.5f, 0.5f}, {-0.06f, 3.5f}, {-0.04f, 4.01f}},
        {"round a near corner the other way",
         {0, 1},
         {-0.3f, 1.35f},
         {0.5f, 0.5f},
         {0.04f, 3.5f},
         {0.06f, 4.01f}},
        // Half the feet under it: too far to guess, and the stick says nothing.
        {"square on a post", {0, 1}, {0, 1.35f}, {0.5f, 0.5f}, {-0.01f, 0.99f}, {0.01f, 1.01f}},
        {"into a long wall", {0, 1}, {0, 1.35f}, {4, 0.5f}, {-0.01f, 0.99f}, {0.01f, 1.01f}},
        // Leaning right: along the wall to its end at x 2 (feet clear at 2.1), then up.
        {"leaning along a wall", {0.45f, 0.89f}, {0, 1.35f}, {4, 0.5f}, {2.09f, 1.5f}, {2.12f, 2.1f}},
        {"leaning the other way", {-0.45f, 0.89f}, {0, 1.35f}, {4, 0.5f}, {-2.12f, 1.5f}, {-2.09f, 2.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WalkRoom w;
        auto* solid = AddBox(w.engine, c.solidAt, c.solidSize, false);
        auto* feet = w.character->GetComponent<engine::BoxCollider2D>();
        w.Frame();
        w.player->MoveTest({0, 1});
        for (int i = 0; i < 120; ++i) {
            w.Frame();
            w.player->MoveTest(c.input);
            ASSERT_FALSE(feet->Overlaps(*solid)) << "inside the solid at frame " << i;
        }
        EXPECT_EQ(w.player->MyDirect, DIRECTION::BACKWARD) << "sliding keeps the way the child faces";
        EXPECT_GE(w.pos().x, c.lo.x);
        EXPECT_LE(w.pos().x, c.hi.x);
        EXPECT_GE(w.pos().y, c.lo.y);
        EXPECT_LE(w.pos().y, c.hi.y);
    }
}

TEST(SolidWalls, TheChildsOwnCollidersAndOnesItStandsInDoNotHoldItBack) {
    {
        WalkRoom w;  // a solid box carried by the character itself
        AddBox(w.engine, {0.5f, 0}, {0.5f, 0.5f}, false, w.character);
        for (int i = 0; i < 60; ++i) {
            w.Frame();
            w.player->MoveTest({1, 0});
        }
        EXPECT_NEAR(w.pos().x, 2, 0.01f);
    }
    {
        WalkRoom w;  // placed inside a solid, the child can walk out of it
        AddBox(w.engine, {0, 0}, {1, 1}, false);
        for (int i = 0; i < 60; ++i) {
            w.Frame();
            w.player->MoveTest({0, -1});
        }
        EXPECT_NEAR(w.pos().y, -2, 0.01f);
    }
}

TEST(SolidWalls, APathWalkNextToFurnitureReachesItsNode) {
    // Nodes in a row at y = 0; a solid block above the row whose lower face
    // keeps 0.1 clear of the feet (see docs/movement.md).
    WalkRoom w;
    w.room.Lattice(5, 1);
    AddBox(w.engine, {1, 0.45f}, {0.6f, 0.5f}, false);
    w.AddFinder(0);
    w.finder->WayList.assign(w.room.nodes.begin() + 1, w.room.nodes.end());
    w.player->StartMoveTouch();
    w.WalkUntilStopped(600);
    EXPECT_FALSE(w.player->isMoving);
    EXPECT_NEAR(w.pos().x, 2, 0.1f);
}

// Every room of the build list (a scene whose main script has a spawn point)
// keeps the child in: from the spawn point each direction held for ten
// seconds ends against something solid and never inside it.
json CollidersOnly(const json& o) {
    json out = o;
    out["components"] = json::array();
    for (const auto& c : o.value("components", json::array()))
        if (c.value("type", "") == "BoxCollider2D" || c.value("type", "") == "CircleCollider2D")
            out["components"].push_back(c);
    out["children"] = json::array();
    for (const auto& ch : o.value("children", json::array())) out["children"].push_back(CollidersOnly(ch));
    return out;
}

bool FindSpawn(const json& o, Vector2& spawn) {
    for (const auto& c : o.value("components", json::array())) {
        auto f = c.value("fields", json::object());
        if (f.contains("SpawnPos") && f["SpawnPos"].is_array() && f["SpawnPos"].size() >= 2) {
            spawn = {f["SpawnPos"][0].get<float>(), f["SpawnPos"][1].get<float>()};
            return true;
        }
    }
    for (const auto& ch : o.value("children", json::array()))
        if (FindSpawn(ch, spawn)) return true;
    return false;
}

TEST(SolidWalls, EveryRoomKeepsTheChildInside) {
    const std::filesystem::path assets = DR_SOURCE_ASSETS;
    auto prefab =
        json::parse(*engine::Files::ReadAllText(assets / "resources/Prefabs/Player/MovePlayer.json"));
    json feetFields;
    for (const auto& c : prefab["components"])
        if (c["type"] == "BoxCollider2D") feetFields = c["fields"];
    ASSERT_FALSE(feetFields.is_null()) << "the character has no feet box";

    auto build = json::parse(*engine::Files::ReadAllText(assets / "settings/build.json"));
    const auto scratch = std::filesystem::temp_directory_path() / ("dr_walls_" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    int rooms = 0;
    for (const auto& name : build["scenes"]) {
        auto file = assets / "scenes" / (name.get<std::string>() + ".json");
        auto text = engine::Files::ReadAllText(file);
        if (!text) continue;  // not made yet
        auto scene = json::parse(*text);
        Vector2 spawn;
        bool isRoom = false;
        for (const auto& o : scene["objects"]) isRoom = isRoom || FindSpawn(o, spawn);
        if (!isRoom) continue;
        ++rooms;
        json stripped = {{"objects", json::array()}};
        for (const auto& o : scene["objects"]) stripped["objects"].push_back(CollidersOnly(o));
        auto strippedFile = scratch / file.filename();
        std::ofstream(strippedFile) << stripped.dump();

        for (Vector2 dir : {Vector2{0, 1}, Vector2{0, -1}, Vector2{-1, 0}, Vector2{1, 0}}) {
            SCOPED_TRACE(name.get<std::string>() + " walking (" + std::to_string(dir.x) + ", " +
                         std::to_string(dir.y) + ")");
            movement_test::QuietLog quiet;
            engine::Engine e{engine::EngineConfig{assets, scratch}};
            std::string error;
            ASSERT_TRUE(e.LoadSceneFile(strippedFile, 99, &error)) << error;
            std::vector<engine::BoxCollider2D*> solids;
            e.ForEachObject([&](engine::GameObject* o) {
                for (auto& c : o->components())
                    if (auto* b = dynamic_cast<engine::BoxCollider2D*>(c.get()); b && !b->isTrigger)
                        solids.push_back(b);
            });
            auto* child = e.CreateObject("MovePlayer");
            child->transform.localPosition = {spawn.x, spawn.y, 0};
            auto* feet = child->AddComponent<engine::BoxCollider2D>();
            feet->offset = {feetFields["offset"][0].get<float>(), feetFields["offset"][1].get<float>()};
            feet->size = {feetFields["size"][0].get<float>(), feetFields["size"][1].get<float>()};
            auto* mover = child->AddComponent<MovePlayer>();
            mover->MoveSpeed = 2;
            ASSERT_FALSE(OverlapsSolid(*feet, solids)) << "the spawn point is inside something solid";
            // One frame sets the frame time; the steps then follow at 60 a second.
            e.Frame(1.0 / 60);
            Vector2 last{};
            for (int i = 0; i < 600; ++i) {
                mover->MoveTest(dir);
                ASSERT_FALSE(OverlapsSolid(*feet, solids)) << "walked into something solid at step " << i;
                if (i == 540) last = child->transform.position().xy();
            }
            EXPECT_EQ(child->transform.position().xy(), last) << "still walking after nine seconds: no wall";
        }
    }
    std::filesystem::remove_all(scratch);
    EXPECT_GE(rooms, 1) << "no room found in the build list";
}

}  // namespace
