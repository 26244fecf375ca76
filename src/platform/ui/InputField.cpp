/*
 * Keeps a line of UTF-8 text that obeys a content type and a character limit, and edits it from
 * code or the keyboard. The editing methods all build a whole new string and hand it to Set, which
 * filters it, stores it, updates the label and placeholder, and then notifies if asked. Focus is
 * not stored here but in the UISystem, so a field has it only while the system points to it.
 * Submit reports the text without changing it.
 */
#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"
#include "platform/ui/UICallCodec.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {

[[maybe_unused]] const bool g_contentNames = [] {
    // The numbers must follow the order of the enum's values.
    EnumNames::Register<InputContentType>({{"Standard", 0}, {"Digits", 1}});
    return true;
}();

bool IsContinuation(unsigned char c) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx.
    return (c & 0xC0) == 0x80;
}

// Byte length of the code point that starts at s[i] (1 for a stray byte).
size_t CodePointLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && IsContinuation(static_cast<unsigned char>(s[i + n]))) ++n;
    return n;
}

bool Takes(InputContentType type, std::string_view cp) {
    if (cp.size() == 1) {
        unsigned char c = static_cast<unsigned char>(cp[0]);
        if (c >= '0' && c <= '9') return true;
        if (type == InputContentType::Digits) return false;
        return c >= 0x20 && c != 0x7F;  // no control characters in a one-line field
    }
    // A character of several bytes is never an ASCII digit, so Digits fields refuse it.
    return type == InputContentType::Standard;
}

}  // namespace

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string InputField::Filtered(std::string_view value) const {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < value.size();) {
        size_t len = CodePointLength(value, i);
        std::string_view cp = value.substr(i, len);
        i += len;
        // Refused characters are skipped before the limit is checked, so they use up none of it: a
        // Digits field with limit 4 turns "12-345" into "1234".
        if (!Takes(contentType, cp)) continue;
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        out += cp;
        ++count;
    }
    return out;
}

// The comparison uses the filtered value, so typing into a full field changes nothing and notifies
// nobody. The text is stored and shown before the calls run, so listeners that read the field see
// the new value. Scene operations run before code listeners.
void InputField::Set(std::string value, bool notify) {
    value = Filtered(value);
    bool changed = value != text;
    text = std::move(value);
    Refresh();
    if (!changed || !notify) return;
    for (const UICall& call : onValueChanged) RunCall(call, text);
    valueChanged.Emit(text);
}

void InputField::SetText(const std::string& value) {
    Set(value, true);
}
void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}
void InputField::Append(const std::string& chars) {
    Set(text + chars, true);
}
void InputField::Clear() {
    Set({}, true);
}

void InputField::DeleteLast() {
    if (text.empty()) return;
    // Steps back to the first byte of the last character, so that none is cut in half. In "aé" (3
    // bytes) i goes from 2 to 1, which leaves "a".
    size_t i = text.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
    Set(text.substr(0, i), true);
}

// Checks neither focus nor interactable, so a keypad button can end the edit of a field that is
// not focused.
void InputField::Submit() {
    for (const UICall& call : onEndEdit) RunCall(call, text);
    endEdit.Emit(text);
}

bool InputField::focused() const {
    auto* sys = UISystem::Find(engine());
    return sys && sys->focused() == this;
}

void InputField::Focus() {
    // Without a canvas there is no UI to type into.
    if (auto* sys = UISystem::Find(engine())) sys->SetFocus(this);
}

void InputField::Unfocus() {
    // Only the focus holder may clear it; otherwise disabling this field would take the focus from
    // another.
    if (auto* sys = UISystem::Find(engine()); sys && sys->focused() == this) sys->SetFocus(nullptr);
}

void InputField::OnEnable() {
    // The text is then filtered silently, so showing a field does not run its change operations.
    if (selectOnEnable) Focus();
    // Scene data may hold a text the field would not take.
    SetTextWithoutNotify(text);
}

void InputField::OnDisable() {
    Unfocus();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (interactable) Focus();
}

void InputField::Update() {
    if (!interactable || !focused()) return;
    const InputState& in = engine().input();
    std::string typed;
    // Counts on the digit keys having consecutive values from Alpha0, as the letter keys must from
    // A.
    for (int d = 0; d <= 9; ++d)
        if (in.GetKeyDown(static_cast<Key>(static_cast<int>(Key::Alpha0) + d)))
            typed += static_cast<char>('0' + d);
    if (contentType == InputContentType::Standard) {
        for (int l = 0; l < 26; ++l)
            if (in.GetKeyDown(static_cast<Key>(static_cast<int>(Key::A) + l)))
                typed += static_cast<char>('a' + l);
        if (in.GetKeyDown(Key::Space)) typed += ' ';
    }
    // Order matters when keys go down in the same frame. Backspace removes old text, not what was
    // just typed: "12" with Backspace and 3 becomes "13". The typed characters go in as one
    // Append, so they notify at most once, and Return comes last so that it submits them too.
    if (in.GetKeyDown(Key::Backspace)) DeleteLast();
    if (!typed.empty()) Append(typed);
    if (in.GetKeyDown(Key::Return)) Submit();
}

void InputField::LateUpdate() {
    // Picks up direct writes to text, which do not pass through Set.
    Refresh();
}

void InputField::Refresh() {
    // Both references are optional; an unset one is skipped.
    if (Text* label = textComponent.Get()) label->text = text;
    if (Graphic* ph = placeholder.Get()) ph->SetEnabled(text.empty());
}

ENGINE_REGISTER(InputField, Component,
                .Field("text", &InputField::text)
                    .Field("characterLimit", &InputField::characterLimit)
                    .Field("contentType", &InputField::contentType)
                    .Field("interactable", &InputField::interactable)
                    .Field("selectOnEnable", &InputField::selectOnEnable)
                    .Field("textComponent", &InputField::textComponent)
                    .Field("placeholder", &InputField::placeholder)
                    .Field("onValueChanged", &InputField::onValueChanged)
                    .Field("onEndEdit", &InputField::onEndEdit)
                    .Method("Append", &InputField::Append)
                    .Method("SetText", &InputField::SetText)
                    .Method("DeleteLast", &InputField::DeleteLast)
                    .Method("Clear", &InputField::Clear)
                    .Method("Submit", &InputField::Submit)
                    .Method("Focus", &InputField::Focus))

}  // namespace engine
