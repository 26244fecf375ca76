#pragma once
// What reading scene data knows while it reads: the file, the object and the
// field being read (for messages that name them), and the references that
// resolve once the whole file is built. The field codecs of Reflect.h fill it.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
struct TypeInfo;

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    // Throws a LoadError that names the file, the object and the field being read.
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    // Scopes that extend the position shown in messages; they pop on destruction.
    class Scope {
    public:
        Scope(std::vector<std::string>& stack, std::string part) : stack_(&stack) {
            stack_->push_back(std::move(part));
        }
        Scope(Scope&& o) noexcept : stack_(std::exchange(o.stack_, nullptr)) {}
        Scope(const Scope&) = delete;
        ~Scope() {
            if (stack_) stack_->pop_back();
        }

    private:
        std::vector<std::string>* stack_;
    };
    Scope Field(const std::string& name) { return Scope(fieldPath_, "." + name); }
    Scope Index(size_t i) { return Scope(fieldPath_, "[" + std::to_string(i) + "]"); }
    void SetObject(std::string path) { objectPath_ = std::move(path); }

    void DeferObject(std::string path, std::function<void(GameObject*)> set);
    void DeferComponent(std::string path, std::function<bool(Component*)> accept,
                        std::function<void(Component*)> set);
    void ReadFields(const TypeInfo& type, void* object, const nlohmann::json& fields);

    // Resolves every deferred reference against the given roots.
    void ResolveReferences(const std::vector<GameObject*>& roots);

private:
    struct Deferred {
        std::string path;
        std::string where;
        std::string objectPath;
        std::string fieldPath;
        bool component;
        std::function<bool(Component*)> accept;
        std::function<void(GameObject*)> setObject;
        std::function<void(Component*)> setComponent;
    };
    std::string FieldPath() const;

    std::string file_;
    std::string objectPath_;
    std::vector<std::string> fieldPath_;
    std::vector<Deferred> deferred_;
};

}  // namespace engine
