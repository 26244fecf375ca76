/*
 * Reads operation calls from JSON and runs them on components by method name. ReadUICall() checks
 * the JSON's shape at once, but leaves the method and argument checks to a deferred callback that
 * receives the target component. At run time the RunCall() overloads wrap the widget's value, if
 * there is one, and meet in InvokeWith(), which looks the method up again and converts the
 * argument. An argument stored in the call takes precedence over the widget's value.
 */
#include "platform/ui/UICall.h"

#include <cmath>
#include <optional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/UICallCodec.h"

namespace engine {

namespace {

// The phrases are worded to follow "takes" in the error messages.
const char* KindName(MethodArg::Kind k) {
    switch (k) {
        case MethodArg::Kind::None:
            return "nothing";
        case MethodArg::Kind::Int:
            return "an integer";
        case MethodArg::Kind::Float:
            return "a number";
        case MethodArg::Kind::Bool:
            return "true or false";
        case MethodArg::Kind::String:
            return "a string";
    }
    return "?";
}

// An argument as the operation takes it; integers widen to numbers and whole
// numbers narrow to integers, nothing else converts.
std::optional<MethodArg> Coerce(const MethodArg& a, MethodArg::Kind to) {
    if (a.kind == to) return a;
    MethodArg out;
    out.kind = to;
    if (to == MethodArg::Kind::Float && a.kind == MethodArg::Kind::Int) {
        out.f = static_cast<double>(a.i);
        return out;
    }
    // 3.0 becomes 3, while 3.5 is refused; NaN fails the floor comparison. The bound lies below
    // 2^53, under which doubles hold whole numbers exactly, and it also keeps infinity and
    // overflow out of the cast.
    if (to == MethodArg::Kind::Int && a.kind == MethodArg::Kind::Float && std::floor(a.f) == a.f &&
        std::fabs(a.f) < 9.0e15) {
        out.i = static_cast<long long>(a.f);
        return out;
    }
    return std::nullopt;
}

// The JSON spelling decides the kind: 3 is an integer and 3.0 a number, a difference Coerce()
// evens out later. Null, arrays and objects give nullopt.
std::optional<MethodArg> ArgFromJson(const nlohmann::json& j) {
    MethodArg a;
    if (j.is_boolean()) {
        a.kind = MethodArg::Kind::Bool;
        a.b = j.get<bool>();
    } else if (j.is_number_integer() || j.is_number_unsigned()) {
        a.kind = MethodArg::Kind::Int;
        a.i = j.get<long long>();
    } else if (j.is_number_float()) {
        a.kind = MethodArg::Kind::Float;
        a.f = j.get<double>();
    } else if (j.is_string()) {
        a.kind = MethodArg::Kind::String;
        a.s = j.get<std::string>();
    } else {
        return std::nullopt;
    }
    return a;
}

// Null covers a missing component, a missing type and an unknown method alike.
const MethodInfo* MethodOf(Component* c, const std::string& method) {
    const TypeInfo* t = c ? c->Type() : nullptr;
    return t ? t->FindMethod(method) : nullptr;
}

std::string TargetName(const UICall& call) {
    Component* c = call.target.Get();
    std::string where = c ? c->gameObject()->Path() : std::string("(gone)");
    const TypeInfo* t = c ? c->Type() : nullptr;
    return where + (t ? "#" + t->name : std::string());
}

// `value` is null when the widget passes none. False means the operation was not called, and the
// reason has been logged.
bool InvokeWith(const UICall& call, const MethodArg* value) {
    Component* target = call.target.Get();
    if (!target) {
        Log::Error("ui: the target of operation \"" + call.method + "\" is gone");
        return false;
    }
    const MethodInfo* m = MethodOf(target, call.method);
    if (!m) {
        Log::Error("ui: " + TargetName(call) + " has no operation \"" + call.method + "\"");
        return false;
    }
    MethodArg arg;
    // With neither a stored argument nor a value, the operation still runs, with a default
    // argument of its own kind.
    arg.kind = m->arg;
    // An operation without a parameter ignores the widget's value, so a slider can trigger one
    // too.
    if (m->arg != MethodArg::Kind::None) {
        std::optional<MethodArg> given;
        if (call.hasArg)
            given = Coerce(call.arg, m->arg);
        else if (value)
            given = Coerce(*value, m->arg);
        // Reached with something to pass that does not convert, such as a slider's 2.5 for an
        // integer operation.
        if ((call.hasArg || value) && !given) {
            Log::Error("ui: operation \"" + call.method + "\" of " + TargetName(call) + " takes " +
                       KindName(m->arg));
            return false;
        }
        if (given) arg = *given;
    }
    m->call(*target, arg);
    return true;
}

}  // namespace

bool RunCall(const UICall& call) {
    return InvokeWith(call, nullptr);
}

bool RunCall(const UICall& call, float value) {
    MethodArg v;
    v.kind = MethodArg::Kind::Float;
    v.f = value;
    return InvokeWith(call, &v);
}

bool RunCall(const UICall& call, const std::string& value) {
    MethodArg v;
    v.kind = MethodArg::Kind::String;
    v.s = value;
    return InvokeWith(call, &v);
}

void ReadUICall(const nlohmann::json& j, UICall& out, LoadContext& ctx, MethodArg::Kind valueKind) {
    if (!j.is_object()) ctx.Fail("expected {\"target\": \"Path#Type\", \"method\": \"Name\"}");
    for (auto& [key, v] : j.items())
        if (key != "target" && key != "method" && key != "arg")
            ctx.Fail("unknown key \"" + key + "\" of an operation call");
    // `contains` is tested first because operator[] on a const json object must not be given a
    // missing key.
    if (!j.contains("target") || !j["target"].is_string())
        ctx.Fail("an operation call needs a \"target\" (\"Path#Type\")");
    if (!j.contains("method") || !j["method"].is_string() || j["method"].get<std::string>().empty())
        ctx.Fail("an operation call needs a \"method\"");
    out.method = j["method"].get<std::string>();
    // Cleared so that nothing from an earlier read into the same object remains.
    out.hasArg = false;
    out.arg = MethodArg{};

    std::optional<MethodArg> given;
    // An explicit null counts as no argument.
    if (j.contains("arg") && !j["arg"].is_null()) {
        given = ArgFromJson(j["arg"]);
        if (!given) ctx.Fail("\"arg\" must be a number, true/false or a string");
    }
    std::string path = j["target"].get<std::string>();
    bool typed = path.find('#') != std::string::npos;
    std::string where = ctx.Where();
    // `out` is captured by reference, so it must stay at the same address until the callback runs;
    // a list holding it must not reallocate in between. The other values are copied, as the locals
    // are gone by then.
    ctx.DeferComponent(
        path, [](Component*) { return true; },
        [&out, where, typed, given, valueKind, path](Component* c) {
            const MethodInfo* m = MethodOf(c, out.method);
            // A path with "#Type" names one component, so the search through its siblings is only
            // for paths without it.
            if (!m && !typed) {
                // "Path" alone: the first component of that object with the operation.
                for (auto& other : c->gameObject()->components())
                    if ((m = MethodOf(other.get(), out.method))) {
                        c = other.get();
                        break;
                    }
            }
            if (!m) throw LoadError(where + ": \"" + path + "\" has no operation \"" + out.method + "\"");
            if (given) {
                if (m->arg == MethodArg::Kind::None)
                    throw LoadError(where + ": operation \"" + out.method + "\" takes no \"arg\"");
                // Converted once here, so an "arg" of 2 for an operation taking a number is stored
                // as 2.0.
                auto arg = Coerce(*given, m->arg);
                if (!arg)
                    throw LoadError(where + ": operation \"" + out.method + "\" takes " + KindName(m->arg) +
                                    " as \"arg\"");
                out.hasArg = true;
                out.arg = *arg;
            } else if (m->arg != MethodArg::Kind::None && m->arg != valueKind) {
                // The kinds must match exactly: in a float list, an integer operation without
                // "arg" is refused here, although Coerce() would narrow whole values at run time.
                throw LoadError(where + ": operation \"" + out.method + "\" needs an \"arg\" (" +
                                KindName(m->arg) + ")");
            }
            // Assigned after the checks, and possibly a different component from the one passed
            // in, as the search above may have moved `c`.
            out.target = c;
        });
}

}  // namespace engine
