// Output files on Windows: the runtime's _stat to look, CreateFile with CREATE_NEW to make a
// new file, MoveFileEx to put it in place.
#include "output_file_platform.h"

#include <cctype>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace outputPlatform {

namespace {

std::size_t lastSeparator(const std::string& file) {
    return file.find_last_of("/\\");
}

std::string folderOf(const std::string& file) {
    const std::size_t slash = lastSeparator(file);
    if (slash == std::string::npos) {
        return ".";
    }
    // A root keeps its separator: "C:\" and "\" are folders, "C:" alone is not.
    if (slash == 0 || (slash == 2 && file[1] == ':')) {
        return file.substr(0, slash + 1);
    }
    return file.substr(0, slash);
}

int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return EIO;
    }
}

// The names Windows keeps for its devices, in every folder and with any extension (NUL,
// CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9), and the device namespace "\\.\": the
// runtime's _stat does not tell them.
bool deviceName(const std::string& path) {
    if (path.rfind("\\\\.\\", 0) == 0 || path.rfind("//./", 0) == 0) {
        return true;
    }
    const std::size_t slash = lastSeparator(path);
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    for (char& c : name) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (name == "NUL" || name == "CON" || name == "PRN" || name == "AUX") {
        return true;
    }
    return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) &&
           name[3] >= '1' && name[3] <= '9';
}

} // namespace

found look(const std::string& path) {
    if (deviceName(path)) {
        return {kind::stream, 0, path};
    }
    struct _stat64 st {};
    if (_stat64(path.c_str(), &st) == 0) {
        if ((st.st_mode & _S_IFMT) == _S_IFREG) {
            return {kind::regular, 0, path};
        }
        if ((st.st_mode & _S_IFMT) == _S_IFCHR) {
            return {kind::stream, 0, path};
        }
        if ((st.st_mode & _S_IFMT) == _S_IFDIR) {
            return {kind::folder, 0, path};
        }
        return {kind::special, 0, path};
    }
    const int error = errno;
    return error == ENOENT ? found{kind::missing, 0, path} : found{kind::unreachable, error, path};
}

int mayWrite(const std::string& file) {
    // The runtime refuses to tell for the device namespace; opening it will.
    if (deviceName(file)) {
        return 0;
    }
    return _access(file.c_str(), 2) == 0 ? 0 : errno;
}

int mayRead(const std::string& file) {
    return _access(file.c_str(), 4) == 0 ? 0 : errno;
}

int folderTakesNew(const std::string& file) {
    const DWORD attributes = GetFileAttributesA(folderOf(file).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return errnoOf(GetLastError());
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ENOTDIR;
}

std::FILE* openStream(const std::string& path, int& error) {
    std::FILE* stream = std::fopen(path.c_str(), "a");
    if (stream == nullptr) {
        error = errno;
    }
    return stream;
}

std::size_t nameStart(const std::string& path) {
    const std::size_t slash = lastSeparator(path);
    return slash == std::string::npos ? 0 : slash + 1;
}

std::FILE* createExclusive(const std::string& name, const std::string&, int& error) {
    // Deleting is shared, so that the handler of Ctrl-C can remove or move the file while it
    // is still open.
    const HANDLE handle =
        CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = errnoOf(GetLastError());
        return nullptr;
    }
    // Text mode: the line ends are the platform's, as in every file the programs write.
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_TEXT);
    if (fd < 0) {
        error = errno;
        CloseHandle(handle);
        DeleteFileA(name.c_str());
        return nullptr;
    }
    std::FILE* stream = _fdopen(fd, "w");
    if (stream == nullptr) {
        error = errno;
        _close(fd);
        DeleteFileA(name.c_str());
    }
    return stream;
}

int moveOver(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0 ? 0 : errnoOf(GetLastError());
}

int moveNew(const char* from, const char* to) {
    return MoveFileExA(from, to, 0) != 0 ? 0 : errnoOf(GetLastError());
}

void removeNow(const char* file) {
    DeleteFileA(file);
}

void prepareForWriting() {}

} // namespace outputPlatform
