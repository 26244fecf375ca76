/*
 * Builds a small scene from JSON and gives the overlay and password tests their handles on it.
 * Build hands the JSON to GameTestEnv, starts the framework, runs a frame, and then collects raw
 * pointers by path or through a singleton's Instance. Tests act through Tap and PressKey, which
 * feed the engine's input, and move time on with Seconds or UntilPrinted. Objects name one another
 * in the JSON by path, such as Screen/Overlay/Label#Text, so renaming one means changing the paths
 * that mention it. Last of all a LockProbe becomes the event manager's selected object and notes
 * what the pad hands over.
 */
#pragma once
// A screen in miniature for the text overlay and the password pad: the
// persistent player, the language manager, a canvas with two controls, the
// overlay with its label and full-screen tap button, the tutorial walk, the
// menu (for the reset), the event manager and the pad with its field, keys
// and shaker. Built from scene data, so the registrations are exercised too.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "events/OnlyTxtUI.h"
#include "events/PasswordUI.h"
#include "framework/CFramework.h"
#include "movement/TestTutoEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "ui/BlindAnimation.h"
#include "ui/MenuControls.h"
#include "ui/UIShaker.h"

namespace overlay_test {

using nlohmann::json;

// The engine is linked as a plain archive: naming the widget types the
// fixture uses links in their registrations.
[[maybe_unused]] inline const std::type_info* const kLinked[] = {
    &typeid(engine::Image), &typeid(engine::Canvas), &typeid(engine::Button), &typeid(engine::InputField)};

// Seconds and UntilPrinted turn time into frame counts with this value, so it has to equal the
// step env.Frames takes when none is given.
constexpr double kFrame = 1.0 / 60;

// One entry: sentences per language, Korean first.
inline json Entry(std::vector<std::vector<std::string>> perLanguage) {
    json languages = json::array();
    for (auto& sentences : perLanguage) languages.push_back({{"values", sentences}});
    return {{"languages", languages}};
}

// The default is an empty object, because a default json value would be null and put a null where
// the fields belong.
inline json Rect(json fields = json::object()) {
    return {{"type", "RectTransform"}, {"fields", fields}};
}

inline json Full() {
    return Rect({{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}});
}

// A component that reports when its object is shown.
struct ShowProbe : engine::Component {
    std::function<void()> onShow;
    void OnEnable() override {
        // A test sets the callback only after adding the component, and calling an empty
        // std::function throws.
        if (onShow) onShow();
    }
};

// Records the lock object's side of the exchange: what the field held when
// the pad asked it to check.
struct LockProbe : NearEvent {
    std::vector<std::string> checked;
    engine::InputField* field = nullptr;
    // The text is copied at the moment of the call, so later typing does not alter the record.
    // Without a field a marker is noted instead of following a null pointer.
    void CheckKey() override { checked.push_back(field ? field->text : "<no field>"); }
};

class Screen : public ::testing::Test {
protected:
    GameTestEnv env;
    OnlyTxtUI* overlay = nullptr;
    engine::GameObject* overlayObject = nullptr;
    engine::Text* label = nullptr;
    engine::Button* tapArea = nullptr;
    std::vector<engine::GameObject*> controls;
    TextMgr* text = nullptr;
    TestTutoEvent* tutorial = nullptr;
    GamePlayer* player = nullptr;
    PasswordUI* pad = nullptr;
    engine::InputField* field = nullptr;
    UIShaker* shaker = nullptr;
    LockProbe* lock = nullptr;

    // The overlay's entries unless a test gives its own.
    static json DefaultTexts() {
        // Entry 1 has two Korean sentences and one English, so a wrong language shows in the count
        // as well as in the text, and its $ is shown as a line break. The positions matter too,
        // since each entry has its own ending.
        return json::array({Entry({{"tuto one", "tuto two"}}), Entry({{"ab$c", "de"}, {"english one"}}),
                            Entry({{"the end"}})});
    }

    void SetUp() override { Build(DefaultTexts()); }

    // A failed assertion returns from here at once, and gtest then skips the test body, so tests
    // can use the pointers without checking them.
    void Build(json texts) {
        json labelJson = {{"name", "Label"}, {"components", {Full(), {{"type", "Text"}}}}};
        // A tap anywhere on the overlay calls GoToNext. OtherUIs names the controls the overlay
        // hides, and the member controls lists the same three in the same order.
        json overlayJson = {
            {"name", "Overlay"},
            {"components",
             {Full(),
              {{"type", "Image"}, {"fields", {{"color", {0, 0, 0, 0.8}}}}},
              {{"type", "Button"},
               {"fields", {{"onClick", {{{"target", "Screen/Overlay#OnlyTxtUI"}, {"method", "GoToNext"}}}}}}},
              {{"type", "OnlyTxtUI"},
               {"fields",
                {{"MyTxt", "Screen/Overlay/Label#Text"},
                 {"MyTexts", texts},
                 {"OtherUIs", {"Screen/Joystick", "Screen/ActionButton", "Screen/ItemBar"}}}}}}},
            {"children", json::array({labelJson})}};
        json codeLabel = {{"name", "CodeLabel"}, {"components", {Full(), {{"type", "Text"}}}}};
        json code = {{"name", "Code"},
                     {"components",
                      {Rect({{"sizeDelta", {60, 12}}}),
                       {{"type", "InputField"},
                        {"fields",
                         {{"contentType", "Digits"},
                          {"characterLimit", 4},
                          {"textComponent", "Screen/Pad/Code/CodeLabel#Text"}}}}}},
                     {"children", json::array({codeLabel})}};
        json keys = json::array();
        // Key takes 40 off x, so keys 1, 2 and 7 land at -20, 0 and 100 and Back at 40. They are
        // 12 wide, so none overlap and a tap at a centre meets one key.
        for (int d : {1, 2, 7}) keys.push_back(Key("Key" + std::to_string(d), d, "Press", d * 20));
        keys.push_back(Key("Back", 0, "Back", 80));
        json confirm = {
            {"name", "Confirm"},
            {"components",
             {Rect({{"anchoredPosition", {0, -40}}, {"sizeDelta", {20, 12}}}),
              {{"type", "Image"}},
              {{"type", "Button"},
               {"fields",
                {{"onClick", {{{"target", "Screen/Pad#PasswordUI"}, {"method", "CheckPass"}}}}}}}}}};
        json padChildren = keys;
        padChildren.push_back(code);
        padChildren.push_back(confirm);
        json padJson = {{"name", "Pad"},
                        {"components",
                         {Rect({{"sizeDelta", {120, 100}}}),
                          {{"type", "UIShaker"}, {"fields", {{"ShakeDuration", 0.2}, {"ShakeAmount", 3}}}},
                          {{"type", "PasswordUI"}}}},
                        {"children", padChildren}};
        json screen = {{"name", "Screen"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children", json::array({Control("Joystick"), Control("ActionButton"),
                                                 Control("ItemBar"), overlayJson, padJson})}};
        env.Build({PlayerObject(), json{{"name", "Texts"}, {"components", {{{"type", "TextMgr"}}}}}, screen,
                   json{{"name", "Tutorial"}, {"components", {{{"type", "TestTutoEvent"}}}}},
                   json{{"name", "Menu"}, {"components", {{{"type", "MenuUI"}}}}},
                   json{{"name", "Events"}, {"components", {{{"type", "EventManager"}}}}}});
        // The framework starts after the scene exists, and the frame gives the components their
        // first run before the lookups below.
        GameFramework::g_kFramework().Initialize();
        env.Frames(1);
        overlay = OnlyTxtUI::Instance.Get();
        ASSERT_NE(overlay, nullptr);
        overlayObject = overlay->gameObject();
        label = env.engine->FindByPath("Screen/Overlay/Label")->GetComponent<engine::Text>();
        tapArea = overlayObject->GetComponent<engine::Button>();
        controls = {env.engine->FindByPath("Screen/Joystick"), env.engine->FindByPath("Screen/ActionButton"),
                    env.engine->FindByPath("Screen/ItemBar")};
        text = TextMgr::Instance.Get();
        tutorial = TestTutoEvent::Instance.Get();
        player = GameFramework::g_kFramework().GetMainPlayer();
        pad = PasswordUI::Instance.Get();
        ASSERT_TRUE(label && tapArea && text && tutorial && player && pad);
        field = pad->Field();
        shaker = pad->GetComponent<UIShaker>();
        ASSERT_TRUE(field && shaker);
        auto* lockObject = env.engine->CreateObject("Lock", env.engine->FindByPath("Events"));
        lock = lockObject->AddComponent<LockProbe>();
        lock->field = field;
        // Selected by hand, so the pad's confirm reaches the probe's CheckKey without a player
        // walking up to it.
        EventManager::Instance->ViewEventText(lock);
    }

    static json Control(const std::string& name) { return {{"name", name}, {"components", {Rect()}}}; }
    // The click target is built from the name, so each key needs a name of its own under the pad.
    // Back gets digit 0, but its button calls the method Back and not Press.
    static json Key(const std::string& name, int digit, const std::string& method, int x) {
        return {
            {"name", name},
            {"components",
             {Rect({{"anchoredPosition", {x - 40, 20}}, {"sizeDelta", {12, 12}}}),
              {{"type", "Image"}},
              {{"type", "PasswordKey"}, {"fields", {{"digit", digit}}}},
              {{"type", "Button"},
               {"fields",
                {{"onClick", {{{"target", "Screen/Pad/" + name + "#PasswordKey"}, {"method", method}}}}}}}}}};
    }

    // Rounds to the nearest frame, so 0.06 s is 3.6 frames and runs 4.
    void Seconds(double s) { env.Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Runs until the overlay's sentence is printed and its tail is over.
    void UntilPrinted(double limit = 10) {
        // The limit ends the wait quietly, after 600 frames by default, so the expectation that
        // follows has to catch a text that does not finish.
        for (int i = 0; i < limit / kFrame && overlay->nowPrinting(); ++i) env.Frames(1);
    }
    // A real tap at the centre of a UI object, through the input system.
    void Tap(const std::string& path) {
        auto at = env.engine->uiLocator ? env.engine->uiLocator(path) : std::nullopt;
        ASSERT_TRUE(at) << path << " is not on screen";
        // Touch down and touch up each get a frame of their own, so the input system sees a press
        // and then a release.
        env.engine->input().TouchDown(0, *at);
        env.Frames(1);
        env.engine->input().TouchUp(0);
        env.Frames(1);
    }
    void PressKey(engine::Key k) {
        env.engine->input().KeyDown(k);
        env.Frames(1);
        env.engine->input().KeyUp(k);
        env.Frames(1);
    }
    std::vector<bool> ControlsShown() const {
        std::vector<bool> out;
        for (auto* c : controls) out.push_back(c->activeSelf());
        return out;
    }
};

inline const std::vector<bool> kAllShown{true, true, true};
inline const std::vector<bool> kAllHidden{false, false, false};

}  // namespace overlay_test
