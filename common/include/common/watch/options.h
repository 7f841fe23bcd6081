// The options that watch a program at work, declared the same way in every program.
//
// Picture programs (queens, maze, the sorters) take --zeigen, --schritt, --tempo=MS,
// --zaehlen, --bis=SCHRITT (on to a step and paused there) and --bild=DATEI (the picture of
// that step into a file, without a terminal), and list the keys of the picture in their
// help; text programs (assocmem, setdemo, listdemo) take --zeigen and --schritt, whose
// states scroll by as lines.
//
//   watch::options zuschauen;
//   watch::declare<damenSuche>(optionen, zuschauen); // the texts of the search's description
#pragma once

#include "common/watch/keys.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class commandLine;

namespace watch {

// Milliseconds between two steps of a picture: the slowest, and the default.
constexpr std::int32_t slowestDelay = 2000;
constexpr std::int32_t defaultDelay = 100;

// --bis=ende: on to the end of the algorithm.
constexpr long long untilTheEnd = std::numeric_limits<long long>::max();

// How a picture starts: paused (--schritt), and the pause between steps (--tempo), which the
// option reader holds to 0 to slowestDelay; on to a step first and paused there, as if the
// user had gone there (--bis), the picture of that step then written into a file and the
// program ended (--bild); and the name of the program, which names the pictures the key e
// writes.
struct settings {
    // Paused or not, and the pause between steps; the rest as the options leave it.
    settings() = default;
    settings(bool paused, std::int32_t delay) : startPaused(paused), delayMs(delay) {}

    bool startPaused = false;
    std::int32_t delayMs = defaultDelay;
    std::string until;       // --bis: a step number or "ende"; empty: none
    std::string pictureFile; // --bild; empty: none
    std::string program;

    // The step of --bis: -1 without it, untilTheEnd for "ende".
    long long untilStep() const;
};

struct options : settings {
    bool show = false;  // --zeigen
    bool count = false; // --zaehlen

    // --zeigen, or --schritt, which is --zeigen that starts paused (or waits after each
    // state), or --bis, which goes to a step of the picture, or --bild, its picture.
    bool shown() const { return show || startPaused || !until.empty() || !pictureFile.empty(); }
};

// The check of --bis: a whole number from 0, or "ende".
std::string untilCheck(const std::string& value);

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
