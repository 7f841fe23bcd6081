#include "common/series/bars.h"

#include "common/wrapped.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace series {

std::string barLegend(const chart& about) {
    std::string text;
    for (std::size_t i = 0; i < about.curves.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::string(1, curveMarks[i % curveCount]) + " " +
                asciiText(about.curves[i]);
    }
    return text;
}

std::string barPlot(const chart& about, const std::vector<point>& points, int width) {
    std::vector<double> values;
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    for (const point& p : points) {
        labelWidth = std::max(labelWidth, p.x.written().size());
        if (p.y.isNumber()) {
            values.push_back(std::max(0.0, p.y.number()));
            valueWidth = std::max(valueWidth, p.y.written().size());
        }
    }
    const bool logarithmic = logarithmicValues(about, values);
    double smallest = 0;
    double largest = 0;
    for (const double v : values) {
        if (v > 0) {
            smallest = smallest == 0 ? v : std::min(smallest, v);
        }
        largest = std::max(largest, v);
    }
    // "label | " before the bar and " value" after it.
    const int room = std::max(leastBarWidth, width - static_cast<int>(labelWidth) - 3 -
                                                 static_cast<int>(valueWidth) - 1);

    // The title broken at blanks, where the window is narrower.
    std::string text = wrappedLines(
        asciiText(about.title) + (logarithmic ? " (logarithmische Skala)" : ""), width);
    const bool compared = about.curves.size() > 1;
    if (compared) {
        text += wrappedLines(barLegend(about), width);
    }
    const point* before = nullptr;
    for (const point& p : points) {
        // The bars of one size, one a curve, share its label.
        const bool sameSize = compared && before != nullptr && before->x.isNumber() &&
                              p.x.isNumber() && before->x.number() == p.x.number();
        before = &p;
        const std::string label = sameSize ? "" : p.x.written();
        text += std::string(labelWidth - label.size(), ' ') + label + " | ";
        if (!p.y.isNumber()) {
            text += p.y.written() + "\n";
            continue;
        }
        const double v = std::max(0.0, p.y.number());
        long length = 0;
        // A zero has no place on a log scale: it gets no bar, only its value.
        if (v > 0 && logarithmic) {
            // The smallest value gets one mark, the largest the whole room; every power of
            // ten between them takes the same number of marks.
            length =
                1 + std::lround((room - 1) * std::log(v / smallest) / std::log(largest / smallest));
        } else if (v > 0) {
            length = std::max(1L, std::lround(room * v / largest));
        }
        const char mark = curveMarks[static_cast<std::size_t>(p.curve) % curveCount];
        text += std::string(static_cast<std::size_t>(length), mark) + (length > 0 ? " " : "") +
                p.y.written() + "\n";
    }
    return text;
}

} // namespace series
