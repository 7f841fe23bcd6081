#include "common/output_file.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class OutputFile : public InScratchDirectory {
  protected:
    // Every name in the folder, sorted, so that a file made or left behind shows.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(directory())) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    // The bytes a file holds, with the line ends of text mode (CR LF on Windows) made plain.
    std::string plain(const std::string& name) const {
        std::string text = read(name);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
};

struct CheckCase {
    const char* name;
    const char* path;
    const char* why; // empty: the name can be written
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputFileCheck : public OutputFile, public testing::WithParamInterface<CheckCase> {};

// The folder holds a file "alt.txt" (with a line), a folder "ordner" and a file "datei".
TEST_P(OutputFileCheck, SaysWhyNotAndLeavesTheFolderAsItWas) {
    write("alt.txt", "alte Zeile\n");
    write("datei", "");
    fs::create_directory(directory() / "ordner");
    const std::vector<std::string> before = names();

    EXPECT_EQ(outputCheck(GetParam().path), GetParam().why);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(read("alt.txt"), "alte Zeile\n");
}

INSTANTIATE_TEST_SUITE_P(
    Names, OutputFileCheck,
    testing::Values(CheckCase{"NewFile", "neu.csv", ""}, CheckCase{"ExistingFile", "alt.txt", ""},
                    CheckCase{"NewFileInAFolder", "ordner/neu.csv", ""},
                    CheckCase{"StandardOutput", "-", ""},
                    CheckCase{"Folder", "ordner", "ist ein Ordner"},
                    CheckCase{"MissingFolder", "fehlt/neu.csv", "den Ordner gibt es nicht"},
                    CheckCase{"FileAsFolder", "datei/neu.csv",
                              "ein Teil des Pfades ist kein Ordner"},
                    CheckCase{"NoName", "", "kein Dateiname"}),
    testing::PrintToStringParamName());

TEST_F(OutputFile, PutsANewFileUnderItsNameOnlyWhenItIsComplete) {
    {
        outputFile file("neu.txt");
        ASSERT_TRUE(file.opened());
        std::fputs("erste Zeile\n", file.stream());
        ASSERT_TRUE(file.flush());
        // Written so far, but beside the name: one new file, and "neu.txt" not yet.
        const std::vector<std::string> meanwhile = names();
        ASSERT_EQ(meanwhile.size(), 1u);
        EXPECT_NE(meanwhile[0], "neu.txt");
        EXPECT_EQ(meanwhile[0].rfind("neu.txt.", 0), 0u) << meanwhile[0];
        std::fputs("zweite Zeile\n", file.stream());
        EXPECT_TRUE(file.commit());
        EXPECT_TRUE(file.good());
        // Asked again, as a table's close and its end both do, the answer stays.
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(names(), std::vector<std::string>{"neu.txt"});
    EXPECT_EQ(plain("neu.txt"), "erste Zeile\nzweite Zeile\n");
}

TEST_F(OutputFile, WritesManyFilesOneAfterTheOther) {
    // More than the program notes at once for the way out: each gives its place back.
    for (int i = 0; i < 40; ++i) {
        outputFile file("plot.svg");
        ASSERT_TRUE(file.opened()) << i << ": " << file.error();
        std::fprintf(file.stream(), "%d\n", i);
        ASSERT_TRUE(file.commit()) << i;
    }
    EXPECT_EQ(names(), std::vector<std::string>{"plot.svg"});
    EXPECT_EQ(plain("plot.svg"), "39\n");
}

TEST_F(OutputFile, KeepsTheOldFileUntilTheNewOneTakesItsPlace) {
    write("zahlen.txt", "alt\n");
    outputFile file("zahlen.txt");
    std::fputs("neu\n", file.stream());
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(read("zahlen.txt"), "alt\n");
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(plain("zahlen.txt"), "neu\n");
    EXPECT_EQ(names(), std::vector<std::string>{"zahlen.txt"});
}

TEST_F(OutputFile, LeavesTheOldFileAsItWasWhenTheNewOneIsGivenUp) {
    write("zahlen.txt", "alt\n");
    {
        outputFile file("zahlen.txt");
        std::fputs("halb", file.stream());
        file.flush();
        // Destroyed without commit, as on an error that leaves the function.
    }
    EXPECT_EQ(read("zahlen.txt"), "alt\n");
    EXPECT_EQ(names(), std::vector<std::string>{"zahlen.txt"});
    {
        outputFile file("zahlen.txt");
        std::fputs("halb", file.stream());
        file.abandon();
        EXPECT_EQ(file.stream(), nullptr);
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(read("zahlen.txt"), "alt\n");
    EXPECT_EQ(names(), std::vector<std::string>{"zahlen.txt"});
}

TEST_F(OutputFile, NeverTouchesAFileOfTheUserThatHasTheOldNameOfTheNewFile) {
    // Where a fixed name beside the file once took the new version.
    write("plot.svg.neu", "eigene Datei\n");
    outputFile file("plot.svg");
    std::fputs("<svg/>\n", file.stream());
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(read("plot.svg.neu"), "eigene Datei\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"plot.svg", "plot.svg.neu"}));
}

// A name the program made up itself: written where nothing has it, and where anything has,
// the old file kept and the failure said so that another name can be tried.
TEST_F(OutputFile, KeepsAFileThatHasTheNameWhenToldToKeepIt) {
    {
        outputFile file("bild.svg", whenInterrupted::discard, whenTaken::keep);
        ASSERT_TRUE(file.opened());
        std::fputs("<svg/>\n", file.stream());
        EXPECT_TRUE(file.commit());
        EXPECT_FALSE(file.taken());
    }
    EXPECT_EQ(plain("bild.svg"), "<svg/>\n");
    outputFile again("bild.svg", whenInterrupted::discard, whenTaken::keep);
    EXPECT_FALSE(again.opened());
    EXPECT_TRUE(again.taken());
    EXPECT_EQ(again.error(), "die Datei gibt es schon");
    EXPECT_FALSE(again.commit());
    EXPECT_EQ(plain("bild.svg"), "<svg/>\n");
    EXPECT_EQ(names(), std::vector<std::string>{"bild.svg"});
}

// Another program takes the name while the file is written: the commit must not replace
// what it wrote there.
TEST_F(OutputFile, KeepsAFileThatTookTheNameWhileTheNewOneWasWritten) {
    outputFile file("bild.svg", whenInterrupted::discard, whenTaken::keep);
    ASSERT_TRUE(file.opened());
    std::fputs("<svg/>\n", file.stream());
    write("bild.svg", "fremd\n");
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(file.taken());
    EXPECT_EQ(read("bild.svg"), "fremd\n");
    EXPECT_EQ(names(), std::vector<std::string>{"bild.svg"});
}

TEST_F(OutputFile, RefusesWhatTheCheckRefusesWithoutMakingAnything) {
    fs::create_directory(directory() / "ordner");
    outputFile file("ordner");
    EXPECT_FALSE(file.opened());
    EXPECT_EQ(file.stream(), nullptr);
    EXPECT_EQ(file.error(), "ist ein Ordner");
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.failure("numgen"),
              "numgen: \"ordner\" kann nicht geschrieben werden (ist ein Ordner)");
    EXPECT_EQ(names(), std::vector<std::string>{"ordner"});
}

TEST_F(OutputFile, ShowsControlCharactersOfItsNameVisiblyInTheFailure) {
    outputFile file("fehlt/\x1b[31mROT\t.csv");
    EXPECT_FALSE(file.opened());
    EXPECT_EQ(file.failure("queens"), "queens: \"fehlt/\\e[31mROT\\t.csv\" kann nicht geschrieben "
                                      "werden (den Ordner gibt es nicht)");
}

TEST(OutputFileFailure, NamesTheCommonFailuresInGerman) {
    EXPECT_EQ(writeFailure(ENOSPC), "kein Platz mehr auf dem Datentraeger");
    EXPECT_EQ(writeFailure(EACCES), "keine Schreibrechte");
    EXPECT_EQ(writeFailure(EFBIG), "die Datei wird zu gross");
    EXPECT_EQ(writeFailure(0), "Schreibfehler");
    EXPECT_EQ(writeFailure(-7), "Schreibfehler (Fehler -7)");
}

class InputFileCheck : public InScratchDirectory {};

TEST_F(InputFileCheck, TellsAFileToReadFromAMissingOneAndAFolder) {
    write("muster", "1 0\n");
    fs::create_directory("ordner");
    EXPECT_EQ(inputCheck("muster"), "");
    EXPECT_EQ(inputCheck("fehlt"), "die Datei gibt es nicht");
    EXPECT_EQ(inputCheck("ordner"), "ist ein Ordner");
    EXPECT_EQ(inputCheck(""), "kein Dateiname");
}

} // namespace
