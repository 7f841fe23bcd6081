// What the plots of a series show: one point per row, its size on the x axis and its cost on
// the y axis. A row whose run gave no number (stopped at the time limit) has a text as its
// value; the plots show that text in place of a point or bar. A series that compares
// variants of its algorithm has a curve for each, named in the chart: each point says whose
// it is, and the plots tell the curves apart by their marks, with a legend.
//
// Both plots switch to a logarithmic scale when the values span more than two powers of
// ten (the largest more than 100 times the smallest above zero), and say so, unless the
// chart keeps its values linear. A value of zero has no place on a logarithmic scale: it is
// drawn as zero, apart from the scale, never at its smallest tick.
#pragma once

#include "common/series/cell.h"

#include <string>
#include <vector>

namespace series {

struct point {
    cell x;        // a number: the size of the run
    cell y;        // the value, or a text for a run without one
    int curve = 0; // the variant it belongs to, an index into chart::curves
};

// How a plot may scale its values.
enum class scale {
    automatic, // logarithmic where the values span more than two powers of ten
    linear,    // always linear: shares in per cent, whose small ones a log scale would blow up
};

// What a plot is about: its title and what each axis measures, with the unit
// ("Aufrufe von sucheWeg", "Größe k"). The texts are UTF-8 with umlauts, as the SVG shows
// them; the terminal gets them in ASCII (asciiText).
struct chart {
    std::string title;
    std::string xAxis;
    std::string yAxis;
    scale values = scale::automatic;
    // The names of the curves, in the legend's order; with fewer than two, one curve and no
    // legend.
    std::vector<std::string> curves = {};
};

// The mark of each curve in the terminal's bars, and in the legend that names them:
// "# klassisch, = zeilenweise".
inline constexpr char curveMarks[] = {'#', '=', '*', '+'};
constexpr int curveCount = static_cast<int>(sizeof curveMarks);
std::string barLegend(const chart& about);

// Whether the plot of a chart draws these values on a logarithmic scale.
bool logarithmicValues(const chart& about, const std::vector<double>& values);

// True when positive values span more than two powers of ten, which a linear scale would
// squash into the bottom.
bool wantsLogScale(const std::vector<double>& values);

} // namespace series
