/*
 * Turns C++ member pointers into type-erased field readers and method callers stored in the
 * Registry, and converts JSON into typed values. The macros at the end run during static
 * initialisation: they add a TypeInfo, then a TypeBuilder appends its fields and methods. When a
 * field is read, its stored reader recovers the object and calls the Codec chosen at compile time
 * from the member's type; records recurse through LoadContext::ReadFields, and references are
 * handed to LoadContext as callbacks. The codecs carry on after ctx.Fail as if the input were
 * valid, so they depend on Fail not returning.
 */
#pragma once
// Registration helpers and the codecs that turn scene-data JSON into field
// values. Include this only in the .cpp files that register types.
//
// Field value forms in scene files:
//   Sprite                        its asset name ("characters/player_forward_0"), or null
//   int, float, bool, string      JSON numbers, booleans, strings
//   enum                          its integer value, or its registered name
//   Vector2/Vector3               [x, y] / [x, y, z]
//   Color                         [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA"
//   std::vector<T>                a JSON array of T
//   registered record             a JSON object of its fields
//   Ref<GameObject>               "Path/To/Object", or null
//   Ref<T> (a component)          "Path/To/Object" or "Path/To/Object#TypeName", or null
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/LoadContext.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"

namespace engine {

// Registered enum names, for scene files that spell enum values out.
class EnumNames {
public:
    // E cannot be deduced from the argument, so callers must name it, as in
    // Register<SomeEnum>(...). A second registration for the same enum replaces the first list.
    template <class E>
    static void Register(std::vector<std::pair<std::string, int>> names) {
        Table()[std::type_index(typeid(E))] = std::move(names);
    }
    // The result points into the table and is null when the enum has no registered names. Adding
    // other enums does not move it, since std::map keeps its nodes in place.
    static const std::vector<std::pair<std::string, int>>* Find(std::type_index t) {
        auto it = Table().find(t);
        return it == Table().end() ? nullptr : &it->second;
    }

private:
    // A function-local static is built on first use, so a static initialiser in one .cpp file can
    // register names no matter which file is initialised first.
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>>& Table() {
        static std::map<std::type_index, std::vector<std::pair<std::string, int>>> t;
        return t;
    }
};

// A registered record (a plain struct with registered fields); every other
// value kind has its own specialisation below.
template <class T, class Enable = void>
struct Codec {
    // Any type without a specialisation lands here, so pointers and components held by value stop
    // the build instead of being read as records. Components are referred to through Ref<T>.
    static_assert(std::is_class_v<T> && !std::is_base_of_v<Component, T>,
                  "this field type cannot be read from scene data");
    static constexpr const char* name = "record";
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        // The lookup happens on each read, not when the field is registered, so a record may be
        // registered after the component that contains it.
        const TypeInfo* info = Registry::Get().Find(std::type_index(typeid(T)));
        if (!info) ctx.Fail("record type is not registered");
        ctx.ReadFields(*info, &out, j);
    }
};

// Lets the compiler deduce T from the member, so the stored field readers need not spell out the
// Codec type.
template <class T>
void ReadField(const nlohmann::json& j, T& out, LoadContext& ctx) {
    Codec<T>::Read(j, out, ctx);
}

// A number of a file as a float: one beyond what a float holds is refused
// rather than converted (which is undefined).
inline float FloatOf(const nlohmann::json& j, LoadContext& ctx) {
    // Callers check that the value is a number first. The test is negated so that NaN, for which
    // every comparison is false, is refused as well; 1e39 is refused because a float ends near
    // 3.4e38.
    double v = j.get<double>();
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        ctx.Fail("the number " + j.dump() + " is beyond the range of a float");
    return static_cast<float>(v);
}

// Covers every integral type except bool, whose own codec takes only true and false.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* name = "integer";
    // The JSON library stores numbers as unsigned, signed or floating, and is_number_integer() is
    // true for unsigned ones too. The unsigned branch must therefore come first, or a value above
    // the int64 maximum would be read as a signed one.
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        auto outOfRange = [&] {
            ctx.Fail("the integer " + j.dump() + " does not fit (" +
                     std::to_string(std::numeric_limits<T>::min()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()) + ")");
        };
        if (j.is_number_unsigned()) {
            // The comparison is made in 64 bits before narrowing. For a uint8_t field, 300 > 255
            // is refused, where casting first would have stored 44.
            if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                outOfRange();
            out = static_cast<T>(j.get<std::uint64_t>());
        } else if (j.is_number_integer()) {
            std::int64_t v = j.get<std::int64_t>();
            // The lower bound is compared as signed, so -1 is refused for an unsigned field
            // (minimum 0). The upper bound is compared as unsigned, because the uint64_t maximum
            // cast to int64_t would become -1; the v > 0 guard keeps negative values out of that
            // cast.
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 &&
                 static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                outOfRange();
            out = static_cast<T>(v);
        } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>()) {
            // Whole numbers written with a fraction or exponent ("3.0", "1e3").
            double v = j.get<double>();
            if (!(v >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  v <= static_cast<double>(std::numeric_limits<T>::max())))
                outOfRange();
            out = static_cast<T>(v);
        } else {
            // Numbers with a fractional part end here too: 2.5 differs from its truncation, 2, and
            // is refused rather than rounded.
            ctx.Fail("expected an integer, found " + std::string(j.type_name()));
        }
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* name = "number";
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number, found " + std::string(j.type_name()));
        // Only float needs the range check, since the JSON library already holds floating numbers
        // as double.
        if constexpr (std::is_same_v<T, float>)
            out = FloatOf(j, ctx);
        else
            out = j.get<T>();
    }
};

template <>
struct Codec<bool> {
    static constexpr const char* name = "bool";
    static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        // Strict on purpose of type: 0, 1 and "true" are all refused. Checking first also reports
        // the problem through ctx instead of through the JSON library's own exception.
        if (!j.is_boolean()) ctx.Fail("expected true or false, found " + std::string(j.type_name()));
        out = j.get<bool>();
    }
};

template <>
struct Codec<std::string> {
    static constexpr const char* name = "string";
    static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, found " + std::string(j.type_name()));
        out = j.get<std::string>();
    }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* name = "enum";
    static void Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        // Only numbers stored as integers count here, so 1.0 is refused for an enum although the
        // integer codec accepts it.
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
            return;
        }
        if (j.is_string()) {
            // Names must match exactly, including case, and the first match wins. Several names
            // may share one value. An enum with no registered names can be read only from
            // integers.
            if (auto* names = EnumNames::Find(std::type_index(typeid(E))))
                for (auto& [n, v] : *names)
                    if (n == j.get<std::string>()) {
                        out = static_cast<E>(v);
                        return;
                    }
            ctx.Fail("unknown value \"" + j.get<std::string>() + "\"");
        }
        ctx.Fail("expected an enum value, found " + std::string(j.type_name()));
    }
};

template <>
struct Codec<Vector2> {
    static constexpr const char* name = "Vector2";
    static void Read(const nlohmann::json& j, Vector2& out, LoadContext& ctx) {
        // The size test must precede the element tests, because indexing a const JSON array past
        // its end is undefined.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx.Fail("expected [x, y]");
        out = {FloatOf(j[0], ctx), FloatOf(j[1], ctx)};
    }
};

template <>
struct Codec<Vector3> {
    static constexpr const char* name = "Vector3";
    static void Read(const nlohmann::json& j, Vector3& out, LoadContext& ctx) {
        // Two numbers are accepted as well, with z set to 0: [4, 5] reads as (4, 5, 0).
        if (!j.is_array() || (j.size() != 3 && j.size() != 2)) ctx.Fail("expected [x, y, z]");
        for (auto& v : j)
            if (!v.is_number()) ctx.Fail("expected [x, y, z]");
        out = {FloatOf(j[0], ctx), FloatOf(j[1], ctx), j.size() == 3 ? FloatOf(j[2], ctx) : 0.f};
    }
};

template <>
struct Codec<Color> {
    static constexpr const char* name = "Color";
    static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr const char* name = "list";
    static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, found " + std::string(j.type_name()));
        out.clear();
        // The list gets its full size before any element is read. Reference codecs keep the
        // address of their element in a callback, so growing the list one element at a time could
        // move the elements and leave those addresses dangling. Clearing first makes each element
        // start from its default value rather than from old contents.
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // The scope needs a name so that it lasts until the element has been read; an unnamed
            // temporary would end at once.
            auto scope = ctx.Index(i);
            Codec<T>::Read(j[i], out[i], ctx);
        }
    }
};

// std::vector<bool> hands out proxies, so it reads element by element.
template <>
struct Codec<std::vector<bool>> {
    static constexpr const char* name = "list";
    static void Read(const nlohmann::json& j, std::vector<bool>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, found " + std::string(j.type_name()));
        out.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.Index(i);
            bool v = false;
            Codec<bool>::Read(j[i], v, ctx);
            out[i] = v;
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static constexpr const char* name = "array";
    static void Read(const nlohmann::json& j, std::array<T, N>& out, LoadContext& ctx) {
        // The count must match exactly. Unlike a vector's, the elements are not reset first but
        // read over their present values.
        if (!j.is_array() || j.size() != N) ctx.Fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) {
            auto scope = ctx.Index(i);
            Codec<T>::Read(j[i], out[i], ctx);
        }
    }
};

template <>
struct Codec<Ref<GameObject>> {
    static constexpr const char* name = "object reference";
    static void Read(const nlohmann::json& j, Ref<GameObject>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an object path, found " + std::string(j.type_name()));
        // The callback captures the field itself by reference, so the object holding it must
        // neither move nor be destroyed before the callback has run.
        ctx.DeferObject(j.get<std::string>(), [&out](GameObject* o) { out = o; });
    }
};

template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* name = "component reference";
    static void Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected \"Path#Type\", found " + std::string(j.type_name()));
        // The first callback tells whether a component is acceptable, the second stores it. Both
        // use dynamic_cast, so derived types match: a Ref<Collider2D> accepts a BoxCollider2D. As
        // with object references, the field must stay at its address until the second one has run.
        ctx.DeferComponent(
            j.get<std::string>(), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
            [&out](Component* c) { out = dynamic_cast<T*>(c); });
    }
};

// A sprite by asset name; null or "" for none. A missing picture is a load error.
template <>
struct Codec<Sprite> {
    static constexpr const char* name = "sprite";
    static void Read(const nlohmann::json& j, Sprite& out, LoadContext& ctx) {
        // The empty name must be dealt with before LoadSprite, because below an empty sprite
        // counts as a failed load.
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out = Sprite();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a sprite name, found " + std::string(j.type_name()));
        std::string error;
        out = LoadSprite(j.get<std::string>(), &error);
        if (!out) ctx.Fail(error);
    }
};

// Whether a field of type T can hold object references: references and records
// can, plain values cannot, lists and arrays as their elements.
template <class T>
struct MayReference : std::bool_constant<std::is_class_v<T>> {};
// The default answer is true for every class type, so plain value classes need an explicit false.
// A new value class with its own codec should get one here too, or its fields will be marked as
// possibly holding references.
template <>
struct MayReference<std::string> : std::false_type {};
template <>
struct MayReference<Sprite> : std::false_type {};
template <>
struct MayReference<Color> : std::false_type {};
template <>
struct MayReference<Vector2> : std::false_type {};
template <>
struct MayReference<Vector3> : std::false_type {};
// Takes the answer from the element type, at any nesting depth: a vector<int> gives false, a
// vector<Ref<GameObject>> gives true.
template <class T>
struct MayReference<std::vector<T>> : MayReference<T> {};
template <class T, size_t N>
struct MayReference<std::array<T, N>> : MayReference<T> {};

// Builder returned by Registry helpers.
template <class T>
class TypeBuilder {
public:
    // The builder writes straight into the TypeInfo it is given and does not own it, so that entry
    // must outlive the chain of calls.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is the class that declares the member, which may be a base of T: &Derived::x has the type
    // V Base::* when x is declared in Base.
    template <class C, class V>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Codec<V>::name;
        f.mayReference = MayReference<V>::value;
        f.read = [member](void* obj, const nlohmann::json& j, LoadContext& ctx) {
            T* self;
            // For components the void* was made from a Component*, so it must return to that type
            // before the downcast. Casting it directly to T* would give a wrong address whenever
            // the Component part does not sit at the start of T. For records it is already a
            // pointer to T.
            if constexpr (std::is_base_of_v<Component, T>)
                self = static_cast<T*>(static_cast<Component*>(obj));
            else
                self = static_cast<T*>(obj);
            ReadField(j, self->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The overloads are told apart by the signature of the member function, which also fixes the
    // argument kind. Here the kind stays None and any argument passed is ignored. The cast to T&
    // is unchecked, so the component given to a call must really be a T.
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)()) {
        MethodInfo m;
        m.name = std::move(name);
        m.call = [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(int)) {
        return MethodWith(std::move(name), MethodArg::Kind::Int, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(static_cast<int>(a.i));
        });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(float)) {
        return MethodWith(std::move(name), MethodArg::Kind::Float, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(static_cast<float>(a.f));
        });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(bool)) {
        return MethodWith(std::move(name), MethodArg::Kind::Bool,
                          [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.b); });
    }
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(std::string)) {
        return MethodWith(std::move(name), MethodArg::Kind::String,
                          [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.s); });
    }
    // Needed beside the by-value overload because the two are different member pointer types; both
    // register the same String kind.
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*fn)(const std::string&)) {
        return MethodWith(std::move(name), MethodArg::Kind::String,
                          [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.s); });
    }

private:
    TypeBuilder& MethodWith(std::string name, MethodArg::Kind kind,
                            std::function<void(Component&, const MethodArg&)> f) {
        MethodInfo m;
        m.name = std::move(name);
        m.arg = kind;
        m.call = std::move(f);
        info_.methods.push_back(std::move(m));
        return *this;
    }
    TypeInfo& info_;
};

// Registers component T (derived from Base; Base = Component for engine roots).
template <class T, class Base>
TypeBuilder<T> RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = std::move(name);
    info.cppType = std::type_index(typeid(T));
    info.isComponent = true;
    // For Base = Component the base type stays void, which marks the root of a hierarchy.
    if constexpr (!std::is_same_v<Base, Component>) {
        static_assert(std::is_base_of_v<Base, T>);
        info.baseType = std::type_index(typeid(Base));
    }
    // Abstract types, or those without a default constructor, keep an empty create function, and
    // calling that would throw; test it first. Collider2D, for instance, can be registered as a
    // base but not built, while BoxCollider2D can.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] {
            auto c = std::make_unique<T>();
            // Done here because the concrete type is known at compile time only at this point;
            // afterwards the object is handled as a plain Component.
            c->SetCallbacks(CallbacksOf<T>());
            return std::unique_ptr<Component>(std::move(c));
        };
    return TypeBuilder<T>(Registry::Get().Add(std::move(info)));
}

// Registers a plain record type read from nested JSON objects.
template <class T>
TypeBuilder<T> RegisterRecord(std::string name) {
    // No base type is recorded for a record, so fields inherited from a base struct must be listed
    // in its own registration.
    TypeInfo info;
    info.name = std::move(name);
    info.cppType = std::type_index(typeid(T));
    return TypeBuilder<T>(Registry::Get().Add(std::move(info)));
}

}  // namespace engine

// The second macro level lets arguments that are macros expand before ## joins them. The
// registration macros paste Type into a variable name, so it must be a plain identifier without a
// namespace prefix.
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component type at start-up: ENGINE_REGISTER(Type, Base, .Field(...)...)
#define ENGINE_REGISTER(Type, Base, ...)                                    \
    namespace {                                                             \
    [[maybe_unused]] const bool ENGINE_CONCAT(registered_, Type) =          \
        (::engine::RegisterComponent<Type, Base>(#Type) __VA_ARGS__, true); \
    }
// Registers a record type: ENGINE_REGISTER_RECORD(Type, .Field(...)...)
#define ENGINE_REGISTER_RECORD(Type, ...)                                                                 \
    namespace {                                                                                           \
    [[maybe_unused]] const bool ENGINE_CONCAT(registered_record_,                                         \
                                              Type) = (::engine::RegisterRecord<Type>(#Type) __VA_ARGS__, \
                                                       true);                                             \
    }
