#include "platform/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"

namespace engine {

using nlohmann::json;

void LoadContext::Fail(const std::string& what) const {
    throw LoadError(Where() + ": " + what);
}

std::string LoadContext::FieldPath() const {
    std::string f;
    for (auto& p : fieldPath_) f += p;
    if (!f.empty() && f[0] == '.') f.erase(0, 1);
    return f;
}

std::string LoadContext::Where() const {
    std::string w = file_;
    if (!objectPath_.empty()) w += ": object \"" + objectPath_ + "\"";
    std::string f = FieldPath();
    if (!f.empty()) w += ": field \"" + f + "\"";
    return w;
}

void LoadContext::DeferObject(std::string path, std::function<void(GameObject*)> set) {
    deferred_.push_back({std::move(path), Where(), objectPath_, FieldPath(), false, {}, std::move(set), {}});
}

void LoadContext::DeferComponent(std::string path, std::function<bool(Component*)> accept,
                                 std::function<void(Component*)> set) {
    deferred_.push_back(
        {std::move(path), Where(), objectPath_, FieldPath(), true, std::move(accept), {}, std::move(set)});
}

void LoadContext::ReadFields(const TypeInfo& type, void* object, const json& fields) {
    if (!fields.is_object()) Fail("expected an object of fields for " + type.name);
    for (auto& [key, value] : fields.items()) {
        auto scope = Field(key);
        const FieldInfo* f = type.FindField(key);
        if (!f) Fail("unknown field of " + type.name);
        f->read(object, value, *this);
    }
}

namespace {

GameObject* FindFromRoots(const std::vector<GameObject*>& roots, const std::string& path) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto* r : roots) {
        if (r->name != head) continue;
        if (slash == std::string::npos) return r;
        if (auto* found = r->FindChild(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

void LoadContext::ResolveReferences(const std::vector<GameObject*>& roots) {
    for (auto& d : deferred_) {
        std::string objPath = d.path;
        std::string typeName;
        if (auto hash = d.path.find('#'); hash != std::string::npos) {
            objPath = d.path.substr(0, hash);
            typeName = d.path.substr(hash + 1);
        }
        GameObject* obj = FindFromRoots(roots, objPath);
        if (!obj) throw LoadError(d.where + ": no object at \"" + objPath + "\"");
        if (!d.component) {
            if (!typeName.empty())
                throw LoadError(d.where + ": expected an object path, found \"" + d.path + "\"");
            d.setObject(obj);
            continue;
        }
        Component* match = nullptr;
        for (auto& c : obj->components()) {
            if (!d.accept(c.get())) continue;
            if (!typeName.empty()) {
                const TypeInfo* t = c->Type();
                if (!t || !t->IsA(typeName)) continue;
            }
            match = c.get();
            break;
        }
        if (!match)
            throw LoadError(d.where + ": \"" + objPath + "\" has no component" +
                            (typeName.empty() ? std::string(" of the field's type") : " " + typeName));
        d.setComponent(match);
    }
    deferred_.clear();
}

namespace {

const std::vector<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",  "position",
                                              "rotation", "scale", "components", "children"};

std::unique_ptr<GameObject> BuildObject(Engine& engine, const json& j, const std::string& parentPath,
                                        LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object description");
    if (!j.contains("name") || !j["name"].is_string()) ctx.Fail("object without a \"name\"");
    std::string name = j["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.SetObject(path);
    for (auto& [key, _] : j.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
            ctx.Fail("unknown object key \"" + key + "\"");

    auto obj = std::make_unique<GameObject>(engine, name);
    obj->InternalSetDormant(true);
    if (j.contains("tag")) {
        auto s = ctx.Field("tag");
        ReadField(j["tag"], obj->tag, ctx);
    }
    if (j.contains("layer")) {
        auto s = ctx.Field("layer");
        ReadField(j["layer"], obj->layer, ctx);
        if (obj->layer < 0 || obj->layer > 31) ctx.Fail("layer must be 0 to 31");
    }
    if (j.contains("active")) {
        auto s = ctx.Field("active");
        bool active = true;
        ReadField(j["active"], active, ctx);
        obj->InternalSetActiveSelf(active);
    }
    if (j.contains("position")) {
        auto s = ctx.Field("position");
        ReadField(j["position"], obj->transform.localPosition, ctx);
    }
    if (j.contains("rotation")) {
        auto s = ctx.Field("rotation");
        if (j["rotation"].is_number())
            obj->transform.localEulerAngles = {0, 0, j["rotation"].get<float>()};
        else
            ReadField(j["rotation"], obj->transform.localEulerAngles, ctx);
    }
    if (j.contains("scale")) {
        auto s = ctx.Field("scale");
        ReadField(j["scale"], obj->transform.localScale, ctx);
    }
    if (j.contains("components")) {
        const json& comps = j["components"];
        if (!comps.is_array()) ctx.Fail("\"components\" must be a list");
        for (size_t i = 0; i < comps.size(); ++i) {
            const json& cj = comps[i];
            auto s = ctx.Field("components");
            auto si = ctx.Index(i);
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                ctx.Fail("a component needs a \"type\"");
            std::string typeName = cj["type"].get<std::string>();
            for (auto& [key, _] : cj.items())
                if (key != "type" && key != "enabled" && key != "fields")
                    ctx.Fail("unknown component key \"" + key + "\" (fields go under \"fields\")");
            const TypeInfo* type = Registry::Get().Find(typeName);
            if (!type || !type->isComponent) ctx.Fail("unknown component type \"" + typeName + "\"");
            if (!type->create) ctx.Fail("component type \"" + typeName + "\" cannot be created from data");
            auto comp = type->create();
            Component* raw = comp.get();
            obj->AttachComponent(std::move(comp));
            if (cj.contains("enabled")) {
                auto se = ctx.Field("enabled");
                bool en = true;
                ReadField(cj["enabled"], en, ctx);
                raw->SetEnabled(en);
            }
            if (cj.contains("fields")) {
                auto sf = ctx.Field(typeName);
                ctx.ReadFields(*type, static_cast<void*>(raw), cj["fields"]);
            }
        }
    }
    if (j.contains("children")) {
        const json& kids = j["children"];
        if (!kids.is_array()) ctx.Fail("\"children\" must be a list");
        for (auto& kj : kids) {
            auto child = BuildObject(engine, kj, path, ctx);
            ctx.SetObject(path);
            obj->InternalAdoptChild(std::move(child));
        }
    }
    return obj;
}

json ParseFile(const std::filesystem::path& file) {
    std::string err;
    auto text = Files::ReadAllText(file, &err);
    if (!text) throw LoadError(file.string() + ": " + err);
    try {
        return json::parse(*text);
    } catch (const json::exception& e) {  // also number overflows (out_of_range), not only syntax
        throw LoadError(file.string() + ": not valid JSON: " + e.what());
    }
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> BuildObjects(Engine& engine, const json& objects,
                                                      const std::string& label) {
    LoadContext ctx(label);
    if (!objects.is_array()) ctx.Fail("expected a list of objects");
    std::vector<std::unique_ptr<GameObject>> roots;
    for (auto& oj : objects) roots.push_back(BuildObject(engine, oj, "", ctx));
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    ctx.ResolveReferences(raw);
    return roots;
}

std::vector<std::unique_ptr<GameObject>> BuildSceneFile(Engine& engine, const std::filesystem::path& file) {
    json doc = ParseFile(file);
    LoadContext ctx(file.string());
    if (!doc.is_object()) ctx.Fail("a scene file holds an object with \"objects\"");
    for (auto& [key, _] : doc.items())
        if (key != "objects" && key != "name") ctx.Fail("unknown scene key \"" + key + "\"");
    if (!doc.contains("objects")) ctx.Fail("a scene file needs \"objects\"");
    return BuildObjects(engine, doc["objects"], file.string());
}

std::unique_ptr<GameObject> BuildTemplateFile(Engine& engine, const std::filesystem::path& file) {
    json doc = ParseFile(file);
    auto roots = BuildObjects(engine, json::array({doc}), file.string());
    return std::move(roots.front());
}

void Codec<Color>::Read(const json& j, Color& out, LoadContext& ctx) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& v : j)
            if (!v.is_number()) ctx.Fail("expected [r, g, b, a]");
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
               j.size() == 4 ? j[3].get<float>() : 1.f};
        return;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                unsigned long v = 0;
                try {
                    v = std::stoul(s.substr(1), nullptr, 16);
                } catch (...) {
                    ctx.Fail("bad colour \"" + s + "\"");
                }
                if (s.size() == 7) v = (v << 8) | 0xFF;
                out = {((v >> 24) & 0xFF) / 255.f, ((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f,
                       (v & 0xFF) / 255.f};
                return;
            }
        }
    }
    ctx.Fail("expected a colour [r, g, b, a] or \"#RRGGBB\"");
}

}  // namespace engine
