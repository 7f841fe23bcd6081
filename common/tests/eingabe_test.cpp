/*
 * Checks how whole numbers are read from a file, singly with leseZahl and in pairs with
 * leseGroesse. The tables pair an input text with the expected result, values and unread rest, so
 * they pin down how far a call reads as well as what it returns. The results are 1 for success, 0
 * for text that is no number and EOF when the input ends too early. Numbers outside 32 bits still
 * count as read and are clamped to the nearest limit.
 */
#include "common/eingabe.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace {

// One input for leseGroesse; rest is what must still be unread after the call.
struct GroessenFall {
    const char* name;
    const char* text;
    int ergebnis;
    std::int32_t zeilen;
    std::int32_t spalten;
    const char* rest;
};

// PrintToStringParamName builds the test name from this text, so a name must be unique in the
// table and hold only characters that GoogleTest accepts.
void PrintTo(const GroessenFall& fall, std::ostream* os) {
    *os << fall.name;
}

class EingabeSize : public testing::TestWithParam<GroessenFall> {};

TEST_P(EingabeSize, ReadsTwoWholeNumbersOrDiscardsTheLine) {
    const auto& fall = GetParam();
    ScratchFile eingabe(fall.text);
    // The failing cases expect -7 back: neither variable may change, even where the first number
    // was readable, as in "4 vier".
    std::int32_t zeilen = -7;
    std::int32_t spalten = -7;
    EXPECT_EQ(leseGroesse(eingabe, zeilen, spalten), fall.ergebnis);
    EXPECT_EQ(zeilen, fall.zeilen);
    EXPECT_EQ(spalten, fall.spalten);
    EXPECT_EQ(eingabe.rest(), fall.rest);
}

constexpr std::int32_t groesste = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();

// A success leaves the line end unread, while result 0 consumes the line with its end: "4,5\n6
// 7\n" leaves "6 7\n". Line ends between the two numbers count as white space, so "4\n" alone runs
// into EOF instead of failing at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EingabeSize,
    testing::Values(
        GroessenFall{"OneLine", "4 5\n3\n", 1, 4, 5, "\n3\n"},
        GroessenFall{"TwoLines", " 4\n\t5\n", 1, 4, 5, "\n"},
        GroessenFall{"AtTheEnd", "4 5", 1, 4, 5, ""},
        GroessenFall{"Signs", "+4 -5\n", 1, 4, -5, "\n"},
        GroessenFall{"Comma", "4,5\n6 7\n", 0, -7, -7, "6 7\n"},
        GroessenFall{"CommaAndBlank", "4, 5\n6 7\n", 0, -7, -7, "6 7\n"},
        GroessenFall{"Word", "vier 4\n6 7\n", 0, -7, -7, "6 7\n"},
        GroessenFall{"WordSecond", "4 vier\n6 7\n", 0, -7, -7, "6 7\n"},
        GroessenFall{"JunkAfterSecond", "4 5x\n6 7\n", 0, -7, -7, "6 7\n"},
        GroessenFall{"SignAlone", "- 5\n6 7\n", 0, -7, -7, "6 7\n"},
        GroessenFall{"Empty", "", EOF, -7, -7, ""},
        GroessenFall{"BlanksOnly", " \n\n", EOF, -7, -7, ""},
        GroessenFall{"OneNumberOnly", "4\n", EOF, -7, -7, ""},
        GroessenFall{"SignAtTheEnd", "4 -", EOF, -7, -7, ""},
        GroessenFall{"Largest", "2147483647 -2147483648\n", 1, groesste, kleinste, "\n"},
        GroessenFall{"BeyondThirtyTwoBits", "99999999999 -99999999999\n", 1, groesste, kleinste,
                     "\n"},
        GroessenFall{"JustBeyond", "2147483648 -2147483649\n", 1, groesste, kleinste, "\n"}),
    testing::PrintToStringParamName());

TEST(Eingabe, NumberThatCannotBeReadLeavesTheValue) {
    ScratchFile eingabe("zwei\n");
    std::int32_t anzahl = 1;
    EXPECT_EQ(leseZahl(eingabe, anzahl), 0);
    EXPECT_EQ(anzahl, 1);
    // The line holds nothing else, so the next read meets the end of the input; the value has to
    // survive that too.
    verwerfeZeile(eingabe);
    EXPECT_EQ(leseZahl(eingabe, anzahl), EOF);
    EXPECT_EQ(anzahl, 1);
}

TEST(Eingabe, NumberStopsBeforeTrailingJunk) {
    ScratchFile eingabe("3x\n");
    std::int32_t anzahl = 1;
    EXPECT_EQ(leseZahl(eingabe, anzahl), 1);
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(eingabe.rest(), "x\n");
}

TEST(Eingabe, AfterADiscardedLineTheNextLineIsReadAfresh) {
    // The first call fails at the comma and drops the 4, 5 and 6 as well, so the second starts at
    // the 8.
    ScratchFile eingabe("3,4 5 6\n8 9\n");
    std::int32_t zeilen = -7;
    std::int32_t spalten = -7;
    EXPECT_EQ(leseGroesse(eingabe, zeilen, spalten), 0);
    EXPECT_EQ(leseGroesse(eingabe, zeilen, spalten), 1);
    EXPECT_EQ(zeilen, 8);
    EXPECT_EQ(spalten, 9);
}

// A number text, the value it is stored as, and whether it lay outside the 32-bit range.
struct Ueberlauf {
    const char* text;
    std::int32_t zahl;
    bool zuGross;
};

void PrintTo(const Ueberlauf& u, std::ostream* os) {
    *os << u.text;
}

class EingabeNumberRange : public testing::TestWithParam<Ueberlauf> {};

TEST_P(EingabeNumberRange, TellsWhenANumberLeavesThe32BitRange) {
    ScratchFile eingabe(GetParam().text);
    std::int32_t zahl = 0;
    // Starts as the opposite of the expected flag, so the test passes only if leseZahl writes it
    // in both cases.
    bool zuGross = !GetParam().zuGross;
    EXPECT_EQ(leseZahl(eingabe, zahl, &zuGross), 1);
    EXPECT_EQ(zahl, GetParam().zahl);
    EXPECT_EQ(zuGross, GetParam().zuGross);
    EXPECT_EQ(eingabe.rest(), "");
}

// The limits themselves are in range, and one step beyond is clamped and flagged. Length alone
// does not decide: many leading zeros before 12 still give 12.
INSTANTIATE_TEST_SUITE_P(Numbers, EingabeNumberRange,
                         testing::Values(Ueberlauf{"2147483647", groesste, false},
                                         Ueberlauf{"-2147483648", kleinste, false},
                                         Ueberlauf{"2147483648", groesste, true},
                                         Ueberlauf{"-2147483649", kleinste, true},
                                         Ueberlauf{"000000000000000000012", 12, false},
                                         Ueberlauf{"123456789012345678901234567890", groesste,
                                                   true}));

} // namespace
