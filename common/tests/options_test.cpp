/*
 * Checks how the command line reader turns arguments into option values, error messages, relations
 * between options and help text. Small probe programs declare options whose targets are their own
 * fields. A helper passes the arguments to the reader as main would get them and catches both
 * output streams in temporary files. Tables of cases then compare the status, the text written and
 * the fields afterwards. The rule behind many cases is all or nothing: a command line that ends
 * the program, by an error or by a request for help, leaves the fields at their defaults.
 */
#include "common/options.h"
#include "common/testing/environment.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the file from its start, wherever writing left the position. The rewind is also what C
// asks for between writing to a stream and reading from it, so the caller need not flush first. An
// empty file gives an empty string.
std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    // c is an int so that EOF stays apart from all 256 byte values; as a char, the byte 0xFF could
    // be taken for the end.
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
        text += static_cast<char>(c);
    }
    return text;
}

// Runs the reader on the arguments after the program name "probe"; the status or -1 to go
// on, with what it wrote.
int readArguments(commandLine& options, std::vector<std::string> arguments, std::string& out,
                  std::string& err) {
    // The name has to go in before the pointers are taken below, because inserting moves the
    // strings and would leave earlier pointers dangling. The arguments come by value, so the
    // reader gets writable text that lives until this function returns.
    arguments.insert(arguments.begin(), "probe");
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    // As in main, argv[argc] is a null pointer. It is not counted: the size passed below is that
    // of arguments, so {"--zeigen"} gives an argc of 2 and three entries in argv.
    argv.push_back(nullptr);
    // One file for each stream, so that a case can tell help, which belongs on the output, from
    // messages, which belong on the error stream.
    std::FILE* outFile = temporaryFile();
    std::FILE* errFile = temporaryFile();
    const auto status =
        options.read(static_cast<int>(arguments.size()), argv.data(), outFile, errFile);
    // Both files must be read before they are closed. The strings are replaced, not added to, so a
    // test may use the same two for several reads.
    out = contents(outFile);
    err = contents(errFile);
    std::fclose(outFile);
    std::fclose(errFile);
    // The test is whether there is a status, not whether it is zero: help ends the program with
    // status 0 and must not be taken for going on, which is -1 here.
    return status ? *status : -1;
}

// A program with the three kinds of option: two flags and a number.
struct Probe {
    bool shown = false;
    bool counted = false;
    std::int32_t delay = 100;
    // Declared after the fields the options write to, so it is destroyed before them.
    commandLine options{"probe", "Zeigt, wie Optionen gelesen werden.", "Keine."};

    // The order of the calls is the order of the lines in the expected help. The number's limits
    // belong to the range: the cases accept 0 and 2000 and refuse -1 and 2001. Its default is not
    // passed separately; it is the 100 that delay already holds.
    Probe() {
        options.flag("zeigen", "die Suche zeigen", shown);
        options.flag("zaehlen", "die Schritte zaehlen", counted);
        options.number("tempo", "MS", "Pause je Schritt", 0, 2000, delay);
    }

    int read(std::vector<std::string> arguments, std::string& out, std::string& err) {
        return readArguments(options, std::move(arguments), out, err);
    }
};

// Compared character by character, so a new option in Probe or a changed word in the reader's
// fixed sections needs a change here too. The descriptions start after 23 characters, the width of
// "  -h, --hilfe, --help" and two blanks; further lines are indented by the same 23. The program's
// name stands in the first line only, which the launcher test relies on when it replaces that
// beginning.
const char* const help = "Aufruf: probe [OPTION]...\n"
                         "Zeigt, wie Optionen gelesen werden.\n"
                         "\n"
                         "Optionen:\n"
                         "  -h, --hilfe, --help  diese Hilfe zeigen und beenden\n"
                         "      --version        Programmname und Version zeigen und beenden\n"
                         "      --zeigen         die Suche zeigen\n"
                         "      --zaehlen        die Schritte zaehlen\n"
                         "      --tempo=MS       Pause je Schritt\n"
                         "\n"
                         "Dateien:\n"
                         "  Keine.\n"
                         "\n"
                         "Umgebung:\n"
                         "  NO_COLOR             gesetzt und nicht leer: keine Farben\n"
                         "  CLICOLOR_FORCE       gesetzt und nicht 0: Farben auch in eine Datei "
                         "oder Pipe\n"
                         "  TERM                 \"dumb\", leer oder nicht gesetzt: keine Bilder "
                         "und keine\n"
                         "                       Farben, nur Zeilen (die Windows-Konsole braucht "
                         "kein\n"
                         "                       TERM)\n";

// One command line and what must hold after it. The last three fields are the values of Probe's
// fields after the read, so every case with status 0 or 2 expects false, false and 100. The name
// becomes part of the test's name and must therefore be unique in its table and made of letters,
// digits or underscores.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status; // -1: the program goes on
    std::string out;
    std::string err; // the first line; "Hilfe: probe --hilfe" follows every error
    bool shown;
    bool counted;
    std::int32_t delay;
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// Case. PrintToStringParamName builds the test names from what it prints; without it GoogleTest
// would fall back to a dump of the object's bytes, which is no valid name.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public testing::TestWithParam<Case> {};

// Each case gets a new Probe, so no value set by one command line can show up in the next.
TEST_P(CommandLine, EndsOrSetsTheOptionsAsGiven) {
    const Case& c = GetParam();
    Probe probe;
    std::string out;
    std::string err;
    EXPECT_EQ(probe.read(c.arguments, out, err), c.status);
    EXPECT_EQ(out, c.out);
    // The hint line is added here, so the table holds the message alone. A case without a message
    // demands an empty error stream, which also rules out a stray hint.
    EXPECT_EQ(err, c.err.empty() ? "" : c.err + "\nHilfe: probe --hilfe\n");
    EXPECT_EQ(probe.shown, c.shown);
    EXPECT_EQ(probe.counted, c.counted);
    EXPECT_EQ(probe.delay, c.delay);
}

// Built from the macro that carries the version, so a new version needs no change in the cases.
const std::string version = std::string("probe ") + ALGODEMOS_VERSION + "\n";

// An abbreviation counts if just one option begins with it: "--zei" can only be --zeigen, while
// "--z" fits --zaehlen too and is refused with both names. In HelpAfterOptionsChangesNothing and
// StrayArgumentChangesNoOption a good --zeigen comes first and shown still stays false, so values
// may be stored only once the whole line is accepted. A number too large for a long gets the same
// message as 2001. Control characters of the user's text must appear as visible escapes such as
// \e, so that a message cannot drive the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        Case{"NoArguments", {}, -1, "", "", false, false, 100},
        Case{"Switches", {"--zeigen", "--zaehlen"}, -1, "", "", true, true, 100},
        Case{"NumberAfterEqualsSign", {"--tempo=250"}, -1, "", "", false, false, 250},
        Case{"NumberAsNextArgument", {"--tempo", "0"}, -1, "", "", false, false, 0},
        Case{"LargestNumber", {"--tempo=2000"}, -1, "", "", false, false, 2000},
        Case{"UniqueAbbreviation", {"--zei", "--te=5"}, -1, "", "", true, false, 5},
        Case{"HelpLong", {"--hilfe"}, 0, help, "", false, false, 100},
        Case{"HelpEnglish", {"--help"}, 0, help, "", false, false, 100},
        Case{"HelpShort", {"-h"}, 0, help, "", false, false, 100},
        Case{"HelpAfterOptionsChangesNothing", {"--zeigen", "-h"}, 0, help, "", false, false, 100},
        Case{"Version", {"--version"}, 0, version, "", false, false, 100},
        Case{"UnknownLongOption",
             {"--farbe"},
             2,
             "",
             "probe: unbekannte Option \"--farbe\"",
             false,
             false,
             100},
        Case{"UnknownOptionWithValue",
             {"--farbe=rot"},
             2,
             "",
             "probe: unbekannte Option \"--farbe=rot\"",
             false,
             false,
             100},
        Case{"UnknownShortOption",
             {"-x"},
             2,
             "",
             "probe: unbekannte Option \"-x\"",
             false,
             false,
             100},
        Case{"AmbiguousAbbreviation",
             {"--z"},
             2,
             "",
             "probe: mehrdeutige Option \"--z\" (--zeigen, --zaehlen)",
             false,
             false,
             100},
        Case{"SwitchWithValue",
             {"--zeigen=ja"},
             2,
             "",
             "probe: die Option --zeigen nimmt keinen Wert",
             false,
             false,
             100},
        Case{"HelpWithValue",
             {"--hilfe=1"},
             2,
             "",
             "probe: die Option --hilfe nimmt keinen Wert",
             false,
             false,
             100},
        Case{"MissingValue",
             {"--tempo"},
             2,
             "",
             "probe: die Option --tempo braucht einen Wert",
             false,
             false,
             100},
        Case{"ValueNotANumber",
             {"--tempo=schnell"},
             2,
             "",
             "probe: ungueltiger Wert \"schnell\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"ValueWithTrailingLetters",
             {"--tempo=10ms"},
             2,
             "",
             "probe: ungueltiger Wert \"10ms\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"EmptyValue",
             {"--tempo="},
             2,
             "",
             "probe: ungueltiger Wert \"\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"ValueAboveRange",
             {"--tempo=2001"},
             2,
             "",
             "probe: ungueltiger Wert \"2001\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"ValueBelowRange",
             {"--tempo=-1"},
             2,
             "",
             "probe: ungueltiger Wert \"-1\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"ValueBeyondLong",
             {"--tempo=99999999999999999999"},
             2,
             "",
             "probe: ungueltiger Wert \"99999999999999999999\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"StrayArgumentChangesNoOption",
             {"--zeigen", "labyrint.def"},
             2,
             "",
             "probe: unerwartetes Argument \"labyrint.def\"",
             false,
             false,
             100},
        Case{"ArgumentAfterEndOfOptions",
             {"--", "--zeigen"},
             2,
             "",
             "probe: unerwartetes Argument \"--zeigen\"",
             false,
             false,
             100},
        Case{"BlanksAroundTheNumber", {"--tempo= 250 "}, -1, "", "", false, false, 250},
        Case{"BlankInsideTheNumber",
             {"--tempo=2 50"},
             2,
             "",
             "probe: ungueltiger Wert \"2 50\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"OnlyBlanks",
             {"--tempo=  "},
             2,
             "",
             "probe: ungueltiger Wert \"  \" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"EmptyName", {"--=5"}, 2, "", "probe: unbekannte Option \"--=5\"", false, false, 100},
        Case{"ControlCharactersShownVisibly",
             {"--farbe=\x1b[31mrot\t"},
             2,
             "",
             "probe: unbekannte Option \"--farbe=\\e[31mrot\\t\"",
             false,
             false,
             100},
        Case{"ControlCharactersOfAValueShownVisibly",
             {"--tempo=\x1b[2J"},
             2,
             "",
             "probe: ungueltiger Wert \"\\e[2J\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Case{"ControlCharactersOfAStrayArgumentShownVisibly",
             {"a\rb"},
             2,
             "",
             "probe: unerwartetes Argument \"a\\rb\"",
             false,
             false,
             100},
        Case{"FirstFaultCounts",
             {"--farbe", "--tempo=x"},
             2,
             "",
             "probe: unbekannte Option \"--farbe\"",
             false,
             false,
             100}),
    testing::PrintToStringParamName());

// Started by the launcher, the program names the launcher's command where the user is told
// what to type; the messages keep the program's own name.
class CommandLineThroughTheLauncher : public testing::Test {
  protected:
    // The environment belongs to the whole process. The destructor runs even when an ASSERT leaves
    // the test early; if the variable stayed set, later tests in the same process would get the
    // launcher's command in usage lines and hints where they expect "probe".
    ~CommandLineThroughTheLauncher() override { clearEnvironment("ALGODEMOS_AUFRUF"); }
};

// The variable is set before the reads and stays set for all three. It changes the usage line and
// the hint, but neither the "probe: " before a message nor the version line.
TEST_F(CommandLineThroughTheLauncher, UsageLineAndHintNameTheCommandTyped) {
    setEnvironment("ALGODEMOS_AUFRUF", "algodemos probe");
    Probe probe;
    std::string out;
    std::string err;
    ASSERT_EQ(probe.read({"--hilfe"}, out, err), 0);
    std::string expected = help;
    // Only the first 13 characters, "Aufruf: probe", are exchanged; the remaining help must be the
    // same as without the launcher.
    expected.replace(0, std::string("Aufruf: probe").size(), "Aufruf: algodemos probe");
    EXPECT_EQ(out, expected);
    ASSERT_EQ(probe.read({"--farbe"}, out, err), 2);
    EXPECT_EQ(err, "probe: unbekannte Option \"--farbe\"\nHilfe: algodemos probe --hilfe\n");
    ASSERT_EQ(probe.read({"--version"}, out, err), 0);
    EXPECT_EQ(out, version);
}

// Two objects on purpose: the first read stops at its first argument with an error, and the
// second, on another object, must still see its own first argument. A reading position kept
// outside the object and not reset would fail here.
TEST(CommandLineAgain, ReadsFromTheStartOnASecondCall) {
    Probe first;
    Probe second;
    std::string out;
    std::string err;
    ASSERT_EQ(first.read({"--farbe"}, out, err), 2);
    EXPECT_EQ(second.read({"--zeigen"}, out, err), -1);
    EXPECT_TRUE(second.shown);
}

// Given at its default value an option still counts as given: --tempo=100 with a series is
// as much a misuse as --tempo=5.
// A program with a series and options that belong to it or to a single run only.
struct Related {
    bool shown = false;
    bool counted = false;
    std::string series;
    std::string files;
    std::string csv;
    commandLine options{"probe", "Zeigt Beziehungen.", "Keine."};

    // The null pointers stand where a check of the value could be given, so these texts are taken
    // as they are.
    Related() {
        options.flag("zeigen", "zeigen", shown);
        options.flag("zaehlen", "zaehlen", counted);
        options.text("reihe", "VON..BIS", "eine Reihe", nullptr, series);
        options.text("datei", "NAME", "eine Datei", nullptr, files);
        options.text("csv", "DATEI", "die Tabelle", nullptr, csv);
        // One of the two is enough: --csv is accepted with --reihe alone or with --datei alone.
        options.needs({"csv"}, {"reihe", "datei"});
        // Each option on the left is refused beside either one on the right; --zeigen and
        // --zaehlen still go together.
        options.excludes({"zeigen", "zaehlen"}, {"reihe", "datei"});
    }
};

struct RelationCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string err; // the first line; empty: the program goes on
};

void PrintTo(const RelationCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineRelations : public testing::TestWithParam<RelationCase> {};

// Relations are judged on the line as a whole, after the single options were found good, so a
// refusal here must undo nothing because nothing has been stored yet.
TEST_P(CommandLineRelations, RefuseTheFirstOptionThatDoesNotFitAndChangeNothing) {
    const RelationCase& c = GetParam();
    Related probe;
    std::string out;
    std::string err;
    EXPECT_EQ(readArguments(probe.options, c.arguments, out, err), c.err.empty() ? -1 : 2);
    EXPECT_EQ(out, "");
    // The table leaves out "probe: " as well as the hint; both are added here.
    EXPECT_EQ(err, c.err.empty() ? "" : "probe: " + c.err + "\nHilfe: probe --hilfe\n");
    // Shows that options which were fine by themselves are dropped too: SeriesWatched gives
    // --reihe=1..3, yet series must still be empty.
    if (!c.err.empty()) {
        EXPECT_FALSE(probe.shown);
        EXPECT_EQ(probe.series, "");
        EXPECT_EQ(probe.csv, "");
    }
}

// The order on the command line does not matter. OtherSeriesWithItsFile has --csv before the
// --datei it needs and is accepted. SeriesWatched gives --zaehlen first, but the message names
// --zeigen, which comes first in the program's own order. The messages list both alternatives,
// even when only one was given.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRelations,
    testing::Values(RelationCase{"Nothing", {}, ""},
                    RelationCase{"SingleRunWatched", {"--zeigen", "--zaehlen"}, ""},
                    RelationCase{"SeriesWithItsFile", {"--reihe=1..3", "--csv=a.csv"}, ""},
                    RelationCase{"OtherSeriesWithItsFile", {"--csv=a.csv", "--datei=x"}, ""},
                    RelationCase{"FileWithoutSeries",
                                 {"--csv=a.csv"},
                                 "--csv gilt nur mit --reihe oder --datei"},
                    RelationCase{"SeriesWatched",
                                 {"--zaehlen", "--reihe=1..3", "--zeigen"},
                                 "--zeigen geht nicht mit --reihe oder --datei"},
                    RelationCase{"OtherSeriesCounted",
                                 {"--datei=x", "--zaehlen"},
                                 "--zaehlen geht nicht mit --reihe oder --datei"}),
    testing::PrintToStringParamName());

// The fields cannot answer this: delay is 100 with --tempo=100 and without it. The second read on
// the same object must forget the first, so tempo no longer counts as given.
TEST(CommandLineGiven, TellsWhichOptionsTheLastReadTookWhateverTheirValues) {
    Probe probe;
    std::string out;
    std::string err;
    ASSERT_EQ(probe.read({"--tempo=100", "--zaehlen"}, out, err), -1);
    EXPECT_TRUE(probe.options.given("tempo"));
    EXPECT_TRUE(probe.options.given("zaehlen"));
    EXPECT_FALSE(probe.options.given("zeigen"));
    ASSERT_EQ(probe.read({"--zeigen"}, out, err), -1);
    EXPECT_FALSE(probe.options.given("tempo"));
    EXPECT_TRUE(probe.options.given("zeigen"));
}

// A program with a text option whose value is checked and one that may be given repeatedly.
struct TextProbe {
    std::string range = "1..8";
    std::vector<std::string> files;
    commandLine options{"probe", "Liest Texte.", "Keine."};

    TextProbe() {
        // The check returns the reason for a refusal, or an empty string to accept. The reason
        // ends up in brackets in the message: "4" has no ".." and gives "(erlaubt: VON..BIS)". It
        // looks for the two dots only, so ".." alone would pass as well.
        options.text(
            "reihe", "VON..BIS", "die Groessen",
            [](const std::string& value) {
                return value.find("..") == std::string::npos ? "erlaubt: VON..BIS" : "";
            },
            range);
        // Unlike text, which keeps one value, texts adds each value given to the list.
        options.texts("datei", "NAME", "eine Datei mehr", nullptr, files);
    }

    // What went to the output is dropped, since a TextCase has no expectation for it.
    int read(std::vector<std::string> arguments, std::string& err) {
        std::string out;
        return readArguments(options, std::move(arguments), out, err);
    }
};

// range and files are the values after the read. Where --reihe is missing or refused, range is the
// default "1..8".
struct TextCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string err; // the first line
    std::string range;
    std::vector<std::string> files;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineTexts : public testing::TestWithParam<TextCase> {};

// Checked and unchecked values are compared together, because a fault in one option must also keep
// the other from being stored.
TEST_P(CommandLineTexts, KeepTheValuesGivenOrRefuseTheCheckedOnes) {
    const TextCase& c = GetParam();
    TextProbe probe;
    std::string err;
    EXPECT_EQ(probe.read(c.arguments, err), c.status);
    EXPECT_EQ(err, c.err.empty() ? "" : c.err + "\nHilfe: probe --hilfe\n");
    EXPECT_EQ(probe.range, c.range);
    EXPECT_EQ(probe.files, c.files);
}

// A repeated --reihe replaces the earlier value, so 1..2 and then 3..4 leaves 3..4, while --datei
// keeps order and duplicates: b, a, b. An empty value is still a value: "--datei=" gives a list
// with one empty string, not an empty list. In RefusedValueChangesNothing the good --datei=a comes
// before the bad --reihe=4 and is not kept either.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTexts,
    testing::Values(TextCase{"NoArguments", {}, -1, "", "1..8", {}},
                    TextCase{"CheckedValue", {"--reihe=4..11"}, -1, "", "4..11", {}},
                    TextCase{
                        "LastValueCounts", {"--reihe=1..2", "--reihe", "3..4"}, -1, "", "3..4", {}},
                    TextCase{"RepeatedValuesInOrder",
                             {"--datei=b", "--datei", "a", "--datei=b"},
                             -1,
                             "",
                             "1..8",
                             {"b", "a", "b"}},
                    TextCase{"EmptyValueOfAnUncheckedOption", {"--datei="}, -1, "", "1..8", {""}},
                    TextCase{"RefusedValueChangesNothing",
                             {"--datei=a", "--reihe=4"},
                             2,
                             "probe: ungueltiger Wert \"4\" fuer --reihe (erlaubt: VON..BIS)",
                             "1..8",
                             {}},
                    TextCase{"MissingValue",
                             {"--reihe"},
                             2,
                             "probe: die Option --reihe braucht einen Wert",
                             "1..8",
                             {}}),
    testing::PrintToStringParamName());

// An option whose number may be left out, beside a flag that begins with the same letters.
struct OptionalProbe {
    bool guessed = false;
    std::int32_t questions = 0;
    bool raw = false;
    commandLine options{"probe", "Fragt.", "Keine."};

    OptionalProbe() {
        // Two targets are needed: guessed tells that the option was there, questions which number
        // came with it. As the range begins at 1, the 0 in questions can only mean that no number
        // was given.
        options.optionalNumber("raten", "N", "fragen, mit N nur N Fragen", 1, 100, guessed,
                               questions);
        options.flag("roh", "ohne Bild", raw);
    }
};

// questions is 0 both when the option is absent and when it has no number; guessed tells the two
// apart.
struct OptionalCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string err; // the first line
    bool guessed;
    std::int32_t questions;
};

void PrintTo(const OptionalCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineOptionalNumber : public testing::TestWithParam<OptionalCase> {};

// guessed and questions are checked in the refused cases too, where both must keep their defaults.
TEST_P(CommandLineOptionalNumber, TakesTheOptionWithOrWithoutItsNumber) {
    const OptionalCase& c = GetParam();
    OptionalProbe probe;
    std::string out;
    std::string err;
    EXPECT_EQ(readArguments(probe.options, c.arguments, out, err), c.status);
    EXPECT_EQ(err, c.err.empty() ? "" : c.err + "\nHilfe: probe --hilfe\n");
    EXPECT_EQ(probe.guessed, c.guessed);
    EXPECT_EQ(probe.questions, c.questions);
}

// The number counts only after an equals sign. "--tempo 0" takes the next word as its value, but
// in "--raten 5" the 5 is a stray argument and the whole line is refused. "--raten=" is not the
// same as "--raten": it gives an empty number, which is out of range. A later --raten without a
// number leaves the 4 of an earlier --raten=4. "--ra" is enough, since --roh parts from it at the
// second letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineOptionalNumber,
    testing::Values(OptionalCase{"NotGiven", {}, -1, "", false, 0},
                    OptionalCase{"WithoutNumber", {"--raten"}, -1, "", true, 0},
                    OptionalCase{"WithNumber", {"--raten=5"}, -1, "", true, 5},
                    OptionalCase{"Abbreviated", {"--ra=7"}, -1, "", true, 7},
                    OptionalCase{"BlanksAroundTheNumber", {"--raten= 3 "}, -1, "", true, 3},
                    OptionalCase{"NumberLastGivenStays", {"--raten=4", "--raten"}, -1, "", true, 4},
                    OptionalCase{"NumberAsAWordOfItsOwnIsNone",
                                 {"--raten", "5"},
                                 2,
                                 "probe: unerwartetes Argument \"5\"",
                                 false,
                                 0},
                    OptionalCase{"NumberOutOfRange",
                                 {"--raten=0"},
                                 2,
                                 "probe: ungueltiger Wert \"0\" fuer --raten (erlaubt: 1 bis 100)",
                                 false,
                                 0},
                    OptionalCase{"EmptyNumber",
                                 {"--raten="},
                                 2,
                                 "probe: ungueltiger Wert \"\" fuer --raten (erlaubt: 1 bis 100)",
                                 false,
                                 0}),
    testing::PrintToStringParamName());

// The line is searched for with its line end, so nothing may follow the description. "--raten[=N]"
// is 11 characters wide after 6 blanks, and 6 more blanks bring the text to the common column
// after 23.
TEST(CommandLineOptionalNumberHelp, ShowsTheNumberInBrackets) {
    OptionalProbe probe;
    EXPECT_NE(probe.options.helpText().find("      --raten[=N]      fragen, mit N nur N Fragen\n"),
              std::string::npos)
        << probe.options.helpText();
}

// The help is wrapped at blanks to 79 columns, each further line under the text it goes on.
struct WrapCase {
    // declare adds the long text to a fresh program, so a case can use an option or a section
    // alike. The first of the lines is also what the test searches for, so it must be one that
    // occurs nowhere earlier in the help.
    const char* name;
    std::function<void(commandLine&)> declare;
    std::vector<std::string> lines; // as they follow each other in the help
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineHelpWrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(CommandLineHelpWrapping, BreaksLongLinesAtBlanksUnderTheirText) {
    commandLine options{"probe", "Zeigt, wie die Hilfe umbricht.", "Keine."};
    bool flag = false;
    GetParam().declare(options);
    // Declared after the case's own texts, so that an option follows a wrapped one and shows where
    // the wrapping ends; LongOptionText expects this line last.
    options.flag("leer", "nichts", flag);
    std::vector<std::string> help;
    std::istringstream text(options.helpText());
    // getline drops the line ends and keeps empty lines as empty strings. The section cases rely
    // on that: their last expected line is the empty one that closes the section.
    for (std::string line; std::getline(text, line);) {
        help.push_back(line);
    }
    const std::vector<std::string>& wanted = GetParam().lines;
    const auto first = std::find(help.begin(), help.end(), wanted.front());
    // Must stop the test here, because the steps below use the position that was found.
    ASSERT_NE(first, help.end()) << options.helpText();
    const std::size_t at = static_cast<std::size_t>(first - help.begin());
    // If the help ends before all wanted lines have come, only what is left is taken. The
    // comparison then fails on the different lengths instead of reading past the end.
    const std::size_t count = std::min(help.size() - at, wanted.size());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(count)), wanted)
        << options.helpText();
}

// The declare functions return before the help is made, so a flag local to one of them would be
// gone by then. No test looks at the value.
bool unused = false;

INSTANTIATE_TEST_SUITE_P(
    Texts, CommandLineHelpWrapping,
    testing::Values(
        WrapCase{"LongOptionText",
                 [](commandLine& o) {
                     // The first line comes out at exactly 79 columns, 23 before the text and 56
                     // up to "das", so this case also holds the limit itself. The second ends at
                     // column 75, since " lange" would take it to 81.
                     o.flag("zeigen",
                            "die Suche Schritt fuer Schritt zeigen, mit dem Feld, das gerade "
                            "betreten wird, und allen Zaehlern daneben, so lange wie noetig",
                            unused);
                 },
                 {"      --zeigen         die Suche Schritt fuer Schritt zeigen, mit dem Feld, "
                  "das",
                  "                       gerade betreten wird, und allen Zaehlern daneben, so",
                  "                       lange wie noetig", "      --leer           nichts"}},
        WrapCase{"KeySectionLine",
                 [](commandLine& o) {
                     // A section's lines are indented by 2 and go on under the words, not under
                     // the key: 2 + 9 for "Leertaste" + 2 blanks make 13. "schon" ends at column
                     // 77 and " fertig" would reach 84. The line end in the text starts a new
                     // entry, which wraps by itself.
                     o.section("Tasten im Bild",
                               "Leertaste  anhalten und weiter, auch am Ende des Bildes, wo "
                               "die Suche schon fertig ist\n"
                               "q          ohne Bild zu Ende rechnen");
                 },
                 {"Tasten im Bild:",
                  "  Leertaste  anhalten und weiter, auch am Ende des Bildes, wo die Suche "
                  "schon",
                  "             fertig ist", "  q          ohne Bild zu Ende rechnen", ""}},
        WrapCase{"WordLongerThanTheRoom",
                 [](commandLine& o) {
                     // A word of 90 characters fits on no line. It is neither cut nor dropped but
                     // gets a line of its own, 92 columns wide with the indent, and the words
                     // before and after it stand on lines of theirs.
                     o.section("Beispiel", ("siehe " + std::string(90, 'x') + " und mehr").c_str());
                 },
                 {"Beispiel:", "  siehe", "  " + std::string(90, 'x'), "  und mehr", ""}}),
    testing::PrintToStringParamName());

} // namespace
