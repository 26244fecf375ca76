/*
 * Connects a room's hint chain to the live scene. RoomFacts answers the chain's questions about
 * puzzle progress, text numbers, items, diary entries and place by looking them up afresh on each
 * call, so nothing in it goes stale. RoomHints loads the chain once through Book(), either from
 * Update() when the event manager has objects or earlier if a caller asks first. Awake() has to
 * run before Facts(), because it creates the facts object.
 */
#include "flow/RoomHints.h"

#include "data/GamePlayer.h"
#include "data/ItemManager.h"
#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER_RECORD(HintWords, .Field("step", &HintWords::step)
                                      .Field("nudge", &HintWords::nudge)
                                      .Field("direction", &HintWords::direction)
                                      .Field("answer", &HintWords::answer))
ENGINE_REGISTER(RoomHints, GameFramework,
                .Field("HintFile", &RoomHints::HintFile)
                    .Field("Words", &RoomHints::Words)
                    .Field("Finished", &RoomHints::Finished))

namespace {

// The live room: the event manager's objects by name, the main player's records.
class RoomFacts : public HintFacts {
public:
    // Linear search by object name. The first match wins when names repeat, and a missing manager
    // or an unknown name gives null, which the callers turn into 0.
    NearEvent* Object(const std::string& name) const {
        EventManager* mgr = EventManager::Instance.Get();
        if (!mgr) return nullptr;
        for (auto& e : mgr->nearEvents)
            if (e && e->gameObject()->name == name) return e.Get();
        return nullptr;
    }
    // The count comes from the player's saved record for the current episode and the object's key,
    // not from the object itself. A record with openNum 2 gives 2; no record gives 0, the same as
    // an object never opened.
    int Progress(const std::string& object) const override {
        EventManager* mgr = EventManager::Instance.Get();
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        NearEvent* e = Object(object);
        // A negative key is never looked up, so such an object reads as no progress.
        if (!mgr || !player || !e || e->MyKey < 0) return 0;
        E_Data* record = player->FindEvent(mgr->RoomEpisode(), e->MyKey);
        return record ? static_cast<int>(record->openNum) : 0;
    }
    // Unlike Progress(), this reads the live object, so it needs no player.
    int TextNumber(const std::string& object) const override {
        NearEvent* e = Object(object);
        return e ? e->NowTextNum : 0;
    }
    bool HasItem(ItemType item) const override {
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        return player && player->ItemMgr && player->ItemMgr->Owns(item);
    }
    bool Knows(DiaryType entry) const override {
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        return player && player->KnowsDiary(entry);
    }
    int Place() const override {
        GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
        return player ? player->mk_placeData : 0;
    }
};

}  // namespace

void RoomHints::Awake() {
    Instance = this;
    facts_ = std::make_unique<RoomFacts>();
}

void RoomHints::Update() {
    // Read as soon as the room has gathered its objects (the names the file
    // must use), so a fault in the file shows in the log at once.
    if (tried_) return;
    // An empty object list would give Book() no names to pass on, and Book() tries only once, so
    // the call waits for a later frame.
    if (EventManager* mgr = EventManager::Instance.Get(); mgr && !mgr->nearEvents.empty()) Book();
}

const HintBook* RoomHints::Book() {
    if (book_) return &*book_;
    if (tried_) return nullptr;
    // Set before loading, so a failed load is not repeated on each call or frame.
    tried_ = true;
    std::vector<std::string> names;
    if (EventManager* mgr = EventManager::Instance.Get())
        for (auto& e : mgr->nearEvents)
            if (e) names.push_back(e->gameObject()->name);
    // The load fills error_ on failure, which LoadError() hands out later.
    book_ = HintBook::Load(engine().assetsPath() / HintFile, names, &error_);
    if (!book_) {
        engine::Log::Error("hints: " + error_ + "; the notebook has no hints in this room");
        return nullptr;
    }
    // A step without words is only logged. The chain stays in use, so callers of WordsFor() must
    // expect null.
    for (const auto& step : book_->steps())
        if (!WordsFor(step.id))
            engine::Log::Error("hints: " + HintFile + ": the scene has no words for the step \"" + step.id +
                               "\"");
    return &*book_;
}

// The result points into Words and is valid only while that vector is unchanged. With duplicate
// step ids the first entry is used.
const HintWords* RoomHints::WordsFor(const std::string& step) const {
    for (const auto& w : Words)
        if (w.step == step) return &w;
    return nullptr;
}

const HintFacts& RoomHints::Facts() {
    return *facts_;
}
