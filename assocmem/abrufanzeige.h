// What --zeigen, --schritt and --gewichte show of a recall: under each picture its energy,
// the cells its pass changed, its distance to each stored picture and the nearest of them,
// a state that comes again and the cells that swing; with --schritt the sum that changed each
// cell, and with --gewichte the weights and each sum as its terms.
#pragma once

#include "abrufbeobachter.h"
#include "neuron.h"
#include "neuronet.h"

#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace assocmem {

// "Energie: E  geaendert: C  Abstand: D1 D2 D3 D4" and a line end: the energy of the
// picture shown, the cells changed in its pass and its distance to each stored picture.
std::string energieZeile(long long energie, int geaendert, const std::vector<int>& abstaende);

// The stored pictures are numbered from 1 in the order learned. Each of these lines ends
// with a line end.

// The stored picture nearest to the one shown, given its distance to each stored picture:
// "Naechstes gelerntes Bild: 4 (Abstand 4)", or all of them where several are nearest,
// "Naechste gelernte Bilder: 2 und 3 (Abstand 6)". Empty when nothing was stored.
std::string naechstesZeile(const std::vector<int>& abstaende);

// The picture of pass `jetzt` is that of the earlier pass `frueher` (0: the input): from
// here on the network runs through the same states again, none of them a stored picture,
// or the recall would have ended at it. Two lines: "Zustand wie nach Durchlauf 2: das
// Netz pendelt zwischen 2 Zustaenden" and "Keiner ist ein gelerntes Bild, also endet die
// Suche erst nach Durchlauf 99".
std::string wiederholungZeile(int frueher, int jetzt);

// After "gefunden!": the stored picture found (counted from 0 here), and whether it is the
// one nearest to the input, given the input's distance to each stored picture:
// "Gefunden: Bild 3, aber der Eingabe am naechsten war Bild 4 (Abstand 4, zu Bild 3: 6)".
std::string gefundenZeile(int gefunden, const std::vector<int>& abstaendeDerEingabe);

// The picture swings between two states: the cells that flip in every pass, counted from 0
// in row order, and why they cannot settle. Two lines: "In jedem Durchlauf kippen zugleich:
// Zeile 1, Spalte 1 und Zeile 4, Spalte 4" and "Jede richtet sich nach der anderen, wie sie
// vor dem Durchlauf stand": had the others flipped already, each would have stayed.
std::string pendelZeilen(const std::vector<int>& zellen);

// One at a time: the order of the cells in the pass, "Zeile,Spalte" each.
std::string reihenfolgeZeile(const std::vector<int>& zellen);

// A cell changed by a pass (counted from 0 in row order), with the weighted sum of its
// neuron over the picture before the pass: "Zeile 1, Spalte 2: gewichtete Summe 4 >= 0,
// also 1". A sum below 0 makes the cell 0 (white), any other 1 (dark).
std::string summenZeile(int zelle, int summe);

// The same sum as its terms, in the order of the cells: each weight of the neuron's row
// times the state (-1 or +1) its cell had before the pass: "  = 0 + 0 - 2 + ... + 4 = 4".
std::string termeZeile(const neuron& n);

// The weights as a table: one row and one column for each cell, named "Z,S" (row, column,
// counted from 1) as the cells are named elsewhere; row j holds the weights of neuron j,
// the numbers its sum multiplies with the other cells' states.
std::string gewichteTabelle(const neuronet& netz);

// What the help says under the options of --zeigen, and of --gewichte.
extern const char bildWorte[];
extern const char gewichteWorte[];

// The dialogue's recall as the watch layer runs it, on the network `netz`: with --schritt
// each changed cell with its sum (`summen`), with --gewichte besides each sum as its terms.
// The states of one recall, for its picture (--bild): the input, the picture after each
// pass, and the stored picture found (-1: none).
struct abrufVerlauf {
    std::vector<std::vector<int>> bilder;
    int gefunden = -1;
};

struct abrufSchau {
    using types = watch::types<abrufSchritt, watch::noCounts, keinBeobachter, abrufBeobachter>;
    static constexpr watch::textTexts texts{
        "unter jedem Bild Energie, geaenderte Zellen und Abstaende nennen",
        "wie --zeigen, mit einem Tastendruck nach jedem Durchlauf"};

    const neuronet& netz;
    bool summen;
    bool terme;
    // Where the states go for the picture, and whether the lines are shown at all: a
    // recall for its picture alone keeps its states and prints nothing more.
    abrufVerlauf* verlauf = nullptr;
    bool zeilen = true;

    std::unique_ptr<watch::textView<abrufSchritt>> text() const;
};

// The picture after one pass from `werte` (-1 or +1 each cell), as the net's neurons make it
// in the net's way of updating them (all at once, or one at a time in the order of the
// cells; an order drawn at random is never asked about).
std::vector<int> naechsterZustand(const neuronet& netz, const std::vector<int>& werte);

// Where a recall from `werte` ends: the stored picture (from 0, -1: none) after how many
// passes.
struct abrufAusgang {
    int bild;
    int durchlaeufe;
};
abrufAusgang abrufEnde(const neuronet& netz, std::vector<int> werte);

// What the help says of the questions, and the kinds of question a task names.
extern const watch::questionTexts abrufFragen;

// The questions after a state's lines (abruffragen.cpp): after each pass but the last which
// cells flip in the next, and after the input which stored picture the net finds (not with
// --selbst, where the learner makes the passes).
std::vector<watch::question> abrufZeilenFragen(const neuronet& netz, const abrufSchritt& s,
                                               watch::learning mode);
// The verdict on an answer line, from what the neurons make of the picture of `s`; with
// `verraten` a wrong one names the cells that flip, else only the first cell it has wrong.
watch::verdict abrufUrteil(const neuronet& netz, const abrufSchritt& s, const watch::question& q,
                           const std::string& antwort, bool verraten);

// A task's input instead of the dialogue's file name: the noisy picture ("rauschen: DATEI").
struct abrufAufgabe {
    std::string datei;

    void declare(taskFile& aufgabe);
    // Reads the task of --aufgabe, if there is one: an exit status when it is refused.
    std::optional<int> read(watch::lesson& lektion, const watch::learner& lernen);
};

// One recall of the dialogue, of the picture in the file `name` into `probe`, shown as the
// options say (`gewichte`: --gewichte) and asked about as `fragen` says, with the keys typed
// meanwhile kept out of it; false, said on standard error, where the file holds no picture.
// `ergebnisFehlt` is set where the answers did not reach their results file (it was said).
// With `bild` (--bild=DATEI), the recall's picture goes into that file (verlaufsBild), and a
// line says so.
bool abrufen(neuronet& netz, muster& probe, const char* name, const watch::options& zuschauen,
             bool gewichte, const watch::quizPlan& fragen, bool& ergebnisFehlt,
             const std::string& bild = {});

// The recall as a picture: the input, the picture after each pass and the stored picture
// found, as grids of 4 x 4 cells side by side under their names, as many to a row as fit
// 80 columns; a dark cell is 1.
console::frame verlaufsBild(const abrufVerlauf& verlauf, const neuronet& netz);

} // namespace assocmem
