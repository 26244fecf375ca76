#pragma once
// The upstairs room as the episode-2 scene wires it, with the objects a test
// puts under the event manager (tests/fixtures/episodes/ep2_room.json): the
// persistent player, the episode-2 main script, the action UI, the diary with
// all its entries, the event panel with four touch spots and the light
// overlay, the text overlay (its text 2 is the closing text), the light
// button and the menu. Objects stand 4 units apart on a line; the character
// is put at one of them to select it, and everything else goes through the
// real buttons, spots and answers.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/GamePlayer.h"
#include "data/GameTestEnv.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "events/EventPanel.h"
#include "events/ForEventText.h"
#include "events/ForEventView.h"
#include "events/NearEvent.h"
#include "events/OnlyTxtUI.h"
#include "events/StartEvent.h"
#include "framework/CFramework.h"
#include "movement/MovePlayer.h"
#include "platform/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SteerHand.h"
#include "ui/ActUI.h"

namespace ep2 {

using json = nlohmann::json;

// Text entries with Korean sentences only (the language the room starts in).
inline json Texts(const std::vector<std::vector<std::string>>& texts) {
    json out = json::array();
    for (const auto& t : texts) out.push_back({{"languages", {{{"values", t}}}}});
    return out;
}

// n pictures; the panel's picture index tells them apart.
inline json Pictures(int n) {
    json out = json::array();
    for (int i = 0; i < n; ++i) out.push_back(i % 2 ? "ui/title" : "ui/logo");
    return out;
}

// Spots 0..n-1: spot k prints text k, or, for objects whose code picks the
// current text, the current text.
inline json Spots(int n, bool byNumber = true) {
    json out = json::array();
    for (int k = 0; k < n; ++k)
        out.push_back(
            {{"pos", {100 + 30 * k, 60}}, {"_key", k}, {"colliderScale", {20, 20}}, {"changeNum", byNumber}});
    return out;
}

inline constexpr float kSpacing = 4;

// An object of the room: its trigger and its script. Objects are placed in
// the order given, which is also their key.
inline json Object(const std::string& name, const std::string& type, json fields,
                   json children = json::array(), json extra = json::array()) {
    json components = {{{"type", "BoxCollider2D"}, {"fields", {{"isTrigger", true}, {"size", {1.5, 1.5}}}}},
                       {{"type", type}, {"fields", std::move(fields)}}};
    for (auto& c : extra) components.push_back(c);
    return {{"name", name}, {"components", components}, {"children", std::move(children)}};
}

inline std::string ReadRoom() {
    std::ifstream in(std::string(DR_FIXTURES) + "/episodes/ep2_room.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Ep2Room {
    static constexpr double kDt = 1.0 / 60;
    static constexpr int kDiaryEntries = 56;

    // Builds the room with these objects under the event manager; `progress`
    // is the saved progress number of each key (missing keys: 0).
    void Load(std::vector<json> objects, const std::vector<int>& progress = {}) {
        json room = json::parse(ReadRoom());
        auto& objs = room["objects"];
        for (auto& o : objs) {
            const std::string name = o["name"];
            if (name == "Player") o["components"][1]["fields"]["_ep2EventCount"] = objects.size();
            if (name == "Events") {
                for (size_t i = 0; i < objects.size(); ++i) {
                    objects[i]["position"] = {kSpacing * static_cast<float>(i), 0, 0};
                    names.push_back(objects[i]["name"]);
                    o["children"].push_back(objects[i]);
                }
            }
            if (name == "UI")
                for (auto& child : o["children"])
                    if (child["name"] == "Diary")
                        for (int i = 0; i < kDiaryEntries; ++i)
                            child["children"].push_back({{"name", "Entry" + std::to_string(i)},
                                                         {"components", {{{"type", "DiaryChild"}}}}});
        }
        if (!progress.empty()) WriteProgress(progress, objects.size());
        env.Build(std::vector<json>(objs.begin(), objs.end()));
        ASSERT_TRUE(GameFramework::g_kFramework().Initialize());
        Frames(2);  // the player builds its game, then the main script starts the room
        mgr = EventManager::Instance.Get();
        ASSERT_NE(mgr, nullptr);
        panel = Obj("EventUI/Panel")->GetComponent<EventPanel>();
        box = Obj("EventUI/Panel/TextBox")->GetComponent<ForEventText>();
        label = Obj("EventUI/Panel/TextBox/Box/Label")->GetComponent<engine::Text>();
        player = GameFramework::g_kFramework().GetMainPlayer();
        ASSERT_NE(player, nullptr);
        character = player->InPlayer.As<MovePlayer>().Get();
        ASSERT_NE(character, nullptr);
        cursor = Obj("EventUI/CursorHolder/Cursor")->GetComponent<engine::BoxCollider2D>();
        overlay = OnlyTxtUI::Instance.Get();
        ASSERT_NE(overlay, nullptr);
        ASSERT_EQ(mgr->nearEvents.size(), objects.size());
    }

    template <class T>
    T* Get(const std::string& name) {
        auto* o = Obj("Events/" + name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::GameObject* Obj(const std::string& path) { return env.engine->FindByPath(path); }
    ForEventView* Spot(int k) { return box->viewEvent[static_cast<size_t>(k)].Get(); }
    bool SpotOn(int k) { return Spot(k)->gameObject()->activeSelf(); }

    void Frames(int n) { env.Frames(n, kDt); }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Puts the character at the object (selecting it) or far from all of them.
    void WalkTo(const std::string& name) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                character->transform().SetPosition({kSpacing * static_cast<float>(i), 0, 0});
        Frames(3);
    }
    void WalkAway() {
        character->transform().SetPosition({-20, 0, 0});
        Frames(3);
    }

    void Press() { Obj("UI/ActUI/Action")->GetComponent<TextButton>()->SetText(); }
    // A tap on the selected object's clickable area.
    void Tap() { mgr->SetText(); }
    void Quit() { Obj("UI/ActUI/Quit")->GetComponent<QuitButton>()->ExitEvent(); }
    // The cursor reaches a spot; a hidden spot cannot be reached.
    void Touch(int spot) {
        if (!SpotOn(spot) || !PanelOpen()) {
            ADD_FAILURE() << "spot " << spot << " is not there to touch";
            return;
        }
        SteerHand(cursor);
        Spot(spot)->OnTriggerEnter2D(cursor);
    }
    // Prints spot k's text: the action button does it for the current spot
    // (touching that one again prints nothing), the cursor for another.
    void Read(int k) {
        if (box->nowEvent.Get() == Spot(k))
            Press();
        else
            Touch(k);
    }
    // Reads on until the text box closes.
    void ReadToEnd() {
        for (int i = 0; i < 30 && Showing(); ++i) Next();
        EXPECT_FALSE(Showing());
    }
    // Moves on one sentence once the one on show is complete.
    void Next() {
        Run(0.1);
        if (box->NowPrinting && !Whole()) Press();  // completes the sentence
        Press();                                    // the next one
    }
    // Every letter of the sentence on show is out.
    bool Whole() { return label->text == label->wholeText; }
    bool Asking() { return panel->ButtonOn; }
    void Answer(bool yes) {
        Obj(yes ? "EventUI/Panel/Question/Yes" : "EventUI/Panel/Question/No")
            ->GetComponent<engine::Button>()
            ->Press();
        Run(1.1);
    }
    bool PanelOpen() { return Obj("EventUI/Panel")->activeSelf(); }
    bool Showing() { return box->NowView; }
    int Sentence() { return box->NowSenNum; }
    int Picture() { return panel->NowNum(); }
    std::string Shown() {
        Run(0.1);
        if (box->NowPrinting && !Whole()) Press();
        return label->text;
    }

    bool Known(DiaryType d) { return player->MyDiarys[static_cast<size_t>(d)]; }
    bool Has(ItemType i) { return player->ItemMgr->MyItems[static_cast<size_t>(i)]; }
    void Give(ItemType i) { player->ItemMgr->GainItem(i); }
    int Stored(int key) { return static_cast<int>(player->FindEvent(EPISODE::EPISODE_2, key)->openNum); }

    GameTestEnv env;
    std::vector<std::string> names;
    EventManager* mgr = nullptr;
    EventPanel* panel = nullptr;
    ForEventText* box = nullptr;
    engine::Text* label = nullptr;
    GamePlayer* player = nullptr;
    MovePlayer* character = nullptr;
    engine::BoxCollider2D* cursor = nullptr;
    OnlyTxtUI* overlay = nullptr;

    // One episode-1 record, then the episode-2 records in key order.
    void WriteProgress(const std::vector<int>& progress, size_t count) {
        json items = json::array({{{"MyEp", 0}, {"MyKey", 0}, {"openNum", 0}}});
        for (size_t k = 0; k < count; ++k)
            items.push_back({{"MyEp", 1}, {"MyKey", k}, {"openNum", k < progress.size() ? progress[k] : 0}});
        env.WritePlain(GameFramework::SAVE_EVENT_NAME, json{{"Items", items}}.dump());
    }
};

}  // namespace ep2
