#include "common/watch/progress.h"

#include "common/console/screen.h"
#include "common/console/terminal_mode.h"

#include <algorithm>
#include <string>

namespace watch {

namespace {

constexpr auto quietStart = std::chrono::seconds(1);
constexpr auto shortestGap = std::chrono::milliseconds(100);

// The room the line has: the window's width but its last column, which makes some terminals
// wrap when it is filled. Asked each time, so that a window made narrower is heeded.
std::size_t room() {
    const int columns = console::terminalSize().columns;
    return static_cast<std::size_t>(columns == 0 ? 79 : std::max(columns - 1, narrowestProgress));
}

} // namespace

std::string fitParts(const std::vector<std::string>& parts, int columns) {
    const std::size_t room = static_cast<std::size_t>(std::max(columns, 0));
    std::string line;
    for (const std::string& part : parts) {
        if (line.size() + part.size() > room) {
            break;
        }
        line += part;
    }
    if (line.empty() && !parts.empty()) {
        line = parts.front().substr(0, room);
    }
    return line;
}

progressLine::progressLine()
    : active_(console::errorsOnTerminal()), start_(std::chrono::steady_clock::now()),
      last_(start_) {}

progressLine::~progressLine() {
    erase();
}

bool progressLine::due() {
    if (!active_) {
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ <= quietStart || (shownLength_ > 0 && now - last_ < shortestGap)) {
        return false;
    }
    last_ = now;
    return true;
}

long long progressLine::seconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                            start_)
        .count();
}

void progressLine::show(const std::vector<std::string>& parts) {
    std::vector<std::string> all = parts;
    all.emplace_back(interruptHint);
    const std::size_t width = room();
    const std::string text = fitParts(all, static_cast<int>(width));
    // Blanks over the end of a longer line before, plain characters that every terminal and
    // console understands; no further than the window reaches, which a narrower window
    // has cut that line to.
    const std::size_t covered = std::min(shownLength_, width);
    const std::size_t blanks = covered > text.size() ? covered - text.size() : 0;
    shownLength_ = text.size() + blanks;
    console::writeErrorLine("\r" + text + std::string(blanks, ' '), static_cast<int>(shownLength_));
}

void progressLine::erase() {
    if (shownLength_ == 0) {
        return;
    }
    console::writeErrorLine("\r" + std::string(std::min(shownLength_, room()), ' ') + "\r", 0);
    shownLength_ = 0;
}

} // namespace watch
