/*
 * Registers ItemManager by name, with no fields or methods exposed.
 */
#include "ui/ItemManager.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(ItemManager, GameFramework)
