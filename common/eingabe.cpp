/*
 * Parses numbers from a C stream character by character and puts the first character after a
 * number back, so that the next read starts there. leseGroesse takes two numbers through
 * leseGanzeZahl, which adds a check of the following character to leseZahl. After bad input it
 * drops the rest of the line, so a new attempt starts on fresh input.
 */
#include "common/eingabe.h"

#include <cctype>
#include <limits>

namespace {

bool istLeerraum(int zeichen) {
    return zeichen != EOF && std::isspace(zeichen);
}

// A whole number: the number and then white space or the end of the input.
int leseGanzeZahl(std::FILE* eingabe, std::int32_t& zahl) {
    std::int32_t gelesen = 0;
    const int ergebnis = leseZahl(eingabe, gelesen);
    if (ergebnis != 1) {
        return ergebnis;
    }
    const int danach = std::getc(eingabe);
    if (danach != EOF) {
        // Put back even when it is the wrong one: the x of "12x" is then still there for
        // verwerfeZeile to discard with its line.
        std::ungetc(danach, eingabe);
        if (!istLeerraum(danach)) {
            return 0;
        }
    }
    zahl = gelesen;
    return 1;
}

} // namespace

int leseZahl(std::FILE* eingabe, std::int32_t& zahl, bool* zuGross) {
    int zeichen = std::getc(eingabe);
    while (istLeerraum(zeichen)) {
        zeichen = std::getc(eingabe);
    }
    if (zeichen == EOF) {
        return EOF;
    }
    const bool negativ = zeichen == '-';
    if (zeichen == '-' || zeichen == '+') {
        zeichen = std::getc(eingabe);
        if (zeichen == EOF) {
            return EOF;
        }
    }
    if (zeichen < '0' || zeichen > '9') {
        std::ungetc(zeichen, eingabe);
        return 0;
    }
    // Collected as a negative value, which reaches one further than a positive one.
    constexpr std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();
    std::int32_t wert = 0;
    bool ueberlauf = false;
    while (zeichen >= '0' && zeichen <= '9') {
        const std::int32_t ziffer = zeichen - '0';
        // Tested before multiplying, since signed overflow is undefined. At -214748364 the digit 8
        // gives the limit -214748364 and is taken, reaching -2147483648; the digit 9 gives
        // -214748363 and is refused. The loop still consumes the remaining digits.
        if (wert < (kleinste + ziffer) / 10) {
            ueberlauf = true;
        } else {
            wert = wert * 10 - ziffer;
        }
        zeichen = std::getc(eingabe);
    }
    if (zeichen != EOF) {
        std::ungetc(zeichen, eingabe);
    }
    // 2147483648 fits only as a negative number.
    if (!negativ && wert == kleinste) {
        ueberlauf = true;
    }
    if (zuGross != nullptr) {
        *zuGross = ueberlauf;
    }
    if (ueberlauf) {
        zahl = negativ ? kleinste : std::numeric_limits<std::int32_t>::max();
    } else {
        zahl = negativ ? wert : -wert;
    }
    return 1;
}

int leseGroesse(std::FILE* eingabe, std::int32_t& zeilen, std::int32_t& spalten) {
    std::int32_t z = 0;
    std::int32_t s = 0;
    int ergebnis = leseGanzeZahl(eingabe, z);
    if (ergebnis == 1) {
        ergebnis = leseGanzeZahl(eingabe, s);
    }
    if (ergebnis == EOF) {
        return EOF;
    }
    if (ergebnis == 0) {
        verwerfeZeile(eingabe);
        return 0;
    }
    // Set only once both numbers are read, so a failure leaves the caller's values alone.
    zeilen = z;
    spalten = s;
    return 1;
}

void verwerfeZeile(std::FILE* eingabe) {
    int zeichen = std::getc(eingabe);
    while (zeichen != EOF && zeichen != '\n') {
        zeichen = std::getc(eingabe);
    }
}
