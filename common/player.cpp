/*
 * Shows an algorithm's steps as pictures in the terminal and lets keys pause, step, go back or
 * change the pace. start shows the first state; after that each stepMade counts a step, draws it
 * and holds the algorithm in waitForGo until the next one is due. made_ counts the algorithm's
 * steps and shown_ is the one in the picture, which may lie behind after going back. Once screen_
 * is empty, drawing and waiting end at once and the algorithm runs on without them.
 */
#include "common/player.h"

#include <algorithm>
#include <cstdio>

namespace {

// The delays that + and - step through, fastest first.
constexpr int delays[] = {0, 10, 20, 50, 100, 200, 500, 1000, stepControls::slowest};

// The largest listed delay below the given one, so 100 and 70 lead to 50 and 0 stays 0. This
// relies on the list being in rising order.
int faster(int delay) {
    int result = 0;
    for (int d : delays) {
        if (d < delay) {
            result = d;
        }
    }
    return result;
}

// The first listed delay above the given one: 100 and 150 both lead to 200, and the slowest stays
// as it is.
int slower(int delay) {
    for (int d : delays) {
        if (d > delay) {
            return d;
        }
    }
    return stepControls::slowest;
}

// A keyboard that has gone counts as quitting; otherwise the waits without a time limit would go
// on asking it for keys.
bool isQuit(int key) {
    return key == 'q' || key == 'Q' || key == escapeKey || key == endOfKeys;
}

} // namespace

void declareWatchOptions(commandLine& options, watchOptions& watch, const char* traceText,
                         const char* countText) {
    options.flag("zeigen", traceText, watch.showSteps);
    options.flag("schritt", "wie --zeigen, aber angehalten beginnen", watch.startPaused);
    options.number("tempo", "MS", "Pause je Schritt im Bild in Millisekunden (Vorgabe 100)", 0,
                   stepControls::slowest, watch.delayMs);
    options.flag("zaehlen", countText, watch.count);
    options.section("Tasten im Bild", "Leertaste  anhalten und weiter\n"
                                      "n, Enter   angehalten einen Schritt vor\n"
                                      "b          angehalten einen Schritt zurueck\n"
                                      "+, -       schneller, langsamer\n"
                                      "q, Esc     ohne Bild zu Ende rechnen\n"
                                      "Strg+C     das Programm beenden");
}

// Only the width decides. A picture of 50 columns and 10 rows with a panel of 30 by 12 needs 82 by
// 12 side by side; in a window of 80 columns the panel goes below, which takes 50 by 23 with one
// row between them. A width of 0 means the size is unknown and counts as wide enough.
panelPlace placePanel(windowSize picture, windowSize panel) {
    constexpr int gap = 2;
    const windowSize beside{picture.columns + gap + panel.columns,
                            std::max(picture.rows, panel.rows)};
    const windowSize window = terminalSize();
    if (window.columns == 0 ||
        window.columns >= std::max(beside.columns, stepControls::ownColumns)) {
        return {true, beside};
    }
    return {false, {std::max(picture.columns, panel.columns), picture.rows + 1 + panel.rows}};
}

stepControls::stepControls(playerSettings settings)
    : screen_(std::make_unique<fullScreen>()), paused_(settings.startPaused),
      delayMs_(std::clamp(settings.delayMs, 0, slowest)) {}

stepControls::~stepControls() = default;

// The loops in show and waitForGo test screen_, so emptying it also ends the waits that led here.
void stepControls::finish() {
    screen_.reset();
}

void stepControls::start() {
    const auto begin = std::chrono::steady_clock::now();
    show();
    waitForGo();
    watched_ += std::chrono::steady_clock::now() - begin;
}

// Setting shown_ to made_ skips nothing while the screen is there, because waitForGo lets the
// algorithm go on only when the picture has caught up. The time spent here, forward included, is
// added to watched_.
void stepControls::stepMade() {
    const auto start = std::chrono::steady_clock::now();
    ++made_;
    forward(made_);
    shown_ = made_;
    show();
    waitForGo();
    watched_ += std::chrono::steady_clock::now() - start;
}

void stepControls::show() {
    while (screen_ != nullptr) {
        windowSize need = pictureSize();
        need.rows += ownRows;
        need.columns = std::max(need.columns, ownColumns);
        const windowSize have = terminalSize();
        if (have.columns == 0 || (have.columns >= need.columns && have.rows >= need.rows)) {
            screen_->home();
            drawPicture({shown_, made_, paused_, delayMs_, screen_.get()});
            std::printf("Schritt %lld von %lld, %s, Pause je Schritt: %d ms", shown_, made_,
                        paused_ ? "angehalten" : "laeuft", delayMs_);
            screen_->endLine();
            std::printf("Leertaste Pause/weiter  n/Enter vor  b zurueck  + schneller  - langsamer");
            screen_->endLine();
            std::printf("q/Esc ohne Bild zu Ende rechnen  Strg+C beenden");
            screen_->endPicture();
            return;
        }
        // After a change of size the outer loop measures again, so the picture appears as soon as
        // it fits. Keys other than the quitting ones have no effect here.
        screen_->clear();
        std::printf("Fenster zu klein: mindestens %d x %d Zeichen", need.columns, need.rows);
        screen_->endPicture();
        // Until the window is made larger, or the user stops watching.
        for (;;) {
            const int key = screen_->readKey(-1);
            if (isQuit(key)) {
                finish();
                return;
            }
            if (screen_->needsRedraw()) {
                break;
            }
        }
    }
}

// Keys that mean the same while paused and while running; others are ignored.
void stepControls::handleKey(int key) {
    if (isQuit(key)) {
        finish();
    } else if (key == ' ') {
        paused_ = !paused_;
        show();
    } else if (key == '+') {
        delayMs_ = faster(delayMs_);
        show();
    } else if (key == '-') {
        delayMs_ = slower(delayMs_);
        show();
    } else if (key == 'b' || key == 'B') {
        // The picture only, and only as far back as steps are kept.
        if (paused_ && shown_ > 0 && shown_ >= oldestKept()) {
            // back gets the number of the step being undone, so it comes before the decrement,
            // while forward comes after the increment. From step 5, back(5) leads to 4, and going
            // on calls forward(5) again.
            back(shown_);
            --shown_;
            show();
        }
    }
}

void stepControls::waitForGo() {
    while (screen_ != nullptr) {
        if (paused_) {
            const int key = screen_->readKey(-1);
            if (key == noKey) {
                if (screen_->needsRedraw()) {
                    show();
                }
                continue;
            }
            if (key == 'n' || key == 'N' || key == '\n') {
                // At the newest step the key releases the algorithm for one more; further back it
                // only replays a step already made.
                if (shown_ == made_) {
                    return;
                }
                ++shown_;
                forward(shown_);
                show();
                continue;
            }
            handleKey(key);
            continue;
        }

        // The deadline is set once per shown step, so a redraw or an ignored key does not lengthen
        // the pause.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs_);
        bool interrupted = false;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Without a delay the time is up at once, yet the keyboard must still be asked, or no
            // key could stop a run at full speed. That case leaves the loop below, once no key is
            // waiting.
            if (left.count() <= 0 && delayMs_ > 0) {
                break;
            }
            const int key =
                screen_->readKey(static_cast<int>(std::max<long long>(left.count(), 0)));
            if (key == noKey) {
                if (screen_->needsRedraw()) {
                    show();
                    continue;
                }
                if (delayMs_ == 0) {
                    break;
                }
                continue;
            }
            handleKey(key);
            // After quitting or pausing the step must not advance; the outer loop then ends or
            // waits for keys.
            if (screen_ == nullptr || paused_) {
                interrupted = true;
                break;
            }
        }
        if (interrupted) {
            continue;
        }
        if (shown_ == made_) {
            return;
        }
        // Steps taken back are shown again before the algorithm goes on.
        ++shown_;
        forward(shown_);
        show();
    }
}
