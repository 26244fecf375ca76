/*
 * Keeps one TypeInfo per registered name and answers lookups by name or by C++ type. Add gives
 * ownership to the name map and puts a raw pointer to the same TypeInfo in the type map.
 * TypeInfo's own searches climb from a type to its base through the registry singleton.
 */
#include "platform/Registry.h"

#include <cassert>

#include "platform/Component.h"
#include "platform/Log.h"

namespace engine {

// Built on the first call, so registrations made during static initialisation in other source
// files find it ready.
Registry& Registry::Get() {
    static Registry r;
    return r;
}

TypeInfo& Registry::Add(TypeInfo info) {
    auto name = info.name;
    if (byName_.count(name)) {
        // Two registrations under one name would make scene files ambiguous.
        Log::Error("type '" + name + "' registered twice");
        assert(false && "type registered twice");
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    byType_[raw->cppType] = raw;
    byName_[name] = std::move(owned);
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The order is unspecified, as the map is unordered.
std::vector<const TypeInfo*> Registry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& [_, t] : byName_) out.push_back(t.get());
    return out;
}

// Looked up on each call instead of stored, so a base may register after its derived types. An
// unregistered base also gives null.
const TypeInfo* TypeInfo::Base() const {
    if (baseType == std::type_index(typeid(void))) return nullptr;
    return Registry::Get().Find(baseType);
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t->name == typeName) return true;
    return false;
}

// The most derived type is searched first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == field) {
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& m : t->methods)
            if (m.name == method) {
                if (owner) *owner = t;
                return &m;
            }
    return nullptr;
}

}  // namespace engine
