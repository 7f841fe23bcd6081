/*
 * Accompanies a series from run to run: it numbers and times the runs, passes their rows to the
 * output and remembers where the series ended. next() gives a run its numbered label, look()
 * watches limit and progress while it works, and done() or stop() records how it ended. A run's
 * duration is fixed by the first request for it, so its row and the total use the same time.
 */
#include "common/series/runner.h"

#include <utility>

namespace series {

std::vector<std::string> runProgress(const std::string& label, long long seconds,
                                     const std::vector<std::string>& middle, std::int32_t limit) {
    std::vector<std::string> parts{label, ": seit " + std::to_string(seconds) + " s"};
    parts.insert(parts.end(), middle.begin(), middle.end());
    parts.push_back(" (Grenze " + std::to_string(limit) + " s)");
    return parts;
}

// The first call stops the clock; later calls return the same duration, however late they come.
clock::duration currentRun::duration() {
    if (!stopped_) {
        stopped_ = now_() - begin_;
    }
    return *stopped_;
}

cell currentRun::time() {
    return milliseconds(duration());
}

// Takes `own` as the run's duration instead of the clock's, but only if none is fixed yet: after
// duration() or time() it changes nothing.
cell currentRun::time(clock::duration own) {
    if (!stopped_) {
        stopped_ = own;
    }
    return milliseconds(*stopped_);
}

runner::runner(std::string program, std::FILE* out, std::vector<column> columns, chart about,
               const outputOptions& files, std::int32_t runs, bool progress, runKind kind,
               clockReading now)
    : output_(std::move(program), out, std::move(columns), std::move(about), files), files_(files),
      kind_(kind), now_(now), runs_(runs), progressWanted_(progress) {
    // Kinds with cutShort set get no progress line here even if one is wanted, so progress_ may be
    // null and is tested before each use.
    if (progress && !kind.cutShort) {
        progress_ = std::make_unique<watch::progressLine>();
    }
}

// Counts before it writes: the first of 12 runs called "x" becomes "x (1 von 12)".
std::string runner::next(const std::string& name) {
    ++number_;
    return name + " (" + std::to_string(number_) + " von " + std::to_string(runs_) + ")";
}

// Does nothing while no run is current. The limit comes before the progress line, so a run past it
// leaves by the exception without another update; a run exactly at its limit goes on.
void runner::look(const std::vector<std::string>& middle) {
    if (current_ == nullptr) {
        return;
    }
    if (current_->elapsed() > current_->limit()) {
        throw watch::timeUp{};
    }
    if (progress_ && progress_->due()) {
        progress_->show(
            runProgress(current_->label(), progress_->seconds(), middle, current_->seconds()));
    }
}

void runner::done(const std::string& name, currentRun& current, const result& r) {
    // Taken first, so that erasing the progress line and writing the row do not count if the
    // duration is still open.
    const clock::duration took = current.duration();
    if (progress_) {
        progress_->erase();
    }
    total_ += took;
    ++done_;
    output_.row(r.cells, r.p);
    // A sort is never cut short; the series ends after one that took too long.
    if (!kind_.cutShort && took > current.limit()) {
        stoppedAt_ = name;
    }
}

// A stopped run adds nothing to done_ or total_. Its note serves both as the last cell of the row
// and as the point's value.
void runner::stop(const std::string& name, std::vector<cell> stopped, const cell& x, int curve) {
    if (progress_) {
        progress_->erase();
    }
    stoppedAt_ = name;
    const std::string text = stoppedText(files_.seconds());
    stopped.emplace_back(text);
    output_.row(stopped, {x, text, curve});
}

// Counts the run itself, so next() must not be called for it too, and adds no time to the total.
void runner::answered(const std::vector<cell>& cells, const point& p) {
    ++number_;
    ++done_;
    output_.row(cells, p);
}

// Raises number_, so that later labels keep their place in the series, but not done_: total()
// leaves the run out. Without a point it is missing from the bars and the picture as well.
void runner::refused(const std::vector<cell>& cells) {
    ++number_;
    output_.row(cells);
}

// Only a count of exactly 1 takes kind_.one; 0 takes kind_.many like the larger counts.
std::string runner::total() const {
    return std::to_string(done_) + " " + (done_ == 1 ? kind_.one : kind_.many) + " in zusammen " +
           milliseconds(total_).written() + " ms";
}

// Writes nothing unless stop(), or done() after a run over its limit, has set stoppedAt_.
void runner::stopLine() {
    if (stoppedAt_.empty()) {
        return;
    }
    const std::string seconds = std::to_string(files_.seconds());
    output_.summary(std::string("Die Reihe endet ") + (kind_.cutShort ? "bei " : "nach ") +
                    stoppedAt_ + ": " + kind_.the + " brauchte mehr als " + seconds +
                    " s (--grenze=" + seconds + ")");
}

} // namespace series
