#include "common/series/cell.h"

#include <algorithm>
#include <cstdio>

namespace series {

cell cell::fraction(double value, int places) {
    cell c;
    c.kind_ = kind::fraction;
    c.fraction_ = value;
    c.places_ = std::clamp(places, 0, 9);
    return c;
}

double cell::number() const {
    switch (kind_) {
    case kind::whole:
        return static_cast<double>(whole_);
    case kind::fraction:
        return fraction_;
    case kind::text:
        break;
    }
    return 0;
}

std::string cell::written() const {
    switch (kind_) {
    case kind::whole:
        return std::to_string(whole_);
    case kind::fraction: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", places_, fraction_);
        std::string text = buffer;
        // The programs never set a locale, so printf writes a point; German wants a comma.
        std::replace(text.begin(), text.end(), '.', ',');
        // A small negative value rounded to nothing is no negative number.
        if (text[0] == '-' && text.find_first_not_of("-0,") == std::string::npos) {
            text.erase(0, 1);
        }
        return text;
    }
    case kind::text:
        break;
    }
    return text_;
}

} // namespace series
