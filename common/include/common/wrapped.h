// Text broken into lines at blanks, the one way every text of the programs is wrapped: the
// help, the help over a picture, the panels beside the pictures.
//
//   for (const std::string& line : wrapped("Fenster zu klein: mindestens 80 x 24", 20)) ...
//   wrapped(grund, 48, {.numbersStay = true}); // "Zeile 2" never split
#pragma once

#include <string>
#include <vector>

struct wrapRules {
    // Blanks more than the first line's in front of every further line, so that they stand
    // under its text.
    int hanging = 0;
    // A word longer than a line is cut to the line; else it stands whole on a line of its own.
    bool cutLongWords = true;
    // A number stays on the line of the word before it: "Zeile 2", "(Zahl 0)".
    bool numbersStay = false;
};

// The text in lines of at most `columns` characters (0 or less: one line), filled word by
// word. The blanks the text begins with stand in front of its first line, and as many and
// `hanging` more in front of each further line; blanks inside a line stay as they are, those
// at a break go. An empty text is one empty line.
std::vector<std::string> wrapped(const std::string& text, int columns, const wrapRules& rules = {});

// Every line of the text ('\n' ends one) wrapped so, each ended by a line end.
std::string wrappedLines(const std::string& text, int columns, const wrapRules& rules = {});
