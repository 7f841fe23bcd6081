// Writing that fails: a full device, and a file that may not grow past a limit (the
// spreadsheet file and the plot), which only POSIX systems give a program.
#include "common/series/csv.h"
#include "common/series/output.h"
#include "common/series/svg.h"
#include "common/testing/capture.h"
#include "common/testing/failing_disk.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

class SeriesSvgFileFull : public InScratchDirectory {};

TEST_F(SeriesSvgFileFull, IsToldOnceAndTheSeriesEndsWithAFailure) {
    const series::chart about{"Damenproblem", "n", "Aufrufe"};
    const std::vector<series::point> points{{4, 20}, {5, 6}, {6, 400}};
    const std::string first = series::svgPlot(about, {points[0]});
    const std::string all = series::svgPlot(about, points);
    // Room for the plot of the first point, not for the plot of all three.
    const std::size_t room = std::max(first.size(), series::svgPlot(about, {}).size());
    ASSERT_GT(all.size(), room);
    std::string told;
    int status = -1;
    {
        FileSizeLimit limit(room);
        series::outputOptions files;
        files.svg = "reihe.svg";
        ScratchFile table;
        told = errorsPrintedBy([&] {
            series::output out("queens", table, {{"n", 2}, {"Aufrufe", 8}}, about, files);
            for (const series::point& p : points) {
                out.row({p.x, p.y}, p);
            }
            status = out.finish();
        });
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(told, "queens: \"reihe.svg\" kann nicht geschrieben werden (die Datei wird zu "
                    "gross)\n");
    // A plot that could be written whole stays under its name, of the first points, and
    // nothing is left beside it.
    const std::string kept = read("reihe.svg");
    EXPECT_TRUE(kept == series::svgPlot(about, {}) || kept == first ||
                kept == series::svgPlot(about, {points[0], points[1]}))
        << kept;
    for (const auto& entry : std::filesystem::directory_iterator(directory())) {
        EXPECT_EQ(entry.path().filename(), "reihe.svg");
    }
}

} // namespace
