// What every series shares besides its own runs: the options --csv=DATEI, --svg=DATEI and
// --grenze=SEKUNDEN, and where its rows go: the table on standard output, the spreadsheet
// file and the SVG plot where the options name them, and after the table its summary and,
// on a terminal, the bars.
//
//   series::outputOptions dateien;
//   series::declare(optionen, dateien, "einen Lauf nach SEKUNDEN abbrechen");
//   ...
//   series::output reihe("queens", stdout, spalten, {"Damenproblem", "n", "Aufrufe"}, dateien);
//   reihe.row({4, 20, ...}, {4, 20});
//   reihe.summary("5 Laeufe, zusammen 12,345 ms");
//   return reihe.finish(); // 1 when a file could not be written to its end
#pragma once

#include "common/console/terminal_mode.h"
#include "common/options.h"
#include "common/series/cell.h"
#include "common/series/csv.h"
#include "common/series/plot.h"
#include "common/series/svg.h"
#include "common/series/table.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace series {

// The time a run may take unless --grenze says otherwise, and the most it may say.
constexpr std::int32_t defaultLimit = 10;
constexpr std::int32_t longestLimit = 3600;

struct outputOptions {
    std::string csv;        // empty: no spreadsheet file
    std::string svg;        // empty: no SVG plot
    std::int32_t limit = 0; // seconds; 0 while --grenze was not given

    std::int32_t seconds() const { return limit == 0 ? defaultLimit : limit; }
};

// A run's time as the tables write it: milliseconds with three decimals, so that short
// runs show more than zeros.
cell milliseconds(std::chrono::steady_clock::duration time);

// What the row of a run stopped at the limit says instead of its numbers.
std::string stoppedText(std::int32_t seconds);

// Declares the three options, and a section of the help on what a series shows. `limitHelp`
// says what the limit does to this program's runs (the help adds the range and the
// default); `seriesOptions` are the options that make a series ({"reihe"}), which the three
// need, `plotted` what the bars show ("die Aufrufe von dame"); `singleRun` the options that
// watch a single run, which a series refuses.
void declare(commandLine& line, outputOptions& target, const char* limitHelp,
             const std::vector<std::string>& seriesOptions, const char* plotted,
             const std::vector<std::string>& singleRun);

// A file the series reads, by the option that named it: {"datei", "gross.def"}.
struct inputFile {
    std::string option;
    std::string path;
};

// What is wrong with the output files taken together, once the options are read: one file
// named twice, or an output that is one of the inputs, which writing would destroy before
// it is read. Empty when nothing is.
std::string outputClash(const outputOptions& files, const std::vector<inputFile>& inputs);

// True when the two names stand for the same file, or would once it is made.
bool sameFile(const std::string& first, const std::string& second);

// A series, once its command line is read: refused where its output files clash with each
// other or with `inputs` (the usage error is written and its status given), else `run()`
// with the keys typed meanwhile kept out of its table; its status.
template <class Run>
int runSeries(const commandLine& line, const outputOptions& files,
              const std::vector<inputFile>& inputs, Run run) {
    if (const std::string clash = outputClash(files, inputs); !clash.empty()) {
        return line.refuse(stderr, clash);
    }
    const console::scopedMode quiet(console::terminalMode::quiet);
    return run();
}

class output {
  public:
    // Writes the table's header to `out`, then opens the files the options name: the CSV
    // file with its header row, the SVG file with an empty plot. Each is written as
    // common/output_file.h writes every file.
    output(std::string program, std::FILE* out, std::vector<column> columns, chart about,
           const outputOptions& files);
    output(const output&) = delete;
    output& operator=(const output&) = delete;

    // One row of the table and the spreadsheet file, as soon as its run has ended; with a
    // point, the plots show it too.
    void row(const std::vector<cell>& cells);
    void row(const std::vector<cell>& cells, const point& p);
    // A line under the table, not in the spreadsheet file.
    void summary(const std::string& line);

    // After the last row: the bars where `out` is standard output on a terminal, and the
    // files closed and put in place. The exit status: 0, or 1 when a file could not be
    // written to its end, which standard error has been told and which then leaves the old
    // file as it was.
    int finish();

  private:
    // Tells standard error once of each file that has failed since.
    void checkFiles();

    std::string program_;
    std::FILE* out_;
    table table_;
    chart about_;
    std::vector<point> points_;
    std::string csvName_;
    std::string svgName_;
    std::unique_ptr<csvFile> csv_;
    std::unique_ptr<svgFile> svg_;
    bool csvTold_ = false;
    bool svgTold_ = false;
};

} // namespace series
