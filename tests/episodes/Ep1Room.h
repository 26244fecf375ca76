#pragma once
// A small guest room for the episode-1 objects: the event room of the events
// tests (player, main script, event manager, action UI, event panel, cursor)
// with six touch spots, a shaker on the panel, a full diary and a password
// pad, and the objects each test puts under the event manager, in key order,
// three units apart along the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "episodes/EpisodeSteps.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/PasswordUI.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "movement/MovePlayer.h"
#include "platform/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/SteerHand.h"
#include "ui/ActUI.h"

namespace ep1 {

using json = nlohmann::json;

// A text entry in the first language: "t<entry>s<sentence>" for each sentence.
inline json Text(int entry, int sentences) {
    json values = json::array();
    for (int s = 0; s < sentences; ++s)
        values.push_back("t" + std::to_string(entry) + "s" + std::to_string(s));
    return {{"languages", {{{"values", values}}}}};
}
// Texts 0.. with the given sentence counts.
inline json Texts(std::vector<int> counts) {
    json out = json::array();
    for (size_t i = 0; i < counts.size(); ++i) out.push_back(Text(static_cast<int>(i), counts[i]));
    return out;
}
// A spot layout entry; `byKey` spots print the text numbered by their key.
inline json Spot(int key, bool byKey = true) {
    return {{"pos", {100 + key * 30, 60}}, {"_key", key}, {"colliderScale", {10, 10}}, {"changeNum", byKey}};
}
inline json Spots(int n) {
    json out = json::array();
    for (int k = 0; k < n; ++k) out.push_back(Spot(k));
    return out;
}
inline json Pictures(int n) {
    json out = json::array();
    for (int k = 0; k < n; ++k) out.push_back("ui/logo");
    return out;
}

// One object under the event manager: its class, its fields (scene names),
// and extra components or children the test needs on it.
struct Obj {
    std::string name;
    std::string type;
    json fields = json::object();
    json extraComponents = json::array();
    json children = json::array();
    bool active = true;
};

class Ep1Room : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60;
    static constexpr float kSpacing = 3;

    // Objects go under "Events"; "Room/..." objects are free scene objects
    // (the shovel, the room sprites) the objects refer to.
    void Load(const std::vector<Obj>& objects, const std::vector<json>& room = {}) {
        std::ifstream in(std::string(DR_FIXTURES) + "/scenes/event_room.json");
        std::stringstream s;
        s << in.rdbuf();
        json scene = json::parse(s.str());
        for (json& o : scene["objects"]) {
            const std::string name = o["name"];
            if (name == "Player")
                o["components"][1]["fields"]["_ep1EventCount"] = static_cast<int>(objects.size()) + 1;
            if (name == "Events") o["children"] = EventObjects(objects);
            if (name == "UI") {
                AddDiary(o);
                AddActionButton(o);
            }
            if (name == "EventUI") AddPanelPieces(o);
        }
        json roomRoot = {{"name", "Room"}, {"children", json(room)}};
        scene["objects"].push_back(roomRoot);
        env.Build(std::vector<json>(scene["objects"].begin(), scene["objects"].end()));
        ASSERT_TRUE(GameFramework::g_kFramework().Initialize());
        Frames(2);
        mgr = EventManager::Instance.Get();
        ASSERT_NE(mgr, nullptr);
        starter = Find("EventUI/Starter")->GetComponent<StartEvent>();
        panel = Find("EventUI/Panel")->GetComponent<EventPanel>();
        box = Find("EventUI/Panel/TextBox")->GetComponent<ForEventText>();
        label = Find("EventUI/Panel/TextBox/Box/Label")->GetComponent<engine::Text>();
        cursor = Find("EventUI/CursorHolder/Cursor")->GetComponent<engine::BoxCollider2D>();
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        character = player->InPlayer.As<MovePlayer>().Get();
        ASSERT_NE(character, nullptr);
        pad = PasswordUI::Instance.Get();
        ASSERT_NE(pad, nullptr);
        for (size_t i = 0; i < objects.size(); ++i) names.push_back(objects[i].name);
    }

    static json EventObjects(const std::vector<Obj>& objects) {
        json out = json::array();
        for (size_t i = 0; i < objects.size(); ++i) {
            const Obj& o = objects[i];
            json fields = o.fields;
            if (!fields.contains("Name")) fields["Name"] = o.name;
            json components = json::array(
                {{{"type", "BoxCollider2D"}, {"fields", {{"isTrigger", true}, {"size", {1.5, 1.5}}}}},
                 {{"type", o.type}, {"fields", fields}}});
            for (const json& c : o.extraComponents) components.push_back(c);
            out.push_back({{"name", o.name},
                           {"active", o.active},
                           {"position", {kSpacing * static_cast<float>(i), 0, 0}},
                           {"components", components},
                           {"children", o.children}});
        }
        return out;
    }

    static void AddDiary(json& ui) {
        for (json& child : ui["children"]) {
            if (child["name"] != "Diary") continue;
            json entries = json::array();
            for (int k = 0; k < ToInt(DiaryType::MAX); ++k)
                entries.push_back(
                    {{"name", "E" + std::to_string(k)}, {"components", {{{"type", "DiaryChild"}}}}});
            child["children"] = entries;
        }
    }

    // The action button as a real button that taps the text button.
    static void AddActionButton(json& ui) {
        for (json& child : ui["children"]) {
            if (child["name"] != "ActUI") continue;
            for (json& part : child["children"]) {
                if (part["name"] != "Action") continue;
                part["components"].push_back(
                    {{"type", "Button"},
                     {"fields",
                      {{"shortcut", "Space"},
                       {"onClick", {{{"target", "UI/ActUI/Action#TextButton"}, {"method", "SetText"}}}}}}});
                part["components"][1]["fields"]["MyButton"] = "UI/ActUI/Action#Button";
            }
        }
    }

    static void AddPanelPieces(json& eventUI) {
        const std::string boxPath = "EventUI/Panel/TextBox";
        for (json& child : eventUI["children"]) {
            if (child["name"] != "Panel") continue;
            child["components"].push_back(
                {{"type", "UIShaker"}, {"fields", {{"ShakeDuration", 0.2}, {"ShakeAmount", 2}}}});
            for (json& part : child["children"]) {
                if (part["name"] != "TextBox") continue;
                json views = json::array();
                for (int k = 0; k < 6; ++k)
                    views.push_back(boxPath + "/Spot" + std::to_string(k) + "#ForEventView");
                part["components"][1]["fields"]["viewEvent"] = views;
                for (int k = 2; k < 6; ++k) {
                    json spot = part["children"][1];
                    spot["name"] = "Spot" + std::to_string(k);
                    part["children"].push_back(spot);
                }
            }
        }
        for (json& child : eventUI["children"]) {
            if (child["name"] != "CursorHolder") continue;
            json& cursor = child["children"][0];
            cursor["components"].push_back({{"type", "SpriteRenderer"}});
            cursor["components"][1]["fields"] = {{"CursorImg", "ui/logo"}, {"HandImg", "ui/title"}};
        }
        json code = {{"name", "Code"},
                     {"components", {{{"type", "RectTransform"}}, {{"type", "InputField"}}}}};
        json padShaker = {{"type", "UIShaker"}, {"fields", {{"ShakeDuration", 0.2}, {"ShakeAmount", 2}}}};
        eventUI["children"].push_back(
            {{"name", "Pad"},
             {"components", {{{"type", "RectTransform"}}, padShaker, {{"type", "PasswordUI"}}}},
             {"children", json::array({code})}});
    }

    engine::GameObject* Find(const std::string& path) { return env.engine->FindByPath(path); }
    template <class T>
    T* Get(const std::string& name) {
        return Find("Events/" + name)->GetComponent<T>();
    }
    ForEventView* SpotView(int i) { return box->viewEvent[static_cast<size_t>(i)].Get(); }
    bool SpotOn(int i) { return SpotView(i)->gameObject()->activeSelf(); }
    std::vector<int> SpotsOn() {
        std::vector<int> on;
        for (int i = 0; i < 6; ++i)
            if (SpotOn(i)) on.push_back(i);
        return on;
    }

    void Frames(int n) { env.Frames(n, kDt); }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Walks the character onto the object (its trigger selects it).
    void WalkTo(const std::string& name) {
        auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        character->transform().SetPosition({kSpacing * static_cast<float>(at - names.begin()), 0, 0});
        Frames(3);
    }
    void WalkAway() {
        character->transform().SetPosition({-10, 0, 0});
        Frames(3);
    }
    void Press() { Find("UI/ActUI/Action")->GetComponent<TextButton>()->SetText(); }
    engine::Button* ActionButton() { return Find("UI/ActUI/Action")->GetComponent<engine::Button>(); }
    // The sprite the panel cursor shows.
    std::string CursorLook() {
        return Find("EventUI/CursorHolder/Cursor")->GetComponent<engine::SpriteRenderer>()->sprite.name();
    }
    void Quit() {
        Find("UI/ActUI/Quit")->GetComponent<QuitButton>()->ExitEvent();
        Frames(1);
    }
    // Walks up and presses the action button: the panel opens.
    void Open(const std::string& name) {
        WalkTo(name);
        Press();
        Frames(1);
    }
    bool PanelOpen() { return Find("EventUI/Panel")->activeSelf(); }
    bool BoxShows() { return box->NowView; }
    // The cursor touches spot i: its text starts printing.
    void Touch(int i) {
        SteerHand(cursor);
        SpotView(i)->OnTriggerEnter2D(cursor);
        Frames(1);
        Settle();
    }
    // Spot i's text: touched, or read again when it is the current spot
    // already (the cursor resting on it prints nothing; the button does).
    void Show(int i) {
        if (box->nowEvent.Get() == SpotView(i))
            Read();
        else
            Touch(i);
    }
    // The action button with the text box closed: the current spot's text
    // prints again.
    void Read() {
        Press();
        Frames(1);
        Settle();
    }
    // Lets the sentence on show print to its end.
    void Settle() {
        for (int i = 0; i < 600 && box->NowPrinting; ++i) Frames(1);
    }
    // The next advance of the action button, after the sentence has printed.
    void Next() {
        Settle();
        Press();
        Frames(1);
        Settle();
    }
    bool Asking() { return Find("EventUI/Panel/Question")->activeSelf(); }
    // Clicks yes or no and waits for the answer to reach the object.
    void Answer(bool yes) {
        Find(yes ? "EventUI/Panel/Question/Yes" : "EventUI/Panel/Question/No")
            ->GetComponent<engine::Button>()
            ->Press();
        Run(EventPanel::kAnswerSeconds + 0.1);
        Settle();
    }
    // The sentence on show, as "t<entry>s<sentence>".
    std::string Shown() { return label->text; }
    int Picture() { return panel->NowNum(); }

    int Stored(const std::string& name) {
        auto at = std::find(names.begin(), names.end(), name);
        const E_Data* r = player->FindEvent(EPISODE::EPISODE_1, static_cast<int>(at - names.begin()));
        return r ? static_cast<int>(r->openNum) : -1;
    }
    void Store(const std::string& name, int n) {
        auto at = std::find(names.begin(), names.end(), name);
        player->SaveEvent(static_cast<int>(at - names.begin()), EPISODE::EPISODE_1, n);
    }
    // The restore pass of a scene start, over the stored records.
    void Restore() { mgr->EnterGame(); }
    bool Knows(DiaryType d) { return player->MyDiarys[static_cast<size_t>(ToInt(d))]; }
    bool Has(ItemType i) { return steps::HasItem(i); }
    void Give(ItemType i) { steps::GainItem(i); }
    void Type(const std::string& code) {
        engine::InputField* field = pad->Field();
        field->SetText(code);
        pad->CheckPass();
        Frames(1);
    }
    bool PadShows() { return pad->gameObject()->activeSelf(); }

    GameTestEnv env;
    std::vector<std::string> names;
    EventManager* mgr = nullptr;
    StartEvent* starter = nullptr;
    EventPanel* panel = nullptr;
    ForEventText* box = nullptr;
    engine::Text* label = nullptr;
    engine::BoxCollider2D* cursor = nullptr;
    GamePlayer* player = nullptr;
    MovePlayer* character = nullptr;
    PasswordUI* pad = nullptr;
};

}  // namespace ep1
