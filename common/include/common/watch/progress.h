// A sign of life for a long computation: one line on standard error, rewritten in place.
//
// Nothing is written when standard error is not a terminal, nor during the first second,
// nor more often than ten times a second; so short runs and redirected runs look exactly
// as without it. The line never grows wider than the window: its parts are dropped from
// the end until it fits. A signal that ends the program erases it too.
//
//   watch::progressLine progress;
//   ... every few thousand steps:
//   if (progress.due()) {
//       progress.show({"Suche laeuft seit " + std::to_string(progress.seconds()) + " s",
//                      ": 1234 Aufrufe"}); // and " - Strg+C bricht ab"
//   }
//   progress.erase(); // before the result is printed
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace watch {

// The narrowest window the line is fitted to; narrower ones get it cut at this width.
constexpr int narrowestProgress = 20;

// What every progress line says last.
inline constexpr char interruptHint[] = " - Strg+C bricht ab";

// The parts that fit in `columns` characters: whole parts from the first on, the first
// part alone cut to fit where not even it does.
std::string fitParts(const std::vector<std::string>& parts, int columns);

class progressLine {
  public:
    progressLine();
    ~progressLine();
    progressLine(const progressLine&) = delete;
    progressLine& operator=(const progressLine&) = delete;

    // Whether standard error is a terminal, so that the line can ever be shown.
    bool active() const { return active_; }
    // True when the line should be written now.
    bool due();
    // Whole seconds since the start.
    long long seconds() const;
    // Writes the line over the last one, as much of it as fits the window, with the way to
    // stop the program after the parts, which goes first where the window is narrow.
    void show(const std::vector<std::string>& parts);
    // Takes the line away, leaving the cursor at the start of the empty line.
    void erase();

  private:
    bool active_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
    std::size_t shownLength_ = 0;
};

} // namespace watch
