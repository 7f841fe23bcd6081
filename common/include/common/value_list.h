// A list of whole numbers on a command line, as --werte=5,1,3,3 gives it to listdemo and the
// sorters instead of their own values.
#pragma once

#include <string>
#include <vector>

// What is wrong with `text` as a list of values, in a few German words; empty when it is
// one: whole numbers of the int range, separated by commas, blanks around them allowed as
// around every number of a command line (wholeNumber of common/options.h), at most `most`
// of them. The empty text is the empty list.
std::string valueListFault(const std::string& text, int most);

// The values of a list that valueListFault accepts, in the order given.
std::vector<int> valueList(const std::string& text);
