// What a recall of the dialogue tells when it is watched (--zeigen, --schritt): each pass
// right after its picture, and the picture found, and the observer that makes these states
// from the recall's events.
#pragma once

#include "muster.h"

#include "common/console/screen.h"
#include "common/watch/run.h"

#include <cstddef>
#include <vector>

namespace assocmem {

// One state of a recall: a pass (0: the input) right after its picture, or the picture found.
struct abrufSchritt {
    enum class art { durchlauf, gefunden };
    art was;
    int durchlauf = 0;
    const muster* bild = nullptr;                 // the pass's picture
    const std::vector<int>* vorher = nullptr;     // the picture it was made from (pass 0: none)
    const std::vector<bool>* geaendert = nullptr; // the cells its pass changed
    bool letzter = false;                         // no pass follows
    int gefunden = -1;                            // the stored picture found, counted from 0
};

// The recall's events, which the plain dialogue ignores: its pictures carry no marks.
struct keinBeobachter {
    std::vector<bool> markiert(int, const muster&, const std::vector<int>&) { return {}; }
    void durchlauf(int, const muster&, const std::vector<int>&, bool) {}
    void gefunden(int) {}
};

template <class Run, bool watched>
class abrufBeobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    // Before the picture of pass `pass`: the cells it changed, which a terminal shows marked.
    std::vector<bool> markiert(int pass, const muster& bild, const std::vector<int>& vorher) {
        geaendert_.assign(static_cast<std::size_t>(bild.size()), false);
        for (int j = 0; pass > 0 && j < bild.size(); ++j) {
            geaendert_[static_cast<std::size_t>(j)] =
                bild.value(j) != vorher[static_cast<std::size_t>(j)];
        }
        return terminal_ ? geaendert_ : std::vector<bool>();
    }
    // After it.
    void durchlauf(int pass, const muster& bild, const std::vector<int>& vorher, bool letzter) {
        abrufSchritt s{abrufSchritt::art::durchlauf};
        s.durchlauf = pass;
        s.bild = &bild;
        s.vorher = &vorher;
        s.geaendert = &geaendert_;
        s.letzter = letzter;
        this->report(s);
    }
    // After "gefunden!".
    void gefunden(int bild) {
        abrufSchritt s{abrufSchritt::art::gefunden};
        s.gefunden = bild;
        this->report(s);
    }

  private:
    const bool terminal_ = console::onTerminal();
    std::vector<bool> geaendert_;
};

} // namespace assocmem
