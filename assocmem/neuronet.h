// A Hopfield network used as an associative memory.
#pragma once

#include "muster.h"
#include "neuron.h"

class neuronet {
  public:
    neuronet(int neuronCount, int patternCount);
    neuronet(const neuronet& other);
    neuronet& operator=(const neuronet&) = delete;
    ~neuronet();

    void learn();
    void identify(muster probe);

    // False after an allocation failed: such a network must not be used.
    bool usable() const;
    const neuron& neuronAt(int j) const { return neurons[j]; }
    const muster& patternAt(int p) const { return patterns[p]; }

  private:
    int patternCount;
    int neuronCount;
    neuron* neurons;
    muster* patterns;
};
