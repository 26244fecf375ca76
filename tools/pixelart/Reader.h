#pragma once
// Line-by-line reading shared by the palette, frame and canvas parsers.
#include <string>
#include <string_view>
#include <vector>

#include "Art.h"

namespace pixelart {

class Reader {
public:
    Reader(std::string_view text, std::string file);

    bool done() const { return next_ >= lines_.size(); }
    // The next line; its number becomes the one that errors report.
    const std::string& take();
    int line() const { return line_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void fail(const std::string& what) const { throw ParseError(file_, line_, what); }

private:
    std::string file_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    int line_ = 0;
};

// Blank lines and "//" comments carry nothing.
bool IsBlankOrComment(std::string_view line);
std::vector<std::string> Tokens(std::string_view line);

int ParseInt(const Reader& r, const std::string& token, const char* what);
float ParseFloat(const Reader& r, const std::string& token, const char* what);
Color ParseHexColor(const Reader& r, const std::string& token);
// Frame names become file names, so they stay plain.
void CheckName(const Reader& r, const std::string& name, const char* what);
void ExpectCount(const Reader& r, const std::vector<std::string>& tokens, std::size_t count,
                 const char* usage);

}  // namespace pixelart
