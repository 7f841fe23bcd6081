// Writing that fails: a full device, and a file that may not grow past a limit, which only
// POSIX systems give a program.
#include "common/series/csv.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace {

TEST(SeriesCsvFileOnAFullDevice, ReportsThatTheDiskIsFull) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    series::csvFile csv("/dev/full", {{"n", 2}, {"Aufrufe", 8}});
    EXPECT_FALSE(csv.good());
    EXPECT_EQ(csv.error(), "kein Platz mehr auf dem Datentraeger");
    csv.row({4, 20});
    EXPECT_FALSE(csv.close());
    EXPECT_EQ(csv.error(), "kein Platz mehr auf dem Datentraeger");
}

// Files may grow to `bytes` while this lives; writing past it fails instead of ending the
// program with SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*handler_)(int);
};

class SeriesCsvFileFull : public InScratchDirectory {};

TEST_F(SeriesCsvFileFull, KeepsTheRowsBeforeAFailureAndWritesNoneAfterIt) {
    const std::string header = std::string(series::csvByteOrderMark) + "n;Aufrufe\n";
    const std::string row = "10;1234567\n";
    {
        // Room for the header and two rows, not for a third.
        FileSizeLimit limit(header.size() + 2 * row.size() + 3);
        series::csvFile csv("reihe.csv", {{"n", 2}, {"Aufrufe", 8}});
        csv.row({10, 1234567});
        csv.row({10, 1234567});
        EXPECT_TRUE(csv.good());
        csv.row({10, 1234567});
        EXPECT_FALSE(csv.good());
        EXPECT_EQ(csv.error(), "die Datei wird zu gross");
        csv.row({1, 1});
        EXPECT_FALSE(csv.close());
    }
    // What fit of the third row stays; nothing of the fourth was tried.
    const std::string kept = read("reihe.csv");
    EXPECT_EQ(kept, (header + row + row + row).substr(0, header.size() + 2 * row.size() + 3));
}

} // namespace
