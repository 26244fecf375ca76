/*
 * Registers the shoes as a NearEvent, listing no extra members.
 */
#include "episodes/Ep2_ShoesEvent.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_ShoesEvent, NearEvent)
