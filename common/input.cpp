/*
 * Reads whitespace-separated integers and words from a stream, one character at a time. The number
 * and word readers skip leading white space, and the character that ends a token goes back to the
 * stream, so the next read or discardLine still sees it. Number results are 1 for a value, 0 for
 * text that is none, and EOF.
 */
#include "common/input.h"

#include <cctype>
#include <limits>

namespace {

bool isSpace(int character) {
    return character != EOF && std::isspace(character);
}

// A whole number: the number and then white space or the end of the input.
int readWholeNumber(std::FILE* input, std::int32_t& number) {
    // Read into a local, so that the caller's number stays untouched for input such as "12x",
    // which gives 0 with the x still unread.
    std::int32_t read = 0;
    const int result = readNumber(input, read);
    if (result != 1) {
        return result;
    }
    const int after = std::getc(input);
    if (after != EOF) {
        std::ungetc(after, input);
        if (!isSpace(after)) {
            return 0;
        }
    }
    number = read;
    return 1;
}

} // namespace

int nextNonSpace(std::FILE* input) {
    int character = std::getc(input);
    while (isSpace(character)) {
        character = std::getc(input);
    }
    return character;
}

int readNumber(std::FILE* input, std::int32_t& number, bool* tooBig) {
    int character = nextNonSpace(input);
    if (character == EOF) {
        return EOF;
    }
    const bool negative = character == '-';
    if (character == '-' || character == '+') {
        character = std::getc(input);
        if (character == EOF) {
            return EOF;
        }
    }
    if (character < '0' || character > '9') {
        // A sign before it stays consumed. For "-" and a line end, the line end goes back, so
        // discardLine stops there and does not swallow the following line.
        std::ungetc(character, input);
        return 0;
    }
    // Collected as a negative value, which reaches one further than a positive one.
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    std::int32_t value = 0;
    bool overflow = false;
    while (character >= '0' && character <= '9') {
        const std::int32_t digit = character - '0';
        // The division rounds toward zero: at -214748364 a digit 8 still fits, while 9 gives the
        // bound -214748363 and overflows. Further digits are still consumed.
        if (value < (smallest + digit) / 10) {
            overflow = true;
        } else {
            value = value * 10 - digit;
        }
        character = std::getc(input);
    }
    if (character != EOF) {
        std::ungetc(character, input);
    }
    // 2147483648 fits only as a negative number.
    if (!negative && value == smallest) {
        overflow = true;
    }
    if (tooBig != nullptr) {
        *tooBig = overflow;
    }
    // An overflow still returns 1, with the number clamped to the nearest limit; only tooBig tells
    // it apart.
    if (overflow) {
        number = negative ? smallest : std::numeric_limits<std::int32_t>::max();
    } else {
        number = negative ? value : -value;
    }
    return 1;
}

int readSize(std::FILE* input, std::int32_t& rows, std::int32_t& columns) {
    std::int32_t r = 0;
    std::int32_t c = 0;
    int result = readWholeNumber(input, r);
    if (result == 1) {
        result = readWholeNumber(input, c);
    }
    if (result == EOF) {
        return EOF;
    }
    if (result == 0) {
        discardLine(input);
        return 0;
    }
    // Both are set together, only after both numbers were read.
    rows = r;
    columns = c;
    return 1;
}

void discardLine(std::FILE* input) {
    int character = std::getc(input);
    while (character != EOF && character != '\n') {
        character = std::getc(input);
    }
}

wordRead readWord(std::FILE* input, char* buffer, int capacity) {
    int c = nextNonSpace(input);
    if (c == EOF) {
        return wordRead::endOfInput;
    }
    int length = 0;
    bool tooLong = false;
    for (; c != EOF && !std::isspace(c); c = std::getc(input)) {
        // One place is kept for the terminator, so capacity must be at least 1. The rest of a
        // longer word is consumed but not stored.
        if (length < capacity - 1) {
            buffer[length++] = static_cast<char>(c);
        } else {
            tooLong = true;
        }
    }
    if (c != EOF) {
        std::ungetc(c, input);
    }
    buffer[length] = '\0';
    return tooLong ? wordRead::tooLong : wordRead::ok;
}
