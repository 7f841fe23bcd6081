// The picture's key wait on a pseudo-terminal: what ends it besides a key, and the keys that
// send several bytes.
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

struct SentKey {
    const char* name;
    std::string bytes;
    std::string keys; // what readKey gives for them and the "y" typed after them
};

void PrintTo(const SentKey& k, std::ostream* os) {
    *os << k.name;
}

class ScreenKeys : public testing::TestWithParam<SentKey> {};

// The child reads keys until "y" and tells each, leaving out console::noKey.
TEST_P(ScreenKeys, GivesTheArrowsAndDropsEveryOtherSequence) {
    TerminalChild child([] {
        std::string keys;
        {
            console::fullScreen screen;
            for (int key = console::noKey; key != 'y' && key != console::endOfKeys;) {
                key = screen.readKey(-1);
                if (key != console::noKey) {
                    keys += (keys.empty() ? "" : " ") + std::to_string(key);
                }
            }
        }
        std::printf("Tasten: %s.\n", keys.c_str());
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForRawMode());
    child.type(GetParam().bytes + "y");
    const std::string told = child.readUntil(".\r\n");
    EXPECT_NE(told.find("Tasten: " + GetParam().keys + ".\r\n"), std::string::npos) << told;
}

const std::string y = std::to_string('y');

INSTANTIATE_TEST_SUITE_P(
    Sequences, ScreenKeys,
    testing::Values(SentKey{"Up", "\x1b[A", std::to_string(console::upKey) + " " + y},
                    SentKey{"Down", "\x1b[B", std::to_string(console::downKey) + " " + y},
                    SentKey{"Right", "\x1b[C", std::to_string(console::rightKey) + " " + y},
                    SentKey{"Left", "\x1b[D", std::to_string(console::leftKey) + " " + y},
                    SentKey{"UpInApplicationMode", "\x1bOA",
                            std::to_string(console::upKey) + " " + y},
                    SentKey{"TwoArrows", "\x1b[B\x1b[D",
                            std::to_string(console::downKey) + " " +
                                std::to_string(console::leftKey) + " " + y},
                    SentKey{"CtrlUp", "\x1b[1;5A", y}, SentKey{"FunctionKeyF1", "\x1bOP", y},
                    SentKey{"LinuxConsoleF1", "\x1b[[A", y}, SentKey{"AltX", "\x1bx", y},
                    SentKey{"UmlautA", "\xc3\xa4", y}),
    testing::PrintToStringParamName());

} // namespace
