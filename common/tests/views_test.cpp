// Every picture of a watched algorithm (the queens' board, the maze, the sorters' bars),
// driven by the player as a user drives it: whatever way the keys go forward and back, each
// frame shows the picture and the panel that a fresh picture, taken forward from the start
// to the same step, shows. Over more steps than the player keeps, and back to the oldest one.
#include "damenanzeige.h"
#include "sortansicht.h"
#include "weganzeige.h"

#include "common/testing/scripted_stage.h"
#include "common/watch/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The steps the player keeps for b, as its help promises; written out, so that a player
// that keeps fewer fails here.
constexpr long long keptSteps = 10000;

// More than enough steps for every script below.
constexpr std::size_t mostSteps = 12000;

struct Enough {};

// What an observer needs of a run, and no more: it writes the steps down, up to mostSteps.
template <class Step, class Counts>
struct RecordingRun {
    using stepType = Step;
    using countType = Counts;
    static constexpr int callsPerLook = 4096;

    std::vector<Step> steps;
    bool ended = false;

    void report(const Step& step) {
        steps.push_back(step);
        if (steps.size() == mostSteps) {
            throw Enough{};
        }
    }
    void look(const Counts&) {}
    void end(const Counts&) { ended = true; }
};

// The steps of a run of the algorithm, and whether it got to its end.
template <class Step>
struct Recording {
    std::vector<Step> steps;
    bool complete = false;
};

// Runs the algorithm with the observer made for the recording run.
template <class Step, class Counts, class Observer, class Algorithm>
Recording<Step> record(Algorithm algorithm) {
    RecordingRun<Step, Counts> run;
    Observer observer(run);
    bool complete = true;
    try {
        algorithm(observer);
    } catch (const Enough&) {
        complete = false;
    }
    return {run.steps, complete};
}

// Seven queens on a 6 x 6 board: they do not fit, and the search tries long.
struct QueensPicture {
    using Step = queens::damenZug;
    static constexpr std::int32_t columns = 6;
    static constexpr std::int32_t rows = 6;
    static constexpr std::int32_t queensWanted = 7;

    static const queens::brett& start() {
        static queens::brett board{};
        queens::init(board, columns, rows);
        return board;
    }
    static Recording<Step> steps() {
        static queens::brett board;
        std::copy(&start()[0][0], &start()[0][0] + maxBoardSize * maxBoardSize, &board[0][0]);
        using Run = RecordingRun<Step, queens::damenStand>;
        return record<Step, queens::damenStand, queens::damenBeobachter<Run, true>>(
            [](auto& observer) { queens::dame(queensWanted, board, columns, rows, observer); });
    }
    static std::unique_ptr<watch::view<Step>> picture() {
        return queens::damenSuche{start(), columns, rows, queensWanted}.picture();
    }
};

// A 5 x 4 maze without a way out, all its cells free but the exit, so the search tries
// every path. Its start cell is a wall, which the search enters all the same: going back
// over that step must bring the wall back, not a free cell.
struct MazePicture {
    using Step = maze::wegZug;
    static constexpr std::int32_t columns = 5;
    static constexpr std::int32_t rows = 4;

    static const maze::gitter& start() {
        static maze::gitter grid{};
        grid[0][0] = maze::wand;
        grid[rows - 1][columns - 1] = maze::wand;
        return grid;
    }
    static Recording<Step> steps() {
        static maze::gitter grid;
        std::copy(&start()[0][0], &start()[0][0] + maxBoardSize * maxBoardSize, &grid[0][0]);
        using Run = RecordingRun<Step, maze::wegStand>;
        return record<Step, maze::wegStand, maze::wegBeobachter<Run, true>>(
            [](auto& observer) { maze::sucheWeg(grid, columns, rows, 0, 0, observer); });
    }
    static std::unique_ptr<watch::view<Step>> picture() {
        return maze::wegSuche{start(), columns, rows}.picture();
    }
};

void exchange(int* a, int* b) {
    std::swap(*a, *b);
}

// 150 values in a fixed random order.
struct BarsPicture {
    using Step = sortbench::sortSchritt;
    static constexpr int count = 150;

    static const std::vector<int>& start() {
        static const std::vector<int> values = [] {
            std::vector<int> v;
            std::mt19937 random(150);
            for (int i = 0; i < count; ++i) {
                v.push_back(static_cast<int>(random() % 1000));
            }
            return v;
        }();
        return values;
    }
    static Recording<Step> steps() {
        static std::vector<int> values;
        values = start();
        using Run = RecordingRun<Step, sortbench::sortZaehlung>;
        return record<Step, sortbench::sortZaehlung, sortbench::sortBeobachter<Run, true>>(
            [](auto& observer) {
                sortbench::bubblesortWith<exchange>(values.data(), count, observer);
            });
    }
    static std::unique_ptr<watch::view<Step>> picture() {
        return sortbench::sortSuche{start().data(), count}.picture();
    }
};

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

template <class Picture>
class WatchView : public testing::Test {};

using Pictures = testing::Types<QueensPicture, MazePicture, BarsPicture>;

class PictureNames {
  public:
    template <class Picture>
    static std::string GetName(int) {
        if (std::is_same_v<Picture, QueensPicture>) {
            return "Queens";
        }
        return std::is_same_v<Picture, MazePicture> ? "Maze" : "Bars";
    }
};

TYPED_TEST_SUITE(WatchView, Pictures, PictureNames);

TYPED_TEST(WatchView, BackAfterForwardShowsExactlyThePictureAndPanelOfThatStep) {
    using Step = typename TypeParam::Step;
    const Recording<Step> recording = TypeParam::steps();
    ASSERT_GT(recording.steps.size(), static_cast<std::size_t>(keptSteps + 1000));

    // Forward and back from the start, down to step 0; past the steps kept; then back to
    // the oldest one still kept, and forward and back from there.
    std::mt19937 random(17);
    Script script;
    script.randomSteps(300, random);
    script.backToTheOldest();
    script.goTo(keptSteps + 500);
    script.randomSteps(300, random);
    script.goTo(1);
    script.randomSteps(300, random);
    script.backToTheOldest();
    ASSERT_LE(script.where().made, static_cast<long long>(recording.steps.size()));

    constexpr windowSize window{160, 40};
    StageRecord record;
    record.window = window;
    {
        std::unique_ptr<watch::view<Step>> shown = TypeParam::picture();
        watch::player<Step> player({true, 100}, *shown,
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
        const frame& f = record.frames[i];
        ASSERT_GE(f.rows(), watch::playerCore::ownRows);
        long long step = 0;
        long long made = 0;
        ASSERT_TRUE(stepsOf(f.text(f.rows() - watch::playerCore::ownRows), step, made))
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
    std::unique_ptr<watch::view<Step>> fresh = TypeParam::picture();
    long long freshAt = 0;
    for (const Shown& s : frames) {
        for (; freshAt < s.step; ++freshAt) {
            fresh->forward(recording.steps[static_cast<std::size_t>(freshAt)]);
        }
        const bool ended =
            recording.complete && s.made == static_cast<long long>(recording.steps.size());
        const watch::playerState state{
            s.step, s.made, ended, {window.columns, window.rows - watch::playerCore::ownRows}};
        frame expected;
        fresh->draw(expected, state,
                    s.step > 0 ? &recording.steps[static_cast<std::size_t>(s.step - 1)] : nullptr);
        if (expected.column() > 0) {
            expected.endLine();
        }
        const std::vector<frame::line>& lines = record.frames[s.frame].lines();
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

} // namespace
