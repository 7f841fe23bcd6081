// The picture player driven by scripted keys on a stage with a clock of its own: what each
// key does, paused and running, at the ends of the history and of the speeds, when the
// window changes, and when the algorithm is over.
#include "common/testing/scripted_stage.h"
#include "common/watch/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A picture of one number: the sum of the steps shown so far. Every tenth step is a large
// one (see stepNumber), and those matter, so that s has somewhere to go.
class Summe : public watch::view<int> {
  public:
    void forward(const int& step) override { sum += step; }
    void back(const int& step) override { sum -= step; }
    void draw(console::frame& out, const watch::playerState& state, const int* current) override {
        out.put("Summe " + std::to_string(sum));
        out.endLine();
        out.put(current == nullptr ? std::string("vor dem ersten Schritt")
                                   : "Schritt " + std::to_string(*current) +
                                         (state.ended && state.step == state.made ? ", Ende" : ""));
        out.endLine();
    }
    std::vector<console::windowSize> sizes() const override { return {{40, 2}}; }
    bool matters(const int& step) const override { return step >= 100; }
    std::string legend() const override {
        return "Summe: was alle Schritte bis hierher zusammen ergeben, eine ganze Zahl";
    }

    long long sum = 0;
};

// Where s goes in it.
constexpr watch::jumpTarget summenSprung{"naechste grosse Zahl", "zur naechsten grossen Zahl"};

// The steps 1, 2, 3, ..., n, with 10 * k at every tenth step.
int stepNumber(int i) {
    return i % 10 == 0 ? 10 * i : i;
}
long long sumOfSteps(int n) {
    long long sum = 0;
    for (int i = 1; i <= n; ++i) {
        sum += stepNumber(i);
    }
    return sum;
}

// One session: the player on a scripted stage, the algorithm making `steps` steps, then done.
// Each step takes a microsecond of the stage's clock, as an algorithm's work takes time: a
// running picture looks at the clock only now and then, and it must still see time pass.
struct Session {
    StageRecord record;
    Summe view;
    long long shownAtLeave = -1;
    int stepsWhileShown = 0;
    watch::clock::duration watched{};

    Session(watch::settings start, std::vector<StageEvent> events, int steps, bool ends = true) {
        watch::player<int> player(start, view, summenSprung,
                                  std::make_unique<ScriptedStage>(record, std::move(events)));
        for (int i = 1; i <= steps; ++i) {
            if (player.showing()) {
                stepsWhileShown = i;
            }
            record.now += std::chrono::microseconds(1);
            player.step(stepNumber(i));
        }
        if (ends) {
            player.finish();
        }
        shownAtLeave = player.shownStep();
        watched = player.watchTime();
    }

    // The status lines of every frame, "Schritt k von m, ..." cut after the counts.
    std::vector<std::string> states() const {
        std::vector<std::string> result;
        for (const console::frame& f : record.frames) {
            for (int row = 0; row < f.rows(); ++row) {
                const std::string line = f.text(row);
                if (line.rfind("Schritt ", 0) == 0 && line.find(" von ") != std::string::npos) {
                    result.push_back(line.substr(0, line.find(',')));
                }
            }
        }
        return result;
    }
    std::string lastState() const { return states().empty() ? "" : states().back(); }
    // The player's own line `i` (0: the status line) of the last frame.
    std::string ownLine(int i) const {
        const console::frame& last = record.frames.back();
        return last.text(last.rows() - watch::playerCore::ownRows + i);
    }
    // The status of frame `i`, cut after the counts.
    std::string stateOf(std::size_t i) const {
        const console::frame& f = record.frames[i];
        const std::string line = f.text(f.rows() - watch::playerCore::ownRows);
        return line.substr(0, line.find(','));
    }
    std::string statusLine() const { return record.lastLine("Schritt "); }
};

const watch::settings paused{true, 100};

TEST(PlayerKeys, PausedStartShowsStepZeroAndNAndEnterStepOnce) {
    Session run(paused, keys("n \n n q"), 10);
    const std::vector<std::string> states = run.states();
    ASSERT_GE(states.size(), 4U);
    EXPECT_EQ(states.front(), "Schritt 0 von 0");
    EXPECT_NE(std::find(states.begin(), states.end(), "Schritt 3 von 3"), states.end());
    EXPECT_EQ(run.lastState(), "Schritt 3 von 3");
    EXPECT_TRUE(run.record.left);
    // q leaves the picture; the algorithm runs on to its end unshown.
    EXPECT_EQ(run.stepsWhileShown, 3);
    EXPECT_EQ(run.record.droppedKeys, 1);
}

TEST(PlayerKeys, TypedAheadKeysAreDroppedBeforeTheFirstPictureShows) {
    Session run(paused, keys("n q"), 10);
    EXPECT_EQ(run.record.droppedKeys, 1);
    // So a key pressed as soon as the picture shows is the picture's.
    EXPECT_EQ(run.record.framesBeforeDrop, 0U);
}

TEST(PlayerKeys, BackUndoesTheStepsAndForwardReplaysThemBeforeTheAlgorithmGoesOn) {
    Session run(paused, keys("n n n b b"), 10, false);
    EXPECT_EQ(run.lastState(), "Schritt 1 von 3");
    EXPECT_EQ(run.record.lastLine("Summe"), "Summe 1");

    Session again(paused, keys("n n n b b n n n"), 10, false);
    EXPECT_EQ(again.lastState(), "Schritt 4 von 4");
    EXPECT_EQ(again.record.lastLine("Summe"), "Summe " + std::to_string(sumOfSteps(4)));
}

TEST(PlayerKeys, BackStopsAtTheStart) {
    Session run(paused, keys("n b b b"), 10, false);
    EXPECT_EQ(run.lastState(), "Schritt 0 von 1");
    EXPECT_EQ(run.record.lastLine("Summe"), "Summe 0");
    EXPECT_EQ(run.record.lastLine("vor"), "vor dem ersten Schritt");
}

TEST(PlayerKeys, BackStopsAtTheOldestKeptStepWithItsOwnPanelAndSaysSo) {
    const int made = static_cast<int>(watch::playerCore::kept) + 500;
    std::vector<StageEvent> events = keys(std::to_string(made) + "\n");
    const std::vector<StageEvent> back = keys(std::string(watch::playerCore::kept + 5, 'b'));
    events.insert(events.end(), back.begin(), back.end());
    Session run(paused, events, made + 10, false);
    const long long oldest = made - static_cast<long long>(watch::playerCore::kept) + 1;
    EXPECT_EQ(run.lastState(),
              "Schritt " + std::to_string(oldest) + " von " + std::to_string(made));
    EXPECT_EQ(run.record.lastLine("Summe"),
              "Summe " + std::to_string(sumOfSteps(static_cast<int>(oldest))));
    EXPECT_EQ(
        run.record.lastLine("Schritt " + std::to_string(stepNumber(static_cast<int>(oldest)))),
        "Schritt " + std::to_string(stepNumber(static_cast<int>(oldest))));
    EXPECT_NE(run.record.lastText().find("Aeltere Schritte sind nicht gespeichert"),
              std::string::npos)
        << run.record.lastText();
}

TEST(PlayerKeys, QuitAndEscapeAndTheEndOfTheKeysLeaveThePictureAtOnce) {
    for (const int key : {int{'q'}, int{'Q'}, console::escapeKey}) {
        std::vector<StageEvent> events = keys("n");
        events.push_back({1, key});
        Session run(paused, events, 10);
        EXPECT_TRUE(run.record.left);
        EXPECT_EQ(run.stepsWhileShown, 1) << key;
    }
    Session ended(paused, keys("n n"), 10);
    EXPECT_TRUE(ended.record.left);
    EXPECT_EQ(ended.stepsWhileShown, 2);
}

TEST(PlayerKeys, KeysWithoutAMeaningChangeNothing) {
    Session run(paused, keys("n x X z # n"), 10, false);
    const std::vector<std::string> states = run.states();
    EXPECT_EQ(run.lastState(), "Schritt 2 von 2");
    for (const std::string& state : states) {
        EXPECT_NE(state, "Schritt 0 von 1") << "a key without meaning stepped back";
    }
}

TEST(PlayerKeys, PlusAndMinusChangeTheSpeedShownAndStopAtBothEnds) {
    Session faster({true, 100}, keys("+"), 3, false);
    EXPECT_NE(faster.statusLine().find("Pause je Schritt: 50 ms"), std::string::npos)
        << faster.statusLine();
    Session slowest({true, 2000}, keys("- -"), 3, false);
    EXPECT_NE(slowest.statusLine().find("Pause je Schritt: 2000 ms"), std::string::npos)
        << slowest.statusLine();
    Session fastest({true, 0}, keys("+ +"), 3, false);
    EXPECT_NE(fastest.statusLine().find("ohne Pause"), std::string::npos) << fastest.statusLine();
}

TEST(PlayerKeys, BackWhileRunningStopsThePictureOneStepEarlier) {
    // Steps come every 100 ms; b after the third goes back to the second and stays there.
    Session run({false, 100}, {{350, 'b'}}, 10, false);
    EXPECT_EQ(run.lastState(), "Schritt 2 von 3");
    EXPECT_EQ(run.ownLine(0), "Schritt 2 von 3, angehalten, Pause je Schritt: 100 ms");
    // The algorithm waited there until the keyboard went.
    EXPECT_EQ(run.stepsWhileShown, 3);
}

TEST(PlayerKeys, LeertasteAfterBackShowsTheStepsTakenBackAgainAtTheChosenSpeed) {
    std::vector<StageEvent> events{{350, 'b'}, {0, 'b'}, {0, 'b'}, {1, ' '}};
    Session run({false, 100}, events, 5, false);
    // From the last frame of step 0 on: Leertaste shows step 1 at once, then each step again
    // in a frame of its own and the algorithm's next ones, every frame a pause after the one
    // before.
    std::size_t from = run.record.frames.size();
    while (from > 0 && run.stateOf(from - 1) != "Schritt 0 von 3") {
        --from;
    }
    ASSERT_GT(from, 0U);
    --from;
    std::vector<std::string> shown;
    for (std::size_t i = from; i < run.record.frames.size(); ++i) {
        shown.push_back(run.stateOf(i));
        if (i > from + 1) {
            const auto pause = run.record.shownAt[i] - run.record.shownAt[i - 1];
            EXPECT_GE(pause, std::chrono::milliseconds(99)) << shown.back();
            EXPECT_LE(pause, std::chrono::milliseconds(101)) << shown.back();
        }
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Schritt 0 von 3", "Schritt 1 von 3", "Schritt 2 von 3",
                                        "Schritt 3 von 3", "Schritt 4 von 4", "Schritt 5 von 5"}));
}

TEST(PlayerKeys, RunningWaitsTheDelayBetweenSteps) {
    Session run({false, 200}, {}, 5, false);
    // Five steps, each followed by its pause, before the keyboard's end leaves.
    EXPECT_GE(run.record.now.time_since_epoch(), std::chrono::milliseconds(1000));
    EXPECT_EQ(run.stepsWhileShown, 5);
}

TEST(PlayerKeys, LeertastePausesARunningPictureAndGoesOn) {
    // The first step comes after 100 ms, the second would after 200: paused between them,
    // then n steps once more.
    std::vector<StageEvent> events{{150, ' '}};
    const std::vector<StageEvent> more = keys("n");
    events.insert(events.end(), more.begin(), more.end());
    Session run({false, 100}, events, 10, false);
    EXPECT_EQ(run.lastState(), "Schritt 2 von 2");
}

TEST(PlayerKeys, WithoutDelayLeertasteAndQStillAct) {
    Session paused0({false, 0}, {{5, ' '}}, 100000, false);
    EXPECT_LT(paused0.stepsWhileShown, 100000);
    EXPECT_TRUE(paused0.record.left);
    Session quit({false, 0}, {{5, 'q'}}, 100000, false);
    EXPECT_LT(quit.stepsWhileShown, 100000);
}

struct Fast {
    const char* name;
    watch::settings start;
    std::vector<StageEvent> keys;
};

void PrintTo(const Fast& f, std::ostream* os) {
    *os << f.name;
}

class PlayerFast : public testing::TestWithParam<Fast> {};

TEST_P(PlayerFast, LeertastePausesAtTheStepLastShown) {
    Session run(GetParam().start, GetParam().keys, 100000, false);
    std::string running;
    std::string paused;
    for (std::size_t i = 0; i < run.record.frames.size() && paused.empty(); ++i) {
        const console::frame& f = run.record.frames[i];
        const std::string status = f.text(f.rows() - watch::playerCore::ownRows);
        (status.find(", angehalten,") != std::string::npos ? paused : running) = run.stateOf(i);
    }
    ASSERT_NE(running, "");
    // Not one step more than the picture showed while it ran.
    EXPECT_EQ(paused, running);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, PlayerFast,
    testing::Values(Fast{"WithoutPause", {false, 0}, {{5, ' '}}},
                    // + past 10 ms: ten steps to a frame.
                    Fast{"TenStepsToAFrame", {false, 10}, {{1, '+'}, {200, ' '}}}),
    testing::PrintToStringParamName());

TEST(PlayerKeys, JumpStopsAtTheFirstStepWhenThatMatters) {
    StageRecord record;
    Summe view;
    {
        watch::player<int> player(paused, view, summenSprung,
                                  std::make_unique<ScriptedStage>(record, keys("s")));
        // Steps of 100 and more matter.
        for (const int step : {100, 1, 2, 3}) {
            player.step(step);
        }
    }
    const console::frame& last = record.frames.back();
    const std::string status = last.text(last.rows() - watch::playerCore::ownRows);
    EXPECT_EQ(status.substr(0, status.find(',')), "Schritt 1 von 1") << status;
}

TEST(PlayerKeys, HeldKeysAreFoldedIntoOneDrawing) {
    Session run(paused, keys("nnnnnnnnnn", 0), 20, false);
    // The first picture, the one after the first key, and one for all the keys typed while
    // it was drawn; not one for each.
    EXPECT_LE(run.record.frames.size(), 4U);
    EXPECT_EQ(run.lastState(), "Schritt 10 von 10");
}

TEST(PlayerKeys, JumpRunsOnToTheNextStepThatMattersAndPauses) {
    Session run(paused, keys("n s"), 40, false);
    EXPECT_EQ(run.lastState(), "Schritt 10 von 10");
    Session twice(paused, keys("s s"), 40, false);
    EXPECT_EQ(twice.lastState(), "Schritt 20 von 20");
}

TEST(PlayerKeys, NumberAndEnterGoToThatStepForwardOrBack) {
    Session forward(paused, keys("25\n"), 40, false);
    EXPECT_EQ(forward.lastState(), "Schritt 25 von 25");
    Session back(paused, keys("25\n 7\n"), 40, false);
    EXPECT_EQ(back.lastState(), "Schritt 7 von 25");
    EXPECT_EQ(back.record.lastLine("Summe"), "Summe " + std::to_string(sumOfSteps(7)));
    // Escape takes back a number half typed, and nothing else.
    Session cancelled(paused, std::vector<StageEvent>{{0, '3'}, {0, console::escapeKey}, {0, 'n'}},
                      40, false);
    EXPECT_EQ(cancelled.lastState(), "Schritt 1 von 1");
}

struct NumberKeys {
    const char* name;
    std::vector<StageEvent> keys;
    std::string state;
};

void PrintTo(const NumberKeys& k, std::ostream* os) {
    *os << k.name;
}

class PlayerNumber : public testing::TestWithParam<NumberKeys> {};

TEST_P(PlayerNumber, IsTypedTakenBackOrDroppedAsTheKeysSay) {
    Session run(paused, GetParam().keys, 40, false);
    EXPECT_EQ(run.lastState(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerNumber,
    testing::Values(NumberKeys{"EnterGoes", keys("25\n"), "Schritt 25 von 25"},
                    NumberKeys{"BackAndForwardInTheHistory", keys("25\n7\n20\n"),
                               "Schritt 20 von 25"},
                    NumberKeys{"ZeroIsTheStart", keys("25\n0\n"), "Schritt 0 von 25"},
                    NumberKeys{"BackspaceTakesBackTheLastDigit", keys("25\b\n"), "Schritt 2 von 2"},
                    NumberKeys{"DeleteTakesBackTheLastDigit", keys("25\x7f\n"), "Schritt 2 von 2"},
                    // Any other key drops the number and does what it always does.
                    NumberKeys{"AStepKeyDropsTheNumberAndSteps", keys("3n"), "Schritt 1 von 1"},
                    NumberKeys{"EscapeDropsTheNumberOnly",
                               std::vector<StageEvent>{{1, '3'}, {1, console::escapeKey}, {1, 'n'}},
                               "Schritt 1 von 1"}),
    testing::PrintToStringParamName());

TEST(PlayerNumber, TypedWhileRunningWaitsForItsEnterAcrossThePauses) {
    // Steps every 100 ms; "2" after the first, Enter after the third.
    Session run({false, 100}, {{150, '2'}, {200, '\n'}}, 10, false);
    EXPECT_EQ(run.lastState(), "Schritt 2 von 3");
    EXPECT_EQ(run.stepsWhileShown, 3);
}

TEST(PlayerNumber, GoingBackWhileRunningPausesThere) {
    // Steps every 100 ms; "1" and Enter after the third.
    Session run({false, 100}, {{350, '1'}, {1, '\n'}}, 10, false);
    EXPECT_EQ(run.lastState(), "Schritt 1 von 3");
    EXPECT_EQ(run.ownLine(0), "Schritt 1 von 3, angehalten, Pause je Schritt: 100 ms");
    EXPECT_EQ(run.stepsWhileShown, 3);
}

TEST(PlayerEnd, LeertasteAtTheEndKeepsTheEndAndEnterClosesIt) {
    Session run({false, 10}, keys("_\n", 100), 5);
    EXPECT_TRUE(run.record.left);
    EXPECT_EQ(run.shownAtLeave, 5);
    EXPECT_NE(run.ownLine(0).find(", zu Ende,"), std::string::npos) << run.ownLine(0);
}

TEST(PlayerLines, StatusMessageKeysAndLegendEachStandOnALineOfTheirOwnUnderThePicture) {
    Session session(paused, keys("n"), 3, false);
    const console::frame& last = session.record.frames.back();
    ASSERT_EQ(last.rows(), 2 + watch::playerCore::ownRows);
    EXPECT_EQ(last.text(0), "Summe 1");
    EXPECT_EQ(last.text(2), "Schritt 1 von 1, angehalten, Pause je Schritt: 100 ms");
    EXPECT_EQ(last.text(3), "");
    EXPECT_EQ(last.text(4).rfind("Leertaste Pause/weiter", 0), 0U) << last.text(4);
    EXPECT_EQ(last.text(5).rfind("Zahl+Enter zu Schritt", 0), 0U) << last.text(5);
    EXPECT_EQ(last.text(6), Summe().legend());
    for (int row = 0; row < last.rows(); ++row) {
        EXPECT_LE(last.text(row).size(), static_cast<std::size_t>(watch::playerCore::ownColumns))
            << last.text(row);
    }
}

TEST(PlayerLines, AMessageStandsUntilTheNextKey) {
    // After the end, a step number past it is answered on the message line.
    Session run({false, 10}, keys("99\n", 200), 5);
    EXPECT_EQ(run.ownLine(1), "Es gibt nur 5 Schritte");
    Session next({false, 10}, keys("99\n x", 200), 5);
    EXPECT_EQ(next.ownLine(1), "Zu Ende: n und b blaettern, Enter, q oder Esc schliessen das Bild");
}

TEST(PlayerLines, SeveralStepsToAFrameSayHowManyInTheStatusLine) {
    // Without a pause a frame comes every sixtieth of a second, with the steps made since.
    Session run({false, 0}, {}, 200000, false);
    std::size_t said = 0;
    long long before = -1;
    for (const console::frame& f : run.record.frames) {
        const std::string status = f.text(f.rows() - watch::playerCore::ownRows);
        const long long step = std::stoll(status.substr(8));
        const std::size_t open = status.find(" (");
        if (before > 0 && step > before + 1) {
            ASSERT_NE(open, std::string::npos) << status;
            EXPECT_EQ(status.substr(open),
                      " (" + std::to_string(step - before) + " Schritte je Bild)");
            ++said;
        }
        before = step;
    }
    EXPECT_GT(said, 2U);
}

TEST(PlayerLines, NoLineIsWiderThanTheNarrowestWindowWhileRunningOnWithoutPause) {
    // Running on to a step far ahead at tempo 0, the status line names the step, the speed
    // and the steps to a frame: more than the 72 columns of the narrowest window.
    std::vector<StageEvent> events{{0, console::noKey, {watch::playerCore::ownColumns, 40}}};
    const std::vector<StageEvent> go = keys("1500000\n");
    events.insert(events.end(), go.begin(), go.end());
    Session run({true, 0}, events, 1500000, false);
    EXPECT_EQ(run.lastState(), "Schritt 1500000 von 1500000");
    bool cut = false;
    for (const console::frame& f : run.record.frames) {
        for (int row = 0; row < f.rows(); ++row) {
            const std::string line = f.text(row);
            ASSERT_LE(line.size(), static_cast<std::size_t>(watch::playerCore::ownColumns)) << line;
            cut = cut ||
                  (line.rfind("Schritt ", 0) == 0 && line.find("laeuft vor") != std::string::npos &&
                   line.size() == static_cast<std::size_t>(watch::playerCore::ownColumns));
        }
    }
    // The status line was there, cut at the window's edge.
    EXPECT_TRUE(cut);
}

TEST(PlayerKeys, HelpWrapsTheLegendToTheWindow) {
    std::vector<StageEvent> events{{0, console::noKey, {72, 40}}};
    const std::vector<StageEvent> help = keys("?");
    events.insert(events.end(), help.begin(), help.end());
    Session session(paused, events, 3, false);
    const console::frame& shown = session.record.frames.back();
    for (int row = 0; row < shown.rows(); ++row) {
        EXPECT_LE(shown.text(row).size(), 72U) << shown.text(row);
    }
    // Broken at a blank, nothing of it cut.
    EXPECT_NE(session.record.lastText().find(
                  "Zeichen im Bild: Summe: was alle Schritte bis hierher zusammen ergeben,\neine "
                  "ganze Zahl\n"),
              std::string::npos)
        << session.record.lastText();
    // And under it what the marks of every picture's code mean.
    EXPECT_NE(session.record.lastText().find(
                  "ganze Zahl\nIm Code: > die Zeile des Schritts im innersten Aufruf, * die "
                  "Zeile, die\nzu ihm fuehrte: im selben Aufruf, oder beim Aufrufer, wo ein "
                  "Aufruf eben\nbeginnt\n"),
              std::string::npos)
        << session.record.lastText();
}

TEST(PlayerKeys, HelpShowsWholeWhereTheWindowsSizeIsUnknown) {
    StageRecord record;
    record.window = {0, 0};
    Summe view;
    {
        watch::player<int> player(paused, view, summenSprung,
                                  std::make_unique<ScriptedStage>(record, keys("?")));
        player.step(1);
    }
    const std::string shown = record.lastText();
    EXPECT_EQ(shown.rfind("Tasten im Bild\n", 0), 0U) << shown;
    EXPECT_NE(shown.find("\nEine beliebige Taste schliesst diese Hilfe.\n"), std::string::npos)
        << shown;
}

TEST(PlayerKeys, HelpShowsOverThePictureUntilAnyKey) {
    Session run(paused, keys("?"), 3, false);
    EXPECT_NE(run.record.lastText().find("Tasten im Bild"), std::string::npos);
    EXPECT_NE(run.record.lastText().find("weiter bis zur naechsten grossen Zahl, dann anhalten"),
              std::string::npos);
    Session closed(paused, keys("? n"), 3, false);
    EXPECT_EQ(closed.record.lastText().find("Tasten im Bild"), std::string::npos);
    // The key that closed the help did not step.
    EXPECT_EQ(closed.lastState(), "Schritt 0 von 0");
}

TEST(PlayerEnd, TheLastPictureStaysUntilEnterAndBStepsBackFromIt) {
    Session run({false, 10}, keys("b b n", 100), 5);
    EXPECT_EQ(run.lastState(), "Schritt 4 von 5");
    EXPECT_NE(run.record.lastText().find("Zu Ende"), std::string::npos);

    Session closed({false, 10}, keys("b \n", 100), 5);
    EXPECT_TRUE(closed.record.left);
    EXPECT_EQ(closed.shownAtLeave, 4);
    // At the end the picture says how it ended.
    Session end({false, 10}, {}, 5);
    EXPECT_NE(end.record.lastText().find("Schritt 5, Ende"), std::string::npos)
        << end.record.lastText();
}

TEST(PlayerSpeed, SeveralStepsToAFrameDrawOnlyEveryKthStep) {
    // Past 10 ms: 10 steps to a frame.
    Session run({false, 10}, keys("+", 5), 200, false);
    std::vector<std::string> states = run.states();
    ASSERT_GE(states.size(), 5U);
    int tens = 0;
    for (const std::string& s : states) {
        const long long step = std::stoll(s.substr(8));
        tens += step > 20 && step % 10 == 0 ? 1 : 0;
        if (step > 20) {
            EXPECT_EQ(step % 10, 0) << s;
        }
    }
    EXPECT_GT(tens, 5);
}

TEST(PlayerTime, EveryWaitCountsAsWatchingTheFirstToo) {
    // Five seconds before the first key, two more before the second, a third at the end.
    const std::vector<StageEvent> events{{5000, 'n'}, {2000, 'n'}, {3000, 'q'}};
    Session run(paused, events, 10);
    EXPECT_GE(run.watched, std::chrono::milliseconds(9990));
    EXPECT_LT(run.watched, std::chrono::milliseconds(10100));
    // The end stays four seconds before Enter closes it.
    Session end({false, 10}, {{4000, '\n'}}, 3);
    EXPECT_GE(end.watched, std::chrono::milliseconds(3990));
    EXPECT_LT(end.watched, std::chrono::milliseconds(4100));
}

TEST(PlayerSpeed, WithoutDelayTheClockIsReadEveryFewThousandStepsAndForEachFrame) {
    constexpr int steps = 200000;
    Session run({false, 0}, {}, steps, false);
    ASSERT_EQ(run.stepsWhileShown, steps);
    ASSERT_GT(run.record.frames.size(), 1U);
    // A look costs what hundreds of steps cost: not one a step, as a frame is due only 60
    // times a second. A frame takes five: whether it is due, the drawing's begin and end,
    // and the look for typed keys after it (timed as the picture's too).
    EXPECT_LE(run.record.looks, steps / watch::playerCore::stepsPerLook +
                                    5 * static_cast<long long>(run.record.frames.size()) + 3);
}

TEST(PlayerWindow, APictureForAFileHasTheViewsFirstLayoutAndAtLeast80By24) {
    struct Room {
        std::vector<console::windowSize> layouts;
        int columns;
        int rows;
    };
    const int own = watch::playerCore::ownRows;
    for (const Room& r : {Room{{}, 80, 24},
                          // A small layout: the usual terminal, which it and the player fit.
                          Room{{{40, 10}}, 80, 24},
                          // A large one, the player's lines under it; the others do not count.
                          Room{{{100, 30}, {200, 60}}, 100, 30 + own}}) {
        const console::windowSize room = watch::pictureRoom(r.layouts);
        EXPECT_EQ(room.columns, r.columns) << r.layouts.size();
        EXPECT_EQ(room.rows, r.rows) << r.layouts.size();
    }
}

TEST(PlayerWindow, TooSmallAWindowSaysWhatFitsAndTheAlgorithmWaits) {
    std::vector<StageEvent> events{{0, console::noKey, {30, 5}}};
    events.push_back({500, console::noKey, {100, 40}});
    Session run({false, 10}, events, 3, false);
    // Wrapped at blanks to the 30 columns there are.
    bool said = false;
    for (const console::frame& f : run.record.frames) {
        said =
            said || (f.text(0) == "Fenster zu klein: mindestens" && f.text(1) == "72 x 7 Zeichen");
    }
    EXPECT_TRUE(said);
    // All three steps were still shown once the window had grown.
    EXPECT_EQ(run.stepsWhileShown, 3);
    EXPECT_GE(run.record.now.time_since_epoch(), std::chrono::milliseconds(500));
}

TEST(PlayerWindow, TooSmallAWindowIsDrawnWholeAgainOnAKeyAndSaysSo) {
    std::vector<StageEvent> events{
        {0, console::noKey, {30, 5}}, {10, 'x'}, {490, console::noKey, {100, 40}}};
    Session run({false, 10}, events, 3, false);
    EXPECT_EQ(run.record.wholeRedraws, 1);
    // The message at the key, then the picture once the window had grown.
    std::vector<std::string> said;
    for (const console::frame& f : run.record.frames) {
        if (f.text(0).rfind("Fenster zu klein", 0) == 0) {
            said.push_back(f.text(2) + "|" + f.text(3));
        }
    }
    EXPECT_EQ(said, (std::vector<std::string>(2, "Taste: neu zeichnen, q/Esc:|ohne Bild")));
    EXPECT_EQ(run.stepsWhileShown, 3);
}

TEST(PlayerWindow, AContinueAfterAStopDrawsThePictureAgainAtOnce) {
    std::vector<StageEvent> events = keys("n");
    events.push_back({1, console::noKey, {0, 0}, true});
    Session run(paused, events, 3, false);
    ASSERT_GE(run.record.frames.size(), 3U);
    const console::frame& last = run.record.frames.back();
    const console::frame& before = run.record.frames[run.record.frames.size() - 2];
    EXPECT_EQ(last.lines(), before.lines());
}

} // namespace
