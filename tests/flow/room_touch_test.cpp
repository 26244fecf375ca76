// Both rooms as a finger plays them: every touch spot an object shows when its
// picture opens answers a tap on the middle of what it draws (its text starts,
// or, for a spot that changes the view, the view changes) and the hand cursor
// steps aside; steered by the stick, the hand stays inside the picture.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/EventUI.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/OnlyTxtUI.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "movement/CursorMove.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

struct RoomCase {
    const char* name;
    int scene;
};

class RoomTouch : public ::testing::TestWithParam<RoomCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.engine->LoadSceneNow(0));
        env.Frames(2);
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->tuToClear = true;  // the room, not the tutorial walk
        ASSERT_TRUE(env.engine->LoadSceneNow(GetParam().scene));
        env.Frames(90);
        // Upstairs greets a first arrival with a full-screen text: read it away.
        for (int i = 0; i < 200 && OnlyTxtUI::Instance && OnlyTxtUI::Instance->nowView(); ++i) {
            OnlyTxtUI::Instance->GoToNext();
            env.Frames(2);
        }
        mgr = EventManager::Instance.Get();
        ASSERT_NE(mgr, nullptr);
        ASSERT_NE(mgr->ViewText.Get(), nullptr);
        panel = mgr->ViewText->Inner.Get();
        ASSERT_NE(panel, nullptr);
        box = panel->_Eventtexts.Get();
        ASSERT_NE(box, nullptr);
    }

    bool Open(NearEvent* e) {
        if (PanelOpen()) mgr->ExitEvent();
        env.Frames(2);
        mgr->ViewEventText(e);
        mgr->SetText();
        env.Frames(3);
        return PanelOpen();
    }
    static engine::Image* Hand() {
        CursorMove* cursor = EventUI::Instance ? EventUI::Instance->MyCursor.Get() : nullptr;
        return cursor ? cursor->GetComponent<engine::Image>() : nullptr;
    }
    bool PanelOpen() const { return mgr->ViewText && mgr->ViewText->PanelOpen(); }

    std::vector<ForEventView*> ActiveSpots() const {
        std::vector<ForEventView*> out;
        for (auto& s : box->viewEvent)
            if (s && s->gameObject()->activeInHierarchy()) out.push_back(s.Get());
        return out;
    }

    // The screen point (pixels from the bottom left) at the middle of the spot.
    static engine::Vector2 ScreenPoint(const ForEventView& spot) {
        auto* area = spot.GetComponent<engine::BoxCollider2D>();
        engine::Vector2 w = area ? area->WorldCenter() : spot.transform().position().xy();
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }

    void Tap(engine::Vector2 p) {
        env.engine->input().TouchDown(0, p);
        env.Frames(1);
        env.engine->input().TouchUp(0, p);
        env.Frames(3);
    }

    GameTestEnv env;
    EventManager* mgr = nullptr;
    EventPanel* panel = nullptr;
    ForEventText* box = nullptr;
};

TEST_P(RoomTouch, EverySpotAnswersATapOnWhatItDraws) {
    int tapped = 0;
    const size_t objects = mgr->nearEvents.size();
    for (size_t i = 0; i < objects; ++i) {
        NearEvent* e = mgr->nearEvents[i].Get();
        if (!e || e->nonText || !e->gameObject()->activeInHierarchy()) continue;
        if (!Open(e)) continue;
        const size_t count = ActiveSpots().size();
        for (size_t k = 0; k < count; ++k) {
            // Each spot from a freshly opened picture: the first one is the
            // typewriter's current spot then, which is where taps went unanswered.
            if (!Open(e)) break;
            std::vector<ForEventView*> spots = ActiveSpots();
            if (k >= spots.size()) break;
            ForEventView* spot = spots[k];
            const bool change = spot->isChangeSpot();
            const std::string what = e->gameObject()->Path() + " spot " + std::to_string(k);
            Tap(ScreenPoint(*spot));
            ++tapped;
            if (auto* hand = Hand()) {
                EXPECT_FALSE(hand->enabled())
                    << what << ": the hand stays drawn over the spot the finger tapped";
            }
            if (change) {
                EXPECT_EQ(box->nowEvent.Get(), spot) << what << ": the tap did not change the view";
            } else {
                EXPECT_TRUE(box->NowView && box->nowEvent.Get() == spot)
                    << what << ": the tap printed nothing";
            }
        }
        if (PanelOpen()) mgr->ExitEvent();
        env.Frames(2);
    }
    EXPECT_GT(tapped, 10) << "the room's objects showed too few spots to tap";
}

// A picture opens silent: its text waits for a spot to be touched (or the
// action button), whatever spot lies under the hand where it starts.
TEST_P(RoomTouch, APictureOpensWithItsTextUnprinted) {
    int opened = 0;
    for (auto& ref : mgr->nearEvents) {
        NearEvent* e = ref.Get();
        if (!e || e->nonText || !e->gameObject()->activeInHierarchy() || !Open(e)) continue;
        env.Frames(20);
        ++opened;
        EXPECT_FALSE(box->NowView) << e->gameObject()->Path() << " opened with its text printing";
        mgr->ExitEvent();
        env.Frames(2);
    }
    EXPECT_GT(opened, 5);
}

TEST_P(RoomTouch, ATapOnTheTextBoxMovesTheTextOn) {
    int moved = 0;
    for (auto& ref : mgr->nearEvents) {
        NearEvent* e = ref.Get();
        if (!e || e->nonText || !e->gameObject()->activeInHierarchy() || !Open(e)) continue;
        std::vector<ForEventView*> spots = ActiveSpots();
        if (spots.empty() || spots[0]->isChangeSpot()) continue;
        Tap(ScreenPoint(*spots[0]));
        if (!box->NowView) continue;
        for (int i = 0; i < 900 && box->NowPrinting; ++i) env.Frames(1);  // the sentence printed whole
        if (panel->ButtonOn) continue;  // its question stands with it: yes or no moves it on, not a tap
        const int before = box->NowSenNum;
        std::optional<engine::Vector2> at = env.engine->uiLocator("EventCanvas/EventPanel/TextBox");
        ASSERT_TRUE(at) << "no text box on screen";
        Tap(*at);
        EXPECT_TRUE(!box->NowView || box->NowSenNum > before)
            << e->gameObject()->Path() << ": a tap on the text box left sentence " << before << " on show";
        ++moved;
    }
    EXPECT_GT(moved, 3);
}

TEST_P(RoomTouch, TheHandStaysInsideThePicture) {
    NearEvent* first = nullptr;
    for (auto& e : mgr->nearEvents)
        if (e && !e->nonText && e->gameObject()->activeInHierarchy()) {
            first = e.Get();
            break;
        }
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Open(first));
    CursorMove* cursor = EventUI::Instance ? EventUI::Instance->MyCursor.Get() : nullptr;
    ASSERT_NE(cursor, nullptr);
    auto* hand = cursor->GetComponent<engine::RectTransform>();
    auto* picture = panel->MyBackImage ? panel->MyBackImage->GetComponent<engine::RectTransform>() : nullptr;
    ASSERT_TRUE(hand && picture);
    const std::array<engine::Vector2, 4> pushes{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (engine::Vector2 push : pushes) {
        for (int i = 0; i < 600; ++i) {
            cursor->MoveTest(push);
            env.Frames(1);
        }
        cursor->StopMove();
        auto h = hand->GetWorldCorners();
        auto p = picture->GetWorldCorners();
        const float eps = 1e-3f;
        EXPECT_GE(h[0].x, p[0].x - eps)
            << "pushed (" << push.x << ", " << push.y << "): the hand leaves on the left";
        EXPECT_GE(h[0].y, p[0].y - eps)
            << "pushed (" << push.x << ", " << push.y << "): the hand leaves below";
        EXPECT_LE(h[2].x, p[2].x + eps)
            << "pushed (" << push.x << ", " << push.y << "): the hand leaves on the right";
        EXPECT_LE(h[2].y, p[2].y + eps)
            << "pushed (" << push.x << ", " << push.y << "): the hand leaves above";
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomTouch,
                         ::testing::Values(RoomCase{"GuestRoom", 2}, RoomCase{"Nursery", 3}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
