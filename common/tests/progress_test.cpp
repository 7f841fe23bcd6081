// The progress line of a run on a pseudo-terminal: it comes after the quiet second, and it
// is gone before the result is printed.
#include "common/testing/terminal_child.h"
#include "common/watch/run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Stand {
    long long aufrufe = 0;
};
struct Keiner {
    void aufruf() {}
};
template <class Run, bool watched>
class Beobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    void aufruf() {
        ++this->counts_.aufrufe;
        this->call();
    }
};
struct Rechnen {
    using types = watch::types<int, Stand, Keiner, Beobachter>;
    static constexpr watch::pictureTexts texts{"zeigen", "zaehlen", {"weiter", "weiter"}};
    std::unique_ptr<watch::view<int>> picture() const { return nullptr; }
    void trace(watch::traceWriter&, const int&) const {}
    std::vector<std::string> progress(const Stand& stand, long long sekunden) const {
        return {"Rechnung laeuft seit " + std::to_string(sekunden) + " s",
                ", " + std::to_string(stand.aufrufe) + " Aufrufe"};
    }
};

// Calls on past the quiet second, by the clock, and then for two more looks at the clock:
// however slowly the calls come, the line is due at one of those looks.
template <class B>
void rechnenBisNachDerErstenSekunde(B& b) {
    const auto anfang = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - anfang <= 1s) {
        b.aufruf();
    }
    for (int i = 0; i < 2 * watch::run<Rechnen>::callsPerLook; ++i) {
        b.aufruf();
    }
}

TEST(WatchRunProgress, ShowsAfterTheQuietSecondAndIsGoneBeforeTheResult) {
    TerminalChild child([] {
        watch::plan plan;
        plan.progress = true;
        watch::run<Rechnen> lauf(plan, Rechnen{});
        lauf([](auto& b) { rechnenBisNachDerErstenSekunde(b); });
        // The result, once the run has returned, as the programs print it, and at once, as on
        // a terminal.
        std::printf("Ergebnis\n");
        std::fflush(stdout);
    });
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(), 0);
    const std::string ausgabe = child.readRest();
    const std::size_t zeile = ausgabe.rfind("\rRechnung laeuft seit ");
    ASSERT_NE(zeile, std::string::npos) << ausgabe;
    // Carriage return, blanks over all of the last line, carriage return: then the result.
    const std::size_t laenge = ausgabe.find('\r', zeile + 1) - zeile - 1;
    EXPECT_EQ(ausgabe.substr(zeile + 1 + laenge),
              "\r" + std::string(laenge, ' ') + "\rErgebnis\r\n");
}

} // namespace
