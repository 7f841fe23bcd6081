// Watching the placement search: its picture on the terminal, its trace words, its progress
// line and its count lines, all fed by the steps and counts of damenbeobachter.h, so that
// they cannot disagree.
#pragma once

#include "damenbeobachter.h"
#include "damenproblem.h"

#include "common/watch/lesson.h"
#include "common/watch/player.h"
#include "common/watch/run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace queens {

// Why the search made a step, read from the board right after it.
struct damenGrund {
    // The queen of the step, counted from 1 in the order the standing queens were set.
    std::int32_t dame = 0;
    // A placement: the free cell this queen stood on before, tried without success, after
    // which the scan went on; -1 when the scan came from row 1, column 1 and this is the
    // first free cell.
    std::int32_t vorherC = -1;
    std::int32_t vorherR = -1;
    // A removal: the free cells the next queen had with this one standing; the search has
    // tried every one without success, or there was none.
    std::int32_t freieFelder = 0;
    // The rows the scan went over: from `von` for a placement, from `von` to `bis` (counted
    // from 0) for the next queen's cells of a removal. One queen a row scans only some.
    std::int32_t von = 0;
    std::int32_t bis = -1;
    bool zeilenweise = false;
};

// A queen on (c, r) attacks (x, y): the same column, row or diagonal.
bool bedroht(std::int32_t c, std::int32_t r, std::int32_t x, std::int32_t y);

// The reason for a step, from the board of n columns and m rows as the step left it. One
// queen a row (`zeilenweise`), the scan begins in row `ab` (counted from 0), the row after
// the queen set before.
damenGrund grundDesZugs(const brett& feld, std::int32_t n, std::int32_t m, const damenZug& zug,
                        damenVariante variante = damenVariante::klassisch, std::int32_t ab = 0,
                        std::int32_t anzahl = 0);

// The reason in words, for the step of the `anzahl` queens asked for.
std::string grundText(const damenZug& zug, const damenGrund& grund, std::int32_t anzahl);

// The standing queens, `damen` of them, are a set the search was done with at step
// `schritt`: in words.
std::string wiederholungText(std::size_t damen, long long schritt);

// A text as the panel shows it: in lines no wider than the panel, broken at blanks.
std::vector<std::string> panelZeilen(const std::string& text);

// The sets of queens the search is done with: the last queen of the set was taken back, so
// every way on from it was tried. The search builds such a set again in other orders, and
// each time it tries in vain what it tried before. At most `grenze` sets are kept; a set
// done with later is not known.
class erledigteMengen {
  public:
    // The sets the picture keeps at most: some megabytes.
    static constexpr std::size_t grenzeImBild = 100000;

    explicit erledigteMengen(std::size_t grenze) : grenze_(grenze) {}
    // The set of `damen` (cells counted row by row, maxBoardSize to a row, in any order) was
    // done with at step `schritt`; a set known already keeps its first step.
    void merken(const std::vector<std::int32_t>& damen, long long schritt);
    // The step at which the search was done with this set, when that was before `schritt`;
    // else 0.
    long long erledigtBei(const std::vector<std::int32_t>& damen, long long schritt) const;
    // The first step whose set found no room, or 0 while there is room.
    long long vollAb() const { return vollAb_; }

  private:
    // A set as 128 bits, the same in any order of its queens: for each half, the exclusive or
    // of a random number for each cell. Two of the sets a search meets share it by chance
    // with a probability far below one in 10^20.
    struct schluessel {
        std::uint64_t a;
        std::uint64_t b;
        bool operator==(const schluessel& other) const { return a == other.a && b == other.b; }
    };
    struct streuung {
        std::size_t operator()(const schluessel& s) const { return static_cast<std::size_t>(s.a); }
    };
    static schluessel schluesselVon(const std::vector<std::int32_t>& damen);

    std::unordered_map<schluessel, long long, streuung> mengen_;
    std::size_t grenze_;
    long long vollAb_ = 0;
};

// The board on the screen: the queens standing at the step shown, in the order they were
// set, and the sets the search is done with. A step forward or back changes only the list
// of queens; the board of counts is made from it when a frame is drawn.
class damenBild : public watch::view<damenZug> {
  public:
    // The panel's lines for the reason of a step and for a repeat.
    static constexpr int grundZeilen = 3;
    static constexpr int wiederholungZeilen = 2;

    // `vorgegeben` of the queens on `feld` were given before the search (--gesetzt).
    damenBild(const brett& feld, std::int32_t n, std::int32_t m, std::int32_t anzahl,
              std::size_t grenze = erledigteMengen::grenzeImBild,
              damenVariante variante = damenVariante::klassisch, std::int32_t vorgegeben = 0);
    void forward(const damenZug& zug) override;
    void back(const damenZug& zug) override;
    void draw(console::frame& out, const watch::playerState& state, const damenZug* zug) override;
    std::vector<console::windowSize> sizes() const override;
    bool matters(const damenZug& zug) const override { return !zug.gesetzt && !zug.ende; }
    std::string legend() const override;
    // Where the next queen goes, or whether one is taken back (damenfragen.cpp).
    std::vector<watch::question> ask(const damenZug& zug, watch::learning mode) const override;
    watch::verdict judge(const damenZug& zug, const watch::question& q,
                         const std::string& antwort) const override;

    // Placements so far that built a set of queens again that the search was done with.
    long long wiederholungen() const { return wiederholt_; }

  private:
    // The standing queens' set is one the search was done with before the step shown:
    // the step it was done with it, else 0.
    long long erledigtBei() const;
    // The placement just shown built such a set again.
    bool wiederholt() const;
    void dazu(const damenZug& zug);
    void weg();

    brett anfang_; // the board the search began on
    brett feld_;   // the board of the step drawn
    std::int32_t n_;
    std::int32_t m_;
    std::int32_t anzahl_;
    damenVariante variante_;
    std::int32_t vorgegeben_;
    std::vector<std::int32_t> damen_; // the standing queens, in the order set
    // How many of them stand before the queen set before them, in the search's scan order.
    std::int32_t rueckwaerts_ = 0;
    long long schritt_ = 0; // the step the board shows
    // Where the innermost call's scan goes on, as a queen's cell is counted (r * maxBoardSize
    // + c): after a queen set, a new call begins at the first cell; after one taken back, its
    // call goes on behind her cell. Kept by forward for the step a question is asked at.
    std::int32_t weiterAb_ = 0;
    erledigteMengen erledigt_;
    long long wiederholt_ = 0;
};

// The search as the watch layer runs it: anzahl queens on the board of n columns and m rows.
struct damenSuche {
    using types = watch::types<damenZug, damenStand, keinBeobachter, damenBeobachter>;

    // What the help says of watching the search, and where the key s of the picture goes.
    static constexpr watch::pictureTexts texts{
        "die Suche Schritt fuer Schritt zeigen: im Terminal als Bild, sonst\n"
        "eine Zeile je Schritt: setzen ZEILE SPALTE, nehmen ZEILE SPALTE",
        "nach der Suche zeigen: Aufrufe von dame, gesetzte und genommene\n"
        "Damen, Zeit der Suche (ohne die Zeit des Bildes)",
        {"naechste Ruecknahme", "zur naechsten Ruecknahme einer Dame"}};

    const brett& feld;
    std::int32_t n;
    std::int32_t m;
    std::int32_t anzahl;
    damenVariante variante = damenVariante::klassisch;
    // Queens on the board before the search, which it finishes around them (--gesetzt).
    std::int32_t vorgegeben = 0;

    std::unique_ptr<watch::view<damenZug>> picture() const;
    void trace(watch::traceWriter& out, const damenZug& zug) const;
    std::vector<std::string> progress(const damenStand& stand, long long sekunden) const;
    // The end after the last queen set or taken: the last call of dame, dame(0) when all
    // queens stand, comes after it.
    damenZug endStep(const damenStand& stand) const { return {false, -1, -1, stand, true}; }
    // The same search, of the same variant, on a copy of the board, for the questions
    // spread over it.
    template <class Beobachter>
    void rehearse(Beobachter& beobachter) const {
        brett kopie;
        std::copy(&feld[0][0], &feld[0][0] + maxBoardSize * maxBoardSize, &kopie[0][0]);
        dame(variante, anzahl, kopie, n, m, beobachter);
    }
};

// What the help says of the questions, and the kinds of question a task names.
extern const watch::questionTexts damenFragen;

// The largest board --selbst takes: on a larger one the search makes thousands of steps.
constexpr std::int32_t groessteSelbst = 6;

// A task's input, as the dialogue asks for it: the board ("brett: ZEILEN SPALTEN") and the
// number of queens ("damen").
struct damenAufgabe {
    std::string brett;
    std::int32_t damen = 0;
    std::string gesetzt; // queens given before the search, as --gesetzt takes them
    std::int32_t zeilen = 0;
    std::int32_t spalten = 0;

    void declare(taskFile& datei);
    // Reads the task of --aufgabe, if there is one: an exit status when it is refused.
    std::optional<int> read(watch::lesson& lektion, const watch::learner& lernen);
};

// The counts after the search, one a line; `ohneSuche` says why there was none.
void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche);

} // namespace queens
