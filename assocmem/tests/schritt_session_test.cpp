// assocmem --schritt as a user sees it, on a pseudo-terminal: a key wait after every pass,
// the changed cells marked, q to go on without waits.
#include "session_support.h"

#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/wait.h>

namespace assocmem {
namespace {

const char* const hint = "[weiter: eine Taste, q: ohne Halt]";

class AssocmemSchritt : public testing::Test {
  protected:
    std::string folder() const { return folder_.path(); }

  private:
    SampleFolder folder_{"stark"};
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
    // Each of them with the sum that decided it, before the next wait.
    EXPECT_EQ(count(output, "gewichtete Summe", pass1), 6u);
    EXPECT_NE(output.find("Zeile 2, Spalte 1: gewichtete Summe -4 < 0, also 0\r\n", pass1),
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

struct RunOnKey {
    const char* name;
    const char* key;
};

void PrintTo(const RunOnKey& k, std::ostream* os) {
    *os << k.name;
}

class AssocmemSchrittRunOn : public testing::TestWithParam<RunOnKey> {
  protected:
    SampleFolder folder_{"stark"};
};

TEST_P(AssocmemSchrittRunOn, GoesThroughTheRemainingPassesWithoutAWait) {
    TerminalChild session(Program{ASSOCMEM_PROGRAM, {"--schritt"}, folder_.path()}, {80, 40});
    ASSERT_TRUE(session.started());
    session.readUntil("Name der RauschDatei: ");
    session.type("stark\n");
    ASSERT_NE(session.readUntil(hint).find(hint), std::string::npos);
    ASSERT_TRUE(session.waitForKeyWait());
    const std::size_t atKey = session.readSoFar();
    session.type(GetParam().key);
    const std::string output = session.readUntil("Nochmal? (j/n)  : ", atKey);
    EXPECT_NE(output.find("gefunden!", atKey), std::string::npos) << output.substr(atKey);
    EXPECT_NE(output.find("Iteration 2:", atKey), std::string::npos) << output.substr(atKey);
    EXPECT_EQ(output.find(hint, atKey), std::string::npos) << output.substr(atKey);
    session.type("n\n");
    EXPECT_EQ(session.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, AssocmemSchrittRunOn,
                         testing::Values(RunOnKey{"Q", "q"}, RunOnKey{"CapitalQ", "Q"},
                                         RunOnKey{"Escape", "\x1b"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace assocmem
