#pragma once
// A player who plays the real game through its input (touches on the screen,
// keys) and does only what the notebook's hints say: asks for the hint,
// reads its three tiers on the hint panel, taps the object the step names
// (which walks the child there and opens its picture) and does the step's
// `play` from the room's hint file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/HintBook.h"
#include "data/Preferences.h"
#include "events/EventManager.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/PasswordUI.h"
#include "flow/HintUI.h"
#include "flow/RoomHints.h"
#include "framework/CFramework.h"
#include "framework/TextOverlay.h"
#include "movement/MovePlayer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "text/TextMgr.h"

class HintPlayer {
public:
    explicit HintPlayer(GameTestEnv& env) : env_(env) {}

    engine::Engine& E() { return *env_.engine; }
    // Frames as a window shows them: after each, the interface is laid out
    // as the renderer lays it out before drawing (the world-space panel
    // follows the camera, its spots with it).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            env_.Frames(1);
            if (auto* ui = engine::UISystem::Find(E())) ui->LayOut();
        }
    }

    // From the start scene into the guest room by the logo and the title's
    // start, the tutorial done, texts printed whole.
    void StartGame() {
        Preferences::Forget();
        Preferences::Current().textSpeed = TextSpeed::INSTANT;
        ASSERT_TRUE(E().LoadSceneNow(0));
        Frames(2);
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        player->tuToClear = true;
        Tap({640, 360});
        Frames(30);
        TapUI("Canvas/TitlePanel/StartButton");
        ASSERT_TRUE(WaitFor([&] { return Room() == "Episode1"; }, 600))
            << "the title's start did not open the guest room";
        Settle();
    }

    // ---- input
    void Tap(engine::Vector2 p) {
        E().input().TouchDown(0, p);
        Frames(1);
        E().input().TouchUp(0, p);
        Frames(3);
    }
    bool TapUI(const std::string& path) {
        std::optional<engine::Vector2> p = E().uiLocator ? E().uiLocator(path) : std::nullopt;
        EXPECT_TRUE(p) << path << " is not on screen";
        if (!p) return false;
        Tap(*p);
        return true;
    }
    void Key(engine::Key k, int after = 3) {
        E().input().KeyDown(k);
        Frames(1);
        E().input().KeyUp(k);
        Frames(after);
    }
    template <class F>
    bool WaitFor(F done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // ---- what the screen shows
    bool Shows(const std::string& path) {
        engine::GameObject* o = E().FindByPath(path);
        return o && o->activeInHierarchy();
    }
    bool PanelOpen() { return EventManager::Instance && EventManager::Instance->PanelOpen(); }
    bool BoxShows() { return Shows("EventCanvas/EventPanel/TextBox"); }
    bool QuestionShows() { return Shows("EventCanvas/EventPanel/Question"); }
    bool PadShows() {
        return PasswordUI::Instance && PasswordUI::Instance->gameObject()->activeInHierarchy();
    }
    bool LightShows() { return Shows("EventCanvas/EventPanel/LightOverlay"); }
    bool OverlayShows() {
        TextOverlay* o = TextOverlay::Current();
        return o && o->Showing();
    }
    bool EndCardShows() { return Shows("OverlayCanvas/EndCard"); }
    std::string Room() {
        RoomHints* r = RoomHints::Instance.Get();
        const HintBook* b = r ? r->Book() : nullptr;
        return b && EventManager::Instance ? b->room() : std::string();
    }
    MovePlayer* Walker() {
        GamePlayer* p = GameFramework::g_kFramework().GetMainPlayer();
        return p ? p->InPlayer.As<MovePlayer>().Get() : nullptr;
    }
    bool Walking() {
        MovePlayer* m = Walker();
        return m && (m->isMoving || m->walkingFloor());
    }
    // The room at rest: no picture, no full-screen text, the child still.
    void Settle() {
        WaitFor([&] { return !OverlayShows() && !Walking(); }, 600);
        Frames(30);
    }
    std::string PanelTitle() {
        engine::GameObject* o = E().FindByPath("EventCanvas/EventPanel/Name/Label");
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    std::string HintText() {
        HintUI* h = HintUI::Instance.Get();
        return h && h->MyText ? h->MyText->text : std::string();
    }
    static std::string Words(const std::vector<std::string>& perLanguage) {
        static const std::string none;
        std::string s = TextMgr::InLanguage(perLanguage, none);
        for (char& c : s)
            if (c == '$') c = '\n';
        return s;
    }

    // ---- the hint, through the notebook
    // Opens the notebook, asks for the hint and reads its three tiers; the
    // step offered, or "" when the room has none left. Leaves the notebook closed.
    std::string AskAndRead() {
        EXPECT_TRUE(TapUI("GameCanvas/UpUtill/DiaryButton"));
        Frames(5);
        EXPECT_TRUE(TapUI("GameCanvas/DiaryUI/Page/HintButton"));
        Frames(5);
        HintUI* h = HintUI::Instance.Get();
        EXPECT_NE(h, nullptr);
        if (!h) return "";
        EXPECT_TRUE(h->Showing());
        std::string step = h->OfferedStep();
        RoomHints* room = RoomHints::Instance.Get();
        if (!step.empty() && room) {
            const HintWords* w = room->WordsFor(step);
            EXPECT_NE(w, nullptr) << step;
            if (w) {
                const std::string nudge = Words(w->nudge), direction = Words(w->direction),
                                  answer = Words(w->answer);
                EXPECT_EQ(HintText(), nudge) << step << ": the nudge first, alone";
                TapUI("GameCanvas/DiaryUI/Hints/Panel/More");
                EXPECT_EQ(HintText(), nudge + "\n\n" + direction)
                    << step << ": the direction under the nudge";
                TapUI("GameCanvas/DiaryUI/Hints/Panel/More");
                EXPECT_TRUE(Shows("GameCanvas/DiaryUI/Hints/Panel/Question"))
                    << step << ": no \"Show the answer?\"";
                EXPECT_EQ(HintText().find(answer), std::string::npos)
                    << step << ": the answer before the yes";
                TapUI("GameCanvas/DiaryUI/Hints/Panel/Question/Yes");
                EXPECT_EQ(HintText(), nudge + "\n\n" + direction + "\n\n" + answer) << step;
            }
        }
        TapUI("GameCanvas/DiaryUI/Hints/Panel/Close");
        TapUI("GameCanvas/DiaryUI/Page/Close");
        EXPECT_FALSE(Shows("GameCanvas/DiaryUI")) << "the notebook did not close (" << step << ")";
        return step;
    }

    // ---- the room
    NearEvent* Object(const std::string& name) {
        if (!EventManager::Instance) return nullptr;
        for (auto& e : EventManager::Instance->nearEvents)
            if (e && e->gameObject()->name == name) return e.Get();
        return nullptr;
    }
    // Where a tap on the room lands, as the room decides it: on an object's
    // enabled collider or its picture (not its highlight).
    static bool LandsOn(NearEvent& e, engine::Vector2 p) {
        if (!e.gameObject()->activeInHierarchy()) return false;
        for (auto* c : e.gameObject()->GetComponents<engine::Collider2D>())
            if (c->enabled() && c->OverlapPoint(p)) return true;
        for (auto* r : e.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (!r->sprite || (e.EffectImg && r->gameObject() == e.EffectImg.Get())) continue;
            const engine::Rect b = r->Bounds();
            if (p.x >= b.x && p.x <= b.x + b.width && p.y >= b.y && p.y <= b.y + b.height) return true;
        }
        return false;
    }
    // The screen's own controls lie over the room there.
    bool UnderControls(float x, float y) {
        for (const char* path :
             {"GameCanvas/ActUI/Stick", "GameCanvas/ActUI/ActButton", "GameCanvas/UpUtill"}) {
            engine::GameObject* o = E().FindByPath(path);
            auto* rt = o && o->activeInHierarchy() ? o->GetComponent<engine::RectTransform>() : nullptr;
            if (!rt) continue;
            engine::Rect r = rt->ScreenRect();
            if (x >= r.x - 4 && x <= r.x + r.width + 4 && y >= r.y - 4 && y <= r.y + r.height + 4)
                return true;
        }
        return false;
    }
    // A clickable area (the guest table's diary and calendar) opens its own view.
    bool OnClickArea(engine::Vector2 p) {
        for (engine::GameObject* o : E().FindGameObjectsWithTag("EventClick"))
            for (auto* c : o->GetComponents<engine::Collider2D>())
                if (c->enabled() && c->OverlapPoint(p)) return true;
        return false;
    }
    // A point of the screen where a tap reaches the object and nothing before it.
    std::optional<engine::Vector2> TapPointOf(NearEvent& target) {
        engine::Camera* cam = engine::Camera::Main();
        if (!cam) return std::nullopt;
        engine::SpriteRenderer* own = target.gameObject()->GetComponent<engine::SpriteRenderer>();
        engine::Rect b = own && own->sprite ? own->Bounds() : engine::Rect{};
        for (auto* c : target.gameObject()->GetComponents<engine::Collider2D>())
            if (c->enabled() && c->isTrigger && b.width == 0) b = c->Bounds();
        NearEvent* selected = EventManager::Instance ? EventManager::Instance->Selected() : nullptr;
        const float w = static_cast<float>(E().display().screenWidth()),
                    h = static_cast<float>(E().display().screenHeight());
        constexpr int kGrid = 16;
        for (int iy = 1; iy < kGrid; ++iy)
            for (int ix = 1; ix < kGrid; ++ix) {
                engine::Vector2 p{b.x + b.width * ix / kGrid, b.y + b.height * iy / kGrid};
                engine::Vector3 s = cam->WorldToScreenPoint({p.x, p.y, 0});
                // On screen, and clear of the stick, the action button and the upper bar.
                if (s.x < 20 || s.y < 20 || s.x > w - 20 || s.y > h - 20) continue;
                if (UnderControls(s.x, s.y) || OnClickArea(p)) continue;
                if (selected && selected != &target && LandsOn(*selected, p)) continue;
                NearEvent* first = nullptr;
                for (auto& e : EventManager::Instance->nearEvents)
                    if (e && LandsOn(*e, p)) {
                        first = e.Get();
                        break;
                    }
                if (first == &target) return engine::Vector2{s.x, s.y};
            }
        return std::nullopt;
    }
    // Taps the object (after a walk towards it when it is off screen) and
    // waits for the child to reach it: its picture opens, or, for a lamp, the
    // child stands at it.
    bool GoTo(const std::string& name) {
        NearEvent* target = Object(name);
        EXPECT_NE(target, nullptr) << "the room has no " << name;
        if (!target) return false;
        for (int tries = 0; tries < 4; ++tries) {
            if (auto p = TapPointOf(*target)) {
                Tap(*p);
                auto there = [&] {
                    return PanelOpen() ||
                           (target->nonText && !Walking() && EventManager::Instance->Selected() == target);
                };
                const bool arrived = WaitFor(there, 1200);
                Frames(20);
                if (arrived) return true;
                // Standing in its reach already, beside another object that
                // holds the selection, the tap does nothing: step back first.
                StepBack();
                continue;
            }
            // Off screen: a tap on the floor towards it first.
            engine::Camera* cam = engine::Camera::Main();
            engine::Vector3 s = cam->WorldToScreenPoint(target->transform().position());
            Tap({std::clamp(s.x, 300.0f, static_cast<float>(E().display().screenWidth()) - 300),
                 std::clamp(s.y, 300.0f, static_cast<float>(E().display().screenHeight()) - 200)});
            WaitFor([&] { return !Walking(); }, 900);
        }
        engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(target->transform().position());
        ADD_FAILURE() << "no place on screen to tap " << name << " (it is at " << s.x << ", " << s.y
                      << " on screen)";
        return false;
    }

    // A tap on the floor a little in front of the child.
    void StepBack() {
        MovePlayer* m = Walker();
        engine::Camera* cam = engine::Camera::Main();
        if (!m || !cam) return;
        engine::Vector3 at = m->transform().position();
        engine::Vector3 s = cam->WorldToScreenPoint({at.x, at.y - 1.2f, 0});
        Tap({s.x, s.y});
        WaitFor([&] { return !Walking(); }, 600);
        Frames(10);
    }

    // ---- the step's play
    void TypeCode(const std::string& code) {
        for (char d : code) TapUI(std::string("OverlayCanvas/PasswordUI/Pad/Key") + d);
        TapUI("OverlayCanvas/PasswordUI/Pad/Confirm");
        Frames(40);
    }
    // Reads the current text to its end: yes to every question, the pad
    // given the code, the light's blinking read on.
    void Read(std::optional<std::string>& code) {
        if (!BoxShows() && !QuestionShows() && !PadShows() && !LightShows()) Key(engine::Key::Space, 20);
        for (int i = 0; i < 120; ++i) {
            if (QuestionShows()) {
                TapUI("EventCanvas/EventPanel/Question/Yes");
                Frames(75);
            } else if (PadShows()) {
                if (!code) return;
                TypeCode(*code);
                code.reset();
            } else if (BoxShows() || LightShows()) {
                Key(engine::Key::Space, 40);
            } else {
                return;
            }
        }
        ADD_FAILURE() << "a text never ended";
    }
    bool TapSpot(int key) {
        for (int tries = 0; tries < 3; ++tries) {
            for (auto* v : E().FindObjectsOfType<ForEventView>())
                if (v->ChargeKey == key && v->gameObject()->activeInHierarchy()) {
                    Tap(*E().uiLocator(v->gameObject()->Path()));
                    Frames(20);
                    return true;
                }
            // The hand resting in the picture's middle has started a text
            // (its spots hide while it prints): read it, and the spots come back.
            if (!BoxShows()) break;
            std::optional<std::string> none;
            Read(none);
        }
        std::string shown;
        for (auto* v : E().FindObjectsOfType<ForEventView>())
            if (v->gameObject()->activeInHierarchy()) shown += " " + std::to_string(v->ChargeKey);
        ADD_FAILURE() << "no spot " << key << " on the picture (it shows" << shown
                      << "; picture open: " << PanelOpen() << ", titled " << PanelTitle() << ")";
        return false;
    }
    void TapPicturePoint(float px, float py) {
        engine::GameObject* pic = E().FindByPath("EventCanvas/EventPanel/Picture");
        auto* rt = pic ? pic->GetComponent<engine::RectTransform>() : nullptr;
        ASSERT_NE(rt, nullptr);
        engine::Rect r = rt->ScreenRect();
        Tap({r.x + px / 160 * r.width, r.y + r.height - py / 100 * r.height});
        Frames(30);
    }
    void Play(const HintStep& step) {
        auto actions = nlohmann::json::parse(step.play);
        std::optional<std::string> code;
        for (const auto& a : actions) {
            if (a == "read") {
                Read(code);
            } else if (a == "next") {
                Key(engine::Key::Space, 20);
            } else if (a.contains("spot")) {
                TapSpot(a["spot"].get<int>());
            } else if (a.contains("point")) {
                TapPicturePoint(a["point"][0].get<float>(), a["point"][1].get<float>());
            } else if (a.contains("code")) {
                code = a["code"].get<std::string>();
            } else if (a.contains("go")) {
                if (PanelOpen()) Key(engine::Key::Escape, 30);
                GoTo(a["go"].get<std::string>());
            } else {
                ADD_FAILURE() << step.id << ": cannot play " << a.dump();
            }
        }
    }

    // Does the step as its hint says: goes to its object, plays it, closes what is open.
    void DoStep(const HintStep& step) {
        EXPECT_TRUE(GoTo(step.object)) << "the child did not reach " << step.object;
        Play(step);
        for (int i = 0; i < 5 && PanelOpen() && !OverlayShows(); ++i) Key(engine::Key::Escape, 30);
    }

    const HintBook* Book() {
        RoomHints* r = RoomHints::Instance.Get();
        return r ? r->Book() : nullptr;
    }
    const HintFacts& Facts() { return RoomHints::Instance->Facts(); }

private:
    GameTestEnv& env_;
};
