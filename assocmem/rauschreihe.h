// A series of recalls from noisy pictures (--rauschen=VON..BIS): for each number k of
// flipped cells and each stored picture, k cells chosen at random flipped, N times over
// (--abrufe), and
// the picture recalled by the same passes as the plain recall; a row tells how often the
// network came back to the right picture, to another stored one or to none, and how many
// passes it took. The same seed gives the same table on every platform. It asks nothing and
// reads no "muster" unless --muster names it.
#pragma once

#include "common/options.h"
#include "common/series/output.h"
#include "common/series/runner.h"
#include "common/series/values.h"
#include "common/series/variants.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace assocmem {

// The network of the program: 16 neurons and 4 stored pictures.
constexpr int netzNeuronen = 16;
constexpr int netzBilder = 4;

constexpr std::int32_t standardAbrufe = 50;
constexpr std::int32_t meisteAbrufe = 100000;
constexpr std::int32_t standardSaat = 1;

struct rauschReihe {
    series::range rauschen{0, 0};
    std::int32_t abrufe = standardAbrufe; // per stored picture and k
    std::int32_t saat = standardSaat;
    std::string muster; // the training file; empty: the sample's pictures
    series::outputOptions ausgabe;
    // How the recalls update the neurons, in the order of abrufVariante; in a series one at
    // a time goes in the order of the cells, so that both variants see the same probes.
    series::variants varianten{{"klassisch", "einzeln"}};
    bool fortschritt = false; // the progress line on standard error
};

// The command line of a series, as it is read.
struct rauschReihenOptionen {
    std::string rauschen;
    rauschReihe auftrag;
};

// Declares --rauschen, --abrufe, --saat, --muster, --csv, --svg and --grenze, which take no
// option of `einzeln`, the options of the dialogue's recalls.
void declareReihe(commandLine& line, rauschReihenOptionen& target,
                  const std::vector<std::string>& einzeln);

// The series the command line asked for, once it is read: its exit status.
int reiheStarten(const commandLine& line, rauschReihenOptionen& gelesen);

// The pictures of the sample file "muster" (a frame, a plus, an X and two blocks) as 0/1
// values, learned where no training file is named.
const std::vector<int>& beispielBilder();

// What the recalls of one k came to.
struct rauschZeile {
    long long richtig = 0;     // the picture the probe was made from
    long long anderes = 0;     // another stored picture
    long long keines = 0;      // none: the pass limit came first
    long long durchlaeufe = 0; // passes of the recalls that found a stored picture
};

// A share in per cent with one decimal, and a mean with two, rounded half up in whole
// numbers, so that the table is the same whatever the platform's printf does with halves.
series::cell prozent(long long teil, long long ganzes);
series::cell mittel(long long summe, long long anzahl);

// The columns of the table and the file, and what the plots show.
std::vector<series::column> rauschSpalten(const series::variants& varianten);
series::chart rauschKurve(const series::variants& varianten);

// Runs the series, the table on `out`, its limit measured by `jetzt` (a test gives a clock
// of its own); gives the exit status.
int reiheLaufen(const rauschReihe& reihe, std::FILE* out,
                series::clockReading jetzt = series::clock::now);

} // namespace assocmem
