// The sorters' bars as every picture of a watched algorithm must behave.
#include "bubblesort.h"
#include "sortanzeige.h"

#include "common/testing/view_contract.h"

#include <random>
#include <utility>
#include <vector>

namespace {

void exchange(int* a, int* b) {
    std::swap(*a, *b);
}

// 150 values in a fixed random order.
struct BarsPicture {
    using search = sortbench::sortSuche;
    static constexpr const char* name = "Sortierer";
    static constexpr int count = 150;

    static const std::vector<int>& start() {
        static const std::vector<int> values = [] {
            std::vector<int> v;
            std::mt19937 random(150);
            for (int i = 0; i < count; ++i) {
                // The standard fixes the numbers mt19937 gives for a seed, but not those of its
                // distributions; the plain remainder keeps the values the same with every library.
                v.push_back(static_cast<int>(random() % 1000));
            }
            return v;
        }();
        return values;
    }
    // The pointer stays valid after the return because the vector in start() is static.
    static search description() { return {start().data(), count}; }
    template <class Beobachter>
    static void run(Beobachter& beobachter) {
        static std::vector<int> values;
        // The sort works in place, so each run must begin with a fresh copy of start().
        values = start();
        sortbench::bubblesortWith<exchange>(values.data(), count, beobachter);
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Bars, ViewContract, BarsPicture, PictureName);

} // namespace
