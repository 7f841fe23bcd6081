// assocmem --rauschen as a user runs it with a training file of its own: a FIFO as
// --muster is read when the series starts, and not already by the check of the options.
#include "common/testing/named_pipe.h"
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(RauschReiheFifo, LearnsThePicturesThatComeThroughAFifo) {
    ScratchDirectory folder;
    ASSERT_TRUE(makeNamedPipe((folder.path() / "bilder").string()));
    TerminalChild assocmem(Program{ASSOCMEM_PROGRAM,
                                   {"--rauschen=0..1", "--abrufe=2", "--muster=bilder"},
                                   folder.path().string()},
                           {}, Connection::pipes);
    ASSERT_TRUE(assocmem.started());
    assocmem.endInput();
    {
        // A check that read the FIFO would have taken this writer and let it write to nobody.
        const auto before = std::signal(SIGPIPE, SIG_IGN);
        std::ifstream sample(EXAMPLES_DIR "/muster", std::ios::binary);
        std::ofstream fifo(folder.path() / "bilder", std::ios::binary);
        fifo << std::string(std::istreambuf_iterator<char>(sample), {});
        fifo.close();
        std::signal(SIGPIPE, before);
    }
    const std::string output = assocmem.readUntil("Saat 1", 30s);
    const std::vector<std::string> rows = linesOf(output);
    ASSERT_GE(rows.size(), 4u) << output;
    EXPECT_EQ(rows[2].rfind(" 0      100,0", 0), 0u) << output;
    EXPECT_EQ(assocmem.wait(), 0);
}

} // namespace
