/*
 * Compares the whole text of a law's line for no, one and several failing sizes.
 */
#include "zaehlreihe.h"

#include <gtest/gtest.h>

namespace {

TEST(ZaehlReiheGesetz, SaysItHeldInEveryRowOrNamesTheRowsWhereItDidNot) {
    EXPECT_EQ(sortcounter::gesetzZeile("Vergleiche = n(n-1)/2", {}),
              "Vergleiche = n(n-1)/2: gilt in jeder Zeile");
    EXPECT_EQ(sortcounter::gesetzZeile("Vertauschungen = Inversionen", {10}),
              "Vertauschungen = Inversionen: gilt nicht bei n = 10");
    // Sizes appear in the order given, and one that comes twice is named twice.
    EXPECT_EQ(sortcounter::gesetzZeile("Vertauschungen = Inversionen", {10, 100, 10}),
              "Vertauschungen = Inversionen: gilt nicht bei n = 10, 100, 10");
}

} // namespace
