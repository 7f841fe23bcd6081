#include "wegreihe.h"

#include "labyrinth.h"
#include "labyrinthdatei.h"

#include "common/visible_text.h"
#include "common/watch/run.h"

#include <algorithm>

namespace maze {

namespace {

using uhr = std::chrono::steady_clock;

// Room for the counts of a run stopped at the longest limit.
constexpr int zahlBreite = 11;

std::string familienName(std::int32_t k) {
    return "k = " + std::to_string(k);
}

// The runs of a series, one after the other, into its output.
class reihenLauf {
  public:
    reihenLauf(const wegReihe& reihe, std::FILE* out)
        : reihe_(reihe), ausgabe_("maze", out, wegSpalten(reihe), wegKurve(), reihe.ausgabe) {
        if (reihe.familie) {
            laeufe_ += reihe.familie->to - reihe.familie->from + 1;
        }
        laeufe_ += static_cast<std::int32_t>(reihe.dateien.size());
    }

    // Searches the maze of n columns and m rows; false when the run was stopped at the
    // limit, which ends the series.
    bool suche(const std::string& name, gitter& lab, std::int32_t n, std::int32_t m) {
        ++nummer_;
        const std::string groesse = std::to_string(m) + " x " + std::to_string(n);
        const std::int32_t freie = felderMit(lab, n, m, frei);
        // As in a single run: where no chain of free cells leads out, there is no search.
        if (wegMoeglich(lab, n, m) != 1) {
            ausgabe_.row(
                {name, groesse, freie, "ohne Suche: keine Kette freier Felder zum Ausgang"},
                {freie, "kein Weg"});
            ++fertig_;
            return true;
        }
        watch::plan plan;
        plan.count = true;
        plan.progress = reihe_.fortschritt;
        wegReihenSuche suche{{lab, n, m},
                             name + " (" + std::to_string(nummer_) + " von " +
                                 std::to_string(laeufe_) + ")",
                             reihe_.ausgabe.seconds()};
        wegStand stand;
        bool gefunden = false;
        uhr::duration dauer{};
        try {
            // The row's time is the search's own: making the run and its progress line asks
            // the console about standard error, which takes wine's console a while.
            watch::run<wegReihenSuche> lauf(plan, suche);
            lauf.limit(std::chrono::seconds(reihe_.ausgabe.seconds()));
            lauf([&](auto& beobachter) { return sucheWeg(lab, n, m, 0, 0, beobachter); });
            // A way was possible, so the search found it; this is for safety's sake.
            dauer = lauf.time();
            stand = lauf.counted();
        } catch (const ausgangErreicht& ausgang) {
            dauer = ausgang.dauer;
            stand = ausgang.stand;
            gefunden = true;
        } catch (const watch::timeUp&) {
            abbruch_ = name;
            const std::string text = series::stoppedText(reihe_.ausgabe.seconds());
            ausgabe_.row({name, groesse, freie, text}, {freie, text});
            return false;
        }
        zusammen_ += dauer;
        ++fertig_;
        ausgabe_.row({name, groesse, freie, stand.aufrufe, stand.freigegeben,
                      gefunden ? stand.laenge : 0, series::milliseconds(dauer)},
                     {freie, stand.aufrufe});
        return true;
    }

    void abgelehnt(const std::string& name, const std::string& grund) {
        ++nummer_;
        ++abgelehnt_;
        ausgabe_.row({name, "abgelehnt: " + grund});
    }

    int ende() {
        std::string zeile = std::to_string(fertig_) + (fertig_ == 1 ? " Lauf" : " Laeufe") +
                            " in zusammen " + series::milliseconds(zusammen_).written() + " ms";
        if (abgelehnt_ > 0) {
            zeile += ", " + std::to_string(abgelehnt_) +
                     (abgelehnt_ == 1 ? " Datei abgelehnt" : " Dateien abgelehnt");
        }
        ausgabe_.summary(zeile);
        if (!abbruch_.empty()) {
            ausgabe_.summary(series::stoppedSummary(abbruch_, reihe_.ausgabe.seconds()));
        }
        return ausgabe_.finish();
    }

  private:
    const wegReihe& reihe_;
    series::output ausgabe_;
    std::int32_t laeufe_ = 0;
    std::int32_t nummer_ = 0;
    std::int32_t fertig_ = 0;
    std::int32_t abgelehnt_ = 0;
    uhr::duration zusammen_{};
    std::string abbruch_;
};

} // namespace

std::vector<std::string> wegReihenSuche::progress(const wegStand& stand, long long sekunden) const {
    return {lauf, ": seit " + std::to_string(sekunden) + " s",
            ", " + std::to_string(stand.aufrufe) + " Aufrufe",
            " (Grenze " + std::to_string(grenze) + " s)", " - Strg+C bricht ab"};
}

std::vector<series::column> wegSpalten(const wegReihe& reihe) {
    std::vector<series::column> spalten{{"Größe", 7, false},
                                        {"frei", series::digits(maxBoardSize * maxBoardSize)},
                                        {"Aufrufe", zahlBreite},
                                        {"freigegeben", zahlBreite},
                                        {"Weglänge", series::digits(maxBoardSize * maxBoardSize)},
                                        {"Zeit (ms)", 10}};
    // The names get what the other columns leave of a line; a longer one shows its end.
    int rest = series::tableColumns;
    for (const series::column& spalte : spalten) {
        rest -=
            std::max(spalte.width, static_cast<int>(series::asciiText(spalte.header).size())) + 2;
    }
    int name = 0;
    if (reihe.familie) {
        name = static_cast<int>(familienName(reihe.familie->to).size());
    }
    for (const std::string& datei : reihe.dateien) {
        name = std::max(name, static_cast<int>(visibleText(datei).size()));
    }
    spalten.insert(spalten.begin(), {"Labyrinth", std::min(name, rest), false, true});
    return spalten;
}

series::chart wegKurve() {
    return {"Labyrinth: Aufrufe von sucheWeg je Zahl freier Felder", "freie Felder",
            "Aufrufe von sucheWeg"};
}

int reiheLaufen(const wegReihe& reihe, std::FILE* out) {
    reihenLauf laeufe(reihe, out);
    bool weiter = true;
    if (reihe.familie) {
        for (std::int32_t k = reihe.familie->from; weiter && k <= reihe.familie->to; ++k) {
            gitter lab = {};
            const familienLabyrinth l = baueFamilienLabyrinth(k, lab);
            weiter = laeufe.suche(familienName(k), lab, l.spalten, l.zeilen);
        }
    }
    for (std::size_t i = 0; weiter && i < reihe.dateien.size(); ++i) {
        gitter lab = {};
        std::int32_t n = 0;
        std::int32_t m = 0;
        // The name as the table and the file show it: a control character in it must not
        // reach the terminal or the spreadsheet.
        const std::string name = visibleText(reihe.dateien[i]);
        const std::string grund = ladeLabyrinthDatei(reihe.dateien[i], lab, n, m);
        if (!grund.empty()) {
            laeufe.abgelehnt(name, grund);
            continue;
        }
        weiter = laeufe.suche(name, lab, n, m);
    }
    return laeufe.ende();
}

} // namespace maze
