// The runs of a series one after another: their labels, their rows, the total, and the end
// at the first run longer than the limit, on a clock the test moves.
#include "common/series/runner.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The series' time: only the test moves it.
series::clock::time_point testNow;
// Handed to the runner as its clock, so times come out exact and no test has to wait. testNow is
// not set back between tests, so only differences between two readings mean anything.
series::clock::time_point readTestClock() {
    return testNow;
}

const std::vector<series::column> columns{{"n", 2}, {"Aufrufe", 8}, {"Zeit (ms)", 10}};
const series::chart about{"Probe", "n", "Aufrufe"};

class SeriesRunner : public InScratchDirectory {
  protected:
    // Every test of the fixture runs with a limit of 10 s, which the stop lines repeat as
    // --grenze=10.
    SeriesRunner() { files.limit = 10; }

    std::FILE* table() {
        file_ = std::fopen("tabelle.txt", "w");
        return file_;
    }
    // Closes the stream so that the whole text is on the disk, then splits it into lines. Call it
    // once, after the runner is done with the table.
    std::vector<std::string> tableLines() {
        std::fclose(file_);
        std::string text = read("tabelle.txt");
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        std::vector<std::string> lines;
        // Expects the last line to end in a line end as well: end is then found each time, and
        // begin finally reaches text.size(), which stops the loop.
        for (std::size_t begin = 0; begin < text.size();) {
            const std::size_t end = text.find('\n', begin);
            lines.push_back(text.substr(begin, end - begin));
            begin = end + 1;
        }
        return lines;
    }

    series::outputOptions files;

  private:
    std::FILE* file_ = nullptr;
};

TEST_F(SeriesRunner, NamesEachRunByItsPlaceTimesItAndCountsTheTotal) {
    std::vector<std::string> labels;
    std::vector<std::string> lines;
    {
        // The 3 is the number of runs planned, which the labels show as "von 3"; series::searches
        // makes the total speak of "Laeufe".
        series::runner laeufe("probe", table(), columns, about, files, 3, false, series::searches,
                              readTestClock);
        // going() is asked before each run, because it is what ends the loop early once a run has
        // passed the limit.
        for (int n = 1; laeufe.going() && n <= 3; ++n) {
            laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
                labels.push_back(lauf.label());
                testNow += 2ms;
                // Takes the time from the start of the run to this call, here 2 ms. The total adds
                // up these times, 3 * 2 = 6 ms, and not the 21 ms the clock moved.
                const series::cell zeit = lauf.time();
                testNow += 5ms; // after its time was taken: no part of it
                return series::result{{n, 10 * n, zeit}, {n, 10 * n}};
            });
        }
        laeufe.summary(laeufe.total());
        laeufe.stopLine();
        EXPECT_EQ(laeufe.finish(), 0);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"n = 1 (1 von 3)", "n = 2 (2 von 3)", "n = 3 (3 von 3)"}));
    lines = tableLines();
    // Two lines of header, three rows and the total: stopLine adds nothing when no run passed the
    // limit.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], " 1        10       2,000");
    EXPECT_EQ(lines[4], " 3        30       2,000");
    EXPECT_EQ(lines[5], "3 Laeufe in zusammen 6,000 ms");
}

TEST_F(SeriesRunner, TakesTheTimeTheWatchLayerTookOfTheAlgorithmAloneForTheRowAndTheTotal) {
    std::vector<std::string> lines;
    {
        series::runner laeufe("probe", table(), columns, about, files, 2, false, series::searches,
                              readTestClock);
        for (int n = 1; laeufe.going() && n <= 2; ++n) {
            laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
                // Making the run and its progress line, then the search of n ms.
                testNow += 4ms;
                testNow += std::chrono::milliseconds(n);
                // A time passed in replaces the runner's own measurement. The clock moves 5 ms in
                // the first run and 6 ms in the second, but the rows say 1 and 2 ms and the total
                // 3 ms.
                const series::cell zeit = lauf.time(std::chrono::milliseconds(n));
                // Asking again without a time must not measure anew: it gives the same cell as
                // before, although the clock would say more.
                EXPECT_EQ(lauf.time().written(), zeit.written()); // the first call counts
                return series::result{{n, 10 * n, zeit}, {n, 10 * n}};
            });
        }
        laeufe.summary(laeufe.total());
        laeufe.finish();
    }
    lines = tableLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], " 1        10       1,000");
    EXPECT_EQ(lines[3], " 2        20       2,000");
    EXPECT_EQ(lines[4], "2 Laeufe in zusammen 3,000 ms");
}

TEST_F(SeriesRunner, EndsAtTheFirstRunCutShortWithItsRowAndTheLineThatSaysWhy) {
    std::vector<std::string> lines;
    int runs = 0;
    {
        series::runner laeufe("probe", table(), columns, about, files, 5, false, series::searches,
                              readTestClock);
        laeufe.answered({0, 0, series::milliseconds({})}, {0, 0});
        for (int n = 1; laeufe.going() && n <= 5; ++n) {
            laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
                ++runs;
                if (n == 2) {
                    // What watch::run does past the limit, and what look does.
                    testNow += 11s;
                    // With 11 s gone and a limit of 10 s, look ends the run here. The result below
                    // never becomes a row; the cells given to run, {n}, are written with the
                    // reason instead.
                    laeufe.look({", 7 Aufrufe"});
                }
                return series::result{{n, 10 * n, lauf.time()}, {n, 10 * n}};
            });
        }
        EXPECT_FALSE(laeufe.going());
        laeufe.summary(laeufe.total());
        laeufe.stopLine();
        laeufe.finish();
    }
    // The run that was cut short had begun, so it counts; runs 3 to 5 never begin.
    EXPECT_EQ(runs, 2);
    lines = tableLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], " 2  abgebrochen nach 10 s");
    // Both runs count, but the 11 s of the one cut short are left out, and the clock stood still
    // during the first, so the sum is 0.
    EXPECT_EQ(lines[5], "2 Laeufe in zusammen 0,000 ms");
    EXPECT_EQ(lines[6], "Die Reihe endet bei n = 2: der Lauf brauchte mehr als 10 s (--grenze=10)");
}

TEST_F(SeriesRunner, EndsAfterASortLongerThanTheLimitWhichItNeverCutsShort) {
    std::vector<std::string> lines;
    {
        series::runner laeufe("probe", table(), columns, about, files, 3, false, series::sorts,
                              readTestClock);
        // A refused row takes a line of the table, too, but is not counted among the sorts.
        laeufe.refused({"x"});
        for (int n = 1; laeufe.going() && n <= 3; ++n) {
            laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
                // Exactly 10 s is not yet past the limit, so the series goes on after the first
                // sort; 11 s ends it after the second.
                testNow += n == 1 ? 10s : 11s;
                return series::result{{n, 1, lauf.time()}, {n, 1}};
            });
        }
        laeufe.summary(laeufe.total());
        laeufe.stopLine();
        laeufe.finish();
    }
    lines = tableLines();
    ASSERT_EQ(lines.size(), 7u);
    // Nothing cuts a sort short, so it keeps its full row and its time goes into the total: 10000
    // + 11000 = 21000 ms. The last line therefore says "nach n = 2", not "bei n = 2".
    EXPECT_EQ(lines[4], " 2         1   11000,000");
    EXPECT_EQ(lines[5], "2 Sortierungen in zusammen 21000,000 ms");
    EXPECT_EQ(lines[6],
              "Die Reihe endet nach n = 2: die Sortierung brauchte mehr als 10 s (--grenze=10)");
}

// The progress comes as separate pieces in a fixed order, with the caller's own pieces between the
// seconds gone, 4, and the limit, 10.
TEST(SeriesRunProgress, NamesTheRunHowLongItHasGoneWhatIsSpecialAndItsLimit) {
    EXPECT_EQ(series::runProgress("n = 12 (9 von 10)", 4, {", 1234 Aufrufe"}, 10),
              (std::vector<std::string>{"n = 12 (9 von 10)", ": seit 4 s", ", 1234 Aufrufe",
                                        " (Grenze 10 s)"}));
}

} // namespace
