// The plot of a series as a standalone SVG picture for a browser or a slide: a title, axes
// with their names and units and tick labels, a logarithmic axis where the values span more
// than two powers of ten (its name then says so), and for each row a point with its value
// written above it, joined by a line. Black on white, so that it reads printed without
// colour too; no scripts and no references to other files.
//
//   series::svgFile svg(name, {"Damenproblem", "Brettgroesse n", "Aufrufe von dame"});
//   svg.add({n, calls});   // the file now holds the plot with this point
//   if (!svg.good()) { report svg.error() }
#pragma once

#include "common/series/plot.h"

#include <string>
#include <vector>

namespace series {

// The picture's size in pixels.
constexpr int svgWidth = 800;
constexpr int svgHeight = 500;

// The whole SVG document for the points, in the order given (the line joins them by size).
std::string svgPlot(const chart& about, const std::vector<point>& points);

// A file that always holds a whole plot: it is written when this is made, with no points,
// and written anew after every point, each time beside the file under temporaryName(path)
// and then moved over it, so that the file is never seen half written.
class svgFile {
  public:
    svgFile(std::string path, chart about);

    // Adds a point and rewrites the file; once writing has failed, nothing more is written.
    void add(const point& p);

    bool good() const { return error_.empty(); }
    // Why writing failed, in German; empty while all is well.
    const std::string& error() const { return error_; }

  private:
    void rewrite();

    std::string path_;
    chart about_;
    std::vector<point> points_;
    std::string error_;
};

} // namespace series
