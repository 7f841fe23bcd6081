// The table of a series as a file for spreadsheets set to German: a header row, fields
// separated by semicolons, whole numbers as they are, fractions with a decimal comma, and
// texts in double quotes where they hold a semicolon, a quote, a line end or blanks at an
// end. The text is UTF-8, the headers with their umlauts, and the file begins with the
// byte order mark. It is written as common/output_file.h writes every file: the rows go to
// a new file that takes the old one's place when it is closed, and a failure leaves the old
// one as it was. Each row is flushed when it is written, so a series ended by a signal keeps
// its rows.
//
//   series::csvFile csv(name, t.columns());   // writes the header row
//   csv.row({n, calls, series::cell::fraction(ms, 1)});
//   if (!csv.close()) { report csv.error() and end with a failure status }
#pragma once

#include "common/csv_text.h"
#include "common/output_file.h"
#include "common/series/cell.h"
#include "common/series/table.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace series {

// The file begins with the byte order mark, as every spreadsheet file of the programs does.
using ::csvByteOrderMark;

// One field as the file holds it.
std::string csvField(const cell& value);
// A whole line with its line end; missing cells at the end are empty fields, up to `fields`.
std::string csvLine(const std::vector<cell>& cells, std::size_t fields);

class csvFile {
  public:
    // Opens the file and writes the byte order mark and the header row.
    csvFile(const std::string& path, const std::vector<column>& columns);
    // Closes the file, as close() does.
    ~csvFile();
    csvFile(const csvFile&) = delete;
    csvFile& operator=(const csvFile&) = delete;

    // Writes one row. Once writing has failed nothing more is written, and the new file is
    // gone again.
    void row(const std::vector<cell>& cells);
    // Closes the file and puts it in place; false when any write, or the close, failed.
    bool close();

    bool good() const { return file_.good(); }
    // Why the first failure happened, in German ("kein Platz mehr auf dem Datentraeger");
    // empty while all is well.
    const std::string& error() const { return file_.error(); }

  private:
    void write(const std::string& line);

    outputFile file_;
    std::size_t fields_;
};

} // namespace series
