// One value of a series' row, as the table, the spreadsheet file and the plots write it: a
// whole number, a decimal fraction with a fixed number of places, or a text such as
// "abgebrochen nach 10 s" where a run gave no number.
//
//   table.row({n, calls, series::cell::fraction(ms, 1), "ja"});
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace series {

class cell {
  public:
    enum class kind { whole, fraction, text };

    // Any whole number (not a truth value, which would read as 0 or 1).
    template <class Whole,
              std::enable_if_t<std::is_integral_v<Whole> && !std::is_same_v<Whole, bool>, int> = 0>
    cell(Whole value) : kind_(kind::whole), whole_(static_cast<std::int64_t>(value)) {}
    cell(const char* words) : kind_(kind::text), text_(words) {}
    cell(std::string words) : kind_(kind::text), text_(std::move(words)) {}

    // A fraction with `places` digits after the decimal comma (0 to 9).
    static cell fraction(double value, int places);

    kind what() const { return kind_; }
    bool isNumber() const { return kind_ != kind::text; }
    // The value of a number as written, a fraction rounded to its places; 0 for a text.
    double number() const;

    // As a German reader writes it: 153760, 12,5 (a decimal comma), or the text itself.
    std::string written() const;

  private:
    cell() = default;

    kind kind_ = kind::text;
    std::int64_t whole_ = 0;
    double fraction_ = 0;
    int places_ = 0;
    std::string text_;
};

// German text in ASCII as the terminal shows it: each umlaut as its vowel and an e, ß as ss.
// The column headers and the plots' names are written with umlauts for the spreadsheet file
// and the SVG picture, which are UTF-8.
std::string asciiText(const std::string& utf8);

} // namespace series
