// SDL events into the engine's input, pause and quit.
#include <gtest/gtest.h>

#include "platform/render_fixture.h"
#include "platform/sdl/SdlInput.h"

using namespace engine;

namespace {

// SDL_Event is a union, so motion and button events must each be filled through their own member;
// the button argument plays no part in a motion. Points are window points from the top left.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as the
// window points that Mouse takes.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL sends window changes under one event type, and the field set here tells focus, minimise and
// resize apart.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Window size is in points and output size in pixels, which differ on a high-DPI screen. The game
// area is worked out from the output, so 1280x720 pixels give factor 4 with no bars.
WindowGeometry Geometry(int windowW, int windowH, int outputW, int outputH) {
    WindowGeometry g;
    g.windowSize = {static_cast<float>(windowW), static_cast<float>(windowH)};
    g.outputSize = {static_cast<float>(outputW), static_cast<float>(outputH)};
    g.area = ComputeGameArea(outputW, outputH, 320, 180);
    return g;
}

// Each test gets a fresh engine and SdlInput. Events go in through Handle, and a frame must then
// run before the engine's input is read.
class Input : public ::testing::Test {
protected:
    // Runs one frame and returns a copy of its touches, so a result stays readable after later
    // frames. Each call moves time on, even where the result is dropped.
    std::vector<Touch> Touches() {
        e.Frame(1.0 / 60);
        return e.input().touches();
    }
    Engine e{render_test::ProjectConfig()};
    SdlInput input;
};

TEST_F(Input, MousePointsBecomeTouchZeroInGamePixelsFromTheBottomLeft) {
    struct Case {
        const char* what;
        WindowGeometry window;
        int x, y;  // window points
        bool touches;
        Vector2 game;
    };
    // High-DPI: point (100, 20) is pixel (200, 40), and 1440 - 40 gives y 1400. Wide window: the
    // area starts at x 160, so 200 - 160 = 40 and 720 - 700 = 20.
    const Case cases[] = {
        {"plain window", Geometry(1280, 720, 1280, 720), 100, 20, true, {100, 700}},
        {"high-DPI: twice the pixels", Geometry(1280, 720, 2560, 1440), 100, 20, true, {200, 1400}},
        {"wide window, in the game area", Geometry(1600, 720, 1600, 720), 200, 700, true, {40, 20}},
        {"wide window, in the left bar", Geometry(1600, 720, 1600, 720), 100, 300, false, {}},
        {"tall window, in the top bar", Geometry(1280, 1024, 1280, 1024), 640, 100, false, {}},
    };
    for (const Case& c : cases) {
        // An engine of its own for each case: the press is never released, and in a shared one it
        // would still be held in the next case.
        Engine fresh(render_test::ProjectConfig());
        SdlInput in;
        in.Handle(fresh, Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.window);
        fresh.Frame(1.0 / 60);
        auto& t = fresh.input().touches();
        ASSERT_EQ(t.size(), c.touches ? 1u : 0u) << c.what;
        if (!c.touches) continue;
        EXPECT_EQ(t[0].fingerId, 0) << c.what;
        EXPECT_EQ(t[0].phase, TouchPhase::Began) << c.what;
        EXPECT_EQ(t[0].position, c.game) << c.what;
    }
}

TEST_F(Input, ADragAndReleaseFollowTheMouseEvenIntoTheBars) {
    auto g = Geometry(1600, 720, 1600, 720);
    input.Handle(e, Mouse(SDL_MOUSEBUTTONDOWN, 200, 700), g);
    // This frame uses up the Began phase, so the motion that follows can be reported as Moved.
    Touches();
    input.Handle(e, Mouse(SDL_MOUSEMOTION, 100, 700), g);  // now over the bar
    auto moved = Touches();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    // The area starts at x 160, so 100 - 160 = -60: a drag already under way is not cut off at the
    // area's edge, while a new press in the bar makes no touch.
    EXPECT_EQ(moved[0].position, (Vector2{-60, 20}));
    input.Handle(e, Mouse(SDL_MOUSEBUTTONUP, 100, 700), g);
    auto ended = Touches();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
}

TEST_F(Input, OtherButtonsAndTouchMadeMouseEventsAreNotTouches) {
    auto g = Geometry(1280, 720, 1280, 720);
    input.Handle(e, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), g);
    // SDL marks the mouse events it makes up from a finger with SDL_TOUCH_MOUSEID. The finger
    // sends its own event, so taking both would count one touch twice.
    input.Handle(e, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), g);
    EXPECT_TRUE(Touches().empty());
}

TEST_F(Input, FingersAreTouchesFromOneAndReuseFreedIds) {
    auto g = Geometry(1280, 720, 1280, 720);
    // SDL's finger ids can be any number, here 77 and 91; the engine's count up from 1, since 0 is
    // the mouse.
    input.Handle(e, Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), g);
    input.Handle(e, Finger(SDL_FINGERDOWN, 91, 0.25f, 0.75f), g);
    auto two = Touches();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].fingerId, 1);
    EXPECT_EQ(two[0].position, (Vector2{640, 360}));
    EXPECT_EQ(two[1].fingerId, 2);
    // 0.25 x 1280 = 320. 0.75 x 720 = 540 from the top, which is 180 from the bottom.
    EXPECT_EQ(two[1].position, (Vector2{320, 180}));
    input.Handle(e, Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), g);
    // Two frames pass after the lift, so the ended touch is over before a new finger asks for its
    // number.
    Touches();
    Touches();
    input.Handle(e, Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f), g);
    bool reused = false;
    // Finger 91 is still down, so the new touch is searched for instead of being taken from a
    // fixed place in the list.
    for (auto& t : Touches()) reused |= t.fingerId == 1 && t.phase == TouchPhase::Began;
    EXPECT_TRUE(reused);
    input.Handle(e, Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f), g);  // never went down: ignored
    for (auto& t : Touches()) EXPECT_NE(t.phase, TouchPhase::Began);
}

TEST_F(Input, FocusLossPausesAndLiftsTouchesAndTheCloseButtonQuits) {
    auto g = Geometry(1280, 720, 1280, 720);
    input.Handle(e, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), g);
    // The press has to be seen by a frame before focus goes, so that there is a held touch to
    // lift.
    Touches();
    input.Handle(e, Window(SDL_WINDOWEVENT_FOCUS_LOST), g);
    EXPECT_TRUE(e.applicationPaused());
    input.Handle(e, Window(SDL_WINDOWEVENT_FOCUS_GAINED), g);
    EXPECT_FALSE(e.applicationPaused());
    for (auto& t : Touches()) EXPECT_NE(t.phase, TouchPhase::Moved) << "the press was lifted";
    input.Handle(e, Window(SDL_WINDOWEVENT_MINIMIZED), g);
    EXPECT_TRUE(e.applicationPaused());
    input.Handle(e, Window(SDL_WINDOWEVENT_RESTORED), g);
    EXPECT_FALSE(e.applicationPaused());
    // Handle only reports the new size. The geometry is passed in with each call, so the caller
    // has to work out the next one.
    EXPECT_EQ(input.Handle(e, Window(SDL_WINDOWEVENT_SIZE_CHANGED), g), SdlInput::Request::Relayout);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(e, quit, g);
    EXPECT_TRUE(e.quitRequested());
    EXPECT_EQ(e.exitCode(), 0);
}

TEST_F(Input, KeysGoDownOnceAndF11AsksForFullscreen) {
    auto g = Geometry(1280, 720, 1280, 720);
    EXPECT_EQ(input.Handle(e, Key(SDL_KEYDOWN, SDLK_ESCAPE), g), SdlInput::Request::None);
    e.Frame(1.0 / 60);
    EXPECT_TRUE(e.input().GetKeyDown(engine::Key::Escape));
    // A repeat must not count as a new press: GetKeyDown is true for the first frame only, while
    // GetKey stays true until the key goes up.
    input.Handle(e, Key(SDL_KEYDOWN, SDLK_ESCAPE, true), g);  // held: the OS repeats it
    e.Frame(1.0 / 60);
    EXPECT_FALSE(e.input().GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(e.input().GetKey(engine::Key::Escape));
    input.Handle(e, Key(SDL_KEYUP, SDLK_ESCAPE), g);
    e.Frame(1.0 / 60);
    EXPECT_TRUE(e.input().GetKeyUp(engine::Key::Escape));
    EXPECT_EQ(input.Handle(e, Key(SDL_KEYDOWN, SDLK_F11), g), SdlInput::Request::ToggleFullscreen);
}

// A controller plugged in while the game runs (SDL's virtual controller):
// its buttons and stick hold the keys they are bound to; unplugged, it lets go.
TEST_F(Input, AControllerPluggedInPlaysAndUnpluggedLetsGo) {
    // Must come before the virtual pad is attached; SDL_QuitSubSystem at the end balances it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    engine::PadBindings bindings{};
    bindings[static_cast<size_t>(engine::PadButton::A)] = engine::Key::Space;
    bindings[static_cast<size_t>(engine::PadButton::StickLeft)] = engine::Key::Left;
    e.input().SetPadBindings(bindings);
    auto g = Geometry(1280, 720, 1280, 720);
    // The order matters: the update turns the virtual pad's state into events, the loop hands them
    // all to Handle, and the frame makes the result readable. A change to the pad shows only after
    // a pump.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) input.Handle(e, ev, g);
        e.Frame(1.0 / 60);
    };

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Attaching only queues an event. Handle opens the controller during this pump, and the lookup
    // by instance id below finds opened joysticks only.
    pump();
    ASSERT_EQ(input.controllerCount(), 1);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(e.input().GetKeyDown(engine::Key::Space));
    EXPECT_EQ(e.input().lastDevice(), engine::InputDevice::Gamepad);
    // The lowest axis value, full left. The stick is bound like a button, so it holds Key::Left
    // and also shows in padStick() as close to -1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pump();
    EXPECT_TRUE(e.input().GetKey(engine::Key::Left));
    EXPECT_LT(e.input().padStick().x, -0.99f);

    // The button and the stick are still held here, so the keys can go up only because the pad is
    // gone.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(input.controllerCount(), 0);
    EXPECT_FALSE(e.input().GetKey(engine::Key::Space));
    EXPECT_FALSE(e.input().GetKey(engine::Key::Left));
    // Controllers are closed while their subsystem still runs.
    input.CloseControllers();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
