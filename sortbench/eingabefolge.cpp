/*
 * Maps an input kind's name to its enum value and builds that kind's numbers from rand, sorted if
 * asked.
 */
#include "eingabefolge.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>

namespace sortbench {

std::optional<eingabeArt> eingabeArtAus(const std::string& name) {
    for (std::size_t i = 0; i < eingabeNamen.size(); ++i) {
        if (eingabeNamen[i] == name) {
            // The index becomes the enum value, so both orders must match: "absteigend" at 2 gives
            // absteigend.
            return static_cast<eingabeArt>(i);
        }
    }
    return std::nullopt;
}

std::vector<int> eingabeFolge(int anzahl, eingabeArt art) {
    std::vector<int> werte;
    // A negative anzahl would turn into a huge size in reserve.
    if (anzahl <= 0) {
        return werte;
    }
    werte.reserve(static_cast<std::size_t>(anzahl));
    // numgen never seeds rand, and rand without a seed runs as after seed 1.
    std::srand(1);
    for (int i = 0; i < anzahl; ++i) {
        werte.push_back(std::rand());
    }
    // zufall takes neither branch and keeps the drawn order.
    if (art == eingabeArt::aufsteigend) {
        std::sort(werte.begin(), werte.end());
    } else if (art == eingabeArt::absteigend) {
        std::sort(werte.begin(), werte.end(), std::greater<int>());
    }
    return werte;
}

} // namespace sortbench
