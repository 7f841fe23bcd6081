/*
 * Turns the command line that both sorters share into either a single run or a series of sorts.
 * The options are declared first, then the line is read, and only then do the other functions look
 * at the texts stored in the options object. The checks given at declaration carry the later
 * steps: the list of sizes, the kind of input and the values of --werte are used afterwards
 * without a second test. A series goes through reiheStarten, a single run through einzeln and
 * werteLesen.
 */
#include "sortreihe.h"

#include "common/console/screen.h"
#include "common/series/values.h"
#include "common/value_list.h"

#include <algorithm>

namespace sortbench {

void declareReihe(commandLine& line, sortReihenOptionen& target, const char* geplottet,
                  std::vector<std::string> einzeln) {
    line.text(
        "werte", "LISTE",
        "diese Zahlen sortieren statt der aus \"tosort.txt\" (wie 5,1,4,2; hoechstens "
        "10000)",
        [](const std::string& text) { return valueListFault(text, maxValues); }, target.werte);
    // The list came in by value, so the added name stays out of the caller's copy. Passed on
    // below, it makes --werte one of the options a series refuses.
    einzeln.emplace_back("werte");
    // A task brings its values itself.
    line.excludes({"werte"}, {"aufgabe"});
    target.auftrag.varianten.declare(
        line, "das Sortieren: klassisch (jeder Durchlauf bis zum letzten, wie bisher) oder "
              "fruehesEnde (Ende nach einem Durchlauf ohne Tausch); mit --reihe auch eine Liste "
              "wie klassisch,fruehesEnde, die beide vergleicht");
    line.text("reihe", "LISTE",
              "statt \"tosort.txt\" zu sortieren eine Reihe von Sortierungen der ersten n Zahlen "
              "von numgen, fuer jedes n der LISTE (wie 10,100,1000,10000; je 1 bis 10000), als "
              "Tabelle",
              series::listCheck(kleinsteReihe, groessteReihe), target.reihe);
    line.text("eingabe", "ART",
              "mit --reihe: die Zahlen so, wie numgen sie zieht (zufall, die Vorgabe), "
              "aufsteigend oder absteigend sortiert",
              series::choiceCheck(eingabeNamen), target.eingabe);
    line.needs({"eingabe"}, {"reihe"});
    series::declare(line, target.auftrag.ausgabe,
                    "mit --reihe: nach einer Sortierung, die laenger als SEKUNDEN dauerte, endet "
                    "die Reihe; eine Sortierung selbst wird nicht unterbrochen, 10000 Zahlen "
                    "brauchen weniger als eine Sekunde",
                    {"reihe"}, geplottet, einzeln);
}

int reiheStarten(const commandLine& line, sortReihenOptionen& gelesen,
                 int (*laufen)(const sortReihe& reihe, std::FILE* out)) {
    // Dereferenced without a test, because the check declared for --reihe uses the same two
    // bounds. Change them in both places together, and call this only when --reihe was given.
    gelesen.auftrag.groessen = *series::readList(gelesen.reihe, kleinsteReihe, groessteReihe);
    // An empty text means that --eingabe was not given; art then keeps its initial value, zufall.
    if (!gelesen.eingabe.empty()) {
        gelesen.auftrag.art = *eingabeArtAus(gelesen.eingabe);
    }
    gelesen.auftrag.fortschritt = console::errorsOnTerminal();
    return series::runSeries(line, gelesen.auftrag.ausgabe, {},
                             [&] { return laufen(gelesen.auftrag, stdout); });
}

namespace {

// How the values of a series come, in the words of the summary line.
std::string eingabeText(eingabeArt art) {
    switch (art) {
    case eingabeArt::aufsteigend:
        return "die ersten n Zahlen von numgen, aufsteigend sortiert";
    case eingabeArt::absteigend:
        return "die ersten n Zahlen von numgen, absteigend sortiert";
    // Leaves the switch instead of returning, so that the return below serves zufall and the
    // function ends with a value on every path.
    case eingabeArt::zufall:
        break;
    }
    return "die ersten n Zahlen von numgen, wie gezogen";
}

} // namespace

std::string eingabeZeile(eingabeArt art) {
    return "Eingabe: " + eingabeText(art);
}

std::optional<int> sortReihenOptionen::einzeln(const commandLine& line,
                                               sortVariante& variante) const {
    // The cast below holds only while the names in sortReihe::varianten stand in the order of
    // sortVariante. The variant is written even when an exit status comes back, so a caller looks
    // at the status first.
    int gewaehlt = 0;
    const std::optional<int> fehler = auftrag.varianten.single(line, gewaehlt);
    variante = static_cast<sortVariante>(gewaehlt);
    return fehler;
}

std::vector<series::column> groessenSpalten(const sortReihe& reihe) {
    // The width follows the largest size allowed, not the sizes asked for, so the column is
    // equally wide in every series.
    std::vector<series::column> spalten{{"n", series::digits(groessteReihe)}};
    if (reihe.varianten.compared()) {
        spalten.emplace_back("Variante", reihe.varianten.width(), false);
    }
    return spalten;
}

numbersRead werteLesen(const commandLine& line, const sortReihenOptionen& gelesen, const char* name,
                       int values[], std::time_t now) {
    if (!line.given("werte")) {
        return readNumberFile(name, values, now);
    }
    const std::vector<int> liste = valueList(gelesen.werte);
    // Nothing here checks the room in values: the array must hold maxValues entries, the bound
    // that the check of --werte was declared with.
    std::copy(liste.begin(), liste.end(), values);
    // Nothing is read: the phase takes no time.
    return {static_cast<int>(liste.size()), now, now};
}

} // namespace sortbench
