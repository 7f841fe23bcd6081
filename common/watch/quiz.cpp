/*
 * Decides which decisions of a run become questions, counts the answers, and asks over plain lines
 * of text. For a decision, asks comes first and moves the decision counter; lineQuestions::next
 * then prints the question and reads a line, and taken passes the judged answer to the quiz. The
 * counts and rows gathered that way feed score, summary and resultRows. appendResults writes those
 * rows behind the ones already in the results file.
 */
#include "common/watch/quiz.h"

#include "common/console/screen.h"
#include "common/console/terminal_mode.h"
#include "common/csv_text.h"
#include "common/output_file.h"
#include "common/visible_text.h"
#include "common/wrapped.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>

namespace watch {

namespace {

std::string number(long long n) {
    return std::to_string(n);
}

// The wall clock as a spreadsheet reads a date and a time: "2027-01-03 17:26:04".
std::string now() {
    const std::time_t t = std::time(nullptr);
    char text[32] = "";
    // localtime may give null; the text then stays empty.
    if (const std::tm* local = std::localtime(&t)) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    }
    return text;
}

std::string duration(clock::duration d) {
    // To the nearest second.
    const long long seconds =
        (std::chrono::duration_cast<std::chrono::milliseconds>(d).count() + 500) / 1000;
    // Tested after rounding, so 59600 ms has become 60 and reads "1 min 0 s" rather than "60 s".
    if (seconds < 60) {
        return number(seconds) + " s";
    }
    return number(seconds / 60) + " min " + number(seconds % 60) + " s";
}

std::string modeWord(learning mode) {
    return mode == learning::doing ? "selbst" : "raten";
}

// Lets a unique_ptr close a file on each way out of a function. It does not call its deleter for
// null, so a failed fopen never reaches fclose.
struct closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

const char resultsHeader[] = "Zeit;Aufgabe;Frage;Art;Antwort;Ergebnis\n";

quiz::quiz(quizPlan plan) : plan_(std::move(plan)) {}

// Changes nothing, unlike asks, so it can be called without disturbing the count of decisions. An
// empty list of kinds lets all kinds through.
bool quiz::takes(const question& q, long long step) const {
    if (!on() || step < plan_.from) {
        return false;
    }
    return plan_.kinds.empty() ||
           std::find(plan_.kinds.begin(), plan_.kinds.end(), q.kind) != plan_.kinds.end();
}

// Call this once per decision: each one that takes accepts raises decisions_, and answered and
// stepGiven compare that number to tell a new question from another try at the same one.
bool quiz::asks(const question& q, long long step) {
    if (!takes(q, step)) {
        return false;
    }
    ++decisions_;
    if (plan_.mode == learning::doing || plan_.count <= 0) {
        return true;
    }
    // A negative expected_ gives nothing to spread the questions over, so the first plan_.count
    // decisions are asked.
    if (expected_ < 0) {
        return asked_ < plan_.count;
    }
    if (expected_ <= plan_.count) {
        return true;
    }
    // Question k (from 0) goes to the middle of the k-th of N equal parts of the decisions.
    const long long target = (2 * asked_ + 1) * expected_ / (2 * plan_.count) + 1;
    // With 10 decisions expected and 3 questions wanted, the targets are 2, 6 and 9. The target
    // moves on when asked_ rises, so a question must reach answered or stepGiven before the next
    // decision is put to asks.
    return asked_ < plan_.count && decisions_ == target;
}

// The first call fixes the start and each call moves the end. answered and stepGiven call it too,
// so the time in the summary includes the last answer.
void quiz::questionShown(clock::time_point when) {
    if (!timed_) {
        timed_ = true;
        first_ = when;
    }
    last_ = when;
}

void quiz::answered(const question& q, const std::string& answer, const verdict& v,
                    clock::time_point when) {
    // An unreadable answer leaves counts, rows and times as they were, so the same question can be
    // put again.
    if (v.result == verdict::outcome::unreadable) {
        return;
    }
    questionShown(when);
    const bool right = v.result == verdict::outcome::right;
    // A decision counts as asked once, however often --selbst tries it.
    if (answeredFor_ != decisions_) {
        answeredFor_ = decisions_;
        ++asked_;
        // Looked up before the increment below, which creates the entry; the other way round, no
        // kind would enter kindOrder_.
        if (kinds_.count(q.kind) == 0) {
            kindOrder_.push_back(q.kind);
        }
        ++kinds_[q.kind].asked;
    }
    if (right) {
        ++right_;
    } else {
        // Each wrong try counts: two wrong answers and then a right one give asked_ + 1, wrong_ +
        // 2 and right_ + 1. Their three rows share one question number.
        ++wrong_;
        ++kinds_[q.kind].wrong;
    }
    rows_.push_back({now(), asked_, q.kind, answer, right ? "richtig" : "falsch"});
}

void quiz::stepGiven(const question& q, clock::time_point when) {
    questionShown(when);
    // After a wrong try the decision is already counted as asked, and only given_ rises.
    if (answeredFor_ != decisions_) {
        answeredFor_ = decisions_;
        ++asked_;
        if (kinds_.count(q.kind) == 0) {
            kindOrder_.push_back(q.kind);
        }
        ++kinds_[q.kind].asked;
    }
    ++given_;
    rows_.push_back({now(), asked_, q.kind, "z", "vom Programm"});
}

std::string quiz::score() const {
    if (plan_.mode == learning::doing) {
        return "Schritte: " + number(right_ + given_) + ", Fehler: " + number(wrong_) +
               ", Tipps: " + number(tips_);
    }
    return "Richtig: " + number(right_) + " von " + number(right_ + wrong_);
}

std::vector<std::string> quiz::summary() const {
    if (plan_.mode == learning::doing) {
        std::string steps = "Schritte: " + number(right_ + given_);
        if (given_ > 0) {
            steps += " (selbst " + number(right_) + ", vom Programm " + number(given_) + ")";
        }
        return {steps + ", Fehler: " + number(wrong_) + ", Tipps: " + number(tips_) +
                ", Zeit: " + duration(last_ - first_)};
    }
    std::vector<std::string> lines{"Fragen: " + number(right_ + wrong_) + ", richtig: " +
                                   number(right_) + ", nicht ganz: " + number(wrong_)};
    // By kind, where there are several.
    if (kindOrder_.size() > 1) {
        std::string byKind = "Nicht ganz je Art:";
        for (const std::string& kind : kindOrder_) {
            // at() finds each kind, because answered and stepGiven add to kindOrder_ and kinds_
            // together.
            const tally& t = kinds_.at(kind);
            byKind += (kind == kindOrder_.front() ? " " : ", ") + kind + " " + number(t.wrong) +
                      " von " + number(t.asked);
        }
        lines.push_back(byKind);
    }
    return lines;
}

// One line per recorded try or given step, then a line with the sums. Each has the six fields of
// resultsHeader, so a change to the columns must be made in both places.
std::vector<std::string> quiz::resultRows() const {
    const std::string task = csvText(plan_.title);
    std::vector<std::string> lines;
    for (const row& r : rows_) {
        lines.push_back(csvText(r.time) + ";" + task + ";" + number(r.number) + ";" +
                        csvText(r.kind) + ";" + csvText(r.answer) + ";" + csvText(r.result) + "\n");
    }
    std::string words;
    for (const std::string& line : summary()) {
        words += (words.empty() ? "" : " - ") + line;
    }
    const std::string result =
        plan_.mode == learning::doing
            ? number(wrong_) + " Fehler"
            : number(right_) + " von " + number(right_ + wrong_) + " richtig";
    // The sum line keeps the columns: "Summe" stands where the question number would, and the
    // learning mode where the kind would.
    lines.push_back(csvText(now()) + ";" + task + ";Summe;" + modeWord(plan_.mode) + ";" +
                    csvText(words) + ";" + csvText(result) + "\n");
    return lines;
}

namespace {

// The longest answer line read; what is longer is read to its end and taken as unreadable.
constexpr std::size_t longestAnswer = 200;

// One line without its line end and the blanks around it; false at the end of the input.
bool readLine(std::FILE* in, std::string& line) {
    line.clear();
    bool any = false;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        any = true;
        if (c == '\n') {
            break;
        }
        // Keeps up to 201 characters, one more than the limit, so an overlong line still shows as
        // too long; the rest is read and dropped, or it would be taken for the next answer.
        if (line.size() <= longestAnswer) {
            line += static_cast<char>(c);
        }
    }
    // An empty line has at least its line end and counts as read, as does a last line without one.
    // False means that nothing at all was left.
    if (!any) {
        return false;
    }
    const std::size_t first = line.find_first_not_of(" \t\r");
    line = first == std::string::npos
               ? std::string()
               : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    return true;
}

} // namespace

void lineQuestions::say(const std::string& text) {
    // Each a line of its own on a pipe; on a terminal broken at blanks to the window, as the
    // text programs' own lines are.
    if (out_ != stdout || !console::onTerminal()) {
        std::fprintf(out_, "%s\n", text.c_str());
        return;
    }
    for (const std::string& line : wrapped(text, console::lineColumns())) {
        std::fprintf(out_, "%s\n", line.c_str());
    }
}

void lineQuestions::begin(const question& q) {
    if (q.afterOpenLine) {
        std::fputc('\n', out_);
    }
    if (!q.context.empty()) {
        say(q.context);
    }
}

// Reads one line and tells the caller how to go on: again asks for another call, given means the
// program makes the step, ended that the input is over. Only with line::answer is the parameter
// answer filled, to be judged and handed to taken.
lineQuestions::line lineQuestions::next(quiz& qz, const question& q, std::string& answer) {
    const bool doing = qz.mode() == learning::doing;
    qz.questionShown(clock::now());
    say(std::string(doing ? "Zug " : "Frage ") + std::to_string(qz.current()) + ": " + q.text +
        " (" + q.forms + ")");
    // The question must be visible while the program waits, also through a pipe.
    std::fflush(out_);
    std::string text;
    // The answer is typed as any line is, with echo, also where the program computes quietly.
    const bool keyboard = in_ == stdin;
    if (keyboard) {
        console::enterTerminalMode(console::terminalMode::typing);
    }
    const bool read = readLine(in_, text);
    // Left straight after reading, ahead of the returns below, so that no outcome keeps the typing
    // mode.
    if (keyboard) {
        console::leaveTerminalMode();
    }
    if (!read) {
        qz.stop();
        return line::ended;
    }
    if (text == "?") {
        std::string words = "Antworten: " + q.forms;
        for (const answerKey& letter : q.keys.letters) {
            words += std::string("; ") + letter.key + ": " + letter.words;
        }
        if (doing) {
            words += "; t: ein Tipp, z: das Programm macht diesen Schritt";
        }
        say(words);
        return line::again;
    }
    // Outside the doing mode t and z are ordinary text and go on as answers.
    if (doing && (text == "t" || text == "T")) {
        qz.tipShown();
        say("Tipp: " + q.tip);
        return line::again;
    }
    if (doing && (text == "z" || text == "Z")) {
        qz.stepGiven(q, clock::now());
        std::fputs("Das Programm macht diesen Schritt.\n", out_);
        return line::given;
    }
    answer = text;
    return line::answer;
}

// True when the question is finished. An unreadable answer gives false in both modes; a wrong one
// does so only in doing mode, where the step has to be found.
bool lineQuestions::taken(quiz& qz, const question& q, const std::string& answer,
                          const verdict& v) {
    qz.answered(q, answer, v, clock::now());
    if (v.result == verdict::outcome::unreadable) {
        say(v.reason);
        return false;
    }
    say(verdictWords(v));
    return qz.mode() != learning::doing || v.result == verdict::outcome::right;
}

// Copies the old table into the new output, adds this run's rows and commits the whole. An empty
// string means success, otherwise it is the message to show. The old file is read after the output
// is opened, so outputFile must leave it untouched until commit.
std::string appendResults(const quiz& q) {
    const std::string& path = q.plan().results;
    const char* program = q.plan().program.c_str();
    outputFile file(path);
    if (!file.opened()) {
        return file.failure(program);
    }
    // A stream (a pipe, a terminal) sees only this run, which begins a table of its own.
    bool fresh = true;
    if (!outputIsStream(path)) {
        // Read as text, so that the line ends of the old rows are written back as they were.
        const std::unique_ptr<std::FILE, closer> old(std::fopen(path.c_str(), "r"));
        if (old != nullptr) {
            char buffer[4096];
            int last = '\n';
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, old.get())) > 0;) {
                std::fwrite(buffer, 1, got, file.stream());
                fresh = false;
                last = buffer[got - 1];
            }
            // fread returns 0 at the end and on an error alike. Without this test a table read
            // halfway would replace the whole one.
            if (std::ferror(old.get())) {
                file.abandon();
                return std::string(program) + ": \"" + visibleText(path) +
                       "\" kann nicht gelesen werden (" + writeFailure(errno) + ")";
            }
            // Without a closing line end the first new row would run on in the last old one. For a
            // missing or empty file last is still '\n', and nothing is added.
            if (last != '\n') {
                std::fputc('\n', file.stream());
            }
        }
    }
    if (fresh) {
        std::fputs(csvByteOrderMark, file.stream());
        std::fputs(resultsHeader, file.stream());
    }
    for (const std::string& line : q.resultRows()) {
        std::fputs(line.c_str(), file.stream());
    }
    if (!file.commit()) {
        return file.failure(program);
    }
    return "";
}

} // namespace watch
