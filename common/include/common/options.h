// The command line of a program, read the GNU way (getopt_long): --name, --name=VALUE,
// --name VALUE, unique abbreviations of long names, "--" ends the options.
//
// Every program knows -h/--hilfe/--help and --version; each declares only its own
// options on top of those, then reads the command line before it does anything else:
//
//   int main(int argc, char* argv[]) {
//       bool show = false;
//       std::int32_t delay = 100;
//       commandLine options{"queens", "Setzt Damen ...", "Liest und schreibt keine Dateien."};
//       options.flag("zeigen", "die Suche Schritt fuer Schritt zeigen", show);
//       options.number("tempo", "MS", "Pause je Schritt in ms", 0, 2000, delay);
//       options.needs({"tempo"}, {"zeigen"});
//       if (const auto status = options.read(argc, argv)) {
//           return *status;
//       }
//       ...
//
// read gives an exit status when the program must end at once: 0 after the help or the
// version, 2 after a usage error (one German line naming the fault on standard error,
// then "Hilfe: <program> --hilfe"). Nothing else is written then and no option's
// variable has changed.
//
// A program started by the launcher is not on the PATH under its own name: the launcher
// sets ALGODEMOS_AUFRUF to the command the user typed ("algodemos queens"), and when it is
// set and not empty the help's usage line and the hint name that command instead.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Exit status of a program called the wrong way.
constexpr int usageError = 2;

// The one rule for every number on a command line, in an option of its own, a range or a
// list alike: an optional sign and decimal digits, with blanks around them at most (" 5",
// "-3 "), nothing else. True when `text` is one; `value` is then its value, held at the
// nearest end of long long where it lies beyond.
bool wholeNumber(const std::string& text, long long& value);

// The words of a line as >> into a string reads them: split at blanks, tabs and line ends.
// Without a string stream, whose locale machinery adds some 300 KB to every web program.
std::vector<std::string> wordsOf(const std::string& text);

class commandLine {
  public:
    // program: the name in the usage line and the messages; purpose: a line or two on
    // what the program does; files: the files it reads and writes, in a sentence or two.
    // Lines of purpose and files are separated by '\n'.
    commandLine(const char* program, const char* purpose, const char* files);

    // An option without a value: sets target to true when it is given.
    void flag(const char* name, const char* help, bool& target);

    // An option with a whole number from smallest to largest, written --name=VALUE
    // (valueName stands for VALUE in the help).
    void number(const char* name, const char* valueName, const char* help, std::int32_t smallest,
                std::int32_t largest, std::int32_t& target);

    // An option whose number may be left out: --name alone sets `given`, --name=VALUE also
    // the target, a whole number from smallest to largest (never --name VALUE, which is a
    // word of its own, as getopt_long has it).
    void optionalNumber(const char* name, const char* valueName, const char* help,
                        std::int32_t smallest, std::int32_t largest, bool& given,
                        std::int32_t& target);

    // Checks the value of a text option: empty when it is good, else what is wrong with it
    // in a few German words, such as "erlaubt: VON..BIS mit 1 <= VON <= BIS <= 50".
    using textCheck = std::function<std::string(const std::string& value)>;

    // An option with a text value, written --name=VALUE; given twice, the last one counts.
    // A value that `check` refuses is a usage error.
    void text(const char* name, const char* valueName, const char* help, textCheck check,
              std::string& target);

    // The same, for an option that may be given several times: each value is added to
    // target in the order given.
    void texts(const char* name, const char* valueName, const char* help, textCheck check,
               std::vector<std::string>& target);

    // A section of its own in the help, after the options (a title such as "Tasten" and
    // its lines, separated by '\n', each shown indented).
    void section(const char* title, const char* text);

    // Reads the arguments after the program name. An exit status when the program must
    // end now (help, version or a usage error), else nothing and the variables are set.
    std::optional<int> read(int argc, char* argv[], std::FILE* out = stdout,
                            std::FILE* err = stderr);

    // Relations between options, declared with them and checked once the whole command line
    // is read, in the order declared; the first one broken is a usage error, and the
    // variables stay as they were. Names are without their dashes.
    //
    // The options that only make sense with one of `with`, given without any of them:
    // "--csv gilt nur mit --reihe oder --datei".
    void needs(const std::vector<std::string>& options, const std::vector<std::string>& with);
    // The options that cannot go with any of `with`: "--zeigen geht nicht mit --reihe".
    void excludes(const std::vector<std::string>& options, const std::vector<std::string>& with);

    // Whether the last read took the option of that name (without its dashes).
    bool given(const char* name) const;

    // The usage text that --hilfe prints.
    std::string helpText() const;

    // The program's name, as its messages begin.
    const std::string& program() const { return program_; }

    // Writes the usage error `text` and the hint to the help; gives usageError. For faults
    // that only the options together show, found after read.
    int refuse(std::FILE* err, const std::string& text) const;

  private:
    struct option {
        std::string name;
        std::string valueName; // empty for a flag
        std::string help;
        std::int32_t smallest;
        std::int32_t largest;
        bool* flagTarget;
        std::int32_t* numberTarget;
        textCheck check;
        std::string* textTarget;
        std::vector<std::string>* textsTarget;
        bool* givenTarget = nullptr; // an optional number's: given at all
    };

    std::string program_;
    std::string command_; // what the usage line and the hint tell the user to type
    std::string purpose_;
    std::string files_;
    struct relation {
        std::vector<std::string> options;
        std::vector<std::string> with;
        bool needed; // needs, else excludes
    };

    std::vector<option> options_;
    std::vector<relation> relations_;
    std::vector<std::string> given_; // the options the last read took
    std::string sections_;
};
