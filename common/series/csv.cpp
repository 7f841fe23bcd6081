/*
 * Turns cells into semicolon-separated lines and writes them to a file that begins with a byte
 * order mark and the column headers. The constructor fixes the number of fields, and both it and
 * row() go through write(), which flushes after each line. close() commits the file, and the
 * destructor calls it too.
 */
#include "common/series/csv.h"

namespace series {

std::string csvField(const cell& value) {
    return value.isNumber() ? value.written() : csvText(value.written());
}

// A short row is filled up with empty fields: the cells a and b with `fields` = 4 give "a;b;;".
// Cells beyond `fields` are still written.
std::string csvLine(const std::vector<cell>& cells, std::size_t fields) {
    std::string line;
    for (std::size_t i = 0; i < cells.size() || i < fields; ++i) {
        if (i > 0) {
            line += ';';
        }
        if (i < cells.size()) {
            line += csvField(cells[i]);
        }
    }
    return line + "\n";
}

csvFile::csvFile(const std::string& path, const std::vector<column>& columns)
    : file_(path, whenInterrupted::keep), fields_(columns.size()) {
    std::vector<cell> names;
    for (const column& c : columns) {
        names.emplace_back(c.header);
    }
    write(csvByteOrderMark + csvLine(names, fields_));
}

csvFile::~csvFile() {
    close();
}

void csvFile::write(const std::string& line) {
    if (file_.stream() == nullptr) {
        return;
    }
    // Flushed at once: the rows written are in the file when the series is interrupted.
    std::fputs(line.c_str(), file_.stream());
    file_.flush();
}

void csvFile::row(const std::vector<cell>& cells) {
    write(csvLine(cells, fields_));
}

bool csvFile::close() {
    return file_.commit();
}

} // namespace series
