// Writing that fails: a full device, and a file that may not grow past a limit, which only
// POSIX systems give a program.
#include "common/series/csv.h"
#include "common/testing/failing_disk.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

class SeriesCsvFileFull : public InScratchDirectory {};

TEST_F(SeriesCsvFileFull, SaysSoWritesNoMoreRowsAndLeavesTheOldFileAsItWas) {
    write("reihe.csv", "die alte Reihe\n");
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
    // A cut table never stands under the name, and nothing is left beside it.
    EXPECT_EQ(read("reihe.csv"), "die alte Reihe\n");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "reihe.csv");
    }
    EXPECT_EQ(files, 1u);
}

} // namespace
