// The redrawn picture in the page's terminal: the same control sequences as on a POSIX
// terminal; the page tells of a change of its window while the program waits for a key.
#include "common/console/screen.h"
#include "common/console/terminal_mode.h"
#include "console_settings.h"
#include "terminal_web.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace console {

namespace {

// Alternate screen, cursor hidden, screen empty; and back: normal colours, cursor shown,
// the screen the user had. The terminal mode writes them again on every way out.
constexpr char enterText[] = "\x1b[?1049h\x1b[?25l\x1b[H\x1b[2J";
constexpr char leaveText[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// The Escape key alone, or the start of a longer key: then more bytes come at once.
constexpr int sequenceGapMs = 30;

} // namespace

struct fullScreen::state {
    bool redraw = false;
    bool colors = true;
    windowSize size{0, 0};
    bool sizeKnown = false;
    // What the terminal shows now; none: unknown, the next picture is drawn whole.
    std::unique_ptr<frame> shown;
};

bool onTerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

bool inputOnTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

bool picturesOnTerminal() {
    return onTerminal() && terminalTypeCanDraw();
}

bool errorsOnTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

bool outputOnTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

bool lineTypedAhead() {
    // In line mode the page hands a line over only once it is complete, echoed already.
    return isatty(STDIN_FILENO) == 1 && inputWaiting();
}

windowSize terminalSize() {
    windowSize size{0, 0};
    pageWindow(size.columns, size.rows);
    return size;
}

fullScreen::fullScreen() : state_(std::make_unique<state>()) {
    state_->colors = !noColorRequested();
    enterTerminalMode(terminalMode::singleKey, enterText, leaveText);
}

fullScreen::~fullScreen() {
    leaveTerminalMode();
}

windowSize fullScreen::size() {
    if (!state_->sizeKnown) {
        state_->size = terminalSize();
        state_->sizeKnown = true;
    }
    return state_->size;
}

void fullScreen::show(const frame& picture) {
    std::fflush(stdout);
    const std::string text = frameText(picture, state_->shown.get(), state_->colors);
    writeOut(text.data(), text.size());
    state_->shown = std::make_unique<frame>(picture);
}

int fullScreen::readKey(int milliseconds) {
    std::fflush(stdout);
    const keyWait waited = waitForKey(milliseconds);
    if (waited == keyWait::windowChanged) {
        state_->redraw = true;
        return noKey;
    }
    if (waited == keyWait::timedOut) {
        return noKey;
    }
    unsigned char key = 0;
    if (read(STDIN_FILENO, &key, 1) != 1) {
        return endOfKeys;
    }
    if (key == 0x1b) {
        const keyWait more = waitForKey(sequenceGapMs);
        state_->redraw = state_->redraw || more == keyWait::windowChanged;
        // Of the keys that send a sequence, only the arrows are keys of the picture.
        return more == keyWait::ready ? swallowRestOfKey(key) : escapeKey;
    }
    if (key >= 0x80) {
        swallowRestOfKey(key);
        return noKey;
    }
    return key == '\r' ? '\n' : key;
}

void fullScreen::dropTypedKeys() {
    dropTypedInput();
}

void fullScreen::redrawWhole() {
    state_->sizeKnown = false;
    state_->shown.reset();
}

bool fullScreen::needsRedraw() {
    const bool redraw = takeWakeUps() || state_->redraw;
    state_->redraw = false;
    if (redraw) {
        // The window may have another size.
        state_->sizeKnown = false;
        state_->shown.reset();
    }
    return redraw;
}

} // namespace console
