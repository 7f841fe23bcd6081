// The series of runs of every program that makes one, as a user meets them: a file that
// cannot be written, the total time under the table, the progress line on a terminal with
// the run it names and its end before each row; and keys typed during a long series or a
// long single run.
#include "common/testing/named_pipe.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A long wait that only a hang reaches.
constexpr auto hang = 120s;

// A maze whose search tries every path of its open room before the way out, which takes
// longer than anyone waits; its way exists, so the search is made.
const std::string endlessMaze = "0000000000\n0111111110\n0000000010\n0000000010\n0000000010\n"
                                "0000000010\n0000000010\n0000000010\n0000000010\n0000000010\n"
                                "1111111110\n";

// `count` sizes for the sorters' --reihe, 10000 and 9999 by turns: each sort a moment
// long, so that their progress line comes, and a row tells which sort it was.
std::string sortSizes(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += (i == 0 ? "" : ",") + std::string(i % 2 == 0 ? "10000" : "9999");
    }
    return list;
}

struct Series {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files = {};
};

void PrintTo(const Series& s, std::ostream* os) {
    *os << s.name;
}

// The program's name as its messages begin.
std::string nameOf(const char* program) {
    return std::filesystem::path(program).filename().string();
}

// ---- A file that cannot be written --------------------------------------------------------

class SeriesFileFull : public testing::TestWithParam<Series> {};

TEST_P(SeriesFileFull, SaysSoKeepsTheTableAndEndsWithStatusOne) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    const Series& s = GetParam();
    ScratchDirectory folder;
    std::vector<std::string> arguments = s.arguments;
    arguments.push_back("--csv=/dev/full");
    const std::string errors = (folder.path() / "fehler.txt").string();
    TerminalChild child(
        Program{
            s.program, arguments, folder.path().string(), {"NO_COLOR", "CLICOLOR_FORCE"}, errors},
        {}, Connection::pipes);
    ASSERT_TRUE(child.started());
    child.endInput();
    const std::vector<std::string> table = linesOf(child.readRest());
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(folder.read("fehler.txt"),
              nameOf(s.program) +
                  ": \"/dev/full\" kann nicht geschrieben werden (kein Platz mehr auf dem "
                  "Datentraeger)\n");
    // The header, its rule, the two rows and the summary under them.
    ASSERT_GE(table.size(), 5U);
    EXPECT_EQ(table[1].find_first_not_of("- "), std::string::npos) << table[1];
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SeriesFileFull,
    testing::Values(Series{"Queens", QUEENS_PROGRAM, {"--reihe=4..5"}},
                    Series{"Maze", MAZE_PROGRAM, {"--reihe=1..2"}},
                    Series{"Sortcounter", SORTCOUNTER_PROGRAM, {"--reihe=10,20"}},
                    Series{"Sorttimer", SORTTIMER_PROGRAM, {"--reihe=10,20"}},
                    Series{"Assocmem", ASSOCMEM_PROGRAM, {"--rauschen=0..1", "--abrufe=2"}}),
    testing::PrintToStringParamName());

// ---- An input that exists but cannot be opened ---------------------------------------------

class SeriesInputSocket : public testing::Test {
  protected:
    void SetUp() override {
        listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listening_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder_.path() / "steckdose").string();
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override {
        if (listening_ >= 0) {
            close(listening_);
        }
    }
    ScratchDirectory folder_;
    int listening_ = -1;
};

TEST_F(SeriesInputSocket, IsARowOfItsOwnInTheMazeSeries) {
    const Finished maze =
        runToEnd(Program{MAZE_PROGRAM, {"--datei=steckdose"}, folder_.path().string()});
    EXPECT_EQ(maze.status, 0);
    EXPECT_NE(maze.output.find("\nsteckdose  abgelehnt: die Datei kann nicht geoeffnet werden\n"),
              std::string::npos)
        << maze.output;
}

TEST_F(SeriesInputSocket, EndsAssocmemsSeriesWithAReason) {
    const Finished assocmem = runToEnd(Program{
        ASSOCMEM_PROGRAM, {"--rauschen=0..1", "--muster=steckdose"}, folder_.path().string()});
    ASSERT_TRUE(WIFEXITED(assocmem.status)) << assocmem.status;
    EXPECT_EQ(WEXITSTATUS(assocmem.status), 1);
    EXPECT_EQ(assocmem.output, "");
    EXPECT_EQ(assocmem.errors, "assocmem: \"steckdose\" kann nicht gelesen werden\n");
}

// ---- The total time under the table -------------------------------------------------------

struct Timed {
    Series series;
    std::size_t timeField; // the field of the spreadsheet file that holds a run's time
    std::string summary;   // the start of the summary line that adds them up
};

void PrintTo(const Timed& t, std::ostream* os) {
    *os << t.series.name;
}

// A time as the table writes it, with a decimal comma.
double milliseconds(std::string written) {
    const std::size_t comma = written.find(',');
    if (comma != std::string::npos) {
        written[comma] = '.';
    }
    return std::strtod(written.c_str(), nullptr);
}

class SeriesTotalTime : public testing::TestWithParam<Timed> {};

TEST_P(SeriesTotalTime, IsTheSumOfTheRowsTimes) {
    const Timed& t = GetParam();
    ScratchDirectory folder;
    std::vector<std::string> arguments = t.series.arguments;
    arguments.push_back("--csv=reihe.csv");
    const std::vector<std::string> table =
        linesOf(outputOnPipes(Program{t.series.program, arguments, folder.path().string()}));
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_GE(rows.size(), 3U);
    double sum = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(rows[i]);
        ASSERT_GT(fields.size(), t.timeField) << rows[i];
        sum += milliseconds(fields[t.timeField]);
    }
    ASSERT_GT(sum, 0);
    std::string summary;
    for (const std::string& line : table) {
        if (line.rfind(t.summary, 0) == 0) {
            summary = line;
        }
    }
    const std::string before = t.summary + " in zusammen ";
    ASSERT_EQ(summary.rfind(before, 0), 0U) << summary;
    // Each row is rounded to a microsecond, the sum of the unrounded times too.
    const double total = milliseconds(summary.substr(before.size()));
    EXPECT_NEAR(total, sum, 0.0005 * static_cast<double>(rows.size())) << summary;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SeriesTotalTime,
    testing::Values(
        Timed{{"Queens", QUEENS_PROGRAM, {"--reihe=4..8"}}, 4, "5 Laeufe"},
        Timed{{"Maze", MAZE_PROGRAM, {"--reihe=1..4"}}, 6, "4 Laeufe"},
        Timed{{"Sortcounter", SORTCOUNTER_PROGRAM, {"--reihe=100,200,300"}}, 5, "3 Sortierungen"},
        Timed{{"Sorttimer", SORTTIMER_PROGRAM, {"--reihe=100,200,300"}}, 1, "3 Sortierungen"}),
    testing::PrintToStringParamName());

TEST(SeriesSortTime, IsTheTimeOfTheSortItself) {
    // Some 50 million comparisons take more than a tenth of a millisecond on any machine.
    ScratchDirectory folder;
    const std::vector<std::string> table = linesOf(outputOnPipes(
        Program{SORTTIMER_PROGRAM, {"--reihe=10000", "--csv=reihe.csv"}, folder.path().string()}));
    ASSERT_GE(table.size(), 4U);
    EXPECT_EQ(table[3].rfind("1 Sortierung in zusammen ", 0), 0U) << table[3];
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 2U);
    const std::vector<std::string> fields = fieldsOf(rows[1]);
    ASSERT_EQ(fields.size(), 3U) << rows[1];
    EXPECT_GT(milliseconds(fields[1]), 0.1) << rows[1];
}

// ---- On a terminal, during a long run -----------------------------------------------------

// A series that runs long enough for its progress line, which names each run, "n = 14" or a
// file's name, followed by "(<i> von <n>)"; the run's row begins with its value or name.
struct LongSeries {
    Series series;
    std::string what; // how the line names the run, the row's first field in parentheses
    int runs;         // the runs of the whole series
};

void PrintTo(const LongSeries& l, std::ostream* os) {
    *os << l.series.name;
}

TerminalChild startOnTerminal(const Series& s, const ScratchDirectory& folder) {
    for (const auto& [name, content] : s.files) {
        folder.write(name, content);
    }
    return TerminalChild(Program{s.program, s.arguments, folder.path().string()}, {100, 30});
}

// The progress line's last update before it was erased, the blanks that erased it, and
// the start of the row written after it.
const std::regex erasedBeforeARow("\r([^\r\n]*) - Strg\\+C bricht ab( *)\r( +)\r *([^ \r\n]+) ");

class SeriesProgress : public testing::TestWithParam<LongSeries> {};

TEST_P(SeriesProgress, NamesTheRunAndGoesBeforeItsRow) {
    const LongSeries& l = GetParam();
    ScratchDirectory folder;
    TerminalChild child = startOnTerminal(l.series, folder);
    ASSERT_TRUE(child.started());
    // Until a line that held the progress line has been ended by a row.
    const std::regex rowAfterTheLine(" - Strg\\+C bricht ab[^\n]*\n");
    const std::string output = child.readUntilTrue(
        [&](const std::string& text) { return std::regex_search(text, rowAfterTheLine); });
    std::smatch erased;
    std::regex_search(output, erased, erasedBeforeARow);
    ASSERT_FALSE(erased.empty()) << output;
    // Blanks over the whole line, then the row of the run the line named.
    EXPECT_EQ(erased[3].length(), erased[1].length() + 19 + erased[2].length()) << erased[0];
    const std::regex named("^" + l.what + " \\(([0-9]+) von ([0-9]+)\\)");
    std::smatch run;
    const std::string line = erased[1];
    ASSERT_TRUE(std::regex_search(line, run, named)) << line;
    EXPECT_EQ(erased[4].str(), run[1].str()) << erased[0];
    // It is the i-th run: i - 1 rows stand above it, under the header and its rule.
    const std::string before = output.substr(0, static_cast<std::size_t>(erased.position(0)));
    std::size_t rows = 0;
    bool underTheRule = false;
    for (const std::string& row : linesOf(before.substr(0, before.rfind('\n') + 1))) {
        // What a line shows after a progress line was erased in it.
        const std::string shown =
            row.substr(row.rfind('\r') == std::string::npos ? 0 : row.rfind('\r') + 1);
        if (underTheRule) {
            rows += shown.empty() ? 0 : 1;
        }
        underTheRule =
            underTheRule || (!shown.empty() && shown.find_first_not_of("- ") == std::string::npos);
    }
    EXPECT_EQ(std::to_string(rows + 1), run[2].str()) << before;
    EXPECT_EQ(std::to_string(l.runs), run[3].str()) << line;
    // A line is erased only where one stood: no blanks before the next rows unless their
    // run had a line of its own.
    const std::size_t after = static_cast<std::size_t>(erased.position(0) + erased.length());
    const std::string later = child.readUntilTrue(
        [](const std::string& text) { return linesOf(text).size() >= 3; }, after);
    for (const std::string& shown : linesOf(later.substr(after))) {
        if (std::regex_search(shown, std::regex("\r +\r"))) {
            EXPECT_NE(shown.find(" - Strg+C bricht ab"), std::string::npos) << shown;
        }
    }
    child.type("\x03");
    child.wait();
}

// Long series, each ended by Ctrl-C: the sorters' long lists, assocmem's many recalls, and
// maze's endless search, stopped by its limit.
LongSeries sorterSeries(const char* name, const char* program) {
    return {{name, program, {"--reihe=" + sortSizes(400)}}, "n = ([0-9]+)", 400};
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SeriesProgress,
    testing::Values(sorterSeries("Sortcounter", SORTCOUNTER_PROGRAM),
                    sorterSeries("Sorttimer", SORTTIMER_PROGRAM),
                    // From k = 1: the count of runs is the range's own.
                    LongSeries{{"Assocmem",
                                ASSOCMEM_PROGRAM,
                                {"--rauschen=1..16", "--abrufe=30000", "--grenze=3600"}},
                               "k = ([0-9]+)",
                               16},
                    // Two mazes of the family before the file.
                    LongSeries{{"Maze",
                                MAZE_PROGRAM,
                                {"--reihe=1..2", "--datei=endlos.def", "--grenze=2"},
                                {{"endlos.def", endlessMaze}}},
                               "(endlos\\.def)",
                               3}),
    testing::PrintToStringParamName());

class SeriesBusy : public testing::TestWithParam<LongSeries> {};

TEST_P(SeriesBusy, KeysTypedMeanwhileDoNotShow) {
    const LongSeries& l = GetParam();
    ScratchDirectory folder;
    TerminalChild child = startOnTerminal(l.series, folder);
    ASSERT_TRUE(child.started());
    const std::string sign = " - Strg+C bricht ab";
    ASSERT_NE(child.readUntil(sign, hang).find(sign), std::string::npos) << child.readFor(0ms);
    EXPECT_EQ(child.settings().c_lflag & ECHO, 0U);
    const std::size_t typed = child.readSoFar();
    child.type("xyz");
    // The line is written again, later than the keys' echo would have come.
    const std::size_t again = child.readUntil(sign, typed + 1, hang).find(sign, typed + 1);
    ASSERT_NE(again, std::string::npos) << child.readFor(0ms);
    EXPECT_EQ(child.readFor(0ms).find("xyz", typed), std::string::npos) << child.readFor(0ms);
    child.type("\x03");
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(echoAndLinesOn(child.settings()));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SeriesBusy,
    testing::Values(LongSeries{{"Queens", QUEENS_PROGRAM, {"--reihe=14..14", "--grenze=3600"}},
                               "n = ([0-9]+)",
                               1},
                    LongSeries{{"Maze",
                                MAZE_PROGRAM,
                                {"--datei=endlos.def", "--grenze=3600"},
                                {{"endlos.def", endlessMaze}}},
                               "(endlos\\.def)",
                               1},
                    sorterSeries("Sortcounter", SORTCOUNTER_PROGRAM),
                    sorterSeries("Sorttimer", SORTTIMER_PROGRAM),
                    LongSeries{{"Assocmem",
                                ASSOCMEM_PROGRAM,
                                {"--rauschen=0..16", "--abrufe=100000", "--grenze=3600"}},
                               "k = ([0-9]+)",
                               17}),
    testing::PrintToStringParamName());

// ---- Keys typed while a single run is busy ------------------------------------------------

TEST(ProgramBusy, KeysTypedDuringALongMazeSearchDoNotShow) {
    ScratchDirectory folder;
    folder.write("labyrint.def", endlessMaze);
    TerminalChild child(Program{MAZE_PROGRAM, {}, folder.path().string()}, {100, 30});
    ASSERT_TRUE(child.started());
    ASSERT_NE(child.readUntil("(zeile,spalte)").find("(zeile,spalte)"), std::string::npos);
    child.type("11 10\n");
    ASSERT_NE(child.readUntil("Suche mit Enter beginnen").find("Suche mit Enter beginnen"),
              std::string::npos);
    ASSERT_TRUE(child.waitForKeyWait());
    child.type("\n");
    const std::string running = "Suche laeuft seit 1 s";
    ASSERT_NE(child.readUntil(running, hang).find(running), std::string::npos)
        << child.readFor(0ms);
    EXPECT_EQ(child.settings().c_lflag & ECHO, 0U);
    const std::size_t typed = child.readSoFar();
    child.type("xyz");
    const std::string later = "Suche laeuft seit 2 s";
    ASSERT_NE(child.readUntil(later, typed, hang).find(later, typed), std::string::npos)
        << child.readFor(0ms);
    EXPECT_EQ(child.readFor(0ms).find("xyz", typed), std::string::npos) << child.readFor(0ms);
    child.type("\x03");
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
}

TEST(ProgramBusy, KeysTypedWhileSortcounterWaitsForItsFileDoNotShow) {
    ScratchDirectory folder;
    const std::string file = (folder.path() / "tosort.txt").string();
    if (!makeNamedPipe(file)) {
        GTEST_SKIP() << "no named pipe could be made";
    }
    TerminalChild child(Program{SORTCOUNTER_PROGRAM, {}, folder.path().string()}, {100, 30});
    ASSERT_TRUE(child.started());
    // The keys are quiet before the file is opened, which waits here until it is written.
    ASSERT_TRUE(child.waitForNoEcho());
    child.type("xyz");
    // Opened as soon as the program has opened its end, so that a program that never does
    // fails the test instead of hanging it.
    int values = -1;
    for (const auto deadline = std::chrono::steady_clock::now() + terminalPatience;
         values < 0 && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(10ms)) {
        values = open(file.c_str(), O_WRONLY | O_NONBLOCK);
    }
    ASSERT_GE(values, 0) << "the program did not open its file";
    const std::string numbers = "3\n\n3\n1\n2\n";
    EXPECT_EQ(write(values, numbers.data(), numbers.size()), static_cast<ssize_t>(numbers.size()));
    close(values);
    const std::string result = " 2 mal unterprogramm aufgerufen";
    ASSERT_NE(child.readUntil(result).find(result), std::string::npos) << child.readFor(0ms);
    ASSERT_TRUE(child.waitForKeyWait());
    EXPECT_EQ(child.readFor(0ms).find("xyz"), std::string::npos) << child.readFor(0ms);
    child.type("x");
    const int status = child.waitForEnd();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
