/*
 * Moves `NowTextNum` up by one at each EscapeText until it reaches 6, while ReturnText looks up
 * `NowEventNum` and does not follow that count.
 */
#include "episodes/Ep2_MirrorEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_MirrorEvent, NearEvent, .Field("NowEventNum", &Ep2_MirrorEvent::NowEventNum))

void Ep2_MirrorEvent::EscapeText() {
    if (NowTextNum < kLastText) ++NowTextNum;
}

void Ep2_MirrorEvent::EndText() {
    isViewText = true;
    steps::RecordDiary(DiaryType::Ep2_Mirror);
}

const TextValue& Ep2_MirrorEvent::ReturnText(int /*_key*/) const {
    return NearEvent::ReturnText(NowEventNum);
}
