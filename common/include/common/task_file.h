// A task a teacher hands out (--aufgabe=DATEI): plain text written in an editor, one
// "Schluessel: Wert" a line, blank lines and lines that begin with '#' left out.
//
// As with the command line, each program declares the keys it takes, then reads the file
// before it does anything else:
//
//   taskFile aufgabe("queens");
//   aufgabe.text("titel", nonEmpty, titel);
//   aufgabe.number("damen", 0, 50, damen);
//   aufgabe.require("titel");
//   if (const std::string fehler = aufgabe.read(name); !fehler.empty()) {
//       std::fprintf(stderr, "%s\n", fehler.c_str());
//       return usageError;
//   }
//
// The key "programm" is every task's own: it must name the program that reads the file. A
// file that is refused is refused whole, with one German line that names the file, the line
// and what is wrong with it ("queens: \"a.txt\", Zeile 3: unbekannter Schluessel \"farbe\""),
// and no target has changed then. Keys are read without regard to case, and blanks around
// keys and values do not count; a value keeps the blanks inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class taskFile {
  public:
    // The largest task file: some pages of text, far more than any task needs, and never a
    // file read without end.
    static constexpr std::size_t largestFile = 64 * 1024;
    static constexpr std::size_t longestLine = 1000;

    // Checks a value: empty when it is good, else what is wrong in a few German words, such
    // as "erlaubt: 1 bis 50".
    using valueCheck = std::function<std::string(const std::string& value)>;

    explicit taskFile(const char* program);

    // A key given once at most, whose value `check` accepts.
    void text(const char* key, valueCheck check, std::string& target);
    // A key that may be given on several lines: each value is added in the order given.
    void lines(const char* key, valueCheck check, std::vector<std::string>& target);
    // A key with a whole number from smallest to largest.
    void number(const char* key, std::int32_t smallest, std::int32_t largest, std::int32_t& target);
    // A key the file must hold.
    void require(const char* key);

    // Reads the file: empty when it is a task for this program as declared, and the targets
    // are set; else the one line that says what is wrong.
    std::string read(const std::string& path);
    // The same for the text of a file called `path`.
    std::string readText(const std::string& path, const std::string& text);

    // Whether the last read found the key, and on which line (0: not given).
    bool given(const char* key) const { return lineOf(key) != 0; }
    int lineOf(const char* key) const;
    // The line that refuses the key's value for a reason only the keys together show,
    // naming the key's line (or the end of the file, for a key not given).
    std::string refuse(const char* key, const std::string& why) const;

  private:
    struct entry {
        std::string key;
        valueCheck check;
        std::string* textTarget;
        std::vector<std::string>* linesTarget;
        std::int32_t* numberTarget;
        std::int32_t smallest;
        std::int32_t largest;
        bool required;
        int line; // where the last read found it; 0: not found
    };

    std::string fault(int line, const std::string& why) const;
    std::string cannotRead(const std::string& why) const;
    entry* find(const std::string& key);

    std::string program_;
    std::string path_;
    std::vector<entry> entries_;
    int lines_ = 0; // the lines of the file last read
};

// A check for taskFile and the option reader: the value may not be empty.
std::string nonEmpty(const std::string& value);
