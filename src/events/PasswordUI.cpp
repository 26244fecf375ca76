#include "events/PasswordUI.h"

#include <string>

#include "events/EventManager.h"
#include "events/NearEvent.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/InputField.h"
#include "ui/UIShaker.h"

namespace {
// The delayed call that takes the wrong code's note away.
constexpr const char* kHideWrongNoteCall = "HideWrongNote";
}  // namespace

ENGINE_REGISTER(PasswordUI, GameFramework,
                .Field("WrongNote", &PasswordUI::WrongNote)
                    .Method("CheckPass", &PasswordUI::CheckPass)
                    .Method("ResetValue", &PasswordUI::ResetValue)
                    .Method("WrongAction", &PasswordUI::WrongAction)
                    .Method("Cancel", &PasswordUI::Cancel)
                    .Method(kHideWrongNoteCall, &PasswordUI::HideWrongNote))

namespace {
// The menu and the back key reach the pad through its interface.
[[maybe_unused]] const bool kFoundNumberPad =
    NumberPad::Find([]() -> NumberPad* { return PasswordUI::Instance.Get(); });
}  // namespace
ENGINE_REGISTER(PasswordKey, GameFramework,
                .Field("digit", &PasswordKey::digit)
                    .Method("Press", &PasswordKey::Press)
                    .Method("Back", &PasswordKey::Back))

void PasswordUI::Awake() {
    Instance = this;
    if (engine::InputField* field = Field()) {
        // Enter in the field confirms like the confirm control.
        field->endEdit.Add([self = engine::Ref<PasswordUI>(this)](const std::string&) {
            if (self) self->CheckPass();
        });
        // Typing again puts the "wrong" line away.
        field->valueChanged.Add([self = engine::Ref<PasswordUI>(this)](const std::string& typed) {
            if (self && !typed.empty()) self->HideWrongNote();
        });
    } else {
        engine::Log::Warning("password pad: " + gameObject()->Path() + " has no input field");
    }
    HideWrongNote();
    gameObject()->SetActive(false);
}

void PasswordUI::OnEnable() {
    // The keyboard types into the pad whenever it shows, without a tap first
    // (but not in the instant it hides itself at creation).
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::InputField* field = Field()) field->Focus();
}

void PasswordUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::InputField* PasswordUI::Field() const {
    return GetComponentInChildren<engine::InputField>(true);
}

void PasswordUI::OpenFor(int digits) {
    if (engine::InputField* field = Field(); field && digits > 0) {
        field->characterLimit = digits;
        // Digits left from a longer code would not fit this one.
        if (field->text.size() > static_cast<size_t>(digits)) field->SetText({});
    }
    gameObject()->SetActive(true);
}

void PasswordUI::CheckPass() {
    // With no manager or no selected object the confirm does nothing, and the typed code stays in
    // the field.
    NearEvent* selected = EventManager::Instance ? EventManager::Instance->NowEvent() : nullptr;
    if (selected) selected->CheckKey();
}

void PasswordUI::ResetValue() {
    if (engine::InputField* field = Field()) field->SetText({});
}

void PasswordUI::WrongAction() {
    // Said and cleared, so the next try starts on an empty field.
    ResetValue();
    if (WrongNote) {
        WrongNote->SetActive(true);
        CancelInvoke(kHideWrongNoteCall);
        Invoke(kHideWrongNoteCall, kWrongNoteSeconds);
    }
    UIShaker* shaker = GetComponentInChildren<UIShaker>(true);
    if (!shaker) return;
    shaker->StartRoutine(shaker->Shake(shaker->ShakeAmount, shaker->ShakeDuration), "Shake");
}

void PasswordUI::HideWrongNote() {
    if (WrongNote) WrongNote->SetActive(false);
}

bool PasswordUI::PadShows() const {
    return gameObject()->activeInHierarchy();
}

void PasswordUI::Cancel() {
    if (!gameObject()->activeSelf()) return;
    ResetValue();
    HideWrongNote();
    gameObject()->SetActive(false);
}

engine::InputField* PasswordKey::Field() const {
    PasswordUI* pad = GetComponentInParent<PasswordUI>();
    // A key placed outside a pad's hierarchy falls back on the registered pad.
    if (!pad) pad = PasswordUI::Instance.Get();
    return pad ? pad->Field() : nullptr;
}

void PasswordKey::Press() {
    // The digit is a registered field and can hold any int; 12 would append two characters for one
    // press.
    if (digit < 0 || digit > 9) {
        engine::Log::Warning("password pad: key " + gameObject()->Path() + " has digit " +
                             std::to_string(digit) + ", not 0 to 9");
        return;
    }
    if (engine::InputField* field = Field()) field->Append(std::to_string(digit));
}

void PasswordKey::Back() {
    if (engine::InputField* field = Field()) field->DeleteLast();
}
