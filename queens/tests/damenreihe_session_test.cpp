// queens --reihe as a user meets it: its counts against the trace of single runs, the bars
// after the table on a terminal, the progress line, Ctrl-C, a file that fills up, and the
// SVG drawn by a real renderer.
#include "common/testing/kit.h"
#include "common/testing/rendered_svg.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// Runs the program through pipes in the folder with `input` and gives all it wrote.
std::string run(const ScratchDirectory& folder, std::vector<std::string> arguments,
                const std::string& input = "") {
    return outputOnPipes(Program{QUEENS_PROGRAM, std::move(arguments), folder.path().string()},
                         input);
}

using namespace std::chrono_literals;

// What a single run with --zeigen and --zaehlen shows of its search in a pipe: the trace
// lines of each kind and the calls it counted.
struct SingleRun {
    long long placed = 0;
    long long taken = 0;
    long long calls = -1;
};

SingleRun traced(const ScratchDirectory& folder, int n) {
    const std::string size = std::to_string(n);
    SingleRun r;
    for (const std::string& line : linesOf(
             run(folder, {"--zeigen", "--zaehlen"}, size + " " + size + "\n" + size + "\n\n"))) {
        r.placed += line.rfind("setzen ", 0) == 0 ? 1 : 0;
        r.taken += line.rfind("nehmen ", 0) == 0 ? 1 : 0;
        if (line.rfind("Aufrufe von dame: ", 0) == 0) {
            r.calls = std::stoll(line.substr(18));
        }
    }
    return r;
}

TEST(DamenReihe, CountsWhatTheTraceOfEachSingleRunShows) {
    ScratchDirectory folder;
    run(folder, {"--reihe=4..8", "--csv=reihe.csv"});
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 6u) << folder.read("reihe.csv");
    for (int n = 4; n <= 8; ++n) {
        const std::vector<std::string> fields = fieldsOf(rows[static_cast<std::size_t>(n - 3)]);
        ASSERT_EQ(fields.size(), 6u);
        ASSERT_EQ(fields[0], std::to_string(n));
        const SingleRun single = traced(folder, n);
        // Every call of dame but the first follows a queen set.
        EXPECT_EQ(single.calls, single.placed + 1) << "n = " << n;
        EXPECT_EQ(std::stoll(fields[1]), single.calls) << "n = " << n;
        EXPECT_EQ(std::stoll(fields[2]), single.placed) << "n = " << n;
        EXPECT_EQ(std::stoll(fields[3]), single.taken) << "n = " << n;
        EXPECT_EQ(fields[5], "ja");
    }
}

struct Window {
    const char* name;
    unsigned short columns;
    unsigned short rows;
};

void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

class DamenReiheOnTerminal : public testing::TestWithParam<Window> {};

TEST_P(DamenReiheOnTerminal, ShowsBarsFittedToTheWindowAfterTheTable) {
    const Window& w = GetParam();
    ScratchDirectory folder;
    TerminalChild queens(Program{QUEENS_PROGRAM, {"--reihe=4..8"}, folder.path().string()},
                         {w.columns, w.rows});
    ASSERT_TRUE(queens.started());
    const std::string output = queens.readRest();
    EXPECT_EQ(queens.wait(), 0);
    const std::vector<std::string> lines = linesOf(output);
    std::size_t title = 0;
    while (title < lines.size() && lines[title].find("Damenproblem: ") != 0) {
        ++title;
    }
    ASSERT_LT(title, lines.size()) << output;
    ASSERT_GE(title, 2u);
    EXPECT_EQ(lines[title - 2].rfind("5 Laeufe in zusammen ", 0), 0u);
    EXPECT_EQ(lines[title - 1], "");
    // 20 and 25944 span more than two powers of ten.
    EXPECT_NE(lines[title].find("(logarithmische Skala)"), std::string::npos);
    const std::vector<std::string> calls{"20", "6", "1440", "12", "25944"};
    ASSERT_EQ(lines.size(), title + 1 + calls.size()) << output;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& bar = lines[title + 1 + i];
        const std::string n = std::to_string(4 + i);
        EXPECT_EQ(bar.rfind(n + " | #", 0), 0u) << bar;
        EXPECT_EQ(bar.substr(bar.size() - calls[i].size() - 1), " " + calls[i]) << bar;
        EXPECT_LT(bar.size(), w.columns) << bar;
    }
    // The largest value's bar ends at the window's last column but one.
    EXPECT_EQ(lines[title + calls.size()].size(), w.columns - 1u);
}

INSTANTIATE_TEST_SUITE_P(Windows, DamenReiheOnTerminal,
                         testing::Values(Window{"Wide", 80, 24}, Window{"Narrow", 40, 12}),
                         testing::PrintToStringParamName());

TEST(DamenReiheProgress, NamesTheRunOnStandardErrorAndGoesBeforeItsRow) {
    ScratchDirectory folder;
    // 14 queens take far longer than the limit of two seconds.
    TerminalChild queens(
        Program{QUEENS_PROGRAM, {"--reihe=13..14", "--grenze=2"}, folder.path().string()},
        {100, 30});
    ASSERT_TRUE(queens.started());
    const std::string output = queens.readUntil("abgebrochen nach 2 s", 30s);
    const std::size_t line = output.rfind("n = 14 (2 von 2): seit ");
    ASSERT_NE(line, std::string::npos) << output;
    const std::size_t end = output.find(" - Strg+C bricht ab", line);
    ASSERT_NE(end, std::string::npos) << output;
    EXPECT_NE(output.find(" Aufrufe (Grenze 2 s)", line), std::string::npos);
    // Blanks over the whole line, then the row at the start of the line.
    const std::size_t start = output.rfind('\r', line);
    const std::size_t length = end + 19 - start - 1;
    EXPECT_EQ(output.substr(end + 19, length + 2 + 24),
              "\r" + std::string(length, ' ') + "\r14  abgebrochen nach 2 s");
    EXPECT_EQ(queens.wait(), 0);
}

TEST(DamenReiheProgress, StaysAwayWhenStandardErrorIsRedirected) {
    ScratchDirectory folder;
    const std::string errors = (folder.path() / "fehler.txt").string();
    TerminalChild queens(Program{QUEENS_PROGRAM,
                                 {"--reihe=14..14", "--grenze=2"},
                                 folder.path().string(),
                                 {"NO_COLOR", "CLICOLOR_FORCE"},
                                 errors},
                         {100, 30});
    ASSERT_TRUE(queens.started());
    const std::string output = queens.readRest();
    EXPECT_EQ(queens.wait(), 0);
    EXPECT_EQ(output.find("seit"), std::string::npos) << output;
    EXPECT_EQ(folder.read("fehler.txt"), "");
}

TEST(DamenReiheInterrupted, EndsAtOnceOnCtrlCAndKeepsTheRowsDoneInItsFiles) {
    ScratchDirectory folder;
    TerminalChild queens(Program{QUEENS_PROGRAM,
                                 {"--reihe=9..14", "--csv=reihe.csv", "--svg=reihe.svg"},
                                 folder.path().string()},
                         {80, 24});
    ASSERT_TRUE(queens.started());
    // Three short runs, then one of two million calls, long enough for Ctrl-C to come in it
    // also in a build with the sanitizers.
    const std::string before = queens.readUntil("\r\n11  ", 30s);
    ASSERT_NE(before.find("\r\n11  "), std::string::npos) << before;
    ASSERT_TRUE(queens.waitForNoEcho());
    queens.type("\x03");
    const int status = queens.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(echoAndLinesOn(queens.settings()));

    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 4u) << folder.read("reihe.csv");
    EXPECT_EQ(rows[1].rfind("9;6346;6345;6336;", 0), 0u);
    EXPECT_EQ(rows[3].rfind("11;25913;25912;25901;", 0), 0u);
    const std::string svg = folder.read("reihe.svg");
    EXPECT_NE(svg.find(">25913<"), std::string::npos) << svg;
    EXPECT_NE(svg.rfind("</svg>\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "reihe.svg.neu"));
}

TEST(DamenReiheFileFull, SaysSoGoesOnWithTheTableAndEndsWithAFailure) {
    ScratchDirectory folder;
    const std::string errors = (folder.path() / "fehler.txt").string();
    // One queen on each board: 50 short runs, whose rows outgrow a file of 512 bytes.
    TerminalChild queens(Program{"/bin/sh",
                                 {"-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\"",
                                  QUEENS_PROGRAM, "--reihe=1..50", "--damen=1", "--csv=reihe.csv"},
                                 folder.path().string(),
                                 {"NO_COLOR", "CLICOLOR_FORCE"},
                                 errors},
                         {}, Connection::pipes);
    ASSERT_TRUE(queens.started());
    queens.endInput();
    const std::vector<std::string> table = linesOf(queens.readRest());
    const int status = queens.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Header, rule, 50 rows and the summary.
    ASSERT_EQ(table.size(), 53u);
    EXPECT_EQ(table[51].rfind("50 ", 0), 0u);
    EXPECT_EQ(folder.read("fehler.txt"), "queens: \"reihe.csv\" kann nicht weiter geschrieben "
                                         "werden (die Datei wird zu gross)\n");
    // The file holds what fit up to the limit (512 bytes, or 1024 where the shell counts
    // in kilobytes): the header and the first rows whole.
    const std::string csv = folder.read("reihe.csv");
    EXPECT_TRUE(csv.size() == 512u || csv.size() == 1024u) << csv.size();
    const std::vector<std::string> rows = linesOf(csv.substr(0, csv.rfind('\n') + 1));
    ASSERT_GT(rows.size(), 10u);
    ASSERT_LT(rows.size(), 51u);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBFn;Aufrufe von dame;gesetzt;genommen;Zeit (ms);gefunden");
    for (std::size_t n = 1; n < rows.size(); ++n) {
        EXPECT_EQ(rows[n].rfind(std::to_string(n) + ";2;1;0;", 0), 0u) << rows[n];
    }
}

TEST(DamenReiheSvg, IsDrawnByARealRendererAsAPictureOfItsSizeWithItsMarks) {
    if (!svgRendererFound()) {
        GTEST_SKIP() << noSvgRenderer;
    }
    ScratchDirectory folder;
    run(folder, {"--reihe=4..8", "--svg=reihe.svg"});
    const std::string png = (folder.path() / "reihe.png").string();
    ASSERT_TRUE(renderSvg((folder.path() / "reihe.svg").string(), png));
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(pngSize(folder.read("reihe.png"), width, height)) << "no PNG came out";
    EXPECT_EQ(width, 800u);
    EXPECT_EQ(height, 500u);
    if (!pngReaderFound()) {
        GTEST_SKIP() << noPngReader;
    }
    RenderedPicture picture;
    ASSERT_TRUE(readPng(png, picture));
    const double dark = static_cast<double>(picture.darkIn(0, 0, picture.width, picture.height)) /
                        (static_cast<double>(picture.width) * picture.height);
    // Not blank, and not black: title, axes, five marks and their labels on white.
    EXPECT_GT(dark, 0.005);
    EXPECT_LT(dark, 0.2);
}

} // namespace
