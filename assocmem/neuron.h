// A neuron: one row of the Hopfield network's weight matrix.
#pragma once

namespace assocmem {

class neuron {
  public:
    neuron();
    neuron(const neuron& other);
    neuron& operator=(const neuron&) = delete;
    ~neuron();

    void resize(int n);
    void setIn(const int* x);
    // The weighted sum of the inputs last given to setIn, which setIn compares with 0.
    int summe() const;
    void setW(const int* x, int j);

    // False once an allocation has failed: such a neuron must not be used again, even
    // when a later resize found memory.
    bool usable() const { return !allocationFailed; }
    int size() const { return count; }
    int input(int k) const { return in[k]; }
    int weight(int k) const { return w[k]; }
    int output() const { return out; }

  private:
    friend class neuronet;

    int count;
    int* in;
    int* w;
    int out;
    bool allocationFailed = false;
};

} // namespace assocmem
