// Pointer events: which element a touch reaches, drag sequences, clicks, and
// the queries world code and replays use.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/Button.h"
#include "ui_helpers.h"

using namespace engine;
using ui_test::UITest;
using Log = std::vector<std::string>;

namespace {

class Raycasts : public UITest {};

// Two overlapping images on one canvas, a third on another canvas; each case
// changes one thing and says who takes a touch in the overlap.
TEST_F(Raycasts, TheTopmostActiveTargetTakesTheTouch) {
    struct Case {
        const char* name;
        // The change a case makes before the touch. The lambdas take auto parameters, which makes
        // the object's type dependent, so their GetComponent calls need the template keyword.
        std::function<void(GameObject* back, GameObject* front, GameObject* other, Canvas* otherCanvas)>
            setup;
        const char* want;
    } cases[] = {
        {"later sibling is on top", [](auto*, auto*, auto*, auto*) {}, "Front"},
        {"inactive front", [](auto*, auto* f, auto*, auto*) { f->SetActive(false); }, "Back"},
        {"disabled front image",
         [](auto*, auto* f, auto*, auto*) { f->template GetComponent<Image>()->SetEnabled(false); }, "Back"},
        {"front not a raycast target",
         [](auto*, auto* f, auto*, auto*) { f->template GetComponent<Image>()->raycastTarget = false; },
         "Back"},
        {"transparent front still takes it",
         [](auto*, auto* f, auto*, auto*) { f->template GetComponent<Image>()->color = Color::Clear(); },
         "Front"},
        {"other canvas sorted above", [](auto*, auto*, auto*, Canvas* c) { c->sortingOrder = 1; }, "Other"},
        {"other canvas above but disabled",
         [](auto*, auto*, auto*, Canvas* c) {
             // Order 1 alone would put Other on top, as the case before shows. Disabling the
             // canvas as well must take its images out of the search.
             c->sortingOrder = 1;
             c->SetEnabled(false);
         },
         "Front"},
        {"other canvas above but its image inactive",
         [](auto*, auto*, GameObject* o, Canvas* c) {
             c->sortingOrder = 1;
             o->SetActive(false);
         },
         "Front"},
    };
    for (const auto& c : cases) {
        // A new engine for each case, apart from the fixture's e, so that what one setup disables
        // or reorders cannot carry over to the next.
        Engine engine{EngineConfig{}};
        auto canvasAt = [&](const char* name, int order) {
            auto* o = engine.CreateObject(name);
            o->AddComponent<Canvas>()->sortingOrder = order;
            return o;
        };
        auto image = [&](GameObject* parent, const char* name, Vector2 pos) {
            auto* o = engine.CreateObject(name, parent);
            auto* rt = o->AddComponent<RectTransform>();
            rt->anchoredPosition = pos;
            // At the scale of 4 this is 80 x 80 pixels. Back is centred on (640, 360), Front on
            // (660, 380) and Other on (660, 360), so the touch at (660, 380) lies inside all three
            // and only the stacking decides.
            rt->sizeDelta = {20, 20};
            o->AddComponent<Image>();
            return o;
        };
        // The other canvas comes first in the hierarchy, so at equal order it is below.
        auto* otherCanvas = canvasAt("OtherCanvas", 0);
        auto* other = image(otherCanvas, "Other", {5, 0});
        auto* main = canvasAt("Main", 0);
        auto* back = image(main, "Back", {0, 0});
        auto* front = image(main, "Front", {5, 5});
        c.setup(back, front, other, otherCanvas->GetComponent<Canvas>());
        // No frame has run in this engine: Raycast has to work from the objects as the setup has
        // just left them.
        UIHit hit = UISystem::Find(engine)->Raycast({660, 380});
        // Some image is expected to take the touch in every case, so a miss stops the test before
        // hit.object() is used.
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit.object()->name, c.want) << c.name;
    }
}

TEST_F(Raycasts, ChildrenDrawAboveTheirParents) {
    auto* canvas = MakeCanvas("Canvas");
    // Panel spans 440 to 840 pixels across and Icon 620 to 660. The point at 640 is in both and
    // goes to the child, while 700 is in Panel alone. Beside, from 860 on, is not touched by
    // either.
    auto* panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100});
    MakeImage(panel, "Icon", {0, 0}, {10, 10});
    MakeImage(canvas, "Beside", {60, 0}, {10, 10});
    EXPECT_EQ(ui().Raycast({640, 360}).object()->name, "Icon");
    EXPECT_EQ(ui().Raycast({700, 360}).object()->name, "Panel");
    // The canvas object covers this point but has no image, and so takes no touch itself.
    EXPECT_FALSE(ui().Raycast({5, 5}));
}

TEST_F(Raycasts, ANestedCanvasSortsOnItsOwn) {
    auto* canvas = MakeCanvas("Canvas", 5);
    auto* nested = e.CreateObject("Popup", canvas);
    // Order 0 puts the popup below its parent canvas at 5, although it is a child of it. Cover is
    // also the later sibling, so the first check alone would not tell the two rules apart; raising
    // the order to 9 does.
    nested->AddComponent<Canvas>()->sortingOrder = 0;
    MakeImage(nested, "PopupImage", {0, 0}, {10, 10});
    MakeImage(canvas, "Cover", {0, 0}, {10, 10});
    EXPECT_EQ(ui().Raycast({640, 360}).object()->name, "Cover");
    nested->GetComponent<Canvas>()->sortingOrder = 9;
    EXPECT_EQ(ui().Raycast({640, 360}).object()->name, "PopupImage");
}

class PointerDispatch : public UITest {};

// Moves a rect in its fixed step, as a script may between the drawing of one
// frame and the touches of the next.
struct FixedMover : Component {
    // Must be set before a value is given to the field below, since FixedUpdate uses it unchecked.
    RectTransform* rect = nullptr;
    // Empty means leave the rect alone. Once set, the position is written again in every fixed
    // step.
    std::optional<Vector2> to;
    void FixedUpdate() override {
        if (to) rect->anchoredPosition = *to;
    }
};

// The touches of a frame meet the interface where the frame's scripts have
// left it: the drawing's layout serves while nothing has run since, a script
// that moved a rect after it is seen at once.
TEST_F(PointerDispatch, ATouchMeetsTheRectWhereTheScriptsLeftIt) {
    auto* canvas = MakeCanvas("Canvas");
    auto* target = MakeImage(canvas, "Target", {0, 0}, {10, 10});
    Listen(target);
    auto* mover = e.CreateObject("Mover")->AddComponent<FixedMover>();
    mover->rect = target->GetComponent<RectTransform>();
    ui_test::RecordingPainter painter;
    // Drawing follows the frame, so a layout made by Draw is already there when the next frame
    // handles its touches. The fixture's own Frame would not do: it draws nothing, and its 1/60
    // second is shorter than the 0.02 used here to get a fixed step every time.
    auto frame = [&] {
        e.Frame(0.02);  // one fixed step each
        ui().Draw(painter);
    };
    auto tap = [&](Vector2 at) {
        e.input().TouchDown(0, at);
        frame();
        e.input().TouchUp(0, at);
        frame();
    };
    // Lets frames and drawings go by before the first touch, so that tap starts with a drawn
    // layout.
    frame();
    frame();
    tap({640, 360});
    EXPECT_EQ(log, (Log{"Target.down", "Target.up", "Target.click"}));
    log.clear();
    mover->to = Vector2{100, 0};  // 400 pixels to the right at the canvas's scale of 4
    // The rect was last drawn around 640, from 620 to 660. It moves to 1040 in the fixed step of
    // the very frame that handles this down, so a hit test against the drawn layout would miss it.
    tap({1040, 360});
    EXPECT_EQ(log, (Log{"Target.down", "Target.up", "Target.click"}));
    // The transform's position is in screen pixels: 640 + 100 * 4.
    EXPECT_EQ(target->transform.position().x, 1040);
}

TEST_F(PointerDispatch, ATapIsDownUpClickOnTheTopmostHandler) {
    auto* canvas = MakeCanvas("Canvas");
    auto* back = MakeImage(canvas, "Back", {0, 0}, {100, 100});
    auto* front = MakeImage(canvas, "Front", {0, 0}, {10, 10});
    // Back listens too and also lies under the point, so any event reaching it would show up in
    // the shared log.
    Listen(back);
    auto* l = Listen(front);
    Tap({640, 360});
    EXPECT_EQ(log, (Log{"Front.down", "Front.up", "Front.click"}));
    ASSERT_EQ(l->events.size(), 3u);
    EXPECT_EQ(l->events[0].position, (Vector2{640, 360}));
    EXPECT_EQ(l->events[0].pointerPress, front);
    EXPECT_EQ(l->events[0].hitObject, front);
}

TEST_F(PointerDispatch, EventsBubbleFromTheHitImageToTheNearestHandler) {
    auto* canvas = MakeCanvas("Canvas");
    auto* stick = MakeImage(canvas, "Stick", {0, 0}, {40, 40});
    // Knob has an image but no handler. The hit lands on it and the events climb to Stick, which
    // is why hitObject and pointerPress differ below.
    MakeImage(stick, "Knob", {0, 0}, {10, 10});
    auto* l = Listen(stick);
    Tap({640, 360});
    EXPECT_EQ(log, (Log{"Stick.down", "Stick.up", "Stick.click"}));
    EXPECT_EQ(l->events[0].hitObject->name, "Knob");
    EXPECT_EQ(l->events[0].pointerPress, stick);
}

TEST_F(PointerDispatch, DragsAndTheUpStayWithThePressedElement) {
    auto* canvas = MakeCanvas("Canvas");
    auto* stick = MakeImage(canvas, "Stick", {0, 0}, {20, 20});  // 80 pixels wide
    Listen(MakeImage(canvas, "Neighbour", {100, 0}, {20, 20}));
    auto* l = Listen(stick);
    Down({640, 360});
    // The first movement yields both begin and drag, in that order and in one frame.
    MoveTo({660, 360});
    // Neighbour is centred on 640 + 100 * 4 = 1040. It listens as well, yet must log nothing,
    // because the drag stays with the element pressed first.
    MoveTo({1040, 360});  // over the neighbour
    Frame();              // no movement: no drag event
    Up();
    EXPECT_EQ(log, (Log{"Stick.down", "Stick.begin", "Stick.drag", "Stick.drag", "Stick.up", "Stick.end"}));
    // Index 3 is the second drag: down, begin and the first drag come before it. Its delta counts
    // from the previous position, 1040 - 660 = 380, while pressPosition stays at the start and
    // hitObject follows the finger.
    ASSERT_EQ(l->events.size(), 6u);
    EXPECT_EQ(l->events[3].position, (Vector2{1040, 360}));
    EXPECT_EQ(l->events[3].delta, (Vector2{380, 0}));
    EXPECT_EQ(l->events[3].pressPosition, (Vector2{640, 360}));
    EXPECT_EQ(l->events[3].hitObject->name, "Neighbour");
    EXPECT_TRUE(l->events[3].dragging);
}

TEST_F(PointerDispatch, UpOutsideGivesNoClick) {
    auto* canvas = MakeCanvas("Canvas");
    Listen(MakeImage(canvas, "Button", {0, 0}, {20, 20}));
    Down({640, 360});
    // The button spans 600 to 680 pixels, so the finger has left it by the time it lifts. The up
    // and the end of the drag still go to the button; only the click depends on where the release
    // happens.
    MoveTo({10, 10});
    Up();
    EXPECT_EQ(log, (Log{"Button.down", "Button.begin", "Button.drag", "Button.up", "Button.end"}));
}

TEST_F(PointerDispatch, SmallMovesBelowTheThresholdAreNoDrag) {
    auto* canvas = MakeCanvas("Canvas");
    Listen(MakeImage(canvas, "Button", {0, 0}, {20, 20}));
    ui().dragThreshold = 10;
    Down({640, 360});
    // The finger moves by (5, 2), about 5.4 pixels and below 10, so no drag begins and the release
    // still counts as a click.
    MoveTo({645, 362});
    Up();
    EXPECT_EQ(log, (Log{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(PointerDispatch, ADragTakenByAParentEndsTheChildsPress) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage(canvas, "List", {0, 0}, {100, 100});
    auto* entry = MakeImage(list, "Entry", {0, 0}, {20, 20});
    // Takes nothing but the drag, so the press goes to Entry and the drag has to climb past it to
    // List.
    struct DragOnly : Component, DragHandler {
        Log* log;
        explicit DragOnly(Log* l) : log(l) {}
        void OnDrag(const PointerEvent&) override { log->push_back("List.drag"); }
    };
    list->AddComponent<DragOnly>(&log);
    // PointerLog handles drags too and would keep this one at Entry. Disabled, it is passed over,
    // and DownUpOnly takes the down and the up.
    Listen(entry)->SetEnabled(false);
    entry->AddComponent<ui_test::DownUpOnly>(&log);
    Down({640, 360});
    MoveTo({700, 360});
    // Entry already got its up when List took the drag, before List.drag was logged. Letting go
    // over Entry again must not send a second one.
    Up(Vector2{640, 360});
    EXPECT_EQ(log, (Log{"Entry.down", "Entry.up", "List.drag"}));
}

TEST_F(PointerDispatch, TwoFingersPressTwoElementsIndependently) {
    auto* canvas = MakeCanvas("Canvas");
    Listen(MakeImage(canvas, "Stick", {-100, 0}, {20, 20}));
    Listen(MakeImage(canvas, "Action", {100, 0}, {20, 20}));
    // Both touches are put in before a single Frame, where Down would run one for each, so the two
    // presses are handled in the same frame.
    e.input().TouchDown(0, {240, 360});
    e.input().TouchDown(1, {1040, 360});
    Frame();
    // Stick spans 200 to 280 pixels, so the finger is still on it at 260. A drag that ends over
    // its own element gives a click as well, between the up and the end.
    MoveTo({260, 360}, 0);
    Up({}, 1);
    Up({}, 0);
    EXPECT_EQ(log, (Log{"Stick.down", "Action.down", "Stick.begin", "Stick.drag", "Action.up", "Action.click",
                        "Stick.up", "Stick.click", "Stick.end"}));
}

TEST_F(PointerDispatch, DisabledAndInactiveHandlersGetNothing) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100});
    auto* button = MakeImage(panel, "Button", {0, 0}, {10, 10});
    Listen(panel);
    auto* bl = Listen(button);
    // Button's image still takes the hit, but its disabled handler is skipped and the events go on
    // to Panel.
    bl->SetEnabled(false);
    Tap({640, 360});
    EXPECT_EQ(log, (Log{"Panel.down", "Panel.up", "Panel.click"}));
    // Hidden between down and up: the up is lost with it.
    log.clear();
    Down({640, 360});
    // Runs between two frames, so the release is handled when the pressed panel is already
    // inactive. No other element gets the up in its place.
    panel->SetActive(false);
    Up();
    EXPECT_EQ(log, (Log{"Panel.down"}));
}

TEST_F(PointerDispatch, AHandlerMayDestroyItsOwnCanvas) {
    auto* canvas = MakeCanvas("Canvas");
    auto* b = MakeImage(canvas, "Close", {0, 0}, {10, 10})->AddComponent<Button>();
    // The canvas, and this button with it, is destroyed while the click is still being dispatched.
    b->clicked.Add([&] { e.Destroy(canvas); });
    Tap({640, 360});
    Frame();
    // With the last canvas the UI system goes too and the engine's locator becomes empty, so ui()
    // may not be called from here on.
    EXPECT_EQ(UISystem::Find(e), nullptr);
    EXPECT_FALSE(e.uiLocator);
}

class TouchOwnership : public UITest {};

TEST_F(TouchOwnership, ATouchThatLandsOnUIStaysTheUIsThroughItsEnd) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Stick", {0, 0}, {20, 20});
    // Notes for every touch and frame the numeric phase, whose it is and whether it is over the UI
    // now. It reads them in Update, so the first entry also shows that ownership is settled before
    // scripts update in the frame of the down.
    struct WorldTap : Component {
        std::vector<std::string> seen;
        void Update() override {
            for (auto& t : engine().input().touches())
                seen.push_back(std::to_string(static_cast<int>(t.phase)) +
                               (ui::TouchTakenByUI(t.fingerId) ? " ui" : " world") +
                               (ui::PointerOverUI(t.fingerId) ? " over" : ""));
        }
    };
    auto* world = e.CreateObject("World")->AddComponent<WorldTap>();
    // The image has no handler, and the touch is the UI's all the same. At (10, 10) it is no
    // longer over the UI but remains taken until its end; finger 1, which starts at that same
    // point, belongs to the world throughout.
    Down({640, 360});
    MoveTo({10, 10});
    Up();
    Down({10, 10}, 1);
    Up({}, 1);
    EXPECT_EQ(world->seen, (std::vector<std::string>{"0 ui over", "1 ui", "3 ui", "0 world", "3 world"}));
    // Asks about a point and not a finger, so it answers with no touch down. Stick spans 600 to
    // 680 pixels across.
    EXPECT_TRUE(ui::ScreenPointOverUI({640, 360}));
    EXPECT_FALSE(ui::ScreenPointOverUI({10, 10}));
}

TEST_F(TouchOwnership, NoCanvasMeansNoTouchIsTheUIs) {
    e.input().TouchDown(0, {640, 360});
    Frame();
    EXPECT_FALSE(ui::TouchTakenByUI(0));
    EXPECT_FALSE(ui::PointerOverUI(0));
    // Without a canvas the locator is empty, so callers have to test it before calling it.
    EXPECT_FALSE(e.uiLocator);
}

class Locator : public UITest {};

TEST_F(Locator, FindsTheCentreOfANamedObject) {
    auto* canvas = MakeCanvas("Menu");
    // The pivot is the lower corner, so the rect covers 0 to 160 by 0 to 80 pixels. The expected
    // (80, 40) is its centre, not its pivot.
    auto* panel = MakeRect(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {0, 0});
    auto* hidden = MakeImage(panel->gameObject(), "Hidden", {0, 0}, {5, 5});
    hidden->SetActive(false);
    // Gets no RectTransform, so it exists and is active but has no rect whose centre could be
    // given.
    auto* plain = e.CreateObject("Plain", canvas);
    ASSERT_TRUE(e.uiLocator);
    struct Case {
        const char* path;
        std::optional<Vector2> want;
    } cases[] = {
        {"Menu/Panel", Vector2{80, 40}},
        // A name alone finds an active object.
        {"Panel", Vector2{80, 40}},
        {"Menu/Panel/Hidden", std::nullopt},
        {"Menu/Nothing", std::nullopt},
        {"Menu/Plain", std::nullopt},
    };
    (void)plain;
    for (const auto& c : cases) EXPECT_EQ(e.uiLocator(c.path), c.want) << c.path;
    // A disabled canvas hides the objects under it from the locator, though Panel itself is
    // unchanged.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(e.uiLocator("Menu/Panel"), std::nullopt);
}

TEST_F(Locator, ATapAtTheLocatedPointReachesTheObject) {
    auto* canvas = MakeCanvas("Menu");
    // Anchored to the far corner: the centre is at (1280 - 40, 720 - 40) = (1240, 680), and 16
    // units make it 64 pixels wide.
    auto* corner = MakeRect(canvas, "Exit", {1, 1}, {1, 1}, {-10, -10}, {16, 16});
    corner->gameObject()->AddComponent<Image>();
    Listen(corner->gameObject());
    auto p = e.uiLocator("Menu/Exit");
    ASSERT_TRUE(p);
    // The located point is passed on as it is, which holds only if locator and touches share one
    // coordinate space.
    Tap(*p);
    EXPECT_EQ(log, (Log{"Exit.down", "Exit.up", "Exit.click"}));
}

}  // namespace
