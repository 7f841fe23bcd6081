/*
 * Turns the text of given queens into cells, judges them against a board and sets them on it.
 * vorgabeFehler and vorgabeAus run the same parser, one keeping its message and the other its
 * cells, so they cannot disagree about a text. The board's size comes in only with vorgabePruefen,
 * and vorgabeSetzen checks nothing itself, so the calls belong in that order. Cells count from 1
 * until they are set.
 */
#include "vorgabe.h"

#include "common/grid/border.h"
#include "common/options.h"

#include <algorithm>

namespace queens {

namespace {

// The parts of `text` between the separators, as written.
std::vector<std::string> teile(const std::string& text, char trenner) {
    std::vector<std::string> stuecke;
    std::string::size_type anfang = 0;
    for (;;) {
        const std::string::size_type ende = text.find(trenner, anfang);
        // For the last part ende is npos, and substr cuts the oversized length at the end of the
        // text. "1,2;" gives "1,2" and an empty part, which lesen reports.
        stuecke.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos) {
            return stuecke;
        }
        anfang = ende + 1;
    }
}

// A row or column from 1 to 50, or why not.
std::string koordinate(const std::string& text, const char* was, std::int32_t& wert) {
    long long zahl = 0;
    if (!wholeNumber(text, zahl)) {
        return "\"" + text + "\" ist keine ganze Zahl";
    }
    // Compared as long long, before the cast could change a number too large for 32 bits.
    if (zahl < 1 || zahl > maxBoardSize) {
        return std::string(was) + " " + std::to_string(zahl) + " liegt nicht zwischen 1 und " +
               std::to_string(maxBoardSize);
    }
    wert = static_cast<std::int32_t>(zahl);
    return "";
}

// The queens of the text, or the first fault.
std::string lesen(const std::string& text, std::vector<vorgegebeneDame>& damen) {
    damen.clear();
    // Tested ahead of the split, which would give one blank part and the message about a missing
    // field.
    if (text.find_first_not_of(' ') == std::string::npos) {
        return "keine Dame: erlaubt sind Felder wie 1,1;3,2 (Zeile,Spalte)";
    }
    for (const std::string& feld : teile(text, ';')) {
        if (feld.find_first_not_of(' ') == std::string::npos) {
            return "ein Feld fehlt: leerer Eintrag zwischen Semikolons";
        }
        const std::vector<std::string> zahlen = teile(feld, ',');
        if (zahlen.size() != 2) {
            return "\"" + feld + "\" ist kein Feld Zeile,Spalte";
        }
        vorgegebeneDame dame{0, 0};
        if (std::string fehler = koordinate(zahlen[0], "Zeile", dame.zeile); !fehler.empty()) {
            return fehler;
        }
        if (std::string fehler = koordinate(zahlen[1], "Spalte", dame.spalte); !fehler.empty()) {
            return fehler;
        }
        // Compares the numbers, not the text: "2,3" and " 2 , 3" are the same cell.
        if (std::find(damen.begin(), damen.end(), dame) != damen.end()) {
            return "das Feld " + zellenText(dame) + " steht zweimal da";
        }
        damen.push_back(dame);
    }
    return "";
}

} // namespace

std::string zellenText(const vorgegebeneDame& dame) {
    return std::to_string(dame.zeile) + "," + std::to_string(dame.spalte);
}

std::string vorgabeFehler(const std::string& text) {
    std::vector<vorgegebeneDame> damen;
    return lesen(text, damen);
}

std::vector<vorgegebeneDame> vorgabeAus(const std::string& text) {
    std::vector<vorgegebeneDame> damen;
    lesen(text, damen);
    return damen;
}

std::string vorgabePruefen(const std::vector<vorgegebeneDame>& damen, std::int32_t zeilen,
                           std::int32_t spalten) {
    for (std::size_t i = 0; i < damen.size(); ++i) {
        const vorgegebeneDame& a = damen[i];
        // Upper bounds are enough here, as lesen lets no row or column below 1 through.
        if (a.zeile > zeilen || a.spalte > spalten) {
            return "die Dame auf " + zellenText(a) + " steht nicht auf dem Brett von " +
                   std::to_string(zeilen) + " x " + std::to_string(spalten) + " Feldern";
        }
        // Looks only at earlier queens, so each pair is tested once.
        for (std::size_t j = 0; j < i; ++j) {
            const vorgegebeneDame& b = damen[j];
            // Equal differences lie on one diagonal, opposite ones on the other: for 3,2 after 1,4
            // the rows differ by 2 and the columns by -2.
            if (a.zeile == b.zeile || a.spalte == b.spalte ||
                a.zeile - b.zeile == a.spalte - b.spalte ||
                a.zeile - b.zeile == b.spalte - a.spalte) {
                return "die Damen auf " + zellenText(b) + " und " + zellenText(a) +
                       " bedrohen sich";
            }
        }
    }
    return "";
}

void vorgabeSetzen(brett& feld, std::int32_t n, std::int32_t m,
                   const std::vector<vorgegebeneDame>& damen) {
    for (const vorgegebeneDame& dame : damen) {
        // Column first, then row, both from 0: the cell 1,3 is passed as 2, 0.
        dameSetzen(feld, n, m, dame.spalte - 1, dame.zeile - 1);
    }
}

} // namespace queens
