#include "common/testing/temporary_file.h"

#include <windows.h>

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
