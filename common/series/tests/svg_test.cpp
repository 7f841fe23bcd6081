#include "common/series/svg.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The "&" is there on purpose: it has to come out as "&amp;", or the document would not be valid
// XML.
const series::chart mazeChart{"Labyrinth: Aufrufe & Groesse", "Groesse k der Tasche",
                              "Aufrufe von sucheWeg"};
// From 16 to 31811194 the values span more than two powers of ten, which puts the y axis on a
// logarithmic scale.
const std::vector<series::point> mazeCalls{{2, 16}, {3, 90}, {4, 2124}, {5, 153760}, {6, 31811194}};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search goes on one character after the last hit, so overlapping hits count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The centres of the points' marks, in the order they stand in the picture.
std::vector<std::pair<double, double>> marks(const std::string& svg) {
    std::vector<std::pair<double, double>> found;
    // Expects cx and cy as the first attributes, in this order and with one blank between. If the
    // drawing code orders them differently, no marks are found. The regex is a named object
    // because the iterator refers to it throughout the loop.
    const std::regex circle("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle);
         it != std::sregex_iterator(); ++it) {
        found.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    }
    return found;
}

// The labels of the y axis' ticks by their height, lowest first.
std::vector<std::pair<double, std::string>> yTicks(const std::string& svg) {
    std::vector<std::pair<double, std::string>> found;
    const std::regex label("<text x=\"92.0\" y=\"([-0-9.]+)\" text-anchor=\"end\">([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label);
         it != std::sregex_iterator(); ++it) {
        found.emplace_back(std::stod((*it)[1]), (*it)[2]);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    return found;
}

TEST(SeriesSvgPlot, IsAStandaloneDocumentOfItsSize) {
    const std::string svg = series::svgPlot(mazeChart, mazeCalls);
    // rfind with position 0 can match at the very start only, so this asks whether the text begins
    // with the XML declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("width=\"800\" height=\"500\""), std::string::npos);
    // "</svg>" and the line end are 7 characters, so nothing may follow the closing tag.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    for (const char* outside :
         {"<script", "href", "url(", "@import", "<image", "<foreignObject", "<style", "onload"}) {
        EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
    }
}

TEST(SeriesSvgPlot, ShowsTheTitleAndTheAxesNamesWithTheLogScaleSaid) {
    const std::string svg = series::svgPlot(mazeChart, mazeCalls);
    EXPECT_EQ(occurrences(svg, ">Labyrinth: Aufrufe &amp; Groesse</"), 2u); // title and heading
    EXPECT_EQ(occurrences(svg, ">Groesse k der Tasche</text>"), 1u);
    EXPECT_EQ(occurrences(svg, ">Aufrufe von sucheWeg (logarithmische Skala)</text>"), 1u);
    // Ticks at powers of ten, in German: from 10 to 100 million.
    for (const char* tick :
         {">10</text>", ">1.000</text>", ">100.000</text>", ">1 Mio</text>", ">100 Mio</text>"}) {
        EXPECT_EQ(occurrences(svg, tick), 1u) << tick;
    }
}

TEST(SeriesSvgPlot, KeepsALinearScaleForValuesWithinTwoPowersOfTen) {
    // 400 / 6 is about 67, less than the factor of 100 that calls for a logarithmic scale.
    const std::string svg = series::svgPlot(mazeChart, {{4, 20}, {5, 6}, {6, 400}});
    EXPECT_EQ(svg.find("logarithmisch"), std::string::npos);
    EXPECT_EQ(occurrences(svg, ">Aufrufe von sucheWeg</text>"), 1u);
    EXPECT_EQ(occurrences(svg, ">0</text>"), 1u); // the y axis starts at zero
}

TEST(SeriesSvgPlot, PutsTheSizesOnALogarithmicAxisWhenTheySpanMoreThanTwoPowersOfTen) {
    const std::string svg =
        series::svgPlot({"Bubblesort", "Anzahl n", "Vergleiche"},
                        {{10, 45}, {100, 4950}, {1000, 499500}, {10000, 49995000}});
    EXPECT_EQ(occurrences(svg, ">Anzahl n (logarithmische Skala)</text>"), 1u);
    const auto centres = marks(svg);
    ASSERT_EQ(centres.size(), 4u);
    // Equal factors of size lie equally far apart.
    EXPECT_NEAR(centres[1].first - centres[0].first, centres[2].first - centres[1].first, 0.2);
    EXPECT_NEAR(centres[2].first - centres[1].first, centres[3].first - centres[2].first, 0.2);
    // Sizes from 10 to 1000 span only two powers of ten: the sizes stay linear.
    EXPECT_EQ(series::svgPlot({"Bubblesort", "Anzahl n", "Vergleiche"}, {{10, 45}, {1000, 499500}})
                  .find("Anzahl n (logarithmische Skala)"),
              std::string::npos);
}

// The sorts of 1, 10 and 1000 values: the single value needs no exchange, and a zero has
// no place on a logarithmic scale.
TEST(SeriesSvgPlot, PutsAZeroUnderALogarithmicAxisBelowABreakInTheAxis) {
    const std::string svg =
        series::svgPlot({"Vertauschungen", "n", "Anzahl"}, {{1, 0}, {10, 29}, {1000, 255998}});
    ASSERT_NE(svg.find("(logarithmische Skala)"), std::string::npos) << svg;
    const std::vector<std::pair<double, std::string>> ticks = yTicks(svg);
    ASSERT_GE(ticks.size(), 3u) << svg;
    EXPECT_EQ(ticks[0].second, "0");
    EXPECT_EQ(ticks[1].second, "10");
    // A label stands 4 below its tick.
    const double zero = ticks[0].first - 4;
    const double scale = ticks[1].first - 4;
    EXPECT_NEAR(marks(svg).front().second, zero, 0.05);
    // Between the zero and the scale the axis has a white gap, with two short strokes
    // across it, one above the other.
    const std::regex gap("<rect x=\"[-0-9.]+\" y=\"([-0-9.]+)\" width=\"6\" height=\"6\" "
                         "fill=\"white\"/>");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(svg, found, gap)) << svg;
    const double gapMiddle = std::stod(found[1]) + 3;
    EXPECT_LT(gapMiddle, zero);
    EXPECT_GT(gapMiddle, scale);
    const std::regex stroke("<line x1=\"([-0-9.]+)\" y1=\"([-0-9.]+)\" x2=\"([-0-9.]+)\" "
                            "y2=\"([-0-9.]+)\" stroke=\"black\" stroke-width=\"1\"/>");
    std::vector<double> across;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), stroke);
         it != std::sregex_iterator(); ++it) {
        if (std::stod((*it)[3]) - std::stod((*it)[1]) > 10) {
            across.push_back((std::stod((*it)[2]) + std::stod((*it)[4])) / 2);
        }
    }
    ASSERT_EQ(across.size(), 2u) << svg;
    EXPECT_NEAR(across[0], gapMiddle - 3, 0.05);
    EXPECT_NEAR(across[1], gapMiddle + 3, 0.05);
}

TEST(SeriesSvgPlot, DrawsAMarkAndALabelPerValueHigherForLargerValues) {
    const std::string svg = series::svgPlot(mazeChart, mazeCalls);
    const auto centres = marks(svg);
    ASSERT_EQ(centres.size(), mazeCalls.size());
    for (std::size_t i = 1; i < centres.size(); ++i) {
        EXPECT_GT(centres[i].first, centres[i - 1].first);
        // In SVG y grows downwards, so a larger value has a smaller y.
        EXPECT_LT(centres[i].second, centres[i - 1].second);
    }
    for (const series::point& p : mazeCalls) {
        // Point labels are written without thousands dots, "2124", while ticks have them, "1.000".
        // Brackets on both sides make the whole label match.
        EXPECT_EQ(occurrences(svg, ">" + p.y.written() + "</text>"), 1u) << p.y.written();
    }
    EXPECT_EQ(occurrences(svg, "<polyline"), 1u);
    // Inside the picture, below the title.
    for (const auto& [x, y] : centres) {
        EXPECT_GT(x, 0);
        EXPECT_LT(x, series::svgWidth);
        EXPECT_GT(y, 40);
        EXPECT_LT(y, series::svgHeight);
    }
}

// Two mazes of the same number of free cells, given after a larger one: the line goes by
// size, and through the two in the order they came.
TEST(SeriesSvgPlot, JoinsThePointsBySizeAndThoseOfOneSizeInTheirOrder) {
    const std::string svg = series::svgPlot(mazeChart, {{6, 300}, {4, 100}, {4, 200}});
    const auto centres = marks(svg);
    ASSERT_EQ(centres.size(), 3u);
    // Marks in the order of the line: the first of size 4 lowest, then the second above it.
    EXPECT_EQ(centres[0].first, centres[1].first);
    EXPECT_GT(centres[0].second, centres[1].second);
    EXPECT_LT(centres[1].first, centres[2].first);
    const std::regex polyline("<polyline points=\"([^\"]*)\"");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(svg, found, polyline)) << svg;
    std::string expected;
    for (const auto& [x, y] : centres) {
        char point[40];
        std::snprintf(point, sizeof point, "%.1f,%.1f", x, y);
        expected += (expected.empty() ? "" : " ") + std::string(point);
    }
    EXPECT_EQ(found[1].str(), expected);
}

TEST(SeriesSvgPlot, SlantsTheLabelsOnlyWhenMoreThanTwelvePointsStandSideBySide) {
    std::vector<series::point> points;
    for (int n = 1; n <= 12; ++n) {
        points.push_back({n, 10 * n});
    }
    EXPECT_EQ(occurrences(series::svgPlot(mazeChart, points), "rotate(-45"), 0u);
    points.push_back({13, 130});
    EXPECT_EQ(occurrences(series::svgPlot(mazeChart, points), "rotate(-45"), 13u);
}

TEST(SeriesSvgPlot, PutsTheEndsOfTheValueAxisAtTheEndsOfThePlottingArea) {
    for (const auto& points : {mazeCalls, std::vector<series::point>{{4, 20}, {5, 6}, {6, 400}}}) {
        const auto ticks = yTicks(series::svgPlot(mazeChart, points));
        ASSERT_GE(ticks.size(), 2u);
        // From the axis at the bottom to the top of the area below the title; each label
        // stands 4 pixels under the height of its tick.
        EXPECT_DOUBLE_EQ(ticks.front().first, series::svgHeight - 80.0 + 4);
        EXPECT_DOUBLE_EQ(ticks.back().first, 72.0 + 4);
    }
}

TEST(SeriesSvgPlot, KeepsALinearChartLinearWhateverItsValuesSpan) {
    const std::string svg = series::svgPlot(
        {"Hopfield-Netz", "gekippte Zellen k", "richtig erkannt (%)", series::scale::linear},
        {{0, series::cell::fraction(100, 1)},
         {9, series::cell::fraction(0.5, 1)},
         {10, series::cell::fraction(0, 1)}});
    EXPECT_EQ(svg.find("logarithmisch"), std::string::npos);
    const auto ticks = yTicks(svg);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().second, "0");
    EXPECT_EQ(ticks.back().second, "100");
}

TEST(SeriesSvgPlot, WritesItsTextsInUtf8) {
    const std::string svg = series::svgPlot({"Damenproblem", "Brettgröße n", "Durchläufe"}, {});
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    EXPECT_EQ(occurrences(svg, ">Brettgröße n</text>"), 1u);
    EXPECT_EQ(occurrences(svg, ">Durchläufe</text>"), 1u);
}

TEST(SeriesSvgPlot, WritesTheNoteOfARunWithoutAValueInPlaceOfItsMark) {
    const std::string svg =
        series::svgPlot(mazeChart, {{5, 153760}, {6, 31811194}, {7, "abgebrochen nach 10 s"}});
    // Three points go in, but the last has a text for a value and so gets no mark.
    EXPECT_EQ(marks(svg).size(), 2u);
    EXPECT_EQ(occurrences(svg, ">abgebrochen nach 10 s</text>"), 1u);
}

TEST(SeriesSvgPlot, DrawsAnEmptyPlotWithItsAxesBeforeTheFirstPoint) {
    const std::string svg = series::svgPlot(mazeChart, {});
    EXPECT_TRUE(marks(svg).empty());
    // Without values there is no span to judge, so the axis keeps its plain name.
    EXPECT_EQ(occurrences(svg, ">Aufrufe von sucheWeg</text>"), 1u);
    EXPECT_EQ(svg.find("<polyline"), std::string::npos);
}

// The labels of the y axis's ticks, from the bottom up.
std::vector<std::string> yTickLabels(const std::string& svg) {
    std::vector<std::string> found;
    for (const auto& [height, label] : yTicks(svg)) {
        found.push_back(label);
    }
    return found;
}

struct Ticks {
    const char* name;
    std::vector<series::point> points;
    std::vector<std::string> labels;
};

void PrintTo(const Ticks& t, std::ostream* os) {
    *os << t.name;
}

class SeriesSvgTicks : public testing::TestWithParam<Ticks> {};

TEST_P(SeriesSvgTicks, AreWrittenInGermanInTheUnitTheirSizeNeeds) {
    EXPECT_EQ(yTickLabels(series::svgPlot(mazeChart, GetParam().points)), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SeriesSvgTicks,
    testing::Values(
        Ticks{"Thousands", {{1, 0}, {2, 4500}}, {"0", "1.000", "2.000", "3.000", "4.000", "5.000"}},
        Ticks{
            "Tenths", {{1, 0}, {2, series::cell::fraction(0.3, 1)}}, {"0,0", "0,1", "0,2", "0,3"}},
        // Values are measured from zero, whatever the smallest is.
        Ticks{"SmallWholeNumbers", {{1, 2}, {2, 3}, {3, 4}}, {"0", "1", "2", "3", "4"}},
        // Five steps of exactly one.
        Ticks{"UpToFive", {{1, 1}, {2, 5}}, {"0", "1", "2", "3", "4", "5"}},
        Ticks{"HalfMillions", {{1, 1000000}, {2, 1400000}}, {"0", "500.000", "1,0 Mio", "1,5 Mio"}},
        // All values zero, as the exchanges of sorted input: the axis still has a height.
        Ticks{"AllZero", {{1, 0}, {2, 0}}, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
        Ticks{"PowersOfTenBelowOne",
              {{1, series::cell::fraction(0.0001, 4)}, {2, series::cell::fraction(0.05, 4)}},
              {"0,0001", "0,001", "0,01", "0,1"}},
        Ticks{"ThousandMillions",
              {{1, 0}, {2, 2500000000LL}},
              {"0", "500 Mio", "1,0 Mrd", "1,5 Mrd", "2,0 Mrd", "2,5 Mrd"}},
        Ticks{"PowersOfTenUpToAHundredThousandMillions",
              {{1, 10}, {2, 12000000000LL}},
              {"10", "100", "1.000", "10.000", "100.000", "1 Mio", "10 Mio", "100 Mio", "1 Mrd",
               "10 Mrd", "100 Mrd"}}),
    testing::PrintToStringParamName());

TEST(SeriesSvgTicks, OfManySizesStartAtARoundStepBelowTheSmallest) {
    // Fifteen sizes from 1000 to 2400: a linear axis, ticks every 500 from 1000.
    std::vector<series::point> points;
    for (int n = 1000; n <= 2400; n += 100) {
        points.push_back({n, n / 10});
    }
    const std::string svg = series::svgPlot(mazeChart, points);
    std::vector<std::string> xTicks;
    const std::regex tick("y=\"440.0\" text-anchor=\"middle\">([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tick); it != std::sregex_iterator();
         ++it) {
        xTicks.push_back((*it)[1]);
    }
    EXPECT_EQ(xTicks, (std::vector<std::string>{"1.000", "1.500", "2.000", "2.500"}));
}

class SeriesSvgFile : public InScratchDirectory {
  protected:
    // The bytes as the platform writes text: "\r\n" line ends on Windows.
    static std::string lines(const std::string& text) {
        ScratchFile asText("", FileMode::text);
        std::fputs(text.c_str(), asText);
        setFileMode(asText, FileMode::binary);
        std::rewind(asText);
        return asText.rest();
    }
    // Every name in the folder, so that a file left beside the plot shows.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory())) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

    // The time the file sees; the test moves it.
    std::chrono::steady_clock::time_point now_{};
    series::svgFile::clock clock() {
        return [this] { return now_; };
    }
};

TEST_F(SeriesSvgFile, HoldsTheWholePlotOfThePointsSoFarAfterEachPointThatComesLateEnough) {
    write("plot.svg", "alt");
    series::svgFile svg("plot.svg", mazeChart, clock());
    EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, {})));
    std::vector<series::point> sofar;
    for (const series::point& p : mazeCalls) {
        svg.add(p);
        sofar.push_back(p);
        EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, sofar)));
        EXPECT_EQ(names(), std::vector<std::string>{"plot.svg"});
        now_ += series::svgRewriteInterval;
    }
    EXPECT_TRUE(svg.finish());
    EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, mazeCalls)));
    EXPECT_EQ(svg.error(), "");
}

TEST_F(SeriesSvgFile, RewritesAtMostOnceAnIntervalAndWritesWhatWaitsAtTheEnd) {
    series::svgFile svg("plot.svg", mazeChart, clock());
    const std::vector<series::point> first{mazeCalls[0]};
    // The first point is written at once, the next two come too soon after it.
    svg.add(mazeCalls[0]);
    now_ += series::svgRewriteInterval / 2;
    svg.add(mazeCalls[1]);
    now_ += series::svgRewriteInterval / 2 - std::chrono::milliseconds(1);
    svg.add(mazeCalls[2]);
    EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, first)));
    // A whole interval after the last rewrite, a point brings the waiting ones with it.
    now_ += std::chrono::milliseconds(1);
    svg.add(mazeCalls[3]);
    const std::vector<series::point> four(mazeCalls.begin(), mazeCalls.begin() + 4);
    EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, four)));
    // One that comes too soon waits for the end.
    svg.add(mazeCalls[4]);
    EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, four)));
    EXPECT_TRUE(svg.finish());
    EXPECT_EQ(read("plot.svg"), lines(series::svgPlot(mazeChart, mazeCalls)));
    EXPECT_EQ(names(), std::vector<std::string>{"plot.svg"});
}

TEST_F(SeriesSvgFile, ReportsAFolderThatTakesNoFileAndWritesNothingMore) {
    series::svgFile svg("fehlt/plot.svg", mazeChart, clock());
    EXPECT_FALSE(svg.good());
    EXPECT_EQ(svg.error(), "den Ordner gibt es nicht");
    svg.add({2, 16});
    EXPECT_FALSE(svg.finish());
    EXPECT_EQ(svg.error(), "den Ordner gibt es nicht");
    EXPECT_TRUE(std::filesystem::is_empty(directory()));
}

TEST_F(SeriesSvgFile, ReportsAFileThatCannotBeReplacedAndLeavesNothingBeside) {
    // A folder where the plot should be cannot be replaced by a file.
    std::filesystem::create_directory(directory() / "plot.svg");
    series::svgFile svg("plot.svg", mazeChart, clock());
    EXPECT_FALSE(svg.good());
    EXPECT_EQ(svg.error(), "ist ein Ordner");
    EXPECT_EQ(names(), std::vector<std::string>{"plot.svg"});
    EXPECT_TRUE(std::filesystem::is_directory(directory() / "plot.svg"));
}

// The family's calls with and without memory: a line for each, the second grey and dashed,
// circles for the first curve's points and squares for the second's, and a legend that
// names both with their marks above the plot.
TEST(SeriesSvgPlot, DrawsACurveForEachVariantWithItsOwnMarksAndALegend) {
    series::chart vergleich = mazeChart;
    vergleich.curves = {"klassisch", "merken"};
    const std::vector<series::point> points{
        {1, 8, 0},    {1, 8, 1},  {2, 16, 0},     {2, 13, 1}, {3, 90, 0},       {3, 20, 1},
        {4, 2124, 0}, {4, 29, 1}, {5, 153760, 0}, {5, 40, 1}, {6, 31811194, 0}, {6, 53, 1}};
    const std::string svg = series::svgPlot(vergleich, points);
    EXPECT_EQ(occurrences(svg, "<polyline"), 2u);
    EXPECT_EQ(occurrences(svg, "stroke-dasharray=\"7,4\""), 2u); // the line and its sample
    // Six points and the legend's sample of each.
    EXPECT_EQ(marks(svg).size(), 7u);
    EXPECT_EQ(occurrences(svg, "width=\"8\" height=\"8\""), 7u);
    EXPECT_EQ(occurrences(svg, ">klassisch</text>"), 1u);
    EXPECT_EQ(occurrences(svg, ">merken</text>"), 1u);
    // Only greys and black.
    const std::regex colour("(stroke|fill)=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), colour);
         it != std::sregex_iterator(); ++it) {
        const std::string c = (*it)[2];
        const bool grey = c == "black" || c == "white" || c == "none" ||
                          (c.size() == 7 && c[0] == '#' && c.substr(1, 2) == c.substr(3, 2) &&
                           c.substr(3, 2) == c.substr(5, 2));
        EXPECT_TRUE(grey) << c;
    }
    // The square of k = 6 lies far below the circle of k = 6, at the same x; its label under
    // it, the circle's above.
    const std::regex square("<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"8\"");
    std::vector<std::pair<double, double>> squares;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), square);
         it != std::sregex_iterator(); ++it) {
        squares.emplace_back(std::stod((*it)[1]) + 4, std::stod((*it)[2]) + 4);
    }
    ASSERT_EQ(squares.size(), 7u);
    const auto circles = marks(svg);
    EXPECT_DOUBLE_EQ(squares.back().first, circles.back().first);
    EXPECT_GT(squares.back().second, circles.back().second + 100);
    const std::regex label53("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>53</text>");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, label53));
    EXPECT_GT(std::stod(m[2]), squares.back().second);
    // The legend's sample comes first, between the title and the plot; the points below it.
    EXPECT_GT(circles.front().second, 40.0);
    for (std::size_t i = 1; i < circles.size(); ++i) {
        EXPECT_GT(circles[i].second, circles.front().second + 20) << circles[i].first;
    }
}

// Where the second curve runs above the first (assocmem's right recalls one neuron at a
// time), its labels go above its points and the first curve's below, so that the two never
// overlap; at equal values the first curve's stays above.
TEST(SeriesSvgPlot, PutsTheLabelOfTheHigherCurveAboveItsPointAndTheLowerBelow) {
    series::chart vergleich{"Hopfield-Netz: richtig erkannt (%)", "k", "richtig erkannt (%)",
                            series::scale::linear};
    vergleich.curves = {"klassisch", "einzeln"};
    const std::vector<series::point> points{{0, 100, 0}, {0, 100, 1}, {1, 91, 0},
                                            {1, 95, 1},  {2, 73, 0},  {2, 83, 1}};
    const std::string svg = series::svgPlot(vergleich, points);
    // The label of a value and the mark it belongs to, as the picture places them.
    const auto labelY = [&](const std::string& value) {
        const std::regex label("<text x=\"[-0-9.]+\" y=\"([-0-9.]+)\" font-size=\"11\"[^>]*>" +
                               value + "</text>");
        std::smatch m;
        EXPECT_TRUE(std::regex_search(svg, m, label)) << value;
        return m.empty() ? 0.0 : std::stod(m[1]);
    };
    const std::vector<std::pair<double, double>> circles = marks(svg);
    ASSERT_EQ(circles.size(), 4u); // the legend's sample, then k = 0, 1, 2
    // klassisch below its circle at k = 1 and 2, einzeln above the label of klassisch there.
    EXPECT_GT(labelY("91"), circles[2].second);
    EXPECT_GT(labelY("73"), circles[3].second);
    EXPECT_LT(labelY("95"), circles[2].second);
    EXPECT_LT(labelY("83"), circles[3].second);
    // At k = 0 both are 100: one label above, one below.
    const std::regex hundert(
        "<text x=\"[-0-9.]+\" y=\"([-0-9.]+)\" font-size=\"11\"[^>]*>100</text>");
    std::vector<double> ys;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), hundert);
         it != std::sregex_iterator(); ++it) {
        ys.push_back(std::stod((*it)[1]));
    }
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_LT(std::min(ys[0], ys[1]), circles[1].second);
    EXPECT_GT(std::max(ys[0], ys[1]), circles[1].second);
}

} // namespace
