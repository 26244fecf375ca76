/*
 * Makes UiProbe known to the engine by name, with five methods taking nothing, an int, a float, a
 * bool or a string.
 */
#include "ui_probe.h"

#include "platform/Reflect.h"

namespace ui_test {
ENGINE_REGISTER(UiProbe, engine::Component,
                .Method("Hit", &UiProbe::Hit)
                    .Method("SetCount", &UiProbe::SetCount)
                    .Method("SetLevel", &UiProbe::SetLevel)
                    .Method("SetFlag", &UiProbe::SetFlag)
                    .Method("SetName", &UiProbe::SetName))
}  // namespace ui_test
