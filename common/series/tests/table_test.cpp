/*
 * Checks the text that cells and tables produce, down to the single blank. Parameterised cases
 * compare what a cell writes and whether it counts as a number; further tests pin the value a plot
 * would use. The table tests describe columns, hand over rows and compare the returned strings, so
 * stdout is named there but receives nothing from them. Only the fixture near the end prints, into
 * a file that it reads back to see when the output arrives.
 */
#include "common/series/cell.h"
#include "common/series/table.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The flag is kept apart from the text because number() cannot tell the kinds apart: a text cell
// answers 0 there, just like a true zero.
struct CellCase {
    const char* name;
    series::cell value;
    std::string written;
    bool number;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName() turns its
// output into the test's name. Names must therefore be unique and made of letters, digits and
// underscores.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesCell : public testing::TestWithParam<CellCase> {};

TEST_P(SeriesCell, WritesNumbersAsGermanReadersDo) {
    EXPECT_EQ(GetParam().value.written(), GetParam().written);
    EXPECT_EQ(GetParam().value.isNumber(), GetParam().number);
}

// The fractions show the rounding: 2/3 with two places gives 0,67, and 7.6 with none gives 8
// without a comma. -0.01 with one place rounds to zero and must lose its sign as well.
INSTANTIATE_TEST_SUITE_P(
    Values, SeriesCell,
    testing::Values(
        CellCase{"Whole", 153760, "153760", true}, CellCase{"NegativeWhole", -3, "-3", true},
        CellCase{"LargeWhole", std::int64_t{9000000000000000000}, "9000000000000000000", true},
        CellCase{"FractionWithAComma", series::cell::fraction(12.5, 1), "12,5", true},
        CellCase{"FractionRounded", series::cell::fraction(2.0 / 3.0, 2), "0,67", true},
        CellCase{"FractionWithoutPlaces", series::cell::fraction(7.6, 0), "8", true},
        CellCase{"TinyNegativeIsNoNegative", series::cell::fraction(-0.01, 1), "0,0", true},
        CellCase{"NegativeFraction", series::cell::fraction(-1.25, 2), "-1,25", true},
        CellCase{"Text", "abgebrochen nach 10 s", "abgebrochen nach 10 s", false}),
    testing::PrintToStringParamName());

TEST(SeriesCell, GivesTheNumberOfWholesAndFractionsAndZeroForATextCell) {
    EXPECT_EQ(series::cell(42).number(), 42);
    // 0.25 has an exact binary form, so a plain comparison of doubles holds.
    EXPECT_EQ(series::cell::fraction(0.25, 2).number(), 0.25);
    EXPECT_EQ(series::cell("ohne Suche").number(), 0);
}

// A plot draws what its label says: two values both written 0,000 get the same bar.
TEST(SeriesCell, GivesAFractionAsItIsWritten) {
    // With three places 0.0003 is written 0,000, so the number is 0 and not the value put in.
    EXPECT_EQ(series::cell::fraction(0.0003, 3).number(), 0);
    EXPECT_EQ(series::cell::fraction(0.0004, 3).number(), series::cell::fraction(0, 3).number());
    // 0.67 has no exact binary form, so the comparison allows the last few bits to differ.
    EXPECT_DOUBLE_EQ(series::cell::fraction(2.0 / 3.0, 2).number(), 0.67);
    EXPECT_DOUBLE_EQ(series::cell::fraction(-1.256, 2).number(), -1.26);
}

// The given widths are minimums. digits(125072) is 6, but the header "Aufrufe" needs 7, so that
// column is 7 wide; "gefunden" likewise widens its column from 4 to 8. The false puts the last
// column's texts on the left.
series::table queensTable(std::FILE* out) {
    return series::table(
        out,
        {{"n", 2}, {"Aufrufe", series::digits(125072)}, {"Zeit (ms)", 6}, {"gefunden", 4, false}});
}

TEST(SeriesTable, AlignsNumbersRightAndTextsLeftUnderTheirHeaders) {
    const series::table t = queensTable(stdout);
    EXPECT_EQ(t.headerText(), " n  Aufrufe  Zeit (ms)  gefunden\n"
                              "--  -------  ---------  --------\n");
    EXPECT_EQ(t.rowText({4, 20, series::cell::fraction(0.04, 2), "ja"}),
              " 4       20       0,04  ja\n");
    EXPECT_EQ(t.rowText({11, 125072, series::cell::fraction(1234.5, 1), "nein"}),
              "11   125072     1234,5  nein\n");
}

TEST(SeriesTable, LetsATextAsLastCellRunOnInPlaceOfTheRestOfTheRow) {
    const series::table t = queensTable(stdout);
    // The text stands in a column of numbers, yet it starts at the column's left edge and may
    // overrun it, as no cell follows.
    EXPECT_EQ(t.rowText({13, "abgebrochen nach 10 s"}), "13  abgebrochen nach 10 s\n");
    // Here a cell follows. The text's ten characters overrun the seven of the column by three, so
    // the next column keeps its width of nine and moves three places to the right.
    EXPECT_EQ(t.rowText({3, "ohne Suche", series::cell::fraction(0, 2)}),
              " 3  ohne Suche       0,00\n");
}

TEST(SeriesTable, WritesAValueWiderThanItsColumnWhole) {
    const series::table t = queensTable(stdout);
    // Eleven digits in a column of seven push the rest of the row four places to the right; no
    // digit is dropped.
    EXPECT_EQ(t.rowText({12, 12345678901LL, series::cell::fraction(1, 1), "ja"}),
              "12  12345678901        1,0  ja\n");
}

TEST(SeriesTable, BreaksANoteThatWouldRunPastTheLineAtBlanksAndGoesOnUnderIt) {
    const series::table t(stdout, {{"Labyrinth", 12, false}, {"frei", 4}, {"Aufrufe", 11}});
    const std::string note = "abgelehnt: Zeile 12, Spalte 34: das Zeichen mit dem Code 200 ist "
                             "weder 0 noch 1";
    // The first line is 78 characters long, and "weder" would make it 84. The note goes on at
    // position 14, after the 12 of the name column and the gap of two.
    EXPECT_EQ(t.rowText({"kaputt.def", note}),
              "kaputt.def    abgelehnt: Zeile 12, Spalte 34: das Zeichen mit dem Code 200 ist\n"
              "              weder 0 noch 1\n");
    EXPECT_EQ(t.rowText({"kaputt.def", "abgelehnt: kurz"}), "kaputt.def    abgelehnt: kurz\n");
}

TEST(SeriesTable, ShowsTheEndOfATooLongNameInACuttingColumn) {
    const series::table t(stdout, {{"Labyrinth", 15, false, true}, {"frei", 4}});
    // Three dots and the last 12 characters fill the 15 places. The end is kept because it holds
    // the file's name, while the start is only its directory.
    EXPECT_EQ(t.rowText({"mazes/ein-langer-name.def", 12}), "...ger-name.def    12\n");
    // Exactly 15 characters still fit, so the cut begins at 16.
    EXPECT_EQ(t.rowText({"genau-15-lang.x", 12}), "genau-15-lang.x    12\n");
}

TEST(SeriesTable, BreaksASummaryLongerThanALineAtBlanks) {
    const series::table t(stdout, {{"n", 2}});
    // Unlike a note in a row, the second line of a summary starts at the left edge.
    EXPECT_EQ(t.summaryText("Die Reihe endet bei ein-recht-langer-name-fuer-ein-labyrinth.def: "
                            "der Lauf brauchte mehr als 10 s (--grenze=10)"),
              "Die Reihe endet bei ein-recht-langer-name-fuer-ein-labyrinth.def: der Lauf\n"
              "brauchte mehr als 10 s (--grenze=10)\n");
    EXPECT_EQ(t.summaryText("3 Laeufe in zusammen 0,074 ms"), "3 Laeufe in zusammen 0,074 ms\n");
    // A line of exactly the table's width stays whole; one character more breaks it.
    const std::string full = std::string(series::tableColumns - 4, 'x') + " yyy";
    EXPECT_EQ(t.summaryText(full), full + "\n");
    EXPECT_EQ(t.summaryText(full + "y"), std::string(series::tableColumns - 4, 'x') + "\nyyyy\n");
}

TEST(SeriesTable, EndsNoLineInBlanks) {
    const series::table t(stdout, {{"Name", 8, false}, {"k", 3}});
    EXPECT_EQ(t.headerText(), "Name        k\n--------  ---\n");
    // Padding "x" to its column of eight would leave seven blanks at the end.
    EXPECT_EQ(t.rowText({"x"}), "x\n");
    EXPECT_EQ(t.rowText({}), "\n");
}

// The terminal shows German in ASCII; the column is as wide as the header it shows.
TEST(SeriesTable, WritesItsHeadersInAsciiAndKeepsTheCellsAsTheyAre) {
    const series::table t(stdout, {{"Größe", 5, false}, {"Durchläufe", 3}});
    // The widths come from the converted headers: "Groesse" has 7 letters where 5 were asked for,
    // "Durchlaeufe" 11 where 3 were.
    EXPECT_EQ(t.headerText(), "Groesse  Durchlaeufe\n-------  -----------\n");
    EXPECT_EQ(t.rowText({"größe.def", 4}), "größe.def            4\n");
}

TEST(SeriesAsciiText, WritesEachUmlautAsItsVowelAndAnEAndTheSharpSAsSs) {
    EXPECT_EQ(series::asciiText("Äpfel, Öl, Übung: Größe, Weglänge, Brüche"),
              "Aepfel, Oel, Uebung: Groesse, Weglaenge, Brueche");
    EXPECT_EQ(series::asciiText("Zeit (ms)"), "Zeit (ms)");
}

class SeriesTableOutput : public InScratchDirectory {};

TEST_F(SeriesTableOutput, PrintsEachRowAtOnceAndTheSummaryAfterIt) {
    // Binary mode keeps line ends as written on every platform, so the text read back can be
    // compared byte for byte.
    std::FILE* out = std::fopen("tabelle.txt", "wb");
    ASSERT_NE(out, nullptr);
    const series::table t = queensTable(out);
    t.header();
    t.row({4, 20, series::cell::fraction(0.04, 2), "ja"});
    // Read through another handle while the file is open: the row is out, not buffered.
    const std::string header = " n  Aufrufe  Zeit (ms)  gefunden\n"
                               "--  -------  ---------  --------\n";
    EXPECT_EQ(read("tabelle.txt"), header + " 4       20       0,04  ja\n");
    t.summary("Alle Laeufe fertig.");
    EXPECT_EQ(read("tabelle.txt"), header + " 4       20       0,04  ja\nAlle Laeufe fertig.\n");
    std::fclose(out);
}

TEST(SeriesTableDigits, CountsTheCharactersOfTheLargestValue) {
    EXPECT_EQ(series::digits(0), 1);
    EXPECT_EQ(series::digits(9), 1);
    EXPECT_EQ(series::digits(10), 2);
    EXPECT_EQ(series::digits(31811194), 8);
    // The minus sign takes a place too, so -50 needs three.
    EXPECT_EQ(series::digits(-50), 3);
}

} // namespace
