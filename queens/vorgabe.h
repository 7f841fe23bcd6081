// Queens given before the search starts (--gesetzt=Z,S;Z,S), as a task gives them: "finish
// this board". The search places the rest among them.
#pragma once

#include "damenproblem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace queens {

// A given queen's cell, row and column counted from 1 as the user counts them.
struct vorgegebeneDame {
    std::int32_t zeile;
    std::int32_t spalte;
    bool operator==(const vorgegebeneDame& other) const {
        return zeile == other.zeile && spalte == other.spalte;
    }
};

// What is wrong with `text` as given queens, in a few German words; empty when it is a list
// of cells "Z,S" separated by semicolons, each row and column a whole number from 1 to 50,
// blanks around them allowed, no cell twice.
std::string vorgabeFehler(const std::string& text);

// The cells of a list that vorgabeFehler accepts, in the order given.
std::vector<vorgegebeneDame> vorgabeAus(const std::string& text);

// What is wrong with the queens on a board of that many rows and columns: a cell outside
// it, or two queens that attack each other; empty when they can stand there together.
std::string vorgabePruefen(const std::vector<vorgegebeneDame>& damen, std::int32_t zeilen,
                           std::int32_t spalten);

// Sets the queens, which vorgabePruefen accepted, on the board of n columns and m rows.
void vorgabeSetzen(brett& feld, std::int32_t n, std::int32_t m,
                   const std::vector<vorgegebeneDame>& damen);

// "1,1 und 3,2", as the messages name cells.
std::string zellenText(const vorgegebeneDame& dame);

} // namespace queens
