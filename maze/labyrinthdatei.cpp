#include "labyrinthdatei.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace maze {

namespace {

// A character as the reason names it: printable ones in quotes, others by their code.
std::string zeichenName(int zeichen) {
    if (zeichen == ' ') {
        return "ein Leerzeichen";
    }
    if (zeichen == '\t') {
        return "ein Tabulator";
    }
    if (zeichen > ' ' && zeichen < 127) {
        return std::string("\"") + static_cast<char>(zeichen) + "\"";
    }
    // getc yields bytes as 0 to 255, so control characters and the single bytes of a UTF-8 letter
    // end up here.
    return "das Zeichen mit dem Code " + std::to_string(zeichen);
}

} // namespace

std::string leseLabyrinthDatei(std::FILE* datei, gitter& lab, std::int32_t& n, std::int32_t& m) {
    // Read aside first, so that a refused file leaves the maze as it was; never more than a
    // maze can hold, so that a file of any size costs no more memory than the largest maze.
    char felder[maxBoardSize][maxBoardSize];
    int zeilen = 0;     // lines with fields so far
    int breite = -1;    // the length of line 1; -1 until it has ended
    int zeile = 1;      // the line being read
    int laenge = 0;     // its fields so far
    int ersteLeere = 0; // the first empty line after the last with fields; 0: none
    const auto abweichung = [&](int welche, int hat) {
        return "Zeile " + std::to_string(welche) + " hat " + std::to_string(hat) +
               " Zeichen, Zeile 1 hat " + std::to_string(breite);
    };
    // A line has ended: empty, it may still be one of the ignored ones at the end, unless it
    // is the first.
    const auto zeileEndet = [&]() -> std::string {
        if (laenge == 0 && breite < 0) {
            return "Zeile 1 ist leer";
        }
        if (laenge == 0) {
            ersteLeere = ersteLeere == 0 ? zeile : ersteLeere;
        } else if (breite < 0) {
            breite = laenge;
            ++zeilen;
        } else if (laenge != breite) {
            return abweichung(zeile, laenge);
        } else {
            ++zeilen;
        }
        ++zeile;
        laenge = 0;
        return "";
    };
    for (int zeichen = std::getc(datei); zeichen != EOF; zeichen = std::getc(datei)) {
        if (zeichen == '\r') {
            const int naechstes = std::getc(datei);
            if (naechstes == '\n') {
                zeichen = '\n';
            } else if (naechstes != EOF) {
                std::ungetc(naechstes, datei);
            }
        }
        if (zeichen == '\n') {
            if (std::string grund = zeileEndet(); !grund.empty()) {
                return grund;
            }
            continue;
        }
        // Fields after the last line a maze may have, or after an empty line, can no longer
        // make a maze: the reading stops here.
        if (laenge == 0 && zeile > maxBoardSize) {
            return "mehr als " + std::to_string(maxBoardSize) + " Zeilen";
        }
        if (laenge == 0 && ersteLeere != 0) {
            return abweichung(ersteLeere, 0);
        }
        if (zeichen != '0' && zeichen != '1') {
            return "Zeile " + std::to_string(zeile) + ", Spalte " + std::to_string(laenge + 1) +
                   ": " + zeichenName(zeichen) + " ist weder 0 noch 1";
        }
        if (laenge == maxBoardSize) {
            return "Zeile " + std::to_string(zeile) + " hat mehr als " +
                   std::to_string(maxBoardSize) + " Felder";
        }
        // Within the maze's bounds: a line past the last one a maze may have stopped the
        // reading above, and so did a line that grew too long.
        felder[zeile - 1][laenge] = static_cast<char>(zeichen);
        ++laenge;
    }
    if (std::ferror(datei)) {
        return "die Datei kann nicht gelesen werden";
    }
    if (laenge > 0) {
        if (std::string grund = zeileEndet(); !grund.empty()) {
            return grund;
        }
    }
    if (zeilen == 0) {
        return "die Datei enthaelt kein Feld";
    }
    m = static_cast<std::int32_t>(zeilen);
    n = static_cast<std::int32_t>(breite);
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            lab[y][x] = felder[y][x] - '0';
        }
    }
    return "";
}

std::string ladeLabyrinthDatei(const std::string& name, gitter& lab, std::int32_t& n,
                               std::int32_t& m) {
    // Cleared so that an ENOENT left by an earlier call cannot be mistaken for the reason of this
    // failure.
    errno = 0;
    // Binary: "\r\n" is taken as a line end on every platform alike.
    std::FILE* datei = std::fopen(name.c_str(), "rb");
    if (datei == nullptr) {
        return errno == ENOENT ? "die Datei gibt es nicht"
                               : "die Datei kann nicht geoeffnet werden";
    }
    const std::string grund = leseLabyrinthDatei(datei, lab, n, m);
    std::fclose(datei);
    return grund;
}

} // namespace maze
