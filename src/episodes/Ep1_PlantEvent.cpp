/*
 * Takes the plant through three states, untouched, cleared and dug up, moved on by yes answers and
 * restored from stored progress. NowTextNum picks the text being printed while NowEventNum counts
 * the leaf step, so the two part once the plant is dug. CanGoToNextSen stops at a question that
 * AsksAt reports, and SelectYes then tells from NowTextNum which one was answered.
 */
#include "episodes/Ep1_PlantEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/Reflect.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER(Ep1_PlantEvent, NearEvent,
                .Field("NowEventNum", &Ep1_PlantEvent::NowEventNum)
                    .Field("NowSprite", &Ep1_PlantEvent::NowSprite)
                    .Field("BrightSprite", &Ep1_PlantEvent::BrightSprite))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
}

// Progress 2 covers both steps, yet NowEventNum rises by one only, as in play, where UseShovel
// leaves it alone. The panel's picture is left to OpenEvent.
void Ep1_PlantEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num == 1) {
        ClearedSprites();
        NowTextNum = 1;
        ++NowEventNum;
    } else if (_num == 2) {
        ClearedSprites();
        _useShovel = true;
        ++NowEventNum;
        NowTextNum = 2;
    }
}

void Ep1_PlantEvent::PlayEvent(int _eventNum) {
    NowEventNum = _eventNum;
}

void Ep1_PlantEvent::EndText() {
    if (NowEventNum == 0) {
        steps::RecordDiary(DiaryType::Ep1_Plant);
        return;
    }
    if (NowTextNum == 1 && _useShovel) NowTextNum = 2;
}

const TextValue& Ep1_PlantEvent::ReturnText(int /*_key*/) const {
    return NearEvent::ReturnText(NowEventNum);
}

const TextValue& Ep1_PlantEvent::ReturnText() const {
    return NearEvent::ReturnText(NowTextNum);
}

// After digging, NowEventNum is 1 but NowTextNum is 2, so a count taken through the keyed
// ReturnText would measure text 1 instead of text 2.
int Ep1_PlantEvent::CurrentCount() const {
    return static_cast<int>(SentencesOf(ReturnText()).size());
}

bool Ep1_PlantEvent::AsksAt(int _senNum) const {
    if (_useShovel || _senNum != 2) return false;
    return NowTextNum > 0 ? steps::HasItem(ItemType::SHOVEL) : NowEventNum == 0;
}

// Dug up, the plant has given what it hid.
bool Ep1_PlantEvent::StoryDone(int _key) const {
    return _key == 2 && _useShovel;
}

bool Ep1_PlantEvent::CanGoToNextSen(int _senNum) {
    if (_useShovel) return _senNum < CurrentCount();
    if (AsksAt(_senNum)) {
        CallYesOrNo();
        return false;
    }
    const bool shovel = steps::HasItem(ItemType::SHOVEL);
    // Cleared but not dug. Without SHOVEL, sentence 1 is refused and the text rests on sentence 0;
    // with it, 1 passes and 2 was already caught by AsksAt above. From sentence 3 on only the
    // count limits the reading.
    if (NowTextNum > 0) {
        if (_senNum == 2) return false;
        if (_senNum == 1) return shovel && CurrentCount() > 1;
        return _senNum < CurrentCount();
    }
    if (_senNum == 2) return false;
    return _senNum < CurrentCount();
}

void Ep1_PlantEvent::OpenEvent() {
    NearEvent::OpenEvent();
    steps::RecordDiary(DiaryType::Ep1_Plant);  // seen, whatever is done to it next
    if (_useShovel) {
        NowTextNum = 2;
        steps::ShowPicture(*this, 4);
        steps::RecordDiary(DiaryType::Ep1_NonDesert);
    } else if (NowEventNum > 0) {
        steps::ShowPicture(*this, 1);
        steps::RecordDiary(DiaryType::Ep1_NonPlant);
    }
}

void Ep1_PlantEvent::SelectYes() {
    NearEvent::SelectYes();
    // Test this before the leaf branch below sets NowTextNum to 1: above 0 the yes answers the
    // digging question, at 0 the one about the leaves.
    if (NowTextNum > 0) {
        UseShovel();
        return;
    }
    DisableLeaf();
    NowTextNum = 1;
    ++NowEventNum;
    steps::StoreProgress(*this, kEp, 1);
}

void Ep1_PlantEvent::SelectNo() {
    NearEvent::SelectNo();
}

void Ep1_PlantEvent::UseShovel() {
    steps::UseItem(ItemType::SHOVEL);
    steps::RecordDiary(DiaryType::Ep1_NonDesert);  // the wristband, found as it is dug up
    _useShovel = true;
    NowTextNum = 2;
    steps::ShowPicture(*this, 4);
    steps::StoreProgress(*this, kEp, 2);
}

void Ep1_PlantEvent::DisableLeaf() {
    ClearedSprites();
    steps::ShowPicture(*this, 1);
    steps::RecordDiary(DiaryType::Ep1_NonPlant);  // the dug soil under the leaves
}

// Changes the plant drawn in the room, not the panel, so a restore needs it too. Each sprite
// checks for its own picture: with three pictures the normal one changes and the bright one stays.
void Ep1_PlantEvent::ClearedSprites() {
    if (NowSprite && MyImage.size() > 2) NowSprite->sprite = MyImage[2];
    if (BrightSprite && MyImage.size() > 3) BrightSprite->sprite = MyImage[3];
}
