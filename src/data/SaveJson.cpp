/*
 * Turns record lists into JSON text and back, and the place number into decimal text. Writing uses
 * one Record overload per record type, and Write wraps the results in "Items". Reading starts in
 * FromJson, which checks the outer shape and hands each element to the Parse specialisation for
 * its type. The field readers check presence, kind and range, and the faults they find leave
 * through Fail, so a caller gets a complete list or an exception, not a partial list.
 */
#include "data/SaveJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace SaveJson {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& what) {
    throw SaveFormatError(what);
}

// The float's shortest decimal form, so 0.3f is written 0.3 and not as the
// nearest double's seventeen digits; reading it back gives the same float.
double ShortestDouble(float v) {
    // The shortest form of a float is well under 32 characters, so the write cannot run out of
    // room.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}

// The result refers into the record and lives only as long as it does. The index serves the error
// text alone.
const Json& Member(const Json& record, const char* name, size_t index) {
    auto it = record.find(name);
    if (it == record.end()) Fail("record " + std::to_string(index) + " has no \"" + name + "\"");
    return *it;
}

// Both bounds are inclusive. The parser stores non-negative numbers as unsigned, and that branch
// compares only with hi, so lo must be zero or negative and hi must not be negative, as with the
// callers below.
std::int64_t Integer(const Json& record, const char* name, size_t index, std::int64_t lo, std::int64_t hi) {
    const Json& v = Member(record, name, index);
    if (!v.is_number_integer())
        Fail("record " + std::to_string(index) + " \"" + name + "\" is not an integer");
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                               : (v.get<std::int64_t>() < lo || v.get<std::int64_t>() > hi))
        Fail("record " + std::to_string(index) + " \"" + name + "\" is out of range");
    return v.is_number_unsigned() ? static_cast<std::int64_t>(v.get<std::uint64_t>()) : v.get<std::int64_t>();
}

// Only the 32-bit range is checked here, so a number that matches no enumerator still passes.
template <class E>
E Enum(const Json& record, const char* name, size_t index) {
    return static_cast<E>(Integer(record, name, index, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()));
}

bool Bool(const Json& record, const char* name, size_t index) {
    const Json& v = Member(record, name, index);
    if (!v.is_boolean()) Fail("record " + std::to_string(index) + " \"" + name + "\" is not true or false");
    return v.get<bool>();
}

float Float(const Json& record, const char* name, size_t index) {
    const Json& v = Member(record, name, index);
    if (!v.is_number()) Fail("record " + std::to_string(index) + " \"" + name + "\" is not a number");
    double d = v.get<double>();
    // The range is tested before the cast because converting a double too large for a float is
    // undefined; 1e39 fails here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        Fail("record " + std::to_string(index) + " \"" + name + "\" is out of range");
    return static_cast<float>(d);
}

// ordered_json keeps insertion order, so the order of the pairs is the order in the file. The
// names must match those that Parse asks for.
Json Record(const ItemData& r) {
    return Json{{"MyType", ToInt(r.MyType)}, {"isGain", r.isGain}};
}
Json Record(const Diary& r) {
    return Json{{"MyType", ToInt(r.MyType)}, {"isOpen", r.isOpen}};
}
Json Record(const E_Data& r) {
    return Json{{"MyEp", ToInt(r.MyEp)}, {"MyKey", r.MyKey}, {"openNum", r.openNum}};
}
Json Record(const T_Data& r) {
    return Json{{"MyKey", r.MyKey}, {"isClear", r.isClear}};
}
// Whole values are written without a fraction ("Value":0), like the rest of the game's data.
Json FloatValue(float v) {
    // The bound keeps the cast to an integer well inside 64 bits. 1.0f is written as 1, while 0.5f
    // goes on to ShortestDouble and is written as 0.5.
    if (std::isfinite(v) && std::fabs(v) < 1e9f && v == std::trunc(v))
        return Json(static_cast<std::int64_t>(v));
    return Json(ShortestDouble(v));
}

Json Record(const M_Data& r) {
    return Json{{"MyKey", ToInt(r.MyKey)}, {"Value", FloatValue(r.Value)}};
}

// There is no general body: a new record type needs a specialisation here, a Record overload, a
// ToJson overload and an instantiation of FromJson.
template <class T>
T Parse(const Json& j, size_t i);

template <>
ItemData Parse<ItemData>(const Json& j, size_t i) {
    return {Enum<ItemType>(j, "MyType", i), Bool(j, "isGain", i)};
}
template <>
Diary Parse<Diary>(const Json& j, size_t i) {
    return {Enum<DiaryType>(j, "MyType", i), Bool(j, "isOpen", i)};
}
template <>
E_Data Parse<E_Data>(const Json& j, size_t i) {
    // The limit is held in 64 bits, so 4294967295 is accepted and 4294967296 is refused instead of
    // wrapping to 0.
    constexpr std::int64_t kMax = std::numeric_limits<std::uint32_t>::max();
    return {Enum<EPISODE>(j, "MyEp", i), static_cast<std::uint32_t>(Integer(j, "MyKey", i, 0, kMax)),
            static_cast<std::uint32_t>(Integer(j, "openNum", i, 0, kMax))};
}
template <>
T_Data Parse<T_Data>(const Json& j, size_t i) {
    return {static_cast<std::int32_t>(Integer(j, "MyKey", i, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max())),
            Bool(j, "isClear", i)};
}
template <>
M_Data Parse<M_Data>(const Json& j, size_t i) {
    return {Enum<MenuType>(j, "MyKey", i), Float(j, "Value", i)};
}

template <class T>
std::string Write(const std::vector<T>& items) {
    // Starting from an explicit array makes an empty list come out as {"Items":[]}; a default
    // value would be written as null, which FromJson refuses.
    Json list = Json::array();
    for (const T& r : items) list.push_back(Record(r));
    Json doc = Json::object();
    doc["Items"] = std::move(list);
    return doc.dump();
}

}  // namespace

std::string ToJson(const std::vector<ItemData>& items) {
    return Write(items);
}
std::string ToJson(const std::vector<Diary>& items) {
    return Write(items);
}
std::string ToJson(const std::vector<E_Data>& items) {
    return Write(items);
}
std::string ToJson(const std::vector<T_Data>& items) {
    return Write(items);
}
std::string ToJson(const std::vector<M_Data>& items) {
    return Write(items);
}

template <class T>
std::vector<T> FromJson(const std::string& json) {
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded()) Fail("not JSON");
    if (!doc.is_object()) Fail("not a JSON object");
    auto items = doc.find("Items");
    if (items == doc.end()) Fail("no \"Items\" list");
    if (!items->is_array()) Fail("\"Items\" is not a list");
    std::vector<T> out;
    out.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        const Json& r = (*items)[i];
        if (!r.is_object()) Fail("record " + std::to_string(i) + " is not an object");
        out.push_back(Parse<T>(r, i));
    }
    return out;
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here.
template std::vector<ItemData> FromJson<ItemData>(const std::string&);
template std::vector<Diary> FromJson<Diary>(const std::string&);
template std::vector<E_Data> FromJson<E_Data>(const std::string&);
template std::vector<T_Data> FromJson<T_Data>(const std::string&);
template std::vector<M_Data> FromJson<M_Data>(const std::string&);

std::string PlaceToText(int place) {
    return std::to_string(place);
}

int PlaceFromText(const std::string& text) {
    if (text.empty()) Fail("no number");
    // For "-" alone, start equals the length and the text is refused. The loop then turns away
    // blanks, a plus sign and a trailing newline.
    size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) Fail("not a decimal integer");
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') Fail("not a decimal integer");
    int value = 0;
    // from_chars reports overflow instead of wrapping: 2147483647 is read, 2147483648 ends as "out
    // of range".
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) Fail("out of range");
    return value;
}

}  // namespace SaveJson
