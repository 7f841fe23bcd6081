// listdemo --schritt as a user sees it, on a pseudo-terminal: a key wait after each chain,
// q to run on.
#include "common/testing/scratch.h"
#include "common/testing/terminal_child.h"
#include "common/testing/text.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>

namespace listdemo {
namespace {

// Marks the end of each step's output, so the tests read up to it and later search for it to show
// that a wait did or did not come.
const char* const hint = "[weiter: eine Taste, q: ohne Halt]";

TEST(ListdemoSchritt, WaitsAfterEachChainUntilQ) {
    ScratchDirectory folder;
    TerminalChild session(Program{LISTDEMO_PROGRAM, {"--schritt"}, folder.path().string()},
                          {80, 24});
    ASSERT_TRUE(session.started());
    std::string output = session.readUntil(hint);
    // The chain and what the insertion did, then the wait.
    EXPECT_EQ(output,
              "1 einfuegen\r\nNULL <- *[1] -> NULL\r\nrueckwaerts: 1\r\n"
              "  die Liste war leer: 1 wird der einzige Knoten, liste[0]\r\n"
              "  anfang und ende zeigen auf den neuen Knoten, seine Links bleiben NULL\r\n" +
                  std::string(hint));

    // The program must be waiting before a key is typed. The length read so far is taken before
    // typing, so the next search starts behind the first hint and cannot be satisfied by it.
    ASSERT_TRUE(session.waitForKeyWait());
    std::size_t from = session.readSoFar();
    session.type("x");
    output = session.readUntil(hint, from);
    EXPECT_NE(
        output.find("2 einfuegen\r\nNULL <- [1] <-> *[2] -> NULL\r\nrueckwaerts: 2 1\r\n", from),
        std::string::npos);

    ASSERT_TRUE(session.waitForKeyWait());
    from = session.readSoFar();
    session.type("q");
    // After q the rest runs through without a wait, up to the final listing.
    const std::string rest = "NULL <- [1] <-> [2] -> NULL\r\nrueckwaerts: 2 1\r\n"
                             "  geloescht: liste[2], der einzige Knoten mit 3\r\n"
                             "  ende zeigt jetzt auf [2], [2] vorwaerts auf NULL\r\n\r\nListe";
    output = session.readUntil(rest, from);
    ASSERT_NE(output.find(rest, from), std::string::npos);
    // The search starts where q was typed, so the two earlier hints do not count.
    EXPECT_EQ(output.find(hint, from), std::string::npos);
    output = session.readUntil("liste[1] = 2\r\n", output.rfind("Liste ausgeben"));
    EXPECT_NE(output.find("liste[1] = 2\r\n", output.rfind("Liste ausgeben")), std::string::npos);
    // Even after q the program waits once more, after the final listing, and this key lets it end.
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    // The terminal must be left with echo and line input on again once the program has ended.
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

TEST(ListdemoZeigen, BreaksEachLineAtBlanksToTheWindowAndIndentsWhatGoesOn) {
    ScratchDirectory folder;
    TerminalChild session(Program{LISTDEMO_PROGRAM,
                                  {"--zeigen", "--werte=-2147483648,5,2147483647,-7"},
                                  folder.path().string()},
                          {40, 12});
    ASSERT_TRUE(session.started());
    const std::string output = session.readUntil("Liste ausgeben:");
    ASSERT_TRUE(session.waitForKeyWait());
    session.type("x");
    EXPECT_EQ(session.wait(), 0);
    // The sentence starts with two blanks and its continuation lines with four.
    EXPECT_NE(output.find("  der neue Knoten zeigt zurueck auf\r\n"
                          "    [5], [5] vorwaerts auf ihn, ende\r\n"
                          "    auf ihn\r\n"),
              std::string::npos)
        << output;
    // The chain of four values is longer than the window, too.
    EXPECT_NE(output.find("NULL <- [-2147483648] <-> *[-7] <-> [5]\r\n  <-> [2147483647] -> "
                          "NULL\r\n"),
              std::string::npos)
        << output;
    for (const std::string& line : linesOf(output)) {
        // One column less than the window's 40 stays free.
        EXPECT_LE(line.size(), 39U) << line;
    }
}

} // namespace
} // namespace listdemo
