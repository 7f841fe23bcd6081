#include "common/series/svg.h"

#include "common/output_file.h"
#include "common/svg_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace series {

namespace {

// The plotting area inside the picture; the margins hold the title, the tick labels and
// the axes' names.
constexpr double left = 100;
constexpr double right = svgWidth - 30;
// Room above for labels slanted up from a point at the top, clear of the title.
constexpr double plotTop = 72;
constexpr double bottom = svgHeight - 80;
// Points keep this far from the ends of the x axis, so none sits on the y axis.
constexpr double inset = 20;
// Under a logarithmic y axis that has values of zero: the room between its lowest tick and
// the line of zeros, which is the x axis.
constexpr double zeroGap = 36;

// With a legend, the plotting area begins this much lower, and the legend's line stands
// between it and the title.
constexpr double legendRoom = 18;
constexpr double legendLine = 56;

// How each curve of a comparison is drawn: its line's grey and dashes, and the mark of its
// points, so that the curves are told apart printed without colour.
struct curveStyle {
    const char* stroke;
    const char* dashes; // empty: a solid line
    enum { circle, square, triangle, diamond } mark;
};
constexpr curveStyle curveStyles[] = {{"black", "", curveStyle::circle},
                                      {"#555555", "7,4", curveStyle::square},
                                      {"#777777", "2,3", curveStyle::triangle},
                                      {"black", "10,3,2,3", curveStyle::diamond}};
static_assert(sizeof curveStyles / sizeof curveStyles[0] == curveCount,
              "a style for every curve the bars tell apart");

const curveStyle& styleOf(int curve) {
    return curveStyles[static_cast<std::size_t>(curve) % curveCount];
}

// A pixel position with one decimal and always a point, whatever the locale.
std::string px(double value) {
    const long tenths = std::lround(value * 10);
    const long whole = tenths / 10;
    const long rest = std::labs(tenths % 10);
    return (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." +
           std::to_string(rest);
}

// A whole number with points between groups of three digits, as German readers write it.
std::string grouped(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (std::size_t i = digits.size(); i > 3; i -= 3) {
        digits.insert(i - 3, ".");
    }
    return (value < 0 ? "-" : "") + digits;
}

// A tick's label: small numbers in full, large ones in millions (Mio) or thousand millions
// (Mrd), with as many decimals as the step between ticks needs.
std::string tickLabel(double value, double step) {
    double unit = 1;
    const char* name = "";
    if (std::fabs(value) >= 1e9) {
        unit = 1e9;
        name = " Mrd";
    } else if (std::fabs(value) >= 1e6) {
        unit = 1e6;
        name = " Mio";
    }
    const double scaledStep = step / unit;
    const int places =
        scaledStep >= 1 ? 0
                        : std::min(9, static_cast<int>(std::ceil(-std::log10(scaledStep) - 1e-9)));
    if (places == 0 && unit == 1) {
        return grouped(std::llround(value));
    }
    return cell::fraction(value / unit, places).written() + name;
}

struct axis {
    bool logarithmic = false;
    double low = 0; // the ends: values, or powers of ten on a logarithmic axis
    double high = 1;
    std::vector<double> ticks; // values
    double step = 1;           // between linear ticks
    // A logarithmic axis with values of zero or below among its own: those have no place
    // on the scale and stand on a line of their own, apart from it.
    bool zeroLine = false;

    // Where a value lies between the ends, from 0 to 1; on a logarithmic axis only for
    // values above zero.
    double share(double value) const {
        if (logarithmic) {
            return (std::log10(value) - low) / (high - low);
        }
        return (value - low) / (high - low);
    }
    bool onScale(double value) const { return !logarithmic || value > 0; }

    std::string label(double value) const { return tickLabel(value, logarithmic ? value : step); }
};

// Ticks at round steps of 1, 2 or 5 times a power of ten, about five of them, with the ends
// moved out to a tick.
axis linearAxis(double low, double high) {
    axis a;
    if (high <= low) {
        high = low + 1;
    }
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    a.step = magnitude * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= raw * (1 - 1e-9)) {
            a.step = factor * magnitude;
            break;
        }
    }
    a.low = std::floor(low / a.step + 1e-9) * a.step;
    a.high = std::ceil(high / a.step - 1e-9) * a.step;
    for (double t = a.low; t <= a.high + a.step / 2; t += a.step) {
        a.ticks.push_back(std::fabs(t) < a.step / 1e6 ? 0 : t);
    }
    return a;
}

// From the power of ten below the smallest value above zero to the one above the largest,
// a tick at each power (at every second or more when there are many).
axis logarithmicAxis(const std::vector<double>& values) {
    axis a;
    a.logarithmic = true;
    double smallest = 0;
    double largest = 0;
    for (const double v : values) {
        if (v > 0) {
            smallest = smallest == 0 ? v : std::min(smallest, v);
            largest = std::max(largest, v);
        }
    }
    a.zeroLine = std::any_of(values.begin(), values.end(), [](double v) { return v <= 0; });
    a.low = std::floor(std::log10(smallest) + 1e-9);
    a.high = std::ceil(std::log10(largest) - 1e-9);
    if (a.high <= a.low) {
        a.high = a.low + 1;
    }
    const int every = static_cast<int>(std::ceil((a.high - a.low) / 10));
    for (double e = a.low; e <= a.high + 0.5; e += every) {
        a.ticks.push_back(std::pow(10, e));
    }
    return a;
}

// The x axis holds the sizes of the runs, the y axis their values; `logarithmic` whether
// these may have a logarithmic axis.
axis axisFor(const std::vector<double>& values, bool sizes, bool logarithmic) {
    if (values.empty()) {
        return linearAxis(0, 1);
    }
    const bool allPositive =
        std::all_of(values.begin(), values.end(), [](double v) { return v > 0; });
    if (logarithmic && (allPositive || !sizes)) {
        return logarithmicAxis(values);
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    if (!sizes) {
        // Values are measured from zero, so that their heights compare.
        return linearAxis(std::min(0.0, *lowest), std::max(0.0, *highest));
    }
    // A few whole sizes: a tick at each of them, between the smallest and the largest.
    std::vector<double> distinct(values);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const bool whole =
        std::all_of(distinct.begin(), distinct.end(), [](double v) { return v == std::floor(v); });
    if (!whole || distinct.size() > 12) {
        return linearAxis(*lowest, *highest);
    }
    axis a;
    a.low = distinct.front();
    a.high = distinct.size() == 1 ? a.low + 1 : distinct.back();
    if (distinct.size() == 1) {
        a.low -= 1;
    }
    a.ticks = distinct;
    a.step = 1;
    return a;
}

std::string text(double x, double y, const std::string& words, const std::string& more) {
    return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + more + ">" + svgText(words) +
           "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const std::string& more) {
    return "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" +
           px(y2) + "\"" + more + "/>\n";
}

// The stroke of a curve's line.
std::string curveStroke(const curveStyle& style) {
    return std::string(" stroke=\"") + style.stroke + "\" stroke-width=\"1.5\"" +
           (*style.dashes != '\0' ? std::string(" stroke-dasharray=\"") + style.dashes + "\""
                                  : std::string());
}

// A point's mark, white inside, centred on (x, y).
std::string curveMark(const curveStyle& style, double x, double y) {
    const std::string paint =
        std::string(" fill=\"white\" stroke=\"") + style.stroke + "\" stroke-width=\"1.5\"/>\n";
    switch (style.mark) {
    case curveStyle::circle:
        return "<circle cx=\"" + px(x) + "\" cy=\"" + px(y) + "\" r=\"4\"" + paint;
    case curveStyle::square:
        return "<rect x=\"" + px(x - 4) + "\" y=\"" + px(y - 4) + "\" width=\"8\" height=\"8\"" +
               paint;
    case curveStyle::triangle:
        return "<polygon points=\"" + px(x) + "," + px(y - 5) + " " + px(x + 5) + "," + px(y + 4) +
               " " + px(x - 5) + "," + px(y + 4) + "\"" + paint;
    case curveStyle::diamond:
        return "<polygon points=\"" + px(x) + "," + px(y - 5) + " " + px(x + 5) + "," + px(y) +
               " " + px(x) + "," + px(y + 5) + " " + px(x - 5) + "," + px(y) + "\"" + paint;
    }
    return "";
}

// The legend in one line under the title, centred: a piece of each curve's line with its
// mark, and its name.
std::string legend(const std::vector<std::string>& names) {
    constexpr double sample = 28;
    constexpr double gap = 6;
    constexpr double between = 24;
    // About the width of a letter at the legend's size, for the centring.
    constexpr double letter = 6.5;
    double width = 0;
    for (const std::string& name : names) {
        width += sample + gap + letter * static_cast<double>(name.size()) + between;
    }
    double x = (svgWidth - (width - between)) / 2;
    std::string svg;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const curveStyle& style = styleOf(static_cast<int>(i));
        svg += line(x, legendLine - 4, x + sample, legendLine - 4, curveStroke(style));
        svg += curveMark(style, x + sample / 2, legendLine - 4);
        svg += text(x + sample + gap, legendLine, names[i], "");
        x += sample + gap + letter * static_cast<double>(names[i].size()) + between;
    }
    return svg;
}

} // namespace

std::string svgPlot(const chart& about, const std::vector<point>& points) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const point& p : points) {
        xs.push_back(p.x.number());
        if (p.y.isNumber()) {
            ys.push_back(p.y.number());
        }
    }
    const axis xAxis = axisFor(xs, true, wantsLogScale(xs));
    const axis yAxis = axisFor(ys, false, logarithmicValues(about, ys));
    const bool compared = about.curves.size() > 1;
    const double top = compared ? plotTop + legendRoom : plotTop;
    auto xAt = [&](double v) { return left + inset + xAxis.share(v) * (right - left - 2 * inset); };
    // Zeros under a logarithmic axis stand on the x axis, the scale starts above them.
    const double scaleBottom = yAxis.zeroLine ? bottom - zeroGap : bottom;
    auto yAt = [&](double v) {
        return yAxis.onScale(v) ? scaleBottom - yAxis.share(v) * (scaleBottom - top) : bottom;
    };

    const std::string w = std::to_string(svgWidth);
    const std::string h = std::to_string(svgHeight);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<title>" + svgText(about.title) + "</title>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
    svg += text(svgWidth / 2.0, 32, about.title, " text-anchor=\"middle\" font-size=\"20\"");

    // Grid lines in light grey behind everything, then the ticks and their labels.
    for (const double t : yAxis.ticks) {
        const double y = yAt(t);
        svg += line(left, y, right, y, " stroke=\"#cccccc\" stroke-width=\"1\"");
        svg += line(left - 5, y, left, y, " stroke=\"black\" stroke-width=\"1\"");
        svg += text(left - 8, y + 4, yAxis.label(t), " text-anchor=\"end\"");
    }
    for (const double t : xAxis.ticks) {
        const double x = xAt(t);
        svg += line(x, bottom, x, bottom + 5, " stroke=\"black\" stroke-width=\"1\"");
        svg += text(x, bottom + 20, xAxis.label(t), " text-anchor=\"middle\"");
    }
    svg += line(left, top, left, bottom, " stroke=\"black\" stroke-width=\"1.5\"");
    svg += line(left, bottom, right, bottom, " stroke=\"black\" stroke-width=\"1.5\"");
    if (yAxis.zeroLine) {
        // The zeros' own tick on the x axis, and the y axis broken between it and the scale.
        svg += line(left - 5, bottom, left, bottom, " stroke=\"black\" stroke-width=\"1\"");
        svg += text(left - 8, bottom + 4, "0", " text-anchor=\"end\"");
        const double gap = bottom - zeroGap / 2;
        svg += "<rect x=\"" + px(left - 3) + "\" y=\"" + px(gap - 3) +
               "\" width=\"6\" height=\"6\" fill=\"white\"/>\n";
        for (const double y : {gap - 3, gap + 3}) {
            svg += line(left - 6, y + 2, left + 6, y - 2, " stroke=\"black\" stroke-width=\"1\"");
        }
    }
    const std::string logNote = " (logarithmische Skala)";
    svg +=
        text((left + right) / 2, svgHeight - 30, about.xAxis + (xAxis.logarithmic ? logNote : ""),
             " text-anchor=\"middle\" font-size=\"14\"");
    const double yNameX = 24;
    const double yNameY = (top + bottom) / 2;
    svg += text(yNameX, yNameY, about.yAxis + (yAxis.logarithmic ? logNote : ""),
                " text-anchor=\"middle\" font-size=\"14\" transform=\"rotate(-90 " + px(yNameX) +
                    " " + px(yNameY) + ")\"");

    if (compared) {
        svg += legend(about.curves);
    }

    // The points of each curve by size, joined by a line, which passes over a run without a
    // value; a zero under a logarithmic axis stands alone, since no line leads there from the
    // scale.
    int curves = static_cast<int>(about.curves.size());
    for (const point& p : points) {
        curves = std::max(curves, p.curve + 1);
    }
    std::vector<const point*> bySize;
    for (const point& p : points) {
        bySize.push_back(&p);
    }
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const point* a, const point* b) { return a->x.number() < b->x.number(); });
    for (int curve = 0; curve < curves; ++curve) {
        std::vector<std::string> paths(1);
        for (const point* p : bySize) {
            if (p->curve != curve || !p->y.isNumber()) {
                continue;
            }
            if (!yAxis.onScale(p->y.number())) {
                paths.emplace_back();
                continue;
            }
            std::string& path = paths.back();
            path +=
                (path.empty() ? "" : " ") + px(xAt(p->x.number())) + "," + px(yAt(p->y.number()));
        }
        for (const std::string& path : paths) {
            if (!path.empty()) {
                svg += "<polyline points=\"" + path + "\" fill=\"none\"" +
                       curveStroke(styleOf(curve)) + "/>\n";
            }
        }
    }
    // Labels stand upright while there is room for them, slanted when there are many; at a
    // size where curves meet, the highest point's label above it and the others' below, so
    // that two curves close together keep their labels apart whichever is higher (at equal
    // values the first curve's is above).
    const bool slanted = points.size() > static_cast<std::size_t>(12 * std::max(1, curves));
    const auto highest = [&](const point* p) {
        for (const point* q : bySize) {
            if (q == p || !q->y.isNumber() || q->x.number() != p->x.number()) {
                continue;
            }
            const double mine = p->y.number();
            const double theirs = q->y.number();
            if (theirs > mine || (theirs == mine && q->curve < p->curve)) {
                return false;
            }
        }
        return true;
    };
    for (const point* p : bySize) {
        const double x = xAt(p->x.number());
        if (!p->y.isNumber()) {
            const double at = x + 4 + 13 * p->curve;
            svg += text(at, bottom - 8, p->y.written(),
                        " font-style=\"italic\" transform=\"rotate(-90 " + px(at) + " " +
                            px(bottom - 8) + ")\"");
            continue;
        }
        const double y = yAt(p->y.number());
        svg += curveMark(styleOf(p->curve), x, y);
        // A white edge round the letters keeps a label readable where the line crosses it.
        const std::string label = " font-size=\"11\" paint-order=\"stroke\" stroke=\"white\""
                                  " stroke-width=\"3\"";
        const bool above = compared ? highest(p) : true;
        const double labelY = above ? y - (slanted ? 8 : 9) : y + (slanted ? 14 : 19);
        const std::string turn = above ? "-45" : "45";
        svg += slanted ? text(x + 3, labelY, p->y.written(),
                              label + " transform=\"rotate(" + turn + " " + px(x + 3) + " " +
                                  px(labelY) + ")\"")
                       : text(x, labelY, p->y.written(), label + " text-anchor=\"middle\"");
    }
    svg += "</svg>\n";
    return svg;
}

svgFile::svgFile(std::string path, chart about, clock now)
    : path_(std::move(path)), about_(std::move(about)), now_(std::move(now)),
      stream_(outputIsStream(path_)) {
    // A stream cannot be rewritten: it gets the whole plot once, at the end.
    if (!stream_) {
        rewrite();
    }
}

void svgFile::add(const point& p) {
    points_.push_back(p);
    if (stream_) {
        return;
    }
    const auto now = now_();
    if (rewritten_ && now - *rewritten_ < svgRewriteInterval) {
        waiting_ = true;
        return;
    }
    rewritten_ = now;
    rewrite();
}

bool svgFile::finish() {
    if (stream_ || waiting_) {
        rewrite();
    }
    return good();
}

void svgFile::rewrite() {
    waiting_ = false;
    if (!good()) {
        return;
    }
    outputFile file(path_);
    if (file.opened()) {
        std::fputs(svgPlot(about_, points_).c_str(), file.stream());
    }
    if (!file.commit()) {
        error_ = file.error();
    }
}

} // namespace series
