// Waiting for the next picture a child on a pseudo-terminal draws. POSIX only.
#pragma once

#include "common/testing/terminal_child.h"

#include <string>
#include <vector>

// Waits for `text` to come after everything read so far (so after keys just typed, whether
// or not the child has answered them yet), and gives the picture it ends, line by line.
inline std::vector<std::string> nextScreen(TerminalChild& child, const std::string& text) {
    const std::size_t before = child.readSoFar();
    return lastScreen(child.readUntil(text, before));
}

// The same picture as one text, each line ended by a newline.
inline std::string nextPicture(TerminalChild& child, const std::string& text) {
    std::string picture;
    for (const std::string& line : nextScreen(child, text)) {
        picture += line + "\n";
    }
    return picture;
}
