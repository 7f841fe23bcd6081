// What --zeigen and --schritt show of listdemo: the chain of nodes with both links, and in
// words where a value went and why, and which links a change made.
#pragma once

#include "listenbeobachter.h"

#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <memory>
#include <string>
#include <vector>

namespace listdemo {

// The chain with both links, "NULL <- [1] <-> [2] <-> [3] -> NULL", and below it the values
// read back along the vorgaenger links from ende, "rueckwaerts: 3 2 1", each with its line
// end; an empty list is the one line "NULL". Where a node's vorgaenger is not the node in
// front of it, only the forward link "->" is drawn. The node `neu`, just inserted, has a
// star in front of it, "*[3]", which tells it from an equal one beside it.
std::string kette(const liste* l, const knoten* neu = nullptr);

// The explanations of --zeigen, a few lines each, starting with two blanks and ending with
// a line end; nodes are named by their value, "[5]", as the chain draws them.

// Where the node `neu` went and why, and which links now lead to and from it:
// "  1 <= 5, der bisher erste Wert: 1 kommt an den Anfang, liste[0]" and
// "  der neue Knoten zeigt vorwaerts auf [5], [5] zurueck auf ihn, anfang auf ihn". Beside
// an equal value it says on which side of it the new one went: "vor die alte 3".
std::string einfuegenErklaerung(const liste* l, const knoten* neu);

// What deleting `wert` did, for the list as it is afterwards and the number of nodes it
// deleted: which places went, and how the nodes on either side are linked now.
std::string loeschenErklaerung(const liste* l, int wert, int geloescht);

// What the help says under the options of --zeigen.
extern const char kettenWorte[];

// What the help says of the questions, and the kind of question a task names.
extern const watch::questionTexts listenFragen;

// The question before an insertion's lines (listenfragen.cpp): between which nodes the new
// value goes, with the list before it; none for a deletion.
std::vector<watch::question> listenFrage(const listenZustand& z);
// The verdict on an answer line, with where the value went and why for a wrong one.
watch::verdict listenUrteil(const listenZustand& z, const std::string& antwort);

// The demo as the watch layer runs it.
struct listenSchau {
    using types = watch::types<listenZustand, watch::noCounts, keinBeobachter, listenBeobachter>;
    static constexpr watch::textTexts texts{
        "nach jedem Einfuegen und Loeschen die Kette vorwaerts und rueckwaerts zeigen",
        "wie --zeigen, mit einem Tastendruck nach jedem Zustand"};
    std::unique_ptr<watch::textView<listenZustand>> text() const;
};

} // namespace listdemo
