#include "common/series/cell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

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
    case kind::fraction: {
        // The value as written, so that a bar or a point and its label agree.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", places_, fraction_);
        return std::strtod(buffer, nullptr);
    }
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

std::string asciiText(const std::string& utf8) {
    static const struct {
        const char* letter;
        const char* ascii;
    } umlauts[] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
                   {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto& u : umlauts) {
            const std::size_t length = std::char_traits<char>::length(u.letter);
            if (utf8.compare(i, length, u.letter) == 0) {
                text += u.ascii;
                i += length;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += utf8[i++];
        }
    }
    return text;
}

} // namespace series
