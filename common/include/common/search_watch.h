// What the watched backtracking searches (queens, maze) share: the framed picture of a
// grid with its panel of figures and pseudo-code, the trace lines, and the observer's
// picture, progress line and clock.
//
//   searchWatch<zug> watch;                          // the clock starts
//   watch.show(std::make_unique<bild>(...), tempo);  // only when a picture is wanted
//   watch.call(calls, [&](long long s) { ... });     // on every call of the search
//   watch.step({...});                               // on every step
//   watch.end();                                     // the picture and the progress line go
//   watch.milliseconds();                            // the search's own time
#pragma once

#include "common/player.h"
#include "common/progress.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A grid of `columns` x `rows` cells, each `cellWidth` characters wide, in a frame, with
// the panel beside it or under it: the smallest window for both.
windowSize framedPictureSize(int columns, int rows, int cellWidth, windowSize panel);

// Draws that picture and panel; `cells` draws the cells of one row, counted from 0.
// `panel` holds `panelSize.rows` lines.
void drawFramedPicture(fullScreen& screen, int columns, int rows, int cellWidth,
                       windowSize panelSize, const std::vector<std::string>& panel,
                       const std::function<void(int row)>& cells);

// Adds the pseudo-code to the panel, the line `marked` (counted from 0) with "> ".
template <std::size_t N>
void addCodeLines(std::vector<std::string>& panel, const char* const (&code)[N], int marked) {
    for (std::size_t line = 0; line < N; ++line) {
        panel.push_back((static_cast<int>(line) == marked ? "> " : "  ") + std::string(code[line]));
    }
}

// One trace line on standard output: the step's word and its cell, whose row and column
// (counted from 0 here) the line counts from 1.
void traceStep(const char* word, int row, int column);

// The last count lines: the search's time, and why there was no search if there was none.
void printSearchTime(long long milliseconds, const char* noSearch);

// The picture, the progress line and the clock of one watched search.
template <class Step>
class searchWatch {
  public:
    // Calls between two looks at the progress line.
    static constexpr long long progressEvery = 4096;

    searchWatch() : start_(std::chrono::steady_clock::now()) {}

    // The search is shown as a picture; the player shows it before the first step.
    void show(std::unique_ptr<playerView<Step>> view, playerSettings settings) {
        view_ = std::move(view);
        player_ = std::make_unique<player<Step>>(settings, *view_);
    }

    // A step of the search, for the picture.
    void step(const Step& s) {
        if (player_ != nullptr) {
            player_->step(s);
        }
    }

    // The search's calls so far; now and then, while no picture shows, the progress line
    // with text(seconds since the start).
    template <class Text>
    void call(long long calls, Text text) {
        if (calls % progressEvery != 0 || (player_ != nullptr && player_->showing()) ||
            !progress_.due()) {
            return;
        }
        progress_.show(text(progress_.seconds()));
    }

    // The search is over: the clock stops, the picture and the progress line go. Only the
    // first call counts.
    void end() {
        if (ended_) {
            return;
        }
        ended_ = true;
        duration_ = std::chrono::steady_clock::now() - start_;
        if (player_ != nullptr) {
            duration_ -= player_->watchTime();
            player_.reset();
        }
        progress_.erase();
    }

    // The search's own time, without the time the picture waited.
    long long milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration_).count();
    }

  private:
    std::unique_ptr<playerView<Step>> view_;
    std::unique_ptr<player<Step>> player_;
    progressLine progress_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::duration duration_{};
    bool ended_ = false;
};
