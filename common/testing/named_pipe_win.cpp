#include "common/testing/named_pipe.h"

// Windows has named pipes only under \\.\pipe\, never as a file in a folder.
bool makeNamedPipe(const std::string&) {
    return false;
}
