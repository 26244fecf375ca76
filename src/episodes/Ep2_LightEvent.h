#pragma once
// The light. Text 0 asks at sentence 2 whether to look closer; with the
// rubber band from the bookshelf, sentence 3 starts the light sequence: the
// panel's light overlay plays, the other controls hide, and text 1 is read
// over it, moved on by the overlay's button (ForLightEvent). The end of the
// sequence tells the table that the light has been seen. Without the rubber
// band the pull does not reach: the close-up stays dark and sentence 3, when
// the text has one, says so before the text ends.
// Pictures: 0 the light, 1 the close-up with the cord lengthened by the
// rubber band, 2 the dark close-up of the short cord (a room without it
// shows picture 1 either way). Once the rubber band is knotted on (the yes
// with it, or a load of the light seen) the light is drawn with it: picture
// 1 stands for the light from then on, and its text is text 2 (when the
// room has one): the light as it hangs with the rubber band on, read as
// text 0 is (question at sentence 2, the sequence at sentence 3).
// Progress: 1 rubber band, 2 sequence seen.
#include "events/ForLightEvent.h"
#include "events/NearEvent.h"

class Ep2_TableEvent;

class Ep2_LightEvent : public NearEvent, public LightEventTarget {
public:
    static constexpr int kLightText = 0, kSequenceText = 1, kKnottedText = 2;
    static constexpr int kRubberBand = 1, kSeen = 2;
    static constexpr int kQuestionSen = 2, kSequenceSen = 3;
    static constexpr int kOverview = 0, kCloser = 1, kOutOfReach = 2;

    bool rubberBand = false;
    // The rubber band is knotted on the cord. Not scene data.
    bool knotted = false;
    bool nowAct = false;
    engine::Ref<Ep2_TableEvent> _tableEvent;

    void EnterGame(int _num, int _key) override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void EscapeText() override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void SelectYes() override;
    void SelectNo() override;

    void GainRubber();
    void SleepLightAct();
    void EndAct();
    void ViewNext() override;

private:
    // The light as it hangs now: picture 0, or 1 with the rubber band on.
    int Overview() const;
    // Its text between sequences: text 0, or 2 with the rubber band on.
    int RestingText() const;
    bool ReadingTheLight() const;
    bool TableSawLight() const;
    bool PanelIsOpen() const;
};
