// assocmem --zeigen on a pseudo-terminal: the lines that say why, under the coloured
// pictures, for the samples that show them.
#include "session_support.h"

#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>

namespace assocmem {
namespace {

const char* const againPrompt = "Nochmal? (j/n)  : ";

// The output of one recall of the sample with --zeigen, up to the question after it.
std::string recall(const char* name) {
    const SampleFolder folder({name});
    TerminalChild session(Program{ASSOCMEM_PROGRAM, {"--zeigen"}, folder.path()}, {80, 40});
    EXPECT_TRUE(session.started());
    session.readUntil("Name der RauschDatei: ");
    session.type(std::string(name) + "\n");
    const std::string output = session.readUntil(againPrompt);
    session.type("n\n");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
    return output;
}

// fremd comes back to itself after two passes: said once, where it first happens.
TEST(AssocmemZeigen, SaysOnceThatFremdTakesTurnsBetweenTwoStates) {
    const std::string output = recall("fremd");
    const std::string cycle = "Zustand wie bei der Eingabe: das Netz pendelt zwischen 2 "
                              "Zustaenden\r\nKeiner ist ein gelerntes Bild, also endet die "
                              "Suche erst nach Durchlauf 99\r\n";
    const std::size_t at = output.find(cycle);
    ASSERT_NE(at, std::string::npos) << output;
    EXPECT_EQ(count(output, "Zustand wie"), 1u);
    // Under the picture of pass 2, which is the input again.
    const std::size_t pass2 = output.find("Iteration 2:");
    ASSERT_NE(pass2, std::string::npos);
    EXPECT_GT(at, pass2);
    EXPECT_LT(at, output.find("Iteration 3:"));
    EXPECT_NE(output.find("Naechstes gelerntes Bild: 1 (Abstand 1)\r\n" + cycle, pass2),
              std::string::npos);
    EXPECT_NE(output.find("Muster wurde nach 99 Versuchen nicht identifiziert...\r\n" +
                          std::string(againPrompt)),
              std::string::npos);
}

// stark is nearest to the blocks, but the X comes back: the line after "gefunden!" says so.
TEST(AssocmemZeigen, NamesThePictureFoundForStarkAndTheOneNearestToIt) {
    const std::string output = recall("stark");
    EXPECT_NE(output.find("Energie: -48  geaendert: 0  Abstand: 12 6 6 4\r\n"
                          "Naechstes gelerntes Bild: 4 (Abstand 4)\r\n"),
              std::string::npos);
    EXPECT_NE(output.find("Energie: -160  geaendert: 1  Abstand: 12 12 0 8\r\n"
                          "Naechstes gelerntes Bild: 3 (Abstand 0)\r\ngefunden!\r\n"
                          "Gefunden: Bild 3, aber der Eingabe am naechsten war Bild 4 "
                          "(Abstand 4, zu Bild 3: 6)\r\n" +
                          std::string(againPrompt)),
              std::string::npos)
        << output;
    // The sums are for --schritt only.
    EXPECT_EQ(output.find("gewichtete Summe"), std::string::npos);
}

} // namespace
} // namespace assocmem
