/*
 * Splits a text into lines up front and turns their tokens into checked values. A parser loops on
 * done and take, and the helpers receive the Reader so that a bad token can fail with the file and
 * the number of the line last taken. Since fail throws, a helper that returns has produced a valid
 * value.
 */
#include "Reader.h"

#include <cctype>
#include <charconv>

namespace pixelart {

// The base is initialised before the members, so the message reads file before it is moved away.
ParseError::ParseError(std::string file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what),
      file_(std::move(file)),
      line_(line) {}

Reader::Reader(std::string_view text, std::string file) : file_(std::move(file)) {
    // Some editors start a UTF-8 file with a byte-order mark; it is not art.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t start = 0;
    // A final newline adds no extra line, but blank lines inside are kept so that numbering stays
    // true: "a\n\nb\n" gives three lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

const std::string& Reader::take() {
    // Numbers count from 1. Callers must see done() return false first, as the index is not
    // checked here.
    line_ = static_cast<int>(next_) + 1;
    return lines_[next_++];
}

bool IsBlankOrComment(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    return i == std::string_view::npos || line.substr(i, 2) == "//";
}

std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
        i = line.find_first_not_of(" \t", i);
        if (i == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", i);
        if (end == std::string_view::npos) end = line.size();
        out.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// from_chars skips no spaces and takes no leading plus. Comparing ptr with the end rejects "12px",
// and ec catches values too large for int; "-3" passes, so range checks are left to callers.
int ParseInt(const Reader& r, const std::string& token, const char* what) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || ptr != token.data() + token.size())
        r.fail(std::string(what) + " must be a whole number, not \"" + token + "\"");
    return value;
}

float ParseFloat(const Reader& r, const std::string& token, const char* what) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || ptr != token.data() + token.size())
        r.fail(std::string(what) + " must be a number, not \"" + token + "\"");
    return value;
}

Color ParseHexColor(const Reader& r, const std::string& token) {
    if (token.size() != 7 && token.size() != 9)
        r.fail("colour \"" + token + "\" is not #RRGGBB or #RRGGBBAA");
    if (token[0] != '#') r.fail("colour \"" + token + "\" must start with #");
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // Seven characters give three rounds and nine give four, so without an alpha pair the preset
    // 255 stays: "#FF8000" becomes 255, 128, 0, 255.
    for (std::size_t p = 0; p * 2 + 1 < token.size(); ++p) {
        const char* begin = token.data() + 1 + p * 2;
        unsigned value = 0;
        auto [ptr, ec] = std::from_chars(begin, begin + 2, value, 16);
        if (ec != std::errc() || ptr != begin + 2)
            r.fail("colour \"" + token + "\" has a digit that is not hexadecimal");
        parts[p] = static_cast<std::uint8_t>(value);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

void CheckName(const Reader& r, const std::string& name, const char* what) {
    bool ok = !name.empty();
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') ok = false;
    if (!ok) r.fail(std::string(what) + " \"" + name + "\" may hold only letters, digits, _ and -");
}

void ExpectCount(const Reader& r, const std::vector<std::string>& tokens, std::size_t count,
                 const char* usage) {
    // Callers run this before indexing the tokens, so that a short line fails cleanly.
    if (tokens.size() != count) r.fail(std::string("expected \"") + usage + "\"");
}

}  // namespace pixelart
