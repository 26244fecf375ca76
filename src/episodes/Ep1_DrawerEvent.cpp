/*
 * Registers the drawer's event, which adds no scene fields.
 */
#include "episodes/Ep1_DrawerEvent.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(Ep1_DrawerEvent, NearEvent, )
