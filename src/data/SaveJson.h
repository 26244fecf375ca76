#pragma once
// The JSON text of the list files: {"Items":[...]} with each record's members
// in field order and no whitespace. Reading accepts members in any order and
// ignores extra ones; a missing member or a value of the wrong kind is a fault.
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Records.h"

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SaveJson {

std::string ToJson(const std::vector<ItemData>& items);
std::string ToJson(const std::vector<Diary>& items);
std::string ToJson(const std::vector<E_Data>& items);
std::string ToJson(const std::vector<T_Data>& items);
std::string ToJson(const std::vector<M_Data>& items);

// Throws SaveFormatError naming the fault.
template <class T>
std::vector<T> FromJson(const std::string& json);

// The place file's text: decimal digits with an optional leading "-".
std::string PlaceToText(int place);
// Throws SaveFormatError unless the text is exactly such a 32-bit integer.
int PlaceFromText(const std::string& text);

}  // namespace SaveJson
