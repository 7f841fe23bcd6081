// setdemo --schritt as a user sees it, on a pseudo-terminal: the state of the set under the
// number typed, a key wait after it, q to go on without waits.
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>

namespace setdemo {
namespace {

const char* const hint = "[weiter: eine Taste, q: ohne Halt]";

// Waits for the prompt after `from`, then types the line.
void answer(TerminalChild& session, const std::string& line, std::size_t from) {
    session.readUntil("Element eingeben: ", from);
    session.type(line);
}

TEST(SetdemoSchritt, ShowsEachStateUnderTheEchoedNumberAndWaitsForAKey) {
    ScratchDirectory folder;
    TerminalChild session(Program{SETDEMO_PROGRAM, {"--schritt"}, folder.path().string()},
                          {80, 24});
    ASSERT_TRUE(session.started());
    answer(session, "1\n", 0);
    std::string output = session.readUntil(hint);
    // The echo of Enter ends the line: the state stands on the next one, with what made
    // it, and then the wait.
    EXPECT_NE(output.find("Element eingeben: 1\r\nerste: anzahl 1, kapazitaet 1, "
                          "elemente [1 | 0 frei]\r\n"
                          "  erste wurde mit menge() angelegt: ohne Zahl legt der Konstruktor "
                          "einen Platz an, Kapazitaet 1\r\n"
                          "  erste >> 1: Platz frei (0 von 1 belegt); 1 ist neu und kommt in "
                          "Platz 0\r\n" +
                          std::string(hint)),
              std::string::npos);

    ASSERT_TRUE(session.waitForKeyWait());
    std::size_t from = session.readSoFar();
    session.type("x");
    // The hint is blanked out and the next prompt written over it.
    output = session.readUntil("Element eingeben: ", from);
    EXPECT_NE(output.find("\r" + std::string(std::string(hint).size(), ' ') + "\r", from),
              std::string::npos);
    session.type("2\n");
    output = session.readUntil(hint, from + 1);
    EXPECT_NE(output.find("erste: anzahl 2, kapazitaet 2, elemente [1 2 | 0 frei]", from),
              std::string::npos);

    // q: no more waits; the remaining states follow the reads at once.
    ASSERT_TRUE(session.waitForKeyWait());
    from = session.readSoFar();
    session.type("q");
    // Typed ahead, the lines are read one after another.
    answer(session, "3\n3\n4\n", from);
    output = session.readUntil("M = { 1, 2 }", from);
    EXPECT_NE(output.find("dritte: anzahl 2, kapazitaet 3, elemente [1 2 | 1 frei]\r\n"
                          "  dritte = erste - zweite, denn erste != zweite\r\n",
                          from),
              std::string::npos);
    EXPECT_NE(output.find("  (eine Zuweisung gibt dem Ziel die Kapazitaet der Quelle, wenn die "
                          "groesser ist)\r\nM = { 1, 2 }",
                          from),
              std::string::npos);
    EXPECT_EQ(output.find(hint, from), std::string::npos);
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

} // namespace
} // namespace setdemo
