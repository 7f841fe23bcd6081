// What setdemo tells when it is watched (--zeigen, --schritt): the state of a set after each
// read and after the computation, with what made it, and the observer that makes these
// states from the demo's events.
#pragma once

#include "menge.h"

#include "common/console/screen.h"
#include "common/watch/run.h"

#include <optional>
#include <string>

namespace setdemo {

// The names of the sets in ziel = links OP rechts.
struct namen {
    std::string ziel;
    std::string links;
    std::string rechts;
};

// One state of a set, right after what made it: a read, or the difference or union.
struct mengenZustand {
    enum class art { gelesen, differenz, vereinigung };
    art was;
    const char* name;   // the set shown
    const menge* jetzt; // as it is now
    // It begins a line of its own: no echo of Enter ended the line of its read.
    bool neueZeile = false;
    // A read: the set before it and the value read (none: no number could be read), and for
    // the set's first read the slots its constructor gave it (0: menge()), else -1.
    const menge* vorher = nullptr;
    std::optional<int> wert{};
    int angelegt = -1;
    // The computation: its names, its operands and the slots the target had before it.
    namen rechnung{};
    const menge* links = nullptr;
    const menge* rechts = nullptr;
    int kapazitaetVorher = 0;
};

// The demo's events, which the plain run ignores.
struct keinBeobachter {
    void angelegt(const char*, int) {}
    void vorEinlesen(const menge&) {}
    void eingelesen(const char*, const menge&) {}
    void differenz(const namen&, const menge&, const menge&, const menge&, int) {}
    void vereinigung(const namen&, const menge&, const menge&, const menge&, int) {}
};

template <class Run, bool watched>
class mengenBeobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    // The set `name` was made with menge(n) (n 0: menge()); its first read says so.
    void angelegt(const char*, int n) { angelegt_ = n; }
    // A read into m is about to begin.
    void vorEinlesen(const menge& m) {
        vorher_.emplace(m);
        // After a read the line ends by the echo of Enter only where someone typed the
        // number after its prompt, on the terminal that shows the output; elsewhere (a pipe,
        // a number taken from a line typed before the prompt) the state begins a line of its
        // own.
        neueZeile_ = !terminal_ || nochAufDerZeile_ || console::lineTypedAhead();
    }
    // The read into m is done.
    void eingelesen(const char* name, const menge& m) {
        // After a number read from the terminal its whole line is in the buffer, so looking
        // at the rest of it waits for nothing.
        nochAufDerZeile_ = terminal_ && zuletztGelesen() && mehrAufDerZeile();
        mengenZustand z{mengenZustand::art::gelesen, name, &m};
        z.neueZeile = neueZeile_;
        z.vorher = &*vorher_;
        z.wert = zuletztGelesen();
        z.angelegt = angelegt_;
        angelegt_ = -1;
        this->report(z);
    }
    // ziel = links - rechts is done, and so is ziel = links + rechts.
    void differenz(const namen& n, const menge& links, const menge& rechts, const menge& ziel,
                   int kapazitaetVorher) {
        rechnung(mengenZustand::art::differenz, n, links, rechts, ziel, kapazitaetVorher);
    }
    void vereinigung(const namen& n, const menge& links, const menge& rechts, const menge& ziel,
                     int kapazitaetVorher) {
        rechnung(mengenZustand::art::vereinigung, n, links, rechts, ziel, kapazitaetVorher);
    }

  private:
    void rechnung(mengenZustand::art was, const namen& n, const menge& links, const menge& rechts,
                  const menge& ziel, int kapazitaetVorher) {
        mengenZustand z{was, n.ziel.c_str(), &ziel};
        z.rechnung = n;
        z.links = &links;
        z.rechts = &rechts;
        z.kapazitaetVorher = kapazitaetVorher;
        this->report(z);
    }

    const bool terminal_ = console::onTerminal();
    std::optional<menge> vorher_;
    bool neueZeile_ = false;
    // The line of the last number read holds more numbers: the next read takes one at once.
    bool nochAufDerZeile_ = false;
    int angelegt_ = -1;
};

} // namespace setdemo
