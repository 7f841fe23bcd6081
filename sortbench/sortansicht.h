// The bubblesort as bars on the terminal (--zeigen, --schritt): one column per value, the
// pair being compared or exchanged marked, the part already in its final place in another
// colour, and under the bars a panel with the pass, the pair, the counts so far and the
// sort in pseudo-code with the current line marked.
#pragma once

#include "common/console.h"
#include "common/player.h"
#include "sortbeobachtung.h"

#include <optional>
#include <string>
#include <vector>

// One step of the sort as the view keeps it, with the counts as they were after it.
struct SortSchritt {
    enum class Art { aufruf, vergleich, tausch };
    Art art;
    int i; // the pair, as array indices (an aufruf has none)
    int j;
    int ebene;  // the pass: the depth of the call of bubblesort, from 1
    int anzahl; // how many values that call sorts
    SortZaehlung zaehlung;
};

// What a column of the picture stands for, by its colour and its mark under the bars.
enum class Rolle { offen, verglichen, getauscht, fertig };

// The role of value `index` in the picture of step `schritt` (nullptr: before the first
// step, when nothing is in its final place yet).
Rolle rolle(int index, const SortSchritt* schritt);

// The mark under a column ('^' compared, 'x' exchanged, '=' in its final place) and its
// colour, so the picture reads without colours too.
char markierung(Rolle rolle);
attribute farbe(Rolle rolle);

// The height of a bar from 1 to `hoehe`, the smallest value 1 and the largest `hoehe`.
int balkenHoehe(int wert, int kleinster, int groesster, int hoehe);

// The six lines of pseudo-code, and which of them the step stands on.
const std::vector<std::string>& pseudoCode();
int aktuelleZeile(const SortSchritt* schritt);

// The panel under the bars: the pass, the step in words, the pair and the counts, an
// empty line, and the pseudo-code with "> " before the current line.
std::vector<std::string> tafel(const SortSchritt* schritt);

// Rows of the picture besides the bars: the line of marks and the panel.
int tafelZeilen();

// The smallest bars that are still worth looking at.
constexpr int kleinsteBalkenHoehe = 4;
// Columns the panel needs.
constexpr int tafelBreite = 48;

// The one line said when the window has fewer columns than there are values, naming the
// way to a smaller file.
std::string zuVieleWerte(int anzahl, int spalten);

// True when the terminal's window has a column for each of `anzahl` bars (or its width
// cannot be told); else the line of zuVieleWerte goes to standard error.
bool balkenPassen(int anzahl);

// Watches a sort on the terminal: each event becomes a step of the player, which draws the
// bars from the view's own copy of the values and waits as the keys say. The counts are
// those of the SortBeobachtung that hands the events on, so panel and trace agree.
class SortZuschauer : public SortBeobachter, private playerView<SortSchritt> {
  public:
    // Shows the values before the first step; with `einstellungen.startPaused` it waits
    // there for a key.
    SortZuschauer(const int werte[], int anzahl, const SortZaehlung& zaehlung,
                  playerSettings einstellungen);

    void durchlauf(int ebene, int anzahl) override;
    void vergleichen(int i, int j) override;
    void tauschen(int i, int j) override;

    // Leaves the screen; the program's own output follows.
    void ende();

  private:
    void melden(SortSchritt::Art art, int i, int j);

    void forward(const SortSchritt& schritt) override;
    void back(const SortSchritt& schritt) override;
    void draw(const playerState& zustand, const SortSchritt* aktuell) override;
    windowSize size() const override;

    std::vector<int> bild_;
    int kleinster_ = 0;
    int groesster_ = 0;
    const SortZaehlung& zaehlung_;
    int ebene_ = 0;
    int anzahl_ = 0;
    std::optional<player<SortSchritt>> spieler_;
};

// Sorts values[0] to values[count - 1] with the program's own bubblesort, watched as the
// options say: as bars when `bilder` (a terminal), else with --zeigen as a trace line per
// step on standard output; with neither --zeigen nor --zaehlen the plain sort runs. Gives
// what the sort cost (all 0 for the plain sort, which counts nothing).
SortZaehlung sortiereWieGewuenscht(int values[], int count, const SortOptionen& sehen, bool bilder,
                                   void (*schlicht)(int[], int),
                                   void (*beobachtet)(int[], int, SortBeobachter&));
