#include "movement/JoyStick.h"

#include "data/GamePlayer.h"
#include "framework/CFramework.h"
#include "framework/PublicMainScript.h"
#include "movement/CursorMove.h"
#include "movement/JoyPadKnob.h"
#include "movement/MovePlayer.h"
#include "movement/MoveTouchPanel.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

ENGINE_REGISTER(JoyStick, GameFramework,
                .Field("isJoyStick", &JoyStick::isJoyStick)
                    .Field("MyCursor", &JoyStick::MyCursor)
                    .Field("TestPanel", &JoyStick::TestPanel)
                    .Method("Initialize", &JoyStick::Initialize)
                    .Method("PointUp", &JoyStick::PointUp)
                    .Method("OpenStick", &JoyStick::OpenStick)
                    .Method("CloseStick", &JoyStick::CloseStick))

engine::Vector2 JoyStick::ClampToRadius(engine::Vector2 p, float radius) {
    float m = p.Magnitude();
    // The second test keeps a zero vector out of the division whatever the radius is. For example,
    // (3, 4) with radius 2.5 has length 5 and becomes (1.5, 2).
    if (m <= radius || m <= 0) return p;
    return p * (radius / m);
}

bool JoyStick::AnySteeringKey(const engine::InputState& input) {
    using engine::Key;
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::W, Key::A, Key::S, Key::D})
        if (input.GetKey(k)) return true;
    return false;
}

engine::Vector2 JoyStick::KeyboardVector(const engine::InputState& input) {
    using engine::Key;
    auto held = [&](Key a, Key b) { return input.GetKey(a) || input.GetKey(b); };
    float x = (held(Key::Right, Key::D) ? 1.f : 0.f) - (held(Key::Left, Key::A) ? 1.f : 0.f);
    float y = (held(Key::Up, Key::W) ? 1.f : 0.f) - (held(Key::Down, Key::S) ? 1.f : 0.f);
    return {x, y};
}

JoyPadKnob* JoyStick::knob() const {
    engine::GameObject* child = gameObject()->GetChild(0);
    return child ? child->GetComponent<JoyPadKnob>() : nullptr;
}

void JoyStick::Initialize() {
    if (GamePlayer* player = g_kFramework().GetMainPlayer()) {
        MainScript = player->NowMainScript;
        if (MainScript) {
            MainScript->Joy_Stick = this;
            if (MainScript->mainPlayer)
                Move_player = MainScript->mainPlayer->gameObject()->GetComponentInChildren<MovePlayer>(true);
        }
    }
    // This link back is what lets MovePlayer::Fallen release the stick.
    if (Move_player) Move_player->MyStick = this;
    bgImg = GetComponent<engine::Image>();
    engine::GameObject* child = gameObject()->GetChild(0);
    joystickImg = child ? child->GetComponent<engine::Image>() : nullptr;
    if (JoyPadKnob* k = knob()) {
        // Has to be set before the knob's Initialize, which copies MyCursor from its ParentStick.
        k->ParentStick = this;
        k->Initialize(Move_player.Get());
    }
    knobCenter0 = transform().position().xy();
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        auto corners = rect->GetWorldCorners();
        // The difference in x is the stick's width, so a stick 230 pixels wide lets the knob
        // travel 100 from the centre.
        radius0 = (corners[2].x - corners[1].x) / kRadiusDivisor;
    }
    engine::Log::Write("꺼");
}

void JoyStick::CentreKnob() {
    engine::GameObject* child = gameObject()->GetChild(0);
    if (!child) return;
    // Both, so the layout does not keep a drag's placement of the Transform.
    if (auto* r = child->GetComponent<engine::RectTransform>()) r->anchoredPosition = {0, 0};
    engine::Vector3 centre = transform().position();
    child->transform.SetPosition({centre.x, centre.y, 0});
}

void JoyStick::Press() {
    SaveLocalPos = {0, 0};
    knobCenter0 = transform().position().xy();
    CentreKnob();
    if (JoyPadKnob* k = knob(); k && !k->isJoypadPressed0) k->Hold();
}

void JoyStick::MoveKnobTo(engine::Vector2 offset) {
    knobPosition0 = ClampToRadius(offset, radius0);
    if (engine::GameObject* child = gameObject()->GetChild(0))
        child->transform.SetPosition({knobCenter0.x + knobPosition0.x, knobCenter0.y + knobPosition0.y, 0});
    SaveLocalPos = knobPosition0;
}

void JoyStick::OnPointerDown(const engine::PointerEvent& /*e*/) {
    pointerHeld_ = true;
    // The pointer takes the knob over from the keys. With the flag cleared, keys still down after
    // the finger lifts count as a new hold and press the knob again; left set, KeyboardDrive would
    // skip Press and the knob would stay released.
    keyboardHeld_ = false;
    Press();
}

// The knob, the radius and the centre are all in screen pixels, so the local
// point is scaled back to pixels before it is clamped: the knob stays under
// the finger up to the rim at any canvas scale.
void JoyStick::OnDrag(const engine::PointerEvent& e) {
    auto* rect = bgImg ? bgImg->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vector2 local;
    if (!rect->ScreenPointToLocalPoint(e.position, local)) return;
    engine::Vector2 scale = rect->Frame().scale;
    MoveKnobTo({local.x * scale.x, local.y * scale.y});
}

void JoyStick::OnPointerUp(const engine::PointerEvent& /*e*/) {
    pointerHeld_ = false;
    PointUp();
}

void JoyStick::PointUp() {
    SaveLocalPos = {0, 0};
    CentreKnob();
    JoyPadKnob* k = knob();
    // The offset and the knob's place are reset in any case, but the walk is stopped only if the
    // knob was pressed. A call on an idle stick therefore does not interrupt a tap-to-move walk.
    if (!k || !k->isJoypadPressed0) return;
    k->isJoypadPressed0 = false;
    if (!isForCursor) {
        if (Move_player) Move_player->StopMove(Move_player->isMoving);
    } else if (MyCursor) {
        MyCursor->isMoving = false;
    }
}

void JoyStick::OpenStick() {
    if (TestPanel) TestPanel->gameObject()->SetActive(false);
}

void JoyStick::CloseStick() {
    if (TestPanel) TestPanel->gameObject()->SetActive(true);
}

void JoyStick::Update() {
    KeyboardDrive();
}

void JoyStick::KeyboardDrive() {
    if (pointerHeld_) return;
    // Letters typed into a code field are not steering, nor are the arrows
    // under the menu; a stick the keys held lets go when the field takes the
    // keyboard (or the menu opens), or it would keep driving.
    if (auto* ui = engine::UISystem::Find(engine()); keysHeld_ || (ui && ui->focused())) {
        if (keyboardHeld_) {
            keyboardHeld_ = false;
            PointUp();
        }
        return;
    }
    if (AnySteeringKey(engine().input())) {
        engine::Vector2 keys = KeyboardVector(engine().input());
        // Also when something else let go of the knob under a held key (a
        // fall, a panel's close, the field above): the key takes it again.
        JoyPadKnob* k = knob();
        if (!keyboardHeld_ || (k && !k->isJoypadPressed0)) {
            keyboardHeld_ = true;
            Press();
        }
        MoveKnobTo(keys.Normalized() * radius0);
    } else if (keyboardHeld_) {
        keyboardHeld_ = false;
        PointUp();
    }
}
