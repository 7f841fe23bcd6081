/*
 * Checks visibleText against a table of pairs, a raw text and what it should become. The one
 * parameterised test runs once for each row, so a new case needs just a new row. The rows cover
 * escapes with a short form, other controls in hex, C1 controls in UTF-8, and text that must pass
 * through unchanged.
 */
#include "common/visible_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

// PrintToStringParamName builds the test's name from what this prints, so names must be unique and
// hold letters, digits or underscores.
void PrintTo(const VisibleCase& c, std::ostream* os) {
    *os << c.name;
}

class VisibleText : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleText, WritesControlCharactersSoThatTheyCanBeSeen) {
    EXPECT_EQ(visibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleText,
    testing::Values(
        VisibleCase{"PlainName", "labyrint.def", "labyrint.def"},
        VisibleCase{"ColourSequence", "\x1b[31mROT.def", "\\e[31mROT.def"},
        VisibleCase{"LineEndsAndTab", "a\tb\r\nc", "a\\tb\\r\\nc"},
        VisibleCase{"OtherControls", std::string("a\0b\x07\x7f", 5), "a\\x00b\\x07\\x7F"},
        VisibleCase{"C1ControlInUtf8",
                    "a\xc2\x9b"
                    "31m",
                    "a\\xC2\\x9B31m"},
        VisibleCase{"C1ControlFirst",
                    "\xc2\x9b"
                    "2J",
                    "\\xC2\\x9B2J"},
        VisibleCase{"LettersBeyondAscii",
                    "Gr\xc3\xb6\xc3\x9f"
                    "e \xc2\xa0x",
                    "Gr\xc3\xb6\xc3\x9f"
                    "e \xc2\xa0x"},
        VisibleCase{"BackslashesOfWindowsPaths", "C:\\Daten\\x.csv", "C:\\Daten\\x.csv"},
        VisibleCase{"LoneLeadByteAtTheEnd", "a\xc2", "a\xc2"}),
    testing::PrintToStringParamName());

} // namespace
