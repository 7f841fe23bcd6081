// Scratch files and folders for tests: made fresh for each test, gone when it ends, so that
// no run leaves anything behind and tests running side by side never meet.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

// How the stream of a scratch file reads and writes line ends. The same on POSIX systems;
// on Windows text mode turns "\r\n" into "\n" when reading and back when writing.
enum class FileMode { binary, text };

// An open file holding exactly the given bytes, positioned at its start, open for reading
// and writing in the given mode; closed and removed with this object.
class ScratchFile {
  public:
    explicit ScratchFile(const std::string& bytes = "", FileMode mode = FileMode::binary);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Null when no file could be made.
    std::FILE* get() const { return file_; }
    operator std::FILE*() const { return file_; }

    // Everything from the current position to the end.
    std::string rest();

  private:
    std::FILE* file_;
};

// A fresh empty folder of its own, the working directory while this object lives; removed
// with everything in it afterwards, and the former working directory restored.
class ScratchDirectory {
  public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file of that name in the folder holding exactly the given bytes.
    void write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder; empty when there is none.
    std::string read(const std::string& name) const;

  private:
    std::filesystem::path home_;
    std::filesystem::path path_;
};

// A test that runs in a scratch directory of its own.
class InScratchDirectory : public testing::Test {
  protected:
    void write(const std::string& name, const std::string& bytes) const {
        scratch_.write(name, bytes);
    }
    std::string read(const std::string& name) const { return scratch_.read(name); }
    const std::filesystem::path& directory() const { return scratch_.path(); }

  private:
    ScratchDirectory scratch_;
};

// The platform's part, in scratch_posix.cpp and scratch_win.cpp.

// An empty file open for reading and writing in binary mode, removed when it is closed.
std::FILE* temporaryFile();
// Switches an open file to the given mode; what is buffered is written out first.
void setFileMode(std::FILE* file, FileMode mode);
// Makes a new empty folder under the system's folder for temporary files, under a name no
// other process holds; empty when it cannot.
std::filesystem::path newScratchDirectory();
