#pragma once
// Scene-data readers for UICall lists; include after platform/Reflect.h in the
// widget sources that register such fields.
#include <nlohmann/json.hpp>

#include "platform/Reflect.h"
#include "platform/ui/UICall.h"

namespace engine {

// `valueKind`: the kind of value the list passes (None for plain presses).
void ReadUICall(const nlohmann::json& j, UICall& out, LoadContext& ctx, MethodArg::Kind valueKind);

template <>
struct Codec<UICall> {
    static constexpr const char* name = "operation call";
    static void Read(const nlohmann::json& j, UICall& out, LoadContext& ctx) {
        ReadUICall(j, out, ctx, MethodArg::Kind::None);
    }
};

template <>
struct Codec<UIFloatCall> {
    static constexpr const char* name = "operation call";
    static void Read(const nlohmann::json& j, UIFloatCall& out, LoadContext& ctx) {
        ReadUICall(j, out, ctx, MethodArg::Kind::Float);
    }
};

template <>
struct Codec<UIStringCall> {
    static constexpr const char* name = "operation call";
    static void Read(const nlohmann::json& j, UIStringCall& out, LoadContext& ctx) {
        ReadUICall(j, out, ctx, MethodArg::Kind::String);
    }
};

}  // namespace engine
