// The picture's key wait on a pseudo-terminal: what ends it besides a key.
#include "common/console/screen.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ostream>
#include <string>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

struct LateEvent {
    const char* name;
    void (*happen)();
};

void PrintTo(const LateEvent& e, std::ostream* os) {
    *os << e.name;
}

// The child's own terminal gets a new size; the kernel tells the child by SIGWINCH before
// the call returns.
void resizeOwnWindow() {
    winsize size{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    size.ws_col = static_cast<unsigned short>(size.ws_col + 1);
    ioctl(STDOUT_FILENO, TIOCSWINSZ, &size);
}

// As after Ctrl-Z and fg: the screen is emptied and must be drawn again.
void continueAfterStop() {
    raise(SIGCONT);
}

class ScreenKeyWait : public testing::TestWithParam<LateEvent> {};

// The event comes after the program looked at the window and before it waits for a key:
// the wait without limit must still end at once and ask for a redraw.
TEST_P(ScreenKeyWait, AnEventJustBeforeTheWaitEndsItAndAsksForARedraw) {
    const LateEvent event = GetParam();
    TerminalChild child([event] {
        bool before = true;
        int key = 0;
        bool redraw = false;
        bool again = true;
        {
            console::fullScreen screen;
            before = screen.needsRedraw();
            event.happen();
            key = screen.readKey(-1);
            redraw = screen.needsRedraw();
            again = screen.needsRedraw();
        }
        std::printf("vorher %d, Taste %d, neu zeichnen %d, nochmals %d.\n", before, key, redraw,
                    again);
    });
    ASSERT_TRUE(child.started());
    const std::string output = child.readUntil("nochmals");
    EXPECT_NE(output.find("vorher 0, Taste -1, neu zeichnen 1, nochmals 0."), std::string::npos)
        << output;
}

INSTANTIATE_TEST_SUITE_P(Events, ScreenKeyWait,
                         testing::Values(LateEvent{"WindowResized", resizeOwnWindow},
                                         LateEvent{"ContinuedAfterStop", continueAfterStop}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
