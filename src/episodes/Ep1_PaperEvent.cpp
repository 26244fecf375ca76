#include "episodes/Ep1_PaperEvent.h"

#include "episodes/EpisodeSteps.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Reflect.h"

ENGINE_REGISTER(
    Ep1_PaperEvent, NearEvent,
    .Field("UpperBody", &Ep1_PaperEvent::UpperBody).Field("checkList", &Ep1_PaperEvent::checkList))

namespace {
constexpr EPISODE kEp = EPISODE::EPISODE_1;
constexpr size_t kDiscoveries = 3;
// Sentences 0 to 4 are the torn letter; from 5 on it reads whole.
constexpr int kLastTornSen = 4;
constexpr int kTorn = 0, kWhole = 1;
}  // namespace

void Ep1_PaperEvent::Initalize() {
    NearEvent::Initalize();
    if (UpperBody) UpperBody->SetActive(false);
}

void Ep1_PaperEvent::EnterGame(int _num, int _key) {
    NearEvent::EnterGame(_num, _key);
    if (_num != 1) return;
    OpenAll = true;
    if (checkList.size() < kDiscoveries) checkList.resize(kDiscoveries, false);
    for (size_t i = 0; i < kDiscoveries; ++i) checkList[i] = true;
}

bool Ep1_PaperEvent::CanGoToNextSen(int _senNum) {
    const bool goesOn = (OpenAll || _senNum <= kLastTornSen) && _senNum < GetSenCount();
    if (goesOn && _senNum == kLastTornSen + 1 && MyImage.size() > static_cast<size_t>(kWhole))
        steps::ShowPicture(*this, kWhole);
    return goesOn;
}

void Ep1_PaperEvent::StartTxt() {
    NearEvent::StartTxt();
    // Read whole once, the letter lies whole when pressed again.
    const bool whole =
        StoryDone(0) && !ClosingLine(0).empty() && MyImage.size() > static_cast<size_t>(kWhole);
    steps::ShowPicture(*this, whole ? kWhole : kTorn);
}

// Only the whole letter, read to its end, is done: the torn one still waits
// for its missing pieces.
void Ep1_PaperEvent::TextRead(int _key) {
    if (OpenAll) NearEvent::TextRead(_key);
}

void Ep1_PaperEvent::OpenRelate(int _key) {
    // The casts below would turn a negative key into a huge index.
    if (_key < 0) return;
    if (static_cast<size_t>(_key) >= checkList.size()) {
        // A room whose list is short still counts the discovery.
        engine::Log::Warning("paper " + gameObject()->Path() + ": checkList has no entry " +
                             std::to_string(_key) + "; it grows to hold it");
        checkList.resize(static_cast<size_t>(_key) + 1, false);
    }
    // A repeated key adds nothing: keys 0 and 0 leave checkCount at 1, keys 0 and 1 bring it to 2.
    if (!checkList[static_cast<size_t>(_key)]) {
        checkList[static_cast<size_t>(_key)] = true;
        ++checkCount;
    }
    if (checkCount > 1 && !OpenAll) {
        OpenAll = true;
        steps::StoreProgress(*this, kEp, 1);
    }
}
