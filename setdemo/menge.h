// A finite set of integers, kept as an array of distinct values in the order of addition.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace setdemo {

// The slots a union adds to its result when it is full.
constexpr int vereinigungsWachstum = 10;

class menge {
  public:
    menge();
    explicit menge(int n);
    menge(const menge& other);
    ~menge();

    menge& operator=(const menge& other);

    // Growth only: the elements keep their slots.
    void resize(int n);

    // 1 when x is an element of this set, else 0.
    int IsElem(int x) const;
    // 1 when every element of other is an element of this set, else 0.
    int IsPart(const menge& other) const;

    // 1 when each set is part of the other, else 0; != gives the opposite.
    int operator==(menge other) const;
    int operator!=(menge other) const;

    // Union: the elements of this set, then those of b that it lacks.
    menge operator+(const menge& b) const;
    // Difference: the elements of this set that are not in b.
    menge operator-(const menge& b) const;
    // Intersection: the elements of b that are also in this set, in b's order.
    menge operator/(const menge& b) const;

    int getAnzahl() const { return anzahl; }
    int getKapazitaet() const { return kapazitaet; }
    // The element in slot i, 0 <= i < getAnzahl().
    int getElement(int i) const { return elemente[i]; }

    friend menge operator+(const menge& m, int x);
    friend menge operator-(const menge& m, int x);
    friend std::ostream& operator<<(std::ostream& os, const menge& m);
    friend std::istream& operator>>(std::istream& is, menge& m);

  private:
    // Leaves the set empty and without an array after a failed allocation.
    void ohneSpeicher();

    int anzahl;
    int kapazitaet;
    int* elemente;
};

// Adding a value: m with x, which is added last unless m holds it already; x + m is the same.
menge operator+(const menge& m, int x);
menge operator+(int x, const menge& m);
// Removing a value: m without x.
menge operator-(const menge& m, int x);

std::ostream& operator<<(std::ostream& os, const menge& m);

// Prompts on standard output and reads one value from standard input.
std::istream& operator>>(std::istream& is, menge& m);

// The value the last use of operator>> read; none when it could read no number (a word, a
// number beyond the integer range, the end of the input).
std::optional<int> zuletztGelesen();

// After a number read: whether its line holds more than blanks after it (which it skips),
// so that the next read takes from that line. Reads from std::cin only what is buffered
// when the whole line is, as after a number read from a terminal.
bool mehrAufDerZeile();

} // namespace setdemo
