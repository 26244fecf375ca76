#include "movement/MovePlayer.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(MovePlayer, GameFramework)
