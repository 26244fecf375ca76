#include "platform/Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::Files {

namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

std::optional<std::string> ReadAllText(const fs::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + file.string());
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        SetError(error, "cannot read " + file.string());
        return std::nullopt;
    }
    return ss.str();
}

bool WriteAllText(const fs::path& file, const std::string& text, std::string* error) {
    fs::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, "cannot create " + tmp.string());
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            SetError(error, "cannot write " + tmp.string());
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        SetError(error, "cannot replace " + file.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool CreateDirectory(const fs::path& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec && !fs::is_directory(dir)) {
        SetError(error, "cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool DeleteDirectory(const fs::path& dir, std::string* error) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec) {
        SetError(error, "cannot delete folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return !fs::exists(dir, ec);
}

bool DeleteFile(const fs::path& file, std::string* error) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) {
        SetError(error, "cannot delete " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Rename(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, "cannot rename " + from.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine::Files
