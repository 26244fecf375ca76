/*
 * Registers the class for reflection; its whole behaviour is inherited.
 */
#include "episodes/Ep2_TeaEvent.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_TeaEvent, NearEvent)
