// Output files where POSIX systems differ from a plain folder: FIFOs, device nodes, links,
// signals, a limit on a file's size and a disk that fills up.
#include "common/output_file.h"
#include "common/testing/failing_disk.h"
#include "common/testing/named_pipe.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs outputFile, outputCheck and inputCheck against real FIFOs, device nodes, sockets, links,
// permissions and limits in a scratch folder. A typical test prepares a name, writes through
// stream(), ends with commit() and then looks at the old content and at names(), so that a new
// file left behind shows. Whatever would change or end the test process itself, such as a lowered
// limit, another user or a signal, happens in a child, and the parent reads the folder afterwards.
// Those children report by exit code, 0 or a code that the test expects. Tests that need rights
// this user may lack skip themselves.
class OutputFileOnPosix : public InScratchDirectory {
  protected:
    std::vector<std::string> names(const fs::path& folder = ".") const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.push_back(entry.path().filename().string());
        }
        // A directory_iterator promises no order; sorted, the names can be compared with a literal
        // list.
        std::sort(found.begin(), found.end());
        return found;
    }
    static bool isCharacterDevice(const char* path) {
        // lstat does not follow links, so only a node under this very name counts. A plain file
        // that had replaced the node would give false.
        struct stat st {};
        return lstat(path, &st) == 0 && S_ISCHR(st.st_mode);
    }
    // A device node in the scratch folder; false where this user may not make one.
    static bool makeDevice(const char* path, unsigned major, unsigned minor) {
        // The umask still takes bits away from 0666. Making a device node normally needs root, so
        // callers skip the test on false.
        return mknod(path, S_IFCHR | 0666, makedev(major, minor)) == 0;
    }
};

// The checks run in a child, so that one that waits for the other end of the FIFO ends the
// child by the kit's patience instead of hanging the test.
TEST_F(OutputFileOnPosix, ChecksAFifoWithoutWaitingForItsOtherEndAndWritesIntoItAsAStream) {
    ASSERT_TRUE(makeNamedPipe("rohr"));
    // Neither end of the FIFO is open yet, so a plain blocking open in either check would wait
    // forever. Exit code 0 means both checks gave an empty answer, 3 that one of them objected.
    TerminalChild check(
        [] { std::_Exit(outputCheck("rohr").empty() && inputCheck("rohr").empty() ? 0 : 3); }, {},
        Connection::pipes);
    const int status = check.wait();
    ASSERT_TRUE(WIFEXITED(status)) << "a check waited for the other end";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(outputIsStream("rohr"));

    std::string received;
    // Opening a FIFO waits until the other end is opened too, so the reader needs a thread of its
    // own. It reads until the last writer has closed, which is why the block below ends the
    // outputFile before join().
    std::thread reader([&received] {
        std::ifstream in("rohr", std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    {
        outputFile file("rohr");
        ASSERT_TRUE(file.opened());
        std::fputs("n;Aufrufe\n4;20\n", file.stream());
        EXPECT_TRUE(file.commit());
    }
    reader.join();
    EXPECT_EQ(received, "n;Aufrufe\n4;20\n");
    struct stat st {};
    ASSERT_EQ(lstat("rohr", &st), 0);
    // A commit that renamed a new file onto the name would leave a regular file here.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(names(), std::vector<std::string>{"rohr"});
}

TEST_F(OutputFileOnPosix, WritesIntoADeviceAndLeavesItADevice) {
    if (!makeDevice("null", 1, 3)) {
        GTEST_SKIP() << "this user may not make device nodes";
    }
    EXPECT_EQ(outputCheck("null"), "");
    outputFile file("null");
    std::fputs("<svg/>\n", file.stream());
    EXPECT_TRUE(file.commit());
    EXPECT_TRUE(isCharacterDevice("null"));
    EXPECT_EQ(names(), std::vector<std::string>{"null"});
}

TEST_F(OutputFileOnPosix, ReportsAFullDeviceAndLeavesItADevice) {
    if (!makeDevice("voll", 1, 7)) {
        GTEST_SKIP() << "this user may not make device nodes";
    }
    outputFile file("voll");
    ASSERT_TRUE(file.opened());
    // These lines come to 20 + 270 + 3600 + 45000 = 48890 bytes, more than stdio usually buffers.
    // Writes therefore fail inside the loop already, and the failure has to be remembered until
    // commit() reports it.
    for (int i = 0; i < 10000; ++i) {
        std::fprintf(file.stream(), "%d\n", i);
    }
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), "kein Platz mehr auf dem Datentraeger");
    EXPECT_TRUE(isCharacterDevice("voll"));
    EXPECT_EQ(names(), std::vector<std::string>{"voll"});
}

TEST_F(OutputFileOnPosix, RefusesASocket) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The relative name keeps the address short: sun_path holds only about a hundred bytes, which
    // a full scratch path could exceed.
    std::snprintf(address.sun_path, sizeof address.sun_path, "steckdose");
    // It is bind that makes the socket's node in the folder; nothing has to listen on it for the
    // check.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(outputCheck("steckdose"), "ist weder eine Datei noch eine Pipe noch ein Geraet");
    close(fd);
}

// A file that could not be made keeps no place among those settled on the way out: more
// such failures than the program can note files at once, and then one that is made.
TEST_F(OutputFileOnPosix, AFileThatCouldNotBeMadeGivesItsPlaceBack) {
    TerminalChild child(
        [] {
            rlimit before{};
            getrlimit(RLIMIT_NOFILE, &before);
            // No descriptor left: every file that is to be made fails.
            const int lowest = dup(0);
            // dup gave the lowest free number, so every number below it is in use. With 0, 1 and 2
            // open it gives 3, and a limit of 3 then allows no further descriptor once this one is
            // closed.
            close(lowest);
            rlimit none = before;
            // Only the soft limit goes down. The hard limit stays, so the old value can be set
            // again below without special rights.
            none.rlim_cur = static_cast<rlim_t>(lowest);
            setrlimit(RLIMIT_NOFILE, &none);
            for (int i = 0; i < 40; ++i) {
                outputFile failing("datei" + std::to_string(i));
                // The reason is compared as well, so that a failure for another cause, such as a
                // missing place in the program's notes, does not pass for the expected one.
                if (failing.opened() || failing.error() != "zu viele offene Dateien") {
                    std::_Exit(4);
                }
            }
            setrlimit(RLIMIT_NOFILE, &before);
            outputFile made("ende");
            // _Exit runs no destructors and flushes no streams, so the file has to be committed
            // before it.
            std::_Exit(made.opened() && made.commit() ? 0 : 3);
        },
        {}, Connection::pipes);
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(names(), std::vector<std::string>{"ende"});
}

TEST_F(OutputFileOnPosix, SaysWhyADeviceCannotBeOpened) {
    // A device node of a major number that no driver has.
    if (!makeDevice("kaputt", 240, 0)) {
        GTEST_SKIP() << "this user may not make a device node";
    }
    outputFile file("kaputt");
    EXPECT_FALSE(file.opened());
    EXPECT_FALSE(file.good());
    // The wording depends on the error the system gives for such a node, so the test only asks
    // that there is a reason.
    EXPECT_NE(file.error(), "");
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(isCharacterDevice("kaputt"));
}

TEST_F(OutputFileOnPosix, ChecksAFileInTheRootFolderThere) {
    // The root folder is there, whether this user may write into it or not.
    const std::string answer = outputCheck("/algodemos-gibt-es-nicht.csv");
    // The folder part of this path is "/" alone, and it must not be taken for a missing folder.
    EXPECT_NE(answer, "den Ordner gibt es nicht");
    // Both outcomes are right, depending on the user: an empty answer where the root folder can be
    // written, a reason where it cannot. The test makes no file there.
    EXPECT_EQ(answer.empty(), access("/", W_OK) == 0) << answer;
}

// As root every file may be read: the check runs as nobody then, in a child.
TEST_F(OutputFileOnPosix, SaysSoWhenTheNewFileCannotTakeItsPlace) {
    // The name is still free here, so opening succeeds and the obstacle is met only by commit().
    outputFile file("zahlen.txt");
    ASSERT_TRUE(file.opened()) << file.error();
    std::fputs("neu\n", file.stream());
    // Meanwhile a folder with a file in it has taken the name, which no file can replace.
    fs::create_directory("zahlen.txt");
    write("zahlen.txt/drin", "alt\n");
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(file.error().empty());
    EXPECT_EQ(read("zahlen.txt/drin"), "alt\n");
    // The failed commit has already removed the new file, although the outputFile object still
    // lives.
    EXPECT_EQ(names(), std::vector<std::string>{"zahlen.txt"});
}

TEST_F(OutputFileOnPosix, ClosesEachFileItWrote) {
    // With room for a few open files only, forty written one after the other still go.
    TerminalChild writer(
        [] {
            // Soft and hard limit both become 16, for the rest of this child's life. If each round
            // kept one descriptor open, the forty rounds would run out of them long before the
            // end.
            const rlimit few{16, 16};
            if (setrlimit(RLIMIT_NOFILE, &few) != 0) {
                std::_Exit(5);
            }
            for (int i = 0; i < 40; ++i) {
                outputFile file("zahlen.txt");
                if (!file.opened()) {
                    std::_Exit(3);
                }
                std::fprintf(file.stream(), "%d\n", i);
                if (!file.commit()) {
                    std::_Exit(4);
                }
            }
            // The other codes tell the step that failed: 5 for the limit, 3 for opening, 4 for the
            // commit.
            std::_Exit(0);
        },
        {}, Connection::pipes);
    const int status = writer.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read("zahlen.txt"), "39\n");
}

TEST_F(OutputFileOnPosix, NamesAnInputThatMayNotBeRead) {
    write("geheim", "1 0 1\n");
    fs::permissions("geheim", fs::perms::none);
    // Execute permission on the folder lets another user reach the file by name. Without it the
    // lookup itself would fail, and the test would not get as far as the file's own permissions.
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    TerminalChild check(
        [] {
            // Root may read a file whatever its mode, so the child gives up root first. It cannot
            // take that back, which is one more reason for a child. An ordinary user is already
            // refused, even as the owner.
            if (geteuid() == 0 && setuid(65534) != 0) {
                std::_Exit(4);
            }
            std::_Exit(inputCheck("geheim") == "nicht lesbar" ? 0 : 3);
        },
        {}, Connection::pipes);
    const int status = check.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(OutputFileOnPosix, RefusesALinkThatLeadsNowhereAndLeavesItAlone) {
    fs::create_symlink("anderswo.csv", "verweis");
    EXPECT_EQ(outputCheck("verweis"), "ist ein Verweis, der ins Leere fuehrt");
    outputFile file("verweis");
    EXPECT_FALSE(file.opened());
    // symlink_status looks at the link itself; status would follow it and find nothing.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("verweis")));
    // The link's target, "anderswo.csv", must not have been made either.
    EXPECT_EQ(names(), std::vector<std::string>{"verweis"});
}

TEST_F(OutputFileOnPosix, ReplacesTheFileALinkLeadsToAndKeepsTheLink) {
    fs::create_directory("ziel");
    write("ziel/daten.txt", "alt\n");
    fs::create_symlink("ziel/daten.txt", "verweis");
    outputFile file("verweis");
    std::fputs("neu\n", file.stream());
    EXPECT_TRUE(file.commit());
    // Renaming the new file onto "verweis" would have turned the link into a plain file and left
    // the old text in "ziel".
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("verweis")));
    EXPECT_EQ(read("ziel/daten.txt"), "neu\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"verweis", "ziel"}));
    // The target's folder is looked at too, since a new file made beside the target would be left
    // there.
    EXPECT_EQ(names("ziel"), std::vector<std::string>{"daten.txt"});
}

TEST_F(OutputFileOnPosix, NeverWritesThroughALinkPlantedWhereTheNewFileOnceWent) {
    write("p.txt", "KOSTBAR\n");
    // Opening "plot.svg.neu" for writing would follow the link and overwrite "p.txt".
    fs::create_symlink("p.txt", "plot.svg.neu");
    outputFile file("plot.svg");
    std::fputs("<svg/>\n", file.stream());
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(read("p.txt"), "KOSTBAR\n");
    EXPECT_EQ(read("plot.svg"), "<svg/>\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("plot.svg.neu")));
}

TEST_F(OutputFileOnPosix, KeepsThePermissionsOfTheFileItReplaces) {
    write("geheim.txt", "alt\n");
    // Owner read and write only, which is narrower than what a new file gets under a common umask.
    // The replacement is a different file, so it keeps this mode only if the mode is carried over.
    fs::permissions("geheim.txt", fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    outputFile file("geheim.txt");
    std::fputs("neu\n", file.stream());
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(fs::status("geheim.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(OutputFileOnPosix, RefusesAFileWithoutWritePermission) {
    write("fest.csv", "bleibt\n");
    fs::permissions("fest.csv", fs::perms::owner_read, fs::perm_options::replace);
    if (access("fest.csv", W_OK) == 0) {
        GTEST_SKIP() << "this user may write files without write permission (root)";
    }
    // Renaming over a file needs write permission on the folder, not on the file, so the system
    // alone would let the replacement through. The refusal has to come from looking at the file
    // itself.
    EXPECT_EQ(outputCheck("fest.csv"), "keine Schreibrechte");
    EXPECT_EQ(read("fest.csv"), "bleibt\n");
}

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores, and no two may be equal.
struct EndingSignal {
    const char* name;
    int signal;
};

// GoogleTest finds this by the argument's namespace. PrintToStringParamName builds the test names
// from it; without it the struct would be printed as raw bytes, which is no valid name.
void PrintTo(const EndingSignal& s, std::ostream* os) {
    *os << s.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class OutputFileEndedBySignal : public OutputFileOnPosix,
                                public testing::WithParamInterface<EndingSignal> {};

// A file kept on the way out takes its place with what was flushed; one that only counts
// whole goes, and the old file stays. Nothing is left beside them.
TEST_P(OutputFileEndedBySignal, KeepsTheFlushedTableRemovesTheRestAndLeavesNothingBehind) {
    write("tabelle.csv", "alte Tabelle\n");
    write("zahlen.txt", "alte Zahlen\n");
    const int signal = GetParam().signal;
    // The block runs in a child. The signal ends it before any destructor runs, so both files must
    // be settled while the signal is handled, and the child must still end by that same signal.
    EXPECT_EXIT(
        {
            outputFile table("tabelle.csv", whenInterrupted::keep);
            std::fputs("n;Aufrufe\n4;20\n", table.stream());
            table.flush();
            outputFile numbers("zahlen.txt");
            std::fputs("10000\n\n41\n", numbers.stream());
            numbers.flush();
            std::raise(signal);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_EQ(read("tabelle.csv"), "n;Aufrufe\n4;20\n");
    // Flushing is not enough for this one: its text was written out, but without a commit the old
    // file stays.
    EXPECT_EQ(read("zahlen.txt"), "alte Zahlen\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"tabelle.csv", "zahlen.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Signals, OutputFileEndedBySignal,
                         testing::Values(EndingSignal{"Interrupt", SIGINT},
                                         EndingSignal{"Terminate", SIGTERM},
                                         EndingSignal{"HangUp", SIGHUP},
                                         EndingSignal{"Quit", SIGQUIT},
                                         EndingSignal{"BrokenPipe", SIGPIPE}),
                         testing::PrintToStringParamName());

TEST_F(OutputFileOnPosix, RemovesTheNewFileAndKeepsATableWhenTheProgramLeavesByExit) {
    write("zahlen.txt", "alte Zahlen\n");
    // std::exit runs the exit handlers but not the destructors of local objects, so both files are
    // settled without their destructors. The exit code 4 has to survive that.
    EXPECT_EXIT(
        {
            outputFile table("tabelle.csv", whenInterrupted::keep);
            std::fputs("n;Aufrufe\n", table.stream());
            table.flush();
            outputFile numbers("zahlen.txt");
            std::fputs("halb", numbers.stream());
            std::exit(4);
        },
        testing::ExitedWithCode(4), "");
    EXPECT_EQ(read("tabelle.csv"), "n;Aufrufe\n");
    EXPECT_EQ(read("zahlen.txt"), "alte Zahlen\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"tabelle.csv", "zahlen.txt"}));
}

// Without SIGXFSZ ignored the child would end by that signal, the file half written.
TEST_F(OutputFileOnPosix, ReportsAFileThatOutgrowsTheSizeLimitInsteadOfEndingBySIGXFSZ) {
    write("zahlen.txt", "alte Zahlen\n");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            FileSizeLimit limit(100);
            outputFile numbers("zahlen.txt");
            for (int i = 0; i < 1000; ++i) {
                // All lines together are 20 + 270 + 3600 = 3890 bytes, far over the limit of 100.
                // They may still fit into the stream's buffer, so the failure may show only when
                // commit() writes them out.
                std::fprintf(numbers.stream(), "%d\n", i);
            }
            const bool written = numbers.commit();
            std::_Exit(!written && numbers.error() == "die Datei wird zu gross" ? 7 : 8);
        },
        testing::ExitedWithCode(7), "");
    EXPECT_EQ(read("zahlen.txt"), "alte Zahlen\n");
    EXPECT_EQ(names(), std::vector<std::string>{"zahlen.txt"});
}

TEST(OutputFileOnAFullDisk, SaysSoAndLeavesTheOldFileAsItWas) {
    // The disk holds 65536 bytes at most, while the numbers below need 588890, so they cannot fit
    // whatever the file system itself takes.
    SmallDisk disk(64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.why();
    }
    const std::string name = (disk.path() / "zahlen.txt").string();
    {
        // The inner block closes the old file, so its line has left the buffer before the disk
        // fills up.
        std::ofstream old(name);
        old << "alte Zahlen\n";
    }
    outputFile numbers(name);
    ASSERT_TRUE(numbers.opened());
    for (int i = 0; i < 100000; ++i) {
        std::fprintf(numbers.stream(), "%d\n", i);
    }
    EXPECT_FALSE(numbers.commit());
    EXPECT_EQ(numbers.error(), "kein Platz mehr auf dem Datentraeger");
    std::ifstream in(name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "alte Zahlen\n");
    std::vector<std::string> left;
    // This test has no fixture and works on the mounted disk, so it lists that folder itself.
    for (const auto& entry : fs::directory_iterator(disk.path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"zahlen.txt"});
}

} // namespace
