// What a step of an algorithm decides, as a question to the learner (--raten, --selbst),
// and the verdict on an answer: the words that a program's view and the askers share
// (common/watch/quiz.h has the rest).
#pragma once

#include "common/watch/keys.h"

#include <string>
#include <utility>
#include <vector>

namespace watch {

// How the learner takes part.
enum class learning {
    watching, // the steps are shown, nothing asked
    guessing, // --raten: before a decision, what will the algorithm do?
    doing,    // --selbst: the learner makes each decision
};

// A key that answers at once: 'r' for the line "r", what it means, and the same in brief for
// the key line under the picture (empty: the same words).
struct answerKey {
    char key;
    std::string line;
    std::string words;
    std::string brief = "";
};

// How a question is answered with keys in a picture.
struct answerKeys {
    // A cursor over `columns` x `rows` cells (rows 0: over `columns` bars in a row), moved
    // with the arrow keys or h j k l and picked with Enter, where it stands as the line
    // "ROW COLUMN" (bars: "COLUMN"), counted from 1. It starts on `column`, `row` (from 0).
    int columns = 0;
    int rows = 0;
    int column = 0;
    int row = 0;
    std::string pick; // what Enter does, for the key line: "setzen"
    // The arrow keys or h j k l answer at once: "unten", "rechts", "oben", "links".
    bool directions = false;
    std::vector<answerKey> letters;
};

// The four directions of the arrow keys, as their answers name them.
inline constexpr const char* directionWords[] = {"unten", "rechts", "oben", "links"};

// What a step decides, as it is asked.
struct question {
    std::string kind;  // the kind of decision, which the summary and the results count by
    std::string text;  // "Wohin setzt dame die naechste Dame?"
    std::string forms; // the lines that answer it: "ZEILE SPALTE, oder r: zuruecknehmen"
    answerKeys keys;
    std::string tip; // the rule that decides it, without giving the answer away
    // What the picture shows and a line does not, said on a line before the question there:
    // "Werte: 3 5 1 8".
    std::string context;
    // The output stands in a line left open (a prompt whose answer came without echo): on
    // lines, the question begins a line of its own.
    bool afterOpenLine = false;
};

struct verdict {
    enum class outcome { right, wrong, unreadable };
    outcome result;
    // Wrong: what the learner chose and why the algorithm does not; unreadable: what an
    // answer looks like. Right: empty, or a word more.
    std::string reason;

    static verdict right(std::string why = "") { return {outcome::right, std::move(why)}; }
    static verdict wrong(std::string why) { return {outcome::wrong, std::move(why)}; }
    static verdict unreadable(std::string expected) {
        return {outcome::unreadable, std::move(expected)};
    }
};

// The words a verdict begins with: "Richtig" and "Nicht ganz".
std::string verdictWords(const verdict& v);

// The keys of a question in a picture, in the order the lists name them: its cursor or
// directions, its letters, with --selbst the tip and the program's step, the help and q. A
// key without `brief` is left out of the key line under the picture.
std::vector<keyWords> questionKeys(const question& q, learning mode);

// What a picture says after the keys of a question: where b and the other keys are.
extern const char questionEndWords[];

} // namespace watch
