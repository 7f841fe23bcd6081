#include "common/series/csv.h"

#include "common/series/output_file.h"

#include <cerrno>

namespace series {

std::string csvField(const cell& value) {
    const std::string text = value.written();
    if (value.isNumber()) {
        return text;
    }
    const bool quoted = text.find_first_of(";\"\r\n") != std::string::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
        return text;
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c == '"' ? "\"\"" : std::string(1, c);
    }
    return field + "\"";
}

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
    : file_(nullptr), fields_(columns.size()) {
    errno = 0;
    // Text mode: the line ends are the platform's, as in every file the programs write.
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
        error_ = failureReason(errno);
        return;
    }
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
    if (file_ == nullptr || !good()) {
        return;
    }
    errno = 0;
    // Flushed at once: the rows written are on disk when the series is interrupted.
    if (std::fputs(line.c_str(), file_) == EOF || std::fflush(file_) == EOF) {
        error_ = failureReason(errno);
    }
}

void csvFile::row(const std::vector<cell>& cells) {
    write(csvLine(cells, fields_));
}

bool csvFile::close() {
    if (file_ != nullptr) {
        errno = 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!closed && good()) {
            error_ = failureReason(errno);
        }
    }
    return good();
}

} // namespace series
