/*
 * Tests the reading of value lists from both sides: texts that must be accepted with exactly the
 * given values, and texts that must be refused with exactly the given reason. Each side has a
 * struct for one case, a parameterized suite and a table, so a new case needs only a new table
 * row.
 */
#include "werte.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace listdemo {
namespace {

struct Liste {
    // Becomes the end of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    std::vector<int> werte;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Liste;
// PrintToStringParamName builds the test names from what it prints.
void PrintTo(const Liste& c, std::ostream* os) {
    *os << c.name;
}

class WerteAus : public testing::TestWithParam<Liste> {};

TEST_P(WerteAus, AcceptsTheListAndGivesItsValuesInOrder) {
    EXPECT_EQ(werteFehler(GetParam().text), "");
    EXPECT_EQ(werteAus(GetParam().text), GetParam().werte);
}

// An empty text is a valid list without values, while a lone comma is refused below. Leading zeros
// do not count towards the range, and -0 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, WerteAus,
    testing::Values(Liste{"One", "7", {7}}, Liste{"WithDuplicates", "5,1,3,3", {5, 1, 3, 3}},
                    Liste{"Signs", "-4,+2,-0", {-4, 2, 0}},
                    Liste{"Bounds", "-2147483648,2147483647", {INT_MIN, INT_MAX}},
                    Liste{"LeadingZeros", "0000000000000000000000012", {12}},
                    Liste{"BlanksAroundTheValues", " 5, 1 ,-3 ", {5, 1, -3}},
                    Liste{"Empty", "", {}},
                    Liste{"AtTheLimit",
                          "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
                          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}),
    testing::PrintToStringParamName());

struct Fehler {
    const char* name;
    const char* text;
    const char* grund;
};

void PrintTo(const Fehler& c, std::ostream* os) {
    *os << c.name;
}

class WerteFehler : public testing::TestWithParam<Fehler> {};

TEST_P(WerteFehler, SaysWhatIsWrong) {
    EXPECT_EQ(werteFehler(GetParam().text), GetParam().grund);
}

// Blanks around a value are allowed, so "5,  ,1" has an empty entry, but "1 2" is one entry that
// is no number. A number too long for any integer type still gets the range reason, as 2147483648
// does, one above the largest int.
INSTANTIATE_TEST_SUITE_P(
    Lists, WerteFehler,
    testing::Values(
        Fehler{"Word", "5,x,1", "\"x\" ist keine ganze Zahl"},
        Fehler{"BlankInsideANumber", "5,1 2", "\"1 2\" ist keine ganze Zahl"},
        Fehler{"OnlyBlanks", "5,  ,1", "ein Wert fehlt: leerer Eintrag zwischen Kommas"},
        Fehler{"TrailingLetters", "12abc", "\"12abc\" ist keine ganze Zahl"},
        Fehler{"LoneSign", "-", "\"-\" ist keine ganze Zahl"},
        Fehler{"Decimal", "1.5", "\"1.5\" ist keine ganze Zahl"},
        Fehler{"AboveInt", "2147483648",
               "\"2147483648\" liegt nicht zwischen -2147483648 und 2147483647"},
        Fehler{"BelowInt", "1,-2147483649",
               "\"-2147483649\" liegt nicht zwischen -2147483648 und 2147483647"},
        Fehler{"BeyondEveryInteger", "99999999999999999999999",
               "\"99999999999999999999999\" liegt nicht zwischen -2147483648 und 2147483647"},
        Fehler{"DoubleComma", "5,,1", "ein Wert fehlt: leerer Eintrag zwischen Kommas"},
        Fehler{"TrailingComma", "5,", "ein Wert fehlt: leerer Eintrag zwischen Kommas"},
        Fehler{"OnlyAComma", ",", "ein Wert fehlt: leerer Eintrag zwischen Kommas"},
        Fehler{"OneTooMany", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21",
               "hoechstens 20 Werte"}),
    testing::PrintToStringParamName());

} // namespace
} // namespace listdemo
