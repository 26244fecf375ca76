#pragma once
// Strict number reading and compact number writing for the text formats of
// the command line and replay files: the whole text must be the number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::app {

// A finite decimal number ("0.5", "12", "-3.25", "1e-3"); no "nan", "inf" or trailing text.
std::optional<double> ParseNumber(std::string_view text);
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);

// Fixed point with at most `decimals` digits, trailing zeros dropped: 0.5 -> "0.5", 2 -> "2".
std::string FormatNumber(double value, int decimals);

}  // namespace engine::app
