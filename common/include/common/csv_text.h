// What the spreadsheet files of the programs share, the tables of a series and the results
// of --ergebnis: fields separated by semicolons for spreadsheets set to German, UTF-8 that
// begins with the byte order mark.
#pragma once

#include <string>

// The first bytes of such a file: UTF-8's byte order mark. Excel, the file opened by a double
// click, reads a CSV file without it in the system's old code page and garbles the umlauts;
// with it Excel, and LibreOffice's import dialog, take the text for UTF-8.
inline constexpr char csvByteOrderMark[] = "\xEF\xBB\xBF";

// A text as one field: in double quotes, each quote doubled, where it holds a semicolon, a
// quote or a line end or has blanks at an end; else as it is.
std::string csvText(const std::string& text);
