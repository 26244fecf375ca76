// Both rooms over the floor the child can walk: wherever she stands, and so
// wherever the camera follows her, no object lies under an on-screen control
// (a tap on it would take the control instead).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/PlayerCharacter.h"
#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "events/OnlyTxtUI.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kCell = 0.25f;

struct RoomCase {
    const char* name;
    int scene;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Show(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ") to (" << r.x + r.width << ", " << r.y + r.height << ")";
    return s.str();
}

class RoomReach : public ::testing::TestWithParam<RoomCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.engine->LoadSceneNow(0));
        env.Frames(2);
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->tuToClear = true;  // the room, not the tutorial walk
        ASSERT_TRUE(env.engine->LoadSceneNow(GetParam().scene));
        env.Frames(90);
        for (int i = 0; i < 200 && OnlyTxtUI::Instance && OnlyTxtUI::Instance->nowView(); ++i) {
            OnlyTxtUI::Instance->GoToNext();
            env.Frames(2);
        }
        mgr = EventManager::Instance.Get();
        ASSERT_NE(mgr, nullptr);
        ASSERT_TRUE(player->InPlayer);
        child = player->InPlayer->gameObject();
        feet = child->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(feet, nullptr);
    }

    // Where the child can stand: every cell her feet fit in that she can walk
    // to from where the room put her.
    std::vector<engine::Vector2> Floor() const {
        const engine::Vector2 start = child->transform.position().xy();
        const engine::Rect foot = feet->Bounds();
        const auto solids = env.engine->physics2D().SolidsIn(
            {foot.x - 40, foot.y - 40, foot.width + 80, foot.height + 80}, child);
        auto fits = [&](int x, int y) {
            engine::Rect r = foot;
            r.x += static_cast<float>(x) * kCell;
            r.y += static_cast<float>(y) * kCell;
            return !engine::Physics2D::OverlapsAny(r, solids);
        };
        std::set<std::pair<int, int>> seen{{0, 0}};
        std::queue<std::pair<int, int>> open;
        open.push({0, 0});
        std::vector<engine::Vector2> out;
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            out.push_back({start.x + static_cast<float>(x) * kCell, start.y + static_cast<float>(y) * kCell});
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int d = 0; d < 4; ++d) {
                std::pair<int, int> n{x + dx[d], y + dy[d]};
                if (std::abs(n.first) > 160 || std::abs(n.second) > 160 || seen.count(n) ||
                    !fits(n.first, n.second))
                    continue;
                seen.insert(n);
                open.push(n);
            }
        }
        return out;
    }

    // Every object the room has, shown now or later.
    std::vector<NearEvent*> Objects() const {
        return mgr->gameObject()->GetComponentsInChildren<NearEvent>(true);
    }

    GameTestEnv env;
    GamePlayer* player = nullptr;
    EventManager* mgr = nullptr;
    engine::GameObject* child = nullptr;
    engine::BoxCollider2D* feet = nullptr;
};

TEST_P(RoomReach, NoObjectLiesUnderAControl) {
    engine::FollowCamera* rig = engine::FollowCamera::Active();
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_TRUE(rig && cam);
    rig->damping = 0;  // the camera where it settles for each place she stands
    const char* controls[] = {"GameCanvas/ActUI/Stick", "GameCanvas/ActUI/ActButton",
                              "GameCanvas/UpUtill/ItemButton", "GameCanvas/UpUtill/DiaryButton",
                              "GameCanvas/UpUtill/MenuButton"};
    std::vector<std::pair<std::string, engine::Rect>> screen;
    for (const char* path : controls) {
        engine::GameObject* o = env.engine->Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* r = o->GetComponent<engine::RectTransform>();
        ASSERT_NE(r, nullptr) << path;
        screen.emplace_back(path, r->ScreenRect());
    }
    // What a tap may land on: each object's triggers and pictures in any of its
    // states, and the marks that open a part of an object.
    std::vector<std::pair<std::string, engine::Rect>> taps;
    for (NearEvent* e : Objects()) {
        for (const engine::Rect& r : EventManager::TapAreas(*e, true))
            taps.emplace_back(e->gameObject()->Path(), r);
        for (auto* c : e->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>(true))
            if (c->gameObject()->CompareTag("EventClick"))
                taps.emplace_back(c->gameObject()->Path(), c->Bounds());
    }
    ASSERT_GT(taps.size(), 10u);

    const std::vector<engine::Vector2> floor = Floor();
    ASSERT_GT(floor.size(), 100u) << "the child has hardly any floor to walk";
    std::set<std::pair<long, long>> views;
    std::set<std::string> reported;
    for (engine::Vector2 at : floor) {
        child->transform.SetPosition({at.x, at.y, 0});
        rig->Step(0, cam);
        const engine::Vector3 view = cam->transform().position();
        if (!views.insert({std::lround(view.x * 100), std::lround(view.y * 100)}).second) continue;
        for (const auto& [control, s] : screen) {
            const engine::Vector3 a = cam->ScreenToWorldPoint({s.x, s.y, 0});
            const engine::Vector3 b = cam->ScreenToWorldPoint({s.x + s.width, s.y + s.height, 0});
            const engine::Rect world{a.x, a.y, b.x - a.x, b.y - a.y};
            for (const auto& [what, area] : taps) {
                if (!Overlap(world, area) || !reported.insert(control + what).second) continue;
                ADD_FAILURE() << what << " " << Show(area) << " lies under " << control << " " << Show(world)
                              << " with the child at (" << at.x << ", " << at.y << ")";
            }
        }
    }
}

// Wherever the child stands against a thing, on any side she can reach, she
// stands in its reach: it is the one selected and it opens. A thing on the
// floor is its solid foot; a thing against the wall is the strip of floor
// before its picture, at the wall's foot. (The tea table, the vase and the
// slippers on the rug used to answer from the front only, and players walked
// round them looking for the side that does; at the nursery wall's end,
// beside the violin, the action said there was nothing close enough.)
TEST_P(RoomReach, EveryThingOpensFromEverySideSheCanStandAt) {
    std::vector<engine::Vector2> floor = Floor();
    const engine::Vector2 start = child->transform.position().xy();
    const engine::Rect foot = feet->Bounds();
    auto feetAt = [&](engine::Vector2 at) {
        return engine::Rect{foot.x + at.x - start.x, foot.y + at.y - start.y, foot.width, foot.height};
    };
    // Besides the cells, where she stands pressed against what is less than
    // a cell above one (the wall), and from there against what is less than
    // a cell to either side (the wall's end): as a player walks up, then along.
    const auto solids = env.engine->physics2D().SolidsIn(
        {foot.x - 40, foot.y - 40, foot.width + 80, foot.height + 80}, child);
    auto press = [&](engine::Vector2 at, engine::Vector2 way) -> std::optional<engine::Vector2> {
        const float t = engine::Physics2D::SweepAgainst(feetAt(at), way * kCell, solids);
        if (t >= 1) return std::nullopt;
        const float go = std::max(0.0f, t * kCell - 1e-3f);
        return engine::Vector2{at.x + way.x * go, at.y + way.y * go};
    };
    for (size_t i = 0, cells = floor.size(); i < cells; ++i) {
        const auto up = press(floor[i], {0, 1});
        if (!up) continue;
        floor.push_back(*up);
        for (engine::Vector2 side : {engine::Vector2{1, 0}, engine::Vector2{-1, 0}})
            if (const auto along = press(*up, side)) floor.push_back(*along);
    }
    auto triggers = [](const NearEvent& e) {
        std::vector<engine::Rect> out;
        for (auto* c : e.gameObject()->GetComponents<engine::BoxCollider2D>())
            if (c->isTrigger && c->enabled()) out.push_back(c->Bounds());
        return out;
    };
    // The wall's foot: as far up as her feet reach.
    float wallFoot = -1e9f;
    for (engine::Vector2 at : floor) {
        const engine::Rect f = feetAt(at);
        wallFoot = std::max(wallFoot, f.y + f.height);
    }
    int checked = 0;
    for (NearEvent* e : Objects()) {
        if (!e->gameObject()->activeInHierarchy()) continue;
        engine::GameObject* solid = nullptr;
        for (const auto& c : e->gameObject()->children())
            if (c->name == "Solid") solid = c.get();
        auto* base = solid ? solid->GetComponent<engine::BoxCollider2D>() : nullptr;
        engine::Rect s0;
        bool atWall = false;
        if (base) {
            s0 = base->Bounds();
        } else {
            // Against the wall (standing at its foot, within a cell): its
            // picture's width at the wall's foot; she stands at it with her
            // feet at the wall, below the picture or beside it. What hangs
            // high on the wall, and what lies on the floor for her to walk
            // over, are left out.
            auto* picture = e->GetComponent<engine::SpriteRenderer>();
            const float footY = e->transform().position().y;
            if (!picture || footY < wallFoot - 0.01f || footY > wallFoot + kCell) continue;
            const engine::Rect drawn = picture->Bounds();
            s0 = {drawn.x, wallFoot, drawn.width, 0.01f};
            atWall = true;
        }
        const engine::Rect near{s0.x - kCell, s0.y - kCell, s0.width + 2 * kCell, s0.height + 2 * kCell};
        const std::vector<engine::Rect> reach = triggers(*e);
        std::set<std::string> sides;
        for (engine::Vector2 at : floor) {
            const engine::Rect f = feetAt(at);
            if (!Overlap(f, near)) continue;
            // Beside a face of it, not at a corner; at the wall, with her feet against it.
            const bool acrossX = f.x < s0.x + s0.width && s0.x < f.x + f.width;
            const bool acrossY = f.y < s0.y + s0.height && s0.y < f.y + f.height;
            if (atWall ? f.y + f.height < wallFoot - 0.01f : !acrossX && !acrossY) continue;
            ++checked;
            bool inReach = false;
            for (const engine::Rect& r : reach) inReach = inReach || Overlap(f, r);
            const engine::Rect& b = s0;
            const char* side = atWall && acrossX       ? "in front of"
                               : atWall                ? (f.x + f.width <= b.x ? "left of" : "right of")
                               : f.y >= b.y + b.height ? "behind"
                               : f.y + f.height <= b.y ? "in front of"
                               : f.x + f.width <= b.x  ? "left of"
                                                       : "right of";
            // Beside its picture a neighbour's reach may take her in: that one answers.
            bool another = false;
            for (NearEvent* o : Objects())
                if (o != e && o->gameObject()->activeInHierarchy())
                    for (const engine::Rect& r : triggers(*o)) another = another || Overlap(f, r);
            if (!inReach && atWall && another) continue;
            if (!inReach) {
                if (sides.insert(side).second)
                    ADD_FAILURE() << e->gameObject()->Path() << " does not answer the child standing " << side
                                  << " it, at (" << at.x << ", " << at.y << "): its reach is "
                                  << (reach.empty() ? std::string("none") : Show(reach[0]));
                continue;
            }
            // Standing there for real: the object is selected and opens.
            child->transform.SetPosition({at.x, at.y, 0});
            env.Frames(3);
            if (mgr->Selected() != e) continue;  // another thing's reach overlaps here: that one answers
            mgr->SetText();
            env.Frames(2);
            const bool opened = e->nonText || (mgr->ViewText && mgr->ViewText->PanelOpen());
            if (!opened && sides.insert(std::string("closed ") + side).second)
                ADD_FAILURE() << e->gameObject()->Path() << " is selected but does not open from " << side
                              << " it, at (" << at.x << ", " << at.y << ")";
            if (mgr->ViewText && mgr->ViewText->PanelOpen()) mgr->ExitEvent();
            env.Frames(1);
        }
    }
    EXPECT_GT(checked, 20) << "too few floor cells beside the room's things";
}

// A tap on the floor walks the child; a tap on the black beside the nursery,
// where a thumb lands that slips off the stick, does not.
TEST_P(RoomReach, ATapBesideTheRoomWalksNowhere) {
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    auto tap = [&](engine::Vector2 screen) {
        env.engine->input().TouchDown(0, screen);
        env.Frames(1);
        env.engine->input().TouchUp(0, screen);
        env.Frames(60);
        return child->transform.position().xy();
    };
    const engine::Vector2 before = child->transform.position().xy();
    const engine::Vector2 beside = tap({12, 360});  // the screen's left edge, above the stick
    if (GetParam().scene == 3) {
        EXPECT_NEAR(beside.x, before.x, 0.01f) << "a tap on the black beside the room walked the child";
        EXPECT_NEAR(beside.y, before.y, 0.01f) << "a tap on the black beside the room walked the child";
    }
    const engine::Vector3 floor = cam->WorldToScreenPoint({beside.x + 2, beside.y, 0});
    const engine::Vector2 after = tap({floor.x, floor.y});
    EXPECT_GT(after.x - beside.x, 1) << "a tap on the floor did not walk the child there";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomReach,
                         ::testing::Values(RoomCase{"GuestRoom", 2}, RoomCase{"Nursery", 3}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
