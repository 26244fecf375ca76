// The UI's share of a frame: laying out, hit-testing and drawing a screen of
// widgets the size of the game's busiest (event panel, menu and controls).
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

// Stands in for a real painter: draws are only counted, so the timing holds the UI's own work and
// no pixel work.
class NullPainter : public Painter {
public:
    int calls = 0;
    // The same 1280 by 720 that the touch and raycast points below are wrapped to.
    Vector2 OutputSize() const override { return {1280, 720}; }
    void FillRect(Rect, Color) override { ++calls; }
    void DrawSprite(const Sprite&, Rect, Color, bool, bool) override { ++calls; }
    void DrawText(std::string_view, Rect, const TextStyle&) override { ++calls; }
    // Text measures as zero by zero, so nothing here depends on fonts.
    Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }
    void SetClip(std::optional<Rect>) override {}
};

// `canvases` canvases of `panels` panels, each with a button, a label and `icons` icons.
void BuildUI(Engine& e, int canvases, int panels, int icons) {
    for (int c = 0; c < canvases; ++c) {
        auto* root = e.CreateObject("Canvas" + std::to_string(c));
        root->AddComponent<Canvas>()->sortingOrder = c;
        for (int p = 0; p < panels; ++p) {
            auto* panel = e.CreateObject("Panel" + std::to_string(p), root);
            auto* rt = panel->AddComponent<RectTransform>();
            // Panels fill a grid of 8 columns and 4 rows, given as fractions of the canvas: panel
            // 9 is column 1, row 1, from (0.1, 0.2) to (0.2, 0.4). Panel 32 would land on panel 0
            // again.
            rt->anchorMin = {0.1f * static_cast<float>(p % 8), 0.2f * static_cast<float>(p / 8 % 4)};
            rt->anchorMax = rt->anchorMin + Vector2{0.1f, 0.2f};
            // With the anchors apart, the size is added to the span between them, so -2 leaves the
            // panel slightly smaller than its cell.
            rt->sizeDelta = {-2, -2};
            panel->AddComponent<Image>();
            auto* button = e.CreateObject("Button", panel);
            button->AddComponent<RectTransform>()->sizeDelta = {20, 10};
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            auto* label = e.CreateObject("Label", button);
            auto* lrt = label->AddComponent<RectTransform>();
            // Anchors at the button's corners and no extra size make the label cover the whole
            // button.
            lrt->anchorMin = {0, 0};
            lrt->anchorMax = {1, 1};
            lrt->sizeDelta = {0, 0};
            label->AddComponent<Text>()->text = "Label";
            for (int i = 0; i < icons; ++i) {
                auto* icon = e.CreateObject("Icon" + std::to_string(i), panel);
                auto* irt = icon->AddComponent<RectTransform>();
                // Six icons stand at x = -6, -3, 0, 3, 6 and 9; being 2 wide, they leave a gap of
                // 1.
                irt->anchoredPosition = {static_cast<float>(i * 3 - 6), 8};
                irt->sizeDelta = {2, 2};
                icon->AddComponent<Image>();
            }
        }
    }
}

void BM_UIFrame(benchmark::State& state) {
    Engine e{EngineConfig{}};
    int panels = static_cast<int>(state.range(0));
    BuildUI(e, 3, panels, 6);
    NullPainter painter;
    int finger = 0;
    for (auto _ : state) {
        // One touch going down somewhere each frame, as a busy player would.
        float x = static_cast<float>((finger * 97) % 1280), y = static_cast<float>((finger * 53) % 720);
        // Fingers 0 and 1 take turns. The release comes after the frame, so the next frame meets
        // it together with the other finger's press.
        e.input().TouchDown(finger % 2, {x, y});
        e.Frame(1.0 / 60);
        e.input().TouchUp(finger % 2, Vector2{x, y});
        ++finger;
        DrawOverlayPasses(e, painter);
    }
    // Each panel has 9 graphics: its own image, the button's image, the label and 6 icons. Three
    // canvases of 8 panels give 216, of 32 panels 864.
    state.counters["graphics"] = static_cast<double>(3 * panels * 9);
}
BENCHMARK(BM_UIFrame)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Engine e{EngineConfig{}};
    BuildUI(e, 3, 32, 6);
    // Looked up once, after the canvases exist, so that the search for it stays out of the timing.
    UISystem* ui = UISystem::Find(e);
    int i = 0;
    for (auto _ : state) {
        // Steps of 97 and 53 wrap around the screen and spread the points over it: i = 14 gives
        // (78, 22).
        float x = static_cast<float>((i * 97) % 1280), y = static_cast<float>((i * 53) % 720);
        benchmark::DoNotOptimize(ui->Raycast({x, y}));
        ++i;
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
