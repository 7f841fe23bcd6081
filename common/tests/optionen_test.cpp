/*
 * Checks how a command line is turned into set variables, help or version text, or an error
 * message with status 2. Each run goes through Probe, which declares its options on a
 * befehlszeile, builds an argv from strings and passes temporary files as the output and error
 * streams. The table then compares the status, both texts and the three variables, so a refused
 * line must also prove that it changed nothing. A last test reads twice in one process to show
 * that no read position carries over.
 */
#include "common/optionen.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Returns everything written so far. The rewind is needed because writing leaves the position at
// the end; c stays an int so that a 0xff byte isn't taken for EOF. The caller still has to close
// the file.
std::string inhalt(std::FILE* datei) {
    std::rewind(datei);
    std::string text;
    for (int c = std::getc(datei); c != EOF; c = std::getc(datei)) {
        text += static_cast<char>(c);
    }
    return text;
}

// A program with the three kinds of option: two switches and a number.
struct Probe {
    // These initial values are what the rows expect when an option is not given or the line is
    // refused.
    bool zeigen = false;
    bool zaehlen = false;
    std::int32_t tempo = 100;
    befehlszeile optionen{"probe", "Zeigt, wie Optionen gelesen werden.", "Keine."};

    // The options keep hold of the variables passed here and set them later, in lies(), so the
    // variables must live as long as the reader is used. The order of declaration is also the
    // order in the help and in the list of candidates for an ambiguous abbreviation.
    Probe() {
        optionen.schalter("zeigen", "die Suche zeigen", zeigen);
        optionen.schalter("zaehlen", "die Schritte zaehlen", zaehlen);
        // Both bounds are allowed values: 0 and 2000 are taken, -1 and 2001 refused.
        optionen.zahl("tempo", "MS", "Pause je Schritt", 0, 2000, tempo);
    }

    // Runs the reader on the arguments; the status or -1 to go on, with what it wrote.
    int lies(std::vector<std::string> argumente, std::string& aus, std::string& fehler) {
        // The program name takes argv[0]. It must go in before the pointers are collected, since
        // inserting moves the strings.
        argumente.insert(argumente.begin(), "probe");
        std::vector<char*> argv;
        for (std::string& a : argumente) {
            // The pointers lead into the strings' own buffers, so argumente must stay unchanged
            // until the reader returns.
            argv.push_back(a.data());
        }
        // As for main, argv[argc] is null; argc is taken from argumente and doesn't count it.
        argv.push_back(nullptr);
        std::FILE* ausgabe = temporaryFile();
        std::FILE* fehlerAusgabe = temporaryFile();
        const auto ende =
            optionen.lies(static_cast<int>(argumente.size()), argv.data(), ausgabe, fehlerAusgabe);
        aus = inhalt(ausgabe);
        fehler = inhalt(fehlerAusgabe);
        std::fclose(ausgabe);
        std::fclose(fehlerAusgabe);
        // No value means that the program goes on. -1 can stand for that because the ends expected
        // here are 0 and 2.
        return ende ? *ende : -1;
    }
};

// Compared byte for byte, so a change to Probe's options has to be repeated here. All descriptions
// start after 23 columns: 2 of indent, 19 for "-h, --hilfe, --help" and 2 blanks.
const char* const hilfe = "Aufruf: probe [OPTION]...\n"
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
                          "oder Pipe\n";

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int status; // -1: the program goes on
    std::string aus;
    std::string fehler; // the first line; "Hilfe: probe --hilfe" follows every error
    bool zeigen;
    bool zaehlen;
    std::int32_t tempo;
};

// GoogleTest finds this by the namespace of Fall, so it has to stay beside the type; failures then
// show the name instead of raw bytes.
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}

class CommandLineTest : public testing::TestWithParam<Fall> {};

TEST_P(CommandLineTest, EndsOrSetsTheOptionsAsGiven) {
    const Fall& fall = GetParam();
    Probe probe;
    std::string aus;
    std::string fehler;
    EXPECT_EQ(probe.lies(fall.argumente, aus, fehler), fall.status);
    EXPECT_EQ(aus, fall.aus);
    // The hint is added here so that rows hold only the message; an empty fehler demands that
    // nothing at all was written to the error stream.
    EXPECT_EQ(fehler, fall.fehler.empty() ? "" : fall.fehler + "\nHilfe: probe --hilfe\n");
    EXPECT_EQ(probe.zeigen, fall.zeigen);
    EXPECT_EQ(probe.zaehlen, fall.zaehlen);
    EXPECT_EQ(probe.tempo, fall.tempo);
}

const std::string version = std::string("probe ") + ALGODEMOS_VERSION + "\n";

// "--zei" is enough because --zaehlen already differs after the z, while "--z" fits both switches.
// In the rows with a stray argument or -h after --zeigen the switch stays false: values are
// applied only once the whole line has been read without an end or a fault. The 20-digit number
// lies beyond a 64-bit long, so it tests overflow in the conversion and not just the range check.
// After "--" even "--zeigen" counts as a plain argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        Fall{"NoArguments", {}, -1, "", "", false, false, 100},
        Fall{"Switches", {"--zeigen", "--zaehlen"}, -1, "", "", true, true, 100},
        Fall{"NumberAfterEqualsSign", {"--tempo=250"}, -1, "", "", false, false, 250},
        Fall{"NumberAsNextArgument", {"--tempo", "0"}, -1, "", "", false, false, 0},
        Fall{"LargestNumber", {"--tempo=2000"}, -1, "", "", false, false, 2000},
        Fall{"UniqueAbbreviation", {"--zei", "--te=5"}, -1, "", "", true, false, 5},
        Fall{"HelpLong", {"--hilfe"}, 0, hilfe, "", false, false, 100},
        Fall{"HelpEnglish", {"--help"}, 0, hilfe, "", false, false, 100},
        Fall{"HelpShort", {"-h"}, 0, hilfe, "", false, false, 100},
        Fall{"HelpAfterOptionsChangesNothing", {"--zeigen", "-h"}, 0, hilfe, "", false, false, 100},
        Fall{"Version", {"--version"}, 0, version, "", false, false, 100},
        Fall{"UnknownLongOption",
             {"--farbe"},
             2,
             "",
             "probe: unbekannte Option \"--farbe\"",
             false,
             false,
             100},
        Fall{"UnknownOptionWithValue",
             {"--farbe=rot"},
             2,
             "",
             "probe: unbekannte Option \"--farbe=rot\"",
             false,
             false,
             100},
        Fall{"UnknownShortOption",
             {"-x"},
             2,
             "",
             "probe: unbekannte Option \"-x\"",
             false,
             false,
             100},
        Fall{"AmbiguousAbbreviation",
             {"--z"},
             2,
             "",
             "probe: mehrdeutige Option \"--z\" (--zeigen, --zaehlen)",
             false,
             false,
             100},
        Fall{"SwitchWithValue",
             {"--zeigen=ja"},
             2,
             "",
             "probe: die Option --zeigen nimmt keinen Wert",
             false,
             false,
             100},
        Fall{"HelpWithValue",
             {"--hilfe=1"},
             2,
             "",
             "probe: die Option --hilfe nimmt keinen Wert",
             false,
             false,
             100},
        Fall{"MissingValue",
             {"--tempo"},
             2,
             "",
             "probe: die Option --tempo braucht einen Wert",
             false,
             false,
             100},
        Fall{"ValueNotANumber",
             {"--tempo=schnell"},
             2,
             "",
             "probe: ungueltiger Wert \"schnell\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Fall{"ValueWithTrailingLetters",
             {"--tempo=10ms"},
             2,
             "",
             "probe: ungueltiger Wert \"10ms\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Fall{"EmptyValue",
             {"--tempo="},
             2,
             "",
             "probe: ungueltiger Wert \"\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Fall{"ValueAboveRange",
             {"--tempo=2001"},
             2,
             "",
             "probe: ungueltiger Wert \"2001\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Fall{"ValueBelowRange",
             {"--tempo=-1"},
             2,
             "",
             "probe: ungueltiger Wert \"-1\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Fall{"ValueBeyondLong",
             {"--tempo=99999999999999999999"},
             2,
             "",
             "probe: ungueltiger Wert \"99999999999999999999\" fuer --tempo (erlaubt: 0 bis 2000)",
             false,
             false,
             100},
        Fall{"StrayArgumentChangesNoOption",
             {"--zeigen", "labyrint.def"},
             2,
             "",
             "probe: unerwartetes Argument \"labyrint.def\"",
             false,
             false,
             100},
        Fall{"ArgumentAfterEndOfOptions",
             {"--", "--zeigen"},
             2,
             "",
             "probe: unerwartetes Argument \"--zeigen\"",
             false,
             false,
             100},
        Fall{"FirstFaultCounts",
             {"--farbe", "--tempo=x"},
             2,
             "",
             "probe: unbekannte Option \"--farbe\"",
             false,
             false,
             100}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(CommandLineTest, ReadsAgainFromTheStartOnASecondCall) {
    Probe erste;
    Probe zweite;
    std::string aus;
    std::string fehler;
    // Both lines have their only option at argv[1]. If a position behind it survived this call,
    // the next one would skip --zeigen and still return -1, which is why the switch itself is
    // checked too.
    ASSERT_EQ(erste.lies({"--farbe"}, aus, fehler), 2);
    EXPECT_EQ(zweite.lies({"--zeigen"}, aus, fehler), -1);
    EXPECT_TRUE(zweite.zeigen);
}

} // namespace
