// The watch layer's pieces: the trace lines, the speeds of the picture, the sign of life's
// line, the message of a window too small, and one run as its plan says.
#include "common/testing/capture.h"
#include "common/testing/scripted_stage.h"
#include "common/watch/player.h"
#include "common/watch/progress.h"
#include "common/watch/run.h"
#include "common/watch/trace.h"
#include "common/wrapped.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(WatchTrace, LineHoldsTheWordAndBothNumbers) {
    EXPECT_EQ(watch::traceLine("setzen", 1, 3), "setzen 1 3\n");
    EXPECT_EQ(watch::traceLine("freigeben", 10, 0), "freigeben 10 0\n");
    EXPECT_EQ(watch::traceLine("x", LLONG_MIN, LLONG_MAX),
              "x -9223372036854775808 9223372036854775807\n");
}

// The writer and fputs share stdout, and the flush between them keeps their order. The last line
// has no flush of its own, so it must be out by the time the writer goes at the end of the lambda.
TEST(WatchTrace, WriterKeepsTheOrderWithWhatIsPrintedAfterItsFlush) {
    const std::string text = printedBy([] {
        watch::traceWriter out(stdout);
        for (int i = 0; i < 5000; ++i) {
            out.line("vergleichen", i, i + 1);
        }
        out.flush();
        std::fputs("danach\n", stdout);
        out.line("tauschen", 1, 2);
    });
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        expected += watch::traceLine("vergleichen", i, i + 1);
    }
    EXPECT_EQ(text, expected + "danach\ntauschen 1 2\n");
}

// A null reason stands for a search that took place, and adds no second line.
TEST(WatchSearchTime, IsFollowedByWhyThereWasNoSearch) {
    EXPECT_EQ(printedBy([] {
                  watch::printSearchTime(42, nullptr);
                  watch::printSearchTime(0, "Ohne Suche.");
              }),
              "Zeit der Suche: 42 ms\nZeit der Suche: 0 ms\nOhne Suche.\n");
}

struct Fit {
    const char* name;
    int columns;
    std::string line;
};

void PrintTo(const Fit& f, std::ostream* os) {
    *os << f.name;
}

class WatchProgressFit : public testing::TestWithParam<Fit> {};

// The tail goes first; a window narrower than the first part cuts it.
TEST_P(WatchProgressFit, DropsPartsFromTheEndUntilTheLineFits) {
    // The parts are 21, 27, 17 and 19 characters long, so the line can end after 21, 48, 65 or 84.
    // A width of 79 therefore gives 65 characters, 48 is just enough for two parts, and 20 cuts
    // the last letter off the first.
    const std::vector<std::string> parts{"Suche laeuft seit 4 s", ": 22786048 Aufrufe von dame",
                                         ", 12 Damen stehen", " - Strg+C bricht ab"};
    EXPECT_EQ(watch::fitParts(parts, GetParam().columns), GetParam().line);
    EXPECT_LE(static_cast<int>(watch::fitParts(parts, GetParam().columns).size()),
              GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, WatchProgressFit,
    testing::Values(Fit{"Wide", 100,
                        "Suche laeuft seit 4 s: 22786048 Aufrufe von dame, 12 Damen stehen - "
                        "Strg+C bricht ab"},
                    Fit{"EightyColumns", 79,
                        "Suche laeuft seit 4 s: 22786048 Aufrufe von dame, 12 Damen stehen"},
                    Fit{"Forty", 48, "Suche laeuft seit 4 s: 22786048 Aufrufe von dame"},
                    Fit{"Narrow", 30, "Suche laeuft seit 4 s"},
                    Fit{"Narrowest", 20, "Suche laeuft seit 4 "}),
    testing::PrintToStringParamName());

struct Speeds {
    const char* name;
    watch::speed from;
    std::string keys;
    std::vector<std::string> texts;
};

void PrintTo(const Speeds& s, std::ostream* os) {
    *os << s.name;
}

class WatchSpeed : public testing::TestWithParam<Speeds> {};

TEST_P(WatchSpeed, PlusAndMinusGoThroughTheLadderInOrder) {
    watch::speed now = GetParam().from;
    std::vector<std::string> texts;
    // The speed carries over from key to key, so a row is a walk and not a set of single steps. A
    // key other than + counts as minus.
    for (char key : GetParam().keys) {
        now = key == '+' ? watch::faster(now) : watch::slower(now);
        texts.push_back(watch::speedText(now));
    }
    EXPECT_EQ(texts, GetParam().texts);
}

// Both ends of the ladder hold: minus at 2000 ms stays there, and plus at {0, 0} stays without a
// pause. A delay between two rungs goes to the neighbour in the key's direction: 150 ms becomes
// 100 with plus, and minus then gives 200, not 150 again.
INSTANTIATE_TEST_SUITE_P(
    Keys, WatchSpeed,
    testing::Values(
        Speeds{"FromTheDefault",
               {100, 1},
               "+--",
               {"Pause je Schritt: 50 ms", "Pause je Schritt: 100 ms", "Pause je Schritt: 200 ms"}},
        Speeds{"SlowestStays",
               {2000, 1},
               "-+",
               {"Pause je Schritt: 2000 ms", "Pause je Schritt: 1000 ms"}},
        Speeds{"PastTenMillisecondsSeveralStepsToAFrame",
               {10, 1},
               "+++++",
               {"10 Schritte je Bild", "100 Schritte je Bild", "1000 Schritte je Bild",
                "10000 Schritte je Bild", "ohne Pause"}},
        Speeds{"FastestStaysAndComesBack",
               {0, 0},
               "+--",
               {"ohne Pause", "10000 Schritte je Bild", "1000 Schritte je Bild"}},
        Speeds{"TheWholeLadder",
               {2000, 1},
               "++++++++++++",
               {"Pause je Schritt: 1000 ms", "Pause je Schritt: 500 ms", "Pause je Schritt: 200 ms",
                "Pause je Schritt: 100 ms", "Pause je Schritt: 50 ms", "Pause je Schritt: 20 ms",
                "Pause je Schritt: 10 ms", "10 Schritte je Bild", "100 Schritte je Bild",
                "1000 Schritte je Bild", "10000 Schritte je Bild", "ohne Pause"}},
        Speeds{"FromADelayOffTheLadder",
               {150, 1},
               "+-",
               {"Pause je Schritt: 100 ms", "Pause je Schritt: 200 ms"}}),
    testing::PrintToStringParamName());

TEST(WatchSpeed, TempoZeroStartsWithoutAnyPause) {
    // Zero gives {0, 0}, the value that the ladder shows as "ohne Pause", and not a delay of 0
    // with one step.
    EXPECT_EQ(watch::speedFor(0), (watch::speed{0, 0}));
    EXPECT_EQ(watch::speedFor(100), (watch::speed{100, 1}));
}

// 90 x 30 is left out because 80 x 16 is smaller both ways. 80 x 16 and 72 x 29 both stay, as one
// is lower and the other narrower. A width of 0 leaves the message on one line.
TEST(WatchTooSmall, NamesEverySizeThatWouldFitAndNoneThatAnotherBeats) {
    EXPECT_EQ(
        watch::tooSmallText({{80, 16}, {72, 29}, {90, 30}}, 0),
        (std::vector<std::string>{"Fenster zu klein: mindestens 80 x 16 oder 72 x 29 Zeichen"}));
}

TEST(WatchTooSmall, NamesASizeTwoLayoutsNeedOnce) {
    EXPECT_EQ(watch::tooSmallText({{72, 30}, {72, 30}}, 0),
              (std::vector<std::string>{"Fenster zu klein: mindestens 72 x 30 Zeichen"}));
}

TEST(WatchTooSmall, WrapsAtBlanksAndCutsOnlyWordsLongerThanALine) {
    // The three lines have 17, 18 and 20 characters: the last one fills the width exactly and must
    // not break.
    const std::vector<std::string> lines = watch::tooSmallText({{80, 16}, {72, 29}}, 20);
    EXPECT_EQ(lines, (std::vector<std::string>{"Fenster zu klein:", "mindestens 80 x 16",
                                               "oder 72 x 29 Zeichen"}));
    for (const std::string& line : watch::tooSmallText({{80, 16}}, 6)) {
        EXPECT_LE(line.size(), 6U) << line;
    }
}

struct Wrap {
    const char* name;
    std::string text;
    int columns;
    // Added to the text's own indent: 2 blanks in front and a hanging of 2 put 4 blanks before the
    // further lines.
    int hanging;
    std::vector<std::string> lines;
};

void PrintTo(const Wrap& w, std::ostream* os) {
    *os << w.name;
}

class WatchWrapped : public testing::TestWithParam<Wrap> {};

TEST_P(WatchWrapped, BreaksAtBlanksKeepingTheIndentAndHangingTheFurtherLines) {
    const Wrap& w = GetParam();
    EXPECT_EQ(wrapped(w.text, w.columns, {w.hanging}), w.lines);
    // wrappedLines takes several lines at once and ends each with a line break. The text given
    // twice must come out as the same lines twice, so its second line starts afresh with its own
    // indent instead of the hanging one.
    std::string joined;
    for (const std::string& line : w.lines) {
        joined += line + "\n";
    }
    EXPECT_EQ(wrappedLines(w.text + "\n" + w.text, w.columns, {w.hanging}), joined + joined);
}

// In IndentedWithHanging, "    waechst um 1 auf" has exactly 20 characters, so the "2" moves on to
// a line of its own. A word longer than the room left is cut and its rest dropped: 8 columns less
// a hanging of 2 leave 6 letters of "abcdefghij". A width of 0 means no limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, WatchWrapped,
    testing::Values(Wrap{"FitsAsItIs", "  kurz genug", 20, 2, {"  kurz genug"}},
                    Wrap{"IndentedWithHanging",
                         "  erste >> 2: voll, waechst um 1 auf 2",
                         20,
                         2,
                         {"  erste >> 2: voll,", "    waechst um 1 auf", "    2"}},
                    Wrap{"NoIndent",
                         "NULL <- [1] <-> [2] -> NULL",
                         12,
                         2,
                         {"NULL <- [1]", "  <-> [2] ->", "  NULL"}},
                    Wrap{"OneColumnTooFew", "ab cd", 4, 0, {"ab", "cd"}},
                    Wrap{"ABlankAtTheEndIsDropped", "ab cd ", 10, 0, {"ab cd"}},
                    Wrap{"WordLongerThanALineIsCut", "ab abcdefghij", 8, 2, {"ab", "  abcdef"}},
                    Wrap{"NoLimit", "  alles auf einer Zeile", 0, 2, {"  alles auf einer Zeile"}}),
    testing::PrintToStringParamName());

// A search that makes `n` steps, each one call, as the runs of the programs do.
struct Stand {
    long long aufrufe = 0;
};
struct Schritt {
    int nummer;
};
// Takes the place of the counting observer in a plain run. It has the same call, so that the
// algorithm compiles unchanged, and does nothing.
struct Keiner {
    void aufruf(int) {}
};
// A picture of one line, for a run that shows its steps.
class Zeile : public watch::view<Schritt> {
  public:
    // Nothing to keep up to date: draw takes the step's number from the player's state.
    void forward(const Schritt&) override {}
    void back(const Schritt&) override {}
    void draw(console::frame& out, const watch::playerState& state, const Schritt*) override {
        out.put("Schritt " + std::to_string(state.step));
        out.endLine();
    }
    std::vector<console::windowSize> sizes() const override { return {{20, 1}}; }
    bool matters(const Schritt&) const override { return false; }
    std::string legend() const override { return ""; }
};
// The observer that the algorithm calls. The members of its base depend on the template's
// parameters, so they are reached through this->; a bare name would not be looked up there.
template <class Run, bool watched>
class Beobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    void aufruf(int nummer) {
        ++this->counts_.aufrufe;
        this->call();
        this->report({nummer});
    }
};
// What a run needs to know of its program: its types, its texts, whether there is a picture and
// how a step is traced. The tests make it with {} for a run without a picture and with {true} for
// one that shows it.
struct Zaehlen {
    using types = watch::types<Schritt, Stand, Keiner, Beobachter>;
    static constexpr watch::pictureTexts texts{"zeigen", "zaehlen", {"weiter", "weiter"}};
    bool bild = false;
    std::unique_ptr<watch::view<Schritt>> picture() const {
        return bild ? std::make_unique<Zeile>() : nullptr;
    }
    void trace(watch::traceWriter& out, const Schritt& s) const {
        out.line("schritt", s.nummer, 0);
    }
    std::vector<std::string> progress(const Stand&, long long) const { return {"nie"}; }
};

// The algorithm under observation. It takes its observer as a template parameter, which is why the
// tests pass generic lambdas: the run settles the observer's type, and the same body is compiled
// for each.
template <class B>
int zaehle(int n, B& b) {
    for (int i = 1; i <= n; ++i) {
        b.aufruf(i);
    }
    return n;
}

// zaehle still calls aufruf three times here, but the default plan asks for nothing, so neither
// count nor time is kept; just the result comes through.
TEST(WatchRun, PlainRunCountsNothingAndPrintsNothing) {
    watch::run<Zaehlen> lauf(watch::plan{}, Zaehlen{});
    int ergebnis = 0;
    EXPECT_EQ(printedBy([&] { ergebnis = lauf([](auto& b) { return zaehle(3, b); }); }), "");
    EXPECT_EQ(ergebnis, 3);
    EXPECT_EQ(lauf.counted().aufrufe, 0);
    EXPECT_EQ(lauf.milliseconds(), 0);
}

TEST(WatchRun, CountedRunCountsWithoutATraceAndTracedRunWritesEveryStep) {
    watch::plan zaehlen;
    zaehlen.count = true;
    watch::run<Zaehlen> gezaehlt(zaehlen, Zaehlen{});
    EXPECT_EQ(printedBy([&] { gezaehlt([](auto& b) { return zaehle(3, b); }); }), "");
    EXPECT_EQ(gezaehlt.counted().aufrufe, 3);

    watch::plan spur;
    spur.trace = true;
    watch::run<Zaehlen> verfolgt(spur, Zaehlen{});
    // count is not set in this plan: the trace alone is enough to have the steps counted.
    EXPECT_EQ(printedBy([&] { verfolgt([](auto& b) { return zaehle(2, b); }); }),
              "schritt 1 0\nschritt 2 0\n");
    EXPECT_EQ(verfolgt.counted().aufrufe, 2);
}

// The run's time is held against the same clock read around it: it covers the 30 ms
// before the first end, and none of the time after it, which is made longer than all that
// went before.
TEST(WatchRun, ClockRunsUntilTheFirstEndOnly) {
    using uhr = std::chrono::steady_clock;
    watch::plan zaehlen;
    zaehlen.count = true;
    watch::run<Zaehlen> lauf(zaehlen, Zaehlen{});
    const uhr::time_point vorher = uhr::now();
    uhr::time_point ende{};
    lauf([&](auto& b) {
        const uhr::time_point innen = uhr::now();
        std::this_thread::sleep_for(30ms);
        lauf.end();
        ende = uhr::now();
        // The wait is at least innen - vorher + 2 ms. If the second end moved the time, it would
        // come to at least (ende - innen) + (innen - vorher) + 2 ms, which is 2 ms above the upper
        // bound below, so the test would notice.
        while (uhr::now() < ende + (innen - vorher) + 2ms) {
            std::this_thread::sleep_for(1ms);
        }
        lauf.end();
        return zaehle(1, b);
    });
    EXPECT_GE(lauf.milliseconds(), 30);
    EXPECT_LE(lauf.milliseconds(),
              std::chrono::duration_cast<std::chrono::milliseconds>(ende - vorher).count());
}

// The clock of a scripted stage as the run's: it moves only where the test moves it and as
// the player waits, so that a test says exactly how long each part of a run takes.
struct StageClock {
    using duration = watch::clock::duration;
    using time_point = watch::clock::time_point;
    // Static, because the run takes its clock as a type and calls now() without an object. It must
    // point to a record before the first call.
    static inline StageRecord* record = nullptr;
    static time_point now() { return record->now; }
};

// In microseconds, which GoogleTest prints as a number.
long long micros(watch::clock::duration d) {
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

// A run on the stage's clock.
class WatchRunTime : public testing::Test {
  protected:
    // Each test has a fixture and so a record of its own; the clock is turned to it before the
    // test's body makes a run.
    WatchRunTime() { StageClock::record = &record; }
    StageRecord record;
};

TEST_F(WatchRunTime, IsTheAlgorithmsAloneWithoutMakingWatchingAndLeavingThePicture) {
    watch::plan zeigen;
    zeigen.picture = true;
    zeigen.count = true;
    zeigen.start = {true, 100};
    // A console that takes a while to make the picture's screen, to say whether a key is
    // there and to put the program's screen back, as wine's does.
    zeigen.makeStage = [this] {
        record.now += 5ms;
        return std::make_unique<ScriptedStage>(record, keys("n n q", 7));
    };
    record.asking = 1ms;
    record.leaving = 4ms;
    watch::run<Zaehlen, StageClock> lauf(zeigen, Zaehlen{true});
    lauf([&](auto& b) {
        record.now += 3ms;
        return zaehle(3, b);
    });
    // Two steps watched, then q left the picture; the session took the making, the keys 7 ms
    // apart, the looks for keys and the leaving, and 3 ms of it were the search's (and a few
    // of the microseconds the stage's clock moves at each look).
    EXPECT_EQ(record.lastLine("Schritt 2"), "Schritt 2");
    EXPECT_TRUE(record.left);
    // At least 5 + 3 * 7 + 4 = 30 ms passed on the stage's clock, against the 3 ms that the run
    // reports.
    EXPECT_GE(micros(record.now.time_since_epoch()), 5000 + 3 * 7000 + 4000);
    EXPECT_EQ(lauf.milliseconds(), 3);
}

TEST_F(WatchRunTime, BeginsWithTheAlgorithmNotWithTheRunAndItsLimit) {
    watch::plan zaehlen;
    zaehlen.count = true;
    zaehlen.progress = true;
    watch::run<Zaehlen, StageClock> lauf(zaehlen, Zaehlen{});
    // Of the 13 ms that pass, 5 lie before the limit is set and 5 between that and the algorithm;
    // neither part may count.
    record.now += 5ms;
    lauf.limit(1s);
    record.now += 5ms;
    lauf([&](auto& b) {
        record.now += 3ms;
        return zaehle(1, b);
    });
    EXPECT_EQ(micros(lauf.time()), 3000);
    EXPECT_EQ(lauf.milliseconds(), 3);
}

TEST(WatchRun, RunPastItsLimitIsCutShortAtTheNextLookAtTheClock) {
    watch::plan zaehlen;
    zaehlen.count = true;
    watch::run<Zaehlen> lauf(zaehlen, Zaehlen{});
    // A limit already passed.
    lauf.limit(-1ms);
    // A run looks at its clock at the callsPerLook-th call, so this number of steps is the fewest
    // that meets the limit. The exception then leaves through the algorithm itself.
    EXPECT_THROW(lauf([](auto& b) { return zaehle(watch::run<Zaehlen>::callsPerLook, b); }),
                 watch::timeUp);
    watch::run<Zaehlen> kurz(zaehlen, Zaehlen{});
    // The limit is used up at once, but one call fewer brings no look at the clock, so the run
    // ends as usual.
    kurz.limit(0ms);
    EXPECT_NO_THROW(kurz([](auto& b) { return zaehle(watch::run<Zaehlen>::callsPerLook - 1, b); }));
}

} // namespace
