/*
 * Plays a list of timed events to a program as its keyboard, on a simulated clock kept in the
 * StageRecord. Waiting only moves that clock forward, so no real time passes. The record also
 * holds the window and the frames that tests read back.
 */
#include "common/testing/scripted_stage.h"

#include <algorithm>
#include <chrono>

// A blank only separates keys and an underscore stands for the space key: "n _" gives two events.
std::vector<StageEvent> keys(const std::string& typed, long long afterMs) {
    std::vector<StageEvent> events;
    for (char c : typed) {
        if (c == ' ') {
            continue;
        }
        StageEvent e;
        e.afterMs = afterMs;
        e.key = c == '_' ? ' ' : static_cast<unsigned char>(c);
        events.push_back(e);
    }
    return events;
}

std::string StageRecord::lastText() const {
    std::string text;
    if (frames.empty()) {
        return text;
    }
    for (int row = 0; row < frames.back().rows(); ++row) {
        text += frames.back().text(row) + "\n";
    }
    return text;
}

std::string StageRecord::lastLine(const std::string& start) const {
    if (frames.empty()) {
        return "";
    }
    for (int row = 0; row < frames.back().rows(); ++row) {
        const std::string line = frames.back().text(row);
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return "";
}

ScriptedStage::ScriptedStage(StageRecord& record, std::vector<StageEvent> events)
    : record_(record), events_(std::move(events)) {
    record_.left = false;
    // Counted from the record's present time, which a new stage does not reset.
    due_ = record_.now + std::chrono::milliseconds(events_.empty() ? 0 : events_.front().afterMs);
}

ScriptedStage::~ScriptedStage() {
    record_.left = true;
}

watch::clock::time_point ScriptedStage::now() {
    // A little time passes with every look at the clock, as it does on a real one.
    record_.now += std::chrono::microseconds(1);
    ++record_.looks;
    return record_.now;
}

int ScriptedStage::readKey(int milliseconds) {
    record_.now += record_.asking;
    if (next_ >= events_.size()) {
        // The script is over: the keyboard has gone.
        if (milliseconds < 0) {
            return console::endOfKeys;
        }
        record_.now += std::chrono::milliseconds(milliseconds);
        return console::noKey;
    }
    // With a key due at 100 and waits of 30 from 0, three calls give noKey and the fourth returns
    // it at 100, not 120. A negative wait has no limit.
    if (milliseconds >= 0 && due_ > record_.now + std::chrono::milliseconds(milliseconds)) {
        record_.now += std::chrono::milliseconds(milliseconds);
        return console::noKey;
    }
    // A key already overdue must not turn the clock back.
    record_.now = std::max(record_.now, due_);
    const StageEvent event = events_[next_++];
    if (next_ < events_.size()) {
        // The next delay runs from this delivery, so a late reader shifts all later events.
        due_ = record_.now + std::chrono::milliseconds(events_[next_].afterMs);
    }
    if (event.resize.columns != 0) {
        record_.window = event.resize;
        redraw_ = true;
    }
    if (event.continued) {
        redraw_ = true;
    }
    return event.key;
}

bool ScriptedStage::needsRedraw() {
    // Reading the flag clears it, so several resizes before one look ask for a single redraw.
    const bool redraw = redraw_;
    redraw_ = false;
    return redraw;
}
