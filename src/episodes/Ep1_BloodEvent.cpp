/*
 * Registers a NearEvent type that adds no fields or behaviour.
 */
#include "episodes/Ep1_BloodEvent.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_BloodEvent, NearEvent, )
