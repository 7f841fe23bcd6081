/*
 * Declares a program's options, reads them from the command line with getopt_long and builds the
 * German help text from the same list. The declaring calls come first, since lies and hilfeText
 * work from the options and sections collected until then. lies first checks the whole command
 * line and only then writes to the targets. It gives back 0 after help or version, aufrufFehler
 * after a refusal, and no value when the program is to go on.
 */
#include "common/optionen.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <getopt.h>

namespace {

// getopt_long gives back this plus the option's index for every option of the table.
constexpr int ersteOption = 1000;
// The same value as the short option's letter, so -h, --hilfe and --help all arrive at one branch
// in lies.
constexpr int hilfeWert = 'h';
constexpr int versionWert = 999;

// Room between the longest left column and the texts of the help.
constexpr std::size_t abstand = 2;

struct hilfeZeile {
    std::string links;
    std::string text;
};

// Puts einzug before every line and ends each with a line end: "a\nb" with two blanks becomes "
// a\n  b\n". The last line needs no '\n' of its own, because a failed find is cut to the text's
// size. An empty text still gives one line.
std::string zeilenEinruecken(const std::string& text, const char* einzug) {
    std::string ergebnis;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        ergebnis += einzug + text.substr(anfang, ende - anfang) + "\n";
        anfang = ende + 1;
    }
    return ergebnis;
}

// A whole decimal number and nothing else: no blanks, no exponent, no trailing letters.
bool leseWert(const char* text, long& wert) {
    // strtol would skip leading white space, so the first character is checked here.
    if (text == nullptr || *text == '\0' || std::strchr("+-0123456789", *text) == nullptr) {
        return false;
    }
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* ende = nullptr;
    wert = std::strtol(text, &ende, 10);
    return errno == 0 && *ende == '\0' && ende != text;
}

} // namespace

befehlszeile::befehlszeile(const char* programm, const char* zweck, const char* dateien)
    : programm_(programm), zweck_(zweck), dateien_(dateien) {}

// The empty value name marks a switch: lies then tells getopt_long that the option takes no value.
// Only the address of ziel is kept, so the variable has to live until lies has run.
void befehlszeile::schalter(const char* name, const char* hilfe, bool& ziel) {
    optionen_.push_back({name, "", hilfe, 0, 0, &ziel, nullptr});
}

// wertName must not be empty, because lies asks for a value only where there is a name for it.
// Both bounds are allowed values.
void befehlszeile::zahl(const char* name, const char* wertName, const char* hilfe,
                        std::int32_t kleinste, std::int32_t groesste, std::int32_t& ziel) {
    optionen_.push_back({name, wertName, hilfe, kleinste, groesste, nullptr, &ziel});
}

void befehlszeile::abschnitt(const char* titel, const char* text) {
    abschnitte_ += "\n" + std::string(titel) + ":\n" + zeilenEinruecken(text, "  ");
}

std::string befehlszeile::hilfeText() const {
    std::vector<hilfeZeile> zeilen{
        {"-h, --hilfe, --help", "diese Hilfe zeigen und beenden"},
        {"    --version", "Programmname und Version zeigen und beenden"}};
    for (const option& o : optionen_) {
        std::string links = "    --" + o.name;
        if (!o.wertName.empty()) {
            links += "=" + o.wertName;
        }
        zeilen.push_back({links, o.hilfe});
    }
    const std::vector<hilfeZeile> umgebung{
        {"NO_COLOR", "gesetzt und nicht leer: keine Farben"},
        {"CLICOLOR_FORCE", "gesetzt und nicht 0: Farben auch in eine Datei oder Pipe"}};

    // One column for the texts of both lists.
    std::size_t breite = 0;
    for (const hilfeZeile& z : zeilen) {
        breite = std::max(breite, z.links.size());
    }
    for (const hilfeZeile& z : umgebung) {
        breite = std::max(breite, z.links.size());
    }
    // Further lines of a text stand under its first line.
    const auto spalten = [breite](const std::vector<hilfeZeile>& liste) {
        // Two blanks before the left column, the column itself and the gap. If "-h, --hilfe,
        // --help" with its 19 characters is the longest entry, texts start after 2 + 19 + 2 = 23
        // characters; NO_COLOR with 8 is then filled up with 13 blanks.
        const std::string einzug(2 + breite + abstand, ' ');
        std::string text;
        for (const hilfeZeile& z : liste) {
            text += "  " + z.links + std::string(breite + abstand - z.links.size(), ' ');
            const std::string zeilen = zeilenEinruecken(z.text, einzug.c_str());
            // The first line already stands behind its left column, so its indent is cut off
            // again.
            text += zeilen.substr(einzug.size());
        }
        return text;
    };

    return "Aufruf: " + programm_ + " [OPTION]...\n" + zeilenEinruecken(zweck_, "") +
           "\nOptionen:\n" + spalten(zeilen) + abschnitte_ + "\nDateien:\n" +
           zeilenEinruecken(dateien_, "  ") + "\nUmgebung:\n" + spalten(umgebung);
}

int befehlszeile::fehlerMelden(std::FILE* fehler, const std::string& text) const {
    std::fprintf(fehler, "%s: %s\nHilfe: %s --hilfe\n", programm_.c_str(), text.c_str(),
                 programm_.c_str());
    return aufrufFehler;
}

std::optional<int> befehlszeile::lies(int argc, char* argv[], std::FILE* ausgabe,
                                      std::FILE* fehler) {
    std::vector<::option> tabelle;
    tabelle.push_back({"hilfe", no_argument, nullptr, hilfeWert});
    tabelle.push_back({"help", no_argument, nullptr, hilfeWert});
    tabelle.push_back({"version", no_argument, nullptr, versionWert});
    // The table borrows the names' characters from optionen_, which therefore must not change
    // while the scan runs. The index added to ersteOption leads back to the entry later.
    for (std::size_t i = 0; i < optionen_.size(); ++i) {
        tabelle.push_back({optionen_[i].name.c_str(),
                           optionen_[i].wertName.empty() ? no_argument : required_argument, nullptr,
                           ersteOption + static_cast<int>(i)});
    }
    // getopt_long finds the end of the table by this entry of zeros.
    tabelle.push_back({nullptr, 0, nullptr, 0});

    // Values are kept aside, so that a refused command line changes nothing.
    std::vector<long> werte(optionen_.size(), 0);
    std::vector<bool> gegeben(optionen_.size(), false);

    // getopt's own messages are English; ours name the fault in German.
    opterr = 0;
    // 0 starts the scan afresh, also when a command line was read before.
    optind = 0;
    for (;;) {
        // The leading colon makes a missing value come back as ':' instead of '?'.
        const int gefunden = getopt_long(argc, argv, ":h", tabelle.data(), nullptr);
        if (gefunden == -1) {
            break;
        }
        if (gefunden == hilfeWert) {
            std::fputs(hilfeText().c_str(), ausgabe);
            return 0;
        }
        if (gefunden == versionWert) {
            std::fprintf(ausgabe, "%s %s\n", programm_.c_str(), ALGODEMOS_VERSION);
            return 0;
        }
        // A missing value, or a value for an option without one: glibc reports the second
        // as '?', the BSD getopt of mingw-w64 as ':', so both look at the option itself.
        if ((gefunden == ':' || gefunden == '?') && optopt >= ersteOption) {
            const option& o = optionen_[static_cast<std::size_t>(optopt - ersteOption)];
            return fehlerMelden(
                fehler, "die Option --" + o.name +
                            (o.wertName.empty() ? " nimmt keinen Wert" : " braucht einen Wert"));
        }
        if ((gefunden == ':' || gefunden == '?') &&
            (optopt == hilfeWert || optopt == versionWert)) {
            const std::string gegebenerText = argv[optind - 1];
            return fehlerMelden(fehler, "die Option " +
                                            gegebenerText.substr(0, gegebenerText.find('=')) +
                                            " nimmt keinen Wert");
        }
        if (gefunden == '?') {
            if (optopt != 0) {
                return fehlerMelden(fehler, std::string("unbekannte Option \"-") +
                                                static_cast<char>(optopt) + "\"");
            }
            // A long name that is no option's, or the beginning of several.
            const std::string gegebenerText = argv[optind - 1];
            // Takes off the two dashes and anything from '=' on: "--ver=3" gives "ver". Without
            // '=' the count is huge and substr takes the rest.
            const std::string name = gegebenerText.substr(2, gegebenerText.find('=') - 2);
            std::string passende;
            for (const ::option& o : tabelle) {
                if (o.name != nullptr && std::strncmp(o.name, name.c_str(), name.size()) == 0) {
                    passende += std::string(passende.empty() ? "" : ", ") + "--" + o.name;
                }
            }
            // The names are joined by commas, so a comma means that at least two options begin
            // this way.
            if (passende.find(',') != std::string::npos) {
                return fehlerMelden(fehler, "mehrdeutige Option \"" + gegebenerText + "\" (" +
                                                passende + ")");
            }
            return fehlerMelden(fehler, "unbekannte Option \"" + gegebenerText + "\"");
        }
        const std::size_t index = static_cast<std::size_t>(gefunden - ersteOption);
        const option& o = optionen_[index];
        gegeben[index] = true;
        if (o.zahlZiel != nullptr) {
            long wert = 0;
            // The range is checked while the value is still a long, so the later cast to 32 bits
            // loses nothing. An option given twice keeps its last value, but each one has to be
            // valid.
            if (!leseWert(optarg, wert) || wert < o.kleinste || wert > o.groesste) {
                return fehlerMelden(fehler, std::string("ungueltiger Wert \"") + optarg +
                                                "\" fuer --" + o.name +
                                                " (erlaubt: " + std::to_string(o.kleinste) +
                                                " bis " + std::to_string(o.groesste) + ")");
            }
            werte[index] = wert;
        }
    }
    // getopt_long stops with optind at the first argument that is no option.
    if (optind < argc) {
        return fehlerMelden(fehler, std::string("unerwartetes Argument \"") + argv[optind] + "\"");
    }

    // Reached only when nothing was refused. Options not given are passed over, so their targets
    // keep the defaults set before.
    for (std::size_t i = 0; i < optionen_.size(); ++i) {
        if (!gegeben[i]) {
            continue;
        }
        if (optionen_[i].schalterZiel != nullptr) {
            *optionen_[i].schalterZiel = true;
        } else {
            *optionen_[i].zahlZiel = static_cast<std::int32_t>(werte[i]);
        }
    }
    return std::nullopt;
}
