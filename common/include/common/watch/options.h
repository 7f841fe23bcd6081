// The options that watch a program at work, declared the same way in every program.
//
// Picture programs (queens, maze, the sorters) take --zeigen, --schritt, --tempo=MS and
// --zaehlen, and list the keys of the picture in their help; text programs (assocmem,
// setdemo, listdemo) take --zeigen and --schritt, whose states scroll by as lines.
//
//   watch::options zuschauen;
//   watch::declare<damenSuche>(optionen, zuschauen); // the texts of the search's description
#pragma once

#include "common/watch/keys.h"

#include <cstdint>
#include <string>
#include <vector>

class commandLine;

namespace watch {

// Milliseconds between two steps of a picture: the slowest, and the default.
constexpr std::int32_t slowestDelay = 2000;
constexpr std::int32_t defaultDelay = 100;

// How a picture starts: paused (--schritt), and the pause between steps (--tempo), which the
// option reader holds to 0 to slowestDelay.
struct settings {
    bool startPaused = false;
    std::int32_t delayMs = defaultDelay;
};

struct options : settings {
    bool show = false;  // --zeigen
    bool count = false; // --zaehlen

    // --zeigen, or --schritt, which is --zeigen that starts paused (or waits after each state).
    bool shown() const { return show || startPaused; }
};

// What a picture program's help says of its options: what --zeigen shows as lines where
// there is no picture, what --zaehlen counts, and where the jump key s goes.
struct pictureTexts {
    const char* show;
    const char* count;
    jumpTarget jump;
};

// What a text program's help says: what --zeigen shows, and after what --schritt waits; it
// lists the keys of the wait.
struct textTexts {
    const char* show;
    const char* step;
};

// Each gives the names of the options it declared, which watch a single run.
std::vector<std::string> declare(commandLine& line, options& target, const pictureTexts& texts);
std::vector<std::string> declare(commandLine& line, options& target, const textTexts& texts);

// The same, with the texts of a watched algorithm's description (its `texts`, see run.h).
template <class Watched>
std::vector<std::string> declare(commandLine& line, options& target) {
    return declare(line, target, Watched::texts);
}

} // namespace watch
