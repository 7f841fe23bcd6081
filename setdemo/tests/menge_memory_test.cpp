// What the sets do when the memory for their elements cannot be had.
#include "common/testing/capture.h"
#include "common/testing/failing_allocation.h"
#include "menge.h"
#include "menge_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Through the set's own allocation: a set that cannot get its array has no slots.
bool probeAllocation() {
    return setdemo::menge().getKapazitaet() == 0;
}

namespace setdemo {
namespace {

using Werte = std::vector<int>;

// A set that lost its array is empty, has no slots and is still fully usable.
void pruefeLeerUndBrauchbar(menge& m) {
    EXPECT_EQ(m.getAnzahl(), 0);
    EXPECT_EQ(m.getKapazitaet(), 0);
    EXPECT_EQ(text(m), "M = {  }\n");
    EXPECT_EQ(m.IsElem(0), 0);
    EXPECT_EQ(m.IsPart(menge()), 1);
    EXPECT_EQ(m == menge(), 1);
    EXPECT_EQ(elementeVon(m + 4), Werte{4});
    EXPECT_EQ(elementeVon(m - 4), Werte{});
    EXPECT_EQ(elementeVon(m + mengeAus({1, 2})), (Werte{1, 2}));
    EXPECT_EQ(elementeVon(m / mengeAus({1, 2})), Werte{});
    EXPECT_EQ(elementeVon(mengeAus({1, 2}) - m), (Werte{1, 2}));
    {
        Tastatur tastatur("9\n");
        std::cin >> m;
    }
    EXPECT_EQ(elementeVon(m), Werte{9});
    EXPECT_EQ(m.getKapazitaet(), 1);
}

// Every test here makes array allocations fail; where that cannot be done it is skipped.
class MengeMemory : public AllocationFailureTest {};

TEST_F(MengeMemory, DefaultConstructorReportsAndLeavesAnEmptySet) {
    std::optional<menge> m;
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(0, 1);
                  m.emplace();
                  EXPECT_EQ(fehler.refused(), 1);
              }),
              "Fehler beim Erzeugen!\n");
    pruefeLeerUndBrauchbar(*m);
}

TEST_F(MengeMemory, SizedConstructorReportsAndLeavesAnEmptySet) {
    std::optional<menge> m;
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(0, 1);
                  m.emplace(5);
                  EXPECT_EQ(fehler.refused(), 1);
              }),
              "Fehler beim Erzeugen!\n");
    pruefeLeerUndBrauchbar(*m);
}

TEST(MengeSize, NegativeSizeCannotBeAllocated) {
    std::optional<menge> m;
    EXPECT_EQ(errorsPrintedBy([&] { m.emplace(-1); }), "Fehler beim Erzeugen!\n");
    pruefeLeerUndBrauchbar(*m);
}

TEST_F(MengeMemory, CopyConstructorReportsAndCopiesNothing) {
    const menge quelle = mengeAus({1, 2, 3});
    std::optional<menge> kopie;
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(0, 1);
                  kopie.emplace(quelle);
              }),
              "Fehler im Copy-Konstruktor\n");
    EXPECT_EQ(elementeVon(quelle), (Werte{1, 2, 3}));
    // Assignment grows the empty copy and makes it whole.
    *kopie = quelle;
    EXPECT_EQ(elementeVon(*kopie), (Werte{1, 2, 3}));
    EXPECT_EQ(kopie->getKapazitaet(), 3);
}

TEST(MengeSize, CopyOfASetWithoutArray) {
    std::optional<menge> kopie;
    EXPECT_EQ(errorsPrintedBy([&] {
                  menge ohne(-1);
                  kopie.emplace(ohne);
              }),
              "Fehler beim Erzeugen!\n");
    EXPECT_EQ(kopie->getAnzahl(), 0);
    EXPECT_EQ(kopie->getKapazitaet(), 0);
}

// Growth does not catch: the exception reaches the caller and the set stays as it was.
struct WachstumsFall {
    const char* name;
    std::function<menge()> rechts; // the other operand, made before allocations fail
    int bestehen;                  // allocations that succeed before the failing one
    std::function<void(menge&, const menge&)> wachsen;
};

void PrintTo(const WachstumsFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeGrowthFailure : public MengeMemory, public testing::WithParamInterface<WachstumsFall> {};

TEST_P(MengeGrowthFailure, PassesTheExceptionOnAndKeepsTheSet) {
    menge m = mengeAus({1, 2, 3});
    const menge rechts = GetParam().rechts();
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(GetParam().bestehen, 1);
                  EXPECT_THROW(GetParam().wachsen(m, rechts), std::bad_alloc);
                  EXPECT_EQ(fehler.refused(), 1);
              }),
              "");
    EXPECT_EQ(elementeVon(m), (Werte{1, 2, 3}));
    EXPECT_EQ(m.getKapazitaet(), 3);
}

menge vier() {
    return mengeAus({4});
}

INSTANTIATE_TEST_SUITE_P(
    Growths, MengeGrowthFailure,
    testing::Values(
        WachstumsFall{"Resize", vier, 0, [](menge& m, const menge&) { m.resize(10); }},
        WachstumsFall{"AssignmentFromLarger", [] { return menge(20); }, 0,
                      [](menge& m, const menge& gross) { m = gross; }},
        WachstumsFall{"Input", vier, 0,
                      [](menge& m, const menge&) {
                          Tastatur tastatur("4\n");
                          std::cin >> m;
                      }},
        // The union's result is made (1) and grown to this set's capacity (2); growing
        // it by ten slots for the first element of the right operand fails.
        WachstumsFall{"Union", vier, 2, [](menge& m, const menge& b) { m = m + b; }},
        WachstumsFall{"Intersection", vier, 1, [](menge& m, const menge& b) { m = m / b; }},
        WachstumsFall{"Difference", vier, 1, [](menge& m, const menge& b) { m = m - b; }}),
    testing::PrintToStringParamName());

// When the set an operation starts from cannot get its array, the operation grows it
// afterwards and still gives the right result; only the constructor's text shows.
struct StartFall {
    const char* name;
    std::function<menge(const menge&, const menge&)> op;
    Werte ergebnis;
};

void PrintTo(const StartFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeStartFailure : public MengeMemory, public testing::WithParamInterface<StartFall> {};

TEST_P(MengeStartFailure, ReportsAndStillGivesTheResult) {
    const menge a = mengeAus({1, 2, 3});
    const menge b = mengeAus({3, 4});
    menge ergebnis;
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(0, 1);
                  ergebnis = GetParam().op(a, b);
                  EXPECT_EQ(fehler.refused(), 1);
              }),
              "Fehler beim Erzeugen!\n");
    EXPECT_EQ(elementeVon(ergebnis), GetParam().ergebnis);
    EXPECT_EQ(elementeVon(a), (Werte{1, 2, 3}));
    EXPECT_EQ(elementeVon(b), (Werte{3, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MengeStartFailure,
    testing::Values(
        StartFall{"Union", [](const menge& a, const menge& b) { return a + b; }, {1, 2, 3, 4}},
        StartFall{"Difference", [](const menge& a, const menge& b) { return a - b; }, {1, 2}},
        StartFall{"Intersection", [](const menge& a, const menge& b) { return a / b; }, {3}},
        StartFall{"AddValue", [](const menge& a, const menge&) { return a + 8; }, {1, 2, 3, 8}}),
    testing::PrintToStringParamName());

TEST_F(MengeMemory, AddValuePassesOnASecondFailure) {
    const menge m = mengeAus({1, 2, 3});
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(0, 2);
                  EXPECT_THROW(m + 8, std::bad_alloc);
                  EXPECT_EQ(fehler.refused(), 2);
              }),
              "Fehler beim Erzeugen!\n");
    EXPECT_EQ(elementeVon(m), (Werte{1, 2, 3}));
}

// A result made with the copy constructor that cannot get its array is the empty set.
struct KopieFall {
    const char* name;
    int bestehen;
    std::function<menge(const menge&)> op;
};

void PrintTo(const KopieFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeCopyResultFailure : public MengeMemory, public testing::WithParamInterface<KopieFall> {};

TEST_P(MengeCopyResultFailure, ReportsAndGivesAnEmptySet) {
    const menge m = mengeAus({5, 6, 7});
    // Made from the operation's result itself, not from a copy of it.
    std::unique_ptr<menge> ergebnis;
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(GetParam().bestehen, 1);
                  ergebnis.reset(new menge(GetParam().op(m)));
                  EXPECT_EQ(fehler.refused(), 1);
              }),
              "Fehler im Copy-Konstruktor\n");
    pruefeLeerUndBrauchbar(*ergebnis);
    EXPECT_EQ(elementeVon(m), (Werte{5, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MengeCopyResultFailure,
    testing::Values(KopieFall{"AddPresentValue", 0, [](const menge& m) { return m + 5; }},
                    KopieFall{"AddNewValue", 1, [](const menge& m) { return m + 8; }},
                    KopieFall{"RemoveValue", 0, [](const menge& m) { return m - 5; }}),
    testing::PrintToStringParamName());

TEST_F(MengeMemory, ComparisonWithAFailedCopyReadsNoMissingArray) {
    const menge a = mengeAus({1, 2});
    const menge b = mengeAus({2, 1});
    EXPECT_EQ(errorsPrintedBy([&] {
                  FailingAllocations fehler(0, 1);
                  // The copy of b that the operator gets is empty, so b is no longer seen
                  // as equal.
                  EXPECT_EQ(a != b, 1);
              }),
              "Fehler im Copy-Konstruktor\n");
}

} // namespace
} // namespace setdemo
