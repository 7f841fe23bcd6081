// What the series of sorts of sorttimer and sortcounter share (--reihe=LISTE,
// --eingabe=zufall|aufsteigend|absteigend): their options, their inputs and the progress
// line between two sorts. Each program runs its own sort in its own series
// (zeitreihe.h, zaehlreihe.h).
#pragma once

#include "bubblesort.h"
#include "eingabefolge.h"
#include "numberfile.h"

#include "common/options.h"
#include "common/series/output.h"
#include "common/series/variants.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace sortbench {

// The sizes a series may take: as many values as a number file may give the sorters.
constexpr std::int32_t kleinsteReihe = 1;
constexpr std::int32_t groessteReihe = maxValues;

struct sortReihe {
    std::vector<std::int32_t> groessen;
    eingabeArt art = eingabeArt::zufall;
    series::outputOptions ausgabe;
    // The variants to sort each input with, in the order of sortVariante.
    series::variants varianten{{"klassisch", "fruehesEnde"}};
    bool fortschritt = false; // the progress line on standard error
};

// The command line of a series, as it is read.
struct sortReihenOptionen {
    std::string reihe;
    std::string eingabe;
    std::string werte; // --werte: the values of a single run instead of the number file
    sortReihe auftrag;

    // The variant of a single run; a list there is a usage error, whose exit status it gives.
    std::optional<int> einzeln(const commandLine& line, sortVariante& variante) const;
};

// Declares --werte and --variante, and --reihe, --eingabe, --csv, --svg and --grenze, which
// take no option of `einzeln`, the options that watch a single run, nor --werte; the bars
// after the table show `geplottet` ("die Vertauschungen").
void declareReihe(commandLine& line, sortReihenOptionen& target, const char* geplottet,
                  std::vector<std::string> einzeln);

// The series the command line asked for, once it is read, which `laufen` runs: its exit
// status.
int reiheStarten(const commandLine& line, sortReihenOptionen& gelesen,
                 int (*laufen)(const sortReihe& reihe, std::FILE* out));

// The line under the table of both sorters that says how the values came.
std::string eingabeZeile(eingabeArt art);

// The columns of a series: the size, and where it compares variants, their names.
std::vector<series::column> groessenSpalten(const sortReihe& reihe);

// The values of a single run: those of --werte where it was given, else the number file
// `name`, as readNumberFile reads it.
numbersRead werteLesen(const commandLine& line, const sortReihenOptionen& gelesen, const char* name,
                       int values[], std::time_t now);

} // namespace sortbench
