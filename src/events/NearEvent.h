#pragma once
// The base of every object the player can examine: what its panel shows (the
// pictures, the texts in every language, the touch-spot layout, the sound), the
// state of the text on show, the trigger that selects it, and the operations
// the event manager, the panel and the typewriter call. Episode objects
// override these to build their puzzles.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameFramework.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class EventManager;
class EventPanel;
class ForEventText;
class PublicMainScript;

// One touch spot's layout inside the panel picture.
struct EventPosition {
    engine::Vector2 pos{};
    int _key = 0;
    float scale = 1;
    engine::Vector2 colliderScale{1, 1};
    bool changeable = false;
    bool changeNum = false;
};

class NearEvent : public GameFramework {
public:
    bool nonText = false;
    std::string Name;
    // The name in each language, by language number; the panel shows the
    // current language's and falls back to `Name` where a room gives none.
    std::vector<std::string> Names;
    int MyKey = 0;
    bool isViewSuccess = false;
    bool isTxtStop = false;
    bool isViewText = false;
    bool isPanelOpen = false;
    engine::Ref<EventManager> Upper;
    engine::Ref<PublicMainScript> MainScript;
    std::vector<engine::Sprite> MyImage;
    std::vector<TextValue> MyTexts;
    engine::Ref<engine::GameObject> EffectImg;
    engine::AudioClip audioClip;
    bool effectSound = false;
    bool soundOn = false;
    int NowTextNum = 0;
    TriggerType MyType = TriggerType::NONE;
    engine::Ref<NearEvent> RelateEvent;
    bool multiView = false;
    std::vector<EventPosition> eventPos;
    // How many of `eventPos` the panel lays out when it shows the object's
    // texts; an object that shows the rest of its spots itself (the guest
    // table) says so in its constructor. Not scene data.
    size_t panelLaysOut = SIZE_MAX;
    float ImgScale = 1;
    bool isTxtOnly = false;
    // The closing line of each text entry, by entry (one sentence per
    // language, or none): what a press on an entry whose story is done shows
    // instead of the whole text again. Scene data, from the translators' files.
    std::vector<TextValue> DoneLines;

    // A picture of the object that a tap on the room passes through: light
    // it casts round itself, not a part of it.
    virtual bool TapPassesThrough(const engine::SpriteRenderer& r) const {
        (void)r;
        return false;
    }

    // Whether the object opens its own panel as the child walks into its
    // reach (a door): a walk the player tapped for somewhere else goes round it.
    virtual bool OpensOnArrival() const { return false; }

    // Whether the object steps back for another whose reach the child also
    // stands in (an opened lock for its door): that one is selected instead.
    virtual bool GivesWay() const { return false; }

    // The overridable operations, in their fixed order.
    virtual void EnterGame(int _num, int _key);
    virtual void DetectEvent();
    virtual void UnDetectEvent();
    virtual void PlayEvent(int _eventNum);
    virtual void EscapeText();
    virtual void NextSentence();
    virtual void ChangeLeftRight(bool isLeft);
    virtual void EndText();
    virtual void ResetText();
    virtual const TextValue& ReturnText(int _key) const;
    virtual const TextValue& ReturnText() const;
    virtual bool CanGoToNextSen(int _senNum);
    // Whether moving on to sentence `_senNum` of the text on show puts the
    // object's yes/no question now (the sentence before it asks it): the
    // typewriter then shows the question's buttons as soon as that sentence
    // stands complete. Reads the object's state only; `CanGoToNextSen` asks
    // exactly when this holds. None by default.
    virtual bool AsksAt(int _senNum) const;
    virtual void Initalize();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    virtual void OpenEvent();
    virtual void OpenEvent(int _key);
    virtual void PlayGame();
    virtual void CheckKey();
    virtual void PauseTxt();
    virtual void UnPauseTxt();
    virtual void StartTxt();
    // A finger has tapped the touch spot of text `_key` on the open panel (its
    // text has started as the cursor's touch would start it); nothing by default.
    virtual void SpotTapped(int _key);
    virtual void NonTxtAction();
    virtual void SelectYes();
    virtual void SelectNo();
    virtual void CallYesOrNo();
    // Pictures of the room that stand for the object although they are not
    // below it (the door its lock keeps shut): added to `pictures`. None by default.
    virtual void StandsFor(std::vector<engine::Rect>& pictures) const;

    // Whether text entry `_key` has nothing more to give: a press on it then
    // shows its closing line, when it has one, instead of the whole text. By
    // default an entry read to its end once is done; objects whose entries
    // hold a puzzle or a reward say so from their own state.
    virtual bool StoryDone(int _key) const;
    // The typewriter has printed text entry `_key` to its last sentence
    // (not put away, not answered "no").
    virtual void TextRead(int _key);
    // Entry `_key`'s closing line in the current language, when the entry
    // has one and its story is done; empty otherwise.
    std::string_view ClosingLine(int _key) const;
    // Entry `_key` read to its end at least once in this room.
    bool WasRead(int _key) const { return read_.count(_key) > 0; }

    // The key the object's progress is kept under: its place in its event
    // manager's list, else its MyKey. During the restore pass an object may
    // store another one's progress before that one's own restore has handed
    // it its key, so the list decides.
    int SaveKey() const;

    // The panel that shows the object (its event manager's, else the room's)
    // and that panel's typewriter box: the one way from an object to them.
    // Null in a room without one.
    EventPanel* MyPanel() const;
    ForEventText* MyTxtBox() const;

    // Sentences of the current (or given) entry in the current language.
    int GetSenCount() const;
    // The title the panel shows: `Names` in the current language, else `Name`.
    // An object whose picture becomes something else (the sheet pulled off
    // the doll) names what is shown instead.
    virtual const std::string& DisplayName() const;
    int GetSenCount(int _key) const;

    // The language every text view reads at the moment it reads.
    static LanguageType CurrentLanguage();
    // The sentence list of an entry in the current language; empty when the
    // entry has no list for it.
    static const std::vector<std::string>& SentencesOf(const TextValue& entry);

private:
    std::set<int> read_;
    // Entry `_key` of MyTexts, or an empty entry for a key the list lacks.
    const TextValue& EntryAt(int _key) const;
};
