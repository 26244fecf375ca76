/*
 * Awake publishes Instance before Start hides the object, so it stays reachable while inactive.
 */
#include "framework/StayObject.h"

#include "platform/Engine.h"
#include "platform/Reflect.h"

void StayObject::Awake() {
    engine().DontDestroyOnLoad(gameObject());
    Instance = this;
}

void StayObject::Start() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER(StayObject, GameFramework)
