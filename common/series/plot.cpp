/*
 * Decides whether plotted values get a logarithmic scale, which needs a chart with an automatic
 * scale and values that spread widely enough.
 */
#include "common/series/plot.h"

#include <algorithm>

namespace series {

// Values of zero or below are passed over, and 0 in `smallest` means none found yet. The values 0,
// 1 and 100 stay linear, since 100 is not more than 100 * 1; with 101 the scale is logarithmic.
bool wantsLogScale(const std::vector<double>& values) {
    double smallest = 0;
    double largest = 0;
    for (const double v : values) {
        if (v > 0) {
            smallest = smallest == 0 ? v : std::min(smallest, v);
            largest = std::max(largest, v);
        }
    }
    return smallest > 0 && largest > 100 * smallest;
}

bool logarithmicValues(const chart& about, const std::vector<double>& values) {
    return about.values == scale::automatic && wantsLogScale(values);
}

} // namespace series
