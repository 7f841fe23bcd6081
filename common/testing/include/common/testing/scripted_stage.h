// A stage for the picture player in a unit test: keys from a script, a window of a given
// size, a clock of its own that moves only as the player waits, and every frame kept. So a
// test drives the player fast and exactly, without a terminal.
//
//   StageRecord record;
//   watch::player<int> player({true, 100}, view, {"Ziel", "zum Ziel"},
//                             std::make_unique<ScriptedStage>(record, keys("n b q")));
#pragma once

#include "common/console/frame.h"
#include "common/console/screen.h"
#include "common/watch/player.h"

#include <string>
#include <vector>

// One thing that happens to the stage, `afterMs` after the one before it.
struct StageEvent {
    long long afterMs = 0;
    int key = console::noKey;         // a key, or noKey for one of the others
    console::windowSize resize{0, 0}; // the window gets this size, when its columns are not 0
    bool continued = false;           // the program is continued after a stop
};

// The keys of `typed`, one event each, `afterMs` apart (0: typed ahead, all at once); a
// blank is left out and "_" stands for Leertaste:
// "n n b _ q" is n, n, b, Leertaste, q.
std::vector<StageEvent> keys(const std::string& typed, long long afterMs = 1);

// What the stage saw, for the test to read after the player left it.
struct StageRecord {
    std::vector<console::frame> frames;
    // When each frame was shown, by the stage's clock.
    std::vector<watch::clock::time_point> shownAt;
    bool left = false;                // the player left the picture
    int wholeRedraws = 0;             // times the player asked for the whole picture anew
    int droppedKeys = 0;              // times the typed keys were dropped
    std::size_t framesBeforeDrop = 0; // frames shown before the last time they were
    watch::clock::time_point now{};
    long long looks = 0; // times the player looked at the clock
    console::windowSize window{100, 40};
    // How long leaving the picture takes, as putting a console back does, and each look for
    // a key, as a console's answer.
    watch::clock::duration leaving{};
    watch::clock::duration asking{};

    // The text of the last frame, line by line.
    std::string lastText() const;
    // The line of the last frame that starts with `start`, or empty.
    std::string lastLine(const std::string& start) const;
};

class ScriptedStage : public watch::stage {
  public:
    ScriptedStage(StageRecord& record, std::vector<StageEvent> events);
    ~ScriptedStage() override;

    console::windowSize size() override { return record_.window; }
    void show(const console::frame& picture) override {
        record_.frames.push_back(picture);
        record_.shownAt.push_back(record_.now);
    }
    int readKey(int milliseconds) override;
    bool needsRedraw() override;
    void redrawWhole() override { ++record_.wholeRedraws; }
    void leave() override {
        record_.now += record_.leaving;
        record_.left = true;
    }
    void dropTypedKeys() override {
        ++record_.droppedKeys;
        record_.framesBeforeDrop = record_.frames.size();
    }
    watch::clock::time_point now() override;

  private:
    StageRecord& record_;
    std::vector<StageEvent> events_;
    std::size_t next_ = 0;
    watch::clock::time_point due_; // when the next event comes
    bool redraw_ = false;
};
