/*
 * Hands rows to series::output and compares what reaches the table, the CSV file and the plot. A
 * row carries its cells and, if it belongs in the plot, a point; finish then returns 0, or 1 when
 * a file could not be written. The table goes to a file of the scratch directory that must be
 * closed before it is read back. The remaining tests cover the texts for times and stopped runs,
 * the default limit, and the check that no output falls on another output or on an input.
 */
#include "common/series/output.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A file as read back, with the line ends of text mode (CR LF on Windows) made plain.
std::string plain(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

const std::vector<series::column> columns{{"n", 2}, {"Aufrufe", 8}, {"Zeit (ms)", 9}};
const series::chart about{"Damenproblem", "Brettgroesse n", "Aufrufe von dame"};

class SeriesOutput : public InScratchDirectory {
  protected:
    // A stream for the table that the test reads back.
    std::FILE* table() {
        file_ = std::fopen("tabelle.txt", "w");
        return file_;
    }
    // Closing first brings the buffered text to the disk. Call it once for each table(), and after
    // the series::output is done, since the stream is gone afterwards; that is why the tests keep
    // the output in a block of its own.
    std::string tableText() {
        std::fclose(file_);
        return plain(read("tabelle.txt"));
    }

  private:
    std::FILE* file_ = nullptr;
};

TEST_F(SeriesOutput, WritesEachRowToTheTableTheFileAndThePlot) {
    series::outputOptions files;
    files.csv = "reihe.csv";
    files.svg = "reihe.svg";
    {
        series::output out("queens", table(), columns, about, files);
        // The time is in the cells but not in the point, so it reaches the table and the CSV file
        // and not the plot.
        out.row({4, 20, series::cell::fraction(0.5, 3)}, {4, 20});
        out.row({5, 6, series::cell::fraction(0.25, 3)}, {5, 6});
        // The summary is expected under the table, while the CSV file ends with the last row.
        out.summary("2 Laeufe");
        EXPECT_EQ(out.finish(), 0);
    }
    EXPECT_EQ(plain(read("reihe.csv")), std::string(series::csvByteOrderMark) +
                                            "n;Aufrufe;Zeit (ms)\n4;20;0,500\n5;6;0,250\n");
    // Columns are 2, 8 and 9 wide, set to the right and parted by two blanks.
    EXPECT_EQ(tableText(), " n   Aufrufe  Zeit (ms)\n"
                           "--  --------  ---------\n"
                           " 4        20      0,500\n"
                           " 5         6      0,250\n"
                           "2 Laeufe\n");
    const std::string svg = plain(read("reihe.svg"));
    // The angle brackets make this match a whole text element, so a 20 inside a coordinate or a
    // size does not count.
    EXPECT_NE(svg.find(">20<"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">6<"), std::string::npos) << svg;
    // The files in which each new version was written first are gone.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    // The order in which a directory is walked is unspecified, so the names are sorted before they
    // are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"reihe.csv", "reihe.svg", "tabelle.txt"}));
}

TEST_F(SeriesOutput, KeepsARowWithoutAPointOutOfThePlot) {
    series::outputOptions files;
    files.svg = "reihe.svg";
    series::output out("maze", table(), columns, about, files);
    // Without a second argument the row has no point, and the plot must equal one of no points at
    // all.
    out.row({4, "abgelehnt: die Datei enthaelt kein Feld"});
    EXPECT_EQ(plain(read("reihe.svg")), series::svgPlot(about, {}));
    out.row({5, 6}, {5, 6});
    // Read before finish: the plot is already up to date after each row.
    EXPECT_EQ(plain(read("reihe.svg")), series::svgPlot(about, {{5, 6}}));
    EXPECT_EQ(out.finish(), 0);
}

TEST_F(SeriesOutput, WritesNoFilesTheOptionsDoNotName) {
    {
        series::output out("queens", table(), columns, about, {});
        out.row({4, 20}, {4, 20});
        EXPECT_EQ(out.finish(), 0);
    }
    // Called to close the stream; the text does not matter here.
    tableText();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"tabelle.txt"});
}

TEST_F(SeriesOutput, EndsWithAFailureWhenAFileCouldNotBeWrittenAndGoesOnWithTheTable) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    series::outputOptions files;
    // Opening this device works, but writing to it fails for lack of space. The series must go on
    // all the same: the row still stands in the table, and the failure shows in the status of
    // finish.
    files.csv = "/dev/full";
    {
        series::output out("queens", table(), columns, about, files);
        out.row({4, 20}, {4, 20});
        EXPECT_EQ(out.finish(), 1);
    }
    EXPECT_EQ(tableText(), " n   Aufrufe  Zeit (ms)\n"
                           "--  --------  ---------\n"
                           " 4        20\n");
}

TEST(SeriesOutputTexts, SayWhereAndWhyASeriesStopped) {
    EXPECT_EQ(series::stoppedText(10), "abgebrochen nach 10 s");
    // 1234567 microseconds are 1234.567 ms, written with three decimals, a decimal comma and no
    // mark between the thousands.
    EXPECT_EQ(series::milliseconds(std::chrono::microseconds(1234567)).written(), "1234,567");
    EXPECT_EQ(series::milliseconds({}).written(), "0,000");
}

// seconds() gives the default until limit is set, so callers need not tell the two cases apart.
TEST(SeriesOutputOptions, LimitTheRunsToTheDefaultUnlessGrenzeSaysOtherwise) {
    series::outputOptions files;
    EXPECT_EQ(files.seconds(), series::defaultLimit);
    files.limit = 3;
    EXPECT_EQ(files.seconds(), 3);
}

class SeriesOutputClash : public InScratchDirectory {};

TEST_F(SeriesOutputClash, RefusesOneFileForBothOutputs) {
    series::outputOptions files;
    files.csv = "reihe";
    // The same file spelled differently, and it does not exist yet, so the check can neither
    // compare the bare texts nor rely on finding the file. The message uses the spelling of --csv.
    files.svg = "./reihe";
    EXPECT_EQ(series::outputClash(files, {}), "--csv und --svg nennen dieselbe Datei \"reihe\"");
    files.csv = "reihe.csv";
    EXPECT_EQ(series::outputClash(files, {}), "");
}

TEST_F(SeriesOutputClash, RefusesAnOutputThatWouldOverwriteAnInput) {
    write("gross.def", "00\n00\n");
    series::outputOptions files;
    // Leads out of the scratch directory and back in by its name, so it reaches gross.def by a
    // detour. The message names the file as the input option spelled it.
    files.csv = "../" + std::filesystem::current_path().filename().string() + "/gross.def";
    EXPECT_EQ(series::outputClash(files, {{"datei", "gross.def"}}),
              "--csv wuerde die Datei \"gross.def\" von --datei ueberschreiben");
    files.csv = "";
    // A name that is just the beginning of the input's name is a different file and no clash.
    files.svg = "gross";
    EXPECT_EQ(series::outputClash(files, {{"datei", "gross.def"}}), "");
}

} // namespace
