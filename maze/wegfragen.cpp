// What a step of the way search decides, as the picture and the lines ask it (--raten,
// --selbst), and how an answer is judged against the step the search makes.
#include "familie.h"
#include "labyrinthdatei.h"
#include "weganzeige.h"

#include "common/output_file.h"
#include "common/visible_text.h"

#include <string>

namespace maze {

namespace {

// The search's order of directions, the order of watch::directionWords.
constexpr std::int32_t schrittX[] = {0, 1, 0, -1};
constexpr std::int32_t schrittY[] = {1, 0, -1, 0};

std::string ort(std::int32_t x, std::int32_t y) {
    return "Zeile " + std::to_string(y + 1) + ", Spalte " + std::to_string(x + 1);
}

// The direction an answer names, or -1 for "r", or -2 for no answer at all.
constexpr int zurueck = -1;
constexpr int keine = -2;
int richtungAus(const std::string& antwort) {
    std::string wort;
    for (const char c : antwort) {
        wort += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (wort == "r") {
        return zurueck;
    }
    for (int r = 0; r < 4; ++r) {
        if (wort == watch::directionWords[r]) {
            return r;
        }
    }
    return keine;
}

} // namespace

const watch::questionTexts wegFragen{
    "auf jedem Feld fragen, in welche Richtung die Suche weitergeht oder ob sie das Feld "
    "freigibt und zurueckgeht",
    "jeden Schritt selbst machen: jede Richtung waehlen oder zurueckgehen, nur der Schritt der "
    "Suche gilt",
    "Im Bild: die Pfeile (oder h j k l) waehlen die Richtung, r gibt das Feld frei und geht "
    "zurueck. Als Zeile: unten, rechts, oben, links oder r.",
    "Richtung"};

std::vector<watch::question> wegBild::ask(const wegZug& zug, watch::learning mode) const {
    // The start is entered without a choice, and the end chooses nothing.
    if (zug.ende || weg_.empty()) {
        return {};
    }
    const feld hier = weg_.back();
    watch::question q;
    q.kind = "Richtung";
    q.text = mode == watch::learning::doing
                 ? "Wohin gehst du von " + ort(hier.x, hier.y) + "?"
                 : "Wohin geht die Suche von " + ort(hier.x, hier.y) + "?";
    q.forms = "unten, rechts, oben, links oder r";
    q.keys.directions = true;
    // The search with memory leaves a cell marked where the classic one frees it.
    q.keys.letters = {
        {'r', "r", merken_ ? "merken und zurueck" : "freigeben und zurueck", "zurueck"}};
    q.tip = std::string("Von jedem Feld versucht die Suche unten, rechts, oben, links, in "
                        "dieser Reihenfolge; bleibt keine freie Richtung, ") +
            (merken_ ? "merkt sie das Feld und geht zurueck" : "gibt sie das Feld frei");
    return {q};
}

watch::verdict wegBild::judge(const wegZug& zug, const watch::question&,
                              const std::string& antwort) const {
    const int gewaehlt = richtungAus(antwort);
    if (gewaehlt == keine) {
        return watch::verdict::unreadable(std::string("Bitte unten, rechts, oben, links oder r (") +
                                          (merken_ ? "merken" : "freigeben") +
                                          " und zurueck) eingeben");
    }
    const feld hier = weg_.back();
    // The direction the search takes, or zurueck where it frees the cell.
    int richtig = zurueck;
    for (int r = 0; zug.betreten && r < 4; ++r) {
        if (hier.x + schrittX[r] == zug.x && hier.y + schrittY[r] == zug.y) {
            richtig = r;
        }
    }
    if (gewaehlt == richtig) {
        return watch::verdict::right();
    }
    if (gewaehlt == zurueck) {
        return watch::verdict::wrong("r gewaehlt, aber von " + ort(hier.x, hier.y) +
                                     " fuehrt noch eine Richtung zu einem freien Feld, die die "
                                     "Suche noch nicht versucht hat");
    }
    const std::string nach = std::string("Nach ") + watch::directionWords[gewaehlt];
    const std::int32_t x = hier.x + schrittX[gewaehlt];
    const std::int32_t y = hier.y + schrittY[gewaehlt];
    if (x < 0 || x >= n_ || y < 0 || y >= m_) {
        return watch::verdict::wrong(nach + " ist der Rand des Labyrinths");
    }
    if (lab_[y][x] == weg) {
        return watch::verdict::wrong(nach + " liegt " + ort(x, y) + ", schon auf dem Weg");
    }
    if (lab_[y][x] == gemerkt) {
        return watch::verdict::wrong(nach + " liegt " + ort(x, y) +
                                     ", gemerkt: die Suche betritt es nie wieder");
    }
    if (lab_[y][x] == gemerkt) {
        return watch::verdict::wrong(nach + " liegt " + ort(x, y) +
                                     ", gemerkt: dort war die Suche schon ohne Erfolg");
    }
    if (lab_[y][x] != frei) {
        return watch::verdict::wrong(nach + " ist eine Wand");
    }
    // The directions before the one taken were tried, the free ones among them in vain, since
    // a search without success leaves each cell free; where the cell is freed, all of them.
    if (richtig == zurueck || gewaehlt < richtig) {
        return watch::verdict::wrong(nach + " ist frei, wurde aber von hier in diesem Aufruf "
                                            "schon ohne Erfolg versucht");
    }
    return watch::verdict::wrong(nach + " ist frei, aber die Suche versucht unten, rechts, oben, "
                                        "links: vorher kommt noch eine freie Richtung");
}

void wegAufgabe::declare(taskFile& aufgabe) {
    aufgabe.text("labyrinth", inputCheck, datei);
    aufgabe.number("familie", kleinsteTasche, groessteTasche, familie);
}

std::optional<int> wegAufgabe::read(watch::lesson& lektion, const watch::learner& lernen,
                                    gitter& lab, std::int32_t& zeilen, std::int32_t& spalten) {
    declare(lektion.file());
    if (const auto ende = lektion.read(lernen)) {
        return ende;
    }
    if (!lektion.given()) {
        return std::nullopt;
    }
    const bool ausDatei = lektion.file().given("labyrinth");
    if (ausDatei == lektion.file().given("familie")) {
        return lektion.refuse(ausDatei ? "familie" : "labyrinth",
                              "die Aufgabe braucht genau eines: \"labyrinth: DATEI\" oder "
                              "\"familie: K\"");
    }
    if (!ausDatei) {
        const familienLabyrinth l = baueFamilienLabyrinth(familie, lab);
        zeilen = l.zeilen;
        spalten = l.spalten;
        return std::nullopt;
    }
    const std::string warum = ladeLabyrinthDatei(datei, lab, spalten, zeilen);
    if (!warum.empty()) {
        return lektion.refuse("labyrinth", "\"" + visibleText(datei) + "\": " + warum);
    }
    return std::nullopt;
}

} // namespace maze
