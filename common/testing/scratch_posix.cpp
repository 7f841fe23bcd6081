/*
 * Makes temporary files and folders by means of tmpfile and mkdtemp.
 */
#include "common/testing/scratch.h"

#include <stdlib.h>

std::FILE* temporaryFile() {
    return std::tmpfile();
}

// Text and binary mode are the same here.
void setFileMode(std::FILE* file, FileMode) {
    std::fflush(file);
}

std::filesystem::path newScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "algodemos-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern then names the folder it made.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}
