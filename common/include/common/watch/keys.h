// The keys of the pictures (--zeigen of queens, maze and the sorters) and of the step waits
// of the text programs (--schritt of assocmem, setdemo and listdemo), each with the one
// description that the help over the picture, the key lines under it, each program's
// --hilfe and LIESMICH.md give it.
//
//   for (const watch::keyWords& k : watch::pictureKeys(queens::damenSprung)) { ... }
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

struct keyWords {
    std::string keys;      // as a list names them: "n, Enter"
    std::string words;     // what they do: "angehalten einen Schritt vor"
    std::string shortKeys; // as the key lines under the picture name them: "n/Enter"; empty
                           // for a key only the lists name
    std::string brief;     // and what they do there: "vor"
};

// The keys of a picture, in the order the lists name them.
std::vector<keyWords> pictureKeys(const jumpTarget& jump);

// What a picture does at its end, said after its keys.
extern const char pictureEndWords[];

// The keys of a step wait.
std::vector<keyWords> stepWaitKeys();

// The keys as a list, one a line ending in a line end, each key padded to one column:
// "Leertaste   anhalten und weiter". With a width, each line is `indent` blanks and at most
// `width` characters, a description that does not fit going on under its beginning.
std::string keyList(const std::vector<keyWords>& keys, int indent = 0, int width = 0);

} // namespace watch
