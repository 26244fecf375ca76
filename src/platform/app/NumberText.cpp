#include "platform/app/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::app {

namespace {
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars also reads "inf" and "nan", which no time or position may be.
    auto v = ParseWhole<double>(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    return ParseWhole<std::uint64_t>(text);
}

std::string FormatNumber(double value, int decimals) {
    // Sized to the number: a large value written whole, never cut off.
    int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (size <= 0) return "0";
    std::string s(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%.*f", decimals, value);
    s.resize(static_cast<size_t>(size));
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

}  // namespace engine::app
