// A step controller for watching an algorithm work on the terminal (--zeigen, --schritt).
//
// The program describes one step of its algorithm as a small value (Step) and gives a
// view: how the picture goes one step forward and one step back, how it is drawn, and
// how large it is. The algorithm reports every step it makes; the player shows it and
// waits as the user's keys say before the algorithm goes on:
//
//   Leertaste   pause and go on
//   n, Enter    one step forward while paused (first the steps taken back with b)
//   b           one step back while paused: the picture only, the last 10000 steps
//   + and -     faster and slower, from no delay to 2 s per step
//   q, Escape   stop showing; the algorithm runs on to its end at full speed
//
//   struct queensView : playerView<zug> { ... };
//   queensView view{...};
//   player<zug> zuschauer({schritt, tempo}, view);
//   ... in the algorithm, after each step: zuschauer.step({...});
//   zuschauer.finish(); // the screen is left; the program's own output follows
//
// A window too small for the picture shows "Fenster zu klein: mindestens X x Y Zeichen"
// until it is made larger or q is pressed. The screen's mode is put back on every way
// out (see screen.h).
#pragma once

#include "common/options.h"
#include "common/screen.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>

struct playerSettings {
    // Start paused, as --schritt does.
    bool startPaused = false;
    // Milliseconds between two steps while running.
    int delayMs = 100;
};

// The options of a program whose work can be watched: --zeigen, --schritt, --tempo=MS and
// --zaehlen, and the keys in its help.
struct watchOptions {
    bool showSteps = false;     // --zeigen
    bool startPaused = false;   // --schritt
    bool count = false;         // --zaehlen
    std::int32_t delayMs = 100; // --tempo

    // Shown at all: --zeigen, or --schritt, which is --zeigen that starts paused.
    bool shown() const { return showSteps || startPaused; }
    // Shown as a picture: only where there are a screen and keys.
    bool picture() const { return shown() && onTerminal(); }
    // Shown as trace lines on standard output everywhere else.
    bool trace() const { return shown() && !onTerminal(); }
    playerSettings settings() const { return {startPaused, delayMs}; }
};

// Declares the four options; `traceText` tells what --zeigen writes as lines (one or two
// help lines), `countText` what --zaehlen counts.
void declareWatchOptions(commandLine& options, watchOptions& watch, const char* traceText,
                         const char* countText);

// What the player tells the view when it draws.
struct playerState {
    long long step; // the step the picture shows, counted from 1; 0 before the first
    long long made; // the steps the algorithm has made
    bool paused;
    int delayMs;
    fullScreen* screen; // for ending the picture's lines
};

// The controls, independent of what a step is.
class stepControls {
  public:
    // The delays + and - step through.
    static constexpr int slowest = 2000;
    // Steps that b can take back.
    static constexpr std::size_t kept = 10000;
    // Lines the player adds under the picture: the state and the key legend.
    static constexpr int ownRows = 3;
    static constexpr int ownColumns = 72;

    explicit stepControls(playerSettings settings);
    virtual ~stepControls();
    stepControls(const stepControls&) = delete;
    stepControls& operator=(const stepControls&) = delete;

    // False once the user pressed q or Escape, or after finish.
    bool showing() const { return screen_ != nullptr; }
    // Leaves the screen.
    void finish();
    // Time spent showing and waiting, for a figure of the algorithm's own time.
    std::chrono::steady_clock::duration watchTime() const { return watched_; }

  protected:
    // Shows the picture before the first step and waits as the keys say.
    void start();
    // The algorithm made a step; it is the newest in the history.
    void stepMade();

    virtual void forward(long long step) = 0;
    virtual void back(long long step) = 0;
    virtual void drawPicture(const playerState& state) = 0;
    virtual windowSize pictureSize() const = 0;
    virtual long long oldestKept() const = 0;

    long long made_ = 0;
    long long shown_ = 0;

  private:
    void show();
    void waitForGo();
    void handleKey(int key);

    std::unique_ptr<fullScreen> screen_;
    bool paused_;
    int delayMs_;
    std::chrono::steady_clock::duration watched_{};
};

// Where a view's panel goes: beside its picture when the window is wide enough for both,
// else under it. `size` is the window the two need, without the player's own lines.
struct panelPlace {
    bool beside;
    windowSize size;
};
panelPlace placePanel(windowSize picture, windowSize panel);

template <class Step>
struct playerView {
    virtual ~playerView() = default;
    // The picture with the step done, and with it undone (the algorithm's data stay).
    virtual void forward(const Step& step) = 0;
    virtual void back(const Step& step) = 0;
    // Draws the picture; `current` is the step it shows, nullptr before the first.
    virtual void draw(const playerState& state, const Step* current) = 0;
    // The smallest window the picture fits in.
    virtual windowSize size() const = 0;
};

template <class Step>
class player : public stepControls {
  public:
    player(playerSettings settings, playerView<Step>& view) : stepControls(settings), view_(view) {
        start();
    }

    // The algorithm made this step: show it and wait as the keys say.
    void step(const Step& s) {
        if (!showing()) {
            return;
        }
        history_.push_back(s);
        if (history_.size() > kept) {
            history_.pop_front();
        }
        stepMade();
    }

  private:
    const Step& at(long long step) const {
        return history_[static_cast<std::size_t>(step - oldestKept())];
    }
    void forward(long long step) override { view_.forward(at(step)); }
    void back(long long step) override { view_.back(at(step)); }
    void drawPicture(const playerState& state) override {
        view_.draw(state, state.step >= oldestKept() && state.step > 0 ? &at(state.step) : nullptr);
    }
    windowSize pictureSize() const override { return view_.size(); }
    long long oldestKept() const override {
        return made_ - static_cast<long long>(history_.size()) + 1;
    }

    playerView<Step>& view_;
    std::deque<Step> history_;
};
