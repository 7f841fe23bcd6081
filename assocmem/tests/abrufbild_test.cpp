#include "abrufanzeige.h"
#include "neuronet.h"
#include "rauschreihe.h"

#include "common/console/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace assocmem {
namespace {

// A recall's picture: each state a grid of 4 x 4 under its name, side by side, the cells
// that are 1 dark and written 1, those that are 0 light and written 0, as the dialogue
// prints them; the stored picture found last.
TEST(AbrufBild, DrawsEachStateAsAGridUnderItsNameAndTheStoredPictureFound) {
    neuronet netz(netzNeuronen, netzBilder);
    ASSERT_TRUE(netz.usable());
    netz.lerneBilder(beispielBilder());
    const std::vector<int>& gelernt = beispielBilder();
    std::vector<int> rahmen(gelernt.begin(), gelernt.begin() + netzNeuronen);
    std::vector<int> eingabe = rahmen;
    eingabe[1] = 0;
    abrufVerlauf verlauf;
    verlauf.bilder = {eingabe, rahmen};
    verlauf.gefunden = 0;

    const console::frame bild = verlaufsBild(verlauf, netz);
    ASSERT_EQ(bild.rows(), 1 + cellsPerRow + 1);
    const std::string kopf = bild.text(0);
    const std::size_t zweites = kopf.find("Durchlauf 1");
    const std::size_t drittes = kopf.find("Gefunden: Bild 1");
    EXPECT_EQ(kopf.find("Eingabe"), 0u);
    ASSERT_NE(zweites, std::string::npos);
    ASSERT_NE(drittes, std::string::npos);
    const std::vector<std::vector<int>> gitter{eingabe, rahmen, rahmen};
    const std::vector<std::size_t> anfang{0, zweites, drittes};
    for (int zeile = 0; zeile < cellsPerRow; ++zeile) {
        const console::frame::line& l = bild.lines()[static_cast<std::size_t>(zeile + 1)];
        for (std::size_t g = 0; g < gitter.size(); ++g) {
            std::string soll;
            for (int spalte = 0; spalte < cellsPerRow; ++spalte) {
                soll += gitter[g][static_cast<std::size_t>(zeile * cellsPerRow + spalte)] > 0
                            ? " 1"
                            : " 0";
            }
            EXPECT_EQ(l.text.substr(anfang[g], soll.size()), soll) << "Gitter " << g;
            for (std::size_t c = 0; c < soll.size(); ++c) {
                EXPECT_EQ(l.colors[anfang[g] + c] != console::normalAttribute,
                          soll[c - c % 2 + 1] == '1')
                    << "Gitter " << g << ", Zeile " << zeile << ", Zeichen " << c;
            }
        }
    }
}

// A recall with many passes wraps its grids into rows that fit 80 columns; one without a
// stored picture found ends with its last pass.
TEST(AbrufBild, WrapsManyPassesIntoRowsOfEightyColumns) {
    neuronet netz(netzNeuronen, netzBilder);
    ASSERT_TRUE(netz.usable());
    netz.lerneBilder(beispielBilder());
    abrufVerlauf verlauf;
    verlauf.bilder.assign(12, std::vector<int>(netzNeuronen, 0));
    const console::frame bild = verlaufsBild(verlauf, netz);
    EXPECT_LE(bild.columns(), 80);
    EXPECT_GT(bild.rows(), 2 * (1 + cellsPerRow));
    std::string alles;
    for (int r = 0; r < bild.rows(); ++r) {
        alles += bild.text(r) + "\n";
    }
    EXPECT_NE(alles.find("Durchlauf 11"), std::string::npos);
    EXPECT_EQ(alles.find("Gefunden"), std::string::npos);
}

} // namespace
} // namespace assocmem
