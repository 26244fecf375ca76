#pragma once
// A panel in miniature: one object with texts, the typewriter box with its
// label, a shared text-box object, a few touch spots and the cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SteerHand.h"
#include "text/TextMgr.h"

namespace typewriter_test {

// Korean sentences of an entry (other languages empty unless given).
inline TextValue Entry(std::vector<std::string> korean, std::vector<std::string> english = {}) {
    TextValue t;
    t.languages.push_back(Sentences{std::move(korean)});
    t.languages.push_back(Sentences{std::move(english)});
    return t;
}

// Records the calls the typewriter makes into the object.
struct RecordingEvent : NearEvent {
    int startTxt = 0, nextSentence = 0, endText = 0;
    std::vector<int> openedKeys;
    bool holdAfterFirst = false;  // refuse to go on, as an object waiting for an answer
    void StartTxt() override { ++startTxt; }
    void NextSentence() override { ++nextSentence; }
    void EndText() override { ++endText; }
    void OpenEvent(int _key) override { openedKeys.push_back(_key); }
    bool CanGoToNextSen(int s) override {
        if (holdAfterFirst) {
            isTxtStop = true;
            return false;
        }
        return NearEvent::CanGoToNextSen(s);
    }
};

class Panel : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60;

    void SetUp() override {
        text = engine.CreateObject("Text")->AddComponent<TextMgr>();
        text->MyType = LanguageType::KOREAN;
        obj = engine.CreateObject("Obj")->AddComponent<RecordingEvent>();
        auto* boxObj = engine.CreateObject("Panel");
        box = boxObj->AddComponent<ForEventText>();
        auto* labelObj = engine.CreateObject("Label", boxObj);
        labelObj->AddComponent<engine::RectTransform>();
        label = labelObj->AddComponent<engine::Text>();
        box->g_kTxt = label;
        panel = boxObj->AddComponent<EventPanel>();
        panel->NowChargeEvent = obj;
        box->Upper = panel;
        // The manager plays the object's open sound; it has selected the object.
        auto* eventsObj = engine.CreateObject("Events");
        managerAudio = eventsObj->AddComponent<engine::AudioSource>();
        manager = eventsObj->AddComponent<EventManager>();
        obj->soundOn = true;
        obj->audioClip = engine::AudioClip(
            std::make_shared<engine::AudioClipData>(engine::AudioClipData{"open", "open.wav", 0.3, true}));
        manager->ViewEventText(obj);
        chargeText = engine.CreateObject("TextBox", boxObj);
        chargeText->SetActive(false);
        cursor = engine.CreateObject("Cursor")->AddComponent<engine::BoxCollider2D>();
        cursor->gameObject()->tag = "Cursor";
        // Far from the spots: the tests decide when the cursor touches.
        cursor->transform().localPosition = {1000, 1000};
        stranger = engine.CreateObject("Stranger")->AddComponent<engine::BoxCollider2D>();
        stranger->transform().localPosition = {-1000, -1000};
        AddSpots(3);
    }
    void AddSpots(int n) {
        for (int i = 0; i < n; ++i) {
            auto* o = engine.CreateObject("Spot" + std::to_string(spots.size()), box->gameObject());
            o->AddComponent<engine::RectTransform>();
            o->AddComponent<engine::BoxCollider2D>();
            auto* spot = o->AddComponent<ForEventView>();
            spot->ChargeText = chargeText;
            spot->MyText = box;
            spot->MyParticle = o->AddComponent<engine::ParticleEmitter>();
            o->SetActive(false);
            spots.push_back(spot);
            box->viewEvent.push_back(spot);
        }
    }
    // Opens the panel for the object: its texts, and a layout of spot i -> entry i.
    void Open(std::vector<TextValue> texts) {
        obj->MyTexts = std::move(texts);
        box->MyValue = obj->MyTexts;
        obj->eventPos.clear();
        for (size_t i = 0; i < spots.size(); ++i) {
            EventPosition p;
            p._key = static_cast<int>(i);
            p.changeNum = true;
            obj->eventPos.push_back(p);
        }
        box->SettingTxt();
    }
    void Touch(ForEventView* spot, engine::Collider2D* by = nullptr) {
        SteerHand(by ? by : cursor);
        spot->OnTriggerEnter2D(by ? by : cursor);
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine.Frame(kDt);
    }
    // Runs until printing stops (at most `limit` seconds); returns every
    // distinct label with the time it first showed.
    std::vector<std::pair<double, std::string>> Trace(double limit = 10) {
        std::vector<std::pair<double, std::string>> seen{{engine.time(), label->text}};
        for (int i = 0; i < limit * 60 && box->NowPrinting; ++i) {
            engine.Frame(kDt);
            if (label->text != seen.back().second) seen.emplace_back(engine.time(), label->text);
        }
        return seen;
    }
    // Seconds from `since` until printing stops.
    double UntilDone(double since, double limit = 10) {
        for (int i = 0; i < limit * 60 && box->NowPrinting; ++i) engine.Frame(kDt);
        return engine.time() - since;
    }

    engine::Engine engine{engine::EngineConfig{}};
    TextMgr* text = nullptr;
    RecordingEvent* obj = nullptr;
    EventPanel* panel = nullptr;  // its NowChargeEvent is what the box reads
    EventManager* manager = nullptr;
    engine::AudioSource* managerAudio = nullptr;
    ForEventText* box = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* chargeText = nullptr;
    engine::BoxCollider2D* cursor = nullptr;
    engine::BoxCollider2D* stranger = nullptr;
    std::vector<ForEventView*> spots;
    // The object's open sound is what the manager plays now.
    bool OpenSoundPlaying() const {
        return managerAudio->isPlaying() && managerAudio->clip() == obj->audioClip;
    }
};

}  // namespace typewriter_test
