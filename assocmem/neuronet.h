// A Hopfield network used as an associative memory.
#pragma once

#include "muster.h"
#include "neuron.h"

#include "common/series/random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace assocmem {

// How a pass of a recall updates the neurons: all at once, each from the picture before the
// pass (the classic, synchronous update), or one at a time, each from the picture as the
// neurons before it in the pass left it (asynchronous). One at a time, the network's energy
// never rises: a cell that changes turns to the side of its weighted sum, which lowers the
// energy by twice that sum (or leaves it where the sum is 0), so the picture settles in a
// state where no cell changes, and never swings between states.
enum class abrufVariante { klassisch, einzeln };

// The passes a recall makes at most; the last, number 99, is the one "nach 99 Versuchen"
// counts up to.
constexpr int durchlaufGrenze = 100;

// How a recall ended: at stored picture `bild` (counted from 0 in the order learned) in pass
// `durchlauf` (0: the input itself), or at no stored picture (bild -1) when the pass limit
// came first, as it does for a picture that settles or swings between pictures not stored.
struct erinnerung {
    int bild;
    int durchlauf;
};

class neuronet {
  public:
    neuronet(int neuronCount, int patternCount);
    neuronet(const neuronet& other);
    neuronet& operator=(const neuronet&) = delete;
    ~neuronet();

    // The pictures of "muster", learned and shown; false when the file cannot be opened.
    bool learn();
    // The dialogue's recall of the probe, each pass shown as a picture; the observer hears of
    // each pass before its picture (its marks) and after it, and of the picture found
    // (abrufbeobachter.h: keinBeobachter, which does nothing, or the watched run's).
    template <class Beobachter>
    void identify(muster probe, Beobachter& beobachter);

    // The learning of learn without a word: the pictures from the open file, in the format
    // of "muster" (giving how many numbers it read), or from 0/1 values, a picture's cells
    // row after row, one picture after the other (patternCount times neuronCount of them).
    int lerneAus(std::FILE* file);
    void lerneBilder(const std::vector<int>& werte);

    // The recall of identify without a word: the same passes, each updating the probe in
    // place, with the same pass limit; the probe is left as the last pass made it.
    erinnerung erinnere(muster& probe);

    // How later recalls update the neurons. One at a time, they go in the order of the cells,
    // or with a seed in an order drawn anew for each pass (the same seed, the same orders).
    void aktualisierung(abrufVariante variante, std::optional<std::uint64_t> saat = {});
    abrufVariante variante() const { return variante_; }
    // The order of the neurons in the last pass made one at a time, counted from 0.
    const std::vector<int>& reihenfolge() const { return reihenfolge_; }

    // The network's energy for a picture, -1/2 times the sum over all neuron pairs j, k of
    // w[j][k] s[j] s[k] with the picture's values s: a whole number, since the weights are
    // symmetric with a zero diagonal.
    long long energie(const muster& bild) const;

    // False after an allocation failed: such a network must not be used.
    bool usable() const;
    int size() const { return neuronCount; }
    int patternTotal() const { return patternCount; }
    const neuron& neuronAt(int j) const { return neurons[j]; }
    const muster& patternAt(int p) const { return patterns[p]; }

  private:
    // The Hebbian rule over the stored pictures.
    void train();
    // The passes of a recall. `zeigen(pass, before, letzter)` comes after each match test, when
    // the probe holds the picture of that pass and `before` the one it was made from; it is
    // the last pass when it matched or no more passes are allowed.
    template <class Zeigen>
    erinnerung recall(muster& probe, Zeigen zeigen);
    // One pass one neuron at a time, in the order of the cells or drawn at random.
    void einzeln(muster& probe);

    int patternCount;
    int neuronCount;
    neuron* neurons;
    muster* patterns;
    abrufVariante variante_ = abrufVariante::klassisch;
    std::optional<series::generator> zufall_;
    std::vector<int> reihenfolge_;
};

template <class Zeigen>
erinnerung neuronet::recall(muster& probe, Zeigen zeigen) {
    std::vector<int> before(static_cast<std::size_t>(neuronCount));
    for (int pass = 0; pass < durchlaufGrenze; ++pass) {
        int gefunden = -1;
        for (int p = 0; gefunden < 0 && p < patternCount; ++p) {
            if (patterns[p].compareTo(probe) == 1) {
                gefunden = p;
            }
        }
        zeigen(pass, before, gefunden >= 0 || pass == durchlaufGrenze - 1);
        if (gefunden >= 0) {
            return {gefunden, pass};
        }
        for (int j = 0; j < neuronCount; ++j) {
            before[static_cast<std::size_t>(j)] = probe.values[j];
        }
        if (variante_ == abrufVariante::einzeln) {
            einzeln(probe);
            continue;
        }
        // Synchronous update: every neuron sees the probe as it was before this pass.
        for (int j = 0; j < neuronCount; ++j) {
            neurons[j].setIn(before.data());
            probe.values[j] = neurons[j].out;
        }
    }
    return {-1, durchlaufGrenze - 1};
}

template <class Beobachter>
void neuronet::identify(muster probe, Beobachter& beobachter) {
    // The copy made for this call has no storage when memory ran out; its message is out.
    if (!probe.usable()) {
        std::exit(EXIT_FAILURE);
    }
    const erinnerung ende =
        recall(probe, [&](int pass, const std::vector<int>& before, bool letzter) {
            if (pass == 0) {
                std::fputs("\n\nEingabe:\n", stdout);
            } else {
                std::printf("Iteration %d:\n", pass);
            }
            probe.print(beobachter.markiert(pass, probe, before));
            beobachter.durchlauf(pass, probe, before, letzter);
        });
    if (ende.bild >= 0) {
        std::fputs("gefunden!\n", stdout);
        beobachter.gefunden(ende.bild);
        return;
    }
    std::printf("Muster wurde nach %d Versuchen nicht identifiziert...\n", durchlaufGrenze - 1);
}

} // namespace assocmem
