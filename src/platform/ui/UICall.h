#pragma once
// Operations bound to a widget in scene data: a press or a value change calls a
// registered operation of a component by name.
//
//   "onClick": [{"target": "Menu/Panel#MenuUI", "method": "ChangeLan", "arg": 1}]
//
// "target" is a component reference ("Path#Type"), "method" an operation the
// target's type registers (its own or a base's), "arg" a number, a bool or a
// string for operations that take one. The loader checks all three: an unknown
// operation or an argument of the wrong kind fails the load. A value list
// (a slider's onValueChanged) passes the widget's value to an operation that
// takes that kind of value and names no "arg".
#include <string>

#include "platform/Ref.h"
#include "platform/Registry.h"

namespace engine {

class Component;

struct UICall {
    Ref<Component> target;
    std::string method;
    bool hasArg = false;
    MethodArg arg;  // the operation's own kind once loaded
};

// The same, in lists that carry a value (a slider's float, a field's text).
struct UIFloatCall : UICall {};
struct UIStringCall : UICall {};

// Calls the operation; false (and a logged error naming the operation) when the
// target is gone or its type has no such operation.
bool RunCall(const UICall& call);
bool RunCall(const UICall& call, float value);
bool RunCall(const UICall& call, const std::string& value);

}  // namespace engine
