#pragma once
// The type registry: every component type registers its name, its base and its
// scene-data fields (and the operations that buttons, animations and delayed
// calls may name) next to its class. The scene loader builds objects from it.
//
//   ENGINE_REGISTER(TestMoveScene, GameFramework,
//       .Field("ChangeNum", &TestMoveScene::ChangeNum)
//       .Method("ChangeToOther", &TestMoveScene::ChangeToOther))
//
// Field types the loader understands are in platform/Reflect.h.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class LoadContext;

// Argument of an operation bound in scene data (button presses may pass one).
struct MethodArg {
    enum class Kind { None, Int, Float, Bool, String } kind = Kind::None;
    long long i = 0;
    double f = 0;
    bool b = false;
    std::string s;
};

struct FieldInfo {
    std::string name;
    std::string typeName;
    // The value may hold references to objects (a reference, a list of them, a record).
    bool mayReference = false;
    std::function<void(void* object, const nlohmann::json& value, LoadContext& ctx)> read;
};

struct MethodInfo {
    std::string name;
    MethodArg::Kind arg = MethodArg::Kind::None;
    std::function<void(Component& c, const MethodArg& a)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index cppType{typeid(void)};
    std::type_index baseType{typeid(void)};  // void for the root of a hierarchy
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> create;  // components that can be built from data
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const TypeInfo* Base() const;
    bool IsA(std::string_view typeName) const;
    // Look through the base types too. A field setter takes a Component* (as
    // void*) for components and a pointer to the record for records.
    const FieldInfo* FindField(std::string_view field, const TypeInfo** owner = nullptr) const;
    const MethodInfo* FindMethod(std::string_view method, const TypeInfo** owner = nullptr) const;
};

class Registry {
public:
    static Registry& Get();
    TypeInfo& Add(TypeInfo info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
