/*
 * Switches the picture once per text, with `NowEventNum` remembering that the shadow is up until
 * EndText resets it.
 */
#include "episodes/Ep2_LibraryEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_LibraryEvent, NearEvent, .Field("NowEventNum", &Ep2_LibraryEvent::NowEventNum))

namespace {
constexpr int kCabinet = 0, kShadow = 1;
}  // namespace

void Ep2_LibraryEvent::NextSentence() {
    NearEvent::NextSentence();
    // Further advances stop here, so the picture and diary entry are not set again.
    if (NowEventNum > 0) return;
    NowEventNum = kShadow;
    steps::ShowPicture(*this, kShadow);
    steps::RecordDiary(DiaryType::Ep2_CabinetShadow);
}

void Ep2_LibraryEvent::EndText() {
    NearEvent::EndText();
    if (NowEventNum != kShadow) return;
    NowEventNum = 0;
    steps::ShowPicture(*this, kCabinet);
}

void Ep2_LibraryEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::RecordDiary(DiaryType::Ep2_Cabinet);
}
