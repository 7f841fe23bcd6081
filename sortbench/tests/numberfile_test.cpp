/*
 * Checks how readValue and readValues take a text file apart: a count first, then values until
 * something is no number, the file ends or the array is full. The reader table makes both calls on
 * the same open file, since the second goes on where the first stopped. Two more tests look at
 * what a read leaves in its target and in the file. The last table checks usableCount, which
 * limits the count a file claims to the values really read.
 */
#include "common/testing/scratch.h"
#include "numberfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

using namespace sortbench;

namespace {

// Not a value of any case, so an entry that still holds it was not written.
constexpr int untouched = -12345;
// Entries behind the capacity, which show a write just past the end while it still lands inside
// the vector.
constexpr int guardEntries = 4;

struct ReaderCase {
    const char* name;
    std::string text;
    // Room offered to readValues; it may be smaller than both the count and the values in the
    // file.
    int capacity;
    int countResult; // what readValue returns for the count
    int count;
    std::vector<int> values;
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberfileReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(NumberfileReader, ReadsCountThenValuesUpToTheFirstNonNumberOrTheCapacity) {
    const ReaderCase& c = GetParam();
    // The bytes as given, read in text mode as the programs open "tosort.txt".
    ScratchFile file(c.text, FileMode::text);
    ASSERT_NE(file.get(), nullptr);

    int count = 0;
    // EXPECT, not ASSERT: the values are read even after a count that failed, as CountAboveIntMax
    // needs.
    EXPECT_EQ(readValue(file, &count), c.countResult);
    EXPECT_EQ(count, c.count);

    std::vector<int> storage(static_cast<std::size_t>(c.capacity + guardEntries), untouched);
    const int read = readValues(file, storage.data(), c.capacity);

    // ASSERT, because the range below is built from read and would be invalid for a negative or
    // too large number.
    ASSERT_EQ(read, static_cast<int>(c.values.size()));
    EXPECT_EQ(std::vector<int>(storage.begin(), storage.begin() + read), c.values);
    // Covers the unused part of the capacity as well as the guard entries.
    for (std::size_t i = static_cast<std::size_t>(read); i < storage.size(); ++i) {
        EXPECT_EQ(storage[i], untouched) << "entry " << i << " was written";
    }
}

// In TrailingJunkEndsAfterTheNumber 12 is taken from 12abc, then abc ends the reading and the 5 is
// not reached. BinaryBytes gives its length of 8 because a string built from the literal alone
// would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    NumberFiles, NumberfileReader,
    testing::Values(
        ReaderCase{"Canonical", "5\n\n3\n1\n4\n1\n5\n", 10, 1, 5, {3, 1, 4, 1, 5}},
        ReaderCase{"SeveralOnALine", "4\n\n1 2\t3   4\n", 10, 1, 4, {1, 2, 3, 4}},
        ReaderCase{"ExtraEmptyLines", "3\n\n\n\n7\n\n\n8\n\n9\n\n\n", 10, 1, 3, {7, 8, 9}},
        ReaderCase{"CrlfLineEnds", "3\r\n\r\n7\r\n8\r\n9\r\n", 10, 1, 3, {7, 8, 9}},
        ReaderCase{"NoFinalLineEnd", "2\n\n7\n8", 10, 1, 2, {7, 8}},
        ReaderCase{"SignsAndNegativeValues", "4\n\n-5\n+6\n-0\n0\n", 10, 1, 4, {-5, 6, 0, 0}},
        ReaderCase{"IntLimits", "2\n\n2147483647\n-2147483648\n", 10, 1, 2, {INT_MAX, INT_MIN}},
        ReaderCase{"LeadingZeros", "2\n\n007\n-0012\n", 10, 1, 2, {7, -12}},
        ReaderCase{"TextInTheMiddle", "5\n\n4\n2\nabc\n1\n3\n", 10, 1, 5, {4, 2}},
        ReaderCase{"TrailingJunkEndsAfterTheNumber", "3\n\n12abc\n5\n", 10, 1, 3, {12}},
        ReaderCase{"ValueAboveIntMax", "3\n\n5\n2147483648\n1\n", 10, 1, 3, {5}},
        ReaderCase{"ValueBelowIntMin", "3\n\n5\n-2147483649\n1\n", 10, 1, 3, {5}},
        ReaderCase{
            "ValueOfManyDigits", "3\n\n5\n123456789012345678901234567890\n1\n", 10, 1, 3, {5}},
        ReaderCase{"LoneSign", "3\n\n5\n-\n1\n", 10, 1, 3, {5}},
        ReaderCase{"SignBeforeBlank", "3\n\n5\n+ 1\n", 10, 1, 3, {5}},
        ReaderCase{"MoreValuesThanCapacity", "9\n\n1\n2\n3\n4\n5\n", 3, 1, 9, {1, 2, 3}},
        ReaderCase{"ExactlyTheCapacity", "3\n\n1\n2\n3\n", 3, 1, 3, {1, 2, 3}},
        ReaderCase{"CapacityZero", "3\n\n1\n", 0, 1, 3, {}},
        ReaderCase{"CountOnly", "7\n\n", 10, 1, 7, {}}, ReaderCase{"EmptyFile", "", 10, EOF, 0, {}},
        ReaderCase{"BlanksOnly", " \n\n\t\r\n", 10, EOF, 0, {}},
        ReaderCase{"TextFirst", "abc\n1\n2\n", 10, 0, 0, {}},
        // The digits of a count too big for an int are one item: the values after it are read.
        ReaderCase{"CountAboveIntMax", "99999999999\n\n1\n2\n", 10, 0, 0, {1, 2}},
        ReaderCase{"BinaryBytes", std::string("3\n5\n\0\x01\x7f\xfe", 8), 10, 1, 3, {5}}),
    testing::PrintToStringParamName());

TEST(NumberfileReader, FailedReadLeavesTheTargetUnchanged) {
    ScratchFile file("x", FileMode::text);
    ASSERT_NE(file.get(), nullptr);
    int value = 42;
    EXPECT_EQ(readValue(file, &value), 0);
    EXPECT_EQ(value, 42);
}

TEST(NumberfileReader, ItemThatIsNotANumberStaysInTheFile) {
    ScratchFile file("12x", FileMode::text);
    ASSERT_NE(file.get(), nullptr);
    int value = 0;
    EXPECT_EQ(readValue(file, &value), 1);
    EXPECT_EQ(value, 12);
    // The x is still the next character, so the reader took the digits and nothing more.
    EXPECT_EQ(std::getc(file), 'x');
}

struct CountCase {
    int count;
    int read;
    int usable;
};

// This text holds blanks and a comma, which a test name may not, so the suite below leaves the
// naming to googletest, which numbers the cases.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << "count " << c.count << ", read " << c.read;
}

class NumberfileCount : public testing::TestWithParam<CountCase> {};

TEST_P(NumberfileCount, CountIsLimitedToTheValuesRead) {
    // A count of 8 with 5 values read gives 5; a count of -1 gives 0.
    EXPECT_EQ(usableCount(GetParam().count, GetParam().read), GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(Counts, NumberfileCount,
                         testing::Values(CountCase{3, 5, 3},             // fewer than read
                                         CountCase{5, 5, 5},             // as many as read
                                         CountCase{8, 5, 5},             // more than read
                                         CountCase{20000, 10000, 10000}, // more than capacity
                                         CountCase{1, 0, 0},             // nothing read
                                         CountCase{0, 5, 0},             //
                                         CountCase{-1, 5, 0},            // negative sorts nothing
                                         CountCase{INT_MIN, 5, 0}));

} // namespace
