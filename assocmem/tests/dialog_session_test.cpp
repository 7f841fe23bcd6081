// The recall dialogue as a user meets it: the prompts visible while the program waits, also
// through a pipe, and the keys typed at them echoed again after the quiet recall.
#include "session_support.h"

#include "common/testing/terminal_child.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>

namespace assocmem {
namespace {

const char* const namePrompt = "Name der RauschDatei: ";
const char* const againPrompt = "Nochmal? (j/n)  : ";

int exitStatus(TerminalChild& session) {
    const int status = session.wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// On a pipe the output is buffered: each prompt must be flushed before the program reads,
// or the user sees nothing while it waits.
TEST(AssocmemDialog, PromptsReachAPipeBeforeAnythingIsTyped) {
    const SampleFolder folder({"gleich"});
    TerminalChild session(Program{ASSOCMEM_PROGRAM, {}, folder.path()}, {}, Connection::pipes);
    ASSERT_TRUE(session.started());
    std::string output = session.readUntil(namePrompt);
    ASSERT_NE(output.find(namePrompt), std::string::npos) << output;
    EXPECT_EQ(output.substr(output.size() - std::string(namePrompt).size()), namePrompt)
        << "nothing after the prompt before a name is typed";

    const std::size_t typed = session.readSoFar();
    session.type("gleich\n");
    output = session.readUntil(againPrompt, typed);
    ASSERT_NE(output.find(againPrompt, typed), std::string::npos) << output.substr(typed);
    EXPECT_NE(output.find("gefunden!\n", typed), std::string::npos);

    session.type("n\n");
    session.endInput();
    EXPECT_EQ(exitStatus(session), 0);
}

// The recall runs without echo; the prompts after it, and after a name that could not be
// opened, must echo what is typed again.
TEST(AssocmemDialog, EchoesTheNameAndTheAnswerAfterAMissingFileAndAfterARecall) {
    const SampleFolder folder({"gleich"});
    Program program{ASSOCMEM_PROGRAM, {}, folder.path()};
    program.errors = folder.path() + "/fehler.txt";
    TerminalChild session(program, {80, 40});
    ASSERT_TRUE(session.started());
    session.readUntil(namePrompt);

    std::size_t from = session.readSoFar();
    session.type("fehlt\n");
    std::string output = session.readUntil(namePrompt, from);
    ASSERT_NE(output.find(namePrompt, from), std::string::npos);
    EXPECT_EQ(folder.read("fehler.txt"), "Fehler beim Einlesen der RauschDatei!\n");

    // The name typed at the prompt after the error.
    from = output.find(namePrompt, from);
    session.type("gleich\n");
    output = session.readUntil(againPrompt, from);
    EXPECT_NE(output.find(std::string(namePrompt) + "gleich\r\n", from), std::string::npos)
        << output.substr(from);

    // The answer after the recall, and the name typed after it.
    from = output.find(againPrompt, from);
    ASSERT_NE(from, std::string::npos);
    session.type("j\n");
    output = session.readUntil(namePrompt, from);
    EXPECT_NE(output.find(std::string(againPrompt) + "j\r\n", from), std::string::npos)
        << output.substr(from);
    from = output.find(namePrompt, from);
    ASSERT_NE(from, std::string::npos);
    session.type("gleich\n");
    output = session.readUntil(againPrompt, from);
    EXPECT_NE(output.find(std::string(namePrompt) + "gleich\r\n", from), std::string::npos)
        << output.substr(from);

    session.type("n\n");
    EXPECT_EQ(exitStatus(session), 0);
    EXPECT_TRUE(echoAndLinesOn(session.settings()));
}

} // namespace
} // namespace assocmem
