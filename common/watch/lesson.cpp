/*
 * Brings the learner's options and a task file together into one quizPlan. declare enters the
 * options on the command line; a lesson then reads the file named there, introduces it and makes
 * the plan. read must come before introduce and plan, since it sets given_, which decides whether
 * they go by the file or by the options.
 */
#include "common/watch/lesson.h"

#include "common/console/console.h"
#include "common/console/screen.h"
#include "common/options.h"
#include "common/output_file.h"
#include "common/visible_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace watch {

namespace {

// Keys of every task, in the order the help names them.
constexpr char titleKey[] = "titel";
constexpr char textKey[] = "text";
constexpr char modeKey[] = "modus";
constexpr char countKey[] = "fragen";
constexpr char kindsKey[] = "arten";
constexpr char fromKey[] = "ab";
constexpr char untilKey[] = "bis";

} // namespace

// Splits at commas, blanks and tabs and drops empty pieces: "a, b" gives a and b. The comma added
// at the end closes the last piece, so it needs no code of its own.
std::vector<std::string> kindsIn(const std::string& list) {
    std::vector<std::string> kinds;
    std::string kind;
    for (const char c : list + ",") {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!kind.empty()) {
                kinds.push_back(kind);
            }
            kind.clear();
        } else {
            kind += c;
        }
    }
    return kinds;
}

std::vector<std::string> declare(commandLine& line, learner& target, const questionTexts& texts) {
    const std::string guess =
        std::string(texts.guess) + "; mit N nur N Fragen, ueber den Lauf verteilt (1 bis 100000)";
    line.optionalNumber("raten", "N", guess.c_str(), 1, mostQuestions, target.guess, target.count);
    std::vector<std::string> names{"raten"};
    // A null doIt means that the program has no such mode: the option, its rules and its part of
    // the help then drop out together.
    if (texts.doIt != nullptr) {
        line.flag("selbst", texts.doIt, target.doIt);
        names.emplace_back("selbst");
    }
    line.text("aufgabe", "DATEI",
              "eine Aufgabe aus DATEI: Titel, Text, Eingabe und Fragen (docs/aufgaben.md)",
              inputCheck, target.task);
    const bool doing = texts.doIt != nullptr;
    const std::string results =
        std::string(doing ? "mit --raten, --selbst oder --aufgabe" : "mit --raten oder --aufgabe") +
        ": jede Antwort und eine Summe als Zeile an DATEI anhaengen, fuer Tabellenkalkulationen "
        "(Semikolon zwischen den Feldern)";
    line.text("ergebnis", "DATEI", results.c_str(), outputCheck, target.results);
    names.emplace_back("aufgabe");
    names.emplace_back("ergebnis");
    // A task says itself how the learner takes part.
    if (doing) {
        line.excludes({"selbst"}, {"raten"});
    }
    // Leaves out the last two names, aufgabe and ergebnis, added just above. What remains are the
    // options a task excludes; with aufgabe added it is the list of which ergebnis needs one.
    std::vector<std::string> asking(names.begin(), names.end() - 2);
    line.excludes(asking, {"aufgabe"});
    asking.emplace_back("aufgabe");
    line.needs({"ergebnis"}, asking);
    std::string section = texts.answers;
    section += std::string("\n") + (doing ? "Mit --selbst: t ein Tipp, z das "
                                            "Programm macht den Schritt. "
                                          : "");
    section +=
        texts.picture
            ? "Waehrend einer Frage geht b nicht zurueck, erst nach der Antwort; q oder "
              "Esc: keine Fragen mehr. Ohne Bild (in eine Datei, eine Pipe) steht jede "
              "Frage auf einer Zeile und die Antwort ist eine Zeile der Eingabe; ? nennt "
              "die Antworten."
            : "Jede Frage steht auf einer Zeile, die Antwort ist eine Zeile der Eingabe; "
              "? nennt die Antworten. Endet die Eingabe, rechnet das Programm ohne Fragen zu "
              "Ende.";
    line.section(doing ? "Fragen (--raten, --selbst)" : "Fragen (--raten)", section.c_str());
    return names;
}

void excludeChosenSteps(commandLine& line) {
    line.excludes({"bis", "bild"}, {"raten", "selbst", "aufgabe"});
}

lesson::lesson(const char* program, const questionTexts& texts)
    : file_(program), program_(program) {
    file_.text(titleKey, nonEmpty, title_);
    file_.require(titleKey);
    file_.lines(textKey, nullptr, text_);
    const bool doing = texts.doIt != nullptr;
    // The checks take doing and known by value, so they don't depend on the constructor's locals
    // once it has returned.
    file_.text(
        modeKey,
        [doing](const std::string& v) {
            return v == "raten" || (doing && v == "selbst") ? ""
                   : doing                                  ? "erlaubt: raten, selbst"
                                                            : "erlaubt: raten";
        },
        mode_);
    file_.number(countKey, 1, mostQuestions, count_);
    const std::string known = texts.kinds;
    file_.text(
        kindsKey,
        [known](const std::string& v) {
            const std::vector<std::string> allowed = kindsIn(known);
            const std::vector<std::string> given = kindsIn(v);
            // A list of mere commas and blanks gives no kinds and is refused too.
            const bool good =
                !given.empty() &&
                std::all_of(given.begin(), given.end(), [&](const std::string& k) {
                    return std::find(allowed.begin(), allowed.end(), k) != allowed.end();
                });
            return good ? "" : "erlaubt: " + known;
        },
        kinds_);
    file_.number(fromKey, 1, 2147483647, from_);
    if (texts.picture) {
        file_.number(untilKey, 0, 2147483647, until_);
    }
}

// No value means that the program goes on, whether without a task or with one that was read;
// usageError means that the task was refused and the reason printed.
std::optional<int> lesson::read(const learner& options) {
    if (options.task.empty()) {
        return std::nullopt;
    }
    std::string why = file_.read(options.task);
    // Checked after the whole file is read, as the mode may stand below the count.
    if (why.empty() && file_.given(countKey) && mode_ == "selbst") {
        why = file_.refuse(countKey,
                           "\"fragen\" nur mit \"modus: raten\": --selbst fragt jeden Schritt");
    }
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return usageError;
    }
    // Set after the last check, so a refused file never counts as given.
    given_ = true;
    return std::nullopt;
}

int lesson::refuse(const char* key, const std::string& why) const {
    std::fprintf(stderr, "%s\n", file_.refuse(key, why).c_str());
    return usageError;
}

void lesson::introduce() const {
    if (!given_) {
        return;
    }
    // Title and text come from a file, so control characters in them are made visible rather than
    // sent to the terminal.
    std::printf("Aufgabe: %s\n", visibleText(title_).c_str());
    for (const std::string& line : text_) {
        std::printf("%s\n", visibleText(line).c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
    // Without a terminal no key is awaited: the input may hold the answers.
    if (console::onTerminal()) {
        // The text must be read before a picture covers it.
        console::getKeyAfter("Mit einer Taste beginnen . . . ");
        std::printf("\n\n");
    }
}

// The task comes first, then doIt, then guess; with none of them the mode stays as quizPlan sets
// it. From the options, a count is taken for guessing alone.
quizPlan lesson::plan(const learner& options) const {
    quizPlan p;
    p.title = given_ ? title_ : program_;
    p.results = options.results;
    p.program = program_;
    if (given_) {
        p.mode = mode_ == "selbst" ? learning::doing : learning::guessing;
        p.count = count_;
        p.kinds = kindsIn(kinds_);
        p.from = from_;
        if (until_ >= 0) {
            // The task begins at that step: the picture goes on to it, as --bis does, and the
            // questions follow from the step after it.
            p.until = until_;
            // With "bis: 5" and "ab: 3" the questions start at 6; with "ab: 10" they start at 10.
            p.from = std::max<long long>(p.from, until_ + 1);
        }
    } else if (options.doIt) {
        p.mode = learning::doing;
    } else if (options.guess) {
        p.mode = learning::guessing;
        p.count = options.count;
    }
    return p;
}

} // namespace watch
