// Buttons, sliders and input fields driven by touches, keys and code.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "ui_helpers.h"
#include "ui_probe.h"

using namespace engine;
using ui_test::UiProbe;
using ui_test::UITest;
using Calls = std::vector<std::string>;

namespace {

// Names the method as text and leaves the argument fields at their defaults, so the call passes no
// argument. A test that needs one sets hasArg and arg on the returned copy.
UICall CallTo(Component* target, std::string method) {
    UICall c;
    c.target = target;
    c.method = std::move(method);
    return c;
}

// Puts an image and its button on one object at the centre of the canvas. One canvas unit is 4
// pixels here, so the 20 x 10 button covers x 600..680 and y 340..380, and a tap at (640, 360)
// lands in its middle. The probe sits on an object of its own, so hiding or disabling the button
// leaves it able to record.
class Buttons : public UITest {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        image = MakeImage(canvas, "Button", {0, 0}, {20, 10})->GetComponent<Image>();
        button = image->gameObject()->AddComponent<Button>();
        probe = e.CreateObject("Probe")->AddComponent<UiProbe>();
    }
    GameObject* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    UiProbe* probe = nullptr;
};

TEST_F(Buttons, AClickRunsTheBoundOperationsThenTheListeners) {
    // The argument has to be described in three places that agree: hasArg says there is one, kind
    // says which type it is, and the member for that kind holds the value. Here Int goes with
    // arg.i, and the probe writes it as "SetCount 3".
    UICall withArg = CallTo(probe, "SetCount");
    withArg.hasArg = true;
    withArg.arg.kind = MethodArg::Kind::Int;
    withArg.arg.i = 3;
    // The list order is part of what is tested: Hit comes before SetCount, and the listener added
    // through clicked comes after both.
    button->onClick = {CallTo(probe, "Hit"), withArg};
    button->clicked.Add([&] { probe->calls.push_back("listener"); });
    Tap({640, 360});
    EXPECT_EQ(probe->calls, (Calls{"Hit", "SetCount 3", "listener"}));
}

// Tries the ways a press can fail to be a click. Each case puts back what it changed, because they
// share one button and the tap at the end needs it working again.
TEST_F(Buttons, NothingRunsWithoutAClick) {
    button->onClick = {CallTo(probe, "Hit")};
    struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"released outside",
         [&] {
             // The press starts on the button and is let go at (10, 10), far outside x 600..680,
             // so starting on the button is not enough to make a click.
             Down({640, 360});
             MoveTo({10, 10});
             Up();
         }},
        {"not interactable",
         [&] {
             button->interactable = false;
             Tap({640, 360});
             button->interactable = true;
         }},
        {"button disabled",
         [&] {
             button->SetEnabled(false);
             Tap({640, 360});
             button->SetEnabled(true);
         }},
        {"covered by another image",
         [&] {
             // The cover is added to the same canvas after the button and is larger, 120 x 120
             // pixels, so it lies over the whole button and takes the touch.
             auto* cover = MakeImage(canvas, "Cover", {0, 0}, {30, 30});
             Tap({640, 360});
             e.Destroy(cover);
             // Destroy is followed by a frame so that the cover is gone before the last tap of the
             // test.
             Frame();
         }},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_TRUE(probe->calls.empty()) << c.name;
        // Emptied even though it should be empty already, so one failing case does not make the
        // ones after it fail too.
        probe->calls.clear();
    }
    // Shows that the binding worked all along. Without this tap, a button that never ran anything
    // would pass every case above.
    Tap({640, 360});
    EXPECT_EQ(probe->calls, (Calls{"Hit"}));
}

// Follows the tint through normal, pressed, released and disabled. The tint is kept apart from the
// image's own colour and is combined with it in DrawColor.
TEST_F(Buttons, TheTargetGraphicShowsPressedAndDisabledTints) {
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->disabledColor = {1, 1, 1, 0.25f};
    Frame();
    EXPECT_EQ(image->stateTint(), Color::White());
    Down({640, 360});
    EXPECT_EQ(image->stateTint(), button->pressedColor);
    Up();
    EXPECT_EQ(image->stateTint(), Color::White());
    button->interactable = false;
    // interactable is a plain field set from code, so the tint is checked only after a frame has
    // given the button a chance to notice the change.
    Frame();
    EXPECT_EQ(image->stateTint(), button->disabledColor);
    // stateTint alone would not prove that anything looks different. The 0.25 alpha of
    // disabledColor must also reach the colour the image is drawn with.
    EXPECT_EQ(image->DrawColor().a, 0.25f);
}

// The button is created while its object has no image yet, so it must not settle for good on
// having no graphic at that moment.
TEST_F(Buttons, AGraphicAddedAfterTheButtonTakesTheTint) {
    // The offset of 40 units is 160 pixels, which puts this button's centre at (640, 520), clear
    // of the fixture's button at y 340..380.
    auto* late = MakeRect(canvas, "Late", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {10, 10})->gameObject();
    auto* b = late->AddComponent<Button>();
    b->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    auto* img = late->AddComponent<Image>();
    Down({640, 520});
    EXPECT_EQ(img->stateTint(), b->pressedColor);
    Up();
}

TEST_F(Buttons, APressWhoseTargetIsGoneIsLoggedAndSkipped) {
    auto* gone = e.CreateObject("Gone")->AddComponent<UiProbe>();
    // The call with the lost target comes first on purpose: the second one runs only if the list
    // goes on past it.
    button->onClick = {CallTo(gone, "Hit"), CallTo(probe, "Hit")};
    e.Destroy(gone->gameObject());
    // The frame completes the destruction, so the tap meets a call whose target no longer exists
    // and not one that is about to go.
    Frame();
    Tap({640, 360});
    EXPECT_EQ(probe->calls, (Calls{"Hit"}));
}

// A desktop player presses the action button with Space and leaves a panel
// with Escape: the key going down clicks the button, once, only while it can
// be clicked.
TEST_F(Buttons, AShortcutKeyGoingDownPressesTheButtonOnce) {
    button->onClick = {CallTo(probe, "Hit")};
    button->shortcut = Key::Space;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        size_t hits;
    } cases[] = {
        {"pressed", [] {}, 1},
        {"not interactable", [&] { button->interactable = false; }, 0},
        {"hidden", [&] { button->gameObject()->SetActive(false); }, 0},
        {"disabled", [&] { button->SetEnabled(false); }, 0},
        {"another key", [&] { button->shortcut = Key::Return; }, 0},
    };
    // Each round first undoes whatever the earlier cases did to the button, then applies its own
    // change, so the cases do not depend on their order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe->calls.clear();
        button->interactable = true;
        button->gameObject()->SetActive(true);
        button->SetEnabled(true);
        button->shortcut = Key::Space;
        c.setUp();
        e.input().KeyDown(Key::Space);
        // The first frame sees the key go down and may click. The second sees the same key still
        // held, so a count of 1 shows that holding does not repeat.
        Frame();
        Frame();  // held: no second press
        e.input().KeyUp(Key::Space);
        // A frame with the key up lets the next case's KeyDown count as a new press and not as the
        // old one still held.
        Frame();
        EXPECT_EQ(probe->calls.size(), c.hits);
    }
}

// Builds its own engine because the platform is part of the configuration given to the
// constructor, so the engine of the shared fixture cannot be turned into a phone afterwards.
TEST(ButtonShortcuts, PhonesIgnoreThemAndScenesSpellTheKeyByName) {
    EngineConfig config;
    config.platform = RuntimePlatform::Android;
    Engine phone{config};
    auto* button = phone.CreateObject("Quit")->AddComponent<Button>();
    int hits = 0;
    button->clicked.Add([&] { ++hits; });
    button->shortcut = Key::Escape;  // the back key: the menu's, not the button's
    phone.input().KeyDown(Key::Escape);
    phone.Frame(1.0 / 60);
    EXPECT_EQ(hits, 0);

    const auto* names = EnumNames::Find(std::type_index(typeid(Key)));
    // Stops the test here if no names are registered for Key, since the search below reads through
    // the pointer.
    ASSERT_NE(names, nullptr);
    auto has = [&](const char* n) {
        // Each entry is a pair whose first part is the spelling a scene would use, so letters and
        // digits are looked up as plain "Y" and "5".
        return std::any_of(names->begin(), names->end(), [&](auto& p) { return p.first == n; });
    };
    EXPECT_TRUE(has("Space") && has("Escape") && has("Y") && has("5"));
}

class Sliders : public UITest {
protected:
    // A 100 x 10 slider at the centre (400 x 40 pixels, x 440..840), with a
    // slide area inset by 5 on each side (x 460..820) holding the handle.
    void SetUp() override {
        auto* canvas = MakeCanvas("Canvas");
        auto* rt = MakeRect(canvas, "Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 10});
        rt->gameObject()->AddComponent<Image>();
        // The fill starts with no width and both anchors on the left edge. The slider gives it its
        // width by moving an anchor, not by changing its size.
        auto* fill = MakeRect(rt->gameObject(), "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
        // Anchors stretched over the parent with a size of -10 mean 10 units narrower than the
        // parent: 100 - 10 = 90 units, or 360 pixels, which gives x 460..820.
        auto* area = MakeRect(rt->gameObject(), "Area", {0, 0}, {1, 1}, {0, 0}, {-10, 0});
        auto* handle = MakeRect(area->gameObject(), "Handle", {0, 0}, {0, 1}, {0, 0}, {4, 0});
        handle->gameObject()->AddComponent<Image>();
        slider = rt->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        // Every notification is kept, so a test can check how many there were as well as the
        // values.
        slider->valueChanged.Add([this](float v) { seen.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> seen;
};

// Asks ValueAt directly, without a press. The position is measured along the slide area and not
// the whole slider: x 550 gives (550 - 460) / 360 = 0.25. That becomes 0.75 when reversed and 10 +
// 0.25 * 10 = 12.5 for the range 10..20. With whole numbers, x 600 gives 140 / 360 * 10 = 3.89,
// rounded to 4. Touches beyond either end take the value of that end.
TEST_F(Sliders, TouchesMapAlongTheSlideArea) {
    struct Case {
        const char* name;
        SliderDirection dir;
        float min, max;
        bool whole;
        Vector2 touch;
        float want;
    } cases[] = {
        {"left end", SliderDirection::LeftToRight, 0, 1, false, {460, 360}, 0},
        {"middle", SliderDirection::LeftToRight, 0, 1, false, {640, 360}, 0.5f},
        {"quarter", SliderDirection::LeftToRight, 0, 1, false, {550, 360}, 0.25f},
        {"past the right end", SliderDirection::LeftToRight, 0, 1, false, {900, 360}, 1},
        {"before the left end", SliderDirection::LeftToRight, 0, 1, false, {450, 360}, 0},
        {"reversed", SliderDirection::RightToLeft, 0, 1, false, {550, 360}, 0.75f},
        {"range", SliderDirection::LeftToRight, 10, 20, false, {550, 360}, 12.5f},
        {"whole numbers", SliderDirection::LeftToRight, 0, 10, true, {600, 360}, 4},
    };
    for (const auto& c : cases) {
        slider->direction = c.dir;
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        auto v = slider->ValueAt(c.touch);
        // Ends the test before the value is read, because ValueAt can come back without one.
        ASSERT_TRUE(v) << c.name;
        EXPECT_NEAR(*v, c.want, 1e-4) << c.name;
    }
}

// The cases are one sequence, since each starts from the value the one before it left. Setting 2
// clamps to 1 and notifies. Setting -1 clamps to 0 and notifies, but -3 then clamps to the same 0
// and stays silent: the clamped value is what gets compared, not the one passed in.
TEST_F(Sliders, ValuesClampToTheRangeAndOnlyChangesNotify) {
    struct Case {
        float set;
        float want;
        bool notified;
    } cases[] = {{0.5f, 0.5f, true}, {0.5f, 0.5f, false}, {2, 1, true}, {-1, 0, true}, {-3, 0, false}};
    for (const auto& c : cases) {
        seen.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.want) << c.set;
        EXPECT_EQ(seen.size(), c.notified ? 1u : 0u) << c.set;
    }
    // The last case left the list empty, so anything found in it afterwards could only come from
    // this call.
    slider->SetValueWithoutNotify(0.8f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Sliders, FillAndHandleFollowTheValue) {
    slider->SetValueWithoutNotify(0.25f);
    auto* fill = slider->fillRect.Get();
    auto* handle = slider->handleRect.Get();
    EXPECT_EQ(fill->anchorMax, (Vector2{0.25f, 1}));
    EXPECT_EQ(handle->anchorMin, (Vector2{0.25f, 0}));
    // The handle is placed in the slide area: 460 + 0.25 * 360 = 550 is its centre, and its 4
    // units are 16 pixels, so it starts at 542. The fill is a child of the slider itself, so it is
    // 0.25 * 400 = 100 pixels wide from x 440.
    EXPECT_EQ(handle->ScreenRect(), (Rect{542, 340, 16, 40}));
    EXPECT_EQ(fill->ScreenRect(), (Rect{440, 340, 100, 40}));
    slider->direction = SliderDirection::RightToLeft;
    // From right to left the fill keeps its right edge and grows leftwards, so 0.75 puts its left
    // anchor at 1 - 0.75 = 0.25.
    slider->SetValueWithoutNotify(0.75f);
    EXPECT_EQ(fill->anchorMin, (Vector2{0.25f, 0}));
    EXPECT_EQ(fill->anchorMax, (Vector2{1, 1}));
}

// The press alone already sets a value, 0.25 at x 550, before any movement. Positions past x 820
// clamp to 1, so 1000 gives a new value and 1100 gives the same one again, which leaves three
// notifications for four positions.
TEST_F(Sliders, PressAndDragSetTheValueAndNotifyEachChange) {
    Down({550, 360});
    MoveTo({640, 360});
    MoveTo({1000, 360});
    MoveTo({1100, 360});  // still at the end: no new value
    Up();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 0.25f);
    EXPECT_FLOAT_EQ(seen[1], 0.5f);
    EXPECT_FLOAT_EQ(seen[2], 1);
}

TEST_F(Sliders, ANotInteractableSliderIgnoresTouches) {
    slider->interactable = false;
    // On a working slider this tap would give 0.25, so a value still at the starting 0 shows that
    // the touch was ignored.
    Tap({550, 360});
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(Sliders, BoundOperationsGetTheValue) {
    auto* probe = e.CreateObject("Probe")->AddComponent<UiProbe>();
    UIFloatCall level;
    level.target = probe;
    level.method = "SetLevel";
    UIFloatCall hit;
    hit.target = probe;
    hit.method = "Hit";
    // The two methods differ in what they accept: SetLevel receives the new value, while Hit takes
    // none and must still be callable from the same list. They run in list order.
    slider->onValueChanged = {level, hit};
    slider->SetValue(0.5f);
    EXPECT_EQ(probe->calls, (Calls{"SetLevel 0.500000", "Hit"}));
}

// Stacks a label and a hint on the box of an input field, all 60 x 12 units, which is 240 x 48
// pixels around the centre. The two listeners keep changes while typing apart from the text handed
// over when editing ends.
class InputFields : public UITest {
protected:
    void SetUp() override {
        auto* canvas = MakeCanvas("Canvas");
        auto* box = MakeImage(canvas, "Code", {0, 0}, {60, 12});
        field = box->AddComponent<InputField>();
        label = MakeImage(box, "Label", {0, 0}, {60, 12})->AddComponent<Text>();
        // The label and hint cover the box completely, and each object carries both an Image and a
        // Text. Touches are turned off on all four graphics, otherwise a tap would hit one of them
        // and not the field underneath.
        label->raycastTarget = false;
        hint = MakeImage(box, "Hint", {0, 0}, {60, 12})->AddComponent<Text>();
        hint->raycastTarget = false;
        label->gameObject()->GetComponent<Image>()->raycastTarget = false;
        hint->gameObject()->GetComponent<Image>()->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = hint;
        field->valueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->endEdit.Add([this](const std::string& s) { submitted.push_back(s); });
    }
    // Puts all the keys down in the same frame, then releases them and runs another frame, so that
    // a later call with the same key counts as a new press.
    void Press(std::initializer_list<Key> keys) {
        for (Key k : keys) e.input().KeyDown(k);
        Frame();
        for (Key k : keys) e.input().KeyUp(k);
        Frame();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, submitted;
};

TEST_F(InputFields, KeysTypeOnlyWhileFocused) {
    // Typed before the field has the focus, so this key must leave no trace in either the text or
    // the list of changes.
    Press({Key::Alpha1});
    EXPECT_EQ(field->text, "");
    Tap({640, 360});
    EXPECT_TRUE(field->focused());
    Press({Key::Alpha1});
    Press({Key::Alpha2});
    Press({Key::Backspace});
    Press({Key::Alpha7});
    // Return ends the editing and hands over the finished text. It adds no character, so changes
    // gets no entry for it.
    Press({Key::Return});
    EXPECT_EQ(field->text, "17");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", "17"}));
    EXPECT_EQ(submitted, (std::vector<std::string>{"17"}));
    EXPECT_EQ(label->text, "17");
    EXPECT_FALSE(hint->enabled());
    // Hiding the field takes its focus away.
    field->gameObject()->SetActive(false);
    field->gameObject()->SetActive(true);
    Press({Key::Alpha3});
    EXPECT_EQ(field->text, "17");
}

// A limit of 0 means no limit. Otherwise characters that do not fit are dropped from the end: "12"
// plus "345" with a limit of 4 becomes "1234". The limit counts characters, not bytes: each Korean
// syllable here takes three bytes in UTF-8, yet a limit of 3 keeps three of them.
TEST_F(InputFields, ContentTypeAndLimitFilterWhatIsTaken) {
    struct Case {
        const char* name;
        InputContentType type;
        int limit;
        std::string start, append, want;
    } cases[] = {
        {"digits only", InputContentType::Digits, 0, "", "12a3 ", "123"},
        {"limit", InputContentType::Digits, 4, "12", "345", "1234"},
        {"full field", InputContentType::Digits, 2, "12", "3", "12"},
        {"standard takes letters", InputContentType::Standard, 0, "", "ab 1", "ab 1"},
        {"no control characters", InputContentType::Standard, 0, "", "a\nb\t", "ab"},
        {"limit counts characters, not bytes", InputContentType::Standard, 3, "", "가나다라", "가나다"},
        {"digits drop other scripts", InputContentType::Digits, 0, "", "1가2", "12"},
    };
    for (const auto& c : cases) {
        // The type and limit go in before the text, so nothing is judged by the rules of the case
        // before.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify(c.start);
        field->Append(c.append);
        EXPECT_EQ(field->text, c.want) << c.name;
    }
}

TEST_F(InputFields, AStartingTextIsFilteredWhenTheFieldIsShown) {
    field->contentType = InputContentType::Digits;
    field->characterLimit = 3;
    // Written straight into the field, past SetText and its filter, as a text that was there from
    // the start would be. Hiding and showing the object then makes the field check it: the digits
    // of "1a2b34" are 1234, cut to 123 by the limit, with no change reported.
    field->text = "1a2b34";
    field->gameObject()->SetActive(false);
    field->gameObject()->SetActive(true);
    EXPECT_EQ(field->text, "123");
    EXPECT_EQ(label->text, "123");
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFields, BackspaceRemovesAWholeCharacter) {
    // This text is four bytes long, one for the letter and three for the syllable. Removing a
    // single byte would leave a broken character behind.
    field->SetText("a가");
    field->DeleteLast();
    EXPECT_EQ(field->text, "a");
    field->DeleteLast();
    // The field is already empty here. This call must do nothing and report nothing, which is why
    // changes holds three entries and not four.
    field->DeleteLast();
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(changes, (std::vector<std::string>{"a가", "a", ""}));
}

TEST_F(InputFields, KeypadButtonsAppendThroughTheOperation) {
    // Placed beside the field under the same parent and 40 units lower, so its taps do not land on
    // the field.
    auto* key = MakeImage(field->gameObject()->parent(), "Key7", {0, -40}, {10, 10})->AddComponent<Button>();
    UICall append = CallTo(field, "Append");
    append.hasArg = true;
    append.arg.kind = MethodArg::Kind::String;
    append.arg.s = "7";
    key->onClick = {append};
    // Finds the point to tap from the object's path, so the test need not work out pixels. The
    // result is checked before use because it can be empty.
    auto p = e.uiLocator("Canvas/Key7");
    ASSERT_TRUE(p);
    Tap(*p);
    Tap(*p);
    EXPECT_EQ(field->text, "77");
    // The digits arrive through Append, which works without the focus, and tapping the key does
    // not give the field any.
    EXPECT_FALSE(field->focused());
}

TEST_F(InputFields, SelectOnEnableTakesTheFocusWhenShown) {
    field->selectOnEnable = true;
    // The field was already shown when the option was set, so it is hidden and shown again for the
    // option to apply. No tap follows, so the typed 5 can only come from that focus.
    field->gameObject()->SetActive(false);
    field->gameObject()->SetActive(true);
    Press({Key::Alpha5});
    EXPECT_EQ(field->text, "5");
}

TEST_F(InputFields, OneFieldHasTheFocusAtATime) {
    auto* other =
        MakeImage(field->gameObject()->parent(), "Other", {0, 50}, {60, 12})->AddComponent<InputField>();
    // Both fields ask for the focus in turn and the later request wins. The key then goes to that
    // field alone, not to both.
    field->Focus();
    other->Focus();
    Press({Key::Alpha4});
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(other->text, "4");
}

}  // namespace
