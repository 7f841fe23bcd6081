/*
 * Writes steps and counts as text. Array indices become positions from 1 in the trace, and the
 * start of a call writes nothing, as its i and j are only filler.
 */
#include "sortbeobachtung.h"

namespace sortbench {

void spur(watch::traceWriter& out, const sortSchritt& schritt) {
    if (schritt.was == sortSchritt::art::vergleich) {
        out.line("vergleichen", schritt.i + 1, schritt.j + 1);
    } else if (schritt.was == sortSchritt::art::tausch) {
        out.line("tauschen", schritt.i + 1, schritt.j + 1);
    }
}

std::string zaehlungZeilen(const sortZaehlung& zaehlung) {
    return "Vergleiche: " + std::to_string(zaehlung.vergleiche) + "\n" +
           "Vertauschungen: " + std::to_string(zaehlung.vertauschungen) + "\n" +
           "Durchlaeufe: " + std::to_string(zaehlung.durchlaeufe) + "\n";
}

} // namespace sortbench
