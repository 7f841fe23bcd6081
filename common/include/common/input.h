// Reading whole numbers from the keyboard or a file the way "%d" reads them, but with a
// defined result for numbers beyond 32 bits, for which "%d" itself is undefined.
#pragma once

#include <cstdint>
#include <cstdio>

// Skips white space and returns the character after it, or EOF at the end of the input.
int nextNonSpace(std::FILE* input);

// Reads a decimal number as "%d" does: white space skipped, an optional sign, digits.
// A number beyond 32 bits is read whole and stored as the nearest 32-bit value; *tooBig,
// when given, tells whether that happened.
// Returns 1 when a number was read. Returns 0 when the next character starts no number:
// that character stays unread and number keeps its value. Returns EOF at the end of the
// input.
int readNumber(std::FILE* input, std::int32_t& number, bool* tooBig = nullptr);

// Reads the rows and then the columns, each a whole number followed by white space or the
// end of the input. Returns 1 when both were read. Returns EOF at the end of the input.
// Returns 0 for anything else, and then discards the rest of that line; rows and columns
// keep their values unless 1 is returned.
int readSize(std::FILE* input, std::int32_t& rows, std::int32_t& columns);

// Discards the input up to and including the next line end.
void discardLine(std::FILE* input);

// What readWord found.
enum class wordRead { ok, tooLong, endOfInput };

// Reads one blank-separated word into `buffer`, which holds `capacity` characters with the
// terminator. A word longer than that is read to its end and dropped, so that nothing is
// written past the buffer; the blank that ends a word stays in the input, as a formatted read
// leaves it.
wordRead readWord(std::FILE* input, char* buffer, int capacity);

// Asks for a size with `prompt` on standard output until standard input gives two whole
// numbers that `fits(rows, columns)` takes (it says why not where it does not); each other
// answer is told to give two numbers. False at the end of the input.
template <class Fits>
bool askSize(const char* prompt, std::int32_t& rows, std::int32_t& columns, Fits fits) {
    for (;;) {
        std::fputs(prompt, stdout);
        // The prompt must be visible while the program waits, also through a pipe.
        std::fflush(stdout);
        const int read = readSize(stdin, rows, columns);
        if (read == EOF) {
            return false;
        }
        if (read == 0) {
            std::fputs("\tBitte zwei ganze Zahlen durch ein Leerzeichen getrennt eingeben!\n",
                       stdout);
        } else if (fits(rows, columns)) {
            return true;
        }
    }
}
