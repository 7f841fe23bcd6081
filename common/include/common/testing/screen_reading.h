// Reading a redrawn picture out of what a program wrote to a terminal. POSIX only.
#pragma once

#include <regex>
#include <string>

// The text of the last picture: everything after the last "cursor home", without control
// sequences and carriage returns, up to the point where the picture's screen was left.
inline std::string lastPicture(const std::string& output) {
    const std::size_t home = output.rfind("\x1b[H");
    if (home == std::string::npos) {
        return "";
    }
    std::string picture = output.substr(home);
    const std::size_t left = picture.find("\x1b[?1049l");
    if (left != std::string::npos) {
        picture.erase(left);
    }
    picture = std::regex_replace(picture, std::regex("\x1b\\[[0-9;?]*[A-Za-z]"), "");
    picture = std::regex_replace(picture, std::regex("\r"), "");
    return picture;
}
