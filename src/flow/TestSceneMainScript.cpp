/*
 * Drives a test scene's player, movement buttons and event text. Start() leads to Initialize(),
 * which prepares the player and then the buttons; the other operations are registered by name so
 * that scene objects can call them. The event text and the StartEvent on the same object are
 * switched together.
 */
#include "flow/TestSceneMainScript.h"

#include "data/GamePlayer.h"
#include "events/StartEvent.h"
#include "movement/MoveButton.h"
#include "platform/Reflect.h"
#include "platform/ui/Text.h"

namespace {
// Runs during static initialization, so the names for NowType are known before any scene is read.
[[maybe_unused]] const bool g_typeNames = [] {
    engine::EnumNames::Register<TestSceneMainScript::Type>({{"Pad", 0}, {"Click", 1}});
    return true;
}();

// The StartEvent is looked up on the text's own object. The result is null if the text is unset or
// carries no such component.
StartEvent* Starter(const engine::Ref<engine::Text>& text) {
    return text ? text->gameObject()->GetComponent<StartEvent>() : nullptr;
}
}  // namespace

ENGINE_REGISTER(TestSceneMainScript, GameFramework,
                .Field("isClick", &TestSceneMainScript::isClick)
                    .Field("NowType", &TestSceneMainScript::NowType)
                    .Field("_count", &TestSceneMainScript::_count)
                    .Field("player", &TestSceneMainScript::player)
                    .Field("MoveButtons", &TestSceneMainScript::MoveButtons)
                    .Field("EventText", &TestSceneMainScript::EventText)
                    .Method("Initialize", &TestSceneMainScript::Initialize)
                    .Method("ViewEventText", &TestSceneMainScript::ViewEventText)
                    .Method("ExitEventText", &TestSceneMainScript::ExitEventText)
                    .Method("ChangeType", &TestSceneMainScript::ChangeType)
                    .Method("ChangePage", &TestSceneMainScript::ChangePage))

void TestSceneMainScript::Initialize() {
    if (player) player->Initialize();
    for (auto& button : MoveButtons)
        if (button) button->Initialize();
    // Overwrites whatever mode the scene gave NowType, so play begins in Pad.
    NowType = Type::Pad;
}

void TestSceneMainScript::ViewEventText() {
    if (!EventText) return;
    EventText->gameObject()->SetActive(true);
    // Text without a StartEvent is still shown; only the ready flag is skipped.
    if (StartEvent* starter = Starter(EventText)) starter->isNowReady = true;
}

void TestSceneMainScript::ExitEventText() {
    if (!EventText) return;
    // The flag is cleared first, so the starter is no longer ready by the time its object is
    // deactivated.
    if (StartEvent* starter = Starter(EventText)) starter->isNowReady = false;
    EventText->gameObject()->SetActive(false);
}

// Toggles between the two modes: Pad becomes Click, and the next call makes it Pad again.
void TestSceneMainScript::ChangeType() {
    if (NowType == Type::Pad)
        NowType = Type::Click;
    else if (NowType == Type::Click)
        NowType = Type::Pad;
}
