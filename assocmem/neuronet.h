// A Hopfield network used as an associative memory.
#pragma once

#include "muster.h"
#include "neuron.h"

#include "common/series/random.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assocmem {

// How a pass of a recall updates the neurons: all at once, each from the picture before the
// pass (the classic, synchronous update), or one at a time, each from the picture as the
// neurons before it in the pass left it (asynchronous). One at a time, the network's energy
// never rises: a cell that changes turns to the side of its weighted sum, which lowers the
// energy by twice that sum (or leaves it where the sum is 0), so the picture settles in a
// state where no cell changes, and never swings between states.
enum class abrufVariante { klassisch, einzeln };

// What --zeigen adds to a recall. Nothing of it is on by default.
struct Einblick {
    // Under every picture the line of energieZeile.
    bool energie = false;
    // The cells that changed in a pass marked in its picture (for a terminal).
    bool markieren = false;
    // Called before every pass after the first, once the previous one is on the screen:
    // the key wait of --schritt.
    std::function<void()> vorDurchlauf;
    // Under every picture the stored picture nearest to it; once, the first state that
    // repeats an earlier one; after "gefunden!" the picture found (naechstesZeile,
    // wiederholungZeile, gefundenZeile).
    bool erklaeren = false;
    // Under every picture after the first, each cell its pass changed with the weighted
    // sum that decided it (summenZeile).
    bool summen = false;
    // After learning, the weights (gewichteTabelle); with `summen`, each of those sums as
    // its terms (termeZeile), so that a pass can be checked against the table by hand.
    bool gewichte = false;
};

// "Energie: E  geaendert: C  Abstand: D1 D2 D3 D4" and a line end: the energy of the
// picture shown, the cells changed in its pass and its distance to each stored picture.
std::string energieZeile(long long energie, int geaendert, const std::vector<int>& abstaende);

// The stored pictures are numbered from 1 in the order learned. Each of these lines ends
// with a line end.

// The stored picture nearest to the one shown, given its distance to each stored picture:
// "Naechstes gelerntes Bild: 4 (Abstand 4)", or all of them where several are nearest,
// "Naechste gelernte Bilder: 2 und 3 (Abstand 6)". Empty when nothing was stored.
std::string naechstesZeile(const std::vector<int>& abstaende);

// The picture of pass `jetzt` is that of the earlier pass `frueher` (0: the input): from
// here on the network runs through the same states again, none of them a stored picture,
// or the recall would have ended at it. Two lines: "Zustand wie nach Durchlauf 2: das
// Netz pendelt zwischen 2 Zustaenden" and "Keiner ist ein gelerntes Bild, also endet die
// Suche erst nach Durchlauf 99".
std::string wiederholungZeile(int frueher, int jetzt);

// After "gefunden!": the stored picture found (counted from 0 here), and whether it is the
// one nearest to the input, given the input's distance to each stored picture:
// "Gefunden: Bild 3, aber der Eingabe am naechsten war Bild 4 (Abstand 4, zu Bild 3: 6)".
std::string gefundenZeile(int gefunden, const std::vector<int>& abstaendeDerEingabe);

// The picture swings between two states: the cells that flip in every pass, counted from 0
// in row order, and why they cannot settle. Two lines: "In jedem Durchlauf kippen zugleich:
// Zeile 1, Spalte 1 und Zeile 4, Spalte 4" and "Jede richtet sich nach der anderen, wie sie
// vor dem Durchlauf stand": had the others flipped already, each would have stayed.
std::string pendelZeilen(const std::vector<int>& zellen);

// A cell changed by a pass (counted from 0 in row order), with the weighted sum of its
// neuron over the picture before the pass: "Zeile 1, Spalte 2: gewichtete Summe 4 >= 0,
// also 1". A sum below 0 makes the cell 0 (white), any other 1 (dark).
std::string summenZeile(int zelle, int summe);

// The same sum as its terms, in the order of the cells: each weight of the neuron's row
// times the state (-1 or +1) its cell had before the pass: "  = 0 + 0 - 2 + ... + 4 = 4".
std::string termeZeile(const neuron& n);

class neuronet;

// The weights as a table: one row and one column for each cell, named "Z,S" (row, column,
// counted from 1) as the cells are named elsewhere; row j holds the weights of neuron j,
// the numbers its sum multiplies with the other cells' states.
std::string gewichteTabelle(const neuronet& netz);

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

    void learn();
    void identify(muster probe);

    // The learning of learn without a word: the pictures from the open file, in the format
    // of "muster" (giving how many numbers it read), or from 0/1 values, a picture's cells
    // row after row, one picture after the other (patternCount times neuronCount of them).
    int lerneAus(std::FILE* file);
    void lerneBilder(const std::vector<int>& werte);

    // The recall of identify without a word: the same passes, each updating the probe in
    // place, with the same pass limit; the probe is left as the last pass made it.
    erinnerung erinnere(muster& probe);

    // What later recalls show besides their pictures.
    void zeigen(Einblick einblick) { einblick_ = std::move(einblick); }

    // How later recalls update the neurons. One at a time, they go in the order of the cells,
    // or with a seed in an order drawn anew for each pass (the same seed, the same orders).
    void aktualisierung(abrufVariante variante, std::optional<std::uint64_t> saat = {});
    // The order of the neurons in the last pass made one at a time, counted from 0.
    const std::vector<int>& reihenfolge() const { return reihenfolge_; }

    // The network's energy for a picture, -1/2 times the sum over all neuron pairs j, k of
    // w[j][k] s[j] s[k] with the picture's values s: a whole number, since the weights are
    // symmetric with a zero diagonal.
    long long energie(const muster& bild) const;

    // False after an allocation failed: such a network must not be used.
    bool usable() const;
    int size() const { return neuronCount; }
    const neuron& neuronAt(int j) const { return neurons[j]; }
    const muster& patternAt(int p) const { return patterns[p]; }

  private:
    // The Hebbian rule over the stored pictures.
    void train();
    // The passes of a recall. `zeigen(pass, before)` comes before each match test, when the
    // probe holds the picture of that pass and `before` the one it was made from.
    template <class Zeigen>
    erinnerung recall(muster& probe, Zeigen zeigen);
    // One pass one neuron at a time, in the order of the cells or drawn at random.
    void einzeln(muster& probe);

    int patternCount;
    int neuronCount;
    neuron* neurons;
    muster* patterns;
    Einblick einblick_;
    abrufVariante variante_ = abrufVariante::klassisch;
    std::optional<series::generator> zufall_;
    std::vector<int> reihenfolge_;
};

} // namespace assocmem
