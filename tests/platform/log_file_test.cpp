// The log file on a disk that fills up mid-run: the run goes on, it is said
// once, and the lines after the disk has room again are written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(LogFile, ALineTheDiskRefusesIsLostButTheLinesAfterItAreWritten) {
    fs::path file = fs::temp_directory_path() / ("dr_log_full_" + std::to_string(::getpid()) + ".txt");
    engine::Log::SetQuiet(true);
    ASSERT_TRUE(engine::Log::OpenFile(file));
    engine::Log::Write("before the disk is full");
    // A file-size limit stands in for a full disk: writes past it fail.
    auto old = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(fs::file_size(file));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::Log::Write("lost one");
    engine::Log::Write("lost two");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, old);
    engine::Log::Write("after the disk has room");
    EXPECT_FALSE(engine::Log::CloseFile()) << "the run must know that lines were lost";
    engine::Log::SetQuiet(false);
    auto text = engine::Files::ReadAllText(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("before the disk is full\n", 0), 0u) << *text;
    EXPECT_TRUE(text->ends_with("after the disk has room\n")) << *text;
    fs::remove(file);
}

}  // namespace
