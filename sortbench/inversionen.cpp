#include "inversionen.h"

#include <cstddef>
#include <vector>

namespace sortbench {

namespace {

// Sorts werte[von] to werte[bis - 1] through puffer and gives the inversions among them.
// When the merge takes a value from the right half, it stands before every value still
// waiting in the left half: each of those pairs is one inversion.
std::int64_t sortiereUndZaehle(std::vector<int>& werte, std::vector<int>& puffer, std::size_t von,
                               std::size_t bis) {
    if (bis - von < 2) {
        return 0;
    }
    const std::size_t mitte = von + (bis - von) / 2;
    std::int64_t inversionen =
        sortiereUndZaehle(werte, puffer, von, mitte) + sortiereUndZaehle(werte, puffer, mitte, bis);
    std::size_t links = von;
    std::size_t rechts = mitte;
    std::size_t ziel = von;
    while (links < mitte && rechts < bis) {
        // Equal values are no inversion: the left one goes first.
        if (werte[rechts] < werte[links]) {
            inversionen += static_cast<std::int64_t>(mitte - links);
            puffer[ziel++] = werte[rechts++];
        } else {
            puffer[ziel++] = werte[links++];
        }
    }
    while (links < mitte) {
        puffer[ziel++] = werte[links++];
    }
    while (rechts < bis) {
        puffer[ziel++] = werte[rechts++];
    }
    for (std::size_t i = von; i < bis; ++i) {
        werte[i] = puffer[i];
    }
    return inversionen;
}

} // namespace

std::int64_t zaehleInversionen(const int values[], int count) {
    if (count <= 1) {
        return 0;
    }
    std::vector<int> werte(values, values + count);
    std::vector<int> puffer(werte.size());
    return sortiereUndZaehle(werte, puffer, 0, werte.size());
}

} // namespace sortbench
