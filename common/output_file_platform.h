// The platform's part of common/output_file.h, in output_file_posix.cpp and
// output_file_win.cpp: what a name stands for, and making, moving and removing files.
// Errors are errno values (0: none).
#pragma once

#include <cstdio>
#include <string>

namespace outputPlatform {

enum class kind {
    missing,    // nothing has the name yet (its folder may be missing too)
    regular,    // a regular file, or a link that leads to one
    stream,     // a FIFO or a character device
    folder,     // a folder, or a link that leads to one
    brokenLink, // a link that leads nowhere
    special,    // anything else: a socket, a block device
    unreachable // the name cannot be looked at: `error` says why
};

struct found {
    kind what;
    int error;
    // For a regular file: where it really is, links followed; else the name as given.
    std::string file;
};

// Looks at the name without opening anything.
found look(const std::string& path);

// Whether an existing file may be written, and read, without opening it.
int mayWrite(const std::string& file);
int mayRead(const std::string& file);
// Whether the folder of `file` is there and takes a new file.
int folderTakesNew(const std::string& file);

// Opens a FIFO or a device for writing, without emptying it.
std::FILE* openStream(const std::string& path, int& error);

// Where the last part of a path, the file's own name, begins.
std::size_t nameStart(const std::string& path);

// Makes a new empty file of exactly that name, exclusively (EEXIST when anything has the
// name, a link that leads nowhere too) and never through a link, and opens it for writing
// in text mode. `like`, when not empty, is an existing file whose permissions it gets.
std::FILE* createExclusive(const std::string& name, const std::string& like, int& error);

// Puts `from` in the place of `to`, replacing what is there. Async-signal-safe.
int moveOver(const char* from, const char* to);
// Puts `from` under the name `to` only where nothing has that name: EEXIST when anything
// has it, a link that leads nowhere too.
int moveNew(const char* from, const char* to);
// Removes the file. Async-signal-safe.
void removeNow(const char* file);

// Once, before the first file is written: SIGXFSZ ignored where there is one.
void prepareForWriting();

} // namespace outputPlatform
