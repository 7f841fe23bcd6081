// The values of a series' options: a range of sizes "VON..BIS" (--reihe=4..11), a list of
// sizes "10,100,1000" (--reihe=10,100,1000), one word of a few (--eingabe=zufall) and a list
// of them (--variante=klassisch,merken).
//
// Each comes as a check for commandLine::text, so that a bad value is a usage error before
// anything runs, and as a reader that gives the numbers of a value the check took:
//
//   std::string reihe = "4..11";
//   options.text("reihe", "VON..BIS", "...", series::rangeCheck(1, 50), reihe);
//   ...
//   const series::range bereich = *series::readRange(reihe, 1, 50);
//
// The numbers are whole and written in decimal, with blanks around them allowed, as around
// every number of a command line (wholeNumber of common/options.h).
#pragma once

#include "common/options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace series {

struct range {
    std::int32_t from;
    std::int32_t to;
};

// The range of "VON..BIS" with smallest <= VON <= BIS <= largest. Anything else gives
// nothing, and `why` (when given) says what is wrong in a few German words, such as
// "BIS ist kleiner als VON; erlaubt: VON..BIS mit 1 <= VON <= BIS <= 50".
std::optional<range> readRange(const std::string& text, std::int32_t smallest, std::int32_t largest,
                               std::string* why = nullptr);
commandLine::textCheck rangeCheck(std::int32_t smallest, std::int32_t largest);

// The sizes of "A,B,C", at least one, each from smallest to largest, in the order given
// (repeats are kept).
std::optional<std::vector<std::int32_t>> readList(const std::string& text, std::int32_t smallest,
                                                  std::int32_t largest, std::string* why = nullptr);
commandLine::textCheck listCheck(std::int32_t smallest, std::int32_t largest);

// Takes exactly one of the words; refuses anything else with "erlaubt: a, b, c".
commandLine::textCheck choiceCheck(std::vector<std::string> words);

// The words of "b,a" (--variante=klassisch,zeilenweise): at least one, each one of `words`
// and given at most once, as their places in `words` in the order given. Anything else
// gives nothing, and `why` says what is wrong ("\"x\" gibt es nicht; erlaubt: a, b oder
// eine Liste wie a,b").
std::optional<std::vector<int>> readChoices(const std::string& text,
                                            const std::vector<std::string>& words,
                                            std::string* why = nullptr);
commandLine::textCheck choicesCheck(std::vector<std::string> words);

// The length of the longest of the words: the width of a column that shows them.
int longestWord(const std::vector<std::string>& words);

} // namespace series
