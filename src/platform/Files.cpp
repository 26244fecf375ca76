/*
 * Reads and writes whole files, and makes, renames and deletes files and folders, handing failures
 * back as a return value plus an optional text. Replacement goes through a temp file beside the
 * target: StageFile fills and flushes it, CommitFile renames it into place, and SyncFolder flushes
 * the folder that holds the name. These halves share no handle; they find the same temp file
 * because TempPathFor gives the same answer for a path throughout the process. The steps on this
 * path, like deletions and renames, first pass through FileCallPoint, which keeps the counters and
 * can stop the process for a test.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine::Files {

namespace fs = std::filesystem;

namespace {
// Callers may pass null when they don't want the reason, so messages go through here.
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Reads errno, so it must run before any cleanup call such as close or unlink, which could
// overwrite the value.
std::string Errno(const std::string& what, const fs::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

// For the crash tests: DR_TEST_STOP_AT_FILE_CALL=N stops the process (SIGSTOP)
// just before its Nth file call that changes the disk (each step of a durable
// write, a rename, each entry a folder's deletion removes), where the test
// kills it; DR_TEST_COUNT_FILE_CALLS=FILE writes the number of calls so far
// to FILE at each call, so that a test knows how many points there are.
unsigned long g_changes = 0;

// Must come directly before the call it stands for: with N=3, two calls have been made when the
// process stops and the third has not. The count is written before the stop, so it includes the
// pending call. The environment is read once, at the first call; an unset or non-numeric N gives
// 0, which never stops.
void FileCallPoint() {
    ++g_changes;
    static const long stopAt = [] {
        const char* v = std::getenv("DR_TEST_STOP_AT_FILE_CALL");
        return v ? std::strtol(v, nullptr, 10) : 0L;
    }();
    static const char* countTo = std::getenv("DR_TEST_COUNT_FILE_CALLS");
    static long calls = 0;
    ++calls;
    if (countTo && *countTo) {
        if (std::FILE* f = std::fopen(countTo, "w")) {
            std::fprintf(f, "%ld\n", calls);
            std::fclose(f);
        }
    }
    if (stopAt > 0 && calls == stopAt) std::raise(SIGSTOP);
}
}  // namespace

// An empty file gives an empty string, while nullopt means failure, so callers must test the
// optional and not the text.
std::optional<std::string> ReadAllText(const fs::path& file, std::string* error) {
    // A folder opens and reads as empty; it is no file.
    if (std::error_code ec; fs::is_directory(file, ec)) {
        SetError(error, file.string() + " is a folder, not a file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + file.string());
        return std::nullopt;
    }
    // Read at the size the file has, in one piece; whatever the size did not
    // tell (a file that grows, one that reports no size) follows.
    std::string text;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // If the file shrank after the size was taken, the second resize trims the text to what
    // arrived: size 100 with 60 bytes read leaves 60, and the stream is then at its end, so the
    // tail step is skipped.
    if (!ec && size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<size_t>(in.gcount()));
    }
    // Reading exactly the reported size doesn't set the end flag, so peek has to look for more.
    // With a size of 0 or an error the block above did nothing, and this step reads the whole
    // file.
    if (!in.bad() && !in.eof()) {
        in.clear();
        std::ostringstream rest;
        if (in.peek() != std::char_traits<char>::eof()) rest << in.rdbuf();
        text += rest.str();
    }
    if (in.bad()) {
        SetError(error, "cannot read " + file.string());
        return std::nullopt;
    }
    return text;
}

// Guards against a half-written target but doesn't flush to the disk; WriteDurably does that. It
// adds one to the change count per call and is no stopping point for the crash tests.
bool WriteAllText(const fs::path& file, const std::string& text, std::string* error) {
    ++g_changes;
    fs::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, "cannot create " + tmp.string());
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered bytes may fail only when they are pushed out, so the flush comes before the
        // state is checked.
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

// The process id keeps two processes from sharing a temp file, and TempOwner reads it back from
// the name. Staying in the target's folder keeps the rename within one file system, in the usual
// case.
fs::path TempPathFor(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid());
    return tmp;
}

// On success the temp file is left for CommitFile under the same path. Text written in one go
// passes four call points: create, write, flush, close. Empty text passes three and still yields
// an empty file.
bool StageFile(const fs::path& file, const std::string& text, std::string* error) {
    fs::path tmp = TempPathFor(file);
    // The message is built as an argument, before close and unlink run, so it still shows the
    // errno of the failed step. Pass -1 when there is no open descriptor to close.
    auto failed = [&](const std::string& why, int fd) {
        SetError(error, why);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    FileCallPoint();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(Errno("cannot create", tmp), -1);
    // A write may take only part of the text, so the loop goes on from what is done: 10 bytes with
    // 6 accepted leaves 4 for the next round. An interrupted write is retried and counts as
    // another call point.
    for (size_t done = 0; done < text.size();) {
        FileCallPoint();
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failed(Errno("cannot write", tmp), fd);
        done += static_cast<size_t>(n);
    }
    FileCallPoint();
    // The flush must succeed before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) return failed(Errno("cannot flush", tmp), fd);
    FileCallPoint();
    if (::close(fd) != 0) return failed(Errno("cannot close", tmp), -1);
    return true;
}

// Needs a successful StageFile for the same path in this process. The rename swaps the name in one
// step, so a reader sees either the old file or the new one.
bool CommitFile(const fs::path& file, std::string* error) {
    fs::path tmp = TempPathFor(file);
    FileCallPoint();
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        SetError(error, Errno("cannot replace", file));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool SyncFolder(const fs::path& dir, std::string* error) {
    FileCallPoint();
    // A bare file name has an empty parent path, which stands for the current folder here.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Errno("cannot open folder", dir));
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) SetError(error, Errno("cannot flush folder", dir));
    ::close(fd);
    return ok;
}

// Each step runs only if the one before it succeeded. A failure in the last step comes after the
// rename, so the target then already has the new text.
bool WriteDurably(const fs::path& file, const std::string& text, std::string* error) {
    return StageFile(file, text, error) && CommitFile(file, error) && SyncFolder(file.parent_path(), error);
}

bool KeepCopy(const fs::path& file, const fs::path& copy, std::string* error) {
    FileCallPoint();
    // A link can't be made over an existing name, so the earlier copy goes first; its absence is
    // fine.
    if (::unlink(copy.c_str()) != 0 && errno != ENOENT) {
        SetError(error, Errno("cannot replace", copy));
        return false;
    }
    FileCallPoint();
    // Both names now share one file. A later rename over `file` moves only that name, while
    // writing into the file in place would change both.
    if (::link(file.c_str(), copy.c_str()) == 0) return true;
    // These codes mean a link isn't possible here, for instance across file systems or at the link
    // limit, and lead to a real copy. Other errors are reported.
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK && errno != ENOSYS) {
        SetError(error, Errno("cannot keep a copy of", file));
        return false;
    }
    auto text = ReadAllText(file, error);
    if (!text) return false;
    return StageFile(copy, *text, error) && CommitFile(copy, error);
}

// For file "a.sav", "a.sav.tmp412" gives 412, while "a.sav.tmp" and "a.sav.tmp4x" give nullopt.
// The limit of nine digits keeps stol within even a 32-bit long, so it can't throw.
std::optional<long> TempOwner(const std::string& name, const std::string& file) {
    std::string prefix = file + ".tmp";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(digits);
}

// A path that can't be examined reads as absent, since the error code is dropped.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Makes missing parents too. An error is ignored if the folder is there in the end.
bool CreateDirectory(const fs::path& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec && !fs::is_directory(dir)) {
        SetError(error, "cannot create folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// One entry at a time, the deepest first, each a file call point, so that the
// crash tests can stop a deletion between any two of its entries.
bool DeleteDirectory(const fs::path& dir, std::string* error) {
    std::error_code ec;
    std::vector<fs::path> entries{dir};
    // Asks about the link itself, so a symbolic link to a folder is removed as one entry and the
    // folder it points to keeps its contents.
    if (fs::is_directory(fs::symlink_status(dir, ec)))
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            entries.push_back(it->path());
    if (ec) {
        SetError(error, "cannot delete folder " + dir.string() + ": " + ec.message());
        return false;
    }
    // The walk lists a folder before its contents, so going backwards empties it first: dir, a,
    // a/x, b is deleted as b, a/x, a, dir. The first failure ends the loop with the remaining
    // entries still in place.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        FileCallPoint();
        fs::remove(*it, ec);
        if (ec) {
            SetError(error, "cannot delete " + it->string() + ": " + ec.message());
            return false;
        }
    }
    return !fs::exists(fs::symlink_status(dir, ec));
}

// A file that doesn't exist counts as deleted, because remove reports that without an error.
bool DeleteFile(const fs::path& file, std::string* error) {
    std::error_code ec;
    FileCallPoint();
    fs::remove(file, ec);
    if (ec) {
        SetError(error, "cannot delete " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// An existing file at `to` is replaced.
bool Rename(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    FileCallPoint();
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, "cannot rename " + from.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// Compare two readings for a difference only: one WriteDurably adds several, and steps are counted
// before they run, so failed ones are included.
unsigned long ChangeCount() {
    return g_changes;
}

}  // namespace engine::Files
