// What listdemo tells when it is watched (--zeigen, --schritt): the list after each insertion
// and deletion, with what the change did, and the observer that makes these states from the
// demo's events.
#pragma once

#include "doppelteListe.h"

#include "common/watch/run.h"

#include <cstddef>
#include <vector>

namespace listdemo {

// The list right after a change.
struct listenZustand {
    enum class art { eingefuegt, geloescht };
    art was;
    const liste* l;
    // An insertion: the node it added (none when there was no memory for one).
    const knoten* neu = nullptr;
    // A deletion: the value, and how many nodes went.
    int wert = 0;
    int geloescht = 0;
};

// The demo's events, which the plain run ignores.
struct keinBeobachter {
    void vorEinfuegen(const liste*) {}
    void eingefuegt(const liste*) {}
    void vorLoeschen(const liste*) {}
    void geloescht(const liste*, int) {}
};

template <class Run, bool watched>
class listenBeobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    void vorEinfuegen(const liste* l) { vorher_ = knotenVon(l); }
    void eingefuegt(const liste* l) {
        listenZustand z{listenZustand::art::eingefuegt, l};
        z.neu = neuerKnoten(l, vorher_);
        this->report(z);
    }
    void vorLoeschen(const liste* l) { vorher_ = knotenVon(l); }
    void geloescht(const liste* l, int wert) {
        listenZustand z{listenZustand::art::geloescht, l};
        z.wert = wert;
        z.geloescht = static_cast<int>(vorher_.size() - knotenVon(l).size());
        this->report(z);
    }

  private:
    std::vector<const knoten*> vorher_; // the nodes before the change
};

} // namespace listdemo
