// The item bar by touch in both rooms: a tap on an item names it and says what
// it is, in the player's language; a tap anywhere beside the bar, as on the
// bag again, puts the bar away, also while it only says the pockets are empty.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "events/OnlyTxtUI.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "ui/ItemUI.h"

namespace {

class ItemBarTouch : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.engine->LoadSceneNow(0));
        env.Frames(2);
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->tuToClear = true;
        ASSERT_TRUE(env.engine->LoadSceneNow(GetParam()));
        env.Frames(90);
        // Upstairs greets a first arrival with a full-screen text: read it away.
        for (int i = 0; i < 200 && OnlyTxtUI::Instance && OnlyTxtUI::Instance->nowView(); ++i) {
            OnlyTxtUI::Instance->GoToNext();
            env.Frames(2);
        }
        bar = env.engine->FindObjectOfType<ItemUI>(true);
        ASSERT_NE(bar, nullptr);
    }
    void Tap(engine::Vector2 p) {
        env.engine->input().TouchDown(0, p);
        env.Frames(1);
        env.engine->input().TouchUp(0, p);
        env.Frames(2);
    }
    void TapUI(const std::string& path) {
        std::optional<engine::Vector2> p = env.engine->uiLocator(path);
        ASSERT_TRUE(p) << path << " is not on screen";
        Tap(*p);
    }
    bool Shows() const { return bar->gameObject()->activeInHierarchy(); }
    std::string Info() const {
        if (!bar->InfoNote || !bar->InfoNote->activeInHierarchy()) return "";
        auto* label = bar->InfoNote->GetComponentInChildren<engine::Text>();
        return label ? label->text : "";
    }

    GameTestEnv env;
    GamePlayer* player = nullptr;
    ItemUI* bar = nullptr;
};

TEST_P(ItemBarTouch, ATapBesideTheEmptyBarPutsItAway) {
    TapUI("GameCanvas/UpUtill/ItemButton");
    ASSERT_TRUE(Shows());
    Tap({640, 300});  // the room, below the bar
    EXPECT_FALSE(Shows()) << "the empty bar stays over the room";
}

TEST_P(ItemBarTouch, ATapOnAnItemNamesItAndSaysWhatItIs) {
    ASSERT_NE(player->ItemMgr.Get(), nullptr);
    player->ItemMgr->GainItem(ItemType::SCISSORS);
    TapUI("GameCanvas/UpUtill/ItemButton");
    ASSERT_TRUE(Shows());
    TapUI("GameCanvas/ItemUI/Slot0");
    const std::string name = bar->returnName(ItemType::SCISSORS);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Info().rfind(name, 0), 0u) << "the note reads \"" << Info() << "\"";
    EXPECT_GT(Info().size(), name.size() + 10) << "the note names the item but not what it is";
    ASSERT_NE(TextMgr::Instance.Get(), nullptr);
    TextMgr::Instance->ChangeLanguage(static_cast<int>(LanguageType::SPAIN));
    env.Frames(1);
    EXPECT_EQ(Info().rfind("Tijeras", 0), 0u) << "after the switch to Spanish: \"" << Info() << "\"";
    TapUI("GameCanvas/ItemUI/Slot0");
    EXPECT_EQ(Info(), "") << "the same item again puts its note away";
    Tap({640, 300});
    EXPECT_FALSE(Shows()) << "a tap beside the bar left it open";
}

INSTANTIATE_TEST_SUITE_P(Rooms, ItemBarTouch, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 2 ? "GuestRoom" : "Nursery");
                         });

}  // namespace
