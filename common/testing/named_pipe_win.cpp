#include "common/testing/named_pipe.h"

// Windows has named pipes only under \\.\pipe\, never as a file in a folder: nothing here
// is ever opened, and the tests that need one skip.
bool makeNamedPipe(const std::string&) {
    return false;
}

NamedPipeWriter::NamedPipeWriter(const std::string&) {}
NamedPipeWriter::~NamedPipeWriter() = default;
bool NamedPipeWriter::write(const std::string&) {
    return false;
}
void NamedPipeWriter::waitUntilTaken() const {}

NamedPipeReader::NamedPipeReader(const std::string&) {}
NamedPipeReader::~NamedPipeReader() = default;
int NamedPipeReader::room() const {
    return 0;
}
void NamedPipeReader::waitUntilFull() const {}
std::string NamedPipeReader::readAll() {
    return "";
}
