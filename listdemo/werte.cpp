/*
 * Checks a comma-separated list of whole numbers and turns it into ints. Both public functions
 * split the text with the same helper, so they agree on what an entry is. werteFehler stops at the
 * first fault it meets, while werteAus converts without checking and relies on the caller having
 * asked werteFehler first.
 */
#include "werte.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace listdemo {

namespace {

// The entries between the commas, as written.
std::vector<std::string> eintraege(const std::string& text) {
    std::vector<std::string> teile;
    // Without this the loop would give one empty entry for "", and the empty list would be refused
    // as a missing value.
    if (text.empty()) {
        return teile;
    }
    std::string::size_type anfang = 0;
    for (;;) {
        const std::string::size_type komma = text.find(',', anfang);
        // With no comma left, npos - anfang is a huge count that substr cuts at the end of the
        // text. For "5," the second round starts at 2, the text's length, which substr allows, and
        // adds an empty entry.
        teile.push_back(text.substr(anfang, komma - anfang));
        if (komma == std::string::npos) {
            return teile;
        }
        anfang = komma + 1;
    }
}

// An optional sign, then decimal digits, and nothing else.
bool ganzeZahl(const std::string& eintrag) {
    const std::string::size_type ziffern = eintrag[0] == '+' || eintrag[0] == '-' ? 1 : 0;
    if (eintrag.size() == ziffern) {
        return false;
    }
    for (std::string::size_type i = ziffern; i < eintrag.size(); i++) {
        if (!std::isdigit(static_cast<unsigned char>(eintrag[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string werteFehler(const std::string& text) {
    const std::vector<std::string> teile = eintraege(text);
    if (teile.size() > static_cast<std::size_t>(hoechstensWerte)) {
        return "hoechstens " + std::to_string(hoechstensWerte) + " Werte";
    }
    for (const std::string& eintrag : teile) {
        if (eintrag.empty()) {
            return "ein Wert fehlt: leerer Eintrag zwischen Kommas";
        }
        if (!ganzeZahl(eintrag)) {
            return "\"" + eintrag + "\" ist keine ganze Zahl";
        }
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // condemn a good value.
        errno = 0;
        const long long wert = std::strtoll(eintrag.c_str(), nullptr, 10);
        if (errno == ERANGE || wert < INT_MIN || wert > INT_MAX) {
            return "\"" + eintrag + "\" liegt nicht zwischen " + std::to_string(INT_MIN) + " und " +
                   std::to_string(INT_MAX);
        }
    }
    return "";
}

std::vector<int> werteAus(const std::string& text) {
    std::vector<int> werte;
    for (const std::string& eintrag : eintraege(text)) {
        werte.push_back(static_cast<int>(std::strtoll(eintrag.c_str(), nullptr, 10)));
    }
    return werte;
}

} // namespace listdemo
