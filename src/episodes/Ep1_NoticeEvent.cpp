/*
 * Records a diary entry as a text ends and leaves NowTextNum alone.
 */
#include "episodes/Ep1_NoticeEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_NoticeEvent, NearEvent, .Field("NowEventNum", &Ep1_NoticeEvent::NowEventNum))

void Ep1_NoticeEvent::EndText() {
    steps::RecordDiary(DiaryType::Ep1_LeftWall);
}
