// assocmem --schritt as a user sees it, on a pseudo-terminal: a key wait after every pass,
// the changed cells marked, q to go on without waits, Ctrl-C at a wait.
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace assocmem {
namespace {

const char* const hint = "[weiter: eine Taste, q: ohne Halt]";

std::string sample(const std::string& name) {
    std::ifstream file(std::string(EXAMPLES_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::size_t count(const std::string& text, const std::string& part, std::size_t from = 0) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part, from); at != std::string::npos;
         at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

class AssocmemSchritt : public testing::Test {
  protected:
    void SetUp() override {
        folder_.write("muster", sample("muster"));
        folder_.write("stark", sample("stark"));
    }
    std::string folder() const { return folder_.path().string(); }

  private:
    ScratchDirectory folder_;
};

TEST_F(AssocmemSchritt, WaitsAfterEveryPassAndMarksTheCellsItChanged) {
    TerminalChild session(Program{ASSOCMEM_PROGRAM, {"--schritt"}, folder()}, {80, 40});
    ASSERT_TRUE(session.started());
    session.readUntil("Name der RauschDatei: ");
    session.type("stark\n");
    std::string output = session.readUntil(hint);
    // Pass 0 with its energy, then the wait; the next pass only after a key.
    const std::size_t first = output.find("Energie: -48  geaendert: 0  Abstand: 12 6 6 4\r\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(output.find("Iteration 1:"), std::string::npos);
    EXPECT_EQ(output.find('*'), std::string::npos);

    ASSERT_TRUE(session.waitForKeyWait());
    const std::size_t before = session.readSoFar();
    session.type("x");
    output = session.readUntil(hint, before);
    const std::size_t pass1 = output.find("Iteration 1:", before);
    ASSERT_NE(pass1, std::string::npos);
    // The six cells that changed carry a star, in light red on their own background.
    EXPECT_EQ(count(output, "*", pass1), 6u);
    EXPECT_NE(output.find("\x1b[91;100m*1", pass1), std::string::npos);
    EXPECT_NE(output.find("\x1b[91;107m*0", pass1), std::string::npos);
    EXPECT_NE(output.find("Energie: -80  geaendert: 6  Abstand: 14 8 4 6", pass1),
              std::string::npos);

    // q: the remaining passes without a wait, up to the question.
    ASSERT_TRUE(session.waitForKeyWait());
    const std::size_t atQ = session.readSoFar();
    session.type("q");
    output = session.readUntil("Nochmal? (j/n)  : ", atQ);
    EXPECT_NE(output.find("gefunden!", atQ), std::string::npos);
    EXPECT_EQ(output.find(hint, atQ), std::string::npos);
    session.type("n\n");
    const int status = session.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

TEST_F(AssocmemSchritt, CtrlCAtAWaitLeavesTheTerminalAsItWas) {
    TerminalChild session(Program{ASSOCMEM_PROGRAM, {"--schritt"}, folder()}, {80, 40});
    ASSERT_TRUE(session.started());
    session.readUntil("Name der RauschDatei: ");
    session.type("stark\n");
    session.readUntil(hint);
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("\x03");
    const int status = session.wait();
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

} // namespace
} // namespace assocmem
