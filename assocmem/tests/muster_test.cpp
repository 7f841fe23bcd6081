/*
 * Checks how a muster is filled from a text file, kept in bipolar form (0 as -1, 1 as 1),
 * compared, copied and printed. Most tests take the same path: a ScratchFile holds the text, set
 * reads numbers from its stream into the cells, and value, compareTo, abstand or the captured
 * output of print shows the result. Values come out of value in bipolar form but out of print as
 * the numbers of the file. The stream keeps its position between calls of set, which several tests
 * rely on.
 */
#include "muster.h"

#include "test_support.h"

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace assocmem {
namespace {

// One input and its expected result, used for both directions of the conversion.
struct Conversion {
    int from;
    int to;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Conversion; a failing case then shows as "0 to -1" instead of raw bytes.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.from << " to " << c.to;
}

// Two fixtures keep the value lists apart: each suite runs only with its own, though both
// instantiations are called Values.
class BinToBip : public testing::TestWithParam<Conversion> {};
class BipToBin : public testing::TestWithParam<Conversion> {};

TEST_P(BinToBip, MapsXToTwoXMinusOne) {
    EXPECT_EQ(muster(0).konvertBinToBip(GetParam().from), GetParam().to);
}

TEST_P(BipToBin, UndoesTheBipolarForm) {
    EXPECT_EQ(muster(0).konvertBipToBin(GetParam().from), GetParam().to);
}

// INT_MAX gives 2 * 2147483647 - 1 = 4294967293, which is -3 in 32 bits; INT_MIN gives
// -4294967297, which is -1.
INSTANTIATE_TEST_SUITE_P(Values, BinToBip,
                         testing::Values(Conversion{0, -1}, Conversion{1, 1}, Conversion{2, 3},
                                         Conversion{-1, -3},
                                         // Beyond the 32-bit range the result wraps around.
                                         Conversion{INT_MAX, -3}, Conversion{INT_MIN, -1}));

// The expected result is (x + 1) / 2 without wrapping: INT_MAX + 1 is 2^31, halved 2^30. Division
// truncates towards zero, so INT_MIN gives -1073741823, where rounding down would give
// -1073741824.
INSTANTIATE_TEST_SUITE_P(Values, BipToBin,
                         testing::Values(Conversion{-1, 0}, Conversion{1, 1}, Conversion{3, 2},
                                         Conversion{-3, -1}, Conversion{INT_MAX, 1 << 30},
                                         Conversion{INT_MIN, -(1 << 30) + 1}));

// A fresh cell is 0, which is neither bipolar value, so it differs from a cell for which a 0 was
// read (-1).
TEST(Muster, FreshStorageHoldsZeros) {
    muster pattern(16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(pattern.value(i), 0);
    }
    pattern.resize(5);
    EXPECT_EQ(pattern.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pattern.value(i), 0);
    }
}

// What `set` makes of a file: the picture that `print` then shows (colours off).
struct Reading {
    const char* name;
    const char* file;
    const char* picture;
    int numbers; // how many set reads
};

// PrintToStringParamName makes the test names from this output, so each name must be unique and
// consist of letters, digits or underscores.
void PrintTo(const Reading& r, std::ostream* os) {
    *os << r.name;
}

class MusterReading : public testing::TestWithParam<Reading> {};

TEST_P(MusterReading, PrintsWhatWasReadAndCountsTheNumbers) {
    muster pattern(16);
    ScratchFile file(GetParam().file);
    EXPECT_EQ(pattern.set(file), GetParam().numbers);
    EXPECT_EQ(printed([&] { pattern.print(); }), GetParam().picture);
}

// The first thing that is no number ends the reading, and the last number read fills the remaining
// cells: "1,0,0" stops at the comma after one number, so all 16 cells show 1. With no number read,
// the cells show 0.
INSTANTIATE_TEST_SUITE_P(
    Files, MusterReading,
    testing::Values(Reading{"RowOrder", "1 0 0 1 0 1 1 0 1 1 1 1 0 0 0 0\n",
                            "\t\t 1 0 0 1\n\t\t 0 1 1 0\n\t\t 1 1 1 1\n\t\t 0 0 0 0\n\n", 16},
                    Reading{"LineStructureDoesNotMatter", "1\n0\t0 1\n\n0 1 1 0 1 1 1 1 0 0 0 0",
                            "\t\t 1 0 0 1\n\t\t 0 1 1 0\n\t\t 1 1 1 1\n\t\t 0 0 0 0\n\n", 16},
                    Reading{"TenNumbersRepeatTheTenth", "1 1 1 1 0 0 0 0 1 0",
                            "\t\t 1 1 1 1\n\t\t 0 0 0 0\n\t\t 1 0 0 0\n\t\t 0 0 0 0\n\n", 10},
                    Reading{"CommasStopAfterTheFirstNumber", "1,0,0,1,0,1,1,0,1,1,1,1,0,0,0,0",
                            "\t\t 1 1 1 1\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\n", 1},
                    Reading{"TextInTheMiddleRepeatsTheLastNumber",
                            "0 1 x 0 0 0 0 0 0 0 0 0 0 0 0 0",
                            "\t\t 0 1 1 1\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\n", 2},
                    Reading{"NoNumberAtAllGivesWhiteCells", "",
                            "\t\t 0 0 0 0\n\t\t 0 0 0 0\n\t\t 0 0 0 0\n\t\t 0 0 0 0\n\n", 0},
                    Reading{"OtherNumbersAreCarriedThrough", "2 -1 7 0 1 1 1 1 1 1 1 1 1 1 1 -5",
                            "\t\t 2 -1 7 0\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\t\t 1 1 1 -5\n\n", 16},
                    Reading{"SignsAreAccepted", "+1 -0 +0 1 1 1 1 1 1 1 1 1 1 1 1 1",
                            "\t\t 1 0 0 1\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\t\t 1 1 1 1\n\n", 16}),
    testing::PrintToStringParamName());

class MusterFile : public InScratchDirectory {};

// A folder opens for reading on some systems and reads nothing; on others it does not open.
TEST_F(MusterFile, OpensAFileThatCanBeReadAndNoFolder) {
    write("bild", "1 0 1 0");
    std::filesystem::create_directory(directory() / "ordner");
    // The caller owns the opened stream and closes it; the assertion ends the test before a null
    // pointer could reach set.
    std::FILE* file = oeffneBilddatei("bild");
    ASSERT_NE(file, nullptr);
    muster pattern(4);
    EXPECT_EQ(pattern.set(file), 4);
    std::fclose(file);
    EXPECT_EQ(oeffneBilddatei("ordner"), nullptr);
    EXPECT_EQ(oeffneBilddatei("fehlt"), nullptr);
}

// 4294967297 is 2^32 + 1, so merely cutting it to 32 bits would give 1. It must become INT_MAX
// instead, stored as -3 by the wrapping conversion.
TEST(Muster, NumbersBeyond32BitsAreReadAsTheNearest32BitValue) {
    ScratchFile file("4294967297 -4294967297 123456789012345678901234567890 1");
    muster pattern(4);
    pattern.set(file);
    EXPECT_EQ(pattern.value(0), pattern.konvertBinToBip(INT_MAX));
    EXPECT_EQ(pattern.value(1), pattern.konvertBinToBip(INT_MIN));
    EXPECT_EQ(pattern.value(2), pattern.konvertBinToBip(INT_MAX));
    EXPECT_EQ(pattern.value(3), 1) << "reading goes on after a number beyond 32 bits";
}

TEST(Muster, SuccessiveSetsReadSuccessivePatterns) {
    ScratchFile file("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1\n");
    muster first(16);
    muster second(16);
    first.set(file);
    // Goes on where the first call stopped, at the 17th number, a 0 and therefore -1.
    second.set(file);
    EXPECT_EQ(first.value(0), 1);
    EXPECT_EQ(second.value(0), -1);
    EXPECT_EQ(second.value(15), 1);
}

// An attribute is background * 16 + foreground: 136 is 8 * 16 + 8 and 255 is 15 * 16 + 15, so
// digit and background share a colour and a cell looks like a plain block.
TEST(Muster, PrintColoursEveryCellAndEndsTheRowInTheNormalAttribute) {
    muster pattern(4);
    ScratchFile file("1 0 0 1");
    pattern.set(file);
    // Forces colours although the output is captured. The variable belongs to the whole process,
    // so it is cleared again, or later tests would print with colours too.
    setEnvironment("CLICOLOR_FORCE", "1");
    const std::string out = printedBy([&] { pattern.print(); });
    clearEnvironment("CLICOLOR_FORCE");
    // Dark grey 136 for 1, bright white 255 for 0, the line end in the normal attribute 7.
    EXPECT_EQ(out, "\t\t\x1b[90;100m 1\x1b[97;107m 0\x1b[97;107m 0\x1b[90;100m 1\x1b[0m\n\n");
}

// The star takes the place of the space before the digit, so a marked cell stays two characters
// wide and the columns keep their alignment.
TEST(Muster, MarkedCellsKeepTheirBackgroundAndShowAStarInRed) {
    muster pattern(4);
    ScratchFile file("1 0 0 1");
    pattern.set(file);
    setEnvironment("CLICOLOR_FORCE", "1");
    const std::string out = printedBy([&] { pattern.print({true, false, true, false}); });
    clearEnvironment("CLICOLOR_FORCE");
    // Light red on dark grey (0x8C) and light red on bright white (0xFC) for the marked
    // cells; the others as without marks.
    EXPECT_EQ(out, "\t\t\x1b[91;100m*1\x1b[97;107m 0\x1b[91;107m*0\x1b[90;100m 1\x1b[0m\n\n");
}

TEST(Muster, NoMarksPrintsThePlainPicture) {
    muster pattern(4);
    ScratchFile file("0 1 1 0");
    pattern.set(file);
    EXPECT_EQ(printed([&] { pattern.print(std::vector<bool>(4, false)); }), "\t\t 0 1 1 0\n\n");
}

// The pictures differ at indices 1, 4 and 11, hence 3, whichever of the two is asked first.
TEST(Muster, AbstandCountsTheDifferingCells) {
    muster a(16);
    muster b(16);
    ScratchFile first("1 1 1 1  1 0 0 1  1 0 0 1  1 1 1 1");
    ScratchFile second("1 0 1 1  0 0 0 1  1 0 0 0  1 1 1 1");
    a.set(first);
    b.set(second);
    EXPECT_EQ(abstand(a, b), 3);
    EXPECT_EQ(abstand(b, a), 3);
    EXPECT_EQ(abstand(a, a), 0);
}

TEST(Muster, ACountThatIsNoMultipleOfFourEndsWithAShortRow) {
    muster pattern(6);
    ScratchFile file("1 0 1 0 1 1");
    pattern.set(file);
    EXPECT_EQ(printed([&] { pattern.print(); }), "\t\t 1 0 1 0\n\t\t 1 1\n\n");
}

TEST(Muster, CountZeroReadsNothingPrintsALineEndAndMatchesAnything) {
    muster empty(0);
    ScratchFile file("1 0");
    empty.set(file);
    int next = 0;
    // Still finds the first number, which proves that set consumed nothing for zero cells.
    EXPECT_EQ(std::fscanf(file, "%d", &next), 1);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(printed([&] { empty.print(); }), "\n");
    EXPECT_EQ(empty.compareTo(muster(16)), 1);
}

// compareTo gives 1 for equal and 0 for different, the reverse of strcmp. Changing each position
// in turn catches a comparison that skips a cell or stops early.
TEST(Muster, CompareToFindsEqualityAndEveryDifference) {
    ScratchFile file("1 0 0 1 0 1 1 0 1 1 1 1 0 0 0 0");
    muster pattern(16);
    pattern.set(file);
    muster copy(pattern);
    EXPECT_EQ(pattern.compareTo(pattern), 1);
    EXPECT_EQ(pattern.compareTo(copy), 1);

    for (int changed = 0; changed < 16; ++changed) {
        std::string text;
        for (int i = 0; i < 16; ++i) {
            // Turns the bipolar value back into the file's form, -1 into 0 and 1 into 1, so that 1
            // - bit flips exactly one cell.
            const int bit = (pattern.value(i) + 1) / 2;
            text += std::to_string(i == changed ? 1 - bit : bit) + " ";
        }
        ScratchFile other(text);
        muster different(16);
        different.set(other);
        EXPECT_EQ(pattern.compareTo(different), 0) << "cell " << changed;
    }
}

// The order of the operands matters: 16 cells against 4 do not match, while an empty pattern
// matches one of 16.
TEST(Muster, CompareToAShorterPatternIsNoMatch) {
    EXPECT_EQ(muster(16).compareTo(muster(4)), 0);
}

TEST(Muster, CopyHasItsOwnStorage) {
    ScratchFile file("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    muster original(16);
    original.set(file);
    muster copy(original);
    // Reads the second 16 numbers, all 0, over the original; storage shared with the copy would
    // turn the copy's cells to -1 as well.
    original.set(file);
    EXPECT_EQ(copy.size(), 16);
    EXPECT_EQ(copy.value(3), 1);
    EXPECT_EQ(original.value(3), -1);
}

} // namespace
} // namespace assocmem
