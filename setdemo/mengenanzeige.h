// What --zeigen and --schritt show of setdemo: the inner state of a set, and in words what
// made it and why its capacity is what it is, by the rules the operations follow.
#pragma once

#include "mengenbeobachter.h"

#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace setdemo {

// The inner state of a set as one line with its line end:
// "NAME: anzahl 3, kapazitaet 10, elemente [1 2 3 | 7 frei]", the elements in their slots
// and the number of free slots; an empty set has "elemente [| 2 frei]".
std::string innenansicht(const std::string& name, const menge& m);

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

// ziel = links - rechts, for the operands a and b and a target that had `kapazitaetVorher`
// slots: why this operation, what it removed and how the capacity came about.
std::string differenzErklaerung(const namen& n, const menge& a, const menge& b,
                                int kapazitaetVorher);

// ziel = links + rechts, likewise: each element of b in turn, with the growths of the result.
std::string vereinigungErklaerung(const namen& n, const menge& a, const menge& b,
                                  int kapazitaetVorher);

// What the help says under the options of --zeigen.
extern const char zustandsWorte[];

// What the help says of the questions, and the kind of question a task names.
extern const watch::questionTexts mengenFragen;

// The question before a state's lines (mengenfragen.cpp): the capacity the set has after
// the operation that made it; none for a read that found no number.
std::vector<watch::question> mengenFrage(const mengenZustand& z);
// The verdict on an answer line, with the explanation of the capacity for a wrong one.
watch::verdict mengenUrteil(const mengenZustand& z, const std::string& antwort);

// The demo as the watch layer runs it.
struct mengenSchau {
    using types = watch::types<mengenZustand, watch::noCounts, keinBeobachter, mengenBeobachter>;
    static constexpr watch::textTexts texts{
        "nach jedem Einlesen Anzahl, Kapazitaet und Feld der Menge zeigen",
        "wie --zeigen, mit einem Tastendruck nach jedem Zustand"};
    std::unique_ptr<watch::textView<mengenZustand>> text() const;
};

} // namespace setdemo
