#include "common/watch/run.h"

#include "common/console/screen.h"

#include <cstdio>

namespace watch {

plan planFor(const options& chosen, bool progress, const quizPlan& questions) {
    plan p;
    p.questions = questions;
    // Questions show the steps as --zeigen does.
    const bool shown = chosen.shown() || p.asks();
    p.picture = shown && console::picturesOnTerminal();
    p.trace = shown && !p.picture;
    p.count = chosen.count;
    p.progress = progress && console::errorsOnTerminal();
    p.start = chosen;
    p.pauses = chosen.startPaused && console::onTerminal();
    return p;
}

void printSearchTime(long long milliseconds, const char* noSearch) {
    std::printf("Zeit der Suche: %lld ms\n", milliseconds);
    if (noSearch != nullptr) {
        std::printf("%s\n", noSearch);
    }
}

} // namespace watch
