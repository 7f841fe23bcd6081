// A Hopfield network used as an associative memory.
#pragma once

#include "muster.h"
#include "neuron.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assocmem {

// What --zeigen adds to a recall. Nothing of it is on by default.
struct Einblick {
    // Under every picture the line of energieZeile.
    bool energie = false;
    // The cells that changed in a pass marked in its picture (for a terminal).
    bool markieren = false;
    // Called before every pass after the first, once the previous one is on the screen:
    // the key wait of --schritt.
    std::function<void()> vorDurchlauf;
};

// "Energie: E  geaendert: C  Abstand: D1 D2 D3 D4" and a line end: the energy of the
// picture shown, the cells changed in its pass and its distance to each stored picture.
std::string energieZeile(long long energie, int geaendert, const std::vector<int>& abstaende);

class neuronet {
  public:
    neuronet(int neuronCount, int patternCount);
    neuronet(const neuronet& other);
    neuronet& operator=(const neuronet&) = delete;
    ~neuronet();

    void learn();
    void identify(muster probe);

    // What later recalls show besides their pictures.
    void zeigen(Einblick einblick) { einblick_ = std::move(einblick); }

    // The network's energy for a picture, -1/2 times the sum over all neuron pairs j, k of
    // w[j][k] s[j] s[k] with the picture's values s: a whole number, since the weights are
    // symmetric with a zero diagonal.
    long long energie(const muster& bild) const;

    // False after an allocation failed: such a network must not be used.
    bool usable() const;
    const neuron& neuronAt(int j) const { return neurons[j]; }
    const muster& patternAt(int p) const { return patterns[p]; }

  private:
    int patternCount;
    int neuronCount;
    neuron* neurons;
    muster* patterns;
    Einblick einblick_;
};

} // namespace assocmem
