// --variante: which of a program's variants of its algorithm a single run or a series
// takes. A single run takes one; a series may take a list, and then compares them: a row
// for each size and variant, named in a column of its own, and a curve for each in the
// plots.
//
//   series::variants varianten{{"klassisch", "zeilenweise"}};
//   varianten.declare(optionen, "die Suche: klassisch ... oder zeilenweise ...");
//   ...
//   int v = 0;
//   if (const auto fehler = varianten.single(optionen, v)) return *fehler;
#pragma once

#include "common/options.h"
#include "common/series/cell.h"
#include "common/series/plot.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace series {

struct variants {
    explicit variants(std::vector<std::string> words) : names(std::move(words)) {}

    // The names --variante takes, in the order of the program's own list; the first is
    // the classic, the default.
    std::vector<std::string> names;
    std::string given; // --variante as written

    // Declares --variante=NAME with its help, which should name each variant.
    void declare(commandLine& line, const char* help);

    // The variants a series runs, as places in `names`: those given, or the classic.
    std::vector<int> chosen() const;
    // More than one: the series compares them.
    bool compared() const { return chosen().size() > 1; }
    // The variant of a single run, in `variant`; a list there is a usage error, whose exit
    // status it gives.
    std::optional<int> single(const commandLine& line, int& variant) const;

    // The width of the column of names.
    int width() const;
    // The cells of a row with the name of `variant` at `at`, where the series compares.
    std::vector<cell> row(std::vector<cell> cells, int variant, std::size_t at = 1) const;
    // "n = 12" and, where the series compares, ", zeilenweise".
    std::string label(const std::string& run, int variant) const;
    // The chart as the series shows it: a curve for each variant compared, or a single
    // variant other than the classic named in the title.
    chart about(chart plain) const;
};

} // namespace series
