// The bubblesort as bars on the terminal (--zeigen, --schritt): one column per value, the
// pair being compared or exchanged marked, the part already in its final place in another
// colour, and under the bars a panel that says why the step is what it is, the counts so
// far, the scale of the bars, the calls of bubblesort that are running and the sort in
// pseudo-code with the current line marked. And the sort as the watch layer runs it.
#pragma once

#include "common/console/console.h"
#include "common/watch/lesson.h"
#include "common/watch/options.h"
#include "common/watch/panel.h"
#include "common/watch/player.h"
#include "common/watch/run.h"
#include "sortbeobachter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sortbench {

// The plain exchange, for a sort that counts no call of either sorter's swap.
void nurTauschen(int* first, int* second);

// What a column of the picture stands for, by its colour and its mark under the bars.
enum class balkenRolle { offen, verglichen, getauscht, fertig };

// The role of value `index` in the picture of step `schritt` (nullptr: before the first
// step, when nothing is in its final place yet). Final is what the passes so far have
// shown to be: the values behind the call's count and behind the last exchange of the
// pass before, all of them once a pass exchanged nothing.
balkenRolle rolle(int index, const sortSchritt* schritt);

// The mark under a column ('^' compared, 'x' exchanged, '=' in its final place) and its
// colour, so the picture reads without colours too.
char markierung(balkenRolle rolle);
console::attribute farbe(balkenRolle rolle);

// The height of a bar from 1 to `hoehe`, the smallest value 1 and the largest `hoehe`.
int balkenHoehe(int wert, int kleinster, int groesster, int hoehe);

// The six lines of pseudo-code, which of them the step stands on, and which led to it in
// the same call (-1: none); the last frame of a finished sort (`amEnde`) stands on the line
// that ends it.
const std::vector<std::string>& pseudoCode(sortVariante variante = sortVariante::klassisch);
int aktuelleZeile(const sortSchritt* schritt, bool amEnde = false);
int grundZeile(const sortSchritt* schritt, bool amEnde = false);

// The pseudo-code as the panel shows it: "> " before the current line, "* " before the line
// that led to it, and while a pass runs the loop's line says which i it is at.
std::vector<std::string> codeZeilen(const sortSchritt* schritt, bool amEnde,
                                    sortVariante variante = sortVariante::klassisch);

// The pass and the count it sorts ("Durchlauf 2: bubblesort mit n = 4").
std::string kopfzeile(const sortSchritt* schritt, bool amEnde);

// Why the step is what it is, with positions counted from 1 and the values as `werte`
// holds them after the step: for a comparison both values and the outcome, for an exchange
// the values as they now stand, at the start of a pass what the pass before left behind.
// While a question asks about its outcome (`gefragt`), a comparison names its values only.
std::string erklaerung(const sortSchritt* schritt, bool amEnde, const std::vector<int>& werte,
                       bool gefragt = false);

// The scale of bars `hoehe` rows tall: the smallest and the largest value and their heights.
std::string skala(const std::vector<int>& werte, int hoehe);

// The calls of bubblesort that are running, outermost first, with the depth; when they do
// not fit `breite` columns, the innermost that do.
std::string aufrufKette(const sortSchritt* schritt, bool amEnde, int breite);

// The panel under the bars: the pass, the explanation, the pair and the counts, the scale,
// the calls, then the pseudo-code; every line within `breite` columns.
std::vector<std::string> tafel(const sortSchritt* schritt, bool amEnde,
                               const std::vector<int>& werte, int hoehe, int breite,
                               bool gefragt = false,
                               sortVariante variante = sortVariante::klassisch);

// Rows of the picture besides the bars: the line of marks and the panel.
int tafelZeilen();

// The smallest bars that are still worth looking at.
constexpr int kleinsteBalkenHoehe = 4;
// Columns the panel needs: as many as the player's own lines, which no window lacks.
constexpr int tafelBreite = watch::playerCore::ownColumns;

// What is said when there are more values than a window of `spalten` columns shows (or
// one as wide as the panel needs, where it is narrower), naming the way to a smaller
// file (and the window the picture needs, where it is narrower): broken at blanks to the
// window, each line with its line end.
std::string zuVieleWerte(int anzahl, int spalten);

// True when the terminal's window has a column for each of `anzahl` bars, or will have once
// it is as wide as the panel needs, or its width cannot be told; else the text of
// zuVieleWerte goes to standard error.
bool balkenPassen(int anzahl);

// The values as bars: a copy that follows the steps forward and back.
class balkenBild : public watch::view<sortSchritt> {
  public:
    balkenBild(const int werte[], int anzahl, sortVariante variante = sortVariante::klassisch);
    void forward(const sortSchritt& schritt) override;
    void back(const sortSchritt& schritt) override;
    void draw(console::frame& out, const watch::playerState& state,
              const sortSchritt* aktuell) override;
    std::vector<console::windowSize> sizes() const override;
    // The end of a pass: the next call of bubblesort, when the largest value of the pass
    // has reached its place.
    bool matters(const sortSchritt& schritt) const override {
        return schritt.was == sortSchritt::art::aufruf && schritt.ebene > 1;
    }
    std::string legend() const override;
    // Whether a comparison exchanges, and which value a pass brought to its place
    // (sortfragen.cpp).
    std::vector<watch::question> ask(const sortSchritt& schritt,
                                     watch::learning mode) const override;
    watch::verdict judge(const sortSchritt& schritt, const watch::question& q,
                         const std::string& antwort) const override;

  private:
    // The values as they stand: "Werte: 3 5 1 8".
    std::string werteZeile() const;

    std::vector<int> bild_;
    sortVariante variante_;
    // The kind of the step forward went to last and its pair, which a question follows on.
    sortSchritt::art zuletzt_ = sortSchritt::art::aufruf;
    int zuletztI_ = 0;
    int kleinster_ = 0;
    int groesster_ = 0;
};

// The trace line of a step, with positions counted from 1 as a learner counts them:
// "vergleichen 1 2" and "tauschen 1 2"; a call of bubblesort has none.
void spur(watch::traceWriter& out, const sortSchritt& schritt);

// The three counts of --zaehlen: "Vergleiche: N", "Vertauschungen: N", "Durchlaeufe: N".
std::vector<watch::count> zaehlungen(const sortZaehlung& zaehlung);

// The sort of werte[0] to werte[anzahl - 1] as the watch layer runs it.
struct sortSuche {
    using types = watch::types<sortSchritt, sortZaehlung, keinBeobachter, sortBeobachter>;

    // What both sorters' help says of watching the sort, and where the key s goes.
    static constexpr watch::pictureTexts texts{
        "das Sortieren zeigen: Balken im Terminal, sonst eine Zeile je Schritt:\n"
        "vergleichen I J, tauschen I J",
        "danach Vergleiche, Vertauschungen und Durchlaeufe nennen",
        {"Ende des Durchlaufs", "zum Ende des Durchlaufs"}};

    const int* werte;
    int anzahl;
    sortVariante variante = sortVariante::klassisch;

    std::unique_ptr<watch::view<sortSchritt>> picture() const;
    void trace(watch::traceWriter& out, const sortSchritt& schritt) const { spur(out, schritt); }
    // A sort of at most 10000 values is over before a sign of life would be due.
    std::vector<std::string> progress(const sortZaehlung&, long long) const { return {}; }
    // The same sort on a copy of the values, for the questions spread over it.
    template <class Beobachter>
    void rehearse(Beobachter& beobachter) const {
        std::vector<int> kopie(werte, werte + anzahl);
        if (variante == sortVariante::fruehesEnde) {
            bubblesortWith<nurTauschen, keineZaehlung, true>(kopie.data(), anzahl, beobachter);
        } else {
            bubblesortWith<nurTauschen>(kopie.data(), anzahl, beobachter);
        }
    }
};

// What both sorters' help says of the questions, and the kinds of question a task names.
extern const watch::questionTexts sortFragen;

// A task's input instead of "tosort.txt": the values to sort ("zahlen: 5 3 8 1", blanks or
// commas between them).
struct sortAufgabe {
    std::string zahlen;
    std::vector<int> werte;

    void declare(taskFile& aufgabe);
    // Reads the task of --aufgabe, if there is one: an exit status when it is refused.
    std::optional<int> read(watch::lesson& lektion, const watch::learner& lernen);
    // Puts the task's values into values[0] onwards, which has room for them all: how many.
    int kopieren(int values[]) const;
};

using sortLauf = watch::run<sortSuche>;

// What one sort gave: its counts (0 where nothing was counted), and whether the answers to
// its questions failed to reach their results file (it was said).
struct sortErgebnis {
    sortZaehlung zaehlung;
    bool ergebnisFehlt = false;
};

// One sort of values[0] to values[count - 1] as the watch options and the questions say,
// done by `sort(beobachter)`; nothing where the bars do not fit the window (the line of
// zuVieleWerte is out), which ends the program.
template <class Sort>
std::optional<sortErgebnis> sortiere(const watch::options& zuschauen, const int values[], int count,
                                     Sort sort, const watch::quizPlan& fragen = {},
                                     sortVariante variante = sortVariante::klassisch) {
    const watch::plan plan = watch::planFor(zuschauen, false, fragen);
    if (plan.picture && !balkenPassen(count)) {
        return std::nullopt;
    }
    sortLauf lauf(plan, sortSuche{values, count, variante});
    lauf(sort);
    return sortErgebnis{lauf.counted(), lauf.resultsFailed()};
}

// The observers the sorters' bubblesort is built for, besides keinBeobachter.
using gezaehlt = sortBeobachter<sortLauf, false>;
using beobachtet = sortBeobachter<sortLauf, true>;

} // namespace sortbench
