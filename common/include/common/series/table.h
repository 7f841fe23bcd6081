// The table of a series on standard output: a header line with German column names, a rule,
// then one row per run, printed (and flushed) as soon as the run has ended, and summary
// lines after the last row.
//
//   series::table t(stdout, {{"n", 2}, {"Aufrufe", 12}, {"Zeit (ms)", 9}, {"gefunden", 4, false}});
//   t.header();
//   t.row({n, calls, series::cell::fraction(ms, 1), found ? "ja" : "nein"});
//   t.row({13, "abgebrochen nach 10 s"});
//   t.summary("Alle Laeufe fertig.");
//
// gives
//
//    n       Aufrufe  Zeit (ms)  gefunden
//   --  ------------  ---------  --------
//    4            20        0,0  ja
//   13  abgebrochen nach 10 s
//   Alle Laeufe fertig.
//
// Rows come one at a time, so the widths are fixed before the first: each column is as wide
// as its header or its declared widest value, whichever is wider. Every line fits 79
// columns, so that an 80-column window shows it unbroken: a note that runs on past them, and
// a summary line, go on in further lines, broken at blanks.
#pragma once

#include "common/series/cell.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace series {

struct column {
    column(std::string header, int width, bool numbers = true, bool cut = false)
        : header(std::move(header)), width(width), numbers(numbers), cut(cut) {}

    std::string header; // German, with its unit where it has one: "Zeit (ms)"; UTF-8, the
                        // terminal shows it in ASCII (asciiText)
    int width;          // the most characters a value of the column will take
    bool numbers;       // numbers stand right-aligned, and so does their header
    // A longer text is shown by its end after "...", as a long file name is (the CSV file
    // keeps it whole), instead of pushing the cells after it to the right.
    bool cut;
};

// The characters a table's line takes at most.
inline constexpr int tableColumns = 79;

// The characters a whole number takes, its sign included: a column's width for values up to
// `largest`.
int digits(long long largest);

class table {
  public:
    table(std::FILE* out, std::vector<column> columns);

    // The header line and the rule under it.
    void header() const;
    // One row: its cells in column order, fewer when the last ones are empty. A number
    // stands right-aligned in its column, a text left-aligned; a text as the last cell may
    // run on past its column, where a note takes the place of the rest of the row, and on in
    // further lines that begin under it. A value wider than its column is written whole
    // (unless the column cuts it), and pushes the cells after it to the right.
    void row(const std::vector<cell>& cells) const;
    // A line of its own under the table (lines, when it is longer than the table's lines).
    void summary(const std::string& line) const;

    // The same lines as text, each with its line end.
    std::string headerText() const;
    std::string rowText(const std::vector<cell>& cells) const;
    std::string summaryText(const std::string& line) const;

    const std::vector<column>& columns() const { return columns_; }

  private:
    void write(const std::string& text) const;

    std::FILE* out_;
    std::vector<column> columns_;
    std::vector<int> widths_;
};

} // namespace series
