/*
 * Checks how input is read from a file: the next character that is no white space, a single
 * number, and a pair of numbers as a size. Beside the returned result, most tests look at the
 * variables passed in and at the unread rest, because a later read depends on where the one before
 * stopped. The results are 1 for a number or pair read, 0 for text that does not fit and EOF for
 * input that ends first. Values beyond 32 bits are clamped, not refused.
 */
#include "common/input.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace {

// One input for readSize, with the result, both values and the unread rest it must lead to.
struct SizeCase {
    const char* name;
    const char* text;
    int result;
    std::int32_t rows;
    std::int32_t columns;
    const char* rest;
};

// The text printed here becomes the test's name through PrintToStringParamName, so it must differ
// from case to case and suit GoogleTest's rules for names.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class InputSize : public testing::TestWithParam<SizeCase> {};

TEST_P(InputSize, ReadsTwoWholeNumbersOrDiscardsTheLine) {
    const auto& c = GetParam();
    ScratchFile input(c.text);
    // No case expects -7 as a number read, so finding it afterwards shows that readSize left the
    // variable alone.
    std::int32_t rows = -7;
    std::int32_t columns = -7;
    EXPECT_EQ(readSize(input, rows, columns), c.result);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(input.rest(), c.rest);
}

constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();

// Junk right after the second number spoils the whole pair: "4 5x" gives 0 and neither 4 nor 5 is
// stored. A lone sign gives 0 if text follows, but EOF if the input ends there, as in "4 -". After
// a success the line end stays unread.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputSize,
    testing::Values(
        SizeCase{"OneLine", "4 5\n3\n", 1, 4, 5, "\n3\n"},
        SizeCase{"TwoLines", " 4\n\t5\n", 1, 4, 5, "\n"}, SizeCase{"AtTheEnd", "4 5", 1, 4, 5, ""},
        SizeCase{"Signs", "+4 -5\n", 1, 4, -5, "\n"},
        SizeCase{"Comma", "4,5\n6 7\n", 0, -7, -7, "6 7\n"},
        SizeCase{"CommaAndBlank", "4, 5\n6 7\n", 0, -7, -7, "6 7\n"},
        SizeCase{"Word", "vier 4\n6 7\n", 0, -7, -7, "6 7\n"},
        SizeCase{"WordSecond", "4 vier\n6 7\n", 0, -7, -7, "6 7\n"},
        SizeCase{"JunkAfterSecond", "4 5x\n6 7\n", 0, -7, -7, "6 7\n"},
        SizeCase{"SignAlone", "- 5\n6 7\n", 0, -7, -7, "6 7\n"},
        SizeCase{"Empty", "", EOF, -7, -7, ""}, SizeCase{"BlanksOnly", " \n\n", EOF, -7, -7, ""},
        SizeCase{"OneNumberOnly", "4\n", EOF, -7, -7, ""},
        SizeCase{"SignAtTheEnd", "4 -", EOF, -7, -7, ""},
        SizeCase{"Largest", "2147483647 -2147483648\n", 1, largest, smallest, "\n"},
        SizeCase{"BeyondThirtyTwoBits", "99999999999 -99999999999\n", 1, largest, smallest, "\n"},
        SizeCase{"JustBeyond", "2147483648 -2147483649\n", 1, largest, smallest, "\n"}),
    testing::PrintToStringParamName());

TEST(Input, NextNonSpaceSkipsBlanksTabsAndLineEnds) {
    ScratchFile input(" \t\r\n\n x y");
    // The character found is consumed as well, so the rest begins with the blank after the x.
    EXPECT_EQ(nextNonSpace(input), 'x');
    EXPECT_EQ(input.rest(), " y");
}

TEST(Input, NextNonSpaceGivesEofAfterWhiteSpaceOnly) {
    ScratchFile input(" \n\t");
    EXPECT_EQ(nextNonSpace(input), EOF);
}

TEST(Input, NumberThatCannotBeReadLeavesTheValue) {
    ScratchFile input("zwei\n");
    std::int32_t number = 1;
    EXPECT_EQ(readNumber(input, number), 0);
    EXPECT_EQ(number, 1);
    // Discarding the only line leaves nothing to read, which turns the result from 0 into EOF;
    // number keeps its 1 through both.
    discardLine(input);
    EXPECT_EQ(readNumber(input, number), EOF);
    EXPECT_EQ(number, 1);
}

TEST(Input, NumberStopsBeforeTrailingJunk) {
    ScratchFile input("3x\n");
    std::int32_t number = 1;
    EXPECT_EQ(readNumber(input, number), 1);
    EXPECT_EQ(number, 3);
    // Unlike readSize, which refuses "4 5x", readNumber accepts the 3 and leaves the x for the
    // caller to judge.
    EXPECT_EQ(input.rest(), "x\n");
}

TEST(Input, AfterADiscardedLineTheNextLineIsReadAfresh) {
    ScratchFile input("3,4 5 6\n8 9\n");
    std::int32_t rows = -7;
    std::int32_t columns = -7;
    // The comma after the 3 makes this call fail, and the rest of that line goes with it;
    // otherwise the next call could pick up 5 and 6 instead of 8 and 9.
    EXPECT_EQ(readSize(input, rows, columns), 0);
    EXPECT_EQ(readSize(input, rows, columns), 1);
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(columns, 9);
}

// A number's text, the value stored for it and whether it had to be clamped.
struct RangeCase {
    const char* text;
    std::int32_t number;
    bool tooBig;
};

void PrintTo(const RangeCase& r, std::ostream* os) {
    *os << r.text;
}

class InputNumberRange : public testing::TestWithParam<RangeCase> {};

TEST_P(InputNumberRange, TellsWhenANumberLeavesThe32BitRange) {
    ScratchFile input(GetParam().text);
    std::int32_t number = 0;
    // Set to the wrong answer first, so a readNumber that left the flag untouched would fail in
    // either case.
    bool tooBig = !GetParam().tooBig;
    EXPECT_EQ(readNumber(input, number, &tooBig), 1);
    EXPECT_EQ(number, GetParam().number);
    EXPECT_EQ(tooBig, GetParam().tooBig);
    EXPECT_EQ(input.rest(), "");
}

// 2147483647 passes unflagged, while 2147483648 is stored as the same value with the flag set;
// only the flag tells the two apart. The leading zeros show that the value counts, not the number
// of digits.
INSTANTIATE_TEST_SUITE_P(Numbers, InputNumberRange,
                         testing::Values(RangeCase{"2147483647", largest, false},
                                         RangeCase{"-2147483648", smallest, false},
                                         RangeCase{"2147483648", largest, true},
                                         RangeCase{"-2147483649", smallest, true},
                                         RangeCase{"000000000000000000012", 12, false},
                                         RangeCase{"123456789012345678901234567890", largest,
                                                   true}));

} // namespace
