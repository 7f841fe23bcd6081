#include "familie.h"

namespace maze {

familienLabyrinth baueFamilienLabyrinth(std::int32_t k, gitter& lab) {
    const familienLabyrinth l{k + 2, k + 3, 0, 2, k};
    for (std::int32_t y = 0; y < l.zeilen; ++y) {
        for (std::int32_t x = 0; x < l.spalten; ++x) {
            const bool oben = y == 0;               // the start and the way along the top
            const bool rechts = x == l.spalten - 1; // the way down to the exit
            const bool tuer = x == 0 && y == 1;     // the room's only way in
            const bool tasche = x < k && y >= 2 && y < k + 2;
            lab[y][x] = oben || rechts || tuer || tasche ? frei : wand;
        }
    }
    return l;
}

} // namespace maze
