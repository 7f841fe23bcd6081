/*
 * Reads a task of "key: value" lines into variables the program has registered beforehand. text(),
 * lines() and number() each store a key with a pointer to its target, so the targets must still
 * exist when a task is read. read() loads the file and hands its bytes to readText(), which checks
 * the whole text before it writes the first target. An empty string means success, anything else
 * is the finished message. Afterwards refuse() can report a later fault at the line where a key
 * stood.
 */
#include "common/task_file.h"

#include "common/options.h"
#include "common/output_file.h"
#include "common/visible_text.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

// In lower case, because keys from the file are lowered before they are compared. Registered keys
// have to be in lower case for the same reason.
constexpr char programKey[] = "programm";
constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Changes only A to Z and ignores the locale, so the bytes of an umlaut in UTF-8 stay intact.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Takes an unsigned byte on purpose: where char is signed, the bytes of an umlaut would be
// negative, fall below 0x20 and be refused. The tab is allowed as white space.
bool controlCharacter(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

struct closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::string nonEmpty(const std::string& value) {
    return value.empty() ? "leer" : "";
}

taskFile::taskFile(const char* program) : program_(program) {}

void taskFile::text(const char* key, valueCheck check, std::string& target) {
    // Exactly one of the three target pointers is set, and that tells readText() the kind of the
    // entry.
    entries_.push_back({key, std::move(check), &target, nullptr, nullptr, 0, 0, false, 0});
}

void taskFile::lines(const char* key, valueCheck check, std::vector<std::string>& target) {
    entries_.push_back({key, std::move(check), nullptr, &target, nullptr, 0, 0, false, 0});
}

void taskFile::number(const char* key, std::int32_t smallest, std::int32_t largest,
                      std::int32_t& target) {
    entries_.push_back({key, nullptr, nullptr, nullptr, &target, smallest, largest, false, 0});
}

// Has no effect on an unknown key, so it must come after the call that registers the key.
void taskFile::require(const char* key) {
    if (entry* e = find(key)) {
        e->required = true;
    }
}

taskFile::entry* taskFile::find(const std::string& key) {
    for (entry& e : entries_) {
        if (e.key == key) {
            return &e;
        }
    }
    return nullptr;
}

int taskFile::lineOf(const char* key) const {
    for (const entry& e : entries_) {
        if (e.key == key) {
            return e.line;
        }
    }
    return 0;
}

std::string taskFile::fault(int line, const std::string& why) const {
    const std::string where =
        line > 0 ? "Zeile " + std::to_string(line) : "nach Zeile " + std::to_string(lines_);
    return program_ + ": \"" + visibleText(path_) + "\", " + where + ": " + why;
}

std::string taskFile::cannotRead(const std::string& why) const {
    return program_ + ": Aufgabe \"" + visibleText(path_) + "\" kann nicht gelesen werden (" + why +
           ")";
}

std::string taskFile::refuse(const char* key, const std::string& why) const {
    return fault(lineOf(key), why);
}

std::string taskFile::read(const std::string& path) {
    path_ = path;
    lines_ = 0;
    errno = 0;
    const std::unique_ptr<std::FILE, closer> file(std::fopen(path.c_str(), "rb"));
    if (file == nullptr) {
        // The words of a file to read where they say more than those of the failed open.
        const int error = errno;
        const std::string why = inputCheck(path);
        return cannotRead(why.empty() ? writeFailure(error) : why);
    }
    // One byte more than the largest file tells a file that is too large.
    std::string text;
    char buffer[4096];
    while (text.size() <= largestFile) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, got);
        // A short read means the end of the file or an error; ferror() below tells which.
        if (got < sizeof buffer) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        return cannotRead(writeFailure(errno));
    }
    return readText(path, text);
}

std::string taskFile::readText(const std::string& path, const std::string& text) {
    path_ = path;
    lines_ = 0;
    // Values are kept aside, so that a refused file changes nothing.
    std::vector<std::vector<std::string>> values(entries_.size());
    // The line where each entry was first seen, with 0 for not yet. The index is the same as in
    // entries_ and values.
    std::vector<int> found(entries_.size(), 0);
    bool programGiven = false;

    // A text shorter than three bytes simply compares as different, so it needs no test of its
    // own.
    std::size_t begin = text.compare(0, 3, byteOrderMark) == 0 ? 3 : 0;
    while (begin < text.size()) {
        if (begin >= largestFile) {
            return fault(lines_ + 1,
                         "die Datei ist laenger als " + std::to_string(largestFile / 1024) + " KB");
        }
        // A last line without a line break ends at the end of the text. begin then moves one past
        // it, which ends the loop.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lines_;
        // Files with CR LF line ends are accepted; left in place, the CR would be refused below as
        // a control character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() > longestLine) {
            return fault(lines_,
                         "die Zeile ist laenger als " + std::to_string(longestLine) + " Zeichen");
        }
        // Runs before comments are skipped, so a control character is refused there too.
        for (const char c : line) {
            if (controlCharacter(static_cast<unsigned char>(c))) {
                return fault(lines_, "ein Steuerzeichen (" + visibleText(std::string(1, c)) +
                                         ") steht in der Zeile");
            }
        }
        const std::string content = trimmed(line);
        // Only a # at the start makes a comment; in "key: a # b" it belongs to the value.
        if (content.empty() || content[0] == '#') {
            continue;
        }
        // The first colon separates, so a value may hold more of them: "key: a:b" gives "a:b".
        const std::size_t colon = content.find(':');
        if (colon == std::string::npos) {
            return fault(lines_, "kein Doppelpunkt: erwartet ist \"Schluessel: Wert\"");
        }
        const std::string key = lowerCase(trimmed(content.substr(0, colon)));
        const std::string value = trimmed(content.substr(colon + 1));
        if (key == programKey) {
            if (programGiven) {
                return fault(lines_, "\"programm\" steht zweimal in der Aufgabe");
            }
            programGiven = true;
            // Only the value is lowered, so the program's own name must be in lower case to match.
            if (lowerCase(value) != program_) {
                return fault(lines_, "die Aufgabe ist fuer \"" + visibleText(value) +
                                         "\", nicht fuer " + program_);
            }
            continue;
        }
        std::size_t index = 0;
        while (index < entries_.size() && entries_[index].key != key) {
            ++index;
        }
        if (index == entries_.size()) {
            std::string known = programKey;
            for (const entry& e : entries_) {
                known += ", " + e.key;
            }
            return fault(lines_, "unbekannter Schluessel \"" + visibleText(key) +
                                     "\" (bekannt: " + known + ")");
        }
        const entry& e = entries_[index];
        // Only an entry for several lines may appear again; for the others a second value would
        // leave open which one counts.
        if (found[index] != 0 && e.linesTarget == nullptr) {
            return fault(lines_,
                         "\"" + key + "\" steht schon in Zeile " + std::to_string(found[index]));
        }
        std::string why;
        if (e.numberTarget != nullptr) {
            long long number = 0;
            // The range is tested in 64 bits, before the number is narrowed for its target.
            if (!wholeNumber(value, number) || number < e.smallest || number > e.largest) {
                why =
                    "erlaubt: " + std::to_string(e.smallest) + " bis " + std::to_string(e.largest);
            }
        } else if (e.check) {
            // An entry without a check takes any value, even an empty one.
            why = e.check(value);
        }
        if (!why.empty()) {
            return fault(lines_, "ungueltiger Wert \"" + visibleText(value) + "\" fuer \"" + key +
                                     "\" (" + why + ")");
        }
        // Repeated lines keep the first number, so a later refuse() points to where the group
        // begins.
        if (found[index] == 0) {
            found[index] = lines_;
        }
        values[index].push_back(value);
    }
    // Can only be decided at the end, since this line may stand anywhere in the task.
    if (!programGiven) {
        return fault(0, "es fehlt die Zeile \"programm: " + program_ + "\"");
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].required && found[i] == 0) {
            return fault(0, "es fehlt die Zeile \"" + entries_[i].key + ": ...\"");
        }
    }

    // Nothing can be refused from here on, so the targets change together or not at all.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entry& e = entries_[i];
        // Also set for entries that are missing, so that a second task does not keep line numbers
        // from the first.
        e.line = found[i];
        // The target of a missing optional key keeps what it held, which lets the program set
        // defaults beforehand.
        if (found[i] == 0) {
            continue;
        }
        if (e.textTarget != nullptr) {
            *e.textTarget = values[i].back();
        } else if (e.linesTarget != nullptr) {
            // Adds to what the vector already holds, so its earlier contents stay in front.
            e.linesTarget->insert(e.linesTarget->end(), values[i].begin(), values[i].end());
        } else {
            long long number = 0;
            // The text was accepted as a number within the bounds above, so the result needs no
            // second test and the cast loses nothing.
            wholeNumber(values[i].back(), number);
            *e.numberTarget = static_cast<std::int32_t>(number);
        }
    }
    return "";
}
