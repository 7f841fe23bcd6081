#include "sortbeobachtung.h"

#include "common/options.h"

namespace {

std::string paarZeile(const char* was, int i, int j) {
    return std::string(was) + " " + std::to_string(i + 1) + " " + std::to_string(j + 1) + "\n";
}

} // namespace

void sortOptionenAnmelden(commandLine& optionen, SortOptionen& ziel) {
    optionen.flag("zeigen", "das Sortieren zeigen: Balken im Terminal, sonst eine Zeile je Schritt",
                  ziel.zeigen);
    optionen.flag("schritt", "wie --zeigen, aber angehalten beginnen", ziel.schritt);
    optionen.number("tempo", "MS", "Pause je Schritt im Terminal in ms (0 bis 2000, sonst 100)", 0,
                    2000, ziel.tempo);
    optionen.flag("zaehlen", "danach Vergleiche, Vertauschungen und Durchlaeufe nennen",
                  ziel.zaehlen);
}

std::string vergleichenZeile(int i, int j) {
    return paarZeile("vergleichen", i, j);
}

std::string tauschenZeile(int i, int j) {
    return paarZeile("tauschen", i, j);
}

std::string zaehlungZeilen(const SortZaehlung& zaehlung) {
    return "Vergleiche: " + std::to_string(zaehlung.vergleiche) + "\n" +
           "Vertauschungen: " + std::to_string(zaehlung.vertauschungen) + "\n" +
           "Durchlaeufe: " + std::to_string(zaehlung.durchlaeufe) + "\n";
}

void SortBeobachtung::durchlauf(int ebene, int anzahl) {
    ++stand.durchlaeufe;
    if (ansicht != nullptr) {
        ansicht->durchlauf(ebene, anzahl);
    }
}

void SortBeobachtung::vergleichen(int i, int j) {
    ++stand.vergleiche;
    if (protokoll != nullptr) {
        std::fputs(vergleichenZeile(i, j).c_str(), protokoll);
    }
    if (ansicht != nullptr) {
        ansicht->vergleichen(i, j);
    }
}

void SortBeobachtung::tauschen(int i, int j) {
    ++stand.vertauschungen;
    if (protokoll != nullptr) {
        std::fputs(tauschenZeile(i, j).c_str(), protokoll);
    }
    if (ansicht != nullptr) {
        ansicht->tauschen(i, j);
    }
}
