// Output files on POSIX systems: stat and lstat to look, open with O_EXCL and O_NOFOLLOW to
// make a new file, rename to put it in place.
#include "output_file_platform.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace outputPlatform {

namespace {

// The folder a file is in, as a path that can be given to the system.
std::string folderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : file.substr(0, slash);
}

// Where a link really leads, or the name itself; empty when that cannot be told.
std::string resolved(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return "";
    }
    std::string result = real;
    std::free(real);
    return result;
}

} // namespace

found look(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            const std::string real = resolved(path);
            return real.empty() ? found{kind::unreachable, errno, path}
                                : found{kind::regular, 0, real};
        }
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
            return {kind::stream, 0, path};
        }
        if (S_ISDIR(st.st_mode)) {
            return {kind::folder, 0, path};
        }
        return {kind::special, 0, path};
    }
    const int error = errno;
    if (error != ENOENT) {
        return {kind::unreachable, error, path};
    }
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0) {
        return {kind::brokenLink, 0, path};
    }
    return {kind::missing, 0, path};
}

int mayWrite(const std::string& file) {
    return access(file.c_str(), W_OK) == 0 ? 0 : errno;
}

int mayRead(const std::string& file) {
    return access(file.c_str(), R_OK) == 0 ? 0 : errno;
}

int folderTakesNew(const std::string& file) {
    const std::string folder = folderOf(file);
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) {
        return errno;
    }
    if (!S_ISDIR(st.st_mode)) {
        return ENOTDIR;
    }
    return access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

std::FILE* openStream(const std::string& path, int& error) {
    // No O_TRUNC: a device or a pipe has nothing to empty, and a terminal stays a terminal.
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    std::FILE* stream = fdopen(fd, "w");
    if (stream == nullptr) {
        error = errno;
        close(fd);
    }
    return stream;
}

std::size_t nameStart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

std::FILE* createExclusive(const std::string& name, const std::string& like, int& error) {
    mode_t mode = 0666;
    struct stat st {};
    const bool copyMode = !like.empty() && stat(like.c_str(), &st) == 0;
    if (copyMode) {
        mode = st.st_mode & 0777;
    }
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    // The umask applied at the open, the old file's permissions are its own. A file system
    // without permissions refuses this, and the file is then as it makes it.
    if (copyMode) {
        (void)!fchmod(fd, mode);
    }
    std::FILE* stream = fdopen(fd, "w");
    if (stream == nullptr) {
        error = errno;
        close(fd);
        unlink(name.c_str());
    }
    return stream;
}

int moveOver(const char* from, const char* to) {
    return rename(from, to) == 0 ? 0 : errno;
}

int moveNew(const char* from, const char* to) {
    // A second name that the kernel refuses where the name is taken, then the first one gone.
    if (link(from, to) == 0) {
        unlink(from);
        return 0;
    }
    if (errno == EEXIST) {
        return EEXIST;
    }
    // A file system without links (a FAT stick, the browser's): look, then rename, which
    // leaves a moment in which another program could take the name.
    struct stat there;
    if (lstat(to, &there) == 0) {
        return EEXIST;
    }
    return rename(from, to) == 0 ? 0 : errno;
}

void removeNow(const char* file) {
    const int before = errno;
    unlink(file);
    errno = before;
}

void prepareForWriting() {
    // Without this a file that outgrows `ulimit -f` ends the program before it can say so.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace outputPlatform
