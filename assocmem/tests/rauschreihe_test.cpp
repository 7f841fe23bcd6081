#include "rauschreihe.h"

#include "test_support.h"

#include "common/series/random.h"
#include "common/testing/capture.h"
#include "common/testing/text.h"
#include "common/watch/progress.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace assocmem {
namespace {

// The Hopfield network as this test works it out, apart from neuronet: the Hebbian weights
// of the pictures and synchronous passes of signs up to the pass limit.
class Model {
  public:
    explicit Model(const std::vector<int>& cells) {
        for (int p = 0; p < 4; ++p) {
            stored_.emplace_back();
            for (int c = 0; c < 16; ++c) {
                stored_.back().push_back(2 * cells[static_cast<std::size_t>(16 * p + c)] - 1);
            }
        }
        for (int j = 0; j < 16; ++j) {
            for (int k = 0; k < 16; ++k) {
                for (const auto& x : stored_) {
                    weight_[j][k] +=
                        j == k ? 0
                               : x[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(k)];
                }
            }
        }
    }

    const std::vector<int>& stored(int p) const { return stored_[static_cast<std::size_t>(p)]; }

    // The stored picture the probe ends at and the pass it is found in; -1 for none.
    std::pair<int, int> recall(std::vector<int> probe) const {
        for (int pass = 0; pass < 100; ++pass) {
            for (int p = 0; p < 4; ++p) {
                if (probe == stored(p)) {
                    return {p, pass};
                }
            }
            std::vector<int> next(16);
            for (int j = 0; j < 16; ++j) {
                int sum = 0;
                for (int k = 0; k < 16; ++k) {
                    sum += weight_[j][k] * probe[static_cast<std::size_t>(k)];
                }
                next[static_cast<std::size_t>(j)] = sum < 0 ? -1 : 1;
            }
            probe = next;
        }
        return {-1, 99};
    }

  private:
    std::vector<std::vector<int>> stored_;
    int weight_[16][16] = {};
};

// A share or a mean as the table writes it, from the division of the two numbers.
std::string decimal(double value, int places) {
    const double scale = std::pow(10.0, places);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, std::round(value * scale) / scale);
    std::string written = text;
    written[written.find('.')] = ',';
    return written;
}

// The rows of the series as the model gives them: k, right, other, none and mean passes.
std::vector<std::string> modelRows(const Model& model, int from, int to, int tries,
                                   std::uint64_t seed) {
    series::generator random(seed);
    std::vector<std::string> rows;
    for (int k = from; k <= to; ++k) {
        int right = 0;
        int other = 0;
        int none = 0;
        int passes = 0;
        for (int p = 0; p < 4; ++p) {
            for (int t = 0; t < tries; ++t) {
                std::vector<int> probe = model.stored(p);
                for (const int cell : series::pickDistinct(k, 16, random)) {
                    probe[static_cast<std::size_t>(cell)] *= -1;
                }
                const auto [found, pass] = model.recall(probe);
                if (found < 0) {
                    ++none;
                    continue;
                }
                (model.stored(found) == model.stored(p) ? right : other) += 1;
                passes += pass;
            }
        }
        const double all = 4.0 * tries;
        rows.push_back(std::to_string(k) + ";" + decimal(100 * right / all, 1) + ";" +
                       decimal(100 * other / all, 1) + ";" + decimal(100 * none / all, 1) + ";" +
                       (right + other == 0 ? "-" : decimal(double(passes) / (right + other), 2)));
    }
    return rows;
}

class RauschReihe : public InScratchDirectory {
  protected:
    // The rows of the series' spreadsheet file, its header first.
    std::vector<std::string> run(rauschReihe reihe) {
        reihe.ausgabe.csv = "reihe.csv";
        std::FILE* table = std::tmpfile();
        EXPECT_EQ(reiheLaufen(reihe, table), 0);
        std::fclose(table);
        return linesOf(read("reihe.csv"));
    }
};

TEST_F(RauschReihe, CountsWhatAModelOfTheNetworkRecallsFromTheSameNoise) {
    rauschReihe reihe;
    reihe.rauschen = {0, 16};
    reihe.abrufe = 12;
    reihe.saat = 2024;
    const std::vector<std::string> rows = run(reihe);
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBFk;richtig %;anderes %;keines %;Durchläufe");
    const std::vector<std::string> expected =
        modelRows(Model(beispielBilder()), 0, 16, reihe.abrufe, 2024);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()), expected);
    // No noise is always the right picture at once; all cells flipped never a stored one.
    EXPECT_EQ(rows[1], "0;100,0;0,0;0,0;0,00");
    EXPECT_EQ(rows[17], "16;0,0;0,0;100,0;-");
}

// With 200 recalls a picture, one in 200 finds the right picture from nine flipped cells:
// 0,5 % beside 100 %, which a log scale would put two powers of ten apart. Shares stay
// linear, whatever the run's small ones.
TEST_F(RauschReihe, PlotsTheSharesOnALinearScale) {
    rauschReihe reihe;
    reihe.rauschen = {0, 10};
    reihe.abrufe = 200;
    reihe.ausgabe.svg = "reihe.svg";
    const std::vector<std::string> rows = run(reihe);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[10].rfind("9;0,5;", 0), 0u) << rows[10];
    const std::string svg = read("reihe.svg");
    EXPECT_EQ(svg.find("logarithmisch"), std::string::npos);
    EXPECT_NE(svg.find(">richtig erkannt (%)</text>"), std::string::npos) << svg;
}

TEST_F(RauschReihe, LearnsTheTrainingFileNamedInsteadOfTheSample) {
    // The X and the plus swapped with two blocks of the other kind.
    const std::vector<int> cells{
        1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0,
        1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0,
        1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
    };
    std::string file;
    for (const int c : cells) {
        file += std::to_string(c) + " ";
    }
    write("eigene", file);
    rauschReihe reihe;
    reihe.rauschen = {1, 3};
    reihe.abrufe = 7;
    reihe.muster = "eigene";
    const std::vector<std::string> rows = run(reihe);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.end()),
              modelRows(Model(cells), 1, 3, 7, standardSaat));
}

// A clock that moves a millisecond each time it is read.
std::chrono::steady_clock::time_point eineMillisekundeJeBlick() {
    static std::chrono::steady_clock::time_point jetzt{};
    jetzt += std::chrono::milliseconds(1);
    return jetzt;
}

TEST_F(RauschReihe, EndsAtTheLimitEvenInItsFirstRowAndSaysWhere) {
    rauschReihe reihe;
    reihe.rauschen = {0, 3};
    reihe.abrufe = 100000;
    reihe.ausgabe.limit = 1;
    reihe.ausgabe.csv = "reihe.csv";
    std::FILE* table = std::tmpfile();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(reiheLaufen(reihe, table, eineMillisekundeJeBlick), 0);
    std::rewind(table);
    std::string text;
    for (int c; (c = std::fgetc(table)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(table);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 4u) << text;
    EXPECT_EQ(lines[2], " 0  abgebrochen nach 1 s");
    EXPECT_EQ(lines.back(),
              "Die Reihe endet bei k = 0: der Lauf brauchte mehr als 1 s (--grenze=1)");
    const std::vector<std::string> rows = linesOf(read("reihe.csv"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "0;abgebrochen nach 1 s;;;");
}

// n numbers 1, blank after blank.
std::string einsen(int n) {
    std::string zahlen;
    for (int i = 0; i < n; ++i) {
        zahlen += "1 ";
    }
    return zahlen;
}

struct KurzeDatei {
    const char* name;
    std::string inhalt;
    const char* fehler;
};

void PrintTo(const KurzeDatei& k, std::ostream* os) {
    *os << k.name;
}

class RauschReiheKurzeMuster : public InScratchDirectory,
                               public testing::WithParamInterface<KurzeDatei> {};

// A series would otherwise recall pictures that were never learned, and find them all.
TEST_P(RauschReiheKurzeMuster, RefusesAFileWithoutFourPicturesAndRunsNothing) {
    write("bilder", GetParam().inhalt);
    rauschReihe reihe;
    reihe.rauschen = {0, 2};
    reihe.muster = "bilder";
    std::FILE* table = std::tmpfile();
    int status = -1;
    const std::string errors = errorsPrintedBy([&] { status = reiheLaufen(reihe, table); });
    std::rewind(table);
    EXPECT_EQ(std::fgetc(table), EOF) << "no table";
    std::fclose(table);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors, std::string("assocmem: \"bilder\" enthaelt ") + GetParam().fehler +
                          ", 4 Bilder brauchen 64\n");
}

INSTANTIATE_TEST_SUITE_P(Files, RauschReiheKurzeMuster,
                         testing::Values(KurzeDatei{"Empty", "", "keine Zahl"},
                                         KurzeDatei{"Words", "eins null eins", "keine Zahl"},
                                         KurzeDatei{"OneNumberThenAComma", "1,0,1", "nur 1 Zahl"},
                                         KurzeDatei{"OneNumberShort", einsen(63), "nur 63 Zahlen"}),
                         testing::PrintToStringParamName());

TEST(RauschReiheBeispiel, HoldsThePicturesOfTheSampleFile) {
    std::ifstream sample(EXAMPLES_DIR "/muster");
    std::vector<int> cells;
    for (int c = 0; sample >> c;) {
        cells.push_back(c);
    }
    EXPECT_EQ(beispielBilder(), cells);
}

TEST(RauschReiheZahlen, RoundHalvesUpWhateverThePlatformsPrintfDoes) {
    // 17 of 80 is 21.25 per cent, which printf alone may round either way.
    EXPECT_EQ(prozent(17, 80).written(), "21,3");
    EXPECT_EQ(prozent(1, 3).written(), "33,3");
    EXPECT_EQ(prozent(2, 3).written(), "66,7");
    EXPECT_EQ(prozent(0, 200).written(), "0,0");
    EXPECT_EQ(prozent(200, 200).written(), "100,0");
    EXPECT_EQ(mittel(1, 8).written(), "0,13");
    EXPECT_EQ(mittel(7, 3).written(), "2,33");
    EXPECT_EQ(mittel(0, 0).written(), "-");
}

} // namespace
} // namespace assocmem
