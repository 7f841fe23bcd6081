// queens --reihe as a user meets it: its counts against the trace of single runs, the bars
// after the table on a terminal, the progress line, Ctrl-C and other signals, a file that
// fills up, FIFOs, devices and links as its files, and the SVG drawn by a real renderer.
#include "common/testing/failing_disk.h"
#include "common/testing/kit.h"
#include "common/testing/named_pipe.h"
#include "common/testing/rendered_svg.h"
#include "common/testing/screen_model.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    // The title, broken at blanks where the window is narrower; 20 and 25944 span more than
    // two powers of ten.
    const std::vector<std::string> calls{"20", "6", "1440", "12", "25944"};
    ASSERT_GE(lines.size(), title + 1 + calls.size()) << output;
    const std::size_t bars = lines.size() - calls.size();
    for (std::size_t i = title; i < bars; ++i) {
        EXPECT_LT(lines[i].size(), w.columns) << lines[i];
    }
    EXPECT_EQ(joinedLines(lines, title, bars),
              "Damenproblem: Aufrufe von dame je Brettgroesse n (logarithmische Skala)");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& bar = lines[bars + i];
        const std::string n = std::to_string(4 + i);
        EXPECT_EQ(bar.rfind(n + " | #", 0), 0u) << bar;
        EXPECT_EQ(bar.substr(bar.size() - calls[i].size() - 1), " " + calls[i]) << bar;
        EXPECT_LT(bar.size(), w.columns) << bar;
    }
    // The largest value's bar ends at the window's last column but one.
    EXPECT_EQ(lines.back().size(), w.columns - 1u);
}

INSTANTIATE_TEST_SUITE_P(Windows, DamenReiheOnTerminal,
                         testing::Values(Window{"Wide", 80, 24}, Window{"Narrow", 40, 12}),
                         testing::PrintToStringParamName());

// 20 queens on 20 x 20 cells cannot be placed within any limit: the search tries more than
// 3 * 10^14 placements in every order before the first that fits. 19 boards of 20 queens
// are answered at once, so the search is the second run.
const char* const endloseReihe = "--reihe=19..20";
const char* const zwanzigDamen = "--damen=20";

TEST(DamenReiheProgress, NamesTheRunOnStandardErrorAndGoesBeforeItsRow) {
    ScratchDirectory folder;
    TerminalChild queens(
        Program{QUEENS_PROGRAM, {endloseReihe, zwanzigDamen, "--grenze=2"}, folder.path().string()},
        {100, 30});
    ASSERT_TRUE(queens.started());
    const std::string output = queens.readUntil("abgebrochen nach 2 s");
    const std::size_t line = output.rfind("n = 20 (2 von 2): seit ");
    ASSERT_NE(line, std::string::npos) << output;
    const std::size_t end = output.find(" - Strg+C bricht ab", line);
    ASSERT_NE(end, std::string::npos) << output;
    EXPECT_NE(output.find(" Aufrufe (Grenze 2 s)", line), std::string::npos);
    // Blanks over the whole line (with blanks over the end of a longer one before it), then
    // the row at the start of the line.
    const std::size_t start = output.rfind('\r', line);
    const std::size_t length = output.find('\r', line) - start - 1;
    EXPECT_EQ(output.substr(start + 1 + length, length + 2 + 24),
              "\r" + std::string(length, ' ') + "\r20  abgebrochen nach 2 s");
    EXPECT_EQ(queens.wait(), 0);
}

TEST(DamenReiheProgress, StaysAwayWhenStandardErrorIsRedirected) {
    ScratchDirectory folder;
    const std::string errors = (folder.path() / "fehler.txt").string();
    TerminalChild queens(Program{QUEENS_PROGRAM,
                                 {endloseReihe, zwanzigDamen, "--grenze=2"},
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

// Every name in the folder, sorted: a file left beside the outputs shows.
std::vector<std::string> namesIn(const ScratchDirectory& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// How a series is ended from outside: Ctrl-C typed at the terminal, or a signal sent.
struct Ending {
    const char* name;
    int signal;
    bool typed;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class DamenReiheInterrupted : public testing::TestWithParam<Ending> {};

TEST_P(DamenReiheInterrupted, EndsAtOnceKeepsTheRowsDoneAndLeavesNothingBeside) {
    ScratchDirectory folder;
    TerminalChild queens(Program{QUEENS_PROGRAM,
                                 {"--reihe=9..20", "--csv=reihe.csv", "--svg=reihe.svg"},
                                 folder.path().string()},
                         {80, 24});
    ASSERT_TRUE(queens.started());
    // Three short runs, then the signal: it may come after a few more, but the series never
    // gets to its end, as 16 queens on 16 x 16 alone take minutes.
    const std::string before = queens.readUntil("\r\n11  ", 30s);
    ASSERT_NE(before.find("\r\n11  "), std::string::npos) << before;
    ASSERT_TRUE(queens.waitForNoEcho());
    if (GetParam().typed) {
        queens.type("\x03");
    } else {
        kill(queens.pid(), GetParam().signal);
    }
    const int status = queens.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_TRUE(echoAndLinesOn(queens.settings()));

    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"reihe.csv", "reihe.svg"}));
    // The file holds the rows the table showed, whichever runs were done. The program has
    // ended: what it wrote is all there.
    ScreenModel screen(80, 100);
    screen.feed(queens.readRest());
    std::vector<std::string> shown;
    for (const std::string& line : screen.lines()) {
        const std::size_t from = line.find_first_not_of(' ');
        const std::size_t to = line.find_first_not_of("0123456789", from);
        if (from != std::string::npos && to != std::string::npos && to > from &&
            line.compare(to, 2, "  ") == 0) {
            shown.push_back(line.substr(from, to - from));
        }
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "9");
    // Each row goes into the file before the table shows it, so the file may hold one row
    // more: that of a run that ended just as the signal came.
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_GE(rows.size(), shown.size() + 1) << folder.read("reihe.csv");
    ASSERT_LE(rows.size(), shown.size() + 2) << folder.read("reihe.csv");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(rows[i + 1].rfind(shown[i] + ";", 0), 0u) << rows[i + 1];
    }
    if (rows.size() == shown.size() + 2) {
        EXPECT_EQ(rows.back().rfind(std::to_string(9 + shown.size()) + ";", 0), 0u) << rows.back();
    }
    EXPECT_EQ(rows[1].rfind("9;6346;6345;6336;", 0), 0u);
    EXPECT_EQ(rows[3].rfind("11;25913;25912;25901;", 0), 0u);
    // A whole picture, with at least the first run, which is drawn at once; the others may
    // wait for the next rewrite.
    const std::string svg = folder.read("reihe.svg");
    EXPECT_NE(svg.find(">6346<"), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

INSTANTIATE_TEST_SUITE_P(Endings, DamenReiheInterrupted,
                         testing::Values(Ending{"CtrlC", SIGINT, true},
                                         Ending{"Terminate", SIGTERM, false},
                                         Ending{"HangUp", SIGHUP, false}),
                         testing::PrintToStringParamName());

TEST(DamenReiheFileFull, SaysSoGoesOnWithTheTableAndLeavesTheOldFileAsItWas) {
    ScratchDirectory folder;
    folder.write("reihe.csv", "die alte Reihe\n");
    // One queen on each board: 50 short runs, whose rows outgrow a file of 512 bytes. The
    // shell leaves SIGXFSZ as it is: the program must ignore it itself.
    const Finished r = runToEnd(Program{
        "/bin/sh",
        fileSizeLimitCommand(1, QUEENS_PROGRAM, {"--reihe=1..50", "--damen=1", "--csv=reihe.csv"}),
        folder.path().string()});
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    // Header, rule, 50 rows and the summary.
    const std::vector<std::string> table = linesOf(r.output);
    ASSERT_EQ(table.size(), 53u);
    EXPECT_EQ(table[51].rfind("50 ", 0), 0u);
    EXPECT_EQ(r.errors, "queens: \"reihe.csv\" kann nicht geschrieben werden (die Datei wird zu "
                        "gross)\n");
    EXPECT_EQ(folder.read("reihe.csv"), "die alte Reihe\n");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"reihe.csv"});
}

// A FIFO is written as it is, when the series writes to it: the table's header stands before
// anyone reads the CSV, and the SVG comes whole at the end.
TEST(DamenReiheFiles, WritesIntoFifosAsStreamsAndWaitsForTheirReadersOnlyThen) {
    ScratchDirectory folder;
    ASSERT_TRUE(makeNamedPipe((folder.path() / "reihe.csv").string()));
    ASSERT_TRUE(makeNamedPipe((folder.path() / "reihe.svg").string()));
    TerminalChild queens(Program{QUEENS_PROGRAM,
                                 {"--reihe=4..5", "--csv=reihe.csv", "--svg=reihe.svg"},
                                 folder.path().string()},
                         {}, Connection::pipes);
    ASSERT_TRUE(queens.started());
    queens.endInput();
    const std::string header = queens.readUntil("Aufrufe von dame", 30s);
    ASSERT_NE(header.find("Aufrufe von dame"), std::string::npos) << header;
    std::string csv;
    std::string svg;
    std::thread csvReader([&] { csv = folder.read("reihe.csv"); });
    std::thread svgReader([&] { svg = folder.read("reihe.svg"); });
    queens.readRest();
    EXPECT_EQ(queens.wait(), 0);
    csvReader.join();
    svgReader.join();
    const std::vector<std::string> rows = linesOf(csv);
    ASSERT_EQ(rows.size(), 3u) << csv;
    EXPECT_EQ(rows[1].rfind("4;20;", 0), 0u) << csv;
    EXPECT_NE(svg.find(">20<"), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    for (const char* name : {"reihe.csv", "reihe.svg"}) {
        EXPECT_EQ(std::filesystem::status(folder.path() / name).type(),
                  std::filesystem::file_type::fifo);
    }
}

TEST(DamenReiheFiles, WritesIntoDevicesAndLeavesThemDevices) {
    ScratchDirectory folder;
    const std::string null = (folder.path() / "null").string();
    const std::string full = (folder.path() / "voll").string();
    if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "this user may not make device nodes";
    }
    const Finished r = runToEnd(Program{
        QUEENS_PROGRAM, {"--reihe=4..5", "--csv=null", "--svg=voll"}, folder.path().string()});
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_EQ(r.errors, "queens: \"voll\" kann nicht geschrieben werden (kein Platz mehr auf "
                        "dem Datentraeger)\n");
    for (const char* name : {"null", "voll"}) {
        EXPECT_EQ(std::filesystem::status(folder.path() / name).type(),
                  std::filesystem::file_type::character);
    }
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"null", "voll"}));
}

TEST(DamenReiheFiles, NeverFollowsALinkPlantedBesideThePlot) {
    ScratchDirectory folder;
    folder.write("p.txt", "KOSTBAR\n");
    std::filesystem::create_symlink("p.txt", folder.path() / "plot.svg.neu");
    run(folder, {"--reihe=4..5", "--svg=plot.svg"});
    EXPECT_EQ(folder.read("p.txt"), "KOSTBAR\n");
    EXPECT_NE(folder.read("plot.svg").find(">20<"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "plot.svg.neu"));
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"p.txt", "plot.svg", "plot.svg.neu"}));
}

TEST(DamenReiheFiles, RefusesALinkThatLeadsNowhereAndLeavesItAsItWas) {
    ScratchDirectory folder;
    std::filesystem::create_symlink("anderswo.csv", folder.path() / "verweis");
    const Finished r = runToEnd(
        Program{QUEENS_PROGRAM, {"--reihe=4..5", "--csv=verweis"}, folder.path().string()});
    EXPECT_EQ(r.output, "");
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 2);
    EXPECT_EQ(r.errors, "queens: ungueltiger Wert \"verweis\" fuer --csv (ist ein Verweis, der "
                        "ins Leere fuehrt)\nHilfe: queens --hilfe\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "verweis"));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"verweis"});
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
