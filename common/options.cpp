/*
 * Builds a program's command line from calls that each add one option, then reads argv against it
 * and writes the help from the same list. The options, relations and sections have to be added
 * before read(), which turns the options into a getopt_long table, checks each value as it comes,
 * then checks the relations between options, and writes to the callers' variables only at the end.
 * Those variables are held by address, so they must outlive read(). The help is laid out by
 * wrapping paragraphs and padding a left column, and each refusal goes through refuse(), which
 * points the user to that help.
 */
#include "common/options.h"

#include "common/visible_text.h"
#include "common/wrapped.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <getopt.h>

namespace {

// getopt_long gives back this plus the option's index for every option of the table.
constexpr int firstOption = 1000;
// The same value as the short option's letter, so -h and both long names arrive in read() as one
// case.
constexpr int helpValue = 'h';
// Above every character and below firstOption, so it is mistaken neither for a short option nor
// for an entry of options_.
constexpr int versionValue = 999;

// Room between the longest left column and the texts of the help.
constexpr std::size_t gap = 2;

struct helpLine {
    std::string left;
    std::string text;
};

// The widest line of the help, so that it reads in an 80-column window.
constexpr std::size_t helpWidth = 79;

// One line wrapped to `room` characters; the pieces after the first stand under the text
// that follows the line's first gap of two blanks, as the keys' descriptions stand under each
// other. A word longer than the room stays whole.
std::vector<std::string> wrapLine(const std::string& line, std::size_t room) {
    // In a line that is empty or all blanks nothing is found, and the minimum turns npos into the
    // line's length, which the searches below can start from.
    const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t gap = line.find("  ", start);
    std::size_t hang = gap == std::string::npos ? start : line.find_first_not_of(' ', gap);
    // Blanks at the line's end are a gap with no text after it. A text starting in the right half
    // of the room would leave its further pieces too narrow. Both cases fall back to the line's
    // own start.
    if (hang == std::string::npos || hang >= room / 2) {
        hang = start;
    }
    // The hang counts from the line's first character that is no blank: for "  q  quit" start is
    // 2, the text begins at 5, and 3 is passed.
    return wrapped(line, static_cast<int>(room), {static_cast<int>(hang - start), false, false});
}

// The text as one paragraph: its line ends are blanks, and the help wraps it anew.
std::string flowing(const std::string& text) {
    std::string result = text;
    std::replace(result.begin(), result.end(), '\n', ' ');
    return result;
}

// Each line of `text` ('\n' ends one) with `indent` before it, wrapped to the help's width.
std::string indentLines(const std::string& text, const char* indent) {
    const std::size_t indentWidth = std::strlen(indent);
    // The sizes are unsigned, so an indent as wide as the help would wrap round to a huge room;
    // one character is the least.
    const std::size_t room = helpWidth > indentWidth ? helpWidth - indentWidth : 1;
    std::string result;
    std::size_t begin = 0;
    // With <= an empty text still gets one round, and so does the empty line after a closing '\n'.
    // The last round sets begin to size + 1, which ends the loop.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        for (const std::string& piece : wrapLine(text.substr(begin, end - begin), room)) {
            result += indent + piece + "\n";
        }
        begin = end + 1;
    }
    return result;
}

// The command the launcher was given, or the program's own name.
std::string commandToType(const char* program) {
    const char* command = std::getenv("ALGODEMOS_AUFRUF");
    // A variable that is set but empty counts as not set.
    return command != nullptr && *command != '\0' ? command : program;
}

} // namespace

// Takes blanks around the number and one sign before it: " +12 " gives 12, while "-", "1 2" and
// "3.5" are refused. On false `value` is left as it was. True does not mean the number fitted, so
// the caller has to check the range.
bool wholeNumber(const std::string& text, long long& value) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const std::size_t last = text.find_last_not_of(' ');
    const std::string number = text.substr(first, last - first + 1);
    const std::size_t digits = number[0] == '+' || number[0] == '-' ? 1 : 0;
    if (digits == number.size() ||
        number.find_first_not_of("0123456789", digits) != std::string::npos) {
        return false;
    }
    // strtoll holds a number beyond its range at the nearest end, which is all a range
    // check needs.
    value = std::strtoll(number.c_str(), nullptr, 10);
    return true;
}

std::vector<std::string> wordsOf(const std::string& text) {
    static const char blanks[] = " \t\n\r\v\f";
    std::vector<std::string> words;
    // For " a  bc" the rounds take "a" from 1 to 2 and then "bc" from 4. The last word has no
    // blank after it, so end is npos, the substr runs to the end of the text, and begin becomes
    // npos to stop the loop.
    for (std::size_t begin = text.find_first_not_of(blanks); begin != std::string::npos;) {
        const std::size_t end = text.find_first_of(blanks, begin);
        words.push_back(text.substr(begin, end - begin));
        begin = end == std::string::npos ? end : text.find_first_not_of(blanks, end);
    }
    return words;
}

commandLine::commandLine(const char* program, const char* purpose, const char* files)
    : program_(program), command_(commandToType(program)), purpose_(purpose), files_(files) {}

// The pointer that is set tells read() which kind of option this is, and the empty value name
// makes getopt_long take no value for it.
void commandLine::flag(const char* name, const char* help, bool& target) {
    options_.push_back({name, "", help, 0, 0, &target, nullptr, nullptr, nullptr, nullptr});
}

// Both bounds are allowed values. The value name must not be empty, since read() takes an empty
// one for an option without a value; the same holds for text() and texts().
void commandLine::number(const char* name, const char* valueName, const char* help,
                         std::int32_t smallest, std::int32_t largest, std::int32_t& target) {
    options_.push_back(
        {name, valueName, help, smallest, largest, nullptr, &target, nullptr, nullptr, nullptr});
}

// "--name" alone sets only `given` and leaves `target` at the caller's default; "--name=5" sets
// both. The number has to follow the equals sign: in "--name 5" the 5 is a separate argument,
// which read() refuses.
void commandLine::optionalNumber(const char* name, const char* valueName, const char* help,
                                 std::int32_t smallest, std::int32_t largest, bool& given,
                                 std::int32_t& target) {
    options_.push_back({name, valueName, help, smallest, largest, nullptr, &target, nullptr,
                        nullptr, nullptr, &given});
}

// The check returns why a value is refused, or an empty string to accept it; an empty check
// accepts everything. When the option is repeated, every value is checked and the last one is
// kept.
void commandLine::text(const char* name, const char* valueName, const char* help, textCheck check,
                       std::string& target) {
    options_.push_back(
        {name, valueName, help, 0, 0, nullptr, nullptr, std::move(check), &target, nullptr});
}

// Values are appended in the order given, after whatever the target already holds.
void commandLine::texts(const char* name, const char* valueName, const char* help, textCheck check,
                        std::vector<std::string>& target) {
    options_.push_back(
        {name, valueName, help, 0, 0, nullptr, nullptr, std::move(check), nullptr, &target});
}

// Wrapped at once and shown in the order of the calls, between the options and the files. Line
// ends in `text` are kept here, unlike in the purpose, the files and the options' texts.
void commandLine::section(const char* title, const char* text) {
    sections_ += "\n" + std::string(title) + ":\n" + indentLines(text, "  ");
}

std::string commandLine::helpText() const {
    std::vector<helpLine> lines{{"-h, --hilfe, --help", "diese Hilfe zeigen und beenden"},
                                {"    --version", "Programmname und Version zeigen und beenden"}};
    for (const option& o : options_) {
        // Four blanks stand where other lines have "-h, ", so the long names line up.
        std::string left = "    --" + o.name;
        if (o.givenTarget != nullptr) {
            left += "[=" + o.valueName + "]";
        } else if (!o.valueName.empty()) {
            left += "=" + o.valueName;
        }
        lines.push_back({left, o.help});
    }
    const std::vector<helpLine> environment{
        {"NO_COLOR", "gesetzt und nicht leer: keine Farben"},
        {"CLICOLOR_FORCE", "gesetzt und nicht 0: Farben auch in eine Datei oder Pipe"},
        {"TERM", "\"dumb\", leer oder nicht gesetzt: keine Bilder und keine Farben, nur "
                 "Zeilen (die Windows-Konsole braucht kein TERM)"}};

    // One column for the texts of both lists.
    std::size_t width = 0;
    for (const helpLine& l : lines) {
        width = std::max(width, l.left.size());
    }
    for (const helpLine& l : environment) {
        width = std::max(width, l.left.size());
    }
    // Further lines of a text stand under its first line.
    const auto columns = [width](const std::vector<helpLine>& list) {
        // With "-h, --hilfe, --help" as the longest entry the width is 19 and the texts start
        // after 2 + 19 + 2 = 23 characters, which leaves them 56 of the 79.
        const std::string indent(2 + width + gap, ' ');
        std::string text;
        for (const helpLine& l : list) {
            text += "  " + l.left + std::string(width + gap - l.left.size(), ' ');
            const std::string indented = indentLines(flowing(l.text), indent.c_str());
            // indentLines also indents the first line, but the left column already fills that
            // place, so the first indent is cut off.
            text += indented.substr(indent.size());
        }
        return text;
    };

    return "Aufruf: " + command_ + " [OPTION]...\n" + indentLines(flowing(purpose_), "") +
           "\nOptionen:\n" + columns(lines) + sections_ + "\nDateien:\n" +
           indentLines(flowing(files_), "  ") + "\nUmgebung:\n" + columns(environment);
}

// When any one of `options` is given, at least one of `with` must be too; a single one is enough.
// The names are written without their dashes, as in given().
void commandLine::needs(const std::vector<std::string>& options,
                        const std::vector<std::string>& with) {
    relations_.push_back({options, with, true});
}

// None of `options` may stand together with any of `with`.
void commandLine::excludes(const std::vector<std::string>& options,
                           const std::vector<std::string>& with) {
    relations_.push_back({options, with, false});
}

// Answers for the last read() that returned nullopt; one that was refused or showed the help
// leaves the earlier answer in place.
bool commandLine::given(const char* name) const {
    return std::find(given_.begin(), given_.end(), name) != given_.end();
}

// Returns the exit code, so a caller can report and leave in one statement. The text is printed as
// it is, so anything taken from the user has to go through visibleText first.
int commandLine::refuse(std::FILE* err, const std::string& text) const {
    std::fprintf(err, "%s: %s\nHilfe: %s --hilfe\n", program_.c_str(), text.c_str(),
                 command_.c_str());
    return usageError;
}

// Returns nullopt when the program should go on, 0 after help or version, and usageError after a
// refusal. Arguments are handled in turn, so --hilfe wins over a mistake after it but not over one
// before it.
std::optional<int> commandLine::read(int argc, char* argv[], std::FILE* out, std::FILE* err) {
    // The global ::option is getopt's struct, not the class's own. Its entries point into the
    // names in options_, which must not change during the scan.
    std::vector<::option> table;
    table.push_back({"hilfe", no_argument, nullptr, helpValue});
    table.push_back({"help", no_argument, nullptr, helpValue});
    table.push_back({"version", no_argument, nullptr, versionValue});
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int argument = options_[i].givenTarget != nullptr ? optional_argument
                             : options_[i].valueName.empty()    ? no_argument
                                                                : required_argument;
        // The third option, index 2, is reported as 1002; subtracting firstOption leads back to
        // its entry and to its place in the vectors below.
        table.push_back(
            {options_[i].name.c_str(), argument, nullptr, firstOption + static_cast<int>(i)});
    }
    // getopt_long is given no length and stops at this empty entry.
    table.push_back({nullptr, 0, nullptr, 0});

    // Values are kept aside, so that a refused command line changes nothing.
    std::vector<long long> values(options_.size(), 0);
    // Tells an optional number given without a value from one given as 0.
    std::vector<bool> valued(options_.size(), false);
    std::vector<std::vector<std::string>> texts(options_.size());
    std::vector<bool> given(options_.size(), false);

    // getopt's own messages are English; ours name the fault in German.
    opterr = 0;
    // 0 starts the scan afresh, also when a command line was read before.
    optind = 0;
    for (;;) {
        // The leading colon asks for ':' instead of '?' when a value is missing.
        const int found = getopt_long(argc, argv, ":h", table.data(), nullptr);
        if (found == -1) {
            break;
        }
        if (found == helpValue) {
            std::fputs(helpText().c_str(), out);
            return 0;
        }
        if (found == versionValue) {
            std::fprintf(out, "%s %s\n", program_.c_str(), ALGODEMOS_VERSION);
            return 0;
        }
        // A missing value, or a value for an option without one: glibc reports the second
        // as '?', the BSD getopt of mingw-w64 as ':', so both look at the option itself.
        if ((found == ':' || found == '?') && optopt >= firstOption) {
            const option& o = options_[static_cast<std::size_t>(optopt - firstOption)];
            return refuse(err,
                          "die Option --" + o.name +
                              (o.valueName.empty() ? " nimmt keinen Wert" : " braucht einen Wert"));
        }
        if ((found == ':' || found == '?') && (optopt == helpValue || optopt == versionValue)) {
            // getopt has already stepped past the faulty argument, so it is the one before optind.
            // For "--hilfe=3" the message names "--hilfe".
            const std::string givenText = argv[optind - 1];
            return refuse(err, "die Option " + givenText.substr(0, givenText.find('=')) +
                                   " nimmt keinen Wert");
        }
        if (found == '?') {
            if (optopt != 0) {
                return refuse(err, "unbekannte Option \"-" +
                                       visibleText(std::string(1, static_cast<char>(optopt))) +
                                       "\"");
            }
            // A long name that is no option's, or the beginning of several; an empty name
            // ("--=5") begins every name but names none.
            const std::string givenText = argv[optind - 1];
            // "--ver=5" has its '=' at 5, so 3 characters from 2 give "ver". Without '=' the count
            // is still huge after subtracting 2, and substr takes the rest.
            const std::string name = givenText.substr(2, givenText.find('=') - 2);
            std::string matching;
            for (const ::option& o : table) {
                if (!name.empty() && o.name != nullptr &&
                    std::strncmp(o.name, name.c_str(), name.size()) == 0) {
                    matching += std::string(matching.empty() ? "" : ", ") + "--" + o.name;
                }
            }
            // The names are joined with commas, so a comma means that at least two begin this way.
            if (matching.find(',') != std::string::npos) {
                return refuse(err, "mehrdeutige Option \"" + visibleText(givenText) + "\" (" +
                                       matching + ")");
            }
            return refuse(err, "unbekannte Option \"" + visibleText(givenText) + "\"");
        }
        // All special results have returned by now, so `found` is firstOption or more and the
        // index is valid.
        const std::size_t index = static_cast<std::size_t>(found - firstOption);
        const option& o = options_[index];
        given[index] = true;
        if (o.givenTarget != nullptr && optarg == nullptr) {
            // Given without its number.
        } else if (o.numberTarget != nullptr) {
            long long value = 0;
            // A number too long for long long was held at the end of that range, which lies
            // outside any 32-bit bounds, so it is refused here too.
            if (!wholeNumber(optarg, value) || value < o.smallest || value > o.largest) {
                return refuse(err, "ungueltiger Wert \"" + visibleText(optarg) + "\" fuer --" +
                                       o.name + " (erlaubt: " + std::to_string(o.smallest) +
                                       " bis " + std::to_string(o.largest) + ")");
            }
            values[index] = value;
            valued[index] = true;
        } else if (o.flagTarget == nullptr) {
            const std::string why = o.check ? o.check(optarg) : std::string();
            if (!why.empty()) {
                return refuse(err, "ungueltiger Wert \"" + visibleText(optarg) + "\" fuer --" +
                                       o.name + " (" + why + ")");
            }
            texts[index].push_back(optarg);
        }
    }
    // Options and their values are used up, so whatever is left is a plain argument, and the
    // program takes none.
    if (optind < argc) {
        return refuse(err, "unerwartetes Argument \"" + visibleText(argv[optind]) + "\"");
    }
    const auto isGiven = [&](const std::string& name) {
        for (std::size_t i = 0; i < options_.size(); ++i) {
            if (given[i] && options_[i].name == name) {
                return true;
            }
        }
        return false;
    };
    for (const relation& r : relations_) {
        // For needs() one given name in `with` satisfies the relation, for excludes() the absence
        // of them all does; comparing with `needed` covers both.
        if (std::any_of(r.with.begin(), r.with.end(), isGiven) == r.needed) {
            continue;
        }
        for (const std::string& o : r.options) {
            if (isGiven(o)) {
                std::string with;
                for (const std::string& w : r.with) {
                    with += (with.empty() ? "--" : " oder --") + w;
                }
                return refuse(err,
                              "--" + o + (r.needed ? " gilt nur mit " : " geht nicht mit ") + with);
            }
        }
    }

    // Nothing from here on can refuse, so the targets may now be written. Options that were not
    // given leave theirs untouched, which is how the callers' defaults survive.
    given_.clear();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (!given[i]) {
            continue;
        }
        const option& o = options_[i];
        // Names are stored once each and in the order the options were added, not in the order
        // typed.
        given_.push_back(o.name);
        if (o.givenTarget != nullptr) {
            *o.givenTarget = true;
        }
        if (o.flagTarget != nullptr) {
            *o.flagTarget = true;
        } else if (o.numberTarget != nullptr) {
            // The range check has held the value within 32 bits, so the cast loses nothing.
            if (valued[i]) {
                *o.numberTarget = static_cast<std::int32_t>(values[i]);
            }
        } else if (o.textTarget != nullptr) {
            *o.textTarget = texts[i].back();
        } else {
            o.textsTarget->insert(o.textsTarget->end(), texts[i].begin(), texts[i].end());
        }
    }
    return std::nullopt;
}
