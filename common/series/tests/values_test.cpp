/*
 * Checks how option texts become ranges, lists of sizes and lists of words, and which reason a
 * refused text gets. Each parameterised test sends the same text through a reader and through the
 * check made from it, and expects the same reason from both. The last test puts a check into the
 * option reader and compares the whole message a user would see.
 */
#include "common/options.h"
#include "common/series/values.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Both rules contain the bounds the tests below pass in, 1 to 50 and 1 to 10000. Changing a bound
// there means changing it here.
const std::string rangeRule = "erlaubt: VON..BIS mit 1 <= VON <= BIS <= 50";
const std::string listRule = "erlaubt: Groessen wie 10,100,1000, jede von 1 bis 10000";

struct RangeCase {
    const char* name;
    std::string text;
    std::int32_t from; // when taken
    std::int32_t to;
    std::string why; // empty when taken
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SeriesRange, TakesVonBisWithinTheBoundsOrSaysWhyNot) {
    const RangeCase& c = GetParam();
    // Starts with a text, so that a taken range passes only if readRange() clears it.
    std::string why = "unchanged";
    const auto r = series::readRange(c.text, 1, 50, &why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(series::rangeCheck(1, 50)(c.text), c.why);
    // Stops the case on a mismatch; an empty reason and a value must come together.
    ASSERT_EQ(r.has_value(), c.why.empty());
    if (r) {
        EXPECT_EQ(r->from, c.from);
        EXPECT_EQ(r->to, c.to);
    }
}

// The text is split at the first two dots, so "4...11" leaves ".11" as its second number. The 23
// digits of HugeNumber do not fit into 64 bits and must still be reported as too large, in the
// digits given, not as something that is no number.
INSTANTIATE_TEST_SUITE_P(
    Values, SeriesRange,
    testing::Values(
        RangeCase{"FourToEleven", "4..11", 4, 11, ""}, RangeCase{"OneSize", "7..7", 7, 7, ""},
        RangeCase{"WholeBounds", "1..50", 1, 50, ""},
        RangeCase{"BlanksAroundTheNumbers", " 4 .. 11 ", 4, 11, ""},
        RangeCase{"Empty", "", 0, 0, "leer; " + rangeRule},
        RangeCase{"OnlyBlanks", "  ", 0, 0, "leer; " + rangeRule},
        RangeCase{"NoDots", "4-11", 0, 0, rangeRule}, RangeCase{"OneNumber", "4", 0, 0, rangeRule},
        RangeCase{"NoFrom", "..11", 0, 0, "VON fehlt; " + rangeRule},
        RangeCase{"NoTo", "4..", 0, 0, "BIS fehlt; " + rangeRule},
        RangeCase{"ToBelowFrom", "11..4", 0, 0, "BIS ist kleiner als VON; " + rangeRule},
        RangeCase{"FromBelowBounds", "0..4", 0, 0, "0 ist kleiner als 1; " + rangeRule},
        RangeCase{"ToAboveBounds", "4..51", 0, 0, "51 ist groesser als 50; " + rangeRule},
        RangeCase{"Negative", "-3..4", 0, 0, "-3 ist kleiner als 1; " + rangeRule},
        RangeCase{"HugeNumber", "4..99999999999999999999999", 0, 0,
                  "99999999999999999999999 ist groesser als 50; " + rangeRule},
        RangeCase{"NotANumber", "vier..11", 0, 0, "\"vier\" ist keine ganze Zahl; " + rangeRule},
        RangeCase{"ThreeDots", "4...11", 0, 0, "\".11\" ist keine ganze Zahl; " + rangeRule},
        RangeCase{"Fraction", "4..5,5", 0, 0, "\"5,5\" ist keine ganze Zahl; " + rangeRule}),
    testing::PrintToStringParamName());

struct ListCase {
    const char* name;
    std::string text;
    std::vector<std::int32_t> sizes; // when taken
    std::string why;                 // empty when taken
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesList : public testing::TestWithParam<ListCase> {};

TEST_P(SeriesList, TakesSizesWithinTheBoundsInTheirOrderOrSaysWhyNot) {
    const ListCase& c = GetParam();
    // As for the range, a leftover text here would show that success does not clear the reason.
    std::string why = "unchanged";
    const auto sizes = series::readList(c.text, 1, 10000, &why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(series::listCheck(1, 10000)(c.text), c.why);
    ASSERT_EQ(sizes.has_value(), c.why.empty());
    if (sizes) {
        EXPECT_EQ(*sizes, c.sizes);
    }
}

// A trailing comma counts as an empty entry after it. "1..5" holds no comma, so it is read as one
// entry and fails as a number. Repeats such as 30,10,30 are allowed here, unlike in the lists of
// words below.
INSTANTIATE_TEST_SUITE_P(
    Values, SeriesList,
    testing::Values(
        ListCase{"FourSizes", "10,100,1000,10000", {10, 100, 1000, 10000}, ""},
        ListCase{"OneSize", "5", {5}, ""},
        ListCase{"OrderAndRepeatsKept", "30,10,30", {30, 10, 30}, ""},
        ListCase{"BlanksAroundTheNumbers", "10, 100 ,1000", {10, 100, 1000}, ""},
        ListCase{"Empty", "", {}, "leer; " + listRule},
        ListCase{"EmptyEntry", "10,,100", {}, "leerer Eintrag; " + listRule},
        ListCase{"TrailingComma", "10,100,", {}, "leerer Eintrag; " + listRule},
        ListCase{"Zero", "0,10", {}, "0 ist kleiner als 1; " + listRule},
        ListCase{"TooLarge", "10,10001", {}, "10001 ist groesser als 10000; " + listRule},
        ListCase{"NotANumber", "10,viel", {}, "\"viel\" ist keine ganze Zahl; " + listRule},
        // The reason names the entry without the blanks around it.
        ListCase{"NotANumberBetweenBlanks",
                 "10, 2x ,30",
                 {},
                 "\"2x\" ist keine ganze Zahl; " + listRule},
        ListCase{"Range", "1..5", {}, "\"1..5\" ist keine ganze Zahl; " + listRule}),
    testing::PrintToStringParamName());

TEST(SeriesChoice, TakesOneOfTheWordsAndNamesThemOtherwise) {
    const auto check = series::choiceCheck({"zufall", "aufsteigend", "absteigend"});
    EXPECT_EQ(check("zufall"), "");
    EXPECT_EQ(check("absteigend"), "");
    // The comparison is exact, so a capital letter is enough to be refused.
    EXPECT_EQ(check("Zufall"), "erlaubt: zufall, aufsteigend, absteigend");
    // An empty text gets the plain rule without the "leer" that the other readers put in front.
    EXPECT_EQ(check(""), "erlaubt: zufall, aufsteigend, absteigend");
}

struct ChoicesCase {
    const char* name;
    std::string text;
    // Places in the list of words, not the words themselves: with klassisch at 0 and merken at 1,
    // "merken,klassisch" gives 1, 0.
    std::vector<int> chosen; // empty: refused
    std::string why;
};

void PrintTo(const ChoicesCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesChoices : public testing::TestWithParam<ChoicesCase> {};

// The example at the end is made of the first two words, so it follows from the words used in the
// test.
const std::string choicesRule = "erlaubt: klassisch, merken oder eine Liste wie "
                                "klassisch,merken";

TEST_P(SeriesChoices, TakesEachWordOnceInTheOrderGivenOrSaysWhy) {
    const ChoicesCase& c = GetParam();
    const std::vector<std::string> words{"klassisch", "merken"};
    std::string why = "old";
    const auto chosen = series::readChoices(c.text, words, &why);
    // An empty vector can stand for a refusal because a taken text yields at least one word.
    EXPECT_EQ(chosen.has_value(), !c.chosen.empty());
    if (chosen) {
        EXPECT_EQ(*chosen, c.chosen);
    }
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(series::choicesCheck(words)(c.text), c.why);
}

// Blanks around a word are dropped before the lookup, but upper and lower case still differ. A
// word given twice is refused by name, since running the same variant twice would compare it with
// itself.
INSTANTIATE_TEST_SUITE_P(
    Lists, SeriesChoices,
    testing::Values(
        ChoicesCase{"One", "merken", {1}, ""}, ChoicesCase{"Both", "klassisch,merken", {0, 1}, ""},
        ChoicesCase{"BothTheOtherWayRound", "merken,klassisch", {1, 0}, ""},
        ChoicesCase{"BlanksAround", " merken , klassisch", {1, 0}, ""},
        ChoicesCase{"Empty", "", {}, "leer; " + choicesRule},
        ChoicesCase{"EmptyEntry", "klassisch,", {}, "leerer Eintrag; " + choicesRule},
        ChoicesCase{
            "Unknown", "klassisch,schnell", {}, "\"schnell\" gibt es nicht; " + choicesRule},
        ChoicesCase{"Twice", "merken,merken", {}, "merken steht zweimal da; " + choicesRule},
        ChoicesCase{"CaseMatters", "Merken", {}, "\"Merken\" gibt es nicht; " + choicesRule}),
    testing::PrintToStringParamName());

// The checks as the option reader uses them: a bad value is a usage error naming the reason.
TEST(SeriesRange, RefusedByTheOptionReaderAsAUsageErrorWithItsReason) {
    // The value set beforehand plays the default; the last expectation checks that a refused
    // option leaves it alone.
    std::string range = "1..8";
    commandLine options{"probe", "Zeigt eine Reihe.", "Keine."};
    options.text("reihe", "VON..BIS", "die Groessen", series::rangeCheck(1, 50), range);
    // The arguments are held in strings because argv needs writable characters, which a literal
    // does not offer. They must live until read() is done.
    std::string argument0 = "probe";
    // Both numbers lie within 1 to 50, so only their order can be the reason for the refusal.
    std::string argument1 = "--reihe=9..3";
    // The closing null pointer is what main() gets as well; the count of 2 leaves it out.
    char* argv[] = {argument0.data(), argument1.data(), nullptr};
    ScratchFile out;
    ScratchFile err;
    const auto status = options.read(2, argv, out, err);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, usageError);
    // Writing left the position at the end of the file, so without going back there would be
    // nothing to read.
    std::rewind(err);
    EXPECT_EQ(err.rest(),
              "probe: ungueltiger Wert \"9..3\" fuer --reihe (BIS ist kleiner als VON; " +
                  rangeRule + ")\nHilfe: probe --hilfe\n");
    EXPECT_EQ(range, "1..8");
}

} // namespace
