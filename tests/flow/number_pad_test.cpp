// The guest room's number pads never trap the player: the pad's cancel key, a
// tap beside it and the back key each put it away with the picture still open;
// the back key then closes the picture, then opens the menu, and the menu never
// opens under the pad. A wrong code says so and clears the field.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/NearEvent.h"
#include "events/PasswordUI.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/InputField.h"
#include "ui/MenuControls.h"

namespace {

enum class WayOut { CancelKey, TapBeside, BackKey };

struct PadCase {
    const char* name;
    const char* object;  // the object whose text ends on the pad
    WayOut way;
};

class NumberPadTest : public ::testing::TestWithParam<PadCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.engine->LoadSceneNow(0));
        env.Frames(2);
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->tuToClear = true;
        ASSERT_TRUE(env.engine->LoadSceneNow(2));
        env.Frames(90);
        mgr = EventManager::Instance.Get();
        ASSERT_NE(mgr, nullptr);
        pad = PasswordUI::Instance.Get();
        ASSERT_NE(pad, nullptr);
        menu = env.engine->FindObjectOfType<MenuUI>(true);
        ASSERT_NE(menu, nullptr);
    }

    NearEvent* Object(const std::string& name) {
        for (auto& e : mgr->nearEvents)
            if (e && e->gameObject()->name == name) return e.Get();
        return nullptr;
    }

    // Opens the object's picture and reads on (the action button) until the pad shows.
    void ReadToThePad(const std::string& name) {
        NearEvent* e = Object(name);
        ASSERT_NE(e, nullptr) << name;
        mgr->ViewEventText(e);
        mgr->SetText();
        env.Frames(2);
        if (name == "GuestTable") {
            // The overview's diary: the diary's own view.
            mgr->ViewText->Inner->_Eventtexts->ChangeState(0);
            env.Frames(2);
        }
        for (int i = 0; i < 40 && !Pad(); ++i) {
            mgr->ForButtonSetText();
            env.Frames(40);
        }
        ASSERT_TRUE(Pad()) << name << ": reading on never showed the pad";
        ASSERT_TRUE(PanelOpen());
    }

    bool Pad() const { return pad->gameObject()->activeInHierarchy(); }
    bool PanelOpen() const { return mgr->PanelOpen(); }
    bool MenuShows() const { return menu->gameObject()->activeInHierarchy(); }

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
    void Key(engine::Key k) {
        env.engine->input().KeyDown(k);
        env.Frames(1);
        env.engine->input().KeyUp(k);
        env.Frames(2);
    }
    std::string Typed() const { return pad->Field() ? pad->Field()->text : "<no field>"; }

    GameTestEnv env;
    EventManager* mgr = nullptr;
    PasswordUI* pad = nullptr;
    MenuUI* menu = nullptr;
};

TEST_P(NumberPadTest, EveryWayOutClosesThePadAndLeavesThePictureOpen) {
    ReadToThePad(GetParam().object);
    TapUI("OverlayCanvas/PasswordUI/Pad/Key7");
    ASSERT_EQ(Typed(), "7");

    // The menu never opens under the pad.
    Key(engine::Key::P);
    EXPECT_FALSE(MenuShows()) << "P opened the menu under the pad";

    switch (GetParam().way) {
        case WayOut::CancelKey:
            TapUI("OverlayCanvas/PasswordUI/Pad/Cancel");
            break;
        case WayOut::TapBeside:
            Tap({60, 660});  // the top left corner of the screen, well beside the pad
            break;
        case WayOut::BackKey:
            Key(engine::Key::Escape);
            break;
    }
    EXPECT_FALSE(Pad()) << "the pad is still up";
    EXPECT_TRUE(PanelOpen()) << "the picture behind the pad closed with it";
    EXPECT_FALSE(MenuShows());
    EXPECT_EQ(Typed(), "") << "the digits typed stay for the next time";

    // The back key goes on: the picture, then the menu.
    Key(engine::Key::Escape);
    EXPECT_FALSE(PanelOpen()) << "the back key did not close the picture";
    EXPECT_FALSE(MenuShows());
    Key(engine::Key::Escape);
    EXPECT_TRUE(MenuShows()) << "the back key with nothing open did not open the menu";
    Key(engine::Key::Escape);
    EXPECT_FALSE(MenuShows());
}

class EachPad : public NumberPadTest {};

TEST_P(EachPad, AWrongCodeSaysSoAndClearsTheField) {
    ReadToThePad(GetParam().object);
    for (const char* key : {"Key9", "Key9", "Key9"})
        TapUI(std::string("OverlayCanvas/PasswordUI/Pad/") + key);
    ASSERT_EQ(Typed(), "999");
    TapUI("OverlayCanvas/PasswordUI/Pad/Confirm");
    EXPECT_TRUE(Pad()) << "a wrong code closed the pad";
    EXPECT_EQ(Typed(), "") << "a wrong code stays in the field";
    ASSERT_TRUE(pad->WrongNote);
    EXPECT_TRUE(pad->WrongNote->activeInHierarchy()) << "nothing says the code was wrong";
    TapUI("OverlayCanvas/PasswordUI/Pad/Key1");
    EXPECT_FALSE(pad->WrongNote->activeInHierarchy()) << "the wrong line stays while the next code is typed";
    EXPECT_EQ(Typed(), "1");
}

INSTANTIATE_TEST_SUITE_P(GuestRoom, NumberPadTest,
                         ::testing::Values(PadCase{"DiaryCancelKey", "GuestTable", WayOut::CancelKey},
                                           PadCase{"DiaryTapBeside", "GuestTable", WayOut::TapBeside},
                                           PadCase{"DiaryBackKey", "GuestTable", WayOut::BackKey},
                                           PadCase{"LockCancelKey", "Lock", WayOut::CancelKey},
                                           PadCase{"LockTapBeside", "Lock", WayOut::TapBeside},
                                           PadCase{"LockBackKey", "Lock", WayOut::BackKey}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                             return std::string(info.param.name);
                         });
TEST_P(EachPad, GoesWithItsPicture) {
    ReadToThePad(GetParam().object);
    mgr->ExitEvent();  // the picture's red cross, as a script closes it
    env.Frames(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Pad()) << "the pad stays up over the room after its picture closed";
    ReadToThePad(GetParam().object);
    mgr->ExitEventText(mgr->NowEvent());  // the child walks away
    env.Frames(2);
    EXPECT_FALSE(Pad()) << "the pad stays up after the child walked away";
}

INSTANTIATE_TEST_SUITE_P(GuestRoom, EachPad,
                         ::testing::Values(PadCase{"Diary", "GuestTable", WayOut::CancelKey},
                                           PadCase{"Lock", "Lock", WayOut::CancelKey}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
