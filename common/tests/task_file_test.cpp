// The reader of task files: a table of good files and what they set, a table of bad ones
// and the one line each is refused with, and the file itself read from disk.
#include "common/task_file.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The keys of a small program: a title, text lines, a number and a word from a list.
struct Probe {
    std::string titel;
    std::vector<std::string> text;
    // The start value lies outside the permitted 0 to 50, so a number left untouched can be told
    // from a 0 that was read.
    std::int32_t damen = -1;
    std::string modus;
    // The reader holds on to the fields registered in the constructor and fills them at a later
    // read. A copied Probe would therefore have a reader that still writes into the fields of the
    // first one.
    taskFile file{"probe"};

    // Refusals list the known keys in the order of these calls, after "programm", which the reader
    // knows by itself. Swapping two calls breaks the cases UnknownKey and EmptyKey.
    Probe() {
        file.text("titel", nonEmpty, titel);
        // A key of this kind may stand on several lines, and each adds one entry, whereas a second
        // "titel" is refused. Without a check (nullptr) even an empty value is taken, as an empty
        // entry.
        file.lines("text", nullptr, text);
        file.number("damen", 0, 50, damen);
        file.text(
            "modus",
            [](const std::string& v) {
                // An empty answer accepts the value. Any other answer is the reason, which the
                // refusal shows in brackets after the value: "zuschauen" leads to (erlaubt: raten,
                // selbst).
                return v == "raten" || v == "selbst" ? "" : "erlaubt: raten, selbst";
            },
            modus);
        // This asks only that the line is there. An empty value on it is caught by the check
        // nonEmpty instead, with a message of its own.
        file.require("titel");
    }
    // The name "a.txt" only labels the messages, since the content is passed in as a string. The
    // result is empty on success and otherwise the refusal.
    std::string read(const std::string& content) { return file.readText("a.txt", content); }
};

struct GoodFile {
    const char* name;
    std::string content;
    std::string titel;
    std::vector<std::string> text;
    // Stays at Probe's start value of -1 in the cases whose content has no such line.
    std::int32_t damen;
    std::string modus;
};

// GoogleTest finds this overload through the type of its argument, and PrintToStringParamName
// builds the test's name from what it prints. A name must therefore be unique within its table and
// consist of letters, digits and underscores.
void PrintTo(const GoodFile& c, std::ostream* os) {
    *os << c.name;
}

class TaskFileGood : public testing::TestWithParam<GoodFile> {};

TEST_P(TaskFileGood, SetsEveryKeyItHolds) {
    const GoodFile& c = GetParam();
    Probe probe;
    EXPECT_EQ(probe.read(c.content), "");
    EXPECT_EQ(probe.titel, c.titel);
    EXPECT_EQ(probe.text, c.text);
    EXPECT_EQ(probe.damen, c.damen);
    EXPECT_EQ(probe.modus, c.modus);
}

// The cases fix what the reader tidies and what it keeps. A # begins a comment only as the first
// character after blanks; later in a line it belongs to the value. Only the first colon separates,
// so "titel: Teil 2: mehr" gives "Teil 2: mehr". Blanks around key and value go, those inside a
// value stay, and the case of a key does not matter.
INSTANTIATE_TEST_SUITE_P(
    Files, TaskFileGood,
    testing::Values(
        GoodFile{"Smallest", "programm: probe\ntitel: Vier Damen\n", "Vier Damen", {}, -1, ""},
        GoodFile{"EveryKey",
                 "programm: probe\ntitel: T\ntext: eins\ntext: zwei\ndamen: 4\nmodus: raten\n",
                 "T",
                 {"eins", "zwei"},
                 4,
                 "raten"},
        GoodFile{"CommentsAndBlankLines",
                 "# Aufgabe 1\n\n   # eingerueckt\nprogramm: probe\n\ntitel: T # kein Kommentar\n",
                 "T # kein Kommentar",
                 {},
                 -1,
                 ""},
        GoodFile{"KeysInAnyCaseWithBlanksAround",
                 "  Programm :probe\nTITEL:   Damen  auf  4 x 4  \n\tDamen\t: 5\t\n",
                 "Damen  auf  4 x 4",
                 {},
                 5,
                 ""},
        GoodFile{"WindowsLineEndsAndByteOrderMark",
                 "\xEF\xBB\xBFprogramm: probe\r\ntitel: T\r\ntext: a\r\n",
                 "T",
                 {"a"},
                 -1,
                 ""},
        GoodFile{"LastLineWithoutLineEnd", "programm: probe\ntitel: T", "T", {}, -1, ""},
        GoodFile{"EmptyTextLineAndColonInValue",
                 "programm: probe\ntitel: Teil 2: mehr\ntext:\ntext: a: b\n",
                 "Teil 2: mehr",
                 {"", "a: b"},
                 -1,
                 ""},
        GoodFile{"NumberWithSignAndUmlautsInText",
                 "programm: probe\ntitel: Uebung f\xC3\xBCr alle\ndamen: +0\n",
                 "Uebung f\xC3\xBCr alle",
                 {},
                 0,
                 ""}),
    testing::PrintToStringParamName());

struct BadFile {
    const char* name;
    std::string content;
    // Compared as a whole, so a changed wording in the reader has to be changed here too.
    std::string refusal;
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class TaskFileBad : public testing::TestWithParam<BadFile> {};

TEST_P(TaskFileBad, IsRefusedWithOneLineNamingFileLineAndFaultAndChangesNothing) {
    const BadFile& c = GetParam();
    Probe probe;
    EXPECT_EQ(probe.read(c.content), c.refusal);
    EXPECT_EQ(probe.titel, "");
    EXPECT_TRUE(probe.text.empty());
    EXPECT_EQ(probe.damen, -1);
}

// A fault in a line is reported with "Zeile n", something missing with "nach Zeile n", the number
// of lines read, which is 0 for empty content. Blank lines and comments count as well. NulByte
// gives its length explicitly, because a string made from the bare literal would end before the
// NUL; 16 bytes of the first line and 9 of the second reach just past it.
INSTANTIATE_TEST_SUITE_P(
    Files, TaskFileBad,
    testing::Values(
        BadFile{"Empty", "",
                "probe: \"a.txt\", nach Zeile 0: es fehlt die Zeile \"programm: probe\""},
        BadFile{"WithoutProgram", "titel: T\n",
                "probe: \"a.txt\", nach Zeile 1: es fehlt die Zeile \"programm: probe\""},
        BadFile{"ForAnotherProgram", "# maze\nprogramm: maze\ntitel: T\n",
                "probe: \"a.txt\", Zeile 2: die Aufgabe ist fuer \"maze\", nicht fuer probe"},
        BadFile{"ProgramTwice", "programm: probe\nprogramm: probe\n",
                "probe: \"a.txt\", Zeile 2: \"programm\" steht zweimal in der Aufgabe"},
        BadFile{"RequiredKeyMissing", "programm: probe\ndamen: 4\n\n",
                "probe: \"a.txt\", nach Zeile 3: es fehlt die Zeile \"titel: ...\""},
        BadFile{"UnknownKey", "programm: probe\ntitel: T\nfarbe: rot\n",
                "probe: \"a.txt\", Zeile 3: unbekannter Schluessel \"farbe\" (bekannt: programm, "
                "titel, text, damen, modus)"},
        BadFile{"NoColon", "programm: probe\ntitel T\n",
                "probe: \"a.txt\", Zeile 2: kein Doppelpunkt: erwartet ist \"Schluessel: Wert\""},
        BadFile{"EmptyKey", "programm: probe\n: T\n",
                "probe: \"a.txt\", Zeile 2: unbekannter Schluessel \"\" (bekannt: programm, titel, "
                "text, damen, modus)"},
        BadFile{"KeyTwice", "programm: probe\ntitel: A\ndamen: 4\ntitel: B\n",
                "probe: \"a.txt\", Zeile 4: \"titel\" steht schon in Zeile 2"},
        BadFile{"EmptyRequiredValue", "programm: probe\ntitel:\n",
                "probe: \"a.txt\", Zeile 2: ungueltiger Wert \"\" fuer \"titel\" (leer)"},
        BadFile{"NumberOutOfRange", "programm: probe\ntitel: T\ndamen: 51\n",
                "probe: \"a.txt\", Zeile 3: ungueltiger Wert \"51\" fuer \"damen\" (erlaubt: 0 bis "
                "50)"},
        BadFile{"NumberNotANumber", "programm: probe\ntitel: T\ndamen: vier\n",
                "probe: \"a.txt\", Zeile 3: ungueltiger Wert \"vier\" fuer \"damen\" (erlaubt: 0 "
                "bis 50)"},
        BadFile{"NumberBeyondLongLong", "programm: probe\ntitel: T\ndamen: 99999999999999999999\n",
                "probe: \"a.txt\", Zeile 3: ungueltiger Wert \"99999999999999999999\" fuer "
                "\"damen\" (erlaubt: 0 bis 50)"},
        BadFile{"WordNotInList", "programm: probe\ntitel: T\nmodus: zuschauen\n",
                "probe: \"a.txt\", Zeile 3: ungueltiger Wert \"zuschauen\" fuer \"modus\" "
                "(erlaubt: raten, selbst)"},
        BadFile{"ControlCharacter", "programm: probe\ntitel: T\x1b[2J\n",
                "probe: \"a.txt\", Zeile 2: ein Steuerzeichen (\\e) steht in der Zeile"},
        BadFile{"NulByte", std::string("programm: probe\ntitel: T\0x\n", 25),
                "probe: \"a.txt\", Zeile 2: ein Steuerzeichen (\\x00) steht in der Zeile"},
        BadFile{"LoneCarriageReturn", "programm: probe\rtitel: T\n",
                "probe: \"a.txt\", Zeile 1: ein Steuerzeichen (\\r) steht in der Zeile"},
        BadFile{"LineTooLong", "programm: probe\ntitel: " + std::string(1000, 'x') + "\n",
                "probe: \"a.txt\", Zeile 2: die Zeile ist laenger als 1000 Zeichen"},
        BadFile{"FileTooLong",
                "programm: probe\ntitel: T\n" + std::string(70 * 1024, '\n') + "text: x\n",
                "probe: \"a.txt\", Zeile 65514: die Datei ist laenger als 64 KB"}),
    testing::PrintToStringParamName());

TEST(TaskFile, ALineOfExactlyTheLongestLengthIsTaken) {
    Probe probe;
    // The 7 stands for the characters of "titel: ", so key, blank and value together are exactly
    // the limit. The line end is not counted.
    const std::string title(taskFile::longestLine - 7, 'x');
    EXPECT_EQ(probe.read("programm: probe\ntitel: " + title + "\n"), "");
    EXPECT_EQ(probe.titel, title);
}

TEST(TaskFile, TellsWhereEachKeyStoodAndRefusesAKeyByItsLine) {
    Probe probe;
    ASSERT_EQ(probe.read("programm: probe\n\ntitel: T\ndamen: 4\n"), "");
    EXPECT_TRUE(probe.file.given("damen"));
    EXPECT_EQ(probe.file.lineOf("damen"), 4);
    EXPECT_FALSE(probe.file.given("modus"));
    // For checks a program can make only after reading, such as one value against another: refuse
    // builds the same kind of message, with the line where the key stood.
    EXPECT_EQ(probe.file.refuse("damen", "mehr Damen als Zeilen"),
              "probe: \"a.txt\", Zeile 4: mehr Damen als Zeilen");
    // A key that was not given has no line, so the message names the end of the file instead.
    EXPECT_EQ(probe.file.refuse("modus", "es fehlt \"modus\""),
              "probe: \"a.txt\", nach Zeile 4: es fehlt \"modus\"");
}

TEST(TaskFile, ShowsControlCharactersOfTheFileNameVisibly) {
    Probe probe;
    // The content lacks its "programm" line on purpose, as the name shows up only in a refusal.
    // The escape character in it must come out as the two characters \e, or it would reach the
    // terminal as a control character.
    EXPECT_EQ(probe.file.readText("a\x1b.txt", "titel: T\n"),
              "probe: \"a\\e.txt\", nach Zeile 1: es fehlt die Zeile \"programm: probe\"");
}

class TaskFileOnDisk : public InScratchDirectory {};

TEST_F(TaskFileOnDisk, ReadsTheFileOfThatName) {
    write("aufgabe.txt", "programm: probe\ntitel: Von der Platte\ndamen: 3\n");
    Probe probe;
    EXPECT_EQ(probe.file.read("aufgabe.txt"), "");
    EXPECT_EQ(probe.titel, "Von der Platte");
    EXPECT_EQ(probe.damen, 3);
}

TEST_F(TaskFileOnDisk, AFileThatCannotBeOpenedIsSaid) {
    Probe probe;
    // No line was read, so this message has no line number and gives the reason for the failed
    // opening in brackets.
    EXPECT_EQ(probe.file.read("fehlt.txt"),
              "probe: Aufgabe \"fehlt.txt\" kann nicht gelesen werden (die Datei gibt es nicht)");
}

TEST_F(TaskFileOnDisk, AHugeFileIsReadOnlyAsFarAsTheLimit) {
    // Far longer than the limit: the reader stops soon after it.
    write("gross.txt", "programm: probe\ntitel: T\n" + std::string(8 * 1024 * 1024, '\n'));
    Probe probe;
    EXPECT_EQ(probe.file.read("gross.txt"),
              "probe: \"gross.txt\", Zeile 65514: die Datei ist laenger als 64 KB");
}

} // namespace
