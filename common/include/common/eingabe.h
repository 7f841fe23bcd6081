// Reading whole numbers from the keyboard or a file the way "%d" reads them, but with a
// defined result for numbers beyond 32 bits, for which "%d" itself is undefined.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads a decimal number as "%d" does (white space skipped, an optional sign, digits); a
// number beyond 32 bits is read whole and held at the nearest 32-bit value, and *zuGross,
// when given, tells so. Returns 1, 0 when the next character starts no number (it stays
// unread, zahl keeps its value), or EOF at the end of the input.
int leseZahl(std::FILE* eingabe, std::int32_t& zahl, bool* zuGross = nullptr);

// Reads the rows and then the columns, each a whole number ended by white space. Returns 1,
// EOF at the end of the input, or 0 for anything else, with the rest of that line discarded.
int leseGroesse(std::FILE* eingabe, std::int32_t& zeilen, std::int32_t& spalten);

// Discards the input up to and including the next line end.
void verwerfeZeile(std::FILE* eingabe);
