/*
 * Lets UI tests drive an engine by hand and read back what it did. A test builds objects through
 * the fixture, puts in touches and runs frames; the handlers called in those frames append to one
 * log shared by all listeners of the test. Drawing is separate: the frame helpers hand no painter
 * over, so a test passes a RecordingPainter to the drawing code itself. Rects are given in canvas
 * units and touches in screen pixels, so 10 units correspond to 40 pixels.
 */
#pragma once
// Shared pieces of the UI tests: a painter that records what it is asked to
// draw, a component that logs the pointer events it gets, and a fixture with
// a 1280x720 engine (canvas scale 4) and helpers to build rects and touch them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace ui_test {

// One painter call. A fill leaves the name or text empty, and only text carries a style.
struct DrawOp {
    std::string kind;  // "fill", "sprite", "text"
    engine::Rect rect;
    engine::Color color;
    std::string what;  // sprite name or text
    engine::TextStyle style;
};

// Appends in call order, so the order of ops is the order of painting.
class RecordingPainter : public engine::Painter {
public:
    std::vector<DrawOp> ops;
    // Fixed, whatever size the engine's display is set to.
    engine::Vector2 OutputSize() const override { return {1280, 720}; }
    void FillRect(engine::Rect r, engine::Color c) override { ops.push_back({"fill", r, c, {}, {}}); }
    // The two flags are dropped, so no test can check them through ops.
    void DrawSprite(const engine::Sprite& s, engine::Rect r, engine::Color tint, bool, bool) override {
        ops.push_back({"sprite", r, tint, s.name(), {}});
    }
    // Copies the text, since the view need not outlive the call. The colour is stored twice, so
    // that it can be read the same way for every kind.
    void DrawText(std::string_view utf8, engine::Rect r, const engine::TextStyle& style) override {
        ops.push_back({"text", r, style.color, std::string(utf8), style});
    }
    // Every text measures zero, so nothing here can rest on real text sizes.
    engine::Vector2 MeasureText(std::string_view, const engine::TextStyle&, float) override { return {}; }
    void SetClip(std::optional<engine::Rect>) override {}
};

// Logs "<object>.<event>" for every pointer event it gets.
class PointerLog : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    // The log is borrowed, not owned, and has to exist whenever an event arrives.
    explicit PointerLog(std::vector<std::string>* log) : log_(log) {}
    // Full copies of this component's events, in the order received. The shared log mixes in lines
    // from other listeners, so the two indexes agree only when a single object logs.
    std::vector<engine::PointerEvent> events;
    void OnPointerDown(const engine::PointerEvent& e) override { Add("down", e); }
    void OnPointerUp(const engine::PointerEvent& e) override { Add("up", e); }
    void OnPointerClick(const engine::PointerEvent& e) override { Add("click", e); }
    void OnBeginDrag(const engine::PointerEvent& e) override { Add("begin", e); }
    void OnDrag(const engine::PointerEvent& e) override { Add("drag", e); }
    void OnEndDrag(const engine::PointerEvent& e) override { Add("end", e); }

private:
    void Add(const char* what, const engine::PointerEvent& e) {
        events.push_back(e);
        log_->push_back(gameObject()->name + "." + what);
    }
    std::vector<std::string>* log_;
};

// Only takes the down and the up (no drag, no click), to test where each goes.
class DownUpOnly : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
public:
    explicit DownUpOnly(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const engine::PointerEvent&) override {
        log_->push_back(gameObject()->name + ".down");
    }
    void OnPointerUp(const engine::PointerEvent&) override { log_->push_back(gameObject()->name + ".up"); }

private:
    std::vector<std::string>* log_;
};

// googletest builds a new fixture for each test, so engine and log start out empty.
class UITest : public ::testing::Test {
protected:
    engine::Engine e{engine::EngineConfig{}};
    std::vector<std::string> log;

    // Canvases with equal order stack by their place in the hierarchy, the later one on top.
    engine::GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* o = e.CreateObject(name);
        o->AddComponent<engine::Canvas>()->sortingOrder = order;
        o->AddComponent<engine::RectTransform>();
        return o;
    }
    // Anchors are fractions of the parent. Where both are equal, size is the size itself; where
    // they differ, it is added to the span between them, so anchors {0, 0} and {1, 1} with size
    // {0, 0} fill the parent.
    engine::RectTransform* MakeRect(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pos,
                                    engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* o = e.CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return rt;
    }
    // A point-anchored rect at the canvas centre with an image that takes touches.
    engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                  engine::Vector2 size) {
        // Directly under a canvas, pos {100, 0} and size {20, 20} give a centre at (1040, 360) and
        // a width of 80 pixels. No sprite is set, so it draws as a plain fill.
        auto* rt = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject();
    }
    // Returns the component so a test can inspect its events or disable it.
    PointerLog* Listen(engine::GameObject* o) { return o->AddComponent<PointerLog>(&log); }

    void Frame() { e.Frame(1.0 / 60); }
    // The touch is only put in here; the handlers see it during the frame that follows.
    void Down(engine::Vector2 p, int finger = 0) {
        e.input().TouchDown(finger, p);
        Frame();
    }
    void MoveTo(engine::Vector2 p, int finger = 0) {
        e.input().TouchMove(finger, p);
        Frame();
    }
    // Without a position the finger lifts where it last was.
    void Up(std::optional<engine::Vector2> p = {}, int finger = 0) {
        e.input().TouchUp(finger, p);
        Frame();
    }
    // Takes two frames, one for the press and one for the release.
    void Tap(engine::Vector2 p, int finger = 0) {
        Down(p, finger);
        Up(p, finger);
    }
    // Needs a live canvas: with none, Find returns null and this dereferences it.
    engine::UISystem& ui() { return *engine::UISystem::Find(e); }
};

}  // namespace ui_test
