#include "werte.h"

#include "common/options.h"

#include <climits>

namespace listdemo {

namespace {

// The entries between the commas, as written.
std::vector<std::string> eintraege(const std::string& text) {
    std::vector<std::string> teile;
    if (text.empty()) {
        return teile;
    }
    std::string::size_type anfang = 0;
    for (;;) {
        const std::string::size_type komma = text.find(',', anfang);
        teile.push_back(text.substr(anfang, komma - anfang));
        if (komma == std::string::npos) {
            return teile;
        }
        anfang = komma + 1;
    }
}

} // namespace

std::string werteFehler(const std::string& text) {
    const std::vector<std::string> teile = eintraege(text);
    if (teile.size() > static_cast<std::size_t>(hoechstensWerte)) {
        return "hoechstens " + std::to_string(hoechstensWerte) + " Werte";
    }
    for (const std::string& eintrag : teile) {
        if (eintrag.find_first_not_of(' ') == std::string::npos) {
            return "ein Wert fehlt: leerer Eintrag zwischen Kommas";
        }
        long long wert = 0;
        if (!wholeNumber(eintrag, wert)) {
            return "\"" + eintrag + "\" ist keine ganze Zahl";
        }
        if (wert < INT_MIN || wert > INT_MAX) {
            return "\"" + eintrag + "\" liegt nicht zwischen " + std::to_string(INT_MIN) + " und " +
                   std::to_string(INT_MAX);
        }
    }
    return "";
}

std::vector<int> werteAus(const std::string& text) {
    std::vector<int> werte;
    for (const std::string& eintrag : eintraege(text)) {
        long long wert = 0;
        wholeNumber(eintrag, wert);
        werte.push_back(static_cast<int>(wert));
    }
    return werte;
}

} // namespace listdemo
