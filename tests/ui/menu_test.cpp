// The menu opener's back-key rules and the small toggles.
#include <gtest/gtest.h>

#include "base/GameFramework.h"
#include "data/COptionMgr.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "text/TextMgr.h"
#include "ui/MenuControls.h"

using engine::Engine;
using engine::EngineConfig;
using engine::Key;
using engine::RuntimePlatform;

namespace {

// Builds a new engine for each case, so no panel state or held key carries over from one case to
// the next. The three pointers refer to objects made inside that engine and are good for as long
// as the scene is.
struct MenuScene {
    explicit MenuScene(RuntimePlatform platform) : engine(EngineConfig{{}, {}, platform}) {
        auto* canvas = engine.CreateObject("MenuCanvas");
        opener = canvas->AddComponent<OpenMenu>();
        menu = engine.CreateObject("MenuPanel", canvas);
        // The panel is handed over before the first frame, because that frame is expected to leave
        // it hidden.
        opener->ChildPanel = menu;
        confirm = engine.CreateObject("Confirm", canvas);
        confirm->AddComponent<ChildPanel>();
        engine.Frame(1.0 / 60);  // first frame: sub-panels and the menu hide
    }
    // Holds the key down for the given number of frames, then gives the release a frame of its
    // own. Press(k, 3) therefore runs four frames, three with the key down and one with it up.
    void Press(Key k, int frames = 1) {
        engine.input().KeyDown(k);
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60);
        engine.input().KeyUp(k);
        engine.Frame(1.0 / 60);
    }
    Engine engine;
    OpenMenu* opener = nullptr;
    engine::GameObject* menu = nullptr;
    engine::GameObject* confirm = nullptr;
};

TEST(MenuOpener, StartsHiddenAndSurvivesSceneLoads) {
    MenuScene s(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(s.menu->activeSelf());
    EXPECT_FALSE(s.confirm->activeSelf());
    // The canvas has two child objects, but just one carries a ChildPanel component. The menu
    // panel itself must not be counted among the sub-panels.
    EXPECT_EQ(s.opener->children.size(), 1u);
    EXPECT_TRUE(s.engine.IsPersistent(s.opener->gameObject()));
}

TEST(MenuOpener, SubPanelsCloseFirstThenTheMenuToggles) {
    struct Step {
        bool confirmOpenBefore;
        bool menuOpenBefore;
        bool menuAfter;
        bool confirmAfter;
    };
    // The last row is the case that is easy to break: with a sub-panel open over a closed menu,
    // the press is used up by closing the sub-panel, and the menu stays closed.
    const Step steps[] = {
        {false, false, true, false},  // nothing open: opens the menu
        {false, true, false, false},  // menu open, no sub-panel: closes it
        {true, true, true, false},    // a sub-panel open: only it closes
        {true, false, false, false},
    };
    for (const auto& st : steps) {
        MenuScene s(RuntimePlatform::LinuxPlayer);
        // Both states are set after the constructor has run its first frame. That frame hides the
        // two panels, so anything set earlier would be lost.
        s.confirm->SetActive(st.confirmOpenBefore);
        s.menu->SetActive(st.menuOpenBefore);
        s.Press(Key::P);
        EXPECT_EQ(s.menu->activeSelf(), st.menuAfter);
        EXPECT_EQ(s.confirm->activeSelf(), st.confirmAfter);
    }
}

TEST(MenuOpener, WhichKeyAndHowOften) {
    struct Case {
        RuntimePlatform platform;
        Key key;
        int heldFrames;
        bool menuOpen;  // after the press: an odd number of toggles opens it
    };
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, Key::P, 3, true},       // once per press on desktop
        {RuntimePlatform::LinuxPlayer, Key::Escape, 1, true},  // Escape is the back key there too
        {RuntimePlatform::Android, Key::Escape, 1, true},
        {RuntimePlatform::Android, Key::Escape, 2, true},  // held: still one step back
        {RuntimePlatform::Android, Key::Escape, 3, true},
        {RuntimePlatform::Android, Key::P, 1, false},
    };
    for (const auto& c : cases) {
        MenuScene s(c.platform);
        s.Press(c.key, c.heldFrames);
        EXPECT_EQ(s.menu->activeSelf(), c.menuOpen) << engine::KeyName(c.key) << " x" << c.heldFrames;
    }
}

TEST(SmallControls, TogglesAndTheLine) {
    Engine engine{EngineConfig{}};
    auto* bar = engine.CreateObject("Bar")->AddComponent<UpUtillUI>();
    // The object was active before the call, so a single toggle is enough to show as inactive.
    bar->ChangeActive();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    auto* onoff = engine.CreateObject("OnOff")->AddComponent<OnOffButton>();
    onoff->ChangActive();
    EXPECT_FALSE(onoff->gameObject()->activeSelf());

    auto* canvas = engine.CreateObject("Canvas");
    auto* holder = engine.CreateObject("Holder", canvas);
    auto* panel = engine.CreateObject("Panel", holder);
    panel->AddComponent<ChildPanel>();
    auto* oc = holder->AddComponent<OpenCanvas>();
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(oc->children.size(), 1u);

    auto* lineObj = engine.CreateObject("Line", canvas);
    auto* rt = lineObj->AddComponent<engine::RectTransform>();
    auto* line = lineObj->AddComponent<LineImage>();
    // The step from A to B is (3, 4), so the expected length is 5 and the angle is atan2(4, 3),
    // about 53.13 degrees. The line width of 2 becomes the height.
    line->pointA = {10, 10, 0};
    line->pointB = {13, 14, 0};
    line->lineWidth = 2;
    engine.Frame(1.0 / 60);
    engine.input().KeyDown(Key::Alpha5);
    engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 5);
    EXPECT_FLOAT_EQ(rt->sizeDelta.y, 2);
    // A pivot in the middle of the left edge makes the rectangle stretch and turn about one end of
    // the line, not about its centre.
    EXPECT_EQ(rt->pivot, (engine::Vector2{0, 0.5f}));
    EXPECT_NEAR(lineObj->transform.localEulerAngles.z, 53.1301f, 1e-3);
}

// A language chosen in the menu is in the options from that moment: the next
// room, which takes its language from there, keeps the choice.
TEST(MenuLanguage, AChoiceGoesIntoTheOptionsAtOnce) {
    GameFramework::ReleaseManagers();
    Engine engine{EngineConfig{}};
    auto& options = GameFramework::g_kOptionMgr();
    options.MakeNew();
    options.SetData(MenuType::LANGUAGE, 4);
    auto* lan = engine.CreateObject("TextMgr")->AddComponent<TextMgr>();
    auto* menu = engine.CreateObject("MenuUI")->AddComponent<MenuUI>();
    engine.Frame(1.0 / 60);
    menu->ChangeLan(2);
    EXPECT_EQ(lan->MyType, LanguageType::JAPAN);
    EXPECT_EQ(options.MyOptions[static_cast<size_t>(MenuType::LANGUAGE)].Value, 2);
    lan->MyType = LanguageType::KOREAN;  // a new room's manager, as the scene makes it
    lan->LoadLanOption();
    EXPECT_EQ(lan->MyType, LanguageType::JAPAN);
    GameFramework::ReleaseManagers();
}

// A browser page cannot close itself: there the menu shows no quit button,
// and a quit that still arrives (a key, a script) leaves the game running.
TEST(MenuQuit, OnlyWhereTheGameCanQuit) {
    for (bool canQuit : {true, false}) {
        EngineConfig config;
        config.canQuit = canQuit;
        Engine engine{config};
        auto* menuObject = engine.CreateObject("MenuUI");
        auto* exit = engine.CreateObject("Exit", menuObject)->AddComponent<engine::Button>();
        menuObject->SetActive(false);
        auto* menu = menuObject->AddComponent<MenuUI>();
        menu->ExitButton = exit;
        menuObject->SetActive(true);  // the menu opens
        engine.Frame(1.0 / 60);
        EXPECT_EQ(exit->gameObject()->activeSelf(), canQuit) << "can quit: " << canQuit;
        menu->AskQuit();  // no yes/no box in this menu: it acts at once
        EXPECT_EQ(engine.quitRequested(), canQuit) << "can quit: " << canQuit;
    }
}

}  // namespace
