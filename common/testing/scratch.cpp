/*
 * Gives tests a temporary stream filled with given bytes, and a temporary folder that is the
 * current one while its object lives. The destructors close the stream, or go back to the former
 * folder and delete the temporary one.
 */
#include "common/testing/scratch.h"

#include <fstream>
#include <iterator>
#include <system_error>

ScratchFile::ScratchFile(const std::string& bytes, FileMode mode) : file_(temporaryFile()) {
    if (file_ == nullptr) {
        return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::rewind(file_);
    // Only after the writing, so that the bytes went in unchanged and the mode affects just the
    // reading.
    setFileMode(file_, mode);
}

ScratchFile::~ScratchFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::string ScratchFile::rest() {
    std::string text;
    for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) {
        text += static_cast<char>(c);
    }
    return text;
}

ScratchDirectory::ScratchDirectory()
    : home_(std::filesystem::current_path()), path_(newScratchDirectory()) {
    if (path_.empty()) {
        ADD_FAILURE() << "no scratch directory could be made";
        return;
    }
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // Back home first, since Windows does not remove a process's current folder. The error code
    // keeps the destructor from throwing.
    std::filesystem::current_path(home_, ignored);
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ignored);
    }
}

void ScratchDirectory::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string ScratchDirectory::read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
