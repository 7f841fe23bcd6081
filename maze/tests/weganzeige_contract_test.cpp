// The maze as every picture of a watched algorithm must behave.
#include "labyrinth.h"
#include "weganzeige.h"

#include "common/grid/border.h"
#include "common/testing/view_contract.h"

namespace {

// A 5 x 4 maze without a way out, all its cells free but the exit, so the search tries
// every path. Its start cell is a wall, which the search enters all the same: going back
// over that step must bring the wall back, not a free cell.
struct MazePicture {
    using search = maze::wegSuche;
    static constexpr const char* name = "maze";

    static const maze::gitter& start() {
        static maze::gitter grid{};
        grid[0][0] = maze::wand;
        grid[3][4] = maze::wand;
        return grid;
    }
    static search description() { return {start(), 5, 4}; }
    template <class Beobachter>
    static void run(Beobachter& beobachter) {
        static maze::gitter grid;
        grid::copy(start(), grid);
        maze::sucheWeg(grid, 5, 4, 0, 0, beobachter);
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Maze, ViewContract, MazePicture, PictureName);

} // namespace
