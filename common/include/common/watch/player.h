// A step controller for watching an algorithm work on the terminal (--zeigen, --schritt).
//
// The program describes one step of its algorithm as a small value (Step) and gives a
// view: how the picture goes one step forward and one step back, how it is drawn, and
// how large it is. The algorithm reports every step it makes; the player shows it and
// waits as the user's keys say before the algorithm goes on:
//
//   Leertaste   pause and go on
//   n, Enter    one step forward while paused (first the steps taken back with b)
//   b           one step back while paused: the picture only, the last 10000 steps
//   s           on to the next step that matters (the view says which), then paused
//   digits      a step number; Enter goes there (back in the history, or on to it)
//   + and -     faster and slower, from 2 s per step to no delay at all, by way of
//               several steps to a frame
//   e           the picture of the step shown as an SVG file beside the program
//   ?           a short help over the picture; any key closes it
//   q, Escape   stop showing; the algorithm runs on to its end at full speed
//
// When the algorithm ends by itself, its last picture stays, paused, until the user
// closes it with Enter, q or Escape; n and b still step through the history.
//
//   struct queensView : watch::view<zug> { ... };
//   queensView view{...};
//   watch::player<zug> zuschauer({schritt, tempo}, view, {"naechste Ruecknahme", "..."});
//   ... in the algorithm, after each step: zuschauer.step({...});
//   zuschauer.finish(); // the end stays on screen; then the program's own output follows
//   zuschauer.finish({...}); // the same, the end a step of its own after the last
//
// With questions (--raten, --selbst: common/watch/quiz.h), the player asks before each step
// that the view says decides something, with the picture at the step before it: the keys
// of the question move a cursor or answer at once, the view judges the answer, and the step
// follows with the verdict (--selbst: only a right answer makes it). During a question the
// picture stays at the newest step: b goes back only once the question is answered.
//
// The player draws through a stage: the terminal, or in a test a script of keys with a
// clock of its own. A window too small for the picture shows what size it needs, and the
// algorithm waits, until the window is made larger or q is pressed; any other key draws
// anew, for a console that does not say when its window changed.
#pragma once

#include "common/console/frame.h"
#include "common/console/screen.h"
#include "common/watch/keys.h"
#include "common/watch/options.h"
#include "common/watch/question.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace watch {

using clock = std::chrono::steady_clock;

class quiz;

// Where the player shows its frames and hears its keys.
class stage {
  public:
    virtual ~stage() = default;
    // The window the frames must fit.
    virtual console::windowSize size() = 0;
    virtual void show(const console::frame& picture) = 0;
    // As fullScreen::readKey: a key, noKey after the time or a change of the window,
    // endOfKeys when the keyboard has gone.
    virtual int readKey(int milliseconds) = 0;
    // True once after a change of the window or a continue after a stop.
    virtual bool needsRedraw() = 0;
    // The next show draws the whole picture, for the window as it is now.
    virtual void redrawWhole() = 0;
    // Drops what was typed before the picture showed.
    virtual void dropTypedKeys() = 0;
    // The picture is left: the terminal as it was before it, now; nothing is shown after.
    virtual void leave() = 0;
    virtual clock::time_point now() = 0;
};

// The terminal's own stage: a fullScreen, which leaves the picture when it goes.
std::unique_ptr<stage> terminalStage();
// A stage without a terminal, for a picture that only goes into a file (--bild): a window of
// that size, which shows nothing and hears no key.
std::unique_ptr<stage> quietStage(console::windowSize room);
// The window such a picture is drawn for: the view's first layout with the player's own
// lines, and no smaller than the 80 x 24 of a usual terminal.
console::windowSize pictureRoom(const std::vector<console::windowSize>& sizes);

// What the marks in the pseudo-code of every picture mean; the help over the picture says it
// under the view's legend, and the views keep to it.
inline constexpr char codeMarks[] =
    "Im Code: > die Zeile des Schritts im innersten Aufruf, * die Zeile, die zu ihm fuehrte: "
    "im selben Aufruf, oder beim Aufrufer, wo ein Aufruf eben beginnt";

// How fast the picture goes: a pause after every step, or several steps to a frame with
// frames at the pace of a screen; stepsPerFrame 0 is no limit at all.
struct speed {
    int delayMs;
    int stepsPerFrame;
    bool operator==(const speed& other) const {
        return delayMs == other.delayMs && stepsPerFrame == other.stepsPerFrame;
    }
};

// The speeds + and - step through, slowest first, and the speed a --tempo starts at.
const std::vector<speed>& speeds();
speed speedFor(int delayMs);
speed faster(speed now);
speed slower(speed now);
// The speed in words, as the status line shows it.
std::string speedText(speed now);

// A question being asked about the step after the one shown, and where the learner has
// moved the cursor of its keys, if it has one (from 0).
struct asking {
    const question* about;
    int column;
    int row;
};

// What the player tells the view when it draws.
struct playerState {
    long long step;           // the step the picture shows, counted from 1; 0 before the first
    long long made;           // the steps the algorithm has made
    bool ended;               // the algorithm has ended by itself; its end shows at step == made
    console::windowSize room; // the part of the window that is the view's
    const asking* question = nullptr; // a question is being asked, about step + 1

    // The picture shows the end of the algorithm, where its last step stood.
    bool atEnd() const { return ended && step == made; }
};

template <class Step>
class view {
  public:
    virtual ~view() = default;
    // The picture with the step done, and with it undone (the algorithm's data stay).
    virtual void forward(const Step& step) = 0;
    virtual void back(const Step& step) = 0;
    // Draws the picture; `current` is the step it shows, nullptr before the first.
    virtual void draw(console::frame& out, const playerState& state, const Step* current) = 0;
    // The smallest windows the picture fits, one for each way it can be laid out.
    virtual std::vector<console::windowSize> sizes() const = 0;
    // The steps that s runs on to.
    virtual bool matters(const Step& step) const = 0;
    // One line that names every mark and colour of the picture.
    virtual std::string legend() const = 0;

    // What the step decides, as the questions the picture asks before it shows it, with the
    // step before it on the screen; none where it decides nothing the learner is asked.
    virtual std::vector<question> ask(const Step&, learning) const { return {}; }
    // The verdict on an answer line to that question: what the step does against what the
    // learner said.
    virtual verdict judge(const Step&, const question&, const std::string&) const {
        return verdict::right();
    }
};

// The controls, whatever a step is.
class playerCore {
  public:
    // Steps that b can take back.
    static constexpr std::size_t kept = 10000;
    // Lines the player adds under the picture, and the columns they need.
    static constexpr int ownRows = 5;
    static constexpr int ownColumns = 72;
    // The pace of frames when several steps go to one.
    static constexpr auto frameTime = std::chrono::microseconds(1000000 / 60);
    // Steps between two looks at the clock while the picture runs without a pause: a look
    // costs as much as many steps, and a few thousand steps take far less than a frame.
    static constexpr int stepsPerLook = 4096;

    // `jump` says where s goes: "naechste Ruecknahme", "zur naechsten Ruecknahme einer Dame".
    // With `questions`, the player asks as the quiz says (nullptr: never).
    playerCore(settings start, jumpTarget jump, std::unique_ptr<stage> where,
               quiz* questions = nullptr);
    virtual ~playerCore();
    playerCore(const playerCore&) = delete;
    playerCore& operator=(const playerCore&) = delete;

    // False once the user left the picture (q, Escape, Enter at the end), or after finish.
    bool showing() const { return stage_ != nullptr; }
    // The algorithm has ended by itself: its last picture stays until the user closes it.
    void finish();
    // Time spent drawing and waiting, for a figure of the algorithm's own time.
    clock::duration watchTime() const { return watched_; }

    long long shownStep() const { return shown_; }
    long long madeSteps() const { return made_; }
    bool paused() const { return paused_; }
    speed currentSpeed() const { return speed_; }

  protected:
    // Shows the picture before the first step and waits as the keys say.
    void start();
    // The algorithm made a step, and the picture shows it: it is the newest in the history.
    void stepMade() {
        shown_ = made_;
        // Running on between two frames or two looks at the clock, nothing else is due.
        if (freeSteps_ > 0) {
            --freeSteps_;
            return;
        }
        attend();
    }
    // The algorithm has ended with a step of its own for its end, the newest in the history.
    void endMade();
    // Whether the quiz asks the question about the step the algorithm makes next.
    bool asks(const question& q);
    learning mode() const;
    // Asks it, with the newest step on the screen, until it is answered or the picture left.
    void askAbout(const question& q);

    virtual void forward(long long step) = 0;
    virtual void back(long long step) = 0;
    virtual void drawView(console::frame& out, const playerState& state) = 0;
    virtual std::vector<console::windowSize> viewSizes() const = 0;
    virtual bool matters(long long step) const = 0;
    virtual std::string legend() const = 0;
    virtual long long oldestKept() const = 0;
    // The view's verdict on an answer to the question being asked.
    virtual verdict judgeAnswer(const question& q, const std::string& answer) const = 0;

    long long made_ = 0;
    long long shown_ = 0;

  private:
    // After a step that may need a frame, a look at the keys or a wait.
    void attend();
    // Shows and waits until the algorithm may make its next step, or the picture is left.
    void go();
    // Waits as the speed says after a step shown while running; false when a key changed
    // what happens next.
    bool pace();
    // Waits at most `milliseconds` for keys and acts on them; false when one changed what
    // happens next.
    bool waitFor(long long milliseconds);
    // Acts on every key already typed, without waiting; the callers look at the state the
    // keys left.
    void takeTypedKeys();
    // Acts on one key; false when it changed what happens next.
    bool handle(int key);
    void goTo(long long step);
    void stepForward();
    void stepBack();
    // The oldest step the picture can show with its own panel.
    long long oldestShowable() const;
    bool fits(console::windowSize window) const;
    bool runningOn() const { return jumping_ || target_ > 0; }
    void leave();
    void draw();
    void drawIfDue();
    // Waits for a key as the stage does, the time counted as watched.
    int waitForKey(int milliseconds);
    void addOwnLines(console::frame& out, int columns) const;
    std::string statusLine(bool withSpeed = true) const;
    void addKeyLines(console::frame& out, int columns) const;
    // The player's own lines while there are questions: the score, room for a verdict of
    // two lines, and the question with its keys.
    void addQuizLines(console::frame& out, int columns) const;
    // The answer line that a key of the question gives, or empty where it gives none; a
    // key that moves the cursor moves it.
    std::string answerFor(const question& q, const std::vector<keyWords>& keys, int key);
    bool questionsShown() const;
    // The step shown as a picture to hand out: the view as drawn for `window`, its status
    // line and its legend, without the keys.
    console::frame pictureFrame(console::windowSize window);
    // The key e: the picture into the next free file "<program>-schritt-<step>.svg".
    void savePicture();
    // --bild: the picture into its file; the program then ends, with a failure said.
    [[noreturn]] void writePictureAndEnd();

    std::unique_ptr<stage> stage_;
    // The keys and what they do.
    const std::vector<keyWords> keys_;
    std::string program_;
    std::string pictureFile_;
    bool paused_;
    speed speed_;
    bool ended_ = false;
    // n pressed while the newest step shows: steps the algorithm is let make, one a press.
    long long owed_ = 0;
    // Running on to a step that matters, from the step shown when s was pressed.
    bool jumping_ = false;
    long long jumpFrom_ = 0;
    // Running on to this step (a number typed), then paused; 0: none.
    long long target_ = 0;
    bool help_ = false;
    bool tooSmall_ = false;
    std::string number_;
    std::string message_;
    clock::time_point lastFrame_{};
    // Steps the algorithm may make before the player looks again, and steps left before
    // the next look at the clock.
    long long freeSteps_ = 0;
    int stepsToLook_ = stepsPerLook;
    long long framedStep_ = 0;
    long long stepsPerFrame_ = 0;
    clock::duration watched_{};
    quiz* quiz_;
    // The question being asked, and where its cursor stands.
    std::optional<asking> asking_;
    // The verdict on the answer about step verdictStep_, shown while that step is.
    std::string verdict_;
    long long verdictStep_ = -1;
};

template <class Step>
class player : public playerCore {
  public:
    player(settings start, view<Step>& shown, jumpTarget jump,
           std::unique_ptr<stage> where = terminalStage(), quiz* questions = nullptr)
        : playerCore(start, jump, std::move(where), questions), view_(shown), history_(kept) {
        playerCore::start();
    }

    // The algorithm made this step: show it and wait as the keys say; first, where it
    // decides something the quiz asks, ask.
    void step(const Step& s) {
        if (!showing()) {
            return;
        }
        if (questioning_) {
            askFirst(s);
        }
        keep(s);
        ++made_;
        view_.forward(s);
        stepMade();
    }

    using playerCore::finish;
    // The algorithm has ended, and its end is a step of its own after the last: shown at
    // once as the end, while b goes back to the last step of the algorithm.
    void finish(const Step& end) {
        if (!showing()) {
            return;
        }
        keep(end);
        endMade();
    }

  private:
    // The questions the step decides, asked before it is shown: out of the way of a picture
    // that asks none, whose every step would else pay for them.
    [[gnu::noinline]] [[gnu::cold]] void askFirst(const Step& s) {
        asked_ = &s;
        for (const question& q : view_.ask(s, mode())) {
            if (showing() && asks(q)) {
                askAbout(q);
            }
        }
        asked_ = nullptr;
    }
    // The history is a ring: step k lies at (k - 1) % kept, over the step kept steps older.
    void keep(const Step& s) {
        history_[newest_] = s;
        newest_ = newest_ + 1 == kept ? 0 : newest_ + 1;
    }
    const Step& at(long long step) const {
        return history_[static_cast<std::size_t>((step - 1) % static_cast<long long>(kept))];
    }
    void forward(long long step) override { view_.forward(at(step)); }
    void back(long long step) override { view_.back(at(step)); }
    void drawView(console::frame& out, const playerState& state) override {
        view_.draw(out, state, state.step > 0 ? &at(state.step) : nullptr);
    }
    std::vector<console::windowSize> viewSizes() const override { return view_.sizes(); }
    bool matters(long long step) const override { return step > 0 && view_.matters(at(step)); }
    std::string legend() const override { return view_.legend(); }
    long long oldestKept() const override {
        return std::max(made_ - static_cast<long long>(kept), 0LL) + 1;
    }
    verdict judgeAnswer(const question& q, const std::string& answer) const override {
        return view_.judge(*asked_, q, answer);
    }

    view<Step>& view_;
    std::vector<Step> history_;
    std::size_t newest_ = 0; // where the next step goes
    // Only a player with questions asks the view about each step.
    const bool questioning_ = mode() != learning::watching;
    // The step the question being asked is about.
    const Step* asked_ = nullptr;
};

// Where a view's panel goes: beside its picture when the window is wide enough for both,
// else under it; the window each needs, without the player's own lines.
struct panelPlace {
    bool beside;
    console::windowSize size;
};
console::windowSize besidePanel(console::windowSize picture, console::windowSize panel);
console::windowSize underPicture(console::windowSize picture, console::windowSize panel);
panelPlace placePanel(console::windowSize picture, console::windowSize panel,
                      console::windowSize room);

// The message of a window too small for every layout, wrapped at blanks to `columns`.
std::vector<std::string> tooSmallText(const std::vector<console::windowSize>& needed, int columns);

} // namespace watch
