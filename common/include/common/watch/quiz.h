// Questions to the learner while an algorithm runs: --raten asks before a decision what the
// algorithm will do, then shows what it does; --selbst lets the learner make each decision
// and takes only the one the algorithm makes. Here are the questions, the answers and the
// verdicts on them, which decisions a run asks, the score, the summary at the end and the
// rows of the results file (--ergebnis).
//
// The asking is done by the player in a picture (watch::player), by lines on a pipe
// (watch::lineQuestions) and by the text programs; what a step decides and how an answer is
// judged is each program's view's, so that another view of the same algorithm can ask its
// own questions:
//
//   std::vector<watch::question> ask(const damenZug& naechster, watch::learning mode);
//   watch::verdict judge(const damenZug& naechster, const watch::question& q,
//                        const std::string& antwort);
//
// Every answer is a line, whatever gave it: a key of the picture stands for a line ("r",
// "2 3", "unten"), so the pipe, the picture and the results file know one form of each.
#pragma once

#include "common/watch/player.h"
#include "common/watch/question.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace watch {

// What a program's options or task ask of the learner.
struct quizPlan {
    learning mode = learning::watching;
    long long count = 0;            // --raten=N: N questions spread over the run; 0: all
    std::vector<std::string> kinds; // only decisions of these kinds are asked; empty: all
    long long from = 0;             // no questions about steps before this one
    long long until = -1;           // a task's bis: the picture goes on to this step; -1: no
    std::string title;              // what the results file calls the task
    std::string results;            // the results file; empty: none
    std::string program;            // whose messages say what failed
};

// One run's questions, answers and score.
class quiz {
  public:
    explicit quiz(quizPlan plan);

    const quizPlan& plan() const { return plan_; }
    learning mode() const { return plan_.mode; }
    // Asks at all: not while watching, and no more once stopped.
    bool on() const { return plan_.mode != learning::watching && !stopped_; }
    // No more questions in this run: q in the picture, or the end of the input.
    void stop() { stopped_ = true; }

    // The number of decisions the run will bring that the plan's kinds and start take:
    // what N questions are spread over. Unknown, they are the first N.
    void expect(long long decisions) { expected_ = decisions; }
    // Whether the decision that `q` asks about, at step `step` (from 1), is asked; each call
    // counts one decision.
    bool asks(const question& q, long long step);
    // Whether the plan's kinds and start take it at all, as asks does without counting.
    bool takes(const question& q, long long step) const;

    // A question shows, at `when` on the asker's clock: --selbst's time begins with the first.
    void questionShown(clock::time_point when);
    // An answer to `q` and its verdict, at `when` on the asker's clock. An unreadable one
    // counts nothing.
    void answered(const question& q, const std::string& answer, const verdict& v,
                  clock::time_point when);
    // --selbst: the tip was shown, or the program made the step (z).
    void tipShown() { ++tips_; }
    void stepGiven(const question& q, clock::time_point when);

    // The questions asked so far, counted as each is answered for the first time.
    long long asked() const { return asked_; }
    // The number of the question being asked, counted from 1.
    long long current() const { return asked_ + (answeredFor_ == decisions_ ? 0 : 1); }
    long long right() const { return right_; }
    long long wrong() const { return wrong_; }
    long long tips() const { return tips_; }
    long long given() const { return given_; }

    // The score so far, as the picture shows it: "Richtig: 7 von 9"; --selbst: "Schritte:
    // 12, Fehler: 3, Tipps: 1".
    std::string score() const;
    // The summary at the end, a line or two: questions, right, and wrong by kind; --selbst:
    // steps, mistakes, tips and the time.
    std::vector<std::string> summary() const;

    // The rows for the results file, one per answer and the summary row, each a line of
    // fields: time, task, question, kind, answer, result.
    std::vector<std::string> resultRows() const;

  private:
    struct tally {
        long long asked = 0;
        long long wrong = 0;
    };
    struct row {
        std::string time;
        long long number;
        std::string kind;
        std::string answer;
        std::string result;
    };

    quizPlan plan_;
    bool stopped_ = false;
    long long expected_ = -1;
    long long decisions_ = 0; // decisions the plan takes, counted by asks
    long long asked_ = 0;
    long long right_ = 0;
    long long wrong_ = 0;
    long long tips_ = 0;
    long long given_ = 0;
    // The decision an answer was last given for, so that --selbst counts each once.
    long long answeredFor_ = 0;
    std::map<std::string, tally> kinds_;
    std::vector<std::string> kindOrder_;
    std::vector<row> rows_;
    bool timed_ = false;
    clock::time_point first_{};
    clock::time_point last_{};
};

// The questions as lines, for a pipe or a terminal that draws no picture: each question one
// line on standard output ("Frage 3: Wohin setzt dame die naechste Dame? (ZEILE SPALTE, oder
// r: zuruecknehmen)"), each answer one line from standard input. An unreadable answer gets
// one line that says what is expected, and the question again; "?" names the answers, and
// --selbst takes "t" for a tip and "z" for the step made by the program.
class lineQuestions {
  public:
    explicit lineQuestions(std::FILE* in = stdin, std::FILE* out = stdout) : in_(in), out_(out) {}

    // Asks `q` until it is answered: readably in --raten, rightly (or by z) in --selbst,
    // writing each verdict; `judge(answer)` gives the verdict on an answer line. False when
    // the input has ended, which stops the quiz: the run goes on without questions.
    template <class Judge>
    bool ask(quiz& qz, const question& q, Judge judge) {
        begin(q);
        for (;;) {
            std::string answer;
            switch (next(qz, q, answer)) {
            case line::answer:
                if (taken(qz, q, answer, judge(answer))) {
                    return true;
                }
                break;
            case line::again:
                break;
            case line::given:
                return true;
            case line::ended:
                return false;
            }
        }
    }

  private:
    // What a line read was: an answer to judge, a line after which the question comes again
    // (?, t), z (the program makes the step), or nothing, since the input has ended.
    enum class line { answer, again, given, ended };

    // Writes a line of text.
    void say(const std::string& text);
    // Writes what the question needs to be seen, once.
    void begin(const question& q);
    // Writes the question and reads a line.
    line next(quiz& qz, const question& q, std::string& answer);
    // Writes the verdict; true when the question is done with.
    bool taken(quiz& qz, const question& q, const std::string& answer, const verdict& v);

    std::FILE* in_;
    std::FILE* out_;
};

// The columns of the results file.
extern const char resultsHeader[];

// Appends the run's rows to the results file: after what it holds (a file not there yet or
// empty begins with the byte order mark and the header), written as every output file is,
// so that a failure leaves the old file as it was. Empty when that worked, else the line
// that says why, for the plan's program.
std::string appendResults(const quiz& q);

} // namespace watch
