// What a step of the queens' search decides, as the picture and the lines ask it (--raten,
// --selbst), and how an answer is judged against the step the search makes.
#include "common/options.h"
#include "damenanzeige.h"
#include "vorgabe.h"

#include <algorithm>
#include <string>

namespace queens {

namespace {

std::string zahl(long long wert) {
    return std::to_string(wert);
}

// Takes the column first, as the cells are passed around here, but names the row first and counts
// both from 1: ort(2, 1) gives "Zeile 2, Spalte 3".
std::string ort(std::int32_t x, std::int32_t y) {
    return "Zeile " + zahl(y + 1) + ", Spalte " + zahl(x + 1);
}

// The line the queen on (c, r) attacks (x, y) along, as the learner names it.
const char* linie(std::int32_t c, std::int32_t r, std::int32_t x, std::int32_t y) {
    // The diagonal is what remains, not something tested, so this holds only for a pair of cells
    // that bedroht has already found to attack each other.
    return y == r ? "Zeile" : x == c ? "Spalte" : "Diagonale";
}

// Both the letter key offered in ask and the typed answer compared in judge use this one text, so
// the two ways of answering stay the same.
constexpr char zurueck[] = "r";

} // namespace

const watch::questionTexts damenFragen{
    "vor jedem Schritt fragen, wohin dame die naechste Dame setzt oder ob sie eine zuruecknimmt",
    "jeden Schritt selbst machen: jede Dame setzen und zuruecknehmen, nur der Schritt der Suche "
    "gilt; bis 6 x 6 Felder",
    "Im Bild: Pfeile (oder h j k l) bewegen den Zeiger, Enter setzt die Dame dort, r nimmt die "
    "letzte Dame zurueck. Als Zeile: ZEILE SPALTE (etwa 2 3) oder r.",
    "Dame"};

// The question is about a step not yet shown: damen_ must still hold the queens standing before
// zug, since the text counts the next queen as one more than those.
std::vector<watch::question> damenBild::ask(const damenZug& zug, watch::learning mode) const {
    if (zug.ende) {
        return {};
    }
    watch::question q;
    q.kind = "Dame";
    q.text = mode == watch::learning::doing
                 ? "Wohin setzt du die " + zahl(static_cast<long long>(damen_.size()) + 1) +
                       ". Dame, oder nimmst du die letzte zurueck?"
                 : "Wohin setzt dame die naechste Dame?";
    q.forms = "ZEILE SPALTE oder r";
    q.keys.columns = n_;
    q.keys.rows = m_;
    // The cursor starts on the queen set last, where the learner looks.
    if (!damen_.empty()) {
        // Cells are counted with maxBoardSize to a row, not n_, whatever the board's width: with
        // 50 to a row, cell 103 is column 3, row 2, both counted from 0.
        q.keys.column = damen_.back() % maxBoardSize;
        q.keys.row = damen_.back() / maxBoardSize;
    }
    q.keys.pick = "setzen";
    q.keys.letters = {{'r', zurueck, "zuruecknehmen"}};
    q.tip = variante_ == damenVariante::zeilenweise
                ? "dame setzt eine Dame je Zeile: das erste freie Feld ab der Zeile nach der "
                  "letzten Dame, nach einer Ruecknahme erst hinter dem Feld der Dame, die ging; "
                  "ist keines frei, geht die letzte Dame"
                : "dame nimmt das erste freie Feld, Zeile fuer Zeile, nach einer Ruecknahme erst "
                  "hinter dem Feld der Dame, die ging; ist keines frei, geht die letzte Dame";
    return {q};
}

// The checks build on each other: each message may assume that the earlier ones did not apply, so
// their order matters.
watch::verdict damenBild::judge(const damenZug& zug, const watch::question&,
                                const std::string& antwort) const {
    const std::string erwartet = "Bitte ZEILE SPALTE (Zeile 1 bis " + zahl(m_) + ", Spalte 1 bis " +
                                 zahl(n_) + ") oder r eingeben";
    const std::int32_t naechste = static_cast<std::int32_t>(damen_.size()) + 1;
    if (antwort == zurueck || antwort == "R") {
        // The end step has gesetzt false as well, but ask puts no question for it, so here false
        // means a queen is taken back.
        if (!zug.gesetzt) {
            return watch::verdict::right();
        }
        return watch::verdict::wrong("r gewaehlt, aber fuer die " + zahl(naechste) +
                                     ". Dame ist noch ein Feld frei, das dame noch nicht "
                                     "versucht hat");
    }
    const std::vector<std::string> zahlen = wordsOf(antwort);
    long long y = 0;
    long long x = 0;
    // The count is tested first because the words are then indexed, and the range is tested on the
    // long long values before they are narrowed below.
    if (zahlen.size() != 2 || !wholeNumber(zahlen[0], y) || !wholeNumber(zahlen[1], x) || y < 1 ||
        y > m_ || x < 1 || x > n_) {
        return watch::verdict::unreadable(erwartet);
    }
    const std::int32_t sx = static_cast<std::int32_t>(x - 1);
    const std::int32_t sy = static_cast<std::int32_t>(y - 1);
    // Only the very cell the search takes counts as right; another free cell gets one of the
    // reasons below.
    if (zug.gesetzt && sx == zug.c && sy == zug.r) {
        return watch::verdict::right();
    }
    const std::string gewaehlt = ort(sx, sy);
    const std::int32_t feld = sy * maxBoardSize + sx;
    // This must come before the attack test: bedroht also holds for a queen's own cell, which
    // would then be reported as attacked along its row.
    if (std::find(damen_.begin(), damen_.end(), feld) != damen_.end()) {
        return watch::verdict::wrong("Auf " + gewaehlt + " steht schon eine Dame");
    }
    for (const std::int32_t dame : damen_) {
        const std::int32_t c = dame % maxBoardSize;
        const std::int32_t r = dame / maxBoardSize;
        if (bedroht(c, r, sx, sy)) {
            return watch::verdict::wrong(gewaehlt + " ist von der Dame in " + ort(c, r) +
                                         " bedroht (" + linie(c, r, sx, sy) + ")");
        }
    }
    // No queen in damen_ attacks the cell by now, so what blocks it was there on the starting
    // board, which is indexed by row, then column.
    if (anfang_[sy][sx] != 0) {
        return watch::verdict::wrong(gewaehlt + " war schon vor der Suche besetzt oder bedroht");
    }
    // One queen a row: a queen goes in a row after the one set before her.
    if (variante_ == damenVariante::zeilenweise && !damen_.empty() &&
        sy <= damen_.back() / maxBoardSize) {
        return watch::verdict::wrong(gewaehlt + " ist frei, aber dame setzt eine Dame je Zeile: " +
                                     "die naechste kommt nach Zeile " +
                                     zahl(damen_.back() / maxBoardSize + 1));
    }
    // The free cells before where the scan goes on were tried for this queen already, and
    // where a queen is taken back next, no free cell is left after it.
    if (feld < weiterAb_ || !zug.gesetzt) {
        // With 50 cells to a row and weiterAb_ at 54, an answer of row 2, column 3 is cell 52 and
        // ends here.
        return watch::verdict::wrong(gewaehlt + " ist frei, wurde aber fuer die " + zahl(naechste) +
                                     ". Dame schon ohne Erfolg versucht");
    }
    // What is left is a free cell at or after weiterAb_ while the search does place a queen. As
    // the search takes the first free cell, its own choice comes before this one.
    return watch::verdict::wrong(gewaehlt + " ist frei, aber dame sucht Zeile fuer Zeile: " +
                                 "vorher kommt noch ein freies Feld");
}

void damenAufgabe::declare(taskFile& datei) {
    datei.text(
        "brett",
        [](const std::string& wert) {
            const std::vector<std::string> zahlen = wordsOf(wert);
            long long z = 0;
            long long s = 0;
            const bool gut = zahlen.size() == 2 && wholeNumber(zahlen[0], z) &&
                             wholeNumber(zahlen[1], s) && z >= 1 && z <= maxBoardSize && s >= 1 &&
                             s <= maxBoardSize;
            // The limit is written out in this text while the check uses maxBoardSize, so the two
            // have to change together.
            return gut ? "" : "erlaubt: ZEILEN SPALTEN, je 1 bis 50";
        },
        brett);
    // Two queens in one row attack each other, so no board within the limit can hold more than
    // maxBoardSize of them.
    datei.number("damen", 0, maxBoardSize, damen);
    datei.text("gesetzt", vorgabeFehler, gesetzt);
    datei.require("brett");
    datei.require("damen");
}

// The entries are declared before the lesson reads the file. Without a task the function returns
// early, leaving zeilen and spalten as they were, because brett then has no two numbers to index.
std::optional<int> damenAufgabe::read(watch::lesson& lektion, const watch::learner& lernen) {
    declare(lektion.file());
    if (const auto ende = lektion.read(lernen)) {
        return ende;
    }
    if (!lektion.given()) {
        return std::nullopt;
    }
    // The board's line has been checked as it was read: two whole numbers.
    const std::vector<std::string> zahlen = wordsOf(brett);
    long long z = 0;
    long long s = 0;
    wholeNumber(zahlen[0], z);
    wholeNumber(zahlen[1], s);
    zeilen = static_cast<std::int32_t>(z);
    spalten = static_cast<std::int32_t>(s);
    // This limit depends on the mode, which is asked of the lesson only after reading, so it
    // cannot sit in the check of the brett entry. One side too long is enough: 6 x 7 is refused, 6
    // x 6 passes.
    if (lektion.plan(lernen).mode == watch::learning::doing &&
        (zeilen > groessteSelbst || spalten > groessteSelbst)) {
        return lektion.refuse("brett", "mit \"modus: selbst\" hoechstens 6 x 6 Felder");
    }
    return std::nullopt;
}

} // namespace queens
