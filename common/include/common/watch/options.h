// The options that watch a program at work, declared the same way in every program.
//
// Picture programs (queens, maze, the sorters) take --zeigen, --schritt, --tempo=MS,
// --zaehlen, --bis=SCHRITT (on to a step and paused there) and --bild=DATEI (the picture of
// that step into a file, without a terminal), and list the keys of the picture in their
// help; text programs (assocmem, setdemo, listdemo) take --zeigen and --schritt, whose
// states scroll by as lines.
//
//   watch::options zuschauen;
//   watch::declare(optionen, zuschauen, watch::pictureTexts{"...", "...", "..."});
#pragma once

#include "common/watch/keys.h"

#include <cstdint>
#include <string>

class commandLine;

namespace watch {

// Milliseconds between two steps of a picture: the slowest, and the default.
constexpr std::int32_t slowestDelay = 2000;
constexpr std::int32_t defaultDelay = 100;

struct options {
    bool show = false;                   // --zeigen
    bool startPaused = false;            // --schritt
    bool count = false;                  // --zaehlen
    std::int32_t delayMs = defaultDelay; // --tempo
    std::string until;                   // --bis: a step number or "ende"; empty: none
    std::string pictureFile;             // --bild
    std::string program;                 // the program's name, which names its pictures

    // --zeigen, or --schritt, which is --zeigen that starts paused (or waits after each
    // state), or --bis, which goes to a step of the picture, or --bild, its picture.
    bool shown() const { return show || startPaused || !until.empty() || !pictureFile.empty(); }
    // The step of --bis: -1 without it, untilTheEnd (player.h) for "ende".
    long long untilStep() const;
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

void declare(commandLine& line, options& target, const pictureTexts& texts);
void declare(commandLine& line, options& target, const textTexts& texts);

} // namespace watch
