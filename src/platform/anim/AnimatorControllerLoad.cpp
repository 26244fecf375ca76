/*
 * Turns controller JSON into shared, read-only AnimatorController objects and caches them by name.
 * LoadAnimatorController checks the name, reads and parses the file, then hands the JSON to
 * ParseAnimatorController, which reads the states before the default state and the transitions
 * because those refer to states by index. The readers pass a Where down the tree; the first fault
 * throws a LoadError carrying its place in the file, and LoadAnimatorController turns that into
 * null plus an error text. The cache and the folder are static state, and changing the folder
 * empties the cache.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Reflect.h"
#include "platform/SceneLoader.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"

namespace engine {

using nlohmann::json;

namespace {

// Where in the file a fault lies, for messages: "<file>: state "Dark": track 2".
class Where {
public:
    explicit Where(std::string label) : text_(std::move(label)) {}
    // Builds a longer label and leaves this one unchanged, so one parent can label each of its
    // children in turn.
    Where Then(const std::string& part) const { return Where(text_ + ": " + part); }
    [[noreturn]] void Fail(const std::string& what) const { throw LoadError(text_ + ": " + what); }

    // Refuses keys outside the list, so a misspelt optional key such as "lop" stops the load
    // instead of quietly giving "loop" its default. The object check comes first because the named
    // lookups below need an object.
    void Keys(const json& j, std::initializer_list<const char*> allowed) const {
        if (!j.is_object()) Fail("expected an object, found " + std::string(j.type_name()));
        for (auto& [k, v] : j.items()) {
            bool ok = false;
            for (const char* a : allowed) ok = ok || k == a;
            if (!ok) Fail("unknown key \"" + k + "\"");
        }
    }
    // A key that is present must hold non-empty text even when it is optional. An empty result
    // therefore means the key is absent and no fallback was given, which is how callers test for
    // it.
    std::string String(const json& j, const char* key, bool required, std::string fallback = {}) const {
        // The lookup on a const json must not be made for an absent key, as it cannot insert one;
        // hence contains() first here and in the readers below.
        if (!j.contains(key)) {
            if (required) Fail("\"" + std::string(key) + "\" is missing");
            return fallback;
        }
        if (!j[key].is_string() || j[key].get<std::string>().empty())
            Fail("\"" + std::string(key) + "\" must be a non-empty string");
        return j[key].get<std::string>();
    }
    // The bound is inclusive and applies only to a value in the file; the fallback is returned
    // unchecked.
    double Number(const json& j, const char* key, double fallback, double lo) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number() || j[key].get<double>() < lo)
            Fail("\"" + std::string(key) + "\" must be a number of at least " + std::to_string(lo));
        return j[key].get<double>();
    }
    // Takes JSON true and false only; 0, 1 and "true" are refused.
    bool Bool(const json& j, const char* key, bool fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_boolean()) Fail("\"" + std::string(key) + "\" must be true or false");
        return j[key].get<bool>();
    }

private:
    std::string text_;
};

// Flattens a number or a list of numbers: 0.5 gives {0.5} and [1, 2, 3] gives {1, 2, 3}. An empty
// list counts as not numeric. After false, out may still hold the numbers before the first other
// element, so [1, "a"] leaves {1}.
bool NumbersOf(const json& v, std::vector<double>& out) {
    out.clear();
    if (v.is_number()) {
        out.push_back(v.get<double>());
        return true;
    }
    if (!v.is_array() || v.empty()) return false;
    for (auto& x : v) {
        if (!x.is_number()) return false;
        out.push_back(x.get<double>());
    }
    return true;
}

// Reads one track, which is either a list of sprite frames or a list of timed property values.
// With checkSprites off, sprite names are only checked for form and no sprite is loaded.
AnimationTrack ReadTrack(const json& j, const Where& at, bool checkSprites) {
    AnimationTrack t;
    at.Keys(j, {"sprites", "fps", "component", "path", "field", "keys", "stepped"});
    t.component = at.String(j, "component", false);
    t.path = at.String(j, "path", false);
    const bool hasSprites = j.contains("sprites"), hasKeys = j.contains("keys");
    // Equal flags mean both keys or neither, so one test refuses both cases.
    if (hasSprites == hasKeys) at.Fail("a track has either \"sprites\" (frames) or \"keys\" (a property)");
    if (hasSprites) {
        t.kind = AnimationTrack::Kind::Sprites;
        t.field = at.String(j, "field", false, "sprite");
        if (!j["sprites"].is_array() || j["sprites"].empty())
            at.Fail("\"sprites\" must be a non-empty list of sprite names");
        if (!j.contains("fps")) at.Fail("\"fps\" is missing");
        // Number accepts its lower bound, so an "fps" of 0 gets through here and is refused by the
        // next test.
        t.fps = at.Number(j, "fps", 0, 0);
        if (t.fps <= 0) at.Fail("\"fps\" must be above 0");
        if (j.contains("stepped")) at.Fail("\"stepped\" belongs to property tracks");
        for (size_t i = 0; i < j["sprites"].size(); ++i) {
            auto& s = j["sprites"][i];
            if (!s.is_string() || s.get<std::string>().empty())
                at.Fail("sprite " + std::to_string(i) + " must be a sprite name");
            std::string error;
            // The sprite is loaded only to find out whether it can be; the track keeps the name,
            // not the sprite.
            if (checkSprites && !LoadSprite(s.get<std::string>(), &error)) at.Fail(error);
            t.sprites.push_back(s.get<std::string>());
        }
        return t;
    }
    t.kind = AnimationTrack::Kind::Property;
    if (t.component.empty()) at.Fail("a property track needs \"component\" (a type name such as \"Image\")");
    t.field = at.String(j, "field", true);
    if (j.contains("fps")) at.Fail("\"fps\" belongs to sprite tracks");
    t.stepped = at.Bool(j, "stepped", false);
    const json& keys = j["keys"];
    if (!keys.is_array() || keys.empty()) at.Fail("\"keys\" must be a non-empty list of [time, value]");
    // Key 0 sets whether the track is numeric and how many numbers a value has; the later keys are
    // measured against it.
    bool numeric = true;
    size_t width = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        Where k = at.Then("key " + std::to_string(i));
        const json& key = keys[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) k.Fail("expected [time, value]");
        AnimationKey ak;
        ak.time = key[0].get<double>();
        ak.value = key[1];
        if (ak.time < 0) k.Fail("the time must not be negative");
        // Equal times pass: 0, 1, 1, 2 is accepted, while 0, 2, 1 fails at key 2.
        if (!t.keys.empty() && ak.time < t.keys.back().time) k.Fail("keys must be in time order");
        const bool isNumbers = NumbersOf(ak.value, ak.numbers);
        if (i == 0) {
            numeric = isNumbers;
            width = ak.numbers.size();
        }
        // Key 0 is compared with itself and so passes. The reference may point into t.keys, so it
        // must not be used after the push_back below, which can move the elements.
        const json& first = t.keys.empty() ? ak.value : t.keys.front().value;
        // JSON types are compared only for values that are not numeric, because 1 and 0.5 have
        // different number types in the library yet may share a track. The list test separates 1
        // from [1], which both have a width of 1.
        if (isNumbers != numeric || ak.numbers.size() != width ||
            (!numeric && ak.value.type() != first.type()) ||
            (numeric && ak.value.is_array() != first.is_array()))
            k.Fail("every key of a track needs the same kind of value");
        t.keys.push_back(std::move(ak));
    }
    if (!numeric) t.stepped = true;  // strings and flags cannot blend
    return t;
}

// Reads one state. Its messages go by index until the name is known, then by name.
AnimationState ReadState(const json& j, const Where& file, size_t index, bool checkSprites) {
    Where at = file.Then("state " + std::to_string(index));
    // Tested here as well as in Keys, because the name is read before Keys runs; that order lets
    // an unknown key be reported under the state's name.
    if (!j.is_object()) at.Fail("expected an object, found " + std::string(j.type_name()));
    AnimationState s;
    s.name = at.String(j, "name", true);
    at = file.Then("state \"" + s.name + "\"");
    at.Keys(j, {"name", "loop", "speed", "length", "tracks", "events", "onEnd"});
    s.loop = at.Bool(j, "loop", false);
    s.speed = at.Number(j, "speed", 1, 0);
    s.onEnd = at.String(j, "onEnd", false);
    if (s.loop && !s.onEnd.empty()) at.Fail("a looping state never ends, so it cannot have \"onEnd\"");
    // Grows to the latest end among tracks and events: tracks of 0.5 and 0.8 with an event at 1.0
    // give 1.0.
    double length = 0;
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) at.Fail("\"tracks\" must be a list");
        for (size_t i = 0; i < j["tracks"].size(); ++i) {
            s.tracks.push_back(
                ReadTrack(j["tracks"][i], at.Then("track " + std::to_string(i)), checkSprites));
            length = std::max(length, s.tracks.back().Length());
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) at.Fail("\"events\" must be a list");
        for (size_t i = 0; i < j["events"].size(); ++i) {
            Where e = at.Then("event " + std::to_string(i));
            const json& ev = j["events"][i];
            e.Keys(ev, {"time", "call"});
            AnimationEvent a;
            // Number would turn a missing time into 0, so absence has to be caught separately.
            if (!ev.contains("time")) e.Fail("\"time\" is missing");
            a.time = e.Number(ev, "time", 0, 0);
            a.call = e.String(ev, "call", true);
            length = std::max(length, a.time);
            s.events.push_back(std::move(a));
        }
        // The file may list events in any order. The stable sort puts them in time order and keeps
        // file order among events with equal times.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // An explicit length wins even when it is shorter than the content: "length": 0.5 with an
    // event at 1.0 stays 0.5.
    s.length = j.contains("length") ? at.Number(j, "length", 0, 0) : length;
    // Only looping states need a positive length; a state that does not loop may have length 0,
    // for instance with no tracks and no events.
    if (s.loop && s.length <= 0)
        at.Fail("a looping state needs a length above 0 (frames, keys or \"length\")");
    return s;
}

// A boolean declares a bool with that starting value, and the string "trigger" declares a trigger.
// This runs before the transitions are read, so their conditions can be checked against the
// declared kinds.
void ReadParameters(const json& j, const Where& at, AnimatorController& c) {
    if (!j.is_object())
        at.Fail("\"parameters\" must be an object of name: false/true (a bool) or \"trigger\"");
    for (auto& [name, v] : j.items()) {
        if (v.is_boolean())
            c.bools[name] = v.get<bool>();
        else if (v.is_string() && v.get<std::string>() == "trigger")
            c.triggers.insert(name);
        else
            at.Fail("parameter \"" + name + "\" must be false/true (a bool) or \"trigger\"");
    }
}

// Needs c's states to be complete, since it stores their indices. It also writes to c: a parameter
// that a condition uses without a declaration is added here.
AnimationTransition ReadTransition(const json& j, const Where& at, AnimatorController& c) {
    at.Keys(j, {"from", "to", "when", "atEnd"});
    AnimationTransition t;
    std::string from = at.String(j, "from", true), to = at.String(j, "to", true);
    // For "any", t.from keeps its default, and the checks below take a negative value to mean
    // "any".
    if (from != "any") {
        t.from = c.FindState(from);
        if (t.from < 0) at.Fail("no state \"" + from + "\" to go from");
    }
    t.to = c.FindState(to);
    if (t.to < 0) at.Fail("no state \"" + to + "\" to go to");
    t.atEnd = at.Bool(j, "atEnd", false);
    if (j.contains("when")) {
        if (!j["when"].is_array()) at.Fail("\"when\" must be a list of conditions");
        for (size_t i = 0; i < j["when"].size(); ++i) {
            Where w = at.Then("condition " + std::to_string(i));
            const json& cj = j["when"][i];
            AnimationCondition cond;
            if (cj.is_object() && cj.contains("trigger")) {
                w.Keys(cj, {"trigger"});
                cond.kind = AnimationCondition::Kind::Trigger;
                cond.parameter = w.String(cj, "trigger", true);
                // A name has one kind across the whole controller. As undeclared names are
                // registered on first use, a conflict between two transitions is caught too, at
                // the later one.
                if (c.bools.count(cond.parameter))
                    w.Fail("\"" + cond.parameter + "\" is a bool, not a trigger");
                c.triggers.insert(cond.parameter);
            } else if (cj.is_object() && cj.contains("bool")) {
                w.Keys(cj, {"bool", "is"});
                cond.parameter = w.String(cj, "bool", true);
                // Bool would fall back to true for a missing "is", so the key is demanded first.
                if (!cj.contains("is")) w.Fail("\"is\" is missing (true or false)");
                cond.value = w.Bool(cj, "is", true);
                if (c.triggers.count(cond.parameter))
                    w.Fail("\"" + cond.parameter + "\" is a trigger, not a bool");
                // emplace leaves an existing entry alone: a bool declared true keeps true, and an
                // undeclared one starts false.
                c.bools.emplace(cond.parameter, false);
            } else {
                w.Fail("expected {\"bool\": name, \"is\": true/false} or {\"trigger\": name}");
            }
            t.when.push_back(std::move(cond));
        }
    }
    // An empty "when" list counts the same as no list.
    if (t.when.empty() && !t.atEnd) at.Fail("a transition needs conditions (\"when\") or \"atEnd\": true");
    // Must come before the loop test below, which casts t.from to an unsigned index; a negative
    // one would land far outside the states.
    if (t.atEnd && t.from < 0) at.Fail("\"atEnd\" needs a state to go from, not \"any\"");
    if (t.atEnd && c.states[static_cast<size_t>(t.from)].loop)
        at.Fail("\"atEnd\" never happens: state \"" + from + "\" loops");
    return t;
}

std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> c;
    return c;
}
// Empty means that no folder was set, and AnimationFolder then works one out.
std::string& Folder() {
    static std::string f;
    return f;
}

}  // namespace

// Linear search that returns an index, or -1 when no name matches. The parser only appends states,
// so an index handed out during loading stays valid.
int AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// Throws LoadError at the first fault, so a caller never gets a half-read controller. It does not
// touch the cache.
std::shared_ptr<const AnimatorController> ParseAnimatorController(const json& j, const std::string& name,
                                                                  const std::string& fileLabel,
                                                                  bool checkSprites) {
    Where at(fileLabel);
    at.Keys(j, {"default", "parameters", "states", "transitions"});
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->file = fileLabel;
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        at.Fail("\"states\" must be a non-empty list");
    for (size_t i = 0; i < j["states"].size(); ++i) {
        AnimationState s = ReadState(j["states"][i], at, i, checkSprites);
        // Looked up before the state is appended, so it cannot match itself. Unique names make
        // every later lookup by name unambiguous.
        if (c->FindState(s.name) >= 0) at.Fail("state \"" + s.name + "\" is defined twice");
        c->states.push_back(std::move(s));
    }
    if (j.contains("default")) {
        std::string d = at.String(j, "default", true);
        c->defaultState = c->FindState(d);
        if (c->defaultState < 0) at.Fail("the default state \"" + d + "\" is not defined");
    }
    if (j.contains("parameters")) ReadParameters(j["parameters"], at, *c);
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) at.Fail("\"transitions\" must be a list");
        for (size_t i = 0; i < j["transitions"].size(); ++i)
            c->transitions.push_back(
                ReadTransition(j["transitions"][i], at.Then("transition " + std::to_string(i)), *c));
    }
    return c;
}

// The cache is keyed by name without the folder, so entries from the old folder would otherwise
// answer for the new one.
void SetAnimationFolder(std::string folder) {
    Folder() = std::move(folder);
    ClearAnimatorControllerCache();
}

// Tries the folder that was set, then the running engine's assets path, then the path built in at
// compile time.
std::string AnimationFolder() {
    if (!Folder().empty()) return Folder();
    if (auto* e = Engine::CurrentOrNull(); e && !e->assetsPath().empty())
        return e->assetsPath().string() + "/animations";
    return std::string(DR_SOURCE_ASSETS) + "/animations";
}

// Controllers still held elsewhere stay alive through their shared pointers; only later loads read
// the files again.
void ClearAnimatorControllerCache() {
    Cache().clear();
}

// Returns null on failure and writes the reason if error is given. Failures are not cached, so the
// next call tries the file again; on success error is left untouched.
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view nameView,
                                                                 std::string* error) {
    std::string name(nameView);
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    auto fail = [&](const std::string& why) -> std::shared_ptr<const AnimatorController> {
        if (error) *error = why;
        return nullptr;
    };
    // Keeps names below the animation folder: "ui/door" reads ui/door.json there, while "../door"
    // and "/door" are refused. The test is for two dots anywhere, so "a..b" is refused as well.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
        return fail("bad animation controller name \"" + name + "\"");
    std::string file = AnimationFolder() + "/" + name + ".json";
    std::string why;
    auto text = Files::ReadAllText(file, &why);
    if (!text) return fail("animation controller \"" + name + "\": " + why);
    json j;
    try {
        j = json::parse(*text);
    } catch (const json::parse_error& e) {
        return fail(file + ": not valid JSON: " + e.what());
    }
    try {
        auto c = ParseAnimatorController(j, name, file);
        // Stored only once parsing has succeeded, under the name as the caller gave it.
        Cache()[name] = c;
        return c;
    } catch (const LoadError& e) {
        return fail(e.what());
    }
}

// Null and the empty string both mean "no controller" and are not errors; a name that fails to
// load is.
void Codec<std::shared_ptr<const AnimatorController>, void>::Read(
    const json& j, std::shared_ptr<const AnimatorController>& out, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out = nullptr;
        return;
    }
    if (!j.is_string())
        ctx.Fail("expected an animation controller name, found " + std::string(j.type_name()));
    std::string error;
    out = LoadAnimatorController(j.get<std::string>(), &error);
    if (!out) ctx.Fail(error);
}

}  // namespace engine
