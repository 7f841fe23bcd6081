// The pieces the watched searches share: the marked pseudo-code, the trace line, the last
// count lines, the picture's size, and the clock that ends once.
#include "common/search_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Indexes 0 to 2 name a line here. The blanks inside the strings belong to the code itself, so a
// marker has to come before them.
const char* const code[] = {"f(x):", "  g(x)", "  h(x)"};

TEST(SearchWatchCode, MarksOnlyTheGivenLineAndIndentsTheOthersAsMuch) {
    std::vector<std::string> panel{"Kopf"};
    // The lines are appended behind what the panel already holds, so Kopf stays first. Each gets a
    // prefix of two characters, "> " for index 1 and two blanks otherwise.
    addCodeLines(panel, code, 1);
    EXPECT_EQ(panel, (std::vector<std::string>{"Kopf", "  f(x):", ">   g(x)", "    h(x)"}));
}

TEST(SearchWatchCode, MarksNothingForALineOutsideTheCode) {
    std::vector<std::string> panel;
    // Index 3 is one past the last line: no line gets the marker, yet all three keep the two
    // blanks.
    addCodeLines(panel, code, 3);
    EXPECT_EQ(panel, (std::vector<std::string>{"  f(x):", "    g(x)", "    h(x)"}));
}

TEST(SearchWatchLines, TraceCountsRowAndColumnFromOne) {
    testing::internal::CaptureStdout();
    traceStep("setzen", 0, 2);
    traceStep("freigeben", 9, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "setzen 1 3\nfreigeben 10 1\n");
}

TEST(SearchWatchLines, SearchTimeIsFollowedByWhyThereWasNoSearch) {
    testing::internal::CaptureStdout();
    printSearchTime(42, nullptr);
    printSearchTime(0, "Ohne Suche.");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Zeit der Suche: 42 ms\nZeit der Suche: 0 ms\nOhne Suche.\n");
}

// Sizes are given as columns, then rows; fenster is the size expected for picture and panel
// together.
struct Bild {
    const char* name;
    int spalten;
    int zeilen;
    int zellBreite;
    windowSize panel;
    windowSize fenster;
};

void PrintTo(const Bild& b, std::ostream* os) {
    *os << b.name;
}

class SearchWatchPictureSize : public testing::TestWithParam<Bild> {};

// Without a terminal's width the panel goes beside the picture, two columns away.
TEST_P(SearchWatchPictureSize, IsTheFramedGridAndThePanelBesideIt) {
    const Bild& b = GetParam();
    // Standard output captured is no terminal, whatever the test runs on.
    testing::internal::CaptureStdout();
    const windowSize groesse = framedPictureSize(b.spalten, b.zeilen, b.zellBreite, b.panel);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(groesse.columns, b.fenster.columns);
    EXPECT_EQ(groesse.rows, b.fenster.rows);
}

// The expected width is the cells, four columns of frame, the gap of two and the panel: 4 * 2 + 4
// + 2 + 48 = 62. The height is the larger of the panel and the grid with two frame rows: 12
// against 4 + 2 in the first case, 3 against 20 + 2 in the last.
INSTANTIATE_TEST_SUITE_P(Pictures, SearchWatchPictureSize,
                         testing::Values(Bild{"FourByFourTwoWide", 4, 4, 2, {48, 12}, {62, 12}},
                                         Bild{"ThreeByThreeOneWide", 3, 3, 1, {50, 12}, {59, 12}},
                                         Bild{"TallerThanThePanel", 5, 20, 1, {10, 3}, {21, 22}}),
                         testing::PrintToStringParamName());

struct Zug {
    int n;
};

TEST(SearchWatch, WithoutAPictureStepsAndCallsWriteNothing) {
    searchWatch<Zug> watch;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    watch.step({1});
    // If the text were asked for and written, "nie" would show up in one of the two captures.
    watch.call(searchWatch<Zug>::progressEvery, [](long long) { return std::string("nie"); });
    watch.end();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SearchWatch, ClockRunsUntilTheFirstEndOnly) {
    searchWatch<Zug> watch;
    EXPECT_EQ(watch.milliseconds(), 0);
    std::this_thread::sleep_for(30ms);
    watch.end();
    const long long gemessen = watch.milliseconds();
    EXPECT_GE(gemessen, 30);
    // A second end that took the time again would now give at least 60.
    std::this_thread::sleep_for(30ms);
    watch.end();
    EXPECT_EQ(watch.milliseconds(), gemessen);
}

} // namespace
