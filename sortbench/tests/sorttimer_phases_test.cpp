// sorttimer's report as its figures are meant: each phase measured by itself. The files it
// reads and writes are named pipes here, so that one phase can be made to last on purpose:
// the test holds back the rest of a file from the moment the program waits for it.
#include "common/testing/named_pipe.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// How long the rest of a file is held back. The phase that waits for it shows at least 3
// whole seconds, the others at most 2: more than a second to spare on either side for a
// busy machine.
constexpr auto verspaetung = 4500ms;
constexpr double gewartetAb = 3;
constexpr double ungewartetBis = 2;

// What comes late.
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

// `anzahl` lines of numbers: all `wert`, or counting down to 1 where `wert` is 0.
std::string zahlen(int anzahl, int wert) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += std::to_string(wert == 0 ? anzahl - i : wert) + "\n";
    }
    return text;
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

    std::string werte;
    std::string sortiert;
    std::thread gegenueber;
    std::unique_ptr<NamedPipeReader> abfluss;
    if (sortiertRohr) {
        // Three times the pipe's room, so that writing the values waits for the reader before
        // the last of them; so few values that sorting them takes no time.
        abfluss = std::make_unique<NamedPipeReader>("sorted.txt");
        ASSERT_GT(abfluss->room(), 0);
        const int anzahl = 3 * abfluss->room() / 12 + 1;
        werte = zahlen(anzahl, -1000000000);
        std::ofstream("tosort.txt", std::ios::binary) << anzahl << "\n\n" << werte;
        gegenueber = std::thread([&] {
            abfluss->waitUntilFull();
            std::this_thread::sleep_for(verspaetung);
            sortiert = abfluss->readAll();
        });
    } else {
        werte = zahlen(3, 0);
        gegenueber = std::thread([&] {
            NamedPipeWriter rohr("tosort.txt");
            if (spaet == Spaet::anzahl) {
                std::this_thread::sleep_for(verspaetung);
            }
            rohr.write("3\n\n");
            if (spaet == Spaet::werte) {
                rohr.waitUntilTaken();
                std::this_thread::sleep_for(verspaetung);
            }
            rohr.write(werte);
        });
    }
    const int status = std::system("\"" SORTTIMER_PROGRAM "\" < /dev/null > bericht.txt");
    gegenueber.join();
    ASSERT_EQ(status, 0);

    std::ifstream datei("bericht.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(datei), {}};
    Bericht b;
    ASSERT_TRUE(lies(text, b)) << text;
    auto pruefe = [&](const char* name, double sekunden, bool wartet) {
        if (wartet) {
            EXPECT_GE(sekunden, gewartetAb) << name << " in\n" << text;
        } else {
            EXPECT_LE(sekunden, ungewartetBis) << name << " in\n" << text;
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
