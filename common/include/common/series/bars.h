// The plot of a series in the terminal: one horizontal bar of '#' per row, its size before it
// and its value after it, scaled to fit a window of the given width; on a logarithmic scale
// where the values call for one, which the title line then says.
//
//   std::fputs(series::barPlot(c, points, windowColumns).c_str(), stdout);
//
//   Aufrufe von sucheWeg je Groesse k (logarithmische Skala)
//   2 | # 16
//   3 | #### 90
//   ...
//   7 | abgebrochen nach 10 s
#pragma once

#include "common/series/plot.h"

#include <string>
#include <vector>

namespace series {

// The least room a bar gets, however narrow the window: lines then run past its edge.
constexpr int leastBarWidth = 10;

// The plot as lines of plain characters, each with its line end: the chart's title, then
// one line per point; where the chart compares curves, a line that names their marks after
// the title, each curve's bars in its mark, and the label of a size only on its first bar. The
// longest bar and its value end at the window's edge. Values below zero are drawn as zero, and a
// zero has no bar, on either scale: only its value.
std::string barPlot(const chart& about, const std::vector<point>& points, int width);

} // namespace series
