#include "common/testing/scratch.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// std::tmpfile picks names that collide when several test processes make one at the same
// moment, and then gives nothing.
std::FILE* temporaryFile() {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    DWORD length = GetTempPathA(sizeof folder, folder);
    // GetTempFileName creates the file under a name no other process holds.
    if (length == 0 || length >= sizeof folder || GetTempFileNameA(folder, "tst", 0, path) == 0) {
        return nullptr;
    }
    // "D": the runtime removes the file when it is closed.
    return std::fopen(path, "w+bD");
}

// The runtime translates line ends below the stream, so switching the descriptor is enough.
void setFileMode(std::FILE* file, FileMode mode) {
    std::fflush(file);
    _setmode(_fileno(file), mode == FileMode::text ? _O_TEXT : _O_BINARY);
}

std::filesystem::path newScratchDirectory() {
    char folder[MAX_PATH];
    DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder) {
        return {};
    }
    // GetTempFileName reserves a name by creating its file; the folder is made under that
    // name with ".d" added while the file holds it. Another test process may have made the
    // same folder after its own file was gone: then the next name is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        char path[MAX_PATH];
        if (GetTempFileNameA(folder, "tst", 0, path) == 0) {
            return {};
        }
        const std::string directory = std::string(path) + ".d";
        const bool made = CreateDirectoryA(directory.c_str(), nullptr) != 0;
        DeleteFileA(path);
        if (made) {
            return directory;
        }
    }
    return {};
}
