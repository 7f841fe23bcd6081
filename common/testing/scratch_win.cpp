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
    char path[MAX_PATH];
    DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder || GetTempFileNameA(folder, "tst", 0, path) == 0) {
        return {};
    }
    // The name is ours while its file exists; the folder takes its place.
    std::string directory = std::string(path) + ".d";
    bool made = CreateDirectoryA(directory.c_str(), nullptr) != 0;
    DeleteFileA(path);
    if (!made) {
        return {};
    }
    return directory;
}
