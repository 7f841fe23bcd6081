// sortcounter --reihe against what is known apart from it: each row's exchanges as the plain
// program counts them for the same values in "tosort.txt", the inversions counted pair by
// pair here, and the comparisons and passes from their formulas.
#include "eingabefolge.h"

#include "common/testing/kit.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the program through pipes in the folder with `input` and gives all it wrote.
std::string run(const ScratchDirectory& folder, std::vector<std::string> arguments,
                const std::string& input = "") {
    return outputOnPipes(Program{SORTCOUNTER_PROGRAM, std::move(arguments), folder.path().string()},
                         input);
}

// Every pair in the wrong order, one by one.
long long inversionsByPairs(const std::vector<int>& values) {
    long long count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            count += values[i] > values[j] ? 1 : 0;
        }
    }
    return count;
}

// The exchanges the plain program reports for the values in "tosort.txt".
long long plainExchanges(const ScratchDirectory& folder, const std::vector<int>& values) {
    std::string file = std::to_string(values.size()) + "\n\n";
    for (const int v : values) {
        file += std::to_string(v) + "\n";
    }
    folder.write("tosort.txt", file);
    const std::string output = run(folder, {});
    const std::string tail = " mal unterprogramm aufgerufen\n";
    EXPECT_EQ(output.rfind("\n ", 0), 0u) << output;
    EXPECT_EQ(output.substr(output.size() - tail.size()), tail) << output;
    return std::stoll(output.substr(2, output.size() - 2 - tail.size()));
}

struct Input {
    const char* name;
    sortbench::eingabeArt art;
};

void PrintTo(const Input& i, std::ostream* os) {
    *os << i.name;
}

class ZaehlReihe : public testing::TestWithParam<Input> {};

TEST_P(ZaehlReihe, CountsWhatThePlainProgramAndThePairsOfTheInputShow) {
    const sortbench::eingabeArt art = GetParam().art;
    const std::vector<int> sizes{1, 2, 10, 100, 1000};
    ScratchDirectory folder;
    run(folder, {"--reihe=1,2,10,100,1000", std::string("--eingabe=") + GetParam().name,
                 "--csv=reihe.csv"});
    const std::vector<std::string> rows = linesOf(folder.read("reihe.csv"));
    ASSERT_EQ(rows.size(), sizes.size() + 1) << folder.read("reihe.csv");
    EXPECT_EQ(rows[0], "\xEF\xBB\xBFn;Vergleiche;Vertauschungen;Inversionen;Durchläufe;Zeit (ms)");
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const long long n = sizes[i];
        const std::vector<std::string> fields = fieldsOf(rows[i + 1]);
        ASSERT_EQ(fields.size(), 6u) << rows[i + 1];
        const std::vector<int> values = sortbench::eingabeFolge(sizes[i], art);
        const long long inversions = inversionsByPairs(values);
        EXPECT_EQ(std::stoll(fields[0]), n);
        EXPECT_EQ(std::stoll(fields[1]), n * (n - 1) / 2) << rows[i + 1];
        EXPECT_EQ(std::stoll(fields[2]), plainExchanges(folder, values)) << rows[i + 1];
        EXPECT_EQ(std::stoll(fields[3]), inversions) << rows[i + 1];
        EXPECT_EQ(std::stoll(fields[4]), n) << rows[i + 1];
    }
}

// A single value needs no exchange: a zero among values that call for a logarithmic scale.
TEST(ZaehlReiheOnTerminal, DrawsAZeroWithoutABarAndApartFromTheLogarithmicAxis) {
    ScratchDirectory folder;
    TerminalChild sortcounter(Program{SORTCOUNTER_PROGRAM,
                                      {"--reihe=10,1000,1", "--svg=reihe.svg"},
                                      folder.path().string()},
                              {80, 24});
    ASSERT_TRUE(sortcounter.started());
    const std::string output = sortcounter.readRest();
    EXPECT_EQ(sortcounter.wait(), 0) << output;
    const std::vector<std::string> lines = linesOf(output);
    const std::string title = "Bubblesort, Eingabe zufall: Vertauschungen je Anzahl n "
                              "(logarithmische Skala)";
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != title) {
        ++at;
    }
    ASSERT_EQ(lines.size(), at + 4) << output;
    EXPECT_EQ(lines[at + 1], "  10 | # 29");
    EXPECT_EQ(lines[at + 2].rfind("1000 | ##", 0), 0u) << lines[at + 2];
    EXPECT_EQ(lines[at + 3], "   1 | 0");
    // The SVG's scale starts at the power of ten under 29, the zero has its own tick below.
    const std::string svg = folder.read("reihe.svg");
    EXPECT_NE(svg.find("text-anchor=\"end\">10</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("text-anchor=\"end\">1</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("text-anchor=\"end\">0</text>"), std::string::npos) << svg;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ZaehlReihe,
                         testing::Values(Input{"zufall", sortbench::eingabeArt::zufall},
                                         Input{"aufsteigend", sortbench::eingabeArt::aufsteigend},
                                         Input{"absteigend", sortbench::eingabeArt::absteigend}),
                         testing::PrintToStringParamName());

} // namespace
