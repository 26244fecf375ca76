#pragma once
// The typewriter text box inside the event panel: prints the current object's
// sentence letter by letter, completes it on a press, moves on sentence by
// sentence, and hands the end back to the object. It owns the panel's touch
// spots; the index in `viewEvent` is the spot number everywhere.
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/GameFramework.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

class EventPanel;
class ForEventView;
class NearEvent;

class ForEventText : public GameFramework {
public:
    static constexpr double kLetterSeconds = 0.05;
    static constexpr double kTailSeconds = 0.5;

    bool NowView = false;
    bool NowPrinting = false;
    std::vector<engine::Ref<ForEventView>> viewEvent;
    engine::Ref<ForEventView> nowEvent;
    int NowSenNum = 0;
    engine::Ref<engine::Text> g_kTxt;
    // The current object's text list, set by the panel when it opens.
    std::vector<TextValue> MyValue;

    // The panel that owns this box; its object is the one the box reads.
    engine::Ref<EventPanel> Upper;

    void SettingTxt();
    void ViewText();
    void ViewText(int _key);
    void GoToNext();
    void EndTxt();
    // The text on show put away unread (the back key): its box closes, the
    // picture and its spots stay, and the object keeps its place in its texts.
    void StopReading();
    void ChangeState(int _key);
    void ResetNowEvent();
    void SetNowEvent(ForEventView* _event);
    engine::Routine Printing();

    // The box's own verbs: everything outside it changes its state through
    // these (and the operations above), never by writing its fields.
    //
    // Closes the text box through spot 0 (`DisableChargText`; every spot
    // shares spot 0's box): no text on show, the next from its first
    // sentence. A box already shut stays as it is. False when there is no
    // spot 0 with a box to close through.
    bool CloseTxtBox();
    // The sentence on show: the next advance asks the object for `_num` + 1.
    void SetSenNum(int _num);
    // Shows the sentence on show whole at once, with its note: what a tap
    // while it types does, and a language switch (the sentence then speaks
    // the new language). Nothing while no text shows.
    void CompleteSentence();
    // A line under the sentence on show (the sheet's count of tugs); it
    // stays through a language switch and goes with the sentence.
    void SetNote(std::string _note);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The object whose texts this box shows now (may be null).
    NearEvent* NowChargeEvent() const;

    // Whether the object's text entry `key` has been read to its end through
    // a spot in this room; its spots then sparkle dimmer.
    bool Examined(const NearEvent& e, int key) const;

private:
    friend class ForEventView;  // its DisableChargText shuts the box through ClosedTxt

    // The state of a shut box.
    void ClosedTxt();

    // What has been read to its end: (episode, object, text entry), the
    // object by the key its progress is saved under, so moving or renaming it
    // in the room keeps what the player has read. Kept for the session only.
    using ExaminedText = std::tuple<int, int, int>;
    static ExaminedText ExaminedOf(const NearEvent& e, int key);
    std::set<ExaminedText> examined_;

    // The sentence on show: the object's current entry, the current language,
    // `NowSenNum`; empty when any of them is missing.
    std::string_view CurrentSentence() const;
    // The sentence the label shows (or types): entry and sentence as they
    // were when it was written, since an object may move NowSenNum on while
    // it waits for an answer; read in the current language.
    std::string_view ShownSentence() const;
    void MarkShown();
    int shownText_ = -1;
    int shownSen_ = -1;
    // The sentence on show whole, "$" as line breaks, and the note under it.
    std::string WholeLabel() const;
    std::string note_;
    void SetLabel(std::string s);
    std::string Label() const;
};

// UTF-8 helpers of the typewriter: it steps by code points, never bytes.
namespace typewriter {
// The name both text boxes run their printing routine under.
inline constexpr const char* kPrintingRoutine = "Printing";
size_t CodePointCount(std::string_view s);
// The code point at index i (as its UTF-8 bytes); empty past the end.
std::string_view CodePointAt(std::string_view s, size_t i);
// "$" in a sentence is a line break.
std::string WithLineBreaks(std::string s);

// What a text box prints into: its sentence on show (read again before every
// letter, since the object or the language may change it meanwhile) and its
// label.
struct Page {
    std::function<std::string_view()> sentence;
    std::function<std::string()> label;
    std::function<void(std::string)> setLabel;
};
// The printing both text boxes share: one letter every 0.05 s, "$" shown as a
// line break, then the 0.5 s tail; `printing` is set for the whole run. With
// no text at all only the tail runs. When the sentence gets shorter under it,
// the box shows the new one whole rather than a mix, and finishes.
engine::Routine Print(Page page, bool anyText, bool& printing);
}  // namespace typewriter
