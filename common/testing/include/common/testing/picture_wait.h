// Waiting for the next picture a child on a pseudo-terminal draws. POSIX only.
#pragma once

#include "common/testing/terminal_child.h"

#include <chrono>
#include <string>

// Waits for `text` to come after everything read so far, and gives the picture it ends.
inline std::string nextPicture(TerminalChild& child, const std::string& text) {
    using namespace std::chrono_literals;
    const std::size_t before = child.readFor(0ms).size();
    std::string output = child.readFor(0ms);
    for (auto end = std::chrono::steady_clock::now() + terminalPatience;
         output.find(text, before) == std::string::npos &&
         std::chrono::steady_clock::now() < end;) {
        output = child.readFor(10ms);
    }
    return lastScreenText(output);
}
