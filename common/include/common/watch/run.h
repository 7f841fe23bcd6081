// One run of an algorithm as its watch options say: the plain algorithm when nobody
// watches, else the same algorithm with an observer that counts, and that reports each
// step to the trace and the picture when they are wanted, or for a text program each state
// to its lines. The choice is made here, the same way for every program.
//
// A program describes its algorithm to the run once, in the file of its view:
//
//   struct damenSuche {
//       // one step, what the observer counts, the observer of the plain run, the observer
//       using types = watch::types<damenZug, damenStand, keinBeobachter, damenBeobachter>;
//       static constexpr watch::pictureTexts texts{...};        // what --hilfe says
//       std::unique_ptr<watch::view<damenZug>> picture() const;  // made when shown
//       void trace(watch::traceWriter& out, const damenZug& s) const;
//       std::vector<std::string> progress(const damenStand& c, long long seconds) const;
//       damenZug endStep(const damenStand& c) const;  // optional: the end as a step of its own
//   };
//
//   watch::run<damenSuche> suche(watch::planFor(zuschauen, true), damenSuche{...});
//   const int ergebnis = suche([&](auto& beobachter) { return dame(..., beobachter); });
//   suche.counted();        // what the observer counted
//   suche.milliseconds();   // the algorithm's own time, without the picture's
//
// A text program (its output scrolls on as usual) describes its lines instead of a picture,
// a trace and a progress line; its states are shown where they happen, and with --schritt on
// a terminal the run waits for a key after each (q: no more waits in this run):
//
//   struct mengenSchau {
//       using types = watch::types<mengenZustand, watch::noCounts, keinBeobachter,
//                                  mengenBeobachter>;
//       static constexpr watch::textTexts texts{...};
//       std::unique_ptr<watch::textView<mengenZustand>> text() const;
//   };
//
// The observer derives from observerBase: its counts are plain increments in the
// algorithm; every call() of the recursion counts down to a look at the clock every few
// thousand calls (the progress line); report() hands a step on only when steps are watched.
//
// A search whose last step is no end of its own (a queen set, a cell entered) gives the
// picture its end as one more step, made from the counts at the end: endStep. Its frame
// then has a number of its own, and b shows the last step of the search again.
//
// With questions (plan::questions, --raten and --selbst), the view asks before each step
// that decides something: in the picture, or on lines beside the trace where there is none;
// a text program's view asks on lines, before a state's lines or after them. The run ends
// with the summary and, where asked, the rows of the results file. To spread N
// questions over the run it must know how many decisions come: a search that can do itself
// once more on a copy of its input, with any observer, says so by `rehearse`:
//
//       template <class Observer> void rehearse(Observer& o) const;
#pragma once

#include "common/watch/options.h"
#include "common/watch/player.h"
#include "common/watch/progress.h"
#include "common/watch/quiz.h"
#include "common/watch/step_pause.h"
#include "common/watch/trace.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace watch {

// The types a watched algorithm is described by: one step, as trace, picture and lines show
// it; what the observer counts; the observer of the plain run, which does nothing; and the
// observer of a run that anyone watches (Observer<Run, watched>).
template <class Step, class Counts, class Unobserved, template <class, bool> class Observer>
struct types {
    using step = Step;
    using counts = Counts;
    using unobserved = Unobserved;
    template <class Run, bool watched>
    using observer = Observer<Run, watched>;
};

// What a text program counts: nothing.
struct noCounts {};

// A text program's view of its states: the lines of each, as it is shown.
template <class Step>
class textView {
  public:
    virtual ~textView() = default;
    // The lines for the state, each ended by a line end.
    virtual std::string text(const Step& state) = 0;
    // Whether --schritt waits for a key after the state.
    virtual bool waitsAfter(const Step&) const { return true; }

    // What a state decides, as questions (--raten, --selbst) asked on lines: about the state
    // itself, before its lines show what it is; and about what follows it, after them.
    virtual std::vector<question> askAbout(const Step&, learning) const { return {}; }
    virtual std::vector<question> askAfter(const Step&, learning) const { return {}; }
    // The verdict on an answer line to a question about the state: the view knows what the
    // algorithm does, also what it does next.
    virtual verdict judge(const Step&, const question&, const std::string&) const {
        return verdict::right();
    }
};

// What a run does beyond the plain algorithm.
struct plan {
    bool trace = false;    // a line per step on standard output
    bool picture = false;  // the picture on the terminal
    bool count = false;    // --zaehlen
    bool progress = false; // a sign of life on standard error in a long run
    bool pauses = false;   // a text program's key wait after each state (--schritt)
    settings start{};
    // Where the picture is drawn: the terminal, or in a test a stage of its own.
    std::function<std::unique_ptr<stage>()> makeStage = terminalStage;
    quizPlan questions{}; // what is asked of the learner

    bool plain() const { return !trace && !picture && !count && !progress; }
    bool steps() const { return trace || picture; }
    bool asks() const { return questions.mode != learning::watching; }
};

// The plan for a program's options: the picture where the terminal can draw one, the trace
// lines anywhere else; with `progress`, the sign of life where standard error is a terminal.
// For a text program, its states shown wherever the output goes, and the key wait after each
// where someone can press a key. Questions show the steps as --zeigen does.
plan planFor(const options& chosen, bool progress = false, const quizPlan& questions = {});

// The last count lines of a search: its own time, and why there was no search if there was
// none (`noSearch`, else nullptr).
void printSearchTime(long long milliseconds, const char* noSearch);

// Thrown out of the algorithm when a run's time limit has passed (run::limit).
struct timeUp {};

// A run of the algorithm once more, on a copy of its input, that only counts the decisions a
// quiz would ask about: it has what an observer needs of its run, and a view of its own.
template <class Search>
class rehearsal {
  public:
    using stepType = typename Search::types::step;
    using countType = typename Search::types::counts;
    static constexpr int callsPerLook = 4096;

    rehearsal(const Search& search, const quiz& questions)
        : search_(search), quiz_(questions), view_(search.picture()) {}

    const Search& search() const { return search_; }
    void look(const countType&) {}
    void end(const countType&) {}
    void report(const stepType& step) {
        ++steps_;
        for (const question& q : view_->ask(step, quiz_.mode())) {
            if (quiz_.takes(q, steps_)) {
                ++decisions_;
            }
        }
        view_->forward(step);
    }
    long long decisions() const { return decisions_; }

  private:
    const Search& search_;
    const quiz& quiz_;
    std::unique_ptr<view<stepType>> view_;
    long long steps_ = 0;
    long long decisions_ = 0;
};

// Whether a search can run once more for a rehearsal.
template <class Search, class = void>
struct rehearses : std::false_type {};
template <class Search>
struct rehearses<
    Search,
    std::void_t<decltype(std::declval<const Search&>().rehearse(
        std::declval<typename Search::types::template observer<rehearsal<Search>, true>&>()))>>
    : std::true_type {};

// Whether a search gives its end as a step of its own.
template <class Search, class = void>
struct endsWithStep : std::false_type {};
template <class Search>
struct endsWithStep<Search, std::void_t<decltype(std::declval<const Search&>().endStep(
                                std::declval<const typename Search::types::counts&>()))>>
    : std::true_type {};

template <class Run, bool watched>
class observerBase {
  public:
    explicit observerBase(Run& run) : run_(run) {}
    const typename Run::countType& counts() const { return counts_; }

  protected:
    // On every call of the algorithm's recursion.
    void call() {
        call([](typename Run::countType&) {});
    }
    // The same, for an observer that leaves counts it can derive to `complete`, which brings
    // them up to date before the run looks at them.
    template <class Complete>
    void call(Complete complete) {
        if (--countdown_ == 0) {
            look(complete);
        }
    }
    // A step, right after the algorithm made it.
    void report(const typename Run::stepType& step) {
        if constexpr (watched) {
            run_.report(step);
        }
    }
    typename Run::countType counts_{};

    const Run& owner() const { return run_; }
    // The calls so far, counted by the countdown itself, so that an observer that only needs
    // the calls has nothing to add on each.
    long long calls() const {
        return looks_ * Run::callsPerLook + (Run::callsPerLook - countdown_);
    }

  private:
    // Out of the recursion's way: its spills would otherwise cost every call.
    template <class Complete>
    [[gnu::noinline]] [[gnu::cold]] void look(Complete complete) {
        countdown_ = Run::callsPerLook;
        ++looks_;
        complete(counts_);
        run_.look(counts_);
    }

    Run& run_;
    int countdown_ = Run::callsPerLook;
    long long looks_ = 0;
};

// Whether a watched algorithm is described by its lines (a text program) or by its picture.
template <class Search, class = void>
struct showsText : std::false_type {};
template <class Search>
struct showsText<Search, std::void_t<decltype(std::declval<const Search&>().text())>>
    : std::true_type {};

// `Clock` gives the run its time: the steady clock, or in a test one that the test moves.
template <class Search, class Clock = clock>
class run {
  public:
    using stepType = typename Search::types::step;
    using countType = typename Search::types::counts;
    // Calls of the recursion between two looks at the clock.
    static constexpr int callsPerLook = 4096;

    run(const plan& chosen, Search search) : plan_(chosen), search_(std::move(search)) {}
    run(const run&) = delete;
    run& operator=(const run&) = delete;

    // Runs the algorithm, a callable that takes the observer, with the observer the plan
    // calls for; gives what the algorithm gives.
    template <class Algorithm>
    auto operator()(Algorithm algorithm) {
        if (plan_.plain()) {
            typename Search::types::unobserved none;
            return algorithm(none);
        }
        begin_ = Clock::now();
        if (plan_.asks()) {
            quiz_.emplace(plan_.questions);
            if (quiz_->plan().count > 0) {
                quiz_->expect(rehearsed());
            }
        }
        if constexpr (showsText<Search>::value) {
            lines_ = search_.text();
            pausing_ = plan_.pauses;
            if (quiz_) {
                asker_.emplace();
            }
            return observe<true>(algorithm);
        } else {
            if (plan_.trace) {
                trace_.emplace(stdout);
            }
            if (plan_.picture) {
                // Making the picture's screen can take a console a while (wine's some ms);
                // the player itself counts only its drawing and waiting, the first picture's
                // too.
                const auto making = Clock::now();
                view_ = search_.picture();
                // A picture that only goes into a file (--bild) needs no terminal.
                player_ = std::make_unique<player<stepType>>(
                    plan_.start, *view_, Search::texts.jump,
                    plan_.start.pictureFile.empty() ? plan_.makeStage()
                                                    : quietStage(pictureRoom(view_->sizes())),
                    quiz_ ? &*quiz_ : nullptr);
                madeIn_ = Clock::now() - making - player_->watchTime();
            } else if (quiz_) {
                // The view asks on lines, unseen.
                view_ = search_.picture();
                asker_.emplace();
            }
            if (plan_.steps()) {
                return observe<true>(algorithm);
            }
            return observe<false>(algorithm);
        }
    }

    // The algorithm's description, for an observer that derives counts from what it sees.
    const Search& search() const { return search_; }
    // What the observer counted (all 0 after the plain run).
    const countType& counted() const { return counts_; }
    // The algorithm's own time, from its start to its end, without the time the picture took
    // to be made, drawn and looked at; none for the plain run. Known once the run has ended.
    typename Clock::duration time() const { return duration_; }
    long long milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration_).count();
    }
    // A run that takes longer is cut short by timeUp, from the next look at the clock on.
    void limit(typename Clock::duration longest) { deadline_ = Clock::now() + longest; }

    // For the observer: now and then, with the counts so far.
    void look(const countType& counts) {
        if (deadline_ && Clock::now() > *deadline_) {
            throw timeUp{};
        }
        if (!plan_.progress || !progress_.active() || (player_ != nullptr && player_->showing()) ||
            !progress_.due()) {
            return;
        }
        progress_.show(search_.progress(counts, progress_.seconds()));
    }
    // For the observer: a step, to the trace and the picture, or a state to its lines.
    void report(const stepType& step) {
        if constexpr (showsText<Search>::value) {
            // Questions about the state come before its lines, those about what follows it
            // after them.
            ++reported_;
            if (asker_) {
                askOnLines(step, lines_->askAbout(step, quiz_->mode()));
            }
            std::fputs(lines_->text(step).c_str(), stdout);
            std::fflush(stdout);
            if (asker_) {
                askOnLines(step, lines_->askAfter(step, quiz_->mode()));
            }
            if (pausing_ && lines_->waitsAfter(step)) {
                pausing_ = stepPause();
            }
        } else {
            if (trace_) {
                // Questions without a picture come with the trace lines, as their context.
                if (asker_) {
                    askBeside(step);
                }
                search_.trace(*trace_, step);
            }
            if (player_ != nullptr) {
                player_->step(step);
            }
        }
    }
    // The algorithm is over: the clock stops, the trace is written out, the picture stays
    // until the user closes it, the progress line goes. Only the first call counts.
    void end() { close(nullptr); }
    // The same, with the counts at the end, for the picture's end step (endStep).
    void end(const countType& last) { close(&last); }

    // The results file of the questions could not be written; it was said.
    bool resultsFailed() const { return resultsFailed_; }

  private:
    void close(const countType* last) {
        if (ended_) {
            return;
        }
        ended_ = true;
        duration_ = Clock::now() - begin_;
        if (trace_) {
            trace_->flush();
        }
        if (player_ != nullptr) {
            duration_ -= madeIn_ + player_->watchTime();
            if constexpr (endsWithStep<Search>::value) {
                if (last != nullptr) {
                    player_->finish(search_.endStep(*last));
                } else {
                    player_->finish();
                }
            } else {
                player_->finish();
            }
            player_.reset();
        }
        progress_.erase();
        if (quiz_) {
            endQuestions();
        }
    }

    long long rehearsed() const {
        if constexpr (rehearses<Search>::value) {
            rehearsal<Search> again(search_, *quiz_);
            typename Search::types::template observer<rehearsal<Search>, true> observer(again);
            search_.rehearse(observer);
            return again.decisions();
        } else {
            return -1;
        }
    }

    // The questions about a step on lines beside the trace: out of the way of a run that
    // asks none, whose every step would else pay for them.
    [[gnu::noinline]] [[gnu::cold]] void askBeside(const stepType& step) {
        ++reported_;
        askOnLines(step, view_->ask(step, quiz_->mode()));
        view_->forward(step);
    }

    // Asks the questions about a step that the quiz takes, each on lines.
    void askOnLines(const stepType& step, const std::vector<question>& questions) {
        for (const question& q : questions) {
            if (!quiz_->on() || !quiz_->asks(q, reported_)) {
                continue;
            }
            // The steps before it are out first.
            if (trace_) {
                trace_->flush();
            }
            asker_->ask(*quiz_, q, [&](const std::string& answer) {
                if constexpr (showsText<Search>::value) {
                    return lines_->judge(step, q, answer);
                } else {
                    return view_->judge(step, q, answer);
                }
            });
        }
    }

    // The summary after the steps, and the rows in the results file.
    void endQuestions() {
        for (const std::string& line : quiz_->summary()) {
            std::printf("%s\n", line.c_str());
        }
        std::fflush(stdout);
        if (!quiz_->plan().results.empty()) {
            const std::string failure = appendResults(*quiz_);
            if (!failure.empty()) {
                std::fprintf(stderr, "%s\n", failure.c_str());
                resultsFailed_ = true;
            }
        }
    }

    template <bool watched, class Algorithm>
    auto observe(Algorithm& algorithm) {
        typename Search::types::template observer<run, watched> observer(*this);
        if constexpr (std::is_void_v<decltype(algorithm(observer))>) {
            algorithm(observer);
            finishObserved<watched>(observer);
        } else {
            auto result = algorithm(observer);
            finishObserved<watched>(observer);
            return result;
        }
    }
    // Only a watched run has a picture that needs the counts at the end.
    template <bool watched, class Observer>
    void finishObserved(Observer& observer) {
        if constexpr (watched) {
            end(observer.counts());
        } else {
            end();
        }
        counts_ = observer.counts();
    }

    plan plan_;
    Search search_;
    std::optional<traceWriter> trace_;
    std::unique_ptr<view<stepType>> view_;
    std::unique_ptr<player<stepType>> player_;
    std::unique_ptr<textView<stepType>> lines_;
    bool pausing_ = false;
    std::optional<quiz> quiz_;
    std::optional<lineQuestions> asker_;
    long long reported_ = 0; // the steps reported, for the questions on lines
    bool resultsFailed_ = false;
    progressLine progress_;
    typename Clock::time_point begin_{};
    typename Clock::duration duration_{};
    typename Clock::duration madeIn_{};
    std::optional<typename Clock::time_point> deadline_;
    countType counts_{};
    bool ended_ = false;
};

} // namespace watch
