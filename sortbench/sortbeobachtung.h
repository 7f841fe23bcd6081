// Watching the bubblesort from inside: its events, what they add up to, and the trace
// lines that --zeigen writes when no terminal shows the bars.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class commandLine;

// The options both sorters take for watching their sort.
struct SortOptionen {
    bool zeigen = false;
    bool schritt = false;
    bool zaehlen = false;
    std::int32_t tempo = 100;
};

// Declares --zeigen, --schritt, --tempo=MS and --zaehlen.
void sortOptionenAnmelden(commandLine& optionen, SortOptionen& ziel);

// Told of every step of a watched sort. Positions are array indices, counted from 0.
class SortBeobachter {
  public:
    virtual ~SortBeobachter() = default;
    // A call of bubblesort: its depth (the pass, counted from 1) and the count it sorts.
    virtual void durchlauf(int ebene, int anzahl) = 0;
    // values[i] and values[j] are about to be compared.
    virtual void vergleichen(int i, int j) = 0;
    // values[i] and values[j] have just been exchanged.
    virtual void tauschen(int i, int j) = 0;
};

// What a sort cost: comparisons, calls of swap and calls of bubblesort.
struct SortZaehlung {
    long long vergleiche = 0;
    long long vertauschungen = 0;
    long long durchlaeufe = 0;
};

// The trace lines, with positions counted from 1 as a learner counts them:
// "vergleichen 1 2" and "tauschen 1 2", each with its line end.
std::string vergleichenZeile(int i, int j);
std::string tauschenZeile(int i, int j);

// The three lines of --zaehlen: "Vergleiche: N", "Vertauschungen: N", "Durchlaeufe: N".
std::string zaehlungZeilen(const SortZaehlung& zaehlung);

// Counts every event, writes it as a trace line into `protokoll` when one is given, and
// then hands it on to `ansicht` when one is given. The trace and the terminal view thus
// see the same events, and the view's counts are these.
class SortBeobachtung : public SortBeobachter {
  public:
    SortBeobachtung(std::FILE* protokoll, SortBeobachter* ansicht)
        : protokoll(protokoll), ansicht(ansicht) {}

    void durchlauf(int ebene, int anzahl) override;
    void vergleichen(int i, int j) override;
    void tauschen(int i, int j) override;

    const SortZaehlung& zaehlung() const { return stand; }
    // The view that hears of the events from now on.
    void zuschauen(SortBeobachter* neueAnsicht) { ansicht = neueAnsicht; }

  private:
    std::FILE* protokoll;
    SortBeobachter* ansicht;
    SortZaehlung stand;
};
