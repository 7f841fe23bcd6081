// Writing that fails, for the tests of what a program does then; POSIX only.
//
//   SmallDisk disk(64 * 1024);            // a tmpfs of 64 KB, mounted at disk.path()
//   SmallDisk locked(4096, readOnly);     // one that takes no file at all
//   if (!disk.mounted()) {
//       GTEST_SKIP() << disk.why();       // mounting needs root and the right to mount
//   }
//
//   FileSizeLimit limit(512);             // files of this process may grow to 512 bytes
//
// A program run by a test gets the same limit from `ulimit -f` in the shell that starts it;
// see fileSizeLimitCommand.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

enum diskMode { writable, readOnly };

// A small file system of its own (tmpfs), in a fresh folder, for a disk that fills up or
// that takes no file; unmounted and removed with this object.
class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes, diskMode mode = writable);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Why it could not be mounted.
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

// Files of this process may grow to `bytes` while this lives. SIGXFSZ is left as it is:
// the code under test must ignore it itself, or the test ends by it.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
};

// A command line that runs `program` with `arguments` under `ulimit -f BLOCKS` (blocks of
// 512 bytes, or of 1024 where the shell counts in kilobytes), through /bin/sh.
std::vector<std::string> fileSizeLimitCommand(int blocks, const std::string& program,
                                              const std::vector<std::string>& arguments);
