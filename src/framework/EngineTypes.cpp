// The engine's widget types register themselves from their own source files,
// which a static engine library only links when something names them. Naming
// their type information here pulls them into every program that links the
// game, so scene files can use them.
#include <typeinfo>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
[[maybe_unused]] const std::type_info* const kEngineTypes[] = {
    &typeid(engine::Button),     &typeid(engine::Canvas),        &typeid(engine::Image),
    &typeid(engine::InputField), &typeid(engine::RectTransform), &typeid(engine::Slider),
    &typeid(engine::Text)};
}  // namespace
