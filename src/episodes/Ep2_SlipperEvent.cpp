/*
 * Lets the base class finish the text, then adds the diary entry.
 */
#include "episodes/Ep2_SlipperEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_SlipperEvent, NearEvent)

void Ep2_SlipperEvent::EndText() {
    NearEvent::EndText();
    steps::RecordDiary(DiaryType::Ep2_Slipper);
}
