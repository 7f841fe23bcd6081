#include "common/series/bars.h"

#include "common/wrapped.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace series {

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
    for (const point& p : points) {
        const std::string label = p.x.written();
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
        text += std::string(static_cast<std::size_t>(length), '#') + (length > 0 ? " " : "") +
                p.y.written() + "\n";
    }
    return text;
}

} // namespace series
