/*
 * Failed writes come from the kernel itself, by a tiny or read-only tmpfs or a file size limit;
 * destructors undo both, while a started program gets its limit from its shell.
 */
#include "common/testing/failing_disk.h"

#include "common/testing/scratch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <sys/mount.h>

SmallDisk::SmallDisk(std::size_t bytes, diskMode mode) : path_(newScratchDirectory()) {
    if (path_.empty()) {
        why_ = "no scratch folder could be made";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", path_.c_str(), "tmpfs", mode == readOnly ? MS_RDONLY : 0, options.c_str()) !=
        0) {
        why_ = std::string("a small file system cannot be mounted here (it takes root and the "
                           "right to mount): ") +
               std::strerror(errno);
        // The folder stays in path_, so the destructor still removes it.
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (path_.empty()) {
        return;
    }
    if (mounted_) {
        // Detaching works even while a file in it is open, and must precede the removal, which
        // needs the bare folder.
        umount2(path_.c_str(), MNT_DETACH);
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Copying keeps the hard limit, so the destructor may raise the soft one again without
    // privileges.
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

std::vector<std::string> fileSizeLimitCommand(int blocks, const std::string& program,
                                              const std::vector<std::string>& arguments) {
    // The caller supplies the shell. After -c and the script, program becomes $0 and the arguments
    // $@, quoted so that "a b" stays one argument.
    std::vector<std::string> command{
        "-c", "ulimit -f " + std::to_string(blocks) + "; exec \"$0\" \"$@\"", program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}
