// setdemo --schritt as a user sees it, on a pseudo-terminal: the state of the set under the
// number typed, a key wait after it, q to go on without waits.
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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
                          "einen Platz\r\n    an, Kapazitaet 1\r\n"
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
                          "groesser\r\n    ist)\r\nM = { 1, 2 }",
                          from),
              std::string::npos);
    EXPECT_EQ(output.find(hint, from), std::string::npos);
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

struct WaitKey {
    const char* name;
    std::string bytes;
    bool leaves; // no more waits after it, as q
};

void PrintTo(const WaitKey& k, std::ostream* os) {
    *os << k.name;
}

class SetdemoSchrittKey : public testing::TestWithParam<WaitKey> {};

// Any key goes on to the next state and its wait; only q and Escape leave the waits. An
// arrow sends Escape and more: it is a key, not the Escape that leaves, and Alt with a key
// (Escape and the key) leaves as Escape.
TEST_P(SetdemoSchrittKey, GoesOnToTheNextWaitOrLeavesTheWaits) {
    ScratchDirectory folder;
    TerminalChild session(Program{SETDEMO_PROGRAM, {"--schritt"}, folder.path().string()},
                          {80, 24});
    ASSERT_TRUE(session.started());
    answer(session, "1\n", 0);
    session.readUntil(hint);
    ASSERT_TRUE(session.waitForKeyWait());
    const std::size_t from = session.readSoFar();
    session.type(GetParam().bytes);
    answer(session, "2\n", from);
    const std::string output = session.readUntilTrue(
        [](const std::string& after) {
            return after.find(hint) != std::string::npos ||
                   after.find("Element eingeben: ") != std::string::npos;
        },
        session.readSoFar());
    const std::size_t state = output.find("erste: anzahl 2", from);
    ASSERT_NE(state, std::string::npos) << output.substr(from);
    const bool waited = output.find(hint, state) != std::string::npos;
    EXPECT_EQ(waited, !GetParam().leaves) << output.substr(state);
    if (waited) {
        ASSERT_TRUE(session.waitForKeyWait());
        const std::size_t next = session.readSoFar();
        session.type("q");
        answer(session, "3\n3\n4\n", next);
    } else {
        session.type("3\n3\n4\n"); // its prompt has come already
    }
    session.readUntil("M = { 1, 2 }", from);
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

INSTANTIATE_TEST_SUITE_P(Keys, SetdemoSchrittKey,
                         testing::Values(WaitKey{"Letter", "x", false},
                                         WaitKey{"UpArrow", "\x1b[A", false},
                                         WaitKey{"ApplicationModeDown", "\x1bOB", false},
                                         WaitKey{"FunctionKeyF5", "\x1b[15~", false},
                                         WaitKey{"Q", "q", true}, WaitKey{"Escape", "\x1b", true},
                                         WaitKey{"AltX", "\x1bx", true}),
                         testing::PrintToStringParamName());

TEST(SetdemoZeigen, BreaksEachLineAtBlanksToTheWindowAndIndentsWhatGoesOn) {
    ScratchDirectory folder;
    TerminalChild session(Program{SETDEMO_PROGRAM, {"--zeigen"}, folder.path().string()}, {40, 12});
    ASSERT_TRUE(session.started());
    answer(session, "1 2 3 4 5\n", 0);
    std::string output = session.readUntil("M = {");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_NE(output.find("  erste >> 1: Platz frei (0 von 1\r\n"
                          "    belegt); 1 ist neu und kommt in\r\n"
                          "    Platz 0\r\n"),
              std::string::npos)
        << output;
    // The lines of --zeigen; the program's own lines stay as they are.
    output.erase(output.find("M = {"));
    for (const std::string& line : linesOf(output)) {
        EXPECT_LE(line.size(), 39U) << line;
    }
}

struct Typed {
    const char* name;
    std::string first; // at the first prompt
    std::string ahead; // typed at once after it
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name;
}

class SetdemoTypedAhead : public testing::TestWithParam<Typed> {};

// A number taken from a line typed before its prompt gets no echo after that prompt: its
// state still begins a line of its own, as one typed after the prompt does.
TEST_P(SetdemoTypedAhead, EveryStateBeginsALineOfItsOwn) {
    ScratchDirectory folder;
    TerminalChild session(Program{SETDEMO_PROGRAM, {"--zeigen"}, folder.path().string()}, {80, 24});
    ASSERT_TRUE(session.started());
    answer(session, GetParam().first, 0);
    session.type(GetParam().ahead);
    const std::string output = session.readUntil("M = {");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    int states = 0;
    for (const std::string& line : linesOf(output)) {
        if (line.find("anzahl ") != std::string::npos) {
            ++states;
            EXPECT_TRUE(line.rfind("erste: ", 0) == 0 || line.rfind("zweite: ", 0) == 0 ||
                        line.rfind("dritte: ", 0) == 0)
                << line;
        }
    }
    EXPECT_EQ(states, 6) << output;
}

INSTANTIATE_TEST_SUITE_P(Input, SetdemoTypedAhead,
                         testing::Values(Typed{"SeveralOnOneLine", "1 2 3 4 5\n", ""},
                                         Typed{"LinesTypedAhead", "1\n", "2\n3\n4\n5\n"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace setdemo
