// The recursive bubblesort that sorttimer and sortcounter share. Each program passes its
// own swap as a template argument, so the exchange is inlined into the pass: sortcounter's
// counting costs sorttimer nothing. A watcher of the sort is a template argument too: the
// plain sort passes keinBeobachter, whose empty functions leave no trace in the code.
#pragma once

namespace sortbench {

// The variants of the sort: every pass to the last, or the end after a pass without an
// exchange, which found every pair in order.
enum class sortVariante { klassisch, fruehesEnde };

// Watches nothing: the sort as it is without --zeigen or --zaehlen.
struct keinBeobachter {
    // Hears only of the passes (see bubblesortWith).
    static constexpr bool jederSchritt = false;
    void durchlauf(int, int) {}
    void vergleichen(int, int) {}
    void tauschen(int, int) {}
    void durchlaufVorbei(int, int) {}
    void fertigOhneTausch(int) {}
};

// A program whose swap counts nothing needs to hear nothing of the exchanges of a pass.
inline void keineZaehlung(int) {}

// An observer hears of every single comparison and exchange with the array as it stands
// then, unless it says jederSchritt = false.
template <class Beobachter, class = void>
struct hoertJedenSchritt {
    static constexpr bool wert = true;
};
template <class Beobachter>
struct hoertJedenSchritt<Beobachter, decltype(void(Beobachter::jederSchritt))> {
    static constexpr bool wert = Beobachter::jederSchritt;
};

// Sorts values[0] to values[count - 1] into ascending order; a count of 1 or less does
// nothing. Every pass runs to its end, with or without an exchange; equal neighbours are
// left where they are. The observer hears of every call (its depth, counted from 1, and
// its count), of every comparison and, after it was made, of every exchange, by the
// positions (from 0) of the pair; and at the end of each pass that compared anything, of
// how many comparisons and exchanges the pass made. With `fruehesEnde` a pass without an
// exchange ends the sort: the observer hears of it (fertigOhneTausch, with the number of
// the pass) instead of a further call. An observer counts either the single steps or the
// pass totals, not both: the totals need no store into memory per step, and where the
// observer ignores them the compiler drops the tally.
//
// For an observer of the passes alone the pass carries the larger value of each pair on in
// a register instead of exchanging it in the array with `exchange`, and hands the pass's
// exchanges to `exchanged` (for a swap that counts its calls): the same comparisons and exchanges
// in the same order and the same array after every pass, with one store a comparison instead of two
// and two loads. The loop that exchanges in memory ran up to 1.4 times as long depending only on
// where it fell in the program; this one runs alike wherever it lies, once aligned.
template <void (*exchange)(int*, int*), void (*exchanged)(int) = keineZaehlung,
          bool fruehesEnde = false, class Beobachter>
void bubblesortWith(int values[], int count, Beobachter& beobachter, int pass = 1) {
    beobachter.durchlauf(pass, count);
    if (count <= 1) {
        return;
    }
    int exchanges = 0;
    if constexpr (hoertJedenSchritt<Beobachter>::wert) {
        for (int i = 0; i < count - 1; ++i) {
            beobachter.vergleichen(i, i + 1);
            if (values[i] > values[i + 1]) {
                exchange(&values[i], &values[i + 1]);
                ++exchanges;
                beobachter.tauschen(i, i + 1);
            }
        }
    } else {
        int larger = values[0];
        for (int i = 0; i < count - 1; ++i) {
            const int next = values[i + 1];
            if (larger > next) {
                values[i] = next;
                ++exchanges;
            } else {
                values[i] = larger;
                larger = next;
            }
        }
        values[count - 1] = larger;
        exchanged(exchanges);
    }
    beobachter.durchlaufVorbei(count - 1, exchanges);
    if constexpr (fruehesEnde) {
        if (exchanges == 0) {
            beobachter.fertigOhneTausch(pass);
            return;
        }
    }
    // The largest value now stands last; sort the rest the same way.
    bubblesortWith<exchange, exchanged, fruehesEnde>(values, count - 1, beobachter, pass + 1);
}

} // namespace sortbench
