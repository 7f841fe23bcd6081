// The player's questions (--raten, --selbst), driven by scripted keys on a stage with a
// clock of its own: answers of every kind of key, right and wrong, the verdict with the step,
// tips and the program's step, the score and the summary, the end, and going back during a
// question. The views here are small ones of their own; the programs' views have theirs.
#include "common/testing/scripted_stage.h"
#include "common/watch/player.h"
#include "common/watch/quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A mark set on a cell of a 3 x 3 board, or the last one taken away again.
struct Zug {
    bool setzen;
    int x;
    int y;
};

// Where s goes in this picture.
constexpr watch::jumpTarget sprung{"naechstes Wegnehmen", "zum Wegnehmen"};

std::string feld(int x, int y) {
    return std::to_string(y + 1) + " " + std::to_string(x + 1);
}

// The board, with '@' where the cursor of a question stands.
class Marken : public watch::view<Zug> {
  public:
    void forward(const Zug& z) override { brett[z.y][z.x] = z.setzen; }
    void back(const Zug& z) override { brett[z.y][z.x] = !z.setzen; }
    void draw(console::frame& out, const watch::playerState& state, const Zug*) override {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const bool zeiger = state.question != nullptr && state.question->column == x &&
                                    state.question->row == y;
                out.put(zeiger ? '@' : brett[y][x] ? 'X' : '.');
            }
            out.endLine();
        }
    }
    std::vector<console::windowSize> sizes() const override { return {{20, 3}}; }
    bool matters(const Zug& z) const override { return !z.setzen; }
    std::string legend() const override { return "X Marke, . frei, @ Zeiger"; }

    std::vector<watch::question> ask(const Zug& z, watch::learning mode) const override {
        ++gefragt;
        watch::question q;
        q.kind = "Feld";
        q.text = mode == watch::learning::doing ? "Setze die naechste Marke oder nimm eine weg"
                                                : "Wohin kommt die naechste Marke?";
        q.forms = "ZEILE SPALTE, oder r: eine Marke weg";
        q.keys.columns = 3;
        q.keys.rows = 3;
        q.keys.pick = "setzen";
        q.keys.letters = {{'r', "r", "wegnehmen"}};
        q.tip = "Die Marken kommen Zeile fuer Zeile";
        if (!zweiteFrage || z.setzen) {
            return {q};
        }
        watch::question zweite;
        zweite.kind = "Buchstabe";
        zweite.text = "a, b oder c?";
        zweite.forms = "a, b oder c";
        zweite.keys.letters = {{'a', "a", "a"}, {'b', "b", "b"}, {'c', "c", "c"}};
        return {q, zweite};
    }
    watch::verdict judge(const Zug& z, const watch::question& q,
                         const std::string& antwort) const override {
        if (q.kind == "Buchstabe") {
            return antwort == "a" ? watch::verdict::right()
                                  : watch::verdict::wrong("\"" + antwort + "\" ist nicht a");
        }
        const std::string richtig = z.setzen ? feld(z.x, z.y) : "r";
        if (antwort == richtig) {
            return watch::verdict::right();
        }
        return watch::verdict::wrong("\"" + antwort + "\" gewaehlt, richtig ist \"" + richtig +
                                     "\"");
    }

    bool brett[3][3] = {};
    mutable int gefragt = 0;
    // Each step taking a mark away asks a second question besides: a, b or c?
    bool zweiteFrage = false;
};

// The steps of a run of Marken: set (0,0), (1,0), take (1,0) back, set (2,0).
const std::vector<Zug> zuege = {{true, 0, 0}, {true, 1, 0}, {false, 1, 0}, {true, 2, 0}};

// One session of questions: the player on a scripted stage with a quiz of the given plan.
struct Session {
    StageRecord record;
    Marken view;
    watch::quiz quiz;
    int stepsWhileShown = 0;

    Session(watch::quizPlan plan, std::vector<StageEvent> events,
            const std::vector<Zug>& steps = zuege, watch::settings start = {false, 0},
            bool ends = true)
        : quiz(std::move(plan)) {
        record.window = {80, 24};
        watch::player<Zug> player(
            start, view, sprung, std::make_unique<ScriptedStage>(record, std::move(events)), &quiz);
        for (const Zug& z : steps) {
            if (player.showing()) {
                ++stepsWhileShown;
            }
            player.step(z);
        }
        if (ends) {
            player.finish();
        }
    }

    // The frames that asked, by their question line.
    int questionFrames(const std::string& start) const {
        int count = 0;
        for (const console::frame& f : record.frames) {
            for (int row = 0; row < f.rows(); ++row) {
                count += f.text(row).rfind(start, 0) == 0 ? 1 : 0;
            }
        }
        return count;
    }
    // Whether any frame holds the line.
    bool shown(const std::string& line) const {
        for (const console::frame& f : record.frames) {
            for (int row = 0; row < f.rows(); ++row) {
                if (f.text(row) == line) {
                    return true;
                }
            }
        }
        return false;
    }
};

watch::quizPlan raten() {
    watch::quizPlan plan;
    plan.mode = watch::learning::guessing;
    return plan;
}

watch::quizPlan selbst() {
    watch::quizPlan plan;
    plan.mode = watch::learning::doing;
    return plan;
}

// The keys after the first frame: the cursor starts top left.
TEST(PlayerQuestions, AsksWithTheStepBeforeOnScreenAndTheCursorWhereTheKeysMovedIt) {
    Session run(raten(), keys("l j"), zuege, {false, 0}, false);
    // The picture before the first step, then the question about it.
    ASSERT_GE(run.record.frames.size(), 4U);
    const console::frame& first = run.record.frames[1];
    EXPECT_EQ(first.text(0), "@..");
    EXPECT_EQ(first.text(3).rfind("Schritt 0 von 0, Frage,", 0), 0U) << first.text(3);
    EXPECT_NE(first.text(3).find(" - Richtig: 0 von 0"), std::string::npos) << first.text(3);
    EXPECT_EQ(first.text(4), "Frage 1: Wohin kommt die naechste Marke?");
    EXPECT_EQ(first.text(7),
              "Pfeile/hjkl Feld  Enter setzen  r wegnehmen  ? Hilfe  q/Esc ohne Bild");
    const console::frame& moved = run.record.frames.back();
    EXPECT_EQ(moved.text(0), "...");
    EXPECT_EQ(moved.text(1), ".@.");
    // The keys ran out during the question: the picture is left, the steps go on unasked.
    EXPECT_TRUE(run.record.left);
    EXPECT_EQ(run.view.gefragt, 1);
    EXPECT_EQ(run.quiz.asked(), 0);
}

struct Answer {
    const char* name;
    std::string typed;   // after the question showed
    std::string verdict; // the line under the step that follows
    long long right;
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class PlayerAnswers : public testing::TestWithParam<Answer> {};

TEST_P(PlayerAnswers, TheStepFollowsWithItsVerdictAndTheScore) {
    const Answer& a = GetParam();
    Session run(raten(), keys(a.typed), zuege, {false, 0}, false);
    EXPECT_TRUE(run.shown(a.verdict)) << run.record.lastText();
    EXPECT_EQ(run.quiz.asked(), 1);
    EXPECT_EQ(run.quiz.right(), a.right);
    // Shown with the step it was about, paused there until a key goes on.
    bool together = false;
    for (const console::frame& f : run.record.frames) {
        together = together || (f.text(0) == "X.." && f.text(4) == a.verdict &&
                                f.text(3).rfind("Schritt 1 von 1, angehalten", 0) == 0 &&
                                f.text(3).find("Richtig: " + std::to_string(a.right) + " von 1") !=
                                    std::string::npos);
    }
    EXPECT_TRUE(together) << run.record.lastText();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerAnswers,
    testing::Values(
        Answer{"EnterWhereTheCursorStarts", "\n", "Richtig", 1},
        Answer{"ArrowKeysThenEnter", "l \n", "Nicht ganz: \"1 2\" gewaehlt, richtig ist \"1 1\"",
               0},
        Answer{"LetterAnswersAtOnce", "r", "Nicht ganz: \"r\" gewaehlt, richtig ist \"1 1\"", 0},
        Answer{"CapitalLetterToo", "R", "Nicht ganz: \"r\" gewaehlt, richtig ist \"1 1\"", 0},
        Answer{"CursorStopsAtTheBoardsEdge", "k h h \n", "Richtig", 1}),
    testing::PrintToStringParamName());

TEST(PlayerQuestions, TheArrowKeysMoveTheCursorAsHjklDo) {
    std::vector<StageEvent> events{{1, console::downKey},  {1, console::rightKey},
                                   {1, console::rightKey}, {1, console::upKey},
                                   {1, console::leftKey},  {1, '\n'}};
    Session run(raten(), events, zuege, {false, 0}, false);
    EXPECT_TRUE(run.shown("Nicht ganz: \"1 2\" gewaehlt, richtig ist \"1 1\""))
        << run.record.lastText();
}

TEST(PlayerQuestions, EveryDecisionIsAskedAndTheSummaryEndsThePicture) {
    // Right, right, wrong, right; n after each verdict goes on.
    Session run(raten(), keys("\n n l \n n l l \n n j \n n"));
    EXPECT_EQ(run.view.gefragt, 4);
    EXPECT_EQ(run.quiz.asked(), 4);
    EXPECT_EQ(run.quiz.right(), 2);
    EXPECT_EQ(run.quiz.wrong(), 2);
    EXPECT_EQ(run.record.lastLine("Schritt ").rfind("Schritt 4 von 4, zu Ende", 0), 0U);
    EXPECT_NE(run.record.lastLine("Schritt ").find(" - Richtig: 2 von 4"), std::string::npos);
    EXPECT_EQ(run.record.lastLine("Fragen"), "Fragen: 4, richtig: 2, nicht ganz: 2");
}

TEST(PlayerQuestions, SelbstTakesOnlyTheRightStepAndSaysWhyAWrongOneIsNot) {
    // A wrong cell first: not taken, asked again with the reason; then the right one.
    Session run(selbst(), keys("l \n h \n"), zuege, {false, 0}, false);
    bool refused = false;
    for (const console::frame& f : run.record.frames) {
        refused = refused || (f.text(0) == ".@." && f.text(3).rfind("Schritt 0 von 0", 0) == 0 &&
                              f.text(4) == "Zug 1: Setze die naechste Marke oder nimm eine weg" &&
                              f.text(5) == "Nicht ganz: \"1 2\" gewaehlt, richtig ist \"1 1\"");
    }
    EXPECT_TRUE(refused) << run.record.lastText();
    // One decision, tried twice.
    EXPECT_EQ(run.quiz.asked(), 1);
    EXPECT_EQ(run.quiz.right(), 1);
    EXPECT_EQ(run.quiz.wrong(), 1);
    // The right one was taken, and the next decision asked at once with the verdict above it.
    EXPECT_EQ(run.record.lastLine("Zug "), "Zug 2: Setze die naechste Marke oder nimm eine weg");
    EXPECT_TRUE(run.shown("Richtig"));
    EXPECT_EQ(run.record.lastLine("Schritt ").rfind("Schritt 1 von 1, Frage", 0), 0U);
    EXPECT_NE(run.record.lastLine("Schritt ").find(" - Schritte: 1, Fehler: 1, Tipps: 0"),
              std::string::npos)
        << run.record.lastLine("Schritt ");
}

TEST(PlayerQuestions, SelbstTipNamesTheRuleAndZLetsTheProgramMakeTheStep) {
    Session run(selbst(), keys("t z"), zuege, {false, 0}, false);
    EXPECT_TRUE(run.shown("Tipp: Die Marken kommen Zeile fuer Zeile"));
    EXPECT_TRUE(run.shown("Das Programm hat diesen Schritt gemacht."));
    EXPECT_EQ(run.quiz.tips(), 1);
    EXPECT_EQ(run.quiz.given(), 1);
    EXPECT_EQ(run.quiz.right(), 0);
    // z made the first step; the second is asked.
    EXPECT_EQ(run.record.lastLine("Zug "), "Zug 2: Setze die naechste Marke oder nimm eine weg");
    EXPECT_EQ(run.record.lastLine("Schritt ").rfind("Schritt 1 von 1, Frage", 0), 0U);
}

TEST(PlayerQuestions, TwoQuestionsAboutOneStepComeOneAfterTheOtherAndTheStepWithBothVerdicts) {
    StageRecord record;
    record.window = {80, 24};
    Marken view;
    view.zweiteFrage = true;
    watch::quiz quiz(raten());
    {
        // The first two steps right, then the third: r right, b wrong.
        watch::player<Zug> player({false, 0}, view, sprung,
                                  std::make_unique<ScriptedStage>(record, keys("\n n l \n n r b")),
                                  &quiz);
        for (const Zug& z : zuege) {
            player.step(z);
        }
    }
    EXPECT_EQ(quiz.asked(), 4);
    EXPECT_EQ(quiz.right(), 3);
    bool zweite = false;
    bool beide = false;
    for (const console::frame& f : record.frames) {
        zweite = zweite || (f.text(4) == "Frage 4: a, b oder c?" && f.text(5) == "Richtig" &&
                            f.text(3).rfind("Schritt 2 von 2, Frage", 0) == 0);
        beide = beide || (f.text(3).rfind("Schritt 3 von 3, angehalten", 0) == 0 &&
                          f.text(4) == "Richtig - Nicht ganz: \"b\" ist nicht a");
    }
    EXPECT_TRUE(zweite);
    EXPECT_TRUE(beide) << record.lastText();
}

TEST(PlayerQuestions, RatenTakesNoTipAndNoProgramStep) {
    Session run(raten(), keys("t z"), zuege, {false, 0}, false);
    EXPECT_EQ(run.quiz.tips(), 0);
    EXPECT_EQ(run.quiz.given(), 0);
    EXPECT_EQ(run.record.lastLine("Frage "), "Frage 1: Wohin kommt die naechste Marke?");
}

TEST(PlayerQuestions, SelbstEndsWithStepsMistakesTipsAndTheTime) {
    // Every step right but the third, tried wrong once; 1 s between the keys.
    // The first question shows at once, the last answer comes after eight keys.
    Session run(selbst(), keys("\n l \n \n r l l \n", 1000));
    EXPECT_EQ(run.quiz.wrong(), 1);
    EXPECT_EQ(run.record.lastLine("Schritte"), "Schritte: 4, Fehler: 1, Tipps: 0, Zeit: 8 s");
}

// The verdict halted the picture and was seen: beside the next question it would read as
// the verdict on that one.
TEST(PlayerQuestions, RatenShowsNoEarlierVerdictBesideTheNextQuestion) {
    Session run(raten(), keys("l \n n"), zuege, {false, 0}, false);
    ASSERT_TRUE(run.shown("Nicht ganz: \"1 2\" gewaehlt, richtig ist \"1 1\""));
    const console::frame& asking = run.record.frames.back();
    ASSERT_EQ(asking.text(4), "Frage 2: Wohin kommt die naechste Marke?");
    EXPECT_EQ(asking.text(5), "");
    EXPECT_EQ(asking.text(6), "");
}

// With --selbst the keys of a question are more than a line of 80 columns holds: the last go,
// ? stays, and its help lists them all.
TEST(PlayerQuestions, TheKeyLineKeepsTheHelpWhereNotAllKeysFit) {
    Session run(selbst(), keys(""), zuege, {false, 0}, false);
    const console::frame& asking = run.record.frames.back();
    ASSERT_EQ(asking.text(4).rfind("Zug 1: ", 0), 0U) << asking.text(4);
    EXPECT_EQ(asking.text(7),
              "Pfeile/hjkl Feld  Enter setzen  r wegnehmen  t Tipp  z Zug  ? Hilfe");
    // With --raten they all fit.
    Session guessing(raten(), keys(""), zuege, {false, 0}, false);
    EXPECT_EQ(guessing.record.frames.back().text(7),
              "Pfeile/hjkl Feld  Enter setzen  r wegnehmen  ? Hilfe  q/Esc ohne Bild");
}

TEST(PlayerQuestions, BackIsRefusedDuringAQuestionAndWorksOnceItIsAnswered) {
    Session run(raten(), keys("\n n b \n b"), zuege, {false, 0}, false);
    EXPECT_TRUE(
        run.shown("Zurueck geht es erst nach der Antwort: die Frage gilt dem neuesten Schritt."));
    // The second question was answered after the refused b (wrongly: the cursor on "1 1"),
    // and then b went back to step 1.
    EXPECT_EQ(run.quiz.asked(), 2);
    EXPECT_EQ(run.record.lastLine("Schritt ").rfind("Schritt 1 von 2, angehalten", 0), 0U)
        << run.record.lastLine("Schritt ");
}

TEST(PlayerQuestions, QuitDuringAQuestionEndsTheQuestionsAndThePicture) {
    Session run(raten(), keys("\n n q"));
    EXPECT_TRUE(run.record.left);
    EXPECT_FALSE(run.quiz.on());
    EXPECT_EQ(run.quiz.asked(), 1);
    // Only the first two steps were shown; the others went by unasked.
    EXPECT_EQ(run.stepsWhileShown, 2);
    EXPECT_EQ(run.view.gefragt, 2);
}

TEST(PlayerQuestions, HelpDuringAQuestionListsItsKeysAndAnyKeyClosesIt) {
    Session run(selbst(), keys("?"), zuege, {false, 0}, false);
    const std::string help = run.record.frames.back().text(0);
    EXPECT_EQ(help, "Tasten bei der Frage");
    std::string text;
    for (int row = 0; row < run.record.frames.back().rows(); ++row) {
        text += run.record.frames.back().text(row) + "\n";
    }
    EXPECT_NE(text.find("  t           ein Tipp: die Regel, nach der dieser Schritt geht\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  r           wegnehmen\n"), std::string::npos) << text;
    Session closed(selbst(), keys("? r"), zuege, {false, 0}, false);
    // The key that closed the help answered nothing.
    EXPECT_EQ(closed.quiz.wrong(), 0);
}

TEST(PlayerQuestions, ATooSmallWindowHoldsTheQuestionUntilItGrows) {
    std::vector<StageEvent> events{{0, console::noKey, {30, 5}}, {500, console::noKey, {80, 24}}};
    const std::vector<StageEvent> answer = keys("\n");
    events.insert(events.end(), answer.begin(), answer.end());
    Session run(raten(), events, zuege, {false, 0}, false);
    EXPECT_TRUE(run.shown("Fenster zu klein: mindestens"));
    EXPECT_EQ(run.quiz.right(), 1);
}

TEST(PlayerQuestions, WithoutAQuizTheViewIsNeverAsked) {
    StageRecord record;
    Marken view;
    {
        watch::player<Zug> player({false, 0}, view, sprung,
                                  std::make_unique<ScriptedStage>(record, keys("")));
        for (const Zug& z : zuege) {
            player.step(z);
        }
    }
    EXPECT_EQ(view.gefragt, 0);
}

TEST(PlayerQuestions, SpreadQuestionsAreAskedOnlyAtTheirDecisionsAndTheOthersRunAsUsual) {
    watch::quizPlan plan = raten();
    plan.count = 2;
    // Ten decisions: the two questions go to decisions 3 and 8.
    std::vector<Zug> lang;
    for (int i = 0; i < 5; ++i) {
        lang.push_back({true, i % 3, i / 3});
        lang.push_back({false, i % 3, i / 3});
    }
    StageRecord record;
    record.window = {80, 24};
    Marken view;
    watch::quiz quiz(plan);
    quiz.expect(10);
    std::vector<long long> askedAt;
    {
        watch::player<Zug> player({false, 0}, view, sprung,
                                  std::make_unique<ScriptedStage>(record, keys("r _ r _")), &quiz);
        for (const Zug& z : lang) {
            const long long before = quiz.asked();
            player.step(z);
            if (quiz.asked() != before) {
                askedAt.push_back(player.madeSteps());
            }
        }
    }
    EXPECT_EQ(askedAt, (std::vector<long long>{3, 8}));
    EXPECT_EQ(quiz.asked(), 2);
}

} // namespace
