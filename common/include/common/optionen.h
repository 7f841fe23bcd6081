// The command line of a program, read the GNU way (getopt_long): --name, --name=WERT,
// --name WERT, unique abbreviations of long names, "--" ends the options.
//
// Every program knows -h/--hilfe/--help and --version; each declares only its own
// options on top of those, then reads the command line before it does anything else:
//
//   int main(int argc, char* argv[]) {
//       bool zeigen = false;
//       std::int32_t tempo = 100;
//       befehlszeile optionen{"queens", "Setzt Damen ...", "Liest und schreibt keine Dateien."};
//       optionen.schalter("zeigen", "die Suche Schritt fuer Schritt zeigen", zeigen);
//       optionen.zahl("tempo", "MS", "Pause je Schritt in ms", 0, 2000, tempo);
//       if (const auto ende = optionen.lies(argc, argv)) {
//           return *ende;
//       }
//       ...
//
// lies gives an exit status when the program must end at once: 0 after the help or the
// version, 2 after a usage error (one German line naming the fault on standard error,
// then "Hilfe: <programm> --hilfe"). Nothing else is written then and no option's
// variable has changed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Exit status of a program called the wrong way.
constexpr int aufrufFehler = 2;

class befehlszeile {
  public:
    // programm: the name in the usage line and the messages; zweck: a line or two on
    // what the program does; dateien: the files it reads and writes, in a sentence or two.
    // Lines of zweck and dateien are separated by '\n'.
    befehlszeile(const char* programm, const char* zweck, const char* dateien);

    // An option without a value: sets ziel to true when it is given.
    void schalter(const char* name, const char* hilfe, bool& ziel);

    // An option with a whole number from kleinste to groesste, written --name=WERT.
    void zahl(const char* name, const char* wertName, const char* hilfe, std::int32_t kleinste,
              std::int32_t groesste, std::int32_t& ziel);

    // A section of its own in the help, after the options (a title such as "Tasten" and
    // its lines, separated by '\n', each shown indented).
    void abschnitt(const char* titel, const char* text);

    // Reads the arguments after the program name. An exit status when the program must
    // end now (help, version or a usage error), else nothing and the variables are set.
    std::optional<int> lies(int argc, char* argv[], std::FILE* ausgabe = stdout,
                            std::FILE* fehler = stderr);

    // The usage text that --hilfe prints.
    std::string hilfeText() const;

  private:
    struct option {
        std::string name;
        std::string wertName; // empty for a switch
        std::string hilfe;
        std::int32_t kleinste;
        std::int32_t groesste;
        bool* schalterZiel;
        std::int32_t* zahlZiel;
    };

    int fehlerMelden(std::FILE* fehler, const std::string& text) const;

    std::string programm_;
    std::string zweck_;
    std::string dateien_;
    std::vector<option> optionen_;
    std::string abschnitte_;
};
