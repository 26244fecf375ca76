#pragma once
// Builds objects from scene and template files. Strict: unknown component
// types, unknown fields, values of the wrong type and references that resolve
// to nothing are errors naming the file, the object path and the field, and a
// file with any error builds nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;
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

// Parses a scene file ({"objects": [...]}) into dormant root objects. A root
// named like one of `kept` (live roots kept from earlier scenes as the only
// copy) gives way to it: it is not returned, the file's references into it
// resolve into the kept root, and the kept root's own references are set again
// from the file, so that they reach this scene's objects.
std::vector<std::unique_ptr<GameObject>> BuildSceneFile(Engine& engine, const std::filesystem::path& file,
                                                        const std::vector<GameObject*>& kept = {});
// Starts reading and parsing a scene file ahead, on a worker thread where the
// build has threads (otherwise it does nothing): a scene asked for in one
// frame opens at the start of the next, and its file is ready by then. The
// next BuildSceneFile of the same, unchanged file takes that result (waiting
// for it if it is not done); any other reads the file itself.
void PrefetchSceneFile(const std::filesystem::path& file);
// Parses a template file (one object) into a dormant object.
std::unique_ptr<GameObject> BuildTemplateFile(Engine& engine, const std::filesystem::path& file);
// The same from already parsed JSON (tests build fixtures in code this way).
std::vector<std::unique_ptr<GameObject>> BuildObjects(Engine& engine, const nlohmann::json& objects,
                                                      const std::string& fileLabel,
                                                      const std::vector<GameObject*>& kept = {});

}  // namespace engine
