/*
 * Turns a text such as "3,-1,7" into whole numbers in two passes: valueListFault names the first
 * fault in German, or returns an empty string, and valueList converts. valueList checks nothing
 * itself, so a text must have passed valueListFault first.
 */
#include "common/value_list.h"

#include "common/options.h"

#include <climits>
#include <cstddef>

namespace {

// The entries between the commas, as written.
std::vector<std::string> entries(const std::string& text) {
    std::vector<std::string> parts;
    // An empty text is a list without values, and no fault. "1," on the other hand gives "1" and
    // an empty entry, which valueListFault refuses.
    if (text.empty()) {
        return parts;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(',', start);
        // For the last entry the length is far too large, and substr stops at the end of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

} // namespace

std::string valueListFault(const std::string& text, int most) {
    const std::vector<std::string> parts = entries(text);
    if (parts.size() > static_cast<std::size_t>(most)) {
        return "hoechstens " + std::to_string(most) + " Werte";
    }
    for (const std::string& entry : parts) {
        if (entry.find_first_not_of(' ') == std::string::npos) {
            return "ein Wert fehlt: leerer Eintrag zwischen Kommas";
        }
        long long value = 0;
        if (!wholeNumber(entry, value)) {
            return "\"" + entry + "\" ist keine ganze Zahl";
        }
        if (value < INT_MIN || value > INT_MAX) {
            return "\"" + entry + "\" liegt nicht zwischen " + std::to_string(INT_MIN) + " und " +
                   std::to_string(INT_MAX);
        }
    }
    return "";
}

std::vector<int> valueList(const std::string& text) {
    std::vector<int> values;
    for (const std::string& entry : entries(text)) {
        long long value = 0;
        wholeNumber(entry, value);
        values.push_back(static_cast<int>(value));
    }
    return values;
}
