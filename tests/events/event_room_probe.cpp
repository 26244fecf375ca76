// The room fixture's object type, registered once for the whole test program.
#include "events/event_room_fixture.h"
#include "platform/Reflect.h"

using event_room::FlowProbe;
ENGINE_REGISTER(FlowProbe, NearEvent)

namespace {
// The engine is linked as a plain archive: naming the types only the fixture
// scene uses links in their registrations.
[[maybe_unused]] const std::type_info* const kLinked[] = {
    &typeid(engine::Image),         &typeid(engine::Canvas),     &typeid(engine::Animator),
    &typeid(engine::RectTransform), &typeid(engine::Button),     &typeid(engine::Text),
    &typeid(engine::Camera),        &typeid(engine::AudioSource)};
}  // namespace
