/*
 * Checks zeitInMs on fixed durations, then runs a small timed series and recomputes the last
 * column of its CSV file. The fixed cases compare both the written text and the number behind it.
 * How long a real sort takes cannot be known beforehand, so the series test takes the time from
 * the row itself and checks that the quotient beside it agrees.
 */
#include "zeitreihe.h"

#include "common/testing/scratch.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct TimeCase {
    const char* name;
    std::chrono::nanoseconds time;
    std::string written;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class ZeitReiheTime : public testing::TestWithParam<TimeCase> {};

// Two short sorts never both read 0,000 with bars of different lengths.
TEST_P(ZeitReiheTime, ShowsAtLeastThreeDigitsDownToANanosecond) {
    const series::cell time = sorttimer::zeitInMs(GetParam().time);
    EXPECT_EQ(time.written(), GetParam().written);
    // The cell's number must be the rounded one, not the measured one: 30123 ns is written 0,0301
    // and has to count as 0.0301, not as 0.030123.
    EXPECT_DOUBLE_EQ(
        time.number(),
        std::stod(std::string(GetParam().written).replace(GetParam().written.find(','), 1, ".")));
}

INSTANTIATE_TEST_SUITE_P(Times, ZeitReiheTime,
                         testing::Values(TimeCase{"TenThousandValues", 84791234ns, "84,791"},
                                         TimeCase{"AThousandValues", 760123ns, "0,760"},
                                         TimeCase{"UnderATenthOfAMillisecond", 30123ns, "0,0301"},
                                         TimeCase{"TwoValues", 30ns, "0,000030"},
                                         TimeCase{"OneNanosecond", 1ns, "0,000001"},
                                         TimeCase{"NoTimeAtAll", 0ns, "0,000000"}),
                         testing::PrintToStringParamName());

// The text must hold a comma: without one, find gives npos and replace throws std::out_of_range.
double number(std::string text) {
    return std::stod(text.replace(text.find(','), 1, "."));
}

class ZeitReihe : public InScratchDirectory {};

// Whatever the sort took, its row divides that time by the n(n-1)/2 comparisons of n values.
TEST_F(ZeitReihe, GivesTheTimeOfEachComparisonOfTheSort) {
    sortbench::sortReihe reihe;
    reihe.groessen = {1, 500, 2000};
    reihe.ausgabe.csv = "reihe.csv";
    std::FILE* table = temporaryFile();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(sorttimer::reiheLaufen(reihe, table), 0);
    std::fclose(table);
    const std::vector<std::string> rows = linesOf(read("reihe.csv"));
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[1].substr(rows[1].rfind(';')), ";-") << "one value is never compared";
    // Starts at the row for 500, because the "-" in the row for one value has no comma that number
    // could replace. For 500 values the divisor is 500 * 499 / 2 = 124750.
    for (std::size_t i = 2; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        const std::size_t first = row.find(';');
        const std::size_t second = row.find(';', first + 1);
        const double n = std::stod(row.substr(0, first));
        const double ms = number(row.substr(first + 1, second - first - 1));
        const double perComparison = number(row.substr(second + 1));
        // The time in the row is rounded to three places at least, the quotient to two.
        EXPECT_NEAR(perComparison, ms * 1e6 / (n * (n - 1) / 2), 0.01 + perComparison / 100) << row;
    }
}

} // namespace
