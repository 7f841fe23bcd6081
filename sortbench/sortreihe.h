// What the series of sorts of sorttimer and sortcounter share (--reihe=LISTE,
// --eingabe=zufall|aufsteigend|absteigend): their options, their inputs and the progress
// line between two sorts. Each program runs its own sort in its own series
// (zeitreihe.h, zaehlreihe.h).
#pragma once

#include "eingabefolge.h"
#include "numberfile.h"

#include "common/options.h"
#include "common/series/output.h"

#include <cstdint>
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
    bool fortschritt = false; // the progress line on standard error
};

// The command line of a series, as it is read.
struct sortReihenOptionen {
    std::string reihe;
    std::string eingabe;
    sortReihe auftrag;
};

// Declares --reihe, --eingabe, --csv, --svg and --grenze, which take no option of
// `einzeln`, the options that watch a single run; the bars after the table show
// `geplottet` ("die Vertauschungen").
void declareReihe(commandLine& line, sortReihenOptionen& target, const char* geplottet,
                  const std::vector<std::string>& einzeln);

// The series the command line asked for, once it is read, which `laufen` runs: its exit
// status.
int reiheStarten(const commandLine& line, sortReihenOptionen& gelesen,
                 int (*laufen)(const sortReihe& reihe, std::FILE* out));

// The line under the table of both sorters that says how the values came.
std::string eingabeZeile(eingabeArt art);

} // namespace sortbench
