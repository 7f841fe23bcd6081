// Text from outside the program, such as a file name or the value of an option, as it may
// be shown on a terminal or written into a table: a control character could move the
// cursor, colour or clear the screen, or break a row, so each is written visibly instead.
//
//   std::fprintf(stderr, "\"%s\" ...\n", visibleText(name).c_str());
#pragma once

#include <string>

// The text with its control characters written as \t, \n, \r, \e or \xHH: those of ASCII
// (below 32, and 127) and those of UTF-8's C1 range (U+0080 to U+009F). Every other byte,
// letters outside ASCII included, stays as it is.
std::string visibleText(const std::string& text);
