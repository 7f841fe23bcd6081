// maze --reihe and --datei against single runs: each row's counts as the trace and the count
// lines of the plain program show them for the same maze in "labyrint.def".
#include "familie.h"

#include "common/testing/kit.h"
#include "common/testing/named_pipe.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs the program through pipes in the folder with `input` and gives all it wrote.
std::string run(const ScratchDirectory& folder, std::vector<std::string> arguments,
                const std::string& input = "") {
    return outputOnPipes(Program{MAZE_PROGRAM, std::move(arguments), folder.path().string()},
                         input);
}

// What a single run of the maze in labyrint.def shows with --zeigen and --zaehlen in a pipe.
struct SingleRun {
    long long entered = 0;
    long long freed = 0;
    long long calls = -1;
    long long freedCounted = -1;
    long long length = -1;
};

SingleRun traced(const ScratchDirectory& folder, int rows, int columns) {
    SingleRun r;
    const std::string size = std::to_string(rows) + " " + std::to_string(columns) + "\n";
    for (const std::string& line : linesOf(run(folder, {"--zeigen", "--zaehlen"}, size + "\n\n"))) {
        r.entered += line.rfind("betreten ", 0) == 0 ? 1 : 0;
        r.freed += line.rfind("freigeben ", 0) == 0 ? 1 : 0;
        const auto number = [&line](const char* heading, long long& target) {
            const std::string h = heading;
            if (line.rfind(h, 0) == 0) {
                target = std::stoll(line.substr(h.size()));
            }
        };
        number("Aufrufe von sucheWeg: ", r.calls);
        number("Felder freigegeben: ", r.freedCounted);
        number("Laenge des Weges: ", r.length);
    }
    return r;
}

// The grid's cells in use as the lines of a maze file.
std::string asFile(const maze::gitter& lab, int columns, int rows) {
    std::string text;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            text += lab[y][x] == maze::frei ? '0' : '1';
        }
        text += '\n';
    }
    return text;
}

// Checks one row of the series' file against the single run of the same maze.
void expectRowOfSingleRun(const std::string& row, const ScratchDirectory& folder, int rows,
                          int columns) {
    const std::vector<std::string> fields = fieldsOf(row);
    ASSERT_EQ(fields.size(), 7u) << row;
    EXPECT_EQ(fields[1], std::to_string(rows) + " x " + std::to_string(columns)) << row;
    const SingleRun single = traced(folder, rows, columns);
    // Every call enters one cell; the count lines say what the trace shows.
    EXPECT_EQ(single.calls, single.entered) << row;
    EXPECT_EQ(single.freedCounted, single.freed) << row;
    EXPECT_EQ(std::stoll(fields[3]), single.calls) << row;
    EXPECT_EQ(std::stoll(fields[4]), single.freed) << row;
    EXPECT_EQ(std::stoll(fields[5]), single.length) << row;
}

TEST(WegReihe, CountsWhatTheTraceOfASingleRunShowsForEachMemberOfTheFamily) {
    ScratchDirectory folder;
    run(folder, {"--reihe=1..4", "--csv=reihe.csv"});
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 5u) << folder.read("reihe.csv");
    for (int k = 1; k <= 4; ++k) {
        maze::gitter lab = {};
        const maze::familienLabyrinth l = maze::baueFamilienLabyrinth(k, lab);
        folder.write("labyrint.def", asFile(lab, l.spalten, l.zeilen));
        const std::string& row = rows[static_cast<std::size_t>(k)];
        EXPECT_EQ(fieldsOf(row)[0], "k = " + std::to_string(k));
        expectRowOfSingleRun(row, folder, l.zeilen, l.spalten);
    }
}

TEST(WegReihe, CountsWhatTheTraceOfASingleRunShowsForAFile) {
    ScratchDirectory folder;
    const std::filesystem::path sample = std::filesystem::path(EXAMPLES_DIR) / "labyrint.def";
    std::ifstream in(sample);
    const std::string digits((std::istreambuf_iterator<char>(in)), {});
    folder.write("labyrint.def", digits);
    run(folder, {"--datei=labyrint.def", "--csv=reihe.csv"});
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 2u) << folder.read("reihe.csv");
    expectRowOfSingleRun(rows[1], folder, 11, 21);
}

TEST(WegReihe, ClosesEveryFileItReads) {
    // More files than the program may have open at once, each of them searched.
    ScratchDirectory folder;
    folder.write("klein.def", "00\n00\n");
    std::vector<std::string> arguments{"-c", "ulimit -n 32 && exec \"$0\" \"$@\"", MAZE_PROGRAM};
    for (int i = 0; i < 40; ++i) {
        arguments.push_back("--datei=klein.def");
    }
    arguments.push_back("--csv=reihe.csv");
    outputOnPipes(Program{"/bin/sh", arguments, folder.path().string()});
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 41u) << folder.read("reihe.csv");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rfind("klein.def;2 x 2;4;", 0), 0u) << rows[i];
    }
}

TEST(WegReihe, AMazeWithoutAWayOutIsARowOfItsOwnAndTheFilesAfterItAreSearched) {
    ScratchDirectory folder;
    folder.write("offen.def", "00\n00\n");
    folder.write("zu.def", "01\n10\n");
    folder.write("breit.def", "000\n000\n");
    const std::vector<std::string> table = linesOf(run(
        folder, {"--datei=offen.def", "--datei=zu.def", "--datei=breit.def", "--csv=reihe.csv"}));
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 4u) << folder.read("reihe.csv");
    EXPECT_EQ(rows[1].rfind("offen.def;2 x 2;4;", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2], "zu.def;2 x 2;2;ohne Suche: keine Kette freier Felder zum Ausgang;;;");
    EXPECT_EQ(rows[3].rfind("breit.def;2 x 3;6;", 0), 0u) << rows[3];
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.back().rfind("3 Laeufe in zusammen ", 0), 0u) << table.back();
}

// The check of the options does not open the file: the table's header stands before anyone
// writes into the FIFO, and its row comes when the maze has come through it.
TEST(WegReiheDatei, ReadsAFifoWhenItsRowComesAndNotInTheCheck) {
    ScratchDirectory folder;
    ASSERT_TRUE(makeNamedPipe((folder.path() / "rohr.def").string()));
    TerminalChild maze(Program{MAZE_PROGRAM, {"--datei=rohr.def"}, folder.path().string()}, {},
                       Connection::pipes);
    ASSERT_TRUE(maze.started());
    maze.endInput();
    const std::string header = maze.readUntil("Weglaenge", 30s);
    ASSERT_NE(header.find("Weglaenge"), std::string::npos) << header;
    std::ofstream(folder.path() / "rohr.def", std::ios::binary) << "0000\n0110\n0000\n";
    const std::string output = maze.readRest();
    EXPECT_EQ(maze.wait(), 0);
    EXPECT_NE(output.find("\nrohr.def   3 x 4 "), std::string::npos) << output;
}

// A name that holds a control character reaches neither the terminal nor the spreadsheet as
// it is: it would colour, move or clear what comes after it.
TEST(WegReiheDatei, ShowsControlCharactersOfAFileNameVisiblyInTheTableAndTheFile) {
    ScratchDirectory folder;
    const std::string name = "\x1b[31mROT\t.def";
    folder.write(name, "0000\n0110\n0000\n");
    const Finished shown = runToEnd(
        Program{MAZE_PROGRAM, {"--datei=" + name, "--csv=reihe.csv"}, folder.path().string()});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.output.find('\x1b'), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find("\n\\e[31mROT\\t.def  3 x 4 "), std::string::npos) << shown.output;
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].rfind("\\e[31mROT\\t.def;3 x 4;", 0), 0u) << rows[1];

    const Finished missing =
        runToEnd(Program{MAZE_PROGRAM, {"--datei=\x1b[2Jfehlt.def"}, folder.path().string()});
    EXPECT_EQ(missing.errors, "maze: ungueltiger Wert \"\\e[2Jfehlt.def\" fuer --datei (die Datei "
                              "gibt es nicht)\nHilfe: maze --hilfe\n");
}

} // namespace
