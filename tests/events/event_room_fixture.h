#pragma once
// A room as an episode scene wires it (tests/fixtures/scenes/event_room.json):
// the persistent player, the main script, the music, the event manager with
// three objects, the action UI and the event UI with its panel, two touch
// spots and the cursor. The objects are FlowProbes, which note what the event
// flow asks of them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/EventUI.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "movement/MovePlayer.h"
#include "platform/Physics2D.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SteerHand.h"
#include "ui/ActUI.h"

namespace event_room {

// Notes the calls of the event flow; asks a question once, instead of
// showing sentence `askAt`.
struct FlowProbe : NearEvent {
    int endText = 0, selectYes = 0, selectNo = 0, playGame = 0, nonTxt = 0, checkKey = 0, escapes = 0,
        opened = 0;
    std::vector<int> openedKeys;
    std::vector<bool> browsed;  // ChangeLeftRight, true for left
    int askAt = -1;
    // Says beforehand that it asks at `askAt`, as the rooms' objects do: the
    // question then comes with the sentence before it.
    bool saysWhenItAsks = false;

    bool AsksAt(int s) const override { return saysWhenItAsks && s == askAt; }

    void EndText() override {
        ++endText;
        NearEvent::EndText();
    }
    void SelectYes() override {
        NearEvent::SelectYes();
        ++selectYes;
    }
    void SelectNo() override {
        NearEvent::SelectNo();
        ++selectNo;
    }
    void PlayGame() override { ++playGame; }
    void NonTxtAction() override { ++nonTxt; }
    void CheckKey() override { ++checkKey; }
    void EscapeText() override {
        ++escapes;
        NearEvent::EscapeText();
    }
    void OpenEvent() override {
        ++opened;
        NearEvent::OpenEvent();
    }
    void OpenEvent(int _key) override { openedKeys.push_back(_key); }
    void ChangeLeftRight(bool isLeft) override { browsed.push_back(isLeft); }
    bool CanGoToNextSen(int s) override {
        if (s == askAt) {
            askAt = -1;
            CallYesOrNo();
            return false;
        }
        return NearEvent::CanGoToNextSen(s);
    }
};

inline std::string ReadFixture() {
    std::ifstream in(std::string(DR_FIXTURES) + "/scenes/event_room.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

class EventRoom : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60;

    // Episode 2 puts the same room under the episode-2 main script.
    void Load(bool episode2 = false) {
        std::string text = ReadFixture();
        if (episode2) {
            ReplaceAll(text, "Ep1MainScript", "Ep2MainScript");
            ReplaceAll(text, "EPISODE_1", "EPISODE_2");
        }
        auto scene = nlohmann::json::parse(text);
        env.Build(std::vector<nlohmann::json>(scene["objects"].begin(), scene["objects"].end()));
        ASSERT_TRUE(GameFramework::g_kFramework().Initialize());
        Frames(2);  // the player builds its game, then the main script starts the room
        auto& e = *env.engine;
        mgr = EventManager::Instance.Get();
        ASSERT_NE(mgr, nullptr);
        starter = e.FindByPath("EventUI/Starter")->GetComponent<StartEvent>();
        panel = e.FindByPath("EventUI/Panel")->GetComponent<EventPanel>();
        box = e.FindByPath("EventUI/Panel/TextBox")->GetComponent<ForEventText>();
        label = e.FindByPath("EventUI/Panel/TextBox/Box/Label")->GetComponent<engine::Text>();
        a = Probe("A");
        b = Probe("B");
        c = Probe("C");
        character = GameFramework::g_kFramework().GetMainPlayer()->InPlayer.As<MovePlayer>().Get();
        ASSERT_NE(character, nullptr);
        cursor = e.FindByPath("EventUI/CursorHolder/Cursor")->GetComponent<engine::BoxCollider2D>();
        music = e.FindByPath("Music")->GetComponent<engine::AudioSource>();
        managerAudio = e.FindByPath("Events")->GetComponent<engine::AudioSource>();
    }

    FlowProbe* Probe(const std::string& name) {
        return env.engine->FindByPath("Events/" + name)->GetComponent<FlowProbe>();
    }
    engine::GameObject* Obj(const std::string& path) { return env.engine->FindByPath(path); }
    bool Active(const std::string& path) { return Obj(path)->activeSelf(); }
    ForEventView* Spot(int i) { return box->viewEvent[static_cast<size_t>(i)].Get(); }

    void Frames(int n) { env.Frames(n, kDt); }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Puts the character there and lets the physics notice.
    void WalkTo(float x) {
        character->transform().SetPosition({x, 0, 0});
        Frames(3);
    }
    void Press() { Obj("UI/ActUI/Action")->GetComponent<TextButton>()->SetText(); }
    void Quit() { Obj("UI/ActUI/Quit")->GetComponent<QuitButton>()->ExitEvent(); }
    void Click(const std::string& path) { Obj(path)->GetComponent<engine::Button>()->Press(); }
    void Touch(int spot) {
        SteerHand(cursor);
        Spot(spot)->OnTriggerEnter2D(cursor);
    }
    bool PanelOpen() { return Active("EventUI/Panel"); }
    // Prints every sentence of the shown text whole.
    void Complete() {
        Press();
        Run(0.6);
    }

    static constexpr float kAwayX = -5, kAtA = -0.6f, kAtAandB = 0.5f, kAtBonly = 1.6f, kAtC = 6;

    GameTestEnv env;
    EventManager* mgr = nullptr;
    StartEvent* starter = nullptr;
    EventPanel* panel = nullptr;
    ForEventText* box = nullptr;
    engine::Text* label = nullptr;
    FlowProbe *a = nullptr, *b = nullptr, *c = nullptr;
    MovePlayer* character = nullptr;
    engine::BoxCollider2D* cursor = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* managerAudio = nullptr;
};

}  // namespace event_room
