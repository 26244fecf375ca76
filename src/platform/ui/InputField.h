#pragma once
// A one-line text entry. Tapping it gives it the keyboard focus (one field per
// engine); while focused and interactable, the physical keyboard types into it:
// digits, and for Standard fields also the letters a-z and space; Backspace
// deletes the last character; Enter ends the edit (onEndEdit) and keeps the
// focus, so a code pad can be retried at once. On-screen keypads append
// through the "Append" operation and need no focus.
//
// The shown label (`textComponent`) follows `text` every frame; `placeholder`
// is enabled only while the text is empty. `characterLimit` counts characters
// (UTF-8 code points), 0 for no limit.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"
#include "platform/ui/UICall.h"

namespace engine {

enum class InputContentType { Standard, Digits };

class InputField : public Component, public PointerClickHandler {
public:
    std::string text;  // writing it directly changes it without notifying
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    bool interactable = true;
    bool selectOnEnable = false;  // take the focus whenever the field is shown
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::vector<UIStringCall> onValueChanged;
    std::vector<UIStringCall> onEndEdit;
    Signal<const std::string&> valueChanged;
    Signal<const std::string&> endEdit;

    // Replaces the text (filtered and cut to the limit) and notifies when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    // Adds what fits of `chars` (filtered by the content type) at the end.
    void Append(const std::string& chars);
    void DeleteLast();
    void Clear();
    // Ends the edit as Enter does.
    void Submit();

    bool focused() const;
    void Focus();
    void Unfocus();

    // `value` with the characters this field does not take removed, cut to the limit.
    std::string Filtered(std::string_view value) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void Set(std::string value, bool notify);
    void Refresh();
};

// Number of UTF-8 code points.
size_t Utf8Length(std::string_view s);

}  // namespace engine
