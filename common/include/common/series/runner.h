// The runs of a series, one after another, into its output: each named in its progress line
// ("n = 12 (9 von 10)"), timed on its own and in the total, and the series ended at the first
// run that takes longer than --grenze, with the row and the line under the table that say so.
//
//   series::runner laeufe("queens", stdout, spalten, kurve, dateien, 10, fortschritt);
//   for (std::int32_t n = 1; laeufe.going() && n <= 10; ++n) {
//       laeufe.run("n = " + std::to_string(n), {n}, n, [&](series::currentRun& lauf) {
//           ... watch::run suche, cut short by watch::timeUp after lauf.seconds() ...
//           return series::result{{n, aufrufe, lauf.time(suche.time())}, {n, aufrufe}};
//       });
//   }
//   laeufe.summary(laeufe.total());
//   laeufe.stopLine();
//   return laeufe.finish();
#pragma once

#include "common/series/output.h"
#include "common/watch/progress.h"
#include "common/watch/run.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace series {

// The row of a run and its point in the plots.
struct result {
    std::vector<cell> cells;
    point p;
};

// What a series calls its runs, and whether a run is cut short at the limit: a search is;
// a sort is not, and the series ends after one that took longer.
struct runKind {
    const char* one;  // "Lauf": "1 Lauf in zusammen 0,5 ms"
    const char* many; // "Laeufe"
    const char* the;  // "der Lauf": "der Lauf brauchte mehr als 10 s"
    bool cutShort;
};
inline constexpr runKind searches{"Lauf", "Laeufe", "der Lauf", true};
inline constexpr runKind sorts{"Sortierung", "Sortierungen", "die Sortierung", false};

// A run's progress line as every series writes it: the run, how long it has gone, what is
// special to it, and its limit: "n = 12 (9 von 10): seit 4 s, 1234 Aufrufe (Grenze 10 s)".
std::vector<std::string> runProgress(const std::string& label, long long seconds,
                                     const std::vector<std::string>& middle, std::int32_t limit);

// A search of a series: the single run's description, with a progress line that names the
// run (`label`, as currentRun::label gives it) and its limit, and says how many calls it made so
// far (its counts' `aufrufe`).
template <class Search>
struct inSeries : Search {
    std::string label;
    std::int32_t limit;

    std::vector<std::string> progress(const typename Search::types::counts& counts,
                                      long long seconds) const {
        return runProgress(label, seconds, {", " + std::to_string(counts.aufrufe) + " Aufrufe"},
                           limit);
    }
};

using clock = std::chrono::steady_clock;
// Where a series takes its time from: the steady clock, or in a test one of its own.
using clockReading = clock::time_point (*)();

// The run going on, as the runner tells it.
class currentRun {
  public:
    currentRun(std::string label, std::int32_t seconds, clockReading now)
        : label_(std::move(label)), seconds_(seconds), now_(now), begin_(now()) {}
    // "n = 12 (9 von 10)".
    const std::string& label() const { return label_; }
    // Its limit, --grenze.
    std::int32_t seconds() const { return seconds_; }
    std::chrono::seconds limit() const { return std::chrono::seconds(seconds_); }
    // Its time so far, as the tables write it; the first call stops its clock, and the total
    // counts that time.
    cell time();
    clock::duration duration();
    // The same with the time the watch layer took of the algorithm alone (watch::run::time):
    // making a run and its progress line asks the console about standard error, which takes
    // wine's console a while, and is no part of the run's time.
    cell time(clock::duration own);
    // Its clock starts again now: what came before was preparation, not the run.
    void begin() { begin_ = now_(); }
    // Its time so far, the clock going on.
    clock::duration elapsed() const { return stopped_ ? *stopped_ : now_() - begin_; }

  private:
    std::string label_;
    std::int32_t seconds_;
    clockReading now_;
    clock::time_point begin_;
    std::optional<clock::duration> stopped_;
};

class runner {
  public:
    // `runs`: how many the series has at most; `progress`: a progress line on standard
    // error (where it is a terminal).
    runner(std::string program, std::FILE* out, std::vector<column> columns, chart about,
           const outputOptions& files, std::int32_t runs, bool progress, runKind kind = searches,
           clockReading now = clock::now);

    // False once a run took longer than the limit: the series has ended.
    bool going() const { return stoppedAt_.empty(); }

    // The next run, `name` ("n = 12"), made by `run(currentRun&)`, which gives its row. Where the
    // run is cut short (watch::timeUp), its row is the cells `stopped` and the text of a
    // stopped run, its point at `x` on the `curve` of its variant.
    template <class Run>
    void run(const std::string& name, std::vector<cell> stopped, const cell& x, Run run,
             int curve = 0) {
        currentRun current(next(name), files_.seconds(), now_);
        current_ = &current;
        if (kind_.cutShort && progressWanted_) {
            // A line of the run's own, which counts its time.
            progress_ = std::make_unique<watch::progressLine>();
        }
        if (!kind_.cutShort && progress_ && progress_->due()) {
            progress_->show({current.label(),
                             ": Reihe laeuft seit " + std::to_string(progress_->seconds()) + " s"});
        }
        try {
            const result r = run(current);
            done(name, current, r);
        } catch (const watch::timeUp&) {
            stop(name, std::move(stopped), x, curve);
        }
        current_ = nullptr;
    }
    // For a run that the watch layer does not run: now and then, with what is special to
    // its progress line ("seit" counts the run's time); past its limit it is cut short.
    void look(const std::vector<std::string>& middle);

    // A run answered without running it, as a single run would be; it counts, in no time.
    void answered(const std::vector<cell>& cells, const point& p);
    // A row that is no run (a file refused): it takes its place in the count of the labels.
    void refused(const std::vector<cell>& cells);

    // "5 Laeufe in zusammen 12,345 ms".
    std::string total() const;
    void summary(const std::string& line) { output_.summary(line); }
    // Where the series ended, when it did before its last run.
    void stopLine();
    // As output::finish: the bars, the files put in place, the exit status.
    int finish() { return output_.finish(); }

  private:
    std::string next(const std::string& name);
    void done(const std::string& name, currentRun& current, const result& r);
    void stop(const std::string& name, std::vector<cell> stopped, const cell& x, int curve);

    output output_;
    const outputOptions& files_;
    runKind kind_;
    clockReading now_;
    std::int32_t runs_;
    std::int32_t number_ = 0;
    std::int32_t done_ = 0;
    clock::duration total_{};
    std::string stoppedAt_;
    bool progressWanted_;
    // A sort's line between two sorts, which counts the series' time; a search's line of
    // its own while it runs.
    std::unique_ptr<watch::progressLine> progress_;
    currentRun* current_ = nullptr;
};

} // namespace series
