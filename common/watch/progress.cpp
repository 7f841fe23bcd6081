#include "common/watch/progress.h"

#include "common/screen.h"
#include "common/terminal_mode.h"

#include <algorithm>
#include <cstdio>

namespace watch {

namespace {

constexpr auto quietStart = std::chrono::seconds(1);
constexpr auto shortestGap = std::chrono::milliseconds(100);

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
    : active_(errorsOnTerminal()), start_(std::chrono::steady_clock::now()), last_(start_) {}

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
    // Asked each time, so that a window made narrower while the line shows is heeded. The
    // last column stays free: a line that fills it makes some terminals wrap.
    const int columns = terminalSize().columns;
    const std::string text =
        fitParts(parts, columns == 0 ? 79 : std::max(columns - 1, narrowestProgress));
    // Blanks over the end of a longer line before: plain characters that every terminal
    // and console understands.
    const std::size_t blanks = shownLength_ > text.size() ? shownLength_ - text.size() : 0;
    std::fprintf(stderr, "\r%s%*s", text.c_str(), static_cast<int>(blanks), "");
    std::fflush(stderr);
    shownLength_ = text.size() + blanks;
    noteErrorLine(static_cast<int>(shownLength_));
}

void progressLine::erase() {
    if (shownLength_ == 0) {
        return;
    }
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(shownLength_), "");
    std::fflush(stderr);
    shownLength_ = 0;
    noteErrorLine(0);
}

} // namespace watch
