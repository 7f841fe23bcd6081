/*
 * Turns an open stream or a named file into a maze grid whose size follows from the text itself.
 * Characters are gathered into one string per line; bad characters and overlong rows are refused
 * while reading, while row count and equal row lengths are checked once the end is reached. The
 * grid, n and m are written only after every check has passed, and an empty result signals that.
 */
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
    // One empty line to begin with, so that back() is valid at once and size() is the number of
    // the line being read.
    std::vector<std::string> zeilen(1);
    // Read aside first, so that a refused file leaves the maze as it was.
    for (int zeichen = std::getc(datei); zeichen != EOF; zeichen = std::getc(datei)) {
        if (zeichen == '\r') {
            // Needs one character of look-ahead: "\r\n" becomes a single line end, while after a
            // lone '\r' the next character is pushed back and the '\r' itself is refused below.
            const int naechstes = std::getc(datei);
            if (naechstes == '\n') {
                zeichen = '\n';
            } else if (naechstes != EOF) {
                std::ungetc(naechstes, datei);
            }
        }
        if (zeichen == '\n') {
            zeilen.emplace_back();
            continue;
        }
        const std::string wo = "Zeile " + std::to_string(zeilen.size()) + ", Spalte " +
                               std::to_string(zeilen.back().size() + 1);
        if (zeichen != '0' && zeichen != '1') {
            return wo + ": " + zeichenName(zeichen) + " ist weder 0 noch 1";
        }
        if (zeilen.back().size() == static_cast<std::size_t>(maxBoardSize)) {
            return "Zeile " + std::to_string(zeilen.size()) + " hat mehr als " +
                   std::to_string(maxBoardSize) + " Felder";
        }
        zeilen.back() += static_cast<char>(zeichen);
    }
    // getc returns EOF for a read error too; without this check a half-read file could pass as a
    // smaller maze.
    if (std::ferror(datei)) {
        return "die Datei kann nicht gelesen werden";
    }
    // A final line end leaves an empty last string. Empty lines between rows stay and fail the
    // length comparison.
    while (!zeilen.empty() && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    if (zeilen.empty()) {
        return "die Datei enthaelt kein Feld";
    }
    if (zeilen.size() > static_cast<std::size_t>(maxBoardSize)) {
        return "mehr als " + std::to_string(maxBoardSize) + " Zeilen";
    }
    for (std::size_t y = 1; y < zeilen.size(); ++y) {
        if (zeilen[y].size() != zeilen[0].size()) {
            return "Zeile " + std::to_string(y + 1) + " hat " + std::to_string(zeilen[y].size()) +
                   " Zeichen, Zeile 1 hat " + std::to_string(zeilen[0].size());
        }
    }
    m = static_cast<std::int32_t>(zeilen.size());
    n = static_cast<std::int32_t>(zeilen[0].size());
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            lab[y][x] = zeilen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] - '0';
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
