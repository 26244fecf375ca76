/*
 * Turns JSON descriptions of objects into trees of dormant GameObjects, throwing a LoadError at
 * the first problem found. Text is parsed, the nesting depth is checked, the objects are built
 * recursively, and only then are references between them resolved, since a field may name an
 * object that comes later in the file. One LoadContext per build carries the current object and
 * field path for error texts and holds the references still waiting. A scene's parse may come from
 * a worker thread through a single shared prefetch slot; templates are parsed on the spot. Roots
 * kept from earlier scenes replace their freshly built copies at the end.
 */
#include "platform/SceneLoader.h"

#include <future>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/EngineInternal.h"
#include "platform/Files.h"
#include "platform/Reflect.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"

namespace engine {

using nlohmann::json;

void LoadContext::Fail(const std::string& what) const {
    throw LoadError(Where() + ": " + what);
}

// Joins the pieces of the fields now being read, outermost first. A leading dot is cut, so pieces
// ".a" and ".b" give "a.b".
std::string LoadContext::FieldPath() const {
    std::string f;
    for (auto& p : fieldPath_) f += p;
    if (!f.empty() && f[0] == '.') f.erase(0, 1);
    return f;
}

// Builds the prefix of an error text, leaving out the parts not set yet: file "a.json", object
// "Hall/Door" and field "tag" give: a.json: object "Hall/Door": field "tag".
std::string LoadContext::Where() const {
    std::string w = file_;
    if (!objectPath_.empty()) w += ": object \"" + objectPath_ + "\"";
    std::string f = FieldPath();
    if (!f.empty()) w += ": field \"" + f + "\"";
    return w;
}

// Where() and the paths are stored as text now, because by the time the reference is resolved the
// context has moved on to other objects and fields.
void LoadContext::DeferObject(std::string path, std::function<void(GameObject*)> set) {
    deferred_.push_back({std::move(path), Where(), objectPath_, FieldPath(), false, {}, std::move(set), {}});
}

// The `true` marks a component reference; `accept` decides whether a candidate fits the field, and
// `set` runs only with a component that passed it.
void LoadContext::DeferComponent(std::string path, std::function<bool(Component*)> accept,
                                 std::function<void(Component*)> set) {
    deferred_.push_back(
        {std::move(path), Where(), objectPath_, FieldPath(), true, std::move(accept), {}, std::move(set)});
}

// Writes each JSON value into `object`, which must really be of the type that `type` describes, as
// the field readers get it as a bare pointer. A reader may defer a reference instead of setting
// it, so such fields are complete only after ResolveReferences.
void LoadContext::ReadFields(const TypeInfo& type, void* object, const json& fields) {
    if (!fields.is_object()) Fail("expected an object of fields for " + type.name);
    for (auto& [key, value] : fields.items()) {
        // Keeps the key in the error path until the end of this iteration, so it also covers
        // whatever f->read reports.
        auto scope = Field(key);
        const FieldInfo* f = type.FindField(key);
        if (!f) Fail("unknown field of " + type.name);
        f->read(object, value, *this);
    }
}

// Finds the target of each deferred reference below `roots` and hands it to its setter. Setters
// run one by one, so a failure part way leaves the earlier ones applied; callers must be ready to
// drop what they built.
void LoadContext::ResolveReferences(const std::vector<GameObject*>& roots) {
    for (auto& d : deferred_) {
        std::string objPath = d.path;
        std::string typeName;
        // A path may name a component type after the first '#': "Hall/Door#Lock" looks up the
        // object "Hall/Door" and wants its component of type "Lock". Without '#', typeName stays
        // empty and the field's own type decides.
        if (auto hash = d.path.find('#'); hash != std::string::npos) {
            objPath = d.path.substr(0, hash);
            typeName = d.path.substr(hash + 1);
        }
        GameObject* obj = FindByPath(roots, objPath);
        if (!obj) throw LoadError(d.where + ": no object at \"" + objPath + "\"");
        if (!d.component) {
            if (!typeName.empty())
                throw LoadError(d.where + ": expected an object path, found \"" + d.path + "\"");
            d.setObject(obj);
            continue;
        }
        Component* match = nullptr;
        // The first component in the object's order that passes both tests wins. IsA is asked
        // rather than comparing names, so a path can also name a base type.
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
    // Emptied so that the same context can collect and resolve a second round, as BuildObjectList
    // does for kept roots.
    deferred_.clear();
}

namespace {

// The complete set of keys an object may have; BuildObject refuses others, so a new key must be
// added here as well as read there.
const std::vector<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",  "position",
                                              "rotation", "scale", "components", "children"};

// Builds one object with its components and, by recursion, its children. The returned pointer owns
// the whole subtree, so an exception thrown half way frees what was built. CheckNesting must have
// run before, as it bounds the recursion.
std::unique_ptr<GameObject> BuildObject(Engine& engine, const json& j, const std::string& parentPath,
                                        LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object description");
    if (!j.contains("name") || !j["name"].is_string()) ctx.Fail("object without a \"name\"");
    std::string name = j["name"].get<std::string>();
    // A child "Door" of "Hall" gets "Hall/Door", a root just its name. Set in the context before
    // the other keys are checked, so their errors name this object.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.SetObject(path);
    for (auto& [key, _] : j.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
            ctx.Fail("unknown object key \"" + key + "\"");

    auto obj = std::make_unique<GameObject>(engine, name);
    // Done before tag, components or children are added, so everything attached below joins an
    // object that is already dormant.
    EngineInternal::SetDormant(*obj, true);
    if (j.contains("tag")) {
        auto s = ctx.Field("tag");
        ReadField(j["tag"], obj->tag, ctx);
    }
    if (j.contains("layer")) {
        auto s = ctx.Field("layer");
        ReadField(j["layer"], obj->layer, ctx);
        // Both ends are allowed, giving 32 layers. The check follows the write, but a bad value
        // never gets out because Fail throws and the object is dropped.
        if (obj->layer < 0 || obj->layer > 31) ctx.Fail("layer must be 0 to 31");
    }
    if (j.contains("active")) {
        auto s = ctx.Field("active");
        bool active = true;
        ReadField(j["active"], active, ctx);
        EngineInternal::SetActiveSelf(*obj, active);
    }
    if (j.contains("position")) {
        auto s = ctx.Field("position");
        ReadField(j["position"], obj->transform.localPosition, ctx);
    }
    if (j.contains("rotation")) {
        auto s = ctx.Field("rotation");
        // A single number is short for a turn about z: 90 becomes {0, 0, 90}. Anything else is
        // read as a full vector.
        if (j["rotation"].is_number())
            obj->transform.localEulerAngles = {0, 0, FloatOf(j["rotation"], ctx)};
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
            // These two scopes last for the whole iteration, so errors from the type, "enabled"
            // and the fields all carry the component's index.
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
            // Ownership passes to the object on the next line; the raw pointer stays usable
            // because the object keeps the component alive.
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
            // The child's build left the context at the child's own path, or deeper. Without this,
            // a later error in this object would be reported under the wrong one.
            ctx.SetObject(path);
            EngineInternal::AdoptChild(*obj, std::move(child));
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

// The scene file read ahead: which file (as it stood), and its parse. The
// worker goes on to read the pictures the scene names, so the frame that opens
// it does not; `work` is that worker.
struct Prefetch {
    std::filesystem::path file;
    std::filesystem::file_time_type written{};
    std::uintmax_t size = 0;
    std::future<json> parsed;
    std::future<void> work;
};

// The only slot there is, so at most one scene is read ahead at a time. It is a function's static,
// so it is made on first use.
Prefetch& PrefetchSlot() {
    static Prefetch slot;
    return slot;
}

// Takes the time and size by which a file is recognised as unchanged. The error_code overloads
// make a missing file a false result, not an exception.
bool Stamp(const std::filesystem::path& file, std::filesystem::file_time_type* written,
           std::uintmax_t* size) {
    std::error_code ec1, ec2;
    *written = std::filesystem::last_write_time(file, ec1);
    *size = std::filesystem::file_size(file, ec2);
    return !ec1 && !ec2;
}

// The file's parse: the one read ahead when it is of this file as it stands now.
json ParseSceneFile(const std::filesystem::path& file) {
    Prefetch& slot = PrefetchSlot();
    if (slot.parsed.valid() && slot.file == file) {
        // Moving the future out empties the slot, so one prefetch serves at most one load, even
        // when it turns out to be stale. Dropping it unread does not wait for the worker, since it
        // comes from a promise and not from std::async.
        std::future<json> parsed = std::move(slot.parsed);
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        // get() waits for a parse still under way and rethrows the LoadError of one that failed,
        // so the caller sees the same error as from ParseFile.
        if (Stamp(file, &written, &size) && written == slot.written && size == slot.size) return parsed.get();
    }
    return ParseFile(file);
}

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
// The strings of a document that could name sprites ("rooms/floor",
// "ui/icons:star"): a folder and a name, no spaces. Walked without recursion,
// as a document may nest deep.
std::vector<std::string> SpriteNamesIn(const json& doc) {
    std::vector<std::string> names;
    // Holds pointers into `doc`, which must stay unchanged during the walk. The names are copied
    // out, so the caller may move the document away afterwards.
    std::vector<const json*> todo{&doc};
    while (!todo.empty()) {
        const json* j = todo.back();
        todo.pop_back();
        if (j->is_structured()) {
            for (const json& v : *j) todo.push_back(&v);
        } else if (j->is_string()) {
            const std::string& s = j->get_ref<const std::string&>();
            if (s.size() < 256 && s.find('/') != std::string::npos && s.find(' ') == std::string::npos)
                names.push_back(s);
        }
    }
    return names;
}
#endif

}  // namespace

void PrefetchSceneFile(const std::filesystem::path& file) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)file;  // one thread: the file is read when the scene opens
#else
    Prefetch& slot = PrefetchSlot();
    // A repeated request for a file not yet taken costs nothing. Whether the file has changed
    // since is left to ParseSceneFile, which compares the stamps.
    if (slot.parsed.valid() && slot.file == file) return;
    Prefetch next;
    next.file = file;
    // The stamp is taken before the read: a file rewritten while the worker reads it will no
    // longer match at load time, and its parse is discarded.
    if (!Stamp(file, &next.written, &next.size)) return;  // the load itself says what is wrong
    // A promise of its own, apart from the async task's future, lets the load take the document as
    // soon as it is parsed, while the worker is still reading pictures.
    auto parse = std::make_shared<std::promise<json>>();
    next.parsed = parse->get_future();
    try {
        next.work = std::async(std::launch::async, [file, parse, folder = SpriteLoadFolder()] {
            json doc;
            try {
                doc = ParseFile(file);
            } catch (...) {
                // Hands the failure to whoever calls get(). Leaving the task without setting
                // either value or exception would give the loader a broken-promise error in place
                // of the LoadError.
                parse->set_exception(std::current_exception());
                return;
            }
            // The names must be collected before the next line moves the document out; from then
            // on it may belong to the loading thread.
            std::vector<std::string> names = SpriteNamesIn(doc);
            parse->set_value(std::move(doc));
            ReadSpritesAhead(folder, names);
        });
    } catch (const std::system_error&) {
        return;  // no thread to be had: the load reads the file
    }
    // Replacing `work` waits for the previous worker if it is still running, because releasing a
    // future from std::async blocks until its task ends.
    slot = std::move(next);
#endif
}

namespace {

// A parsed document is let go of on another thread: freeing thousands of
// values is not the opening frame's work.
void DisposeOfDocument(json doc) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)doc;
#else
    // Static so that this call need not wait: a local future would block in its destructor until
    // the freeing was done. Assigning a new one waits for the previous disposal, if unfinished.
    static std::future<void> disposal;
    try {
        // The swap moves the values into a temporary that dies inside the task, so they are freed
        // on that thread and not later with the closure.
        disposal = std::async(std::launch::async, [d = std::move(doc)]() mutable { json().swap(d); });
    } catch (const std::system_error&) {
        // no thread to be had: it goes here
    }
#endif
}

// Sets the reference fields of a kept object (and of its children) again from
// the scene file's description of its copy. Components pair up by type and
// order; parts the kept object lacks are left out.
void RereadReferences(GameObject& kept, const json& j, const std::string& path, LoadContext& ctx) {
    // BuildObject has already accepted this same description, so "type" and "name" are read here
    // without checking them again.
    if (j.contains("components") && j["components"].is_array()) {
        const json& comps = j["components"];
        for (size_t i = 0; i < comps.size(); ++i) {
            const json& cj = comps[i];
            if (!cj.contains("fields")) continue;
            std::string typeName = cj["type"].get<std::string>();
            // Counts the earlier components of the same type in the file. With Light, Door, Light
            // and i = 2, nth is 1: the search below passes the kept object's first Light, lowering
            // nth to 0, and stops at its second.
            size_t nth = 0;
            for (size_t k = 0; k < i; ++k)
                if (comps[k]["type"] == cj["type"]) ++nth;
            Component* match = nullptr;
            for (auto& c : kept.components())
                if (c->Type() && c->Type()->name == typeName && nth-- == 0) {
                    match = c.get();
                    break;
                }
            if (!match) continue;
            const TypeInfo& type = *match->Type();
            // Only fields that may hold references are read again; the other fields of the kept
            // object hold its live state and must not fall back to the file's values.
            json refs = json::object();
            for (auto& [key, value] : cj["fields"].items())
                if (const FieldInfo* f = type.FindField(key); f && f->mayReference) refs[key] = value;
            ctx.SetObject(path);
            auto s = ctx.Field("components");
            auto si = ctx.Index(i);
            auto sf = ctx.Field(typeName);
            ctx.ReadFields(type, static_cast<void*>(match), refs);
        }
    }
    if (!j.contains("children")) return;
    for (auto& kj : j["children"]) {
        std::string name = kj["name"].get<std::string>();
        // Children pair up by name, and the first of that name is taken.
        for (auto& child : kept.children())
            if (child->name == name) {
                RereadReferences(*child, kj, path + "/" + name, ctx);
                break;
            }
    }
}

// Building, resolving and destroying objects all walk the tree by recursion:
// the nesting is checked first, without recursion, so that a file nested
// thousands deep is refused instead of overflowing the stack.
constexpr size_t kMaxNesting = 256;
void CheckNesting(const std::vector<const json*>& objects, const std::string& label) {
    std::vector<std::pair<const json*, size_t>> todo;
    // Roots count as depth 1. An object at depth 256 may exist but not have a "children" list,
    // even an empty one, so the longest chain allowed is 256 objects.
    for (const json* o : objects) todo.emplace_back(o, 1);
    while (!todo.empty()) {
        auto [o, depth] = todo.back();
        todo.pop_back();
        if (!o->is_object() || !o->contains("children") || !(*o)["children"].is_array()) continue;
        if (depth >= kMaxNesting)
            throw LoadError(label + ": object \"" +
                            ((*o).contains("name") && (*o)["name"].is_string()
                                 ? (*o)["name"].get<std::string>().substr(0, 80)
                                 : std::string("?")) +
                            "\": field \"children\" nests objects more than " + std::to_string(kMaxNesting) +
                            " deep");
        for (auto& c : (*o)["children"]) todo.emplace_back(&c, depth + 1);
    }
}

// The objects are read where they lie: a copy of a parsed document recurses
// through all of it, and a value nested thousands deep would overflow the
// stack before the nesting checks could refuse it.
std::vector<std::unique_ptr<GameObject>> BuildObjectList(Engine& engine,
                                                         const std::vector<const json*>& objects,
                                                         const std::string& label,
                                                         const std::vector<GameObject*>& kept) {
    LoadContext ctx(label);
    CheckNesting(objects, label);
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const json* oj : objects) roots.push_back(BuildObject(engine, *oj, "", ctx));
    // References resolve among the file's roots, with a kept root standing in
    // for its copy.
    std::vector<GameObject*> raw;
    // Pairs the index of each copy with the kept root that replaces it, in rising order of index.
    std::vector<std::pair<size_t, GameObject*>> givesWay;
    for (size_t i = 0; i < roots.size(); ++i) {
        GameObject* keeper = nullptr;
        for (auto* k : kept)
            if (k->name == roots[i]->name) keeper = k;
        if (keeper) givesWay.emplace_back(i, keeper);
        raw.push_back(keeper ? keeper : roots[i].get());
    }
    // This first pass also proves that the references fit the kept roots: a path to a part that a
    // kept root lacks throws here, while those roots are still untouched.
    ctx.ResolveReferences(raw);
    if (givesWay.empty()) return roots;
    // Every path read here already resolved above (the copies hold the same
    // ones), so the kept roots change only once the load can no longer fail.
    for (auto& [index, keeper] : givesWay) RereadReferences(*keeper, *objects[index], keeper->name, ctx);
    // The first pass emptied the list, so this one sets only the references just read again for
    // the kept roots.
    ctx.ResolveReferences(raw);
    // Erased from the back so that the remaining indices stay right: with copies at 1 and 3,
    // removing 1 first would shift the other to 2.
    for (auto it = givesWay.rbegin(); it != givesWay.rend(); ++it)
        roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(it->first));
    return roots;
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> BuildObjects(Engine& engine, const json& objects,
                                                      const std::string& label,
                                                      const std::vector<GameObject*>& kept) {
    if (!objects.is_array()) LoadContext(label).Fail("expected a list of objects");
    std::vector<const json*> list;
    // Only pointers are gathered, so `objects` must outlive the call. The finished objects are
    // returned after all reading from it is over.
    for (const json& o : objects) list.push_back(&o);
    return BuildObjectList(engine, list, label, kept);
}

std::vector<std::unique_ptr<GameObject>> BuildSceneFile(Engine& engine, const std::filesystem::path& file,
                                                        const std::vector<GameObject*>& kept) {
    json doc = ParseSceneFile(file);
    LoadContext ctx(file.string());
    if (!doc.is_object()) ctx.Fail("a scene file holds an object with \"objects\"");
    for (auto& [key, _] : doc.items())
        if (key != "objects" && key != "name") ctx.Fail("unknown scene key \"" + key + "\"");
    if (!doc.contains("objects")) ctx.Fail("a scene file needs \"objects\"");
    auto roots = BuildObjects(engine, doc["objects"], file.string(), kept);
    // Reached only on success and after the last use of the document; when a build throws, the
    // document is freed on this thread as the exception passes.
    DisposeOfDocument(std::move(doc));
    return roots;
}

std::unique_ptr<GameObject> BuildTemplateFile(Engine& engine, const std::filesystem::path& file) {
    json doc = ParseFile(file);
    // One description in and no kept roots means exactly one root out, so front() always exists.
    auto roots = BuildObjectList(engine, {&doc}, file.string(), {});
    return std::move(roots.front());
}

// Accepts three or four numbers, used as they are with alpha 1 when left out, or a hex text of six
// or eight digits after '#'.
void Codec<Color>::Read(const json& j, Color& out, LoadContext& ctx) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& v : j)
            if (!v.is_number()) ctx.Fail("expected [r, g, b, a]");
        out = {FloatOf(j[0], ctx), FloatOf(j[1], ctx), FloatOf(j[2], ctx),
               j.size() == 4 ? FloatOf(j[3], ctx) : 1.f};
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
                // Six digits are widened to eight with full alpha, so one unpacking serves both
                // forms: "#FF8000" becomes 0xFF8000FF, which gives 1, about 0.5, 0 and 1.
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
