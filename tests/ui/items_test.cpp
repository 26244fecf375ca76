// Owning items and showing them in the item window's slots.
#include <gtest/gtest.h>

#include <functional>

#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "text/TextSet.h"
#include "ui/ItemNotice.h"
#include "ui/ItemUI.h"

using engine::Engine;
using engine::EngineConfig;

namespace {

// Connects a player's ItemManager to an ItemUI with six Image slots. The tests gain and use items
// through mgr, then read the outcome on the window's side: the type numbers in itemKeys and the
// sprite names in the slots.
class Items : public ::testing::Test {
protected:
    void SetUp() override {
        auto* player = engine.CreateObject("Player");
        mgr = player->AddComponent<ItemManager>();
        // SetUp runs no frame, so Initialize is called by hand before a test touches the flags in
        // MyItems.
        mgr->Initialize();
        auto* window = engine.CreateObject("ItemWindow");
        ui = window->AddComponent<ItemUI>();
        // Six slots for the six types that can be shown, so a full window has exactly one slot per
        // type.
        for (int i = 0; i < 6; ++i) {
            auto* slot = engine.CreateObject("Slot" + std::to_string(i), window);
            ui->ItemImgs.emplace_back(slot->AddComponent<engine::Image>());
        }
        blank = MakeSprite("blank");
        ui->blankeImg = blank;
        // The order matters: InfoValues[0] is type 8, the scissors, and later tests fill in that
        // entry's names by index. The empty braces leave each entry's remaining fields blank.
        for (int t : {8, 10, 11, 12, 13, 14})
            ui->InfoValues.push_back({t, MakeSprite("item" + std::to_string(t)), {}, {}, {}});
        // This link is how a gain or use in the manager reaches the window; a later test cuts it
        // by setting it to null.
        mgr->g_kItemUI = ui;
    }
    // Sprites here only need to be told apart.
    static engine::Sprite MakeSprite(const std::string& name) {
        auto d = std::make_shared<engine::SpriteData>();
        d->name = name;
        return engine::Sprite(d);
    }
    // Identifies the picture in slot i by its sprite's name. The index is not checked, so i must
    // stay below 6.
    std::string Slot(size_t i) const { return ui->ItemImgs[i]->sprite.name(); }

    Engine engine{EngineConfig{}};
    ItemManager* mgr = nullptr;
    ItemUI* ui = nullptr;
    engine::Sprite blank;
};

TEST_F(Items, FifteenFlagsAndTheDisplayableSix) {
    EXPECT_EQ(mgr->MyItems.size(), 15u);
    // Runs to 15, one past the last of the 15 flags (0 to 14), so a type outside the list is also
    // checked. 9 is a gap: 8 is displayable, 9 is not, 10 to 14 are.
    for (int t = 0; t < 16; ++t) {
        bool shown = t == 8 || (t >= 10 && t <= 14);
        EXPECT_EQ(ItemManager::IsDisplayable(t), shown) << t;
    }
}

TEST_F(Items, GainUseAndRefillTheFirstBlankSlot) {
    EXPECT_FALSE(ui->gameObject()->activeSelf());  // the window starts hidden
    mgr->GainItem(ItemType::SHOVEL);
    mgr->GainItem(ItemType::BOX_KEY);
    mgr->UseItem(static_cast<int>(ItemType::SHOVEL));
    // A used item leaves a 0 in its place instead of closing the gap, so item 13 stays in slot 1
    // and slot 0 goes back to the blank picture.
    EXPECT_EQ(ui->itemKeys, (std::vector<int>{0, 13}));
    EXPECT_EQ(Slot(0), "blank");
    EXPECT_EQ(Slot(1), "item13");
    mgr->GainItem(ItemType::MATCH);
    // The new item takes the first 0 rather than the end of the list: {0, 13} becomes {10, 13},
    // not {0, 13, 10}.
    EXPECT_EQ(ui->itemKeys, (std::vector<int>{10, 13}));
    EXPECT_EQ(Slot(0), "item10");
    EXPECT_FALSE(mgr->Owns(ItemType::SHOVEL));
    EXPECT_TRUE(mgr->Owns(ItemType::MATCH));
}

TEST_F(Items, RepeatedGainsAndUsesChangeNothing) {
    mgr->GainItem(ItemType::KEY);
    mgr->GainItem(ItemType::KEY);
    EXPECT_EQ(ui->itemKeys, (std::vector<int>{14}));
    mgr->UseItem(14);
    mgr->UseItem(14);
    // The second use finds the item no longer owned and does nothing; the emptied place stays as
    // one 0, so the list is not empty.
    EXPECT_EQ(ui->itemKeys, (std::vector<int>{0}));
    mgr->UseItem(99);  // outside the list: ignored
    mgr->UseItem(-1);
}

TEST_F(Items, ItemsWithoutAPictureAreOwnedButNotShown) {
    mgr->GainItem(ItemType::GLOVES);
    EXPECT_TRUE(mgr->Owns(ItemType::GLOVES));
    EXPECT_TRUE(ui->itemKeys.empty());
}

TEST_F(Items, ALoadedGameShowsItemsInTypeOrder) {
    mgr->MyItems[14] = true;  // gained first in the saved game
    mgr->MyItems[8] = true;
    // Setting the flags directly bypasses GainItem, so the window knows nothing of them until
    // EnterScene fills it from the flags. It goes by type number, which is why 8 comes before 14
    // although 14 was set first.
    mgr->EnterScene();
    EXPECT_EQ(ui->itemKeys, (std::vector<int>{8, 14}));
    EXPECT_EQ(Slot(0), "item8");
    EXPECT_EQ(Slot(1), "item14");
}

TEST_F(Items, WithoutAWindowOwnershipIsStillRecorded) {
    mgr->g_kItemUI = nullptr;
    mgr->GainItem(ItemType::SCISSORS);
    EXPECT_TRUE(mgr->Owns(ItemType::SCISSORS));
    // ui still exists and only the manager's link to it is gone, so its empty key list shows that
    // the gain never reached it.
    EXPECT_TRUE(ui->itemKeys.empty());
}

TEST_F(Items, ChangeImgAppendsUpToSixAndToggles) {
    // Seven calls for six slots: the six types fill them, and the repeated 8 adds no seventh key.
    for (int t : {8, 10, 11, 12, 13, 14, 8}) ui->ChangeImg(static_cast<ItemType>(t));
    EXPECT_EQ(ui->itemKeys.size(), 6u);
    ui->ChangeImg(ItemType::GLOVES);
    EXPECT_EQ(ui->itemKeys.size(), 6u);
    // GLOVES has no entry in InfoValues, so the sprite returned is an empty one, which tests as
    // false.
    EXPECT_FALSE(ui->returnSprite(ItemType::GLOVES));
    ui->ChangeActive();
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    ui->CloseThis();
    EXPECT_FALSE(ui->gameObject()->activeSelf());
}

TEST_F(Items, NamesFollowTheLanguageWithTheFixedNameAsFallback) {
    auto* lan = engine.CreateObject("Managers")->AddComponent<TextMgr>();
    ui->InfoValues[0].MyName = "scissors";
    // The position in the list is the language's number: 1 is English, 2 Japanese. Spanish is 4,
    // past the end of these three names, so returnName falls back to MyName.
    ui->InfoValues[0].MyNames = {"가위", "Scissors", ""};
    lan->MyType = LanguageType::ENGLISH;
    EXPECT_EQ(ui->returnName(ItemType::SCISSORS), "Scissors");
    lan->MyType = LanguageType::JAPAN;  // empty
    EXPECT_EQ(ui->returnName(ItemType::SCISSORS), "scissors");
    lan->MyType = LanguageType::SPAIN;  // not in the list
    EXPECT_EQ(ui->returnName(ItemType::SCISSORS), "scissors");
    EXPECT_EQ(ui->returnName(ItemType::GLOVES), "");  // no entry
}

// Scene files name the item window by the interface's class; the field holds
// it as the save layer's ItemWindow.
class ItemWindowInScene : public testing::TestWithParam<const char*> {};

TEST_P(ItemWindowInScene, BindsTheItemUI) {
    GameTestEnv env;
    // The Player is listed before the Bar, so its field names an object that comes later in the
    // scene and must still be bound once Build returns.
    auto roots =
        env.Build({{{"name", "Player"},
                    {"components", {{{"type", "ItemManager"}, {"fields", {{"g_kItemUI", GetParam()}}}}}}},
                   {{"name", "Bar"}, {"components", {{{"type", "Image"}}, {{"type", "ItemUI"}}}}}});
    ASSERT_EQ(roots.size(), 2u);
    auto* items = roots[0]->GetComponent<ItemManager>();
    auto* window = roots[1]->GetComponent<ItemUI>();  // hidden: the bar starts closed
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(items->g_kItemUI.Get(), window);
}

// The reference may name the object and the component, or the object alone; both forms must lead
// to the same ItemUI.
INSTANTIATE_TEST_SUITE_P(Items, ItemWindowInScene, testing::Values("Bar#ItemUI", "Bar"));

}  // namespace

// The notice of an item just gained: its picture and its name for a moment,
// in the language on; nothing for items shown again after a load.
class GainNotice : public Items {
protected:
    void SetUp() override {
        // The base SetUp must come first, since the lines below use its ui and its InfoValues
        // entries.
        Items::SetUp();
        lan = engine.CreateObject("Managers")->AddComponent<TextMgr>();
        auto* holder = engine.CreateObject("Notice");
        notice = holder->AddComponent<ItemNotice>();
        auto* box = engine.CreateObject("Box", holder);
        notice->Box = box;
        notice->Icon = engine.CreateObject("Icon", box)->AddComponent<engine::Image>();
        auto* name = engine.CreateObject("Name", box);
        label = name->AddComponent<engine::Text>();
        notice->Name = name->AddComponent<TextSet>();
        // Only the box is switched off; the holder carrying the ItemNotice stays active.
        box->SetActive(false);
        ui->GainNotice = notice;
        ui->InfoValues[0].MyNames = {"가위", "Scissors", "はさみ", "剪刀", "Tijeras"};
    }
    bool Shows() const { return notice->Showing(); }
    // Advances in whole frames of 1/60 s until the time is reached, so it can overshoot by a
    // frame.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
    }
    TextMgr* lan = nullptr;
    ItemNotice* notice = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(GainNotice, AGainShowsPictureAndNameForAMoment) {
    lan->MyType = LanguageType::SPAIN;
    mgr->GainItem(ItemType::SCISSORS);
    ASSERT_TRUE(Shows());
    EXPECT_EQ(notice->Icon->sprite.name(), "item8");
    EXPECT_EQ(label->text, "Tijeras");
    lan->ChangeLanguage(static_cast<int>(LanguageType::JAPAN));
    EXPECT_EQ(label->text, "はさみ") << "the name follows a language switch while it shows";
    // Half a second short of ShowSeconds the notice must still be up; one more second takes it
    // half a second past the end. Those margins keep frame rounding from deciding the result.
    Run(notice->ShowSeconds - 0.5);
    EXPECT_TRUE(Shows());
    Run(1.0);
    EXPECT_FALSE(Shows());
}

TEST_F(GainNotice, NothingNewNothingShown) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The cases share one fixture and run in this order: the first makes KEY owned, which turns
    // the next gain of it into a repeat and gives the last case something to use.
    const Case cases[] = {
        {"an owned item shown again after a load",
         [&] {
             mgr->MyItems[static_cast<size_t>(ItemType::KEY)] = true;
             mgr->EnterScene();
         }},
        {"an item gained a second time", [&] { mgr->GainItem(ItemType::KEY); }},
        {"an item the bar cannot show", [&] { mgr->GainItem(ItemType::GLOVES); }},
        {"an item used", [&] { mgr->UseItem(static_cast<int>(ItemType::KEY)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_FALSE(Shows());
    }
}
