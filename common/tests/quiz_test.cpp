// The quiz of --raten and --selbst: which decisions a run asks, the score and the summary,
// the questions as lines on a pipe, and the rows of the results file.
#include "common/csv_text.h"
#include "common/testing/capture.h"
#include "common/testing/scratch.h"
#include "common/watch/quiz.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

// The quiz is driven here with fixed pieces: this question, the settings from plan and the
// verdicts from urteil, so that each expected score, row and printed line can be worked out by
// hand. Some tests call asks and answered themselves, others hand the pieces to lineQuestions or
// appendResults. The texts come back word for word in gefragt, zug and the tip line, so a change
// here needs one there.
watch::question frage(const std::string& kind = "Feld") {
    watch::question q;
    q.kind = kind;
    q.text = "Wohin kommt die Marke?";
    q.forms = "ZEILE SPALTE, oder r";
    q.tip = "Zeile fuer Zeile";
    return q;
}

// A count of 0 sets no limit: the case EveryDecision gets all four of its decisions asked. The
// title comes back as the second field of the result rows.
watch::quizPlan plan(watch::learning mode, long long count = 0) {
    watch::quizPlan p;
    p.mode = mode;
    p.count = count;
    p.title = "Marken";
    return p;
}

// Right for "1 1", readable for two numbers or r, else unreadable.
watch::verdict urteil(const std::string& antwort) {
    // Only this exact text is right, so the blanks and the "\r" in the case
    // BlanksAndWindowsLineEnd must be gone before the answer gets here.
    if (antwort == "1 1") {
        return watch::verdict::right();
    }
    // regex_match wants the whole text to fit: "2 2" and "r" are readable but wrong, while "zwei",
    // "t" and an empty line are unreadable.
    if (std::regex_match(antwort, std::regex("[0-9]+ [0-9]+|r"))) {
        return watch::verdict::wrong("\"" + antwort + "\" ist es nicht");
    }
    return watch::verdict::unreadable("Bitte ZEILE SPALTE oder r eingeben");
}

// Each decision from 1 to `decisions` goes by, the asked ones answered right; the ones asked.
std::vector<long long> askedOf(watch::quiz& q, long long decisions) {
    std::vector<long long> asked;
    for (long long step = 1; step <= decisions; ++step) {
        // Each question that is asked is answered before the next decision comes, so none is left
        // open while the quiz counts.
        if (q.asks(frage(), step)) {
            asked.push_back(step);
            q.answered(frage(), "1 1", watch::verdict::right(), {});
        }
    }
    return asked;
}

struct Spread {
    const char* name;
    long long decisions;
    long long expected; // what the quiz is told to expect; -1: nothing
    long long count;
    std::vector<long long> asked;
};

// GoogleTest finds this by the type of its argument, and PrintToStringParamName makes the test's
// name from it. The names must therefore differ and hold only letters, digits and underscores.
void PrintTo(const Spread& s, std::ostream* os) {
    *os << s.name;
}

class QuizSpread : public testing::TestWithParam<Spread> {};

TEST_P(QuizSpread, AsksItsQuestionsAtDecisionsSpreadOverTheRun) {
    const Spread& s = GetParam();
    watch::quiz q(plan(watch::learning::guessing, s.count));
    // Without this call the quiz knows no total and cannot spread its questions; the last case
    // then expects the first two of six decisions.
    if (s.expected >= 0) {
        q.expect(s.expected);
    }
    EXPECT_EQ(askedOf(q, s.decisions), s.asked);
}

// The spread cases put each question in the middle of an equal share of the run. Three of ten
// gives shares of 3.33 with middles 1.67, 5 and 8.33, which lie in decisions 2, 6 and 9; two of
// ten gives 2.5 and 7.5, so 3 and 8. A count above the total asks every decision.
INSTANTIATE_TEST_SUITE_P(Runs, QuizSpread,
                         testing::Values(Spread{"EveryDecision", 4, -1, 0, {1, 2, 3, 4}},
                                         Spread{"TwoOfTen", 10, 10, 2, {3, 8}},
                                         Spread{"ThreeOfTen", 10, 10, 3, {2, 6, 9}},
                                         Spread{"OneOfSeven", 7, 7, 1, {4}},
                                         Spread{"AsManyAsThereAre", 5, 5, 5, {1, 2, 3, 4, 5}},
                                         Spread{"MoreThanThereAre", 3, 3, 5, {1, 2, 3}},
                                         Spread{"UnknownTotalTakesTheFirst", 6, -1, 2, {1, 2}}),
                         testing::PrintToStringParamName());

TEST(Quiz, AsksOnlyTheKindsAndFromTheStepThePlanNames) {
    watch::quizPlan p = plan(watch::learning::guessing);
    p.kinds = {"Platz"};
    p.from = 3;
    watch::quiz q(p);
    // Each refusal has a single cause: here the kind fits and the step is too early, in the next
    // line the step fits and the kind does not. Step 3 itself is already allowed.
    EXPECT_FALSE(q.asks(frage("Platz"), 2));
    EXPECT_FALSE(q.asks(frage("Tausch"), 3));
    EXPECT_TRUE(q.asks(frage("Platz"), 3));
    EXPECT_TRUE(q.asks(frage("Platz"), 9));
}

TEST(Quiz, WatchingOrStoppedAsksNothing) {
    watch::quiz watching(plan(watch::learning::watching));
    EXPECT_FALSE(watching.on());
    EXPECT_FALSE(watching.asks(frage(), 1));
    watch::quiz stopped(plan(watch::learning::doing));
    // The mode alone would ask, so the refusal below can only come from stop.
    stopped.stop();
    EXPECT_FALSE(stopped.asks(frage(), 1));
}

TEST(Quiz, RatenCountsRightAndWrongByKind) {
    watch::quiz q(plan(watch::learning::guessing));
    const auto answer = [&](const std::string& kind, const std::string& a) {
        // A failed ASSERT leaves only this lambda, not the test, and it needs the lambda to return
        // void.
        ASSERT_TRUE(q.asks(frage(kind), 1));
        q.answered(frage(kind), a, urteil(a), {});
    };
    answer("Tausch", "1 1");
    answer("Tausch", "2 2");
    answer("Platz", "x"); // unreadable: counts nothing
    answer("Platz", "1 1");
    answer("Tausch", "1 1");
    // Five answers went in and the unreadable "x" drops out, which leaves four: three right and
    // one wrong.
    EXPECT_EQ(q.score(), "Richtig: 3 von 4");
    // The second line counts mistakes, not right answers. Tausch stands before Platz because it
    // was asked first; by the alphabet it would be the other way round.
    EXPECT_EQ(q.summary(), (std::vector<std::string>{"Fragen: 4, richtig: 3, nicht ganz: 1",
                                                     "Nicht ganz je Art: Tausch 1 von 3, Platz 0 "
                                                     "von 1"}));
}

TEST(Quiz, SelbstCountsEachDecisionOnceAndEveryMistakeTipAndProgramStep) {
    watch::quiz q(plan(watch::learning::doing));
    // The times are made up from a fixed start, so the test neither waits nor depends on the real
    // clock.
    const watch::clock::time_point start{};
    ASSERT_TRUE(q.asks(frage(), 1));
    q.questionShown(start);
    q.answered(frage(), "2 2", urteil("2 2"), start + std::chrono::seconds(5));
    q.tipShown();
    q.answered(frage(), "1 1", urteil("1 1"), start + std::chrono::seconds(9));
    ASSERT_TRUE(q.asks(frage(), 2));
    // The program's step ends the second decision in place of an answer. It comes 75 s after the
    // first question was shown, hence the 1 min 15 s; the answers at 5 s and 9 s lie within that
    // span and add nothing.
    q.stepGiven(frage(), start + std::chrono::seconds(75));
    EXPECT_EQ(q.asked(), 2);
    EXPECT_EQ(q.score(), "Schritte: 2, Fehler: 1, Tipps: 1");
    EXPECT_EQ(q.summary(), std::vector<std::string>{"Schritte: 2 (selbst 1, vom Programm 1), "
                                                    "Fehler: 1, Tipps: 1, Zeit: 1 min 15 s"});
}

TEST(Quiz, ResultRowsHoldTimeTaskQuestionKindAnswerAndResultAndASummaryRow) {
    watch::quizPlan p = plan(watch::learning::guessing);
    // The semicolon is the file's separator, so the title must come out in quotation marks or the
    // row would gain a field.
    p.title = "Damen; 4 x 4";
    watch::quiz q(p);
    ASSERT_TRUE(q.asks(frage(), 1));
    q.answered(frage(), "1 1", urteil("1 1"), {});
    ASSERT_TRUE(q.asks(frage("Platz"), 2));
    q.answered(frage("Platz"), "r", urteil("r"), {});
    const std::vector<std::string> rows = q.resultRows();
    ASSERT_EQ(rows.size(), 3U);
    // Only the form of the time is checked, as the rows carry the real one.
    const std::string time = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";
    EXPECT_TRUE(
        std::regex_match(rows[0], std::regex(time + ";\"Damen; 4 x 4\";1;Feld;1 1;richtig\n")))
        << rows[0];
    EXPECT_TRUE(
        std::regex_match(rows[1], std::regex(time + ";\"Damen; 4 x 4\";2;Platz;r;falsch\n")))
        << rows[1];
    // The summary's two lines share one field, joined by " - ", so that the row stays a single
    // line. "r" was readable but wrong, which makes Platz 1 of 1.
    EXPECT_TRUE(std::regex_match(
        rows[2],
        std::regex(time + ";\"Damen; 4 x 4\";Summe;raten;Fragen: 2, richtig: 1, nicht "
                          "ganz: 1 - Nicht ganz je Art: Feld 0 von 1, Platz 1 von 1;1 von 2 "
                          "richtig\n")))
        << rows[2];
}

// A quiz of one right answer that writes to `name`.
watch::quiz oneAnswer(const std::string& name) {
    watch::quizPlan p = plan(watch::learning::guessing);
    p.results = name;
    // The message about a file that cannot be written begins with this name.
    p.program = "probe";
    watch::quiz q(p);
    q.asks(frage(), 1);
    q.answered(frage(), "1 1", urteil("1 1"), {});
    return q;
}

// The rows with the times taken out.
std::string withoutTimes(const std::string& text) {
    // The pattern takes ten digits or hyphens, a blank and eight digits or colons; the exact form
    // is checked in the test of the result rows.
    return std::regex_replace(text, std::regex("[0-9-]{10} [0-9:]{8}"), "ZEIT");
}

class QuizResults : public InScratchDirectory {
  protected:
    std::string rows(const std::string& name) const { return withoutTimes(read(name)); }
    // The bytes as the platform writes text, as every file of the programs is written:
    // "\r\n" line ends on Windows.
    static std::string asWritten(const std::string& text) {
        // The text is written in text mode and read back in binary, so that line ends the platform
        // changed stay visible. Without the rewind the reading would start at the end of what was
        // written.
        ScratchFile asText("", FileMode::text);
        std::fputs(text.c_str(), asText);
        setFileMode(asText, FileMode::binary);
        std::rewind(asText);
        return asText.rest();
    }
};

// One answer gives two rows, its own and the summary. With no mistake the summary has no part by
// kind.
const std::string oneRow = "ZEIT;Marken;1;Feld;1 1;richtig\n"
                           "ZEIT;Marken;Summe;raten;Fragen: 1, richtig: 1, nicht ganz: 0;1 von 1 "
                           "richtig\n";

TEST_F(QuizResults, ANewFileBeginsWithTheByteOrderMarkAndTheHeader) {
    EXPECT_EQ(watch::appendResults(oneAnswer("ergebnis.csv")), "");
    EXPECT_EQ(rows("ergebnis.csv"),
              asWritten(std::string(csvByteOrderMark) +
                        "Zeit;Aufgabe;Frage;Art;Antwort;Ergebnis\n" + oneRow));
}

TEST_F(QuizResults, AFileThatHoldsRowsGetsTheNewOnesAfterThem) {
    ASSERT_EQ(watch::appendResults(oneAnswer("ergebnis.csv")), "");
    // The second run adds its own summary row as well, but neither the byte order mark nor the
    // header again.
    ASSERT_EQ(watch::appendResults(oneAnswer("ergebnis.csv")), "");
    EXPECT_EQ(rows("ergebnis.csv"),
              asWritten(std::string(csvByteOrderMark) +
                        "Zeit;Aufgabe;Frage;Art;Antwort;Ergebnis\n" + oneRow + oneRow));
}

TEST_F(QuizResults, AnEmptyFileGetsTheHeaderAndALastLineWithoutItsEndGetsOne) {
    write("leer.csv", "");
    ASSERT_EQ(watch::appendResults(oneAnswer("leer.csv")), "");
    EXPECT_EQ(rows("leer.csv"), asWritten(std::string(csvByteOrderMark) +
                                          "Zeit;Aufgabe;Frage;Art;Antwort;Ergebnis\n" + oneRow));
    // The file holds text, so no header is added, even though its content is foreign. Its open
    // last line must be ended first, or the new row would run on from "a;b".
    write("offen.csv", "a;b");
    ASSERT_EQ(watch::appendResults(oneAnswer("offen.csv")), "");
    EXPECT_EQ(rows("offen.csv"), asWritten("a;b\n" + oneRow));
}

TEST_F(QuizResults, AFileThatCannotBeWrittenIsSaidAndLeftAlone) {
    // A folder of that name makes the opening fail without any change of permissions.
    std::filesystem::create_directory(directory() / "ordner");
    EXPECT_EQ(watch::appendResults(oneAnswer("ordner")),
              "probe: \"ordner\" kann nicht geschrieben werden (ist ein Ordner)");
    EXPECT_TRUE(std::filesystem::is_directory(directory() / "ordner"));
}

TEST(QuizResultsOnAStream, StandardOutputGetsTheHeaderAndTheRows) {
    // Set to a text that is not empty, so that the check below passes only if appendResults really
    // returned success.
    std::string error = "nicht geschrieben";
    const std::string out = printedBy([&] { error = watch::appendResults(oneAnswer("-")); });
    EXPECT_EQ(error, "");
    EXPECT_EQ(withoutTimes(out),
              std::string(csvByteOrderMark) + "Zeit;Aufgabe;Frage;Art;Antwort;Ergebnis\n" + oneRow);
}

// The line questions, reading the answers from `input` and telling what they wrote.
struct Lines {
    watch::quiz quiz;
    std::string written;
    bool answered = false;

    // The whole dialogue runs in the constructor. What was written is copied into the member
    // before the scratch files go out of scope, and out is rewound first because writing left it
    // at its end.
    Lines(watch::learning mode, const std::string& input) : quiz(plan(mode)) {
        ScratchFile in(input);
        ScratchFile out;
        watch::lineQuestions asker(in, out);
        quiz.asks(frage(), 1);
        answered = asker.ask(quiz, frage(), urteil);
        std::rewind(out);
        written = out.rest();
    }
};

// The mode chooses the first word: "Frage" when guessing, "Zug" when doing it oneself.
const std::string gefragt = "Frage 1: Wohin kommt die Marke? (ZEILE SPALTE, oder r)\n";
const std::string zug = "Zug 1: Wohin kommt die Marke? (ZEILE SPALTE, oder r)\n";

struct LineCase {
    const char* name;
    watch::learning mode;
    std::string input;
    std::string written;
    // False if the input ended before the question was done with.
    bool answered;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineQuestions : public testing::TestWithParam<LineCase> {};

TEST_P(LineQuestions, AskOneLineAndReadOneLineUntilTheQuestionIsDoneWith) {
    const LineCase& c = GetParam();
    Lines run(c.mode, c.input);
    EXPECT_EQ(run.written, c.written);
    EXPECT_EQ(run.answered, c.answered);
}

// Each repeat of gefragt or zug stands for one more line read. "zwei", an empty line and "1 1"
// make three questions. When guessing, a wrong answer ends the question and the next line stays
// unread; when doing, it is asked again until right or until "z". "t" is a command only when
// doing; when guessing it goes to urteil as an answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, LineQuestions,
    testing::Values(
        LineCase{"Right", watch::learning::guessing, "1 1\n", gefragt + "Richtig\n", true},
        LineCase{"BlanksAndWindowsLineEnd", watch::learning::guessing, "  1 1 \r\n",
                 gefragt + "Richtig\n", true},
        LineCase{"LastLineWithoutItsEnd", watch::learning::guessing, "1 1", gefragt + "Richtig\n",
                 true},
        LineCase{"WrongGoesOn", watch::learning::guessing, "2 2\n1 1\n",
                 gefragt + "Nicht ganz: \"2 2\" ist es nicht\n", true},
        LineCase{"UnreadableAsksAgain", watch::learning::guessing, "zwei\n\n1 1\n",
                 gefragt + "Bitte ZEILE SPALTE oder r eingeben\n" + gefragt +
                     "Bitte ZEILE SPALTE oder r eingeben\n" + gefragt + "Richtig\n",
                 true},
        LineCase{"QuestionMarkNamesTheAnswers", watch::learning::guessing, "?\n1 1\n",
                 gefragt + "Antworten: ZEILE SPALTE, oder r\n" + gefragt + "Richtig\n", true},
        LineCase{"RatenTakesTAsAnAnswer", watch::learning::guessing, "t\n1 1\n",
                 gefragt + "Bitte ZEILE SPALTE oder r eingeben\n" + gefragt + "Richtig\n", true},
        LineCase{"EndOfInput", watch::learning::guessing, "", gefragt, false},
        LineCase{"EndOfInputAfterAnUnreadableLine", watch::learning::guessing, "zwei\n",
                 gefragt + "Bitte ZEILE SPALTE oder r eingeben\n" + gefragt, false},
        LineCase{"SelbstAsksAgainUntilRight", watch::learning::doing, "2 2\nr\n1 1\n",
                 zug + "Nicht ganz: \"2 2\" ist es nicht\n" + zug +
                     "Nicht ganz: \"r\" ist es nicht\n" + zug + "Richtig\n",
                 true},
        LineCase{"SelbstTipAndProgramStep", watch::learning::doing, "t\nz\n",
                 zug + "Tipp: Zeile fuer Zeile\n" + zug + "Das Programm macht diesen Schritt.\n",
                 true},
        LineCase{"SelbstQuestionMarkNamesTAndZ", watch::learning::doing, "?\n1 1\n",
                 zug +
                     "Antworten: ZEILE SPALTE, oder r; t: ein Tipp, z: das Programm macht "
                     "diesen Schritt\n" +
                     zug + "Richtig\n",
                 true}),
    testing::PrintToStringParamName());

TEST(LineQuestionsEnd, TheEndOfTheInputStopsTheQuiz) {
    Lines run(watch::learning::guessing, "");
    // Off for good and not just for this question, so that a run does not go on asking where no
    // answer can come.
    EXPECT_FALSE(run.quiz.on());
}

TEST(LineQuestionsEnd, SelbstCountsTheMistakesTipsAndTheProgramsStep) {
    // All three lines belong to one decision: "2 2" is the mistake, "t" the tip, and "z" hands
    // over the step, so asked stays at 1.
    Lines run(watch::learning::doing, "2 2\nt\nz\n");
    EXPECT_EQ(run.quiz.wrong(), 1);
    EXPECT_EQ(run.quiz.tips(), 1);
    EXPECT_EQ(run.quiz.given(), 1);
    EXPECT_EQ(run.quiz.asked(), 1);
}

} // namespace
