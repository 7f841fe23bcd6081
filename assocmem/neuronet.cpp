#include "neuronet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace assocmem {

namespace {

constexpr const char* trainingFile = "muster";
constexpr int initialPatternValues = 4;

// The arrays hold objects without a default constructor, so they are built in place in
// raw storage; a negative count cannot be allocated and fails like a lack of memory.
template <class T>
T* rawArray(int n) {
    // Tested before the cast to size_t, which would turn -1 into a huge count.
    if (n < 0) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(::operator new[](sizeof(T) * static_cast<std::size_t>(n)));
}

// Expects all n objects to have been built. That holds because the constructors of muster and
// neuron catch a failed allocation themselves and only set a flag, so no building loop stops
// halfway. The storage came straight from operator new[], so the destructors are called by hand,
// last object first, before it is released.
template <class T>
void destroyArray(T* array, int n) {
    if (array == nullptr) {
        return;
    }
    for (int i = n - 1; i >= 0; --i) {
        array[i].~T();
    }
    ::operator delete[](array);
}

} // namespace

// The elements are built at small default sizes and then resized to neuronCount. If raw storage
// runs out, at least one array pointer stays null, which usable reports and the destructor
// accepts.
neuronet::neuronet(int neuronCount, int patternCount)
    : patternCount(patternCount), neuronCount(neuronCount), neurons(nullptr), patterns(nullptr) {
    try {
        patterns = rawArray<muster>(patternCount);
        for (int p = 0; p < patternCount; ++p) {
            new (&patterns[p]) muster(initialPatternValues);
        }
        neurons = rawArray<neuron>(neuronCount);
        for (int j = 0; j < neuronCount; ++j) {
            new (&neurons[j]) neuron();
        }
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim Allozieren: neuronet!\n", stderr);
        return;
    }
    // Outside the try block because resize catches a failed allocation itself; usable finds it
    // later through the element's own flag.
    for (int j = 0; j < neuronCount; ++j) {
        neurons[j].resize(neuronCount);
    }
    for (int p = 0; p < patternCount; ++p) {
        patterns[p].resize(neuronCount);
    }
}

neuronet::neuronet(const neuronet& other)
    : patternCount(other.patternCount), neuronCount(other.neuronCount), neurons(nullptr),
      patterns(nullptr), variante_(other.variante_), zufall_(other.zufall_) {
    if (!other.usable()) {
        return;
    }
    try {
        patterns = rawArray<muster>(patternCount);
        for (int p = 0; p < patternCount; ++p) {
            new (&patterns[p]) muster(other.patterns[p]);
        }
        neurons = rawArray<neuron>(neuronCount);
        for (int j = 0; j < neuronCount; ++j) {
            new (&neurons[j]) neuron(other.neurons[j]);
        }
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim Allozieren: copy-neuronet!\n", stderr);
    }
}

neuronet::~neuronet() {
    destroyArray(neurons, neuronCount);
    destroyArray(patterns, patternCount);
}

bool neuronet::usable() const {
    // The null test has to come first, since the loops below index both arrays.
    if (neurons == nullptr || patterns == nullptr) {
        return false;
    }
    for (int j = 0; j < neuronCount; ++j) {
        if (!neurons[j].usable()) {
            return false;
        }
    }
    for (int p = 0; p < patternCount; ++p) {
        if (!patterns[p].usable()) {
            return false;
        }
    }
    return true;
}

bool neuronet::learn() {
    std::fputs("Lernphase\n", stdout);
    std::FILE* file = oeffneBilddatei(trainingFile);
    if (file == nullptr) {
        // What was written so far comes first where both streams go to one place.
        std::fflush(stdout);
        std::fputs("Fehler beim Oeffnen der Orginaldatei\n", stderr);
        return false;
    }
    lerneAus(file);
    std::fclose(file);
    for (int p = 0; p < patternCount; ++p) {
        patterns[p].print();
    }
    return true;
}

int neuronet::lerneAus(std::FILE* file) {
    int numbers = 0;
    for (int p = 0; p < patternCount; ++p) {
        numbers += patterns[p].set(file);
    }
    train();
    return numbers;
}

void neuronet::lerneBilder(const std::vector<int>& werte) {
    for (int p = 0; p < patternCount; ++p) {
        for (int j = 0; j < neuronCount; ++j) {
            patterns[p].values[j] = patterns[p].konvertBinToBip(
                werte[static_cast<std::size_t>(p) * static_cast<std::size_t>(neuronCount) +
                      static_cast<std::size_t>(j)]);
        }
    }
    train();
}

// setW adds to the weights already there and nothing clears them here, so a further call sums on
// top of earlier learning.
void neuronet::train() {
    for (int p = 0; p < patternCount; ++p) {
        for (int j = 0; j < neuronCount; ++j) {
            neurons[j].setW(patterns[p].values, j);
        }
    }
}

long long neuronet::energie(const muster& bild) const {
    // Each pair j < k stands twice in the double sum with the same product, so the half of
    // it is the sum over j < k. Unsigned arithmetic: file numbers far from 0 and 1 wrap
    // around, as the machine's integers do, instead of overflowing.
    std::uint64_t sum = 0;
    // Two cells of +1 joined by a weight of 1 contribute -1 to the energy; flipping one of them
    // makes it +1. Pictures that agree with the weights therefore lie lower.
    for (int j = 0; j < neuronCount; ++j) {
        for (int k = j + 1; k < neuronCount; ++k) {
            sum += static_cast<std::uint64_t>(static_cast<std::int64_t>(neurons[j].w[k])) *
                   static_cast<std::uint64_t>(static_cast<std::int64_t>(bild.values[j])) *
                   static_cast<std::uint64_t>(static_cast<std::int64_t>(bild.values[k]));
        }
    }
    return static_cast<long long>(std::uint64_t{0} - sum);
}

void neuronet::aktualisierung(abrufVariante variante, std::optional<std::uint64_t> saat) {
    variante_ = variante;
    zufall_.reset();
    if (saat) {
        zufall_.emplace(*saat);
    }
    reihenfolge_.clear();
}

void neuronet::einzeln(muster& probe) {
    if (zufall_) {
        reihenfolge_ = series::pickDistinct(neuronCount, neuronCount, *zufall_);
    } else {
        reihenfolge_.resize(static_cast<std::size_t>(neuronCount));
        for (int j = 0; j < neuronCount; ++j) {
            reihenfolge_[static_cast<std::size_t>(j)] = j;
        }
    }
    // Each neuron sees the probe as the ones before it in this pass have left it.
    for (const int j : reihenfolge_) {
        neurons[j].setIn(probe.values);
        probe.values[j] = neurons[j].out;
    }
}

erinnerung neuronet::erinnere(muster& probe) {
    return recall(probe, [](int, const std::vector<int>&, bool) {});
}

} // namespace assocmem
