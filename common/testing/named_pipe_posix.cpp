/*
 * Gives tests the two ends of a named pipe in the file system. Both ends poll the count of unread
 * bytes in the pipe, so a test can wait until the reader has taken all or the writer has filled
 * it. An end that failed to open holds a negative descriptor, on which no call blocks.
 */
#include "common/testing/named_pipe.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int unreadIn(int fd) {
    int count = 0;
    return ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

void aWhile() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

bool makeNamedPipe(const std::string& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

// Opening for writing blocks until some process has the pipe open for reading.
NamedPipeWriter::NamedPipeWriter(const std::string& path)
    : fd_(open(path.c_str(), O_WRONLY | O_CLOEXEC)) {}

NamedPipeWriter::~NamedPipeWriter() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

// A pipe may take only part of the text, so the loop goes on from what was written; empty text
// succeeds on an open pipe.
bool NamedPipeWriter::write(const std::string& text) {
    std::size_t written = 0;
    while (fd_ >= 0 && written < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return fd_ >= 0;
}

void NamedPipeWriter::waitUntilTaken() const {
    while (fd_ >= 0 && unreadIn(fd_) > 0) {
        aWhile();
    }
}

// Opened without waiting for a writer, so that the room is set before anything is written.
NamedPipeReader::NamedPipeReader(const std::string& path)
    : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ < 0) {
        return;
    }
    // One page of room lets a short text fill the pipe.
    fcntl(fd_, F_SETPIPE_SZ, static_cast<int>(sysconf(_SC_PAGESIZE)));
    // Blocking again, so that readAll waits for a connected writer instead of ending at a gap.
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

NamedPipeReader::~NamedPipeReader() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

int NamedPipeReader::room() const {
    return fd_ >= 0 ? fcntl(fd_, F_GETPIPE_SZ) : 0;
}

void NamedPipeReader::waitUntilFull() const {
    while (fd_ >= 0 && unreadIn(fd_) < room()) {
        aWhile();
    }
}

std::string NamedPipeReader::readAll() {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = fd_ >= 0 ? read(fd_, buffer, sizeof buffer) : 0;
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}
