/*
 * Registers the key holder so that the number TapKey returns can be set in scene data.
 */
#include "episodes/Ep1_CheckType.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_CheckType, engine::Component, .Field("key", &Ep1_CheckType::key))
