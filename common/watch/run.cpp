/*
 * Settles from the options, the questions and the kind of terminal whether a run shows pictures, a
 * text trace or a progress line, and prints the search time.
 */
#include "common/watch/run.h"

#include "common/console/screen.h"

#include <cstdio>

namespace watch {

plan planFor(const options& chosen, bool progress, const quizPlan& questions) {
    plan p;
    p.questions = questions;
    // Questions show the steps as --zeigen does.
    const bool shown = chosen.shown() || p.asks();
    // A picture into a file needs no terminal.
    p.picture = shown && (console::picturesOnTerminal() || !chosen.pictureFile.empty());
    // Steps that are to be shown but cannot be drawn come out as a trace, so picture and trace are
    // never both set.
    p.trace = shown && !p.picture;
    p.count = chosen.count;
    p.progress = progress && console::errorsOnTerminal() && chosen.pictureFile.empty();
    p.start = chosen;
    // The questions' end fills in only where the options name none.
    if (questions.until >= 0 && p.start.until.empty()) {
        p.start.until = std::to_string(questions.until);
    }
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
