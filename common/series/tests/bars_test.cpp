#include "common/series/bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// How many marks the bar of a line has.
std::size_t marks(const std::string& line) {
    // Relies on some other character after the bar, such as the blank before the value: "2 | # 16"
    // gives start 4 and end 5, so one mark.
    const std::size_t start = line.find("| ") + 2;
    const std::size_t end = line.find_first_not_of('#', start);
    return end - start;
}

const series::chart calls{"Aufrufe von sucheWeg je Groesse k", "Groesse k", "Aufrufe"};

// The calls the maze family needs for k = 2 to 6.
const std::vector<series::point> mazeCalls{{2, 16}, {3, 90}, {4, 2124}, {5, 153760}, {6, 31811194}};

TEST(SeriesBarPlot, DrawsBarsInProportionOnALinearScale) {
    // Against 40, the values 10 and 20 would fill 5.75 and 11.5 marks, which become 6 and 12.
    const std::vector<series::point> points{{1, 10}, {2, 20}, {3, 40}};
    // Room for 23 marks: 30 less "1 | ", " " and the widest value "40".
    EXPECT_EQ(series::barPlot({"Vertauschungen", "n", "Anzahl"}, points, 30),
              "Vertauschungen\n"
              "1 | ###### 10\n"
              "2 | ############ 20\n"
              "3 | ####################### 40\n");
}

TEST(SeriesBarPlot, UsesALogarithmicScaleForValuesSpanningMoreThanTwoPowersOfTen) {
    const std::vector<std::string> plot = lines(series::barPlot(calls, mazeCalls, 60));
    ASSERT_EQ(plot.size(), 6u);
    EXPECT_EQ(plot[0], "Aufrufe von sucheWeg je Groesse k (logarithmische Skala)");
    EXPECT_EQ(plot[1], "2 | # 16");
    // 4 columns go to "6 | ", 1 to the blank and 8 to the digits, which leaves 47 marks.
    EXPECT_EQ(plot[5], "6 | " + std::string(60 - 4 - 1 - 8, '#') + " 31811194");
    // On a log scale equal factors take equal lengths: from 16 (one mark) to 31811194 (47
    // marks), each bar is 1 + 46 * log(v / 16) / log(31811194 / 16) long.
    for (std::size_t i = 1; i < plot.size(); ++i) {
        const double v = mazeCalls[i - 1].y.number();
        const double expected = 1 + 46 * std::log(v / 16) / std::log(31811194.0 / 16);
        EXPECT_NEAR(static_cast<double>(marks(plot[i])), expected, 0.5) << plot[i];
    }
}

TEST(SeriesBarPlot, StaysLinearForValuesWithinTwoPowersOfTen) {
    // 500 is exactly 100 times 5, the largest ratio that still stays linear.
    const std::string plot = series::barPlot(calls, {{1, 5}, {2, 500}}, 40);
    EXPECT_EQ(lines(plot)[0], "Aufrufe von sucheWeg je Groesse k");
}

TEST(SeriesBarPlot, StaysLinearForFractionsBelowOneWithinTwoPowersOfTen) {
    // Times of short sorts, in milliseconds.
    const std::string plot = series::barPlot(
        calls, {{10, series::cell::fraction(0.002, 3)}, {20, series::cell::fraction(0.008, 3)}},
        40);
    ASSERT_EQ(lines(plot).size(), 3u);
    EXPECT_EQ(lines(plot)[0], "Aufrufe von sucheWeg je Groesse k");
    // Room for 29 marks: 40 less "10 | ", " " and "0,008"; a quarter of them for 0,002.
    EXPECT_EQ(lines(plot)[1], "10 | ####### 0,002");
    EXPECT_EQ(lines(plot)[2], "20 | " + std::string(29, '#') + " 0,008");
}

TEST(SeriesBarPlot, FitsEveryLineIntoTheWindowAndFillsItWithTheLongest) {
    for (int width = 30; width <= 200; width += 17) {
        std::size_t longest = 0;
        const std::vector<std::string> plot = lines(series::barPlot(calls, mazeCalls, width));
        // Starts at 1 to leave out the title, which has 56 characters with its note on the scale,
        // more than the narrowest window of 30.
        for (std::size_t i = 1; i < plot.size(); ++i) {
            EXPECT_LE(plot[i].size(), static_cast<std::size_t>(width)) << plot[i];
            longest = std::max(longest, plot[i].size());
        }
        EXPECT_EQ(longest, static_cast<std::size_t>(width));
    }
}

TEST(SeriesBarPlot, KeepsRoomForSomeMarksInANarrowWindow) {
    const std::vector<std::string> plot = lines(series::barPlot(calls, mazeCalls, 5));
    EXPECT_EQ(marks(plot.back()), static_cast<std::size_t>(series::leastBarWidth));
}

TEST(SeriesBarPlot, BreaksATitleWiderThanTheWindowAtBlanks) {
    const std::vector<std::string> plot = lines(series::barPlot(calls, mazeCalls, 39));
    ASSERT_EQ(plot.size(), 7u);
    EXPECT_EQ(plot[0], "Aufrufe von sucheWeg je Groesse k");
    EXPECT_EQ(plot[1], "(logarithmische Skala)");
    EXPECT_EQ(plot[2], "2 | # 16");
}

TEST(SeriesBarPlot, GivesTheSmallestValueOneMarkOnEitherScale) {
    // Linear: 1 of 100 in 32 marks of room is a third of a mark, and still one mark.
    const std::vector<std::string> linear = lines(series::barPlot(calls, {{1, 1}, {2, 100}}, 40));
    ASSERT_EQ(marks(linear[2]), 40U - 4 - 4);
    EXPECT_EQ(linear[1], "1 | # 1");
    // Logarithmic: the smallest value is where the scale begins.
    const std::vector<std::string> logarithmic =
        lines(series::barPlot(calls, {{1, 1}, {2, 1000}}, 60));
    EXPECT_EQ(logarithmic[0], "Aufrufe von sucheWeg je Groesse k (logarithmische Skala)");
    EXPECT_EQ(logarithmic[1], "1 | # 1");
    EXPECT_EQ(marks(logarithmic[2]), 60U - 4 - 5);
}

TEST(SeriesBarPlot, WritesZeroWithoutABarAndATextInPlaceOfTheBar) {
    // Only the numbers set the room for values: 20 less 8 for the label part, 1 blank and 1 digit
    // leaves 10 marks, so 4 out of 8 gets 5. The text's 21 characters take nothing from the bars.
    const std::vector<series::point> points{
        {10, 0}, {100, 4}, {1000, 8}, {10000, "abgebrochen nach 10 s"}};
    EXPECT_EQ(series::barPlot({"Vertauschungen", "n", "Anzahl"}, points, 20),
              "Vertauschungen\n"
              "   10 | 0\n"
              "  100 | ##### 4\n"
              " 1000 | ########## 8\n"
              "10000 | abgebrochen nach 10 s\n");
}

// The sorts of 1, 10 and 1000 values: the single value needs no exchange.
TEST(SeriesBarPlot, WritesZeroWithoutABarOnALogarithmicScaleAndItsSmallestValueWithOne) {
    const std::vector<std::string> plot = lines(
        series::barPlot({"Vertauschungen", "n", "Anzahl"}, {{1, 0}, {10, 29}, {1000, 255998}}, 40));
    ASSERT_EQ(plot.size(), 4u);
    EXPECT_EQ(plot[0], "Vertauschungen (logarithmische Skala)");
    EXPECT_EQ(plot[1], "   1 | 0");
    EXPECT_EQ(plot[2], "  10 | # 29");
    EXPECT_EQ(plot[3], "1000 | " + std::string(40 - 7 - 7, '#') + " 255998");
}

TEST(SeriesBarPlot, KeepsALinearChartLinearWhateverItsValuesSpan) {
    const series::chart shares{"richtig erkannt (%)", "k", "%", series::scale::linear};
    EXPECT_EQ(series::barPlot(shares,
                              {{0, series::cell::fraction(100, 1)},
                               {9, series::cell::fraction(0.5, 1)},
                               {10, series::cell::fraction(0, 1)}},
                              21),
              "richtig erkannt (%)\n"
              " 0 | ########## 100,0\n"
              " 9 | # 0,5\n"
              "10 | 0,0\n");
}

TEST(SeriesBarPlot, WritesItsTitleInAscii) {
    // A window wide enough for the title, which is broken at blanks in a narrower one.
    EXPECT_EQ(lines(series::barPlot({"Aufrufe je Größe k, Durchläufe", "k", "n"}, {{1, 1}}, 40))[0],
              "Aufrufe je Groesse k, Durchlaeufe");
}

// Two variants side by side: a legend under the title, each variant's bars in its mark, and
// the size named on its first bar only; one scale for both.
TEST(SeriesBarPlot, DrawsEachCurveInItsOwnMarkUnderALegend) {
    series::chart vergleich{"Aufrufe je n", "n", "Aufrufe"};
    vergleich.curves = {"klassisch", "zeilenweise"};
    const std::vector<series::point> points{
        {4, 20, 0}, {4, 10, 1}, {5, 40, 0}, {5, "abgebrochen nach 1 s", 1}};
    EXPECT_EQ(series::barPlot(vergleich, points, 30), "Aufrufe je n\n"
                                                      "# klassisch, = zeilenweise\n"
                                                      "4 | ############ 20\n"
                                                      "  | ====== 10\n"
                                                      "5 | ####################### 40\n"
                                                      "  | abgebrochen nach 1 s\n");
}

TEST(SeriesBarPlot, WritesTheLegendInAsciiAndBreaksItToTheWindow) {
    series::chart vergleich{"Aufrufe", "n", "Aufrufe"};
    vergleich.curves = {"klassisch", "früh beendet", "dritte", "vierte"};
    EXPECT_EQ(lines(series::barPlot(vergleich, {{1, 1}}, 30))[1], "# klassisch, = frueh beendet,");
    EXPECT_EQ(lines(series::barPlot(vergleich, {{1, 1}}, 30))[2], "* dritte, + vierte");
}

} // namespace
