// The CSV table reader: lines, then fields split at commas outside quotes,
// quotes trimmed from both ends, backslashes dropped, numbers converted.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "base/GameFramework.h"
#include "platform/Engine.h"
#include "platform/Log.h"

const std::string GameFramework::LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
const std::string GameFramework::SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
const std::array<char, 1> GameFramework::TRIM_CHARS = {'"'};

namespace {

// The two splits below apply LINE_SPLIT_RE and SPLIT_RE in one pass each, with
// the same results as a regex split that keeps empty pieces at both ends ("a,"
// gives "a" and "", an empty text one empty piece). The field pattern's
// lookahead rescans the rest of the line at every comma, which costs the
// square of the line's length; counting quotes once gives the same answer.

// CR LF and LF CR are one break each; a lone CR or LF is one too.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') continue;
        out.emplace_back(text.substr(start, i - start));
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) ++i;
        start = i + 1;
    }
    out.emplace_back(text.substr(start));
    return out;
}

// A comma splits when an even number of quotes follows it on its line, that is
// when it stands outside any quoted section.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> out;
    size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            out.emplace_back(line, start, i - start);
            start = i + 1;
        }
    }
    out.emplace_back(line, start);
    return out;
}

// Spreadsheet programs begin a UTF-8 file with a byte-order mark; it is not
// part of the first column's name.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view StripBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Decimal digits with an optional sign, blanks around allowed.
bool ParseInt(std::string_view s, std::int32_t& out) {
    s = StripBlanks(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+' || (s.front() == '-' && s.size() > 1 && s[1] == '+')) return false;
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Plain decimal notation with an optional exponent (no thousands separators,
// no "inf" or "nan"), read the same in every locale.
bool ParseFloat(std::string_view s, float& out) {
    s = StripBlanks(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    size_t i = s.front() == '-' ? 1 : 0;
    if (i < s.size() && !(s[i] == '.' || (s[i] >= '0' && s[i] <= '9'))) return false;
    auto res = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(out);
}

GameFramework::CsvValue Convert(std::string field) {
    size_t first = field.find_first_not_of('"');
    if (first == std::string::npos) {
        field.clear();
    } else {
        field.erase(0, first);
        field.erase(field.find_last_not_of('"') + 1);
    }
    std::erase(field, '\\');
    std::int32_t i = 0;
    if (ParseInt(field, i)) return i;
    float f = 0;
    if (ParseFloat(field, f)) return f;
    return field;
}

}  // namespace

std::vector<GameFramework::CsvRow> GameFramework::ParseCsv(const std::string& text) {
    std::vector<CsvRow> rows;
    auto lines = SplitLines(WithoutByteOrderMark(text));
    if (lines.size() <= 1) return rows;
    auto header = SplitFields(lines[0]);
    for (size_t n = 1; n < lines.size(); ++n) {
        auto values = SplitFields(lines[n]);
        if (values.empty() || values[0].empty()) continue;
        CsvRow row;
        for (size_t j = 0; j < header.size() && j < values.size(); ++j) row[header[j]] = Convert(values[j]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<GameFramework::CsvRow> GameFramework::Read(const std::string& file) {
    auto* engine = engine::Engine::CurrentOrNull();
    auto text = engine ? engine->LoadTextResource(file) : std::nullopt;
    if (!text) {
        engine::Log::Error("text table \"" + file + "\" not found among the resources; it reads as empty");
        return {};
    }
    return ParseCsv(*text);
}

void GameFramework::TestCsv(const std::string& flie) {
    for (const CsvRow& row : Read(flie)) {
        auto it = row.find("Index");
        if (it == row.end()) continue;
        std::visit(
            [](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    engine::Log::Write(v);
                } else {
                    char buf[32];
                    auto res = std::to_chars(buf, buf + sizeof buf, v);
                    engine::Log::Write(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
                }
            },
            it->second);
    }
}
