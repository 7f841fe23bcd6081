// What every picture of a watched algorithm must do, as a typed test that each program
// instantiates with its own picture, in its own tests and in one line:
//
//   struct QueensPicture {
//       using search = queens::damenSuche;            // the description watch::run takes
//       static constexpr const char* name = "queens"; // as LIESMICH.md names the program
//       static search description();                  // the algorithm at its start
//       template <class Beobachter>
//       static void run(Beobachter& beobachter);      // the algorithm from its start
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Queens, ViewContract, QueensPicture, PictureName);
//
// The algorithm is to make more steps than the player keeps (some 12000 are recorded):
// driven by the player as a user drives it, whatever way the keys go forward and back, each
// frame must show the picture and the panel that a fresh picture, taken forward from the
// start to the same step, shows. LIESMICH.md (LIESMICH_FILE) must say where s goes in it.
#pragma once

#include "common/testing/scripted_stage.h"
#include "common/testing/text.h"
#include "common/watch/keys.h"
#include "common/watch/player.h"
#include "common/watch/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace viewContract {

// The steps the player keeps for b, as its help promises; written out, so that a player
// that keeps fewer fails here.
constexpr long long keptSteps = 10000;

// More than enough steps for every script below.
constexpr std::size_t mostSteps = 12000;

struct Enough {};

// What an observer needs of a run, and no more: it writes the steps down, up to mostSteps.
template <class Search>
struct RecordingRun {
    using stepType = typename Search::types::step;
    using countType = typename Search::types::counts;
    static constexpr int callsPerLook = 4096;

    explicit RecordingRun(Search described) : described_(std::move(described)) {}
    const Search& search() const { return described_; }
    void report(const stepType& step) {
        steps.push_back(step);
        if (steps.size() == mostSteps) {
            throw Enough{};
        }
    }
    void look(const countType&) {}

    std::vector<stepType> steps;

  private:
    Search described_;
};

// The steps of a run of the algorithm, and whether it got to its end.
template <class Step>
struct Recording {
    std::vector<Step> steps;
    bool complete = false;
};

// Runs the picture's algorithm with the observer of a watched run.
template <class Picture>
Recording<typename Picture::search::types::step> record() {
    using Search = typename Picture::search;
    RecordingRun<Search> run(Picture::description());
    typename Search::types::template observer<RecordingRun<Search>, true> observer(run);
    bool complete = true;
    try {
        Picture::run(observer);
    } catch (const Enough&) {
        complete = false;
    }
    return {run.steps, complete};
}

// The step shown and the steps made as the user's keys move them, told without the player.
struct Position {
    long long shown = 0;
    long long made = 0;

    long long oldestShowable() const {
        const long long oldest = made - std::min(made, keptSteps) + 1;
        return oldest > 1 ? oldest : 0;
    }
    // n or Enter while paused: the next step, made by the algorithm if it is the newest.
    void forward() {
        ++shown;
        made = std::max(made, shown);
    }
    void back() {
        if (shown > oldestShowable()) {
            --shown;
        }
    }
    void goTo(long long step) {
        if (step > made) {
            made = step;
        }
        shown = std::max(step, oldestShowable());
    }
};

// Builds the keys of a session and follows where they lead.
class Script {
  public:
    void randomSteps(int count, std::mt19937& random) {
        for (int i = 0; i < count; ++i) {
            if (random() % 2 == 0) {
                type('n');
                where_.forward();
            } else {
                type('b');
                where_.back();
            }
        }
    }
    // b until b goes no further: to the start, or to the oldest step kept.
    void backToTheOldest() {
        do {
            type('b');
            where_.back();
        } while (where_.shown > where_.oldestShowable());
        type('b');
        oldestReached_.push_back(where_.shown);
    }
    // A step number and Enter; one older than the steps kept leads to the oldest one.
    void goTo(long long step) {
        for (const char digit : std::to_string(step)) {
            type(digit);
        }
        type('\n');
        const bool tooOld = step < where_.oldestShowable();
        where_.goTo(step);
        if (tooOld) {
            oldestReached_.push_back(where_.shown);
        }
    }

    const std::vector<StageEvent>& events() const { return events_; }
    const Position& where() const { return where_; }
    // The oldest steps b or a step number led to, in their order.
    const std::vector<long long>& oldestReached() const { return oldestReached_; }

  private:
    void type(char key) {
        StageEvent e;
        e.afterMs = 1;
        e.key = static_cast<unsigned char>(key);
        events_.push_back(e);
    }

    std::vector<StageEvent> events_;
    Position where_;
    std::vector<long long> oldestReached_;
};

// "Schritt 12 von 40, angehalten, ..." as its two numbers.
bool stepsOf(const std::string& status, long long& shown, long long& made) {
    const std::size_t of = status.find(" von ");
    if (status.rfind("Schritt ", 0) != 0 || of == std::string::npos) {
        return false;
    }
    shown = std::stoll(status.substr(8, of - 8));
    made = std::stoll(status.substr(of + 5));
    return true;
}

} // namespace viewContract

template <class Picture>
class ViewContract : public testing::Test {};

// Names a picture's tests by the picture's program.
struct PictureName {
    template <class Picture>
    static std::string GetName(int) {
        return Picture::name;
    }
};

TYPED_TEST_SUITE_P(ViewContract);

TYPED_TEST_P(ViewContract, BackAfterForwardShowsExactlyThePictureAndPanelOfThatStep) {
    using Search = typename TypeParam::search;
    using Step = typename Search::types::step;
    const viewContract::Recording<Step> recording = viewContract::record<TypeParam>();
    ASSERT_GT(recording.steps.size(), static_cast<std::size_t>(viewContract::keptSteps + 1000));

    // Forward and back from the start, down to step 0; past the steps kept; then back to
    // the oldest one still kept, and forward and back from there.
    std::mt19937 random(17);
    viewContract::Script script;
    script.randomSteps(300, random);
    script.backToTheOldest();
    script.goTo(viewContract::keptSteps + 500);
    script.randomSteps(300, random);
    script.goTo(1);
    script.randomSteps(300, random);
    script.backToTheOldest();
    ASSERT_LE(script.where().made, static_cast<long long>(recording.steps.size()));

    constexpr console::windowSize window{160, 40};
    StageRecord record;
    record.window = window;
    {
        std::unique_ptr<watch::view<Step>> shown = TypeParam::description().picture();
        watch::player<Step> player({true, 100}, *shown, Search::texts.jump,
                                   std::make_unique<ScriptedStage>(record, script.events()));
        for (const Step& step : recording.steps) {
            if (!player.showing()) {
                break;
            }
            player.step(step);
        }
        if (recording.complete) {
            player.finish();
        }
    }

    // Each frame by the step it shows, the player's own lines set apart.
    struct Shown {
        long long step;
        long long made;
        std::size_t frame;
    };
    std::vector<Shown> frames;
    for (std::size_t i = 0; i < record.frames.size(); ++i) {
        const console::frame& f = record.frames[i];
        ASSERT_GE(f.rows(), watch::playerCore::ownRows);
        long long step = 0;
        long long made = 0;
        ASSERT_TRUE(
            viewContract::stepsOf(f.text(f.rows() - watch::playerCore::ownRows), step, made))
            << "frame " << i << ":\n"
            << f.text(0);
        frames.push_back({step, made, i});
    }
    ASSERT_FALSE(frames.empty());
    // The keys led where they should: b went back as far as the history goes, each time.
    EXPECT_EQ(frames.back().step, script.where().shown);
    EXPECT_EQ(frames.back().made, script.where().made);
    for (const long long oldest : script.oldestReached()) {
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                                [&](const Shown& s) { return s.step == oldest; }))
            << "step " << oldest << " never shown";
    }

    // The reference: a picture of its own, only ever taken forward.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Shown& a, const Shown& b) { return a.step < b.step; });
    std::unique_ptr<watch::view<Step>> fresh = TypeParam::description().picture();
    long long freshAt = 0;
    for (const Shown& s : frames) {
        for (; freshAt < s.step; ++freshAt) {
            fresh->forward(recording.steps[static_cast<std::size_t>(freshAt)]);
        }
        const bool ended =
            recording.complete && s.made == static_cast<long long>(recording.steps.size());
        const watch::playerState state{
            s.step, s.made, ended, {window.columns, window.rows - watch::playerCore::ownRows}};
        console::frame expected;
        fresh->draw(expected, state,
                    s.step > 0 ? &recording.steps[static_cast<std::size_t>(s.step - 1)] : nullptr);
        if (expected.column() > 0) {
            expected.endLine();
        }
        const std::vector<console::frame::line>& lines = record.frames[s.frame].lines();
        ASSERT_EQ(lines.size(), expected.lines().size() + watch::playerCore::ownRows)
            << "step " << s.step << " of " << s.made;
        for (std::size_t row = 0; row < expected.lines().size(); ++row) {
            ASSERT_EQ(lines[row].text, expected.lines()[row].text)
                << "step " << s.step << " of " << s.made << ", line " << row;
            ASSERT_EQ(lines[row].colors, expected.lines()[row].colors)
                << "step " << s.step << " of " << s.made << ", colours of line " << row << ": "
                << lines[row].text;
        }
    }
}

// LIESMICH.md serves all picture programs at once: its line of s names where s goes in each,
// this one by its name.
TYPED_TEST_P(ViewContract, TheLiesmichSaysWhereTheJumpKeyGoes) {
    std::ifstream file(LIESMICH_FILE);
    ASSERT_TRUE(file) << LIESMICH_FILE;
    std::stringstream text;
    text << file.rdbuf();
    // The line of s and the lines that go on under it, as one.
    std::string line;
    bool inLine = false;
    for (const std::string& l : linesOf(text.str())) {
        if (l.rfind("    s   ", 0) == 0) {
            inLine = true;
            line = l.substr(l.find_first_not_of(' ', 5));
        } else if (inLine && l.rfind("                ", 0) == 0) {
            line += " " + l.substr(l.find_first_not_of(' '));
        } else {
            inLine = false;
        }
    }
    const watch::jumpTarget jump = TypeParam::search::texts.jump;
    EXPECT_NE(line.find(std::string(jump.words) + " (" + TypeParam::name + ")"), std::string::npos)
        << line;
}

REGISTER_TYPED_TEST_SUITE_P(ViewContract, BackAfterForwardShowsExactlyThePictureAndPanelOfThatStep,
                            TheLiesmichSaysWhereTheJumpKeyGoes);
