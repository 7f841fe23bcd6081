#include "common/watch/run.h"

#include "common/screen.h"

#include <cstdio>

namespace watch {

plan planFor(const options& chosen, bool progress, const quizPlan& questions) {
    plan p;
    p.questions = questions;
    const bool shown = chosen.shown() || p.asks();
    p.picture = shown && picturesOnTerminal();
    p.trace = shown && !p.picture;
    p.count = chosen.count;
    p.progress = progress && errorsOnTerminal();
    p.start = {chosen.startPaused, chosen.delayMs};
    return p;
}

void printSearchTime(long long milliseconds, const char* noSearch) {
    std::printf("Zeit der Suche: %lld ms\n", milliseconds);
    if (noSearch != nullptr) {
        std::printf("%s\n", noSearch);
    }
}

} // namespace watch
