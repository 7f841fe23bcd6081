// assocmem: a Hopfield network learns four 4 x 4 pictures from the file "muster" and
// recalls the closest one from a noisy picture named by the user.
#include "muster.h"
#include "neuronet.h"
#include "rauschreihe.h"

#include "common/input.h"
#include "common/options.h"
#include "common/output_file.h"
#include "common/screen.h"
#include "common/series/output.h"
#include "common/series/values.h"
#include "common/terminal_mode.h"
#include "common/watch/options.h"
#include "common/watch/step_pause.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace assocmem {
namespace {

constexpr int neuronCount = 16;
constexpr int patternCount = 4;

// Room for a file name of up to 1023 characters and its terminator.
constexpr int nameCapacity = 1024;

enum class WordRead { ok, tooLong, endOfInput };

// Reads one blank-separated word from standard input into `buffer`. A word longer than
// the buffer is read to its end and dropped, so that nothing is written past the buffer.
WordRead readWord(char (&buffer)[nameCapacity]) {
    int c = nextNonSpace(stdin);
    if (c == EOF) {
        return WordRead::endOfInput;
    }
    int length = 0;
    bool tooLong = false;
    for (; c != EOF && !std::isspace(c); c = std::getchar()) {
        if (length < nameCapacity - 1) {
            buffer[length++] = static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    if (c != EOF) {
        // The blank that ends the word stays in the input, as a formatted read leaves it.
        std::ungetc(c, stdin);
    }
    buffer[length] = '\0';
    return tooLong ? WordRead::tooLong : WordRead::ok;
}

} // namespace
} // namespace assocmem

int main(int argc, char* argv[]) {
    commandLine optionen{
        "assocmem",
        "Ein Hopfield-Netz lernt aus der Datei \"muster\" vier Bilder von 4 x 4 Feldern\n"
        "und erkennt in einem verrauschten Bild, Durchlauf fuer Durchlauf, eines davon\n"
        "wieder. Ein Durchlauf erneuert alle 16 Zellen zugleich, jede nach dem Bild\n"
        "davor; die Ausgabe nennt ihn \"Iteration\", und \"nach 99 Versuchen\" zaehlt\n"
        "dieselben Durchlaeufe.",
        "Liest \"muster\" und die verrauschte Bilddatei, deren Namen es erfragt, aus dem\n"
        "aktuellen Ordner; schreibt keine Dateien. Mit --rauschen liest es nur die mit\n"
        "--muster genannte Datei und schreibt nur die mit --csv und --svg genannten."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::textTexts{"unter jedem Bild Energie, geaenderte Zellen und Abstaende nennen",
                         "wie --zeigen, mit einem Tastendruck nach jedem Durchlauf"});
    optionen.section("Unter jedem Bild mit --zeigen",
                     "Energie, geaenderte Zellen und Abstand zu jedem gelernten Bild, die in\n"
                     "der Reihenfolge des Lernens von 1 an zaehlen; das naechste gelernte Bild;\n"
                     "einmal, wenn ein Zustand wiederkehrt, zwischen wie vielen Zustaenden das\n"
                     "Netz pendelt, und welche Zellen dabei zugleich kippen; nach \"gefunden!\"\n"
                     "das gefundene Bild. Mit --schritt dazu jede geaenderte Zelle mit der\n"
                     "gewichteten Summe ihres Neurons ueber das Bild davor: unter 0 wird sie\n"
                     "weiss (0), sonst dunkel (1).");
    bool gewichte = false;
    optionen.flag("gewichte",
                  "nach dem Lernen die Gewichte zeigen, eine Zeile und eine Spalte je Zelle; mit "
                  "--schritt dazu jede gewichtete Summe als ihre Terme: Gewicht mal Wert (-1 "
                  "oder +1) jeder Zelle davor",
                  gewichte);
    std::string rauschen;
    assocmem::rauschReihe reihe;
    reihe.abrufe = 0;
    reihe.saat = -1;
    optionen.text("rauschen", "VON..BIS",
                  "statt zu fragen eine Reihe von Abrufen: fuer jede Zahl k von VON bis BIS (0 "
                  "bis 16) in jedem gelernten Bild k zufaellige Zellen kippen und das Bild "
                  "abrufen, als Tabelle mit dem Anteil richtig, anders und nicht erkannter Bilder "
                  "und den Durchlaeufen",
                  series::rangeCheck(0, assocmem::reihenNeuronen), rauschen);
    optionen.number("abrufe", "N",
                    "mit --rauschen: Abrufe je gelerntem Bild und k, jeder mit neu gekippten "
                    "Zellen (1 bis 100000, Vorgabe 50)",
                    1, assocmem::meisteAbrufe, reihe.abrufe);
    optionen.number("saat", "S",
                    "mit --rauschen: der Anfang der Zufallszahlen (0 bis 2147483647, Vorgabe 1); "
                    "dieselbe Saat gibt auf jedem System dieselbe Tabelle",
                    0, 2147483647, reihe.saat);
    optionen.text("muster", "DATEI",
                  "mit --rauschen: die Bilder aus DATEI lernen, im Format von \"muster\" "
                  "(ohne diese Option die Bilder der Beispieldatei \"muster\")",
                  inputCheck, reihe.muster);
    series::declare(optionen, reihe.ausgabe,
                    "mit --rauschen: die Abrufe eines k nach SEKUNDEN abbrechen; dort endet die "
                    "Reihe",
                    "--rauschen", "die Anteile richtig erkannter Bilder");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    const std::string fehler = series::optionMisuse("--rauschen", !rauschen.empty(),
                                                    {{"--abrufe", reihe.abrufe != 0},
                                                     {"--saat", reihe.saat >= 0},
                                                     {"--muster", !reihe.muster.empty()},
                                                     {"--csv", !reihe.ausgabe.csv.empty()},
                                                     {"--svg", !reihe.ausgabe.svg.empty()},
                                                     {"--grenze", reihe.ausgabe.limit != 0}},
                                                    {{"--zeigen", zuschauen.show},
                                                     {"--schritt", zuschauen.startPaused},
                                                     {"--gewichte", gewichte}});
    if (!fehler.empty()) {
        return optionen.refuse(stderr, fehler);
    }
    if (!rauschen.empty()) {
        if (const std::string doppelt =
                series::outputClash(reihe.ausgabe, {{"muster", reihe.muster}});
            !doppelt.empty()) {
            return optionen.refuse(stderr, doppelt);
        }
        reihe.rauschen = *series::readRange(rauschen, 0, assocmem::reihenNeuronen);
        reihe.abrufe = reihe.abrufe == 0 ? assocmem::standardAbrufe : reihe.abrufe;
        reihe.saat = reihe.saat < 0 ? assocmem::standardSaat : reihe.saat;
        reihe.fortschritt = errorsOnTerminal();
        // Keys typed during the series would otherwise show in its table.
        enterTerminalMode(terminalMode::quiet);
        const int status = assocmem::reiheLaufen(reihe, stdout);
        leaveTerminalMode();
        return status;
    }

    // Errors show where they happen, also where the runtime would buffer standard error
    // when it is not a console (Windows) and let them come after everything else.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    assocmem::neuronet network(assocmem::neuronCount, assocmem::patternCount);
    assocmem::muster probe(assocmem::neuronCount);
    if (!network.usable() || !probe.usable()) {
        return EXIT_FAILURE;
    }

    // Waits only where someone can press a key; q stops them for the rest of a recall.
    bool warten = false;
    if (zuschauen.shown() || gewichte) {
        const bool terminal = onTerminal();
        assocmem::Einblick einblick;
        einblick.energie = zuschauen.shown();
        einblick.erklaeren = zuschauen.shown();
        einblick.markieren = zuschauen.shown() && terminal;
        // The sums behind each change, for checking a pass by hand while it waits.
        einblick.summen = zuschauen.startPaused;
        einblick.gewichte = gewichte;
        if (zuschauen.startPaused && terminal) {
            einblick.vorDurchlauf = [&warten] {
                if (warten) {
                    warten = watch::stepPause();
                }
            };
        }
        network.zeigen(einblick);
    }

    std::fputs("Neuronales Netz - Final\n\n", stdout);
    network.learn();

    int answer = 'j';
    while (answer == 'j' || answer == 'J') {
        std::fputs("Name der RauschDatei: ", stdout);
        std::fflush(stdout);

        char name[assocmem::nameCapacity];
        const auto read = assocmem::readWord(name);
        if (read == assocmem::WordRead::endOfInput) {
            std::fputs("\n", stdout);
            break;
        }
        if (read == assocmem::WordRead::tooLong) {
            std::fprintf(stderr, "Der Dateiname ist zu lang (hoechstens %d Zeichen)!\n",
                         assocmem::nameCapacity - 1);
            continue;
        }

        // Keys typed during the recall would otherwise show in its pictures.
        enterTerminalMode(terminalMode::quiet);
        // A file without a single number holds no picture to recall: it is refused as one
        // that cannot be read.
        std::FILE* file = assocmem::oeffneBilddatei(name);
        const int numbers = file != nullptr ? probe.set(file) : 0;
        if (file != nullptr) {
            std::fclose(file);
        }
        if (numbers == 0) {
            std::fputs("Fehler beim Einlesen der RauschDatei!\n", stderr);
            leaveTerminalMode();
            continue;
        }

        warten = true;
        network.identify(probe);
        leaveTerminalMode();

        std::fputs("Nochmal? (j/n)  : ", stdout);
        std::fflush(stdout);
        answer = nextNonSpace(stdin);
        std::fputs("\n", stdout);
    }
    return EXIT_SUCCESS;
}
