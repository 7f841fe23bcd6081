// The keys of the pictures (--zeigen of queens, maze and the sorters) and of the step waits
// of the text programs (--schritt of assocmem, setdemo and listdemo): one table, which the
// player and the step wait act on and whose one description of each key the help over the
// picture, the key lines under it, each program's --hilfe and LIESMICH.md give. A key added
// to it is a key everywhere.
//
//   for (const watch::keyWords& k : watch::pictureKeys(jump)) { ... }
//   line.section("Tasten im Bild", watch::keyList(watch::pictureKeys(jump)).c_str());
#pragma once

#include <string>
#include <vector>

namespace watch {

// Where the key s goes, briefly for the key lines ("naechste Ruecknahme") and in words for
// the lists ("zur naechsten Ruecknahme einer Dame").
struct jumpTarget {
    const char* brief;
    const char* words;
};

// What a key does: in a picture, and at a step wait (next, leave).
enum class keyAction {
    none,    // a key without a meaning here
    pause,   // halt, or go on where halted
    forward, // a step on while paused; Enter at the end closes the picture
    back,    // a step back
    jump,    // on to the next step that matters
    toStep,  // a digit of a step number, which Enter goes to
    faster,  // one speed faster
    slower,  // one speed slower
    help,    // the help over the picture
    picture, // the picture of the step shown into a file
    leave,   // no more picture or waits: the algorithm runs on to its end
    next,    // on from a step wait
    // The keys of a question (common/watch/question.h):
    answer,    // the key's letter answers: r, j, n
    direction, // an arrow or h j k l: the direction answers, or the cursor moves
    pick,      // Enter: the cell or bar under the cursor answers
    tip,       // --selbst: the rule of the step, without the answer
    giveStep,  // --selbst: the program makes the step
};

// Keys as a key read gives them, and what they do; no keys: every key no other row names.
// The arrow keys come as no byte, so a row says apart whether they are among its keys.
struct keyCodes {
    std::string keys;
    keyAction action;
    bool arrows = false;
};

struct keyWords {
    std::string keys;           // as a list names them: "n, Enter"
    std::string words;          // what they do: "angehalten einen Schritt vor"
    std::string shortKeys;      // as the key lines under the picture name them: "n/Enter";
                                // empty for a key only the lists name
    std::string brief;          // and what they do there: "vor"
    std::vector<keyCodes> does; // none for Ctrl-C, which comes as a signal
};

// The keys of a picture, in the order the lists name them.
std::vector<keyWords> pictureKeys(const jumpTarget& jump);

// What a picture does at its end, said after its keys.
extern const char pictureEndWords[];

// The keys of a step wait.
std::vector<keyWords> stepWaitKeys();

// What `key` does by the table: the action that names it, else that for every other key,
// else none.
keyAction actionOf(const std::vector<keyWords>& keys, int key);

// The keys as a list, one a line ending in a line end, each key padded to one column:
// "Leertaste   anhalten und weiter". With a width, each line is `indent` blanks and at most
// `width` characters, a description that does not fit going on under its beginning.
std::string keyList(const std::vector<keyWords>& keys, int indent = 0, int width = 0);

} // namespace watch
