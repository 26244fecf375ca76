/*
 * Turns a room's hint file into a checked chain of steps, then answers from the player's facts
 * which step is done, ready or worth hinting at. Parse reads the steps through a Reader, whose
 * faults travel up as exceptions and come out as one message. It then links each step to those
 * that need it, and refuses the file unless the chain runs without loops to its last step. Offer,
 * Done and Ready work on the finished book and take their answers from HintFacts on every call, so
 * nothing about the player's progress is remembered here.
 */
#include "data/HintBook.h"

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <typeindex>

#include "platform/Files.h"
#include "platform/Reflect.h"

namespace {

using json = nlohmann::json;

// Thrown for a fault in the file's content by the helpers below, which do not know where they are.
// Conditions and Parse catch it and put the place in front, so it never leaves Parse.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks the name up in the table registered for the enum at run time; an enum without a table ends
// in the same fault as an unknown name. MAX is refused although the table may hold it, since
// HintCondition uses it as its unset value.
template <class E>
E EnumByName(const std::string& name, const char* what) {
    if (const auto* table = engine::EnumNames::Find(std::type_index(typeid(E))))
        for (const auto& [n, v] : *table)
            if (n == name && n != "MAX") return static_cast<E>(v);
    throw Fault("unknown " + std::string(what) + " \"" + name + "\"");
}

// The range is checked as long long before the value is narrowed to int. 3 passes, while 3.0, -1
// and 1001 are faults.
int Number(const json& j, const char* field) {
    if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() > 1000)
        throw Fault(std::string("\"") + field + "\" must be a whole number from 0 to 1000");
    return j.get<int>();
}

std::string Name(const json& j, const char* field) {
    if (!j.is_string() || j.get<std::string>().empty())
        throw Fault(std::string("\"") + field + "\" must be a name");
    return j.get<std::string>();
}

// Reads the conditions of one file. The same Reader must serve all its steps, because stepRefs
// gathers across them.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& objects) : objects_(objects) {}

    std::vector<std::string> stepRefs;  // every step a condition names, checked once all are read

    // An empty object list turns this check off, so a file can be read without its room.
    void CheckObject(const std::string& name) const {
        if (!objects_.empty() && std::find(objects_.begin(), objects_.end(), name) == objects_.end())
            throw Fault("the room has no object \"" + name + "\"");
    }

    // Reads one condition, calling itself for the parts of not and any. The rest of the code
    // relies on what is enforced here: exactly one kind, one part for a not, at least one for an
    // any, and a threshold or a list for progress.
    HintCondition Condition(const json& j) {
        if (!j.is_object() || j.empty())
            throw Fault("a condition must be an object such as {\"item\": \"KEY\"}");
        static const char* kinds[] = {"progress", "text",   "item", "diary", "step",
                                      "place",    "ending", "not",  "any"};
        std::string kind;
        // Goes through every kind even after a match, so that an object with two kinds is refused
        // instead of being read as whichever comes first in the list.
        for (const char* k : kinds)
            if (j.contains(k)) {
                if (!kind.empty()) throw Fault("a condition has both \"" + kind + "\" and \"" + k + "\"");
                kind = k;
            }
        if (kind.empty())
            throw Fault(
                "a condition needs one of progress, text, item, diary, step, place, ending, not, any");
        // Even a # note is refused inside a condition, though the file and its steps may carry
        // one.
        for (auto& [key, value] : j.items())
            if (key != kind && key != "atLeast" && key != "in")
                throw Fault("a " + kind + " condition has an unknown field \"" + key + "\"");
        HintCondition c;
        const json& v = j.at(kind);
        if (kind == "progress" || kind == "text") {
            c.kind = kind == "progress" ? HintCondition::Kind::Progress : HintCondition::Kind::Text;
            c.name = Name(v, kind.c_str());
            CheckObject(c.name);
            if (j.contains("in")) {
                if (kind != "progress" || !j.at("in").is_array() || j.at("in").empty())
                    throw Fault("\"in\" must be a list of progress numbers");
                for (const auto& n : j.at("in")) c.in.push_back(Number(n, "in"));
            }
            // A text condition has no list form, so for it the threshold is mandatory; progress
            // may give either.
            if (j.contains("atLeast")) c.atLeast = Number(j.at("atLeast"), "atLeast");
            if (!j.contains("atLeast") && !j.contains("in"))
                throw Fault("a " + kind + " condition needs \"atLeast\"" +
                            (kind == "progress" ? " or \"in\"" : ""));
            return c;
        }
        if (j.contains("atLeast") && kind != "place")
            throw Fault("\"atLeast\" belongs to progress, text and place");
        if (j.contains("in")) throw Fault("\"in\" belongs to progress");
        if (kind == "item") {
            c.kind = HintCondition::Kind::Item;
            c.item = EnumByName<ItemType>(Name(v, "item"), "item");
        } else if (kind == "diary") {
            c.kind = HintCondition::Kind::Diary;
            c.entry = EnumByName<DiaryType>(Name(v, "diary"), "diary entry");
        } else if (kind == "step") {
            c.kind = HintCondition::Kind::Step;
            c.name = Name(v, "step");
            // The step may stand further down in the file and not be read yet, so the name is only
            // noted here and Parse looks it up after the last step.
            stepRefs.push_back(c.name);
        } else if (kind == "place") {
            c.kind = HintCondition::Kind::Place;
            c.atLeast = Number(v, "place");
        } else if (kind == "ending") {
            c.kind = HintCondition::Kind::Ending;
            // False is refused, not read as the opposite; that is written {"not": {"ending":
            // true}}.
            if (!v.is_boolean() || !v.get<bool>()) throw Fault("\"ending\" must be true");
        } else if (kind == "not") {
            c.kind = HintCondition::Kind::Not;
            c.parts.push_back(Condition(v));
        } else {
            c.kind = HintCondition::Kind::Any;
            if (!v.is_array() || v.empty()) throw Fault("\"any\" must be a list of conditions");
            for (const auto& part : v) c.parts.push_back(Condition(part));
        }
        return c;
    }

    // Reads a step's list of conditions, all of which must hold. A missing or empty optional list
    // gives no conditions, which AllHold counts as true: a step without needs is ready from the
    // start. For the same reason a required list may not be empty, or the step would count as done
    // at once.
    std::vector<HintCondition> Conditions(const json& step, const char* field, bool required) {
        std::vector<HintCondition> out;
        if (!step.contains(field)) {
            if (required) throw Fault(std::string("no \"") + field + "\"");
            return out;
        }
        const json& list = step.at(field);
        if (!list.is_array()) throw Fault(std::string("\"") + field + "\" must be a list of conditions");
        if (required && list.empty()) throw Fault(std::string("\"") + field + "\" is empty");
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                out.push_back(Condition(list[i]));
            } catch (const Fault& f) {
                // Adds the field and position, and Parse adds the step and the file, giving for
                // instance: file: steps[2] "door": needs[0]: the room has no object "X".
                throw Fault(std::string(field) + "[" + std::to_string(i) + "]: " + f.what());
            }
        }
        return out;
    }

private:
    // A reference to the caller's list, which must outlive the Reader. Parse keeps both within one
    // call.
    const std::vector<std::string>& objects_;
};

// The empty string needs its own test, since all_of is true for no characters. "key_2" passes and
// "Key2" does not.
bool IsIdentifier(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    });
}

// Collects step names at any depth, so a step inside a not or an any counts as named too. A name
// can appear more than once.
void StepNames(const HintCondition& c, std::vector<std::string>& out) {
    if (c.kind == HintCondition::Kind::Step) out.push_back(c.name);
    for (const auto& p : c.parts) StepNames(p, out);
}

}  // namespace

std::optional<HintBook> HintBook::Parse(const std::string& text, const std::string& file,
                                        const std::vector<std::string>& objects, std::string* error) {
    auto fail = [&](const std::string& what) -> std::optional<HintBook> {
        if (error) *error = file + ": " + what;
        return std::nullopt;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, which must be
    // tested before anything else is asked of it.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not JSON");
    if (!j.is_object()) return fail("not a JSON object");
    // A misspelt field is refused instead of silently ignored; # is let through and never read, so
    // it can hold a note.
    for (auto& [key, value] : j.items())
        if (key != "room" && key != "end" && key != "steps" && key != "#")
            return fail("unknown field \"" + key + "\"");
    if (!j.contains("room") || !j["room"].is_string() || j["room"].get<std::string>().empty())
        return fail("no \"room\" (the scene's name)");
    if (!j.contains("steps") || !j["steps"].is_array() || j["steps"].empty())
        return fail("no \"steps\" (a list of the room's steps)");
    // Only the type can be checked here; whether the step exists is known once all steps are read.
    if (!j.contains("end") || !j["end"].is_string())
        return fail("no \"end\" (the id of the room's last step)");

    HintBook book;
    book.room_ = j["room"].get<std::string>();
    Reader reader(objects);
    // From a step's id to its position in steps_, used for finding duplicates, checking references
    // and building the links below.
    std::map<std::string, size_t> index;
    const json& steps = j["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        const json& s = steps[i];
        std::string where = "steps[" + std::to_string(i) + "]";
        try {
            if (!s.is_object()) throw Fault("a step must be an object");
            if (!s.contains("id") || !s["id"].is_string() || !IsIdentifier(s["id"].get<std::string>()))
                throw Fault("\"id\" must be a name of small letters, digits and _");
            HintStep step;
            step.id = s["id"].get<std::string>();
            where += " \"" + step.id + "\"";
            // Ids must be unique because conditions, the end field and Find all reach a step by
            // its id alone.
            if (index.count(step.id)) throw Fault("the id is used twice");
            for (auto& [key, value] : s.items())
                if (key != "id" && key != "object" && key != "needs" && key != "done" && key != "play" &&
                    key != "#")
                    throw Fault("unknown field \"" + key + "\"");
            step.object = s.contains("object") ? Name(s["object"], "object") : std::string();
            if (step.object.empty()) throw Fault("no \"object\" (where the step happens)");
            reader.CheckObject(step.object);
            step.needs = reader.Conditions(s, "needs", false);
            step.done = reader.Conditions(s, "done", true);
            if (s.contains("play")) {
                if (!s["play"].is_array()) throw Fault("\"play\" must be a list");
                // Stored as JSON text without being looked into. A step without the field gets an
                // empty list, so the string always parses as an array.
                step.play = s["play"].dump();
            } else {
                step.play = "[]";
            }
            // Must come before the push, while the size is still the position the new step will
            // take.
            index[step.id] = book.steps_.size();
            book.steps_.push_back(std::move(step));
        } catch (const Fault& f) {
            return fail(where + ": " + f.what());
        }
    }
    // Has to pass before the links are built: index[n] below would otherwise add an unknown name
    // with position 0 and link the wrong step.
    for (const auto& ref : reader.stepRefs)
        if (!index.count(ref))
            return fail("a condition names the step \"" + ref + "\", which the file does not have");
    const std::string end = j["end"].get<std::string>();
    if (!index.count(end))
        return fail("\"end\" names the step \"" + end + "\", which the file does not have");

    // Who needs whom: a step named in another's needs comes before it.
    std::vector<std::vector<size_t>> later(book.steps_.size());
    // later[a] lists the steps that need a, so the links run forward, towards the end. If b needs
    // a, then later[a] holds b.
    for (size_t i = 0; i < book.steps_.size(); ++i) {
        std::vector<std::string> names;
        for (const auto& c : book.steps_[i].needs) StepNames(c, names);
        for (const auto& n : names) later[index[n]].push_back(i);
        std::vector<std::string> ownDone;
        for (const auto& c : book.steps_[i].done) StepNames(c, ownDone);
        // Without this rule, judging a step done could lead to judging other steps, and two could
        // ask about each other in a circle.
        if (!ownDone.empty())
            return fail("steps \"" + book.steps_[i].id + "\": \"done\" may not name a step");
    }
    // The longest way to the end; a loop, or a step the end never needs, is a fault.
    std::vector<int> toEnd(book.steps_.size(), -1), state(book.steps_.size(), 0);
    const size_t endIndex = index[end];
    std::string loop;
    // Depth-first walk. State 0 is unvisited, 1 is on the current path and 2 is finished with its
    // result kept, so each step is worked out once. Meeting a step in state 1 means the path has
    // come back to itself, and the first such step is remembered for the message.
    std::function<int(size_t)> walk = [&](size_t i) -> int {
        if (state[i] == 2) return toEnd[i];
        if (state[i] == 1) {
            if (loop.empty()) loop = book.steps_[i].id;
            return -1;
        }
        state[i] = 1;
        // -1 stands for no way to the end. With b needing a, and the end needing both a and b, the
        // end gets 0, b gets 1 and a gets 2: the longer way through b wins over the direct one.
        int best = i == endIndex ? 0 : -1;
        for (size_t next : later[i]) {
            int d = walk(next);
            if (d >= 0) best = std::max(best, d + 1);
        }
        state[i] = 2;
        return toEnd[i] = best;
    };
    // Starts from every step, because a loop may be out of reach from the others.
    for (size_t i = 0; i < book.steps_.size(); ++i) walk(i);
    // Loops are reported first, since distances worked out around one mean nothing.
    if (!loop.empty()) return fail("the step \"" + loop + "\" needs itself, through the steps it needs");
    // A step that needs the last one would also fail the next check; testing it here names the
    // real cause.
    if (!later[endIndex].empty()) return fail("the last step \"" + end + "\" is needed by another step");
    for (size_t i = 0; i < book.steps_.size(); ++i) {
        if (toEnd[i] < 0)
            return fail("the step \"" + book.steps_[i].id + "\" leads nowhere: the last step \"" + end +
                        "\" does not need it, not even through other steps");
        book.steps_[i].toEnd = toEnd[i];
    }
    return book;
}

// Hands the text to Parse with the full path as the name used in its messages. When the read fails
// without a message of its own, one is made, so a given error string is never left empty on
// failure.
std::optional<HintBook> HintBook::Load(const std::filesystem::path& file,
                                       const std::vector<std::string>& objects, std::string* error) {
    std::string readError;
    auto text = engine::Files::ReadAllText(file, &readError);
    if (!text) {
        if (error) *error = readError.empty() ? file.string() + ": cannot read it" : readError;
        return std::nullopt;
    }
    return Parse(*text, file.string(), objects, error);
}

// The pointer leads into steps_ and must not be used after the book is gone.
const HintStep* HintBook::Find(const std::string& id) const {
    for (const auto& s : steps_)
        if (s.id == id) return &s;
    return nullptr;
}

// Judges one condition against the facts. Depth grows only when a condition leads on to another
// step; not and any pass it on unchanged, as their nesting is bounded by the file.
bool HintBook::Holds(const HintCondition& c, const HintFacts& facts, int depth) const {
    switch (c.kind) {
        case HintCondition::Kind::Progress: {
            int n = facts.Progress(c.name);
            // A list replaces the threshold entirely: with in holding 2 and 5, a progress of 3
            // does not hold, although it is above 2.
            if (!c.in.empty()) return std::find(c.in.begin(), c.in.end(), n) != c.in.end();
            return n >= c.atLeast;
        }
        case HintCondition::Kind::Text:
            return facts.TextNumber(c.name) >= c.atLeast;
        case HintCondition::Kind::Item:
            return facts.HasItem(c.item);
        case HintCondition::Kind::Diary:
            return facts.Knows(c.entry);
        case HintCondition::Kind::Step: {
            // Asks only whether the named step is done now, not whether its own needs were ever
            // met.
            const HintStep* s = Find(c.name);
            return s && DoneAt(*s, facts, depth + 1);
        }
        case HintCondition::Kind::Place:
            return facts.Place() >= c.atLeast;
        case HintCondition::Kind::Ending:
            return facts.Ended();
        case HintCondition::Kind::Not:
            // A not without parts is false, which also keeps parts[0] from being read when there
            // is none.
            return !c.parts.empty() && !Holds(c.parts[0], facts, depth);
        case HintCondition::Kind::Any:
            return std::any_of(c.parts.begin(), c.parts.end(),
                               [&](const HintCondition& p) { return Holds(p, facts, depth); });
    }
    return false;
}

// True for an empty list, which is what makes a step without needs ready.
bool HintBook::AllHold(const std::vector<HintCondition>& cs, const HintFacts& facts, int depth) const {
    return std::all_of(cs.begin(), cs.end(), [&](const HintCondition& c) { return Holds(c, facts, depth); });
}

bool HintBook::DoneAt(const HintStep& step, const HintFacts& facts, int depth) const {
    // "done" never names a step (the loader refuses it), so this goes one level deep.
    return depth < 4 && AllHold(step.done, facts, depth);
}

bool HintBook::Done(const HintStep& step, const HintFacts& facts) const {
    return DoneAt(step, facts, 0);
}

bool HintBook::Ready(const HintStep& step, const HintFacts& facts) const {
    return AllHold(step.needs, facts, 0);
}

const HintStep* HintBook::Offer(const HintFacts& facts) const {
    const HintStep* best = nullptr;
    for (const auto& s : steps_) {
        // Done is asked first, so a step whose result already shows is passed over even if its
        // needs no longer hold, for example because an item was used up.
        if (Done(s, facts) || !Ready(s, facts)) continue;
        // The strict comparison keeps the earlier step on a tie: with distances 2, 1 and 1 the
        // second step is offered.
        if (!best || s.toEnd < best->toEnd) best = &s;
    }
    return best;
}
