// numgen and sorttimer writing their files where that fails: a full disk, a link to a full
// device, a limit on a file's size, a disk that takes no file. The old file must stay as it
// was, one line must say why, and the program must end with status 1.
#include "common/testing/failing_disk.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Where the folder of a case lies. A readOnlyDisk takes no file from the test either, so such a
// case has no old file and is judged by the folder's listing alone.
enum class Place { scratch, smallDisk, readOnlyDisk };

struct Failure {
    const char* name;
    Place place;
    bool linkToFullDevice; // the file is a link to /dev/full
    int sizeLimit;         // blocks of `ulimit -f`; 0: none
    // The reason the program prints between the parentheses. It must match to the letter, because
    // the tests compare the whole error output.
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from it. So each name must be unique in its suite and hold only letters, digits or
// underscores.
void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

// Gives the bytes unchanged; a file that cannot be opened gives an empty string, not an error.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted because a directory iterator promises no order, and the tests compare listings for
// equality.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The folder of a case, made as it says, with the file `name` holding `old` (or linked to
// /dev/full); empty, with `skip` set, where this machine cannot give the case.
class FailingFolder {
  public:
    // Callers must look at `skip` before they use `path`: after an early return the old file is
    // not there, and `path` may be empty.
    FailingFolder(const Failure& f, const std::string& name, const std::string& old) {
        if (f.place != Place::scratch) {
            disk_ = std::make_unique<SmallDisk>(f.place == Place::smallDisk ? 16 * 1024 : 4096,
                                                f.place == Place::smallDisk ? writable : readOnly);
            if (!disk_->mounted()) {
                skip = disk_->why();
                return;
            }
            path = disk_->path();
        } else {
            path = scratch_.path();
        }
        if (f.linkToFullDevice) {
            if (!fs::exists("/dev/full")) {
                skip = "this system has no /dev/full";
                return;
            }
            // Every write to /dev/full fails for lack of space, so the link acts as a full disk
            // without one being mounted.
            fs::create_symlink("/dev/full", path / name);
        } else if (f.place != Place::readOnlyDisk) {
            std::ofstream(path / name, std::ios::binary) << old;
        }
    }

    fs::path path;
    std::string skip;

  private:
    ScratchDirectory scratch_;
    // Stays null for Place::scratch. As a member it lives as long as the test uses `path`.
    std::unique_ptr<SmallDisk> disk_;
};

// `ulimit` is built into the shell, and the limit passes on to the processes the shell starts. So
// a limit above 0 goes through /bin/sh, while 0 starts the program directly.
Finished run(const std::string& program, const fs::path& folder, int sizeLimit) {
    Program p{program, {}, folder.string()};
    if (sizeLimit > 0) {
        p.arguments = fileSizeLimitCommand(sizeLimit, program, {});
        p.path = "/bin/sh";
    }
    return runToEnd(p);
}

class NumgenFile : public testing::TestWithParam<Failure> {};

TEST_P(NumgenFile, SaysWhyTheNumberFileCannotBeWrittenAndLeavesTheOldOne) {
    const std::string old = "3\n\n7\n8\n9\n";
    FailingFolder folder(GetParam(), "tosort.txt", old);
    if (!folder.skip.empty()) {
        GTEST_SKIP() << folder.skip;
    }
    const std::vector<std::string> before = namesIn(folder.path);
    const Finished r = run(NUMGEN_PROGRAM, folder.path, GetParam().sizeLimit);
    // The exit status means something only after a normal exit. A write past the size limit raises
    // SIGXFSZ, which ends a process by default, so a numgen that left it alone would stop the
    // SizeLimit case here.
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.errors, std::string("numgen: \"tosort.txt\" kann nicht geschrieben werden (") +
                            GetParam().why + ")\n");
    EXPECT_EQ(namesIn(folder.path), before);
    // The link must not be read back: /dev/full yields zero bytes without end, so contentOf would
    // not return. That it is still a link shows that no plain file took its place.
    if (GetParam().linkToFullDevice) {
        EXPECT_TRUE(fs::is_symlink(folder.path / "tosort.txt"));
    } else if (GetParam().place != Place::readOnlyDisk) {
        EXPECT_EQ(contentOf(folder.path / "tosort.txt"), old);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, NumgenFile,
                         testing::Values(Failure{"FullDisk", Place::smallDisk, false, 0,
                                                 "kein Platz mehr auf dem Datentraeger"},
                                         Failure{"LinkToAFullDevice", Place::scratch, true, 0,
                                                 "kein Platz mehr auf dem Datentraeger"},
                                         Failure{"SizeLimit", Place::scratch, false, 1,
                                                 "die Datei wird zu gross"},
                                         Failure{"ReadOnlyDisk", Place::readOnlyDisk, false, 0,
                                                 "der Datentraeger ist nur lesbar"}),
                         testing::PrintToStringParamName());

class SorttimerFile : public testing::TestWithParam<Failure> {};

// The report comes as always, after the line that says why.
TEST_P(SorttimerFile, SaysWhyTheSortedFileCannotBeWrittenAndLeavesTheOldOne) {
    const std::string old = "alte sortierte Zahlen\n";
    FailingFolder folder(GetParam(), "sorted.txt", old);
    if (!folder.skip.empty()) {
        GTEST_SKIP() << folder.skip;
    }
    // The count, a blank line, then 70000 down to 7. Sorted, one to a line, these take 58415
    // bytes, while 30 blocks of 512 bytes are 15360.
    std::string numbers = "10000\n\n";
    for (int i = 10000; i > 0; --i) {
        numbers += std::to_string(i * 7) + "\n";
    }
    std::ofstream(folder.path / "tosort.txt", std::ios::binary) << numbers;
    const std::vector<std::string> before = namesIn(folder.path);
    // 30 blocks: tosort.txt is only read, sorted.txt needs more than twice that.
    const Finished r = run(SORTTIMER_PROGRAM, folder.path, GetParam().sizeLimit > 0 ? 30 : 0);
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_NE(r.output.find("Schreiben: "), std::string::npos) << r.output;
    EXPECT_EQ(r.errors, std::string("sorttimer: \"sorted.txt\" kann nicht geschrieben werden (") +
                            GetParam().why + ")\n");
    EXPECT_EQ(namesIn(folder.path), before);
    if (GetParam().linkToFullDevice) {
        EXPECT_TRUE(fs::is_symlink(folder.path / "sorted.txt"));
    } else {
        // Expects the old text in every case without a link, so this test suits no readOnlyDisk
        // case; tosort.txt could not be written there either.
        EXPECT_EQ(contentOf(folder.path / "sorted.txt"), old);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, SorttimerFile,
                         testing::Values(Failure{"LinkToAFullDevice", Place::scratch, true, 0,
                                                 "kein Platz mehr auf dem Datentraeger"},
                                         Failure{"SizeLimit", Place::scratch, false, 1,
                                                 "die Datei wird zu gross"}),
                         testing::PrintToStringParamName());

TEST(NumgenFileWritten, ReplacesTheOldFileWholeAndLeavesNothingBeside) {
    ScratchDirectory folder;
    folder.write("tosort.txt", "alt\n");
    const Finished r = run(NUMGEN_PROGRAM, folder.path(), 0);
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
    EXPECT_EQ(r.errors, "");
    // rfind from position 0 can match only at the very start, so this checks how the file begins.
    EXPECT_EQ(folder.read("tosort.txt").rfind("10000\n\n", 0), 0u);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"tosort.txt"});
}

} // namespace
