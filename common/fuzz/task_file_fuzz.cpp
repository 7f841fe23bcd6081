// Feeds arbitrary bytes to the task-file reader as the text of a task. It checks what the
// reader must never do: change a target when it refuses the file, give a refusal that is
// not one line fit for a terminal, or take a value that a task may not hold (a control
// character, blanks at its ends, more than a line's length, a number out of its range).
#include "common/task_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "task_file_fuzz: %s\n", what);
        std::abort();
    }
}

bool fitForTheTerminal(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

bool aValue(const std::string& value) {
    const bool trimmed = value.empty() || (value.front() != ' ' && value.front() != '\t' &&
                                           value.back() != ' ' && value.back() != '\t');
    bool controls = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        controls = controls || (byte < 0x20 && c != '\t') || byte == 0x7F;
    }
    return trimmed && !controls && value.size() <= taskFile::longestLine;
}

constexpr char untouched[] = "unberuehrt";
constexpr std::int32_t untouchedNumber = -12345;

struct probe {
    std::string titel = untouched;
    std::vector<std::string> text;
    std::int32_t damen = untouchedNumber;
    taskFile file{"probe"};

    probe() {
        file.text("titel", nonEmpty, titel);
        file.lines("text", nullptr, text);
        file.number("damen", -3, 50, damen);
        file.require("titel");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    probe p;
    const std::string refusal = p.file.readText("a.txt", content);
    if (!refusal.empty()) {
        check(refusal.rfind("probe: \"a.txt\", ", 0) == 0, "the refusal names no file");
        check(fitForTheTerminal(refusal), "the refusal holds a control character");
        check(p.titel == untouched && p.text.empty() && p.damen == untouchedNumber,
              "a refused file changed a target");
        return 0;
    }
    check(p.file.given("titel") && !p.titel.empty() && aValue(p.titel), "a bad title was taken");
    for (const std::string& line : p.text) {
        check(aValue(line), "a bad text line was taken");
    }
    check(p.file.given("text") == !p.text.empty(), "text lines and their line disagree");
    check(p.damen == untouchedNumber ? !p.file.given("damen")
                                     : p.damen >= -3 && p.damen <= 50 && p.file.given("damen"),
          "a number out of its range was taken");
    check(size <= taskFile::largestFile + taskFile::longestLine + 2,
          "a file longer than the limit was taken");

    // The same text read again gives the same task.
    probe again;
    check(again.file.readText("a.txt", content).empty() && again.titel == p.titel &&
              again.text == p.text && again.damen == p.damen,
          "a second read differs");
    return 0;
}
