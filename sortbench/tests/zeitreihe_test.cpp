#include "zeitreihe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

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

} // namespace
