// The lists of values that --werte and --loeschen take instead of the fixed demo values.
#pragma once

#include <string>
#include <vector>

namespace listdemo {

// The most values one list may hold: enough to see every case of insertion and deletion,
// few enough that the chain still fits a line or two.
constexpr int hoechstensWerte = 20;

// What is wrong with `text` as a list of values, in a few German words, as
// common/value_list.h says it; empty when it is one of at most hoechstensWerte values.
std::string werteFehler(const std::string& text);

// The values of a list that werteFehler accepts, in the order given.
std::vector<int> werteAus(const std::string& text);

} // namespace listdemo
