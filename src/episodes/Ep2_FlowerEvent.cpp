/*
 * Registers the flower as a NearEvent, listing no extra members.
 */
#include "episodes/Ep2_FlowerEvent.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep2_FlowerEvent, NearEvent)
