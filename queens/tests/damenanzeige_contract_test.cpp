// The queens' board as every picture of a watched algorithm must behave.
#include "damenanzeige.h"
#include "damenproblem.h"

#include "common/grid/border.h"
#include "common/testing/view_contract.h"

namespace {

// Seven queens on a 6 x 6 board: they do not fit, and the search tries long.
struct QueensPicture {
    using search = queens::damenSuche;
    static constexpr const char* name = "queens";

    static const queens::brett& start() {
        static queens::brett board{};
        queens::init(board, 6, 6);
        return board;
    }
    static search description() { return {start(), 6, 6, 7}; }
    template <class Beobachter>
    static void run(Beobachter& beobachter) {
        static queens::brett board;
        grid::copy(start(), board);
        queens::dame(7, board, 6, 6, beobachter);
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Queens, ViewContract, QueensPicture, PictureName);

} // namespace
