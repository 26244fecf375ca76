// Building a UI from scene data: every widget's fields, bound operations and
// the load errors that name the faulty call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "ui_helpers.h"
#include "ui_probe.h"

using namespace engine;
using nlohmann::json;
using ui_test::UiProbe;
namespace fs = std::filesystem;

namespace {

// A menu: a panel with a title, a button, a volume slider and a code field.
const char* kMenu = R"({"objects": [
  {"name": "Probe", "components": [{"type": "UiProbe"}]},
  {"name": "Menu", "components": [
     {"type": "Canvas", "fields": {"sortingOrder": 3, "scaleFactor": 2, "referenceResolution": [640, 360]}},
     {"type": "RectTransform"}],
   "children": [
     {"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}},
        {"type": "Image", "fields": {"color": "#20304080", "raycastTarget": false, "preserveAspect": true}}],
      "children": [
        {"name": "Title", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "sizeDelta": [0, 30]}},
           {"type": "Text", "fields": {"text": "Options\nMenu", "font": "Unifont", "fontSize": 8,
                                       "alignment": "MiddleCenter", "wrap": false, "lineSpacing": 1.5,
                                       "color": [1, 1, 0, 1]}}]},
        {"name": "Exit", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [0, -40], "sizeDelta": [60, 20]}},
           {"type": "Image"},
           {"type": "Button", "fields": {"interactable": true, "targetGraphic": "Menu/Panel/Exit#Image",
              "pressedColor": [0.5, 0.5, 0.5, 1], "normalColor": "#FFFFFF", "disabledColor": "#FFFFFF40",
              "onClick": [{"target": "Probe#UiProbe", "method": "Hit"},
                          {"target": "Probe", "method": "SetCount", "arg": 2},
                          {"target": "Probe#UiProbe", "method": "SetLevel", "arg": 1},
                          {"target": "Probe#UiProbe", "method": "SetFlag", "arg": true},
                          {"target": "Probe#UiProbe", "method": "SetName", "arg": "exit"}]}}]},
        {"name": "Volume", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [200, 20]}},
           {"type": "Image"},
           {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 5,
              "direction": "LeftToRight", "interactable": true,
              "fillRect": "Menu/Panel/Volume/Fill", "handleRect": "Menu/Panel/Volume/Area/Handle",
              "onValueChanged": [{"target": "Probe#UiProbe", "method": "SetLevel"}]}}],
         "children": [
           {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
                                             "anchorMax": [0, 1], "sizeDelta": [0, 0]}}]},
           {"name": "Area", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
                                             "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
            "children": [{"name": "Handle", "components": [{"type": "RectTransform",
                                                             "fields": {"sizeDelta": [10, 0]}}]}]}]},
        {"name": "Code", "components": [
           {"type": "RectTransform", "fields": {"anchoredPosition": [0, 40], "sizeDelta": [80, 20]}},
           {"type": "Image"},
           {"type": "InputField", "fields": {"text": "", "characterLimit": 4, "contentType": "Digits",
              "interactable": true, "selectOnEnable": true, "textComponent": "Menu/Panel/Code/Label",
              "placeholder": "Menu/Panel/Code/Hint#Text",
              "onValueChanged": [{"target": "Probe#UiProbe", "method": "SetName"}],
              "onEndEdit": [{"target": "Probe#UiProbe", "method": "Hit"}]}}],
         "children": [
           {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]},
           {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "----"}}]}]}
      ]}]}
]})";

// Each test gets a fresh engine and a folder of its own, so objects and scene files do not carry
// over between tests.
class UIScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test runs going on at the same time from sharing
        // a folder.
        dir = fs::temp_directory_path() / ("dr_ui_scene_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    bool Load(const std::string& text, std::string* error) {
        auto file = dir / "Menu.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file. A second call in the same test overwrites the first
        // text.
        std::ofstream(file) << text;
        return e.LoadSceneFile(file, 0, error);
    }
    // An unexpected success is recorded without stopping the test, so the caller's checks on the
    // returned message still run.
    std::string LoadError(const std::string& text) {
        std::string error;
        EXPECT_FALSE(Load(text, &error));
        return error;
    }
    // Gives null both when nothing is at the path and when the object there has no T, so a direct
    // dereference relies on the loaded scene holding that widget.
    template <class T>
    T* Get(const char* path) {
        GameObject* o = e.FindByPath(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Press and release go into separate frames, so the UI sees the finger down for one frame
    // before it lifts. The point is in screen pixels.
    void Tap(Vector2 p) {
        e.input().TouchDown(0, p);
        e.Frame(1.0 / 60);
        e.input().TouchUp(0, p);
        e.Frame(1.0 / 60);
    }
    fs::path dir;
    Engine e{EngineConfig{}};
};

TEST_F(UIScene, EveryWidgetFieldComesFromSceneData) {
    std::string error;
    ASSERT_TRUE(Load(kMenu, &error)) << error;
    auto* canvas = Get<Canvas>("Menu");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->referenceResolution, (Vector2{640, 360}));

    auto* panel = Get<Image>("Menu/Panel");
    // At factor 2 the canvas is 640 x 360 units. The panel is 20 units smaller each way, so 620 x
    // 340 units or 1240 x 680 pixels, with a 20-pixel margin.
    EXPECT_EQ(panel->rectTransform()->ScreenRect(), (Rect{20, 20, 1240, 680}));
    EXPECT_FALSE(panel->raycastTarget);
    EXPECT_TRUE(panel->preserveAspect);
    // The last two hex digits of #20304080 are the alpha: 0x80 is 128 out of 255.
    EXPECT_NEAR(panel->color.a, 128 / 255.f, 1e-6);

    auto* title = Get<Text>("Menu/Panel/Title");
    EXPECT_EQ(title->text, "Options\nMenu");
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(title->wrap);
    EXPECT_EQ(title->fontSize, 8);
    EXPECT_EQ(title->lineSpacing, 1.5f);
    EXPECT_EQ(title->color, (Color{1, 1, 0, 1}));

    auto* button = Get<Button>("Menu/Panel/Exit");
    // The part after # in the scene path picks the component on that object, so this must be the
    // very Image that Get finds.
    EXPECT_EQ(button->targetGraphic.Get(), Get<Image>("Menu/Panel/Exit"));
    EXPECT_EQ(button->pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(button->onClick.size(), 5u);

    auto* slider = Get<Slider>("Menu/Panel/Volume");
    EXPECT_EQ(slider->maxValue, 10);
    EXPECT_TRUE(slider->wholeNumbers);
    EXPECT_EQ(slider->Value(), 5);
    // This path has no # part, so the component follows from the field: a RectTransform here, a
    // Text for textComponent below.
    EXPECT_EQ(slider->fillRect.Get(), Get<RectTransform>("Menu/Panel/Volume/Fill"));
    // The file gives the fill an anchorMax of [0, 1]; the slider replaces x with its share of the
    // range, 5 / 10 = 0.5.
    EXPECT_EQ(slider->fillRect->anchorMax, (Vector2{0.5f, 1}));  // laid out from the start value

    auto* field = Get<InputField>("Menu/Panel/Code");
    EXPECT_EQ(field->characterLimit, 4);
    EXPECT_EQ(field->contentType, InputContentType::Digits);
    EXPECT_EQ(field->textComponent.Get(), Get<Text>("Menu/Panel/Code/Label"));
    EXPECT_TRUE(field->focused());  // selectOnEnable
}

TEST_F(UIScene, BoundOperationsRunWithTheirArguments) {
    std::string error;
    ASSERT_TRUE(Load(kMenu, &error)) << error;
    auto* probe = Get<UiProbe>("Probe");
    auto exit = e.uiLocator("Menu/Panel/Exit");
    // The locator's result can be empty, so it is checked before the tap dereferences it.
    ASSERT_TRUE(exit);
    Tap(*exit);
    // The calls run in list order. The second entry names just the object "Probe" and still
    // reaches UiProbe's SetCount. The integer 1 for SetLevel arrives as a float, which
    // std::to_string prints with six decimals.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "SetCount 2", "SetLevel 1.000000",
                                                      "SetFlag true", "SetName exit"}));
    probe->calls.clear();
    // The slider is 200 units at 2 pixels each, x 440..840; 80% along is 8.
    Tap({640 + 0.3f * 400, 360});
    // The tap is at x = 760, and (760 - 440) / 400 = 0.8 of the range 0 to 10 is 8. The entry has
    // no arg, so the slider passes its own value. A single record means the release did not report
    // the same value again.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"SetLevel 8.000000"}));
    probe->calls.clear();
    // No tap on the field is needed: selectOnEnable focused it, and the calls expected below
    // require that the focus outlasts the taps on the other widgets.
    e.input().KeyDown(Key::Alpha4);
    e.Frame(1.0 / 60);
    e.input().KeyUp(Key::Alpha4);
    e.input().KeyDown(Key::Return);
    e.Frame(1.0 / 60);
    // Typing runs onValueChanged, whose SetName has no arg and so receives the new text; Return
    // then runs onEndEdit, where Hit takes no value.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"SetName 4", "Hit"}));
    EXPECT_EQ(Get<Text>("Menu/Panel/Code/Label")->text, "4");
}

TEST_F(UIScene, FaultyCallsFailTheLoadNamingTheField) {
    // Splices one call into B's onClick as its single entry, which is why each error has to
    // mention onClick[0]. Probe also carries a RectTransform, so a row can name a component that
    // exists but lacks the operation.
    auto withCall = [](const std::string& call) {
        return R"({"objects": [
          {"name": "Probe", "components": [{"type": "UiProbe"}, {"type": "RectTransform"}]},
          {"name": "B", "components": [{"type": "Button", "fields": {"onClick": [)" +
               call + "]}}]}]}";
    };
    // The message is a fragment searched for in the full error, so the wording around it may
    // change without breaking a row.
    struct Case {
        const char* name;
        std::string call;
        std::string message;
    } cases[] = {
        {"unknown operation", R"({"target": "Probe#UiProbe", "method": "Fly"})", "has no operation \"Fly\""},
        {"operation not on the named type", R"({"target": "Probe#RectTransform", "method": "Hit"})",
         "has no operation \"Hit\""},
        {"argument to an operation without one", R"({"target": "Probe#UiProbe", "method": "Hit", "arg": 1})",
         "takes no \"arg\""},
        {"wrong kind of argument", R"({"target": "Probe#UiProbe", "method": "SetCount", "arg": "two"})",
         "takes an integer"},
        {"fraction for an integer", R"({"target": "Probe#UiProbe", "method": "SetCount", "arg": 1.5})",
         "takes an integer"},
        {"missing argument", R"({"target": "Probe#UiProbe", "method": "SetName"})", "needs an \"arg\""},
        {"list argument", R"({"target": "Probe#UiProbe", "method": "SetName", "arg": [1]})",
         "\"arg\" must be"},
        {"no target", R"({"method": "Hit"})", "needs a \"target\""},
        {"no method", R"({"target": "Probe#UiProbe"})", "needs a \"method\""},
        {"unknown key", R"({"target": "Probe#UiProbe", "method": "Hit", "args": 1})", "unknown key \"args\""},
        {"missing object", R"({"target": "Nobody#UiProbe", "method": "Hit"})", "no object at \"Nobody\""},
    };
    for (const auto& c : cases) {
        std::string error = LoadError(withCall(c.call));
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("object \"B\""), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("onClick[0]"), std::string::npos) << c.name << ": " << error;
    }
    // The rows all load into this one engine, so a Probe left behind by one of the failed loads
    // would be found here.
    EXPECT_EQ(e.FindByPath("Probe"), nullptr);  // nothing of a failed file is built
}

// SetName takes a string and a slider offers a float, so the loader treats the entry as lacking
// its argument instead of converting the value. The same entry without arg loads under the
// InputField in kMenu, whose value is text.
TEST_F(UIScene, ASliderListPassesItsValueOnlyToFloatOperations) {
    std::string error = LoadError(R"({"objects": [
      {"name": "Probe", "components": [{"type": "UiProbe"}]},
      {"name": "S", "components": [{"type": "Slider", "fields": {"onValueChanged": [
         {"target": "Probe#UiProbe", "method": "SetName"}]}}]}]})");
    EXPECT_NE(error.find("needs an \"arg\""), std::string::npos) << error;
}

TEST_F(UIScene, BuildObjectsReadsAWidgetTreeWithoutWakingIt) {
    auto roots = BuildObjects(e, json::parse(kMenu)["objects"], "menu fixture");
    // The roots keep the order of the array, Probe and then Menu, and the count must hold before
    // roots[1] is used.
    ASSERT_EQ(roots.size(), 2u);
    // The path starts below Menu here, while the paths given to Get start at a root object.
    GameObject* exit = roots[1]->FindChild("Panel/Exit");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->GetComponent<RectTransform>()->sizeDelta, (Vector2{60, 20}));
    EXPECT_EQ(UISystem::Find(e), nullptr);  // canvases join the UI once awake
}

}  // namespace
