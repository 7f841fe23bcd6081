#include "common/watch/player.h"

#include "common/visible_text.h"
#include "common/watch/quiz.h"
#include "common/watch/snapshot.h"
#include "common/wrapped.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace watch {

namespace {

// Slowest first: a pause after every step, then several steps to a frame, then no limit.
const std::vector<speed> ladder = {{2000, 1}, {1000, 1},  {500, 1}, {200, 1}, {100, 1},
                                   {50, 1},   {20, 1},    {10, 1},  {0, 10},  {0, 100},
                                   {0, 1000}, {0, 10000}, {0, 0}};

// Steps a second, to order the speeds.
double rate(speed s) {
    if (s.stepsPerFrame == 0) {
        return std::numeric_limits<double>::infinity();
    }
    if (s.stepsPerFrame > 1 || s.delayMs == 0) {
        return 60.0 * s.stepsPerFrame;
    }
    return 1000.0 / s.delayMs;
}

// Under the message of a window too small for the picture: any key draws it anew, and the
// key that leaves the picture says so as its key line does.
std::string tooSmallKeys(const std::vector<keyWords>& keys) {
    std::string line = "Taste: neu zeichnen";
    for (const keyWords& k : keys) {
        for (const keyCodes& c : k.does) {
            if (c.action == keyAction::leave) {
                line += ", " + k.shortKeys + ": " + k.brief;
            }
        }
    }
    return line;
}

constexpr int backspace = 8;
constexpr int erase = 127;
// A step number of more digits than this is no step a search ever makes.
constexpr std::size_t longestNumber = 15;

class terminal : public stage {
  public:
    terminal() { screen_.emplace(); }
    console::windowSize size() override { return screen_->size(); }
    void show(const console::frame& picture) override { screen_->show(picture); }
    int readKey(int milliseconds) override { return screen_->readKey(milliseconds); }
    bool needsRedraw() override { return screen_->needsRedraw(); }
    void redrawWhole() override { screen_->redrawWhole(); }
    void dropTypedKeys() override { screen_->dropTypedKeys(); }
    void leave() override { screen_.reset(); }
    clock::time_point now() override { return clock::now(); }

  private:
    std::optional<console::fullScreen> screen_;
};

class quiet : public stage {
  public:
    explicit quiet(console::windowSize room) : room_(room) {}
    console::windowSize size() override { return room_; }
    void show(const console::frame&) override {}
    int readKey(int) override { return console::noKey; }
    bool needsRedraw() override { return false; }
    void redrawWhole() override {}
    void dropTypedKeys() override {}
    void leave() override {}
    clock::time_point now() override { return clock::now(); }

  private:
    console::windowSize room_;
};

std::string olderNotKept() {
    return "Aeltere Schritte sind nicht gespeichert: b geht " + std::to_string(playerCore::kept) +
           " Schritte zurueck";
}

// Cut to the window, where its width is known.
void putLine(console::frame& out, const std::string& text, int columns) {
    out.put(columns > 0 && static_cast<int>(text.size()) > columns
                ? text.substr(0, static_cast<std::size_t>(columns))
                : text);
    out.endLine();
}

} // namespace

std::unique_ptr<stage> terminalStage() {
    return std::make_unique<terminal>();
}

std::unique_ptr<stage> quietStage(console::windowSize room) {
    return std::make_unique<quiet>(room);
}

console::windowSize pictureRoom(const std::vector<console::windowSize>& sizes) {
    constexpr console::windowSize usual{80, 24};
    const console::windowSize first = sizes.empty() ? console::windowSize{0, 0} : sizes.front();
    return {std::max({usual.columns, first.columns, playerCore::ownColumns}),
            std::max(usual.rows, first.rows + playerCore::ownRows)};
}

const std::vector<speed>& speeds() {
    return ladder;
}

// A delay of 0 means no limit at all, the last rung of the ladder, and not the first rung without
// a pause, {0, 10}.
speed speedFor(int delayMs) {
    return delayMs <= 0 ? speed{0, 0} : speed{delayMs, 1};
}

// The current speed need not be a rung: from 150 ms, a rate of about 6.7, this gives 100 ms and
// slower() gives 200 ms. At the last rung it stays there.
speed faster(speed now) {
    for (const speed& s : ladder) {
        if (rate(s) > rate(now)) {
            return s;
        }
    }
    return ladder.back();
}

// Searches from the fast end, so that the first slower rung found is the nearest one.
speed slower(speed now) {
    for (auto s = ladder.rbegin(); s != ladder.rend(); ++s) {
        if (rate(*s) < rate(now)) {
            return *s;
        }
    }
    return ladder.front();
}

std::string speedText(speed now) {
    if (now.stepsPerFrame == 0) {
        return "ohne Pause";
    }
    if (now.stepsPerFrame > 1) {
        return std::to_string(now.stepsPerFrame) + " Schritte je Bild";
    }
    return "Pause je Schritt: " + std::to_string(now.delayMs) + " ms";
}

console::windowSize besidePanel(console::windowSize picture, console::windowSize panel) {
    constexpr int gap = 2;
    return {picture.columns + gap + panel.columns, std::max(picture.rows, panel.rows)};
}

console::windowSize underPicture(console::windowSize picture, console::windowSize panel) {
    return {std::max(picture.columns, panel.columns), picture.rows + 1 + panel.rows};
}

panelPlace placePanel(console::windowSize picture, console::windowSize panel,
                      console::windowSize room) {
    const console::windowSize beside = besidePanel(picture, panel);
    const console::windowSize under = underPicture(picture, panel);
    const bool besideFits =
        room.columns == 0 || (room.columns >= beside.columns && room.rows >= beside.rows);
    if (!besideFits && room.columns >= under.columns && room.rows >= under.rows) {
        return {false, under};
    }
    return {true, beside};
}

std::vector<std::string> tooSmallText(const std::vector<console::windowSize>& needed, int columns) {
    // Only sizes that no other one beats in both directions.
    std::vector<console::windowSize> sizes;
    for (const console::windowSize& s : needed) {
        const bool beaten =
            std::any_of(needed.begin(), needed.end(), [&](const console::windowSize& o) {
                return o.columns <= s.columns && o.rows <= s.rows &&
                       (o.columns < s.columns || o.rows < s.rows);
            });
        const bool twice =
            std::any_of(sizes.begin(), sizes.end(), [&](const console::windowSize& o) {
                return o.columns == s.columns && o.rows == s.rows;
            });
        if (!beaten && !twice) {
            sizes.push_back(s);
        }
    }
    std::string text = "Fenster zu klein: mindestens";
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        text += (i == 0 ? " " : " oder ") + std::to_string(sizes[i].columns) + " x " +
                std::to_string(sizes[i].rows);
    }
    text += " Zeichen";

    return wrapped(text, columns);
}

playerCore::playerCore(settings start, jumpTarget jump, std::unique_ptr<stage> where,
                       quiz* questions)
    : stage_(std::move(where)), keys_(pictureKeys(jump)), program_(std::move(start.program)),
      pictureFile_(std::move(start.pictureFile)), paused_(start.startPaused),
      speed_(speedFor(start.delayMs)), quiz_(questions) {
    if (const long long until = start.untilStep(); until >= 0) {
        // As a step number typed and Enter: on to it, then paused.
        paused_ = until == 0;
        target_ = until;
    }
}

playerCore::~playerCore() = default;

void playerCore::finish() {
    if (!showing()) {
        return;
    }
    if (target_ > made_ && target_ != untilTheEnd) {
        message_ = "Es gibt nur " + std::to_string(made_) + " Schritte";
    }
    ended_ = true;
    paused_ = true;
    jumping_ = false;
    target_ = 0;
    owed_ = 0;
    freeSteps_ = 0;
    go();
}

void playerCore::endMade() {
    // The algorithm ran, so the picture shows its newest step: it goes on to the end.
    ++made_;
    forward(made_);
    shown_ = made_;
    finish();
}

void playerCore::start() {
    // What was typed before the picture shows was meant for the questions before it; what
    // comes once it shows is meant for the picture.
    stage_->dropTypedKeys();
    draw();
    go();
}

void playerCore::attend() {
    if (owed_ > 0) {
        --owed_;
    }
    go();
}

int playerCore::waitForKey(int milliseconds) {
    const auto begin = stage_->now();
    const int key = stage_->readKey(milliseconds);
    watched_ += stage_->now() - begin;
    return key;
}

learning playerCore::mode() const {
    return quiz_ == nullptr ? learning::watching : quiz_->mode();
}

bool playerCore::questionsShown() const {
    return mode() != learning::watching;
}

bool playerCore::asks(const question& q) {
    return quiz_ != nullptr && quiz_->asks(q, made_ + 1);
}

namespace {

// The direction of an arrow or of h j k l, in the order of directionWords; -1 for no other.
int directionOf(int key) {
    switch (key) {
    case console::downKey:
    case 'j':
        return 0;
    case console::rightKey:
    case 'l':
        return 1;
    case console::upKey:
    case 'k':
        return 2;
    case console::leftKey:
    case 'h':
        return 3;
    default:
        return -1;
    }
}

} // namespace

std::string playerCore::answerFor(const question& q, const std::vector<keyWords>& keys, int key) {
    const answerKeys& answers = q.keys;
    const keyAction action = actionOf(keys, key);
    if (action == keyAction::answer) {
        for (const answerKey& letter : answers.letters) {
            if (std::tolower(key) == std::tolower(static_cast<unsigned char>(letter.key))) {
                return letter.line;
            }
        }
    }
    if (action == keyAction::direction && answers.directions) {
        return directionWords[directionOf(key)];
    }
    if (action == keyAction::direction) {
        constexpr int stepX[] = {0, 1, 0, -1};
        constexpr int stepY[] = {1, 0, -1, 0};
        const int d = directionOf(key);
        asking_->column = std::clamp(asking_->column + stepX[d], 0, answers.columns - 1);
        if (answers.rows > 0) {
            asking_->row = std::clamp(asking_->row + stepY[d], 0, answers.rows - 1);
        }
    }
    if (action == keyAction::pick) {
        return answers.rows > 0
                   ? std::to_string(asking_->row + 1) + " " + std::to_string(asking_->column + 1)
                   : std::to_string(asking_->column + 1);
    }
    return "";
}

void playerCore::askAbout(const question& q) {
    asking_ = asking{&q, std::clamp(q.keys.column, 0, std::max(q.keys.columns - 1, 0)),
                     std::clamp(q.keys.row, 0, std::max(q.keys.rows - 1, 0))};
    // A second question about the same step shows the verdict on the first meanwhile.
    const bool sameStep = verdictStep_ == made_ + 1;
    message_ = sameStep ? verdict_ : "";
    number_.clear();
    quiz_->questionShown(stage_->now());
    const bool doing = quiz_->mode() == learning::doing;
    const std::vector<keyWords> keys = questionKeys(q, quiz_->mode());
    while (showing()) {
        draw();
        const int key = waitForKey(-1);
        if (key == console::noKey) {
            if (stage_->needsRedraw()) {
                draw();
            }
            continue;
        }
        const keyAction action = actionOf(keys, key);
        if (help_) {
            help_ = false;
            if (key == console::endOfKeys) {
                leave();
            }
            continue;
        }
        if (key == console::endOfKeys || action == keyAction::leave) {
            // No picture, and so no more questions: the algorithm runs on to its end.
            quiz_->stop();
            leave();
            break;
        }
        if (tooSmall_) {
            continue;
        }
        const std::string answer = answerFor(q, keys, key);
        if (!answer.empty()) {
            const verdict v = judgeAnswer(q, answer);
            quiz_->answered(q, answer, v, stage_->now());
            if (v.result == verdict::outcome::unreadable) {
                message_ = v.reason;
                continue;
            }
            if (doing && v.result == verdict::outcome::wrong) {
                message_ = verdictWords(v);
                continue;
            }
            verdict_ = (sameStep ? verdict_ + " - " : "") + verdictWords(v);
            break;
        }
        if (action == keyAction::tip) {
            quiz_->tipShown();
            message_ = "Tipp: " + q.tip;
        } else if (action == keyAction::giveStep) {
            quiz_->stepGiven(q, stage_->now());
            verdict_ = "Das Programm hat diesen Schritt gemacht.";
            break;
        } else if (action == keyAction::help) {
            help_ = true;
        } else if (action == keyAction::back) {
            message_ =
                "Zurueck geht es erst nach der Antwort: die Frage gilt dem neuesten Schritt.";
        }
    }
    asking_.reset();
    message_.clear();
    verdictStep_ = made_ + 1;
    // The step asked about is shown and attended to, however fast the picture runs.
    freeSteps_ = 0;
    if (!doing) {
        // The verdict stays with the step until a key goes on.
        paused_ = true;
        jumping_ = false;
        target_ = 0;
        owed_ = 0;
    }
}

void playerCore::go() {
    for (;;) {
        if (!showing()) {
            return;
        }
        if (tooSmall_) {
            // The algorithm waits until the picture can be seen again. Any other key draws
            // anew, with the window's size as the terminal gives it then: not every console
            // says when the window changed.
            const int key = waitForKey(-1);
            if (key == console::endOfKeys || actionOf(keys_, key) == keyAction::leave) {
                leave();
            } else if (key != console::noKey) {
                stage_->redrawWhole();
                draw();
            } else if (stage_->needsRedraw()) {
                draw();
            }
            continue;
        }
        if (jumping_ && shown_ > jumpFrom_ && matters(shown_)) {
            jumping_ = false;
            paused_ = true;
        }
        if (target_ > 0 && shown_ >= target_) {
            target_ = 0;
            paused_ = true;
        }
        if (paused_) {
            if (owed_ > 0) {
                if (shown_ < made_) {
                    stepForward();
                    --owed_;
                    continue;
                }
                if (!ended_) {
                    return;
                }
                owed_ = 0;
            }
            if (!pictureFile_.empty()) {
                writePictureAndEnd();
            }
            draw();
            const int key = waitForKey(-1);
            if (key == console::noKey) {
                if (stage_->needsRedraw()) {
                    draw();
                }
                continue;
            }
            handle(key);
            // Keys that came while the picture was drawn count before the next one: a held
            // key moves the picture as far as it was pressed, with one drawing.
            takeTypedKeys();
            continue;
        }
        if (shown_ < made_) {
            // Steps taken back are shown again, each with its pause, before the algorithm
            // goes on; the pause of the newest one is the pause before the next step.
            stepForward();
            if (pace() && shown_ == made_) {
                return;
            }
            continue;
        }
        if (ended_) {
            paused_ = true;
            jumping_ = false;
            target_ = 0;
            continue;
        }
        if (pace()) {
            return;
        }
    }
}

bool playerCore::pace() {
    if (runningOn() || speed_.stepsPerFrame == 0) {
        drawIfDue();
        const bool goesOn = showing() && !paused_ && !tooSmall_;
        if (goesOn && !runningOn() && speed_.stepsPerFrame == 0) {
            // Nothing is due before the next look at the clock.
            freeSteps_ = stepsToLook_ - 1;
            stepsToLook_ = 1;
        }
        return goesOn;
    }
    if (speed_.stepsPerFrame > 1) {
        const long long sinceFrame = shown_ - framedStep_;
        if (sinceFrame < speed_.stepsPerFrame) {
            // The steps up to the next frame go by without a look.
            freeSteps_ = speed_.stepsPerFrame - sinceFrame - 1;
            return true;
        }
        const auto begun = lastFrame_;
        draw();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(begun + frameTime - lastFrame_);
        return waitFor(std::max<long long>(left.count(), 0)) && !tooSmall_;
    }
    draw();
    return waitFor(speed_.delayMs) && !tooSmall_;
}

void playerCore::drawIfDue() {
    if (--stepsToLook_ > 0) {
        return;
    }
    stepsToLook_ = stepsPerLook;
    if (stage_->now() - lastFrame_ < frameTime) {
        return;
    }
    draw();
    takeTypedKeys();
}

bool playerCore::waitFor(long long milliseconds) {
    const auto until = stage_->now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (!showing()) {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - stage_->now()).count();
        if (left <= 0) {
            return true;
        }
        const int key = waitForKey(static_cast<int>(left));
        if (key == console::noKey) {
            if (stage_->needsRedraw()) {
                draw();
                if (tooSmall_) {
                    return false;
                }
            }
            continue;
        }
        if (!handle(key)) {
            return false;
        }
    }
}

void playerCore::takeTypedKeys() {
    while (showing()) {
        // Counted as waiting too: a console can take a while to say that no key is there.
        const int key = waitForKey(0);
        if (key == console::noKey) {
            if (stage_->needsRedraw()) {
                draw();
            }
            return;
        }
        handle(key);
    }
}

bool playerCore::handle(int key) {
    if (help_) {
        // Any key closes the help, and does nothing else.
        help_ = false;
        if (key == console::endOfKeys) {
            leave();
        }
        return false;
    }
    if (key == console::endOfKeys) {
        leave();
        return false;
    }
    const keyAction action = actionOf(keys_, key);
    if (action == keyAction::toStep) {
        if (number_.size() < longestNumber) {
            number_ += static_cast<char>(key);
        }
        return false;
    }
    if (!number_.empty()) {
        if (key == '\n') {
            const long long step = std::stoll(number_);
            number_.clear();
            goTo(step);
            return false;
        }
        if (key == backspace || key == erase) {
            number_.pop_back();
            return false;
        }
        number_.clear();
        if (key == console::escapeKey) {
            // Escape takes back the number only.
            return false;
        }
    }
    message_.clear();
    switch (action) {
    case keyAction::leave:
        leave();
        return false;
    case keyAction::pause:
        paused_ = !paused_;
        jumping_ = false;
        target_ = 0;
        owed_ = 0;
        return false;
    case keyAction::forward:
        if (key == '\n' && ended_) {
            // Enter closes the picture at the end, as the words under it say.
            leave();
            return false;
        }
        if (paused_) {
            ++owed_;
            return false;
        }
        return true;
    case keyAction::back:
        // Going back stops the picture where it is.
        paused_ = true;
        jumping_ = false;
        target_ = 0;
        owed_ = 0;
        stepBack();
        return false;
    case keyAction::jump:
        jumping_ = true;
        jumpFrom_ = shown_;
        target_ = 0;
        owed_ = 0;
        paused_ = false;
        return false;
    case keyAction::faster:
        speed_ = faster(speed_);
        return false;
    case keyAction::slower:
        speed_ = slower(speed_);
        return false;
    case keyAction::help:
        help_ = true;
        return false;
    case keyAction::picture:
        savePicture();
        return false;
    case keyAction::toStep:
    case keyAction::next:
    case keyAction::none:
    // The keys of a question mean nothing once it is answered.
    case keyAction::answer:
    case keyAction::direction:
    case keyAction::pick:
    case keyAction::tip:
    case keyAction::giveStep:
        break;
    }
    // Keys without a meaning change nothing.
    return true;
}

// A step the algorithm has not reached becomes a target for go() to run to; any other is reached
// here, one step at a time, and the picture pauses there. With 500 steps made and 101 the oldest
// showable, 50 leads to 101 with a message. After the end, 600 leads to 500 with a message.
void playerCore::goTo(long long step) {
    jumping_ = false;
    target_ = 0;
    owed_ = 0;
    if (step > made_ && !ended_) {
        // On to it: the steps kept first, then the algorithm's own.
        target_ = step;
        paused_ = false;
        return;
    }
    long long to = std::min(step, made_);
    if (to < oldestShowable()) {
        to = oldestShowable();
        message_ = olderNotKept();
    } else if (step > made_) {
        message_ = "Es gibt nur " + std::to_string(made_) + " Schritte";
    }
    while (shown_ > to) {
        back(shown_);
        --shown_;
    }
    while (shown_ < to) {
        stepForward();
    }
    paused_ = true;
}

// The count goes up before forward() and goes down after back(), so both are given the number of
// the step they apply or undo.
void playerCore::stepForward() {
    ++shown_;
    forward(shown_);
}

void playerCore::stepBack() {
    if (shown_ > oldestShowable()) {
        back(shown_);
        --shown_;
    } else if (oldestShowable() > 0) {
        message_ = olderNotKept();
    }
}

// If step 1 is still kept, everything can be undone down to 0; if the oldest kept is 5, the
// picture goes back no further than 5.
long long playerCore::oldestShowable() const {
    // Step 0, the start, can be shown only while every step since is kept.
    const long long oldest = oldestKept();
    return oldest > 1 ? oldest : 0;
}

bool playerCore::fits(console::windowSize window) const {
    if (window.columns == 0) {
        return true;
    }
    for (const console::windowSize& s : viewSizes()) {
        if (window.columns >= std::max(s.columns, ownColumns) && window.rows >= s.rows + ownRows) {
            return true;
        }
    }
    return false;
}

void playerCore::leave() {
    // Putting the terminal back is the picture's time too: a console can take a while for it.
    const auto begin = stage_->now();
    stage_->leave();
    watched_ += stage_->now() - begin;
    stage_.reset();
}

void playerCore::draw() {
    console::frame out;
    const console::windowSize window = stage_->size();
    if (shown_ > framedStep_) {
        stepsPerFrame_ = shown_ - framedStep_;
    }
    framedStep_ = shown_;
    lastFrame_ = stage_->now();
    tooSmall_ = !fits(window);
    if (tooSmall_) {
        std::vector<console::windowSize> needed;
        for (const console::windowSize& s : viewSizes()) {
            needed.push_back({std::max(s.columns, ownColumns), s.rows + ownRows});
        }
        std::vector<std::string> lines = tooSmallText(needed, window.columns);
        for (const std::string& line : wrapped(tooSmallKeys(keys_), window.columns)) {
            lines.push_back(line);
        }
        for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < window.rows; ++i) {
            putLine(out, lines[i], window.columns);
        }
    } else if (help_) {
        std::vector<std::string> lines{asking_ ? "Tasten bei der Frage" : "Tasten im Bild"};
        const std::string keys =
            keyList(asking_ ? questionKeys(*asking_->about, mode()) : keys_, 2, window.columns);
        for (std::size_t begin = 0; begin < keys.size();) {
            const std::size_t end = keys.find('\n', begin);
            lines.push_back(keys.substr(begin, end - begin));
            begin = end + 1;
        }
        for (const std::string& line :
             wrapped(asking_ ? questionEndWords : pictureEndWords, window.columns)) {
            lines.push_back(line);
        }
        lines.emplace_back("");
        for (const std::string& line : wrapped("Zeichen im Bild: " + legend(), window.columns)) {
            lines.push_back(line);
        }
        for (const std::string& line : wrapped(codeMarks, window.columns)) {
            lines.push_back(line);
        }
        lines.push_back("");
        lines.push_back("Eine beliebige Taste schliesst diese Hilfe.");
        for (std::size_t i = 0;
             i < lines.size() && (window.rows == 0 || static_cast<int>(i) < window.rows); ++i) {
            putLine(out, lines[i], window.columns);
        }
    } else {
        const playerState state{shown_,
                                made_,
                                ended_,
                                {window.columns, std::max(window.rows - ownRows, 0)},
                                asking_ ? &*asking_ : nullptr};
        drawView(out, state);
        if (out.column() > 0) {
            out.endLine();
        }
        addOwnLines(out, window.columns);
    }
    stage_->show(out);
    watched_ += stage_->now() - lastFrame_;
}

console::frame playerCore::pictureFrame(console::windowSize window) {
    console::frame out;
    const playerState state{
        shown_, made_, ended_, {window.columns, std::max(window.rows - ownRows, 0)}};
    drawView(out, state);
    if (out.column() > 0) {
        out.endLine();
    }
    putLine(out, statusLine(), window.columns);
    putLine(out, legend(), window.columns);
    return out;
}

void playerCore::savePicture() {
    const console::windowSize window = stage_->size();
    if (!fits(window)) {
        return;
    }
    const std::string name =
        (program_.empty() ? std::string("bild") : program_) + "-schritt-" + std::to_string(shown_);
    const savedSnapshot saved =
        saveSnapshot(pictureFrame(window), name, name + ": Schritt " + std::to_string(shown_));
    message_ = saved.error.empty() ? "Bild in " + saved.name + " geschrieben" : saved.error;
}

void playerCore::writePictureAndEnd() {
    const std::string failure =
        writeSnapshot(pictureFrame(stage_->size()), pictureFile_,
                      program_ + ": Schritt " + std::to_string(shown_), program_.c_str());
    std::fflush(stdout);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::exit(EXIT_FAILURE);
    }
    std::printf("Bild von Schritt %lld%s in \"%s\" geschrieben\n", shown_,
                ended_ && shown_ == made_ ? " (dem Ende)" : "", visibleText(pictureFile_).c_str());
    std::exit(EXIT_SUCCESS);
}

void playerCore::addOwnLines(console::frame& out, int columns) const {
    if (questionsShown()) {
        addQuizLines(out, columns);
        return;
    }
    putLine(out, statusLine(), columns);
    std::string message = message_;
    if (!number_.empty()) {
        message = "Zu Schritt: " + number_ + " (Enter: hin, Esc: doch nicht)";
    } else if (message.empty() && ended_) {
        message = "Zu Ende: n und b blaettern, Enter, q oder Esc schliessen das Bild";
    }
    putLine(out, message, columns);
    addKeyLines(out, columns);
    putLine(out, legend(), columns);
}

std::string playerCore::statusLine(bool withSpeed) const {
    std::string status = "Schritt " + std::to_string(shown_) + " von " + std::to_string(made_) +
                         ", " +
                         (ended_ && shown_ == made_ ? "zu Ende"
                          : asking_                 ? "Frage"
                          : paused_                 ? "angehalten"
                          : runningOn()             ? "laeuft vor"
                                                    : "laeuft");
    if (!withSpeed) {
        return status;
    }
    status += ", " + speedText(speed_);
    if (speed_.stepsPerFrame == 0 && stepsPerFrame_ > 1 && !paused_) {
        status += " (" + std::to_string(stepsPerFrame_) + " Schritte je Bild)";
    }
    return status;
}

void playerCore::addKeyLines(console::frame& out, int columns) const {
    // The keys in brief, the first four on a line of their own.
    std::string first;
    std::string second;
    int named = 0;
    for (const keyWords& k : keys_) {
        if (k.shortKeys.empty()) {
            continue;
        }
        std::string& line = named++ < 4 ? first : second;
        line += (line.empty() ? "" : "  ") + k.shortKeys + " " + k.brief;
    }
    putLine(out, first, columns);
    putLine(out, second, columns);
}

void playerCore::addQuizLines(console::frame& out, int columns) const {
    // The legend gives way to a second line of words, and to the question; the help over the
    // picture still has it.
    // The speed gives way to the score where both do not fit.
    std::string status = statusLine(true) + " - " + quiz_->score();
    if (columns > 0 && static_cast<int>(status.size()) > columns) {
        status = statusLine(false) + " - " + quiz_->score();
    }
    putLine(out, status, columns);
    std::vector<std::string> words;
    const auto add = [&](const std::string& text) {
        for (const std::string& line : wrapped(text, columns)) {
            words.push_back(line);
        }
    };
    if (asking_) {
        const bool doing = quiz_->mode() == learning::doing;
        putLine(out,
                (doing ? "Zug " : "Frage ") + std::to_string(quiz_->current()) + ": " +
                    asking_->about->text,
                columns);
        // With --raten the picture halted on the verdict before, which would read as one on
        // this question now; with --selbst it goes on at once, and the verdict on the step
        // just made stays in view.
        add(!message_.empty() ? message_ : doing && shown_ == verdictStep_ ? verdict_ : "");
        words.resize(2);
        for (const std::string& line : words) {
            putLine(out, line, columns);
        }
        // The keys in brief; where they do not all fit, the last go first, but never ?,
        // whose help lists them all.
        std::vector<std::string> shown;
        std::size_t help = 0;
        for (const keyWords& k : questionKeys(*asking_->about, quiz_->mode())) {
            if (!k.brief.empty()) {
                if (k.shortKeys == "?") {
                    help = shown.size();
                }
                shown.push_back(k.shortKeys + " " + k.brief);
            }
        }
        const auto joined = [&shown] {
            std::string line;
            for (const std::string& entry : shown) {
                line += (line.empty() ? "" : "  ") + entry;
            }
            return line;
        };
        while (columns > 0 && shown.size() > help + 1 &&
               static_cast<int>(joined().size()) > columns) {
            shown.pop_back();
        }
        putLine(out, joined(), columns);
        return;
    }
    if (!number_.empty()) {
        add("Zu Schritt: " + number_ + " (Enter: hin, Esc: doch nicht)");
    } else if (!message_.empty()) {
        add(message_);
    } else if (shown_ == verdictStep_) {
        add(verdict_);
    }
    if (ended_ && shown_ == made_) {
        // The summary, after the verdict on the last step where there is room for it.
        const std::vector<std::string> summary = quiz_->summary();
        if (words.empty() && summary.size() < 2) {
            add("Zu Ende: n und b blaettern, Enter, q oder Esc schliessen das Bild");
        }
        words.resize(summary.size() < 2 ? 1 : 0);
        for (const std::string& line : summary) {
            add(line);
        }
    }
    words.resize(2);
    for (const std::string& line : words) {
        putLine(out, line, columns);
    }
    addKeyLines(out, columns);
}

} // namespace watch
