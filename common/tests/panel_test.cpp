// The parts every panel beside a watched picture is made of, and the one way texts are
// wrapped.
#include "common/watch/panel.h"
#include "common/wrapped.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lines = std::vector<std::string>;

// Checks the text pieces a panel is put together from: wrapping, blocks of a fixed height, marked
// code lines, the strip of open calls and counts. Wrapping and the call strip are tested by
// tables, where each row's name becomes the test's name and the rest is input and expected text.
// Results are compared whole, so indents, blanks and empty lines count.
struct WrapCase {
    const char* name;
    const char* text;
    int columns;
    // As the cases show, the values are the extra indent of further lines, whether an overlong
    // word is cut, and whether a number stays with the word before it. Empty braces act like {0,
    // true, false}.
    wrapRules rules;
    lines expected;
};

class Wrapped : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapped, BreaksAtBlanksAsItsRulesSay) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapped(c.text, c.columns, c.rules), c.expected);
}

// A line may fill its columns exactly: "eins zwei" is 9 wide and fits into 9. Cutting drops the
// rest of the word, so "rbreite" appears nowhere. With 12 columns "nach Zeile 12," would need 14,
// so either "12," moves down alone or takes "Zeile" along.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapped,
    testing::Values(
        WrapCase{
            "FillsEachLineAsFarAsItGoes", "eins zwei drei vier", 9, {}, {"eins zwei", "drei vier"}},
        WrapCase{"WithoutColumnsIsOneLine", "eins zwei drei", 0, {}, {"eins zwei drei"}},
        WrapCase{"EmptyIsOneEmptyLine", "", 10, {}, {""}},
        WrapCase{"KeepsTheBlanksInsideALineAndDropsThoseAtABreak",
                 "ab   cd  ef",
                 7,
                 {},
                 {"ab   cd", "ef"}},
        WrapCase{"KeepsTheIndentOnEveryLineAndHangsTheFurtherOnes",
                 "  eins zwei drei",
                 10,
                 {2, true, false},
                 {"  eins", "    zwei", "    drei"}},
        WrapCase{"CutsAWordLongerThanALine", "Fensterbreite ist", 6, {}, {"Fenste", "ist"}},
        WrapCase{
            "OrLeavesItWhole", "Fensterbreite ist", 6, {0, false, false}, {"Fensterbreite", "ist"}},
        WrapCase{"KeepsANumberWithTheWordBeforeIt",
                 "nach Zeile 12, Spalte 3",
                 12,
                 {0, false, true},
                 {"nach", "Zeile 12,", "Spalte 3"}},
        WrapCase{
            "OrBreaksBeforeIt", "nach Zeile 12, Spalte 3", 12, {}, {"nach Zeile", "12, Spalte 3"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(PanelLines, TakeExactlyTheLinesGivenWhateverTheTextNeeds) {
    lines panel{"Kopf"};
    watch::addLines(panel, "eins zwei drei", 9, 3);
    // The first text needs two lines and gets three, so an empty one fills up. This one needs
    // three and gets two, so "fuenf" is dropped.
    watch::addLines(panel, "eins zwei drei vier fuenf", 9, 2);
    EXPECT_EQ(panel, (lines{"Kopf", "eins zwei", "drei", "", "eins zwei", "drei vier"}));
}

const std::vector<std::string> code{"f(x):", "  g(x)", "  h(x)"};

// Line numbers count from 0, and -1 means that no line led here. Every line gets two columns in
// front, marked or not, so the code stays aligned.
TEST(PanelCode, MarksTheStepsLineAndTheLineThatLedToIt) {
    EXPECT_EQ(watch::codeLines(code, 2, 0), (lines{"* f(x):", "    g(x)", ">   h(x)"}));
    EXPECT_EQ(watch::codeLines(code, 1, -1), (lines{"  f(x):", ">   g(x)", "    h(x)"}));
}

TEST(PanelCode, MarksNothingForALineOutsideTheCode) {
    EXPECT_EQ(watch::codeLines(code, 3, -1), (lines{"  f(x):", "    g(x)", "    h(x)"}));
}

// Gives the text for one level; level 0 is the outermost call.
std::string call(long long level) {
    return "f(" + std::to_string(level) + ")";
}

struct StripCase {
    const char* name;
    long long depth;
    int width;
    const char* expected;
};

class PanelCalls : public testing::TestWithParam<StripCase> {};

TEST_P(PanelCalls, AreAllOfThemWhereTheyFitElseTheInnermost) {
    const StripCase& c = GetParam();
    // The first head goes with the full strip, the second with the shortened one.
    EXPECT_EQ(watch::callStrip("Aufrufe: ", "Tiefe " + std::to_string(c.depth) + ": ", c.depth,
                               call, c.width),
              c.expected);
}

// The full strip for depth 3 is 9 + 4 + 3 + 4 + 3 + 4 = 27 wide. At 26 it no longer fits, but the
// gap with the two innermost calls is exactly 26. The innermost call stays even when it is wider
// than the width, as with 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelCalls,
    testing::Values(
        StripCase{"NoneIsTheHeadAlone", 0, 20, "Aufrufe: "},
        StripCase{"AllThatFitOutermostFirst", 3, 27, "Aufrufe: f(0) > f(1) > f(2)"},
        StripCase{"TheInnermostThatFitBehindTheGap", 3, 26, "Tiefe 3: ... > f(1) > f(2)"},
        StripCase{"AtLeastTheInnermost", 3, 5, "Tiefe 3: ... > f(2)"},
        StripCase{"FromADeepRecursionTheInnermost", 100000, 30, "Tiefe 100000: ... > f(99999)"}),
    [](const testing::TestParamInfo<StripCase>& info) { return info.param.name; });

TEST(PanelCounts, ReadAsLabelAndValue) {
    EXPECT_EQ(watch::countText({"Aufrufe von dame", 12}), "Aufrufe von dame: 12");
}

} // namespace
