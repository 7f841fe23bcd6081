/*
 * Turns the states of a recall into German text lines and a picture of grids, prints the weights
 * as a table, and runs one recall from reading its file to writing its picture. abrufen puts the
 * options into an abrufSchau, whose text() makes the abrufZeilen view; the states the observer
 * reports are worded there by the line functions below. The view remembers the input's distances
 * and the pictures shown, so states must arrive in pass order, the input first. For a picture it
 * also fills an abrufVerlauf, which verlaufsBild lays out after the recall. Cells and pictures
 * count from 0 in code, from 1 in text.
 */
#include "abrufanzeige.h"

#include "common/console/terminal_mode.h"
#include "common/visible_text.h"
#include "common/watch/snapshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace assocmem {

namespace {

// Picture numbers as the user counts them, from 1: "4", "2 und 3", "1, 2 und 3".
std::string bildnummern(const std::vector<int>& bilder) {
    std::string text;
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        if (i > 0) {
            text += i + 1 == bilder.size() ? " und " : ", ";
        }
        text += std::to_string(bilder[i] + 1);
    }
    return text;
}

// The stored pictures at the least distance, in the order learned.
std::vector<int> naechste(const std::vector<int>& abstaende) {
    std::vector<int> bilder;
    for (std::size_t p = 0; p < abstaende.size(); ++p) {
        // bilder[0] stands for the least distance so far: a smaller one starts the list anew, an
        // equal one joins it. For 6, 4, 4 the list goes {0}, {1}, {1, 2}. No distances give an
        // empty list, which callers must check before they use bilder[0].
        if (bilder.empty() || abstaende[p] < abstaende[static_cast<std::size_t>(bilder[0])]) {
            bilder.assign(1, static_cast<int>(p));
        } else if (abstaende[p] == abstaende[static_cast<std::size_t>(bilder[0])]) {
            bilder.push_back(static_cast<int>(p));
        }
    }
    return bilder;
}

// "Zeile 1, Spalte 2".
std::string zellenName(int zelle) {
    return "Zeile " + std::to_string(zelle / cellsPerRow + 1) + ", Spalte " +
           std::to_string(zelle % cellsPerRow + 1);
}

// The lines under the pictures of one recall. A state that comes again is told once.
class abrufZeilen : public watch::textView<abrufSchritt> {
  public:
    explicit abrufZeilen(const abrufSchau& schau) : schau_(schau) {}

    std::string text(const abrufSchritt& s) override {
        // Kept before the check of zeilen, because a recall watched for its picture alone prints
        // no lines but still needs its states.
        if (schau_.verlauf != nullptr) {
            merken(s);
        }
        if (!schau_.zeilen) {
            return "";
        }
        // Must return before the pointers are used: a state of this kind carries only the number
        // of the picture, its bild and geaendert are null.
        if (s.was == abrufSchritt::art::gefunden) {
            return gefundenZeile(s.gefunden, eingabeAbstaende_);
        }
        const neuronet& netz = schau_.netz;
        const std::vector<bool>& geaendert = *s.geaendert;
        const int geaendertZahl =
            static_cast<int>(std::count(geaendert.begin(), geaendert.end(), true));
        std::vector<int> abstaende;
        for (int p = 0; p < netz.patternTotal(); ++p) {
            abstaende.push_back(abstand(*s.bild, netz.patternAt(p)));
        }
        // Kept for gefundenZeile, which compares the picture found with the input and not with the
        // last pass.
        if (s.durchlauf == 0) {
            eingabeAbstaende_ = abstaende;
        }
        std::string zeilen = energieZeile(netz.energie(*s.bild), geaendertZahl, abstaende) +
                             naechstesZeile(abstaende);
        // The input was made by no pass, so it has no order to tell.
        if (netz.variante() == abrufVariante::einzeln && s.durchlauf > 0) {
            zeilen += reihenfolgeZeile(netz.reihenfolge());
        }
        std::vector<int> jetzt;
        for (int j = 0; j < s.bild->size(); ++j) {
            jetzt.push_back(s.bild->value(j));
        }
        // The index in gezeigt_ serves as the pass number, which holds because each pass, the
        // input as 0, adds one entry. If pass 4 shows the picture of pass 2, frueher is 2 and the
        // net swings between 4 - 2 = 2 states.
        for (std::size_t frueher = 0; !wiederholt_ && frueher < gezeigt_.size(); ++frueher) {
            if (gezeigt_[frueher] == jetzt) {
                zeilen += wiederholungZeile(static_cast<int>(frueher), s.durchlauf);
                wiederholt_ = true;
                // Back at the state before last: the cells this pass changed change in every
                // pass, all of them at once.
                if (s.durchlauf - static_cast<int>(frueher) == 2) {
                    std::vector<int> kippend;
                    for (std::size_t j = 0; j < geaendert.size(); ++j) {
                        if (geaendert[j]) {
                            kippend.push_back(static_cast<int>(j));
                        }
                    }
                    zeilen += pendelZeilen(kippend);
                }
            }
        }
        // Added only after the search, or every picture would match itself.
        gezeigt_.push_back(jetzt);
        // The input prints no sums, since markiert leaves all its flags false. The terms hang on
        // the sums: terme without summen shows nothing.
        if (schau_.summen) {
            // Each neuron still holds the picture before the pass as its inputs.
            for (std::size_t j = 0; j < geaendert.size(); ++j) {
                if (geaendert[j]) {
                    const neuron& n = netz.neuronAt(static_cast<int>(j));
                    zeilen += summenZeile(static_cast<int>(j), n.summe());
                    zeilen += schau_.terme ? termeZeile(n) : "";
                }
            }
        }
        return zeilen;
    }

    // Notes the mode for judge, which is not told it; hence selbst_ is mutable in a const method.
    // judge must therefore come after the askAfter of the same recall, or it would name the
    // flipping cells to a learner who makes the passes.
    std::vector<watch::question> askAfter(const abrufSchritt& s,
                                          watch::learning mode) const override {
        selbst_ = mode == watch::learning::doing;
        return abrufZeilenFragen(schau_.netz, s, mode);
    }
    watch::verdict judge(const abrufSchritt& s, const watch::question& q,
                         const std::string& antwort) const override {
        return abrufUrteil(schau_.netz, s, q, antwort, !selbst_);
    }

    // --schritt waits before every further pass.
    bool waitsAfter(const abrufSchritt& s) const override {
        return s.was == abrufSchritt::art::durchlauf && !s.letzter;
    }

  private:
    // Call it only with schau_.verlauf set. The pictures are copied as plain values, because the
    // state only points to them, and entry i is the picture of pass i, from which verlaufsBild
    // takes its names.
    void merken(const abrufSchritt& s) {
        if (s.was == abrufSchritt::art::gefunden) {
            schau_.verlauf->gefunden = s.gefunden;
            return;
        }
        std::vector<int> zellen;
        for (int j = 0; j < s.bild->size(); ++j) {
            zellen.push_back(s.bild->value(j));
        }
        schau_.verlauf->bilder.push_back(std::move(zellen));
    }

    // Only a reference: the abrufSchau that made this view must outlive it.
    const abrufSchau& schau_;
    std::vector<int> eingabeAbstaende_;     // the input's distance to each stored picture
    std::vector<std::vector<int>> gezeigt_; // every picture shown so far
    // Once the net runs in a circle every later state matches an earlier one; this flag ends the
    // search after the first match.
    bool wiederholt_ = false;
    // The learner makes the passes: a verdict must not name the cells that flip.
    mutable bool selbst_ = false;
};

} // namespace

// A const array at namespace scope would be local to this file; the extern declaration in the
// included header is what lets others link to it.
const char gewichteWorte[] =
    "nach dem Lernen die Gewichte zeigen, eine Zeile und eine Spalte je Zelle; mit --schritt dazu "
    "jede gewichtete Summe als ihre Terme: Gewicht mal Wert (-1 oder +1) jeder Zelle davor";

// This text describes what the line functions print, so a change to their wording or to the
// threshold in summenZeile has to be made here too.
const char bildWorte[] =
    "Energie, geaenderte Zellen und Abstand zu jedem gelernten Bild, die in\n"
    "der Reihenfolge des Lernens von 1 an zaehlen; das naechste gelernte Bild;\n"
    "einmal, wenn ein Zustand wiederkehrt, zwischen wie vielen Zustaenden das\n"
    "Netz pendelt, und welche Zellen dabei zugleich kippen; nach \"gefunden!\"\n"
    "das gefundene Bild. Mit --schritt dazu jede geaenderte Zelle mit der\n"
    "gewichteten Summe ihres Neurons ueber das Bild davor: unter 0 wird sie\n"
    "weiss (0), sonst dunkel (1). Mit --variante=einzeln nennt \"Reihenfolge\"\n"
    "die Zellen (Zeile,Spalte) eines Durchlaufs in der Folge, in der sie sich\n"
    "erneuern, jede nach dem Bild, wie die Zellen vor ihr es liessen.";

// With energy -24, two changed cells and distances 4 and 6: "Energie: -24  geaendert: 2  Abstand:
// 4 6". Without stored pictures the line ends after "Abstand:".
std::string energieZeile(long long energie, int geaendert, const std::vector<int>& abstaende) {
    std::string line = "Energie: " + std::to_string(energie) +
                       "  geaendert: " + std::to_string(geaendert) + "  Abstand:";
    for (const int d : abstaende) {
        line += " " + std::to_string(d);
    }
    return line + "\n";
}

std::string naechstesZeile(const std::vector<int>& abstaende) {
    const std::vector<int> bilder = naechste(abstaende);
    if (bilder.empty()) {
        return "";
    }
    // All pictures in the list share one distance, so that of the first stands for all.
    return std::string(bilder.size() == 1 ? "Naechstes gelerntes Bild: "
                                          : "Naechste gelernte Bilder: ") +
           bildnummern(bilder) + " (Abstand " +
           std::to_string(abstaende[static_cast<std::size_t>(bilder[0])]) + ")\n";
}

// Expects frueher < jetzt. A difference of 1 means that the pass gave back its own input, so the
// net stands still; a greater one is the number of states in the circle. The last pass is
// durchlaufGrenze - 1 because the input counts as pass 0, as in abrufEnde.
std::string wiederholungZeile(int frueher, int jetzt) {
    const std::string wie = frueher == 0 ? "Zustand wie bei der Eingabe"
                                         : "Zustand wie nach Durchlauf " + std::to_string(frueher);
    const std::string ende =
        ", also endet die Suche erst nach Durchlauf " + std::to_string(durchlaufGrenze - 1) + "\n";
    if (jetzt - frueher == 1) {
        return wie + ": das Netz bleibt in diesem Zustand\nEr ist kein gelerntes Bild" + ende;
    }
    return wie + ": das Netz pendelt zwischen " + std::to_string(jetzt - frueher) +
           " Zustaenden\nKeiner ist ein gelerntes Bild" + ende;
}

// gefunden must be a valid index into the distances. With distances 8, 10, 6, 4 and gefunden 2,
// the nearest is only index 3, so the last return names Bild 4 with 4 against 6 for Bild 3. With
// 6, 6, 8 and gefunden 1 the tie gives "eines der Bilder 1 und 2".
std::string gefundenZeile(int gefunden, const std::vector<int>& abstaendeDerEingabe) {
    const std::string bild = "Gefunden: Bild " + std::to_string(gefunden + 1);
    const int abstand = abstaendeDerEingabe[static_cast<std::size_t>(gefunden)];
    if (abstand == 0) {
        return bild + ", gleich der Eingabe\n";
    }
    const std::vector<int> bilder = naechste(abstaendeDerEingabe);
    bool unterDenNaechsten = false;
    for (const int p : bilder) {
        unterDenNaechsten = unterDenNaechsten || p == gefunden;
    }
    if (unterDenNaechsten && bilder.size() == 1) {
        return bild + ", das der Eingabe am naechsten war\n";
    }
    if (unterDenNaechsten) {
        return bild + ", eines der Bilder " + bildnummern(bilder) +
               ", die der Eingabe am naechsten waren\n";
    }
    return bild + ", aber der Eingabe am naechsten " +
           (bilder.size() == 1 ? "war Bild " : "waren Bilder ") + bildnummern(bilder) +
           " (Abstand " + std::to_string(abstaendeDerEingabe[static_cast<std::size_t>(bilder[0])]) +
           ", zu Bild " + std::to_string(gefunden + 1) + ": " + std::to_string(abstand) + ")\n";
}

std::string pendelZeilen(const std::vector<int>& zellen) {
    std::string namen;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        namen += (i == 0 ? "" : i + 1 == zellen.size() ? " und " : ", ") + zellenName(zellen[i]);
    }
    // Each sum changes between the two states only by the terms of the cells that flip, the
    // diagonal being 0: each is turned by the others, which flip in the same pass.
    return "In jedem Durchlauf kippen zugleich: " + namen + "\n" +
           (zellen.size() == 2 ? "Jede richtet sich nach der anderen, wie sie vor dem Durchlauf "
                                 "stand\n"
                               : "Jede richtet sich nach den anderen, wie sie vor dem Durchlauf "
                                 "standen\n");
}

std::string reihenfolgeZeile(const std::vector<int>& zellen) {
    std::string text = "Reihenfolge:";
    for (const int zelle : zellen) {
        text += " " + std::to_string(zelle / cellsPerRow + 1) + "," +
                std::to_string(zelle % cellsPerRow + 1);
    }
    return text + "\n";
}

// A sum of exactly 0 makes the cell dark, the same rule as in naechsterDurchlauf. The text must
// end with exactly one line end, since warum in abruffragen.cpp cuts off the last character to go
// on with the sentence.
std::string summenZeile(int zelle, int summe) {
    return zellenName(zelle) + ": gewichtete Summe " + std::to_string(summe) +
           (summe < 0 ? " < 0, also 0\n" : " >= 0, also 1\n");
}

// Reads the inputs the neuron holds now, so it must run before they are replaced by the next
// picture. Terms 0, -2 and 4 give "  = 0 - 2 + 4 = 2": the first keeps its own sign, later ones
// turn it into the operator.
std::string termeZeile(const neuron& n) {
    std::string text = "  =";
    for (int k = 0; k < n.size(); ++k) {
        // Wrapping as the sum does, for file values far from 0 and 1.
        const int term = static_cast<int>(static_cast<std::uint32_t>(n.weight(k)) *
                                          static_cast<std::uint32_t>(n.input(k)));
        const std::string zahl = std::to_string(term);
        if (k == 0) {
            text += " " + zahl;
        } else if (term < 0) {
            // The minus is cut from the text rather than the number negated, which would overflow
            // for the smallest int.
            text += " - " + zahl.substr(1);
        } else {
            text += " + " + zahl;
        }
    }
    return text + " = " + std::to_string(n.summe()) + "\n";
}

std::string gewichteTabelle(const neuronet& netz) {
    // Wide enough for the name of a cell and for every weight.
    std::size_t breite = 3;
    for (int j = 0; j < netz.size(); ++j) {
        for (int k = 0; k < netz.size(); ++k) {
            breite = std::max(breite, std::to_string(netz.neuronAt(j).weight(k)).size());
        }
    }
    // Sets text to the right in a column of breite plus one space: with breite 3, "-2" gets 3 + 1
    // - 2 = 2 spaces. The min keeps the unsigned difference from wrapping for a longer text, which
    // still gets one space.
    const auto rechts = [breite](const std::string& text) {
        return std::string(breite + 1 - std::min(breite, text.size()), ' ') + text;
    };
    const auto name = [](int zelle) {
        return std::to_string(zelle / cellsPerRow + 1) + "," +
               std::to_string(zelle % cellsPerRow + 1);
    };
    // The three spaces stand over the row names such as "1,2", so that each column name lies above
    // its weights.
    std::string text = "Gewichte (Zeile,Spalte der Zellen):\n" + std::string(3, ' ');
    for (int k = 0; k < netz.size(); ++k) {
        text += rechts(name(k));
    }
    text += "\n";
    for (int j = 0; j < netz.size(); ++j) {
        text += name(j);
        for (int k = 0; k < netz.size(); ++k) {
            text += rechts(std::to_string(netz.neuronAt(j).weight(k)));
        }
        text += "\n";
    }
    return text + "\n";
}

// Returns false only where the file gave no number; a picture that could not be written is
// reported but still counts as a recall done. The quiet terminal mode lasts until the function
// returns, as stille lives that long.
bool abrufen(neuronet& netz, muster& probe, const char* name, const watch::options& zuschauen,
             bool gewichte, const watch::quizPlan& fragen, bool& ergebnisFehlt,
             const std::string& bild) {
    // Keys typed during the recall would otherwise show in its pictures.
    const console::scopedMode stille(console::terminalMode::quiet);
    // A file without a single number holds no picture to recall: it is refused as one that
    // cannot be read.
    if (bildLesen(probe, name) == 0) {
        std::fputs("Fehler beim Einlesen der RauschDatei!\n", stderr);
        return false;
    }
    // Each recall waits after its passes anew, until q. A recall for its picture is watched
    // even where nothing is shown.
    watch::plan plan = watch::planFor(zuschauen, false, fragen);
    abrufVerlauf verlauf;
    // Taken before the plan is changed for the picture, so that it tells what the options asked
    // for; it becomes zeilen and keeps the lines away from a recall watched only for its picture.
    const bool gezeigt = !plan.plain();
    if (!bild.empty()) {
        plan.count = true;
    }
    // The values fill abrufSchau by position: netz, summen, terme, verlauf, zeilen. A change in
    // the order of its fields must be followed here. verlauf is declared before the run because
    // the view writes into it through this pointer.
    watch::run<abrufSchau> abruf(plan,
                                 {netz, zuschauen.startPaused, gewichte && zuschauen.startPaused,
                                  bild.empty() ? nullptr : &verlauf, gezeigt});
    abruf([&](auto& beobachter) { netz.identify(probe, beobachter); });
    // Joined with the old value, so that a later recall without trouble does not wipe out an
    // earlier failure.
    ergebnisFehlt = ergebnisFehlt || abruf.resultsFailed();
    if (!bild.empty()) {
        const std::string fehler =
            watch::writeSnapshot(verlaufsBild(verlauf, netz), bild,
                                 "assocmem: Abruf von " + std::string(name), "assocmem");
        if (!fehler.empty()) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
        } else {
            std::printf("Bild des Abrufs in \"%s\" geschrieben\n", visibleText(bild).c_str());
        }
    }
    return true;
}

console::frame verlaufsBild(const abrufVerlauf& verlauf, const neuronet& netz) {
    // A cell two characters wide, as the dialogue prints it; a grid and its name a block.
    constexpr int zellenBreite = 2;
    constexpr int abstand = 3;
    constexpr int zeilenBreite = 80;
    constexpr console::attribute dunkel = 0x80;
    struct block {
        std::string name;
        std::vector<int> zellen;
    };
    std::vector<block> bloecke;
    for (std::size_t i = 0; i < verlauf.bilder.size(); ++i) {
        bloecke.push_back({i == 0 ? std::string("Eingabe") : "Durchlauf " + std::to_string(i),
                           verlauf.bilder[i]});
    }
    // Without a find gefunden is still -1, and the picture ends with the last pass.
    if (verlauf.gefunden >= 0) {
        const muster& gelernt = netz.patternAt(verlauf.gefunden);
        std::vector<int> zellen;
        for (int j = 0; j < gelernt.size(); ++j) {
            zellen.push_back(gelernt.value(j));
        }
        bloecke.push_back({"Gefunden: Bild " + std::to_string(verlauf.gefunden + 1), zellen});
    }
    // A block is as wide as its grid or the longest name, whichever is more: the grid takes 4 * 2
    // = 8 columns, "Gefunden: Bild 3" takes 16.
    int breite = cellsPerRow * zellenBreite;
    for (const block& b : bloecke) {
        breite = std::max(breite, static_cast<int>(b.name.size()));
    }
    // The last block in a row needs no gap after it, so one gap is added to the width: for blocks
    // of 16, 83 / 19 = 4, and 4 * 16 + 3 * 3 = 73 fits 80. At least 1, or the loop below would
    // never advance.
    const int jeZeile = std::max(1, (zeilenBreite + abstand) / (breite + abstand));
    console::frame out;
    for (std::size_t von = 0; von < bloecke.size(); von += static_cast<std::size_t>(jeZeile)) {
        const std::size_t bis = std::min(bloecke.size(), von + static_cast<std::size_t>(jeZeile));
        for (std::size_t b = von; b < bis; ++b) {
            out.put(bloecke[b].name);
            out.blanks(breite - static_cast<int>(bloecke[b].name.size()) + abstand);
        }
        out.endLine();
        for (int zeile = 0; zeile < cellsPerRow; ++zeile) {
            for (std::size_t b = von; b < bis; ++b) {
                for (int spalte = 0; spalte < cellsPerRow; ++spalte) {
                    const std::size_t j = static_cast<std::size_t>(zeile * cellsPerRow + spalte);
                    // A picture with fewer cells than the grid shows the rest as 0 instead of
                    // being read past its end.
                    const bool an = j < bloecke[b].zellen.size() && bloecke[b].zellen[j] > 0;
                    // A dark cell for 1, its digit too, so that it reads without colours.
                    out.color(an ? dunkel : console::normalAttribute);
                    out.put(an ? " 1" : " 0");
                }
                // Back to the normal colour first, or the gap after a dark cell would be dark too.
                out.color(console::normalAttribute);
                out.blanks(breite - cellsPerRow * zellenBreite + abstand);
            }
            out.endLine();
        }
        out.endLine();
    }
    return out;
}

// Defined here because abrufZeilen is known only inside this file.
std::unique_ptr<watch::textView<abrufSchritt>> abrufSchau::text() const {
    return std::make_unique<abrufZeilen>(*this);
}

} // namespace assocmem
