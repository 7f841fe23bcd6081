// sorttimer's report as its figures are meant: each phase measured by itself. The files it
// reads and writes are named pipes here, so that one phase can be made to last on purpose.
#include "common/testing/named_pipe.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Longer than two seconds, so that a phase waiting for it shows at least 2 on whole seconds.
constexpr auto verspaetung = 2500ms;

// What comes two and a half seconds late.
enum class Spaet {
    anzahl,  // the count line of tosort.txt: before the reading phase, so it does not count
    werte,   // the values after the count: the reading phase
    abfluss, // the reader of sorted.txt: the writing phase
};

struct Verzoegerung {
    const char* name;
    Spaet spaet;
};

void PrintTo(const Verzoegerung& v, std::ostream* os) {
    *os << v.name;
}

struct Bericht {
    double einlesen = -1;
    double sortieren = -1;
    double schreiben = -1;
    double insgesamt = -1;
};

// The four report lines, exactly in their form; false when the text is anything else.
bool lies(const std::string& text, Bericht& b) {
    int ende = 0;
    const int gelesen = std::sscanf(text.c_str(),
                                    "Einlesen: %lf sec\nSortieren: %lf sec\nSchreiben: %lf sec\n"
                                    "Insgesammt: %lf sec\n%n",
                                    &b.einlesen, &b.sortieren, &b.schreiben, &b.insgesamt, &ende);
    return gelesen == 4 && static_cast<std::size_t>(ende) == text.size();
}

// Each run in a fresh folder of its own, the working directory while the test runs.
class SorttimerPhases : public testing::TestWithParam<Verzoegerung> {
  private:
    ScratchDirectory ordner_;
};

TEST_P(SorttimerPhases, EachFigureMeasuresItsOwnPhase) {
    const Spaet spaet = GetParam().spaet;
    const bool sortiertRohr = spaet == Spaet::abfluss;
    if (!makeNamedPipe(sortiertRohr ? "sorted.txt" : "tosort.txt")) {
        GTEST_SKIP() << "named pipes in a folder exist only on POSIX systems";
    }

    // Enough values for sorted.txt that writing them fills the pipe and waits for the reader.
    const int anzahl = sortiertRohr ? 10000 : 3;
    std::string werte;
    for (int i = 0; i < anzahl; ++i) {
        werte += std::to_string(sortiertRohr ? -1000000000 : anzahl - i) + "\n";
    }
    const std::string zaehlzeile = std::to_string(anzahl) + "\n\n";
    if (sortiertRohr) {
        std::ofstream("tosort.txt", std::ios::binary) << zaehlzeile << werte;
    }

    std::string sortiert;
    std::thread gegenueber([&] {
        if (sortiertRohr) {
            std::ifstream rohr("sorted.txt", std::ios::binary);
            std::this_thread::sleep_for(verspaetung);
            sortiert.assign(std::istreambuf_iterator<char>(rohr), {});
            return;
        }
        std::ofstream rohr("tosort.txt", std::ios::binary);
        if (spaet == Spaet::anzahl) {
            std::this_thread::sleep_for(verspaetung);
        }
        rohr << zaehlzeile << std::flush;
        if (spaet == Spaet::werte) {
            std::this_thread::sleep_for(verspaetung);
        }
        rohr << werte;
    });
    const int status = std::system("\"" SORTTIMER_PROGRAM "\" < /dev/null > bericht.txt");
    gegenueber.join();
    ASSERT_EQ(status, 0);

    std::ifstream datei("bericht.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(datei), {}};
    Bericht b;
    ASSERT_TRUE(lies(text, b)) << text;
    // A phase that did not wait may still hold a second boundary, and show 1.
    auto pruefe = [&](const char* name, double sekunden, bool wartet) {
        if (wartet) {
            EXPECT_GE(sekunden, 2) << name << " in\n" << text;
        } else {
            EXPECT_LE(sekunden, 1) << name << " in\n" << text;
        }
    };
    pruefe("Einlesen", b.einlesen, spaet == Spaet::werte);
    pruefe("Sortieren", b.sortieren, false);
    pruefe("Schreiben", b.schreiben, sortiertRohr);
    pruefe("Insgesammt", b.insgesamt, true);
    if (sortiertRohr) {
        EXPECT_EQ(sortiert, werte);
    }
}

INSTANTIATE_TEST_SUITE_P(LateFiles, SorttimerPhases,
                         testing::Values(Verzoegerung{"CountLate", Spaet::anzahl},
                                         Verzoegerung{"ValuesLate", Spaet::werte},
                                         Verzoegerung{"SortedFileDrainedLate", Spaet::abfluss}),
                         testing::PrintToStringParamName());

} // namespace
