/*
 * Checks the CSV output at three levels: the text of one field, one line with its separators, and
 * a whole file on disk. The field and line tests compare returned strings. The file tests work in
 * a scratch directory and read the bytes back, so they also see the byte order mark and the line
 * ends. Rows are handed over with row, and close puts the finished table under its name, so a test
 * closes the file before it looks for the new content.
 */
#include "common/series/csv.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct FieldCase {
    const char* name;
    series::cell value;
    std::string field;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from what it prints. So each name must be unique and made of letters, digits and
// underscores alone.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class SeriesCsvField : public testing::TestWithParam<FieldCase> {};

// A semicolon, a quote, a line end or a leading blank puts the text in quotes, and quotes inside
// are doubled; blanks within a text need none.
TEST_P(SeriesCsvField, QuotesOnlyTextsThatNeedIt) {
    EXPECT_EQ(series::csvField(GetParam().value), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SeriesCsvField,
    testing::Values(FieldCase{"Whole", 31811194, "31811194"},
                    FieldCase{"FractionWithADecimalComma", series::cell::fraction(0.125, 3),
                              "0,125"},
                    FieldCase{"PlainText", "abgebrochen nach 10 s", "abgebrochen nach 10 s"},
                    FieldCase{"HeaderWithUnit", "Zeit (ms)", "Zeit (ms)"},
                    FieldCase{"Semicolon", "a;b", "\"a;b\""},
                    FieldCase{"Quote", "das \"Labyrinth\"", "\"das \"\"Labyrinth\"\"\""},
                    FieldCase{"LineEnd", "zwei\nZeilen", "\"zwei\nZeilen\""},
                    FieldCase{"LeadingBlank", " frei", "\" frei\""},
                    FieldCase{"EmptyText", "", ""}),
    testing::PrintToStringParamName());

// The second argument is the number of columns, and n columns give n - 1 semicolons however few
// cells there are: two cells in four columns end in ";;", and no cells in two columns leave ";".
TEST(SeriesCsvLine, SeparatesBySemicolonsAndFillsMissingFieldsAtTheEnd) {
    EXPECT_EQ(series::csvLine({4, 20, series::cell::fraction(1.5, 1)}, 3), "4;20;1,5\n");
    EXPECT_EQ(series::csvLine({13, "abgebrochen nach 10 s"}, 4), "13;abgebrochen nach 10 s;;\n");
    EXPECT_EQ(series::csvLine({}, 2), ";\n");
}

class SeriesCsvFile : public InScratchDirectory {
  protected:
    // The last header holds a semicolon itself, so the header line shows the quoting too.
    const std::vector<series::column> columns{
        {"n", 2}, {"Aufrufe", 8}, {"Zeit (ms)", 6}, {"gefunden; sicher", 4, false}};
    // The bytes as the platform writes text: "\r\n" line ends on Windows.
    static std::string lines(const std::string& text) {
        // Writing in text mode lets the platform put in its line ends; reading the same stream in
        // binary mode then shows them unchanged. The rewind is also what C requires between
        // writing a stream and reading it.
        ScratchFile asText("", FileMode::text);
        std::fputs(text.c_str(), asText);
        setFileMode(asText, FileMode::binary);
        std::rewind(asText);
        return asText.rest();
    }
};

TEST_F(SeriesCsvFile, PutsTheWholeTableUnderItsNameWhenItIsClosed) {
    write("reihe.csv", "alte Reihe\n");
    series::csvFile csv("reihe.csv", columns);
    const std::string header =
        std::string(series::csvByteOrderMark) + "n;Aufrufe;Zeit (ms);\"gefunden; sicher\"\n";
    csv.row({4, 20, series::cell::fraction(0.25, 2), "ja"});
    // Until then the old file stays as it was.
    EXPECT_EQ(read("reihe.csv"), "alte Reihe\n");
    csv.row({5, "abgebrochen nach 10 s"});
    EXPECT_TRUE(csv.close());
    EXPECT_TRUE(csv.good());
    EXPECT_EQ(csv.error(), "");
    EXPECT_EQ(read("reihe.csv"), lines(header + "4;20;0,25;ja\n5;abgebrochen nach 10 s;;\n"));
}

TEST_F(SeriesCsvFile, EmptiesAFileThatWasThere) {
    // The old content, 12 bytes, is longer than the new one, 5 bytes with the mark, so any rest of
    // it would show.
    write("reihe.csv", "alt\nalt\nalt\n");
    series::csvFile csv("reihe.csv", {{"n", 2}});
    EXPECT_TRUE(csv.close());
    EXPECT_EQ(read("reihe.csv"), lines(std::string(series::csvByteOrderMark) + "n\n"));
}

// The headers carry their umlauts, and the file says it is UTF-8 before its first byte of
// text, which is what a spreadsheet needs to show them.
TEST_F(SeriesCsvFile, BeginsWithTheByteOrderMarkAndWritesTheHeadersInUtf8) {
    series::csvFile csv("reihe.csv", {{"Größe", 7, false}, {"Durchläufe", 5}});
    EXPECT_TRUE(csv.close());
    // The literal is split after \x9F because a hex escape takes all hex digits that follow, and
    // the "e" of "Größe" is one.
    EXPECT_EQ(read("reihe.csv"), lines("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
                                       "e;Durchl\xC3\xA4ufe\n"));
}

TEST_F(SeriesCsvFile, ReportsAFileThatCannotBeOpened) {
    series::csvFile csv("fehlt/reihe.csv", columns);
    // A row after the failed opening must do no harm and must leave the first error in place.
    csv.row({4, 20});
    EXPECT_FALSE(csv.good());
    EXPECT_EQ(csv.error(), "den Ordner gibt es nicht");
    EXPECT_FALSE(csv.close());
}

} // namespace
