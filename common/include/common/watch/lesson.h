// The options that let the learner take part (--raten, --selbst), a task a teacher hands
// out (--aufgabe) and the file the answers go to (--ergebnis), declared the same way in every
// program that asks; and the keys every task file has besides the program's own input.
//
//   watch::learner lernen;
//   watch::declare<damenSuche>(optionen, zuschauen, lernen, damenFragen);
//   ... read the options ...
//   watch::lesson aufgabe("queens", damenFragen);
//   aufgabe.file().text("brett", ..., brett); // the program's own keys
//   if (const auto ende = aufgabe.read(lernen)) {
//       return *ende;
//   }
//   aufgabe.introduce();
//   const watch::quizPlan fragen = aufgabe.plan(lernen);
#pragma once

#include "common/task_file.h"
#include "common/watch/options.h"
#include "common/watch/quiz.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class commandLine;

namespace watch {

// What a program's help says of its questions.
struct questionTexts {
    const char* guess;   // --raten: what it asks before each decision
    const char* doIt;    // --selbst: what the learner does; nullptr where it takes no --selbst
    const char* answers; // how the questions are answered, with keys and as lines
    const char* kinds;   // the kinds of question, as a task's "arten" names them: "Tausch, Platz"
    bool picture = true; // asked in a picture where there is one; else always on lines
};

// The most questions --raten=N and a task ask.
constexpr std::int32_t mostQuestions = 100000;

struct learner {
    bool guess = false;     // --raten
    std::int32_t count = 0; // --raten=N: N
    bool doIt = false;      // --selbst
    std::string task;       // --aufgabe
    std::string results;    // --ergebnis

    // Questions are asked: by the options, or by a task.
    bool asked() const { return guess || doIt || !task.empty(); }
};

// Declares the options, and how they go together; gives their names, which watch a single
// run as --zeigen does.
std::vector<std::string> declare(commandLine& line, learner& target, const questionTexts& texts);

// The watch options of a watched algorithm's description and the learner's, for a program
// whose runs ask: the names of both.
// A step chosen beforehand (--bis), or its picture without a terminal (--bild), leaves no
// step to predict or to make: the questions would wait for an answer nobody can give.
void excludeChosenSteps(commandLine& line);

template <class Watched>
std::vector<std::string> declare(commandLine& line, options& watching, learner& asked,
                                 const questionTexts& texts) {
    std::vector<std::string> names = declare(line, watching, Watched::texts);
    for (std::string& name : declare(line, asked, texts)) {
        names.push_back(std::move(name));
    }
    if constexpr (std::is_same_v<std::decay_t<decltype(Watched::texts)>, pictureTexts>) {
        excludeChosenSteps(line);
    }
    return names;
}

// A task file's keys that every program has: the title and text, and what is asked.
class lesson {
  public:
    lesson(const char* program, const questionTexts& texts);

    // For the program's own keys, the input its dialogue would ask for.
    taskFile& file() { return file_; }
    // Reads the file of --aufgabe, when one is given: an exit status when it is refused, and
    // the one line that says why is on standard error.
    std::optional<int> read(const learner& options);
    bool given() const { return given_; }
    // Refuses the file for a reason only its keys together show: the exit status.
    int refuse(const char* key, const std::string& why) const;

    // The task's title and text, before anything starts; on a terminal, a key then begins.
    void introduce() const;
    // What the options and the task ask; the results file calls it by the task's title, or
    // by the program's name.
    quizPlan plan(const learner& options) const;

  private:
    taskFile file_;
    std::string program_;
    bool given_ = false;
    std::string title_;
    std::vector<std::string> text_;
    std::string mode_;
    std::int32_t count_ = 0;
    std::string kinds_;
    std::int32_t from_ = 0;
    std::int32_t until_ = -1;
};

// The kinds of question in a list "Tausch, Platz" (commas or blanks between them).
std::vector<std::string> kindsIn(const std::string& list);

} // namespace watch
