/*
 * Keeps one status line on standard error, written over in place. A caller asks due() whether it
 * is time, and on true hands the text to show(), which checks neither time nor terminal itself.
 * shownLength_ links show() and erase(): zero means there is no text to wipe.
 */
#include "common/progress.h"
#include "common/screen.h"

#include <cstdio>

namespace {

constexpr auto quietStart = std::chrono::seconds(1);
constexpr auto shortestGap = std::chrono::milliseconds(100);

} // namespace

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
    // Silent for the first second. The 100 ms gap counts only while a text is shown, so after
    // erase() the next one may come at once.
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

void progressLine::show(const std::string& text) {
    // Blanks over the end of a longer line before: plain characters that every terminal
    // and console understands.
    const std::size_t blanks = shownLength_ > text.size() ? shownLength_ - text.size() : 0;
    std::fprintf(stderr, "\r%s%*s", text.c_str(), static_cast<int>(blanks), "");
    std::fflush(stderr);
    shownLength_ = text.size();
}

void progressLine::erase() {
    if (shownLength_ == 0) {
        return;
    }
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(shownLength_), "");
    std::fflush(stderr);
    shownLength_ = 0;
}
