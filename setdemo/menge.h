// A finite set of integers, kept as an array of distinct values in the order of addition.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace setdemo {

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

// The inner state of a set as one line with its line end:
// "NAME: anzahl 3, kapazitaet 10, elemente [1 2 3 | 7 frei]", the elements in their slots
// and the number of free slots; an empty set has "elemente [| 2 frei]".
std::string innenansicht(const std::string& name, const menge& m);

// Prompts on standard output and reads one value from standard input.
std::istream& operator>>(std::istream& is, menge& m);

// The value the last use of operator>> read; none when it could read no number (a word, a
// number beyond the integer range, the end of the input).
std::optional<int> zuletztGelesen();

// After a number read: whether its line holds more than blanks after it (which it skips),
// so that the next read takes from that line. Reads from std::cin only what is buffered
// when the whole line is, as after a number read from a terminal.
bool mehrAufDerZeile();

// The explanations of --zeigen: what made a state and why its capacity is what it is, by the
// rules the operations follow. Each is one or more lines, each starting with two blanks and
// ending with a line end.

// How the set called `name` was made: with menge() (n 0), which gives it one slot, or with
// menge(n), n slots. "  zweite wurde mit menge(2) angelegt, mit Kapazitaet 2".
std::string anlageErklaerung(const std::string& name, int n);

// A read into the set called `name`: the set before it, the value read (none: no number)
// and the set after it. "  erste >> 2: voll (1 von 1), waechst um 1 auf 2; 2 ist neu und
// kommt in Platz 1".
std::string einleseErklaerung(const std::string& name, const menge& vorher, std::optional<int> wert,
                              const menge& nachher);

// The names of the sets in ziel = links OP rechts.
struct namen {
    std::string ziel;
    std::string links;
    std::string rechts;
};

// ziel = links - rechts, for the operands a and b and a target that had `kapazitaetVorher`
// slots: why this operation, what it removed and how the capacity came about.
std::string differenzErklaerung(const namen& n, const menge& a, const menge& b,
                                int kapazitaetVorher);

// ziel = links + rechts, likewise: each element of b in turn, with the growths of the result.
std::string vereinigungErklaerung(const namen& n, const menge& a, const menge& b,
                                  int kapazitaetVorher);

} // namespace setdemo
