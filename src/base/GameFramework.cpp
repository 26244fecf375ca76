/*
 * Registers the script base and three text records with the engine's reflection, pairing each
 * record member with the quoted name it goes by.
 */
#include "base/GameFramework.h"

#include "platform/Reflect.h"

ENGINE_REGISTER(GameFramework, engine::Component)

ENGINE_REGISTER_RECORD(Sentences, .Field("values", &Sentences::values))
ENGINE_REGISTER_RECORD(TextValue, .Field("languages", &TextValue::languages))
ENGINE_REGISTER_RECORD(Object_Text, .Field("MyType", &Object_Text::MyType)
                                        .Field("TextNum", &Object_Text::TextNum)
                                        .Field("value", &Object_Text::value))
