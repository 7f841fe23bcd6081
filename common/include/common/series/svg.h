// The plot of a series as a standalone SVG picture for a browser or a slide: a title, axes
// with their names and units and tick labels, a logarithmic axis where the values span more
// than two powers of ten (its name then says so), and for each row a point with its value
// written above it, joined by a line. A chart of several curves draws each with its own
// grey, dashes and marks (circles, squares, triangles, diamonds), the second curve's values
// under its points, and names them in a legend under the title. Black, greys and white, so
// that it reads printed without colour too; no scripts and no references to other files.
//
//   series::svgFile svg(name, {"Damenproblem", "Brettgroesse n", "Aufrufe von dame"});
//   svg.add({n, calls});   // the file now holds the plot with this point
//   if (!svg.good()) { report svg.error() }
#pragma once

#include "common/series/plot.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace series {

// The picture's size in pixels.
constexpr int svgWidth = 800;
constexpr int svgHeight = 500;

// The whole SVG document for the points, in the order given (the line joins them by size).
std::string svgPlot(const chart& about, const std::vector<point>& points);

// The least time between two rewrites of the file after a point: each costs the whole
// plot, which for a long series of short runs would cost more than the runs.
constexpr std::chrono::milliseconds svgRewriteInterval{250};

// A file that always holds a whole plot, written as common/output_file.h writes every file,
// so that it is never seen half written: it is written when this is made, with no points,
// and anew after a point, at most once in svgRewriteInterval; a point that comes sooner
// waits for the next rewrite, at the next point after the interval or at the end. A FIFO,
// a device or "-" gets the plot once, at the end.
class svgFile {
  public:
    using clock = std::function<std::chrono::steady_clock::time_point()>;

    // `now` tells the time for the interval; a test passes a clock of its own.
    svgFile(std::string path, chart about, clock now = std::chrono::steady_clock::now);

    // Adds a point and rewrites the file when it is time; once writing has failed, nothing
    // more is written.
    void add(const point& p);
    // Writes the points that wait; false when writing failed at any time.
    bool finish();

    bool good() const { return error_.empty(); }
    // Why writing failed, in German; empty while all is well.
    const std::string& error() const { return error_; }

  private:
    void rewrite();

    std::string path_;
    chart about_;
    clock now_;
    bool stream_;
    std::vector<point> points_;
    std::optional<std::chrono::steady_clock::time_point> rewritten_; // after a point
    bool waiting_ = false; // points have come since the last rewrite
    std::string error_;
};

} // namespace series
