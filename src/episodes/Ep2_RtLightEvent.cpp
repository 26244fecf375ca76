/*
 * Registers the right lamp under the left lamp, whose members it inherits.
 */
#include "episodes/Ep2_RtLightEvent.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_RtLightEvent, Ep2_LtLightEvent)
