// What the sets do when the memory for their elements cannot be had.
#include "failing_allocation.h"
#include "menge.h"
#include "menge_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Werte = std::vector<int>;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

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

// False where the replacement is not the one in use, as under valgrind, which puts its own
// allocation functions in place of every other. (Kept apart from the replacement, so that
// its delete is not inlined here while valgrind's new is called.)
bool arrayAllocationsCanFail() {
    FailingArrayAllocations fehler(0, 1);
    try {
        // Called directly, not through new, so that the compiler cannot leave the call out.
        void* volatile probe = ::operator new[](sizeof(int));
        ::operator delete[](probe);
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

// Every test here makes array allocations fail; where that cannot be done it is skipped.
class MengeMemoryTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!arrayAllocationsCanFail()) {
            GTEST_SKIP() << "array allocations cannot be made to fail in this run";
        }
    }
};

TEST_F(MengeMemoryTest, DefaultConstructorReportsAndLeavesAnEmptySet) {
    CaptureStderr();
    FailingArrayAllocations fehler(0, 1);
    menge m;
    EXPECT_EQ(fehler.refused(), 1);
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Erzeugen!\n");
    pruefeLeerUndBrauchbar(m);
}

TEST_F(MengeMemoryTest, SizedConstructorReportsAndLeavesAnEmptySet) {
    CaptureStderr();
    FailingArrayAllocations fehler(0, 1);
    menge m(5);
    EXPECT_EQ(fehler.refused(), 1);
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Erzeugen!\n");
    pruefeLeerUndBrauchbar(m);
}

TEST(MengeSizeTest, NegativeSizeCannotBeAllocated) {
    CaptureStderr();
    menge m(-1);
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Erzeugen!\n");
    pruefeLeerUndBrauchbar(m);
}

TEST_F(MengeMemoryTest, CopyConstructorReportsAndCopiesNothing) {
    const menge quelle = mengeAus({1, 2, 3});
    CaptureStderr();
    FailingArrayAllocations fehler(0, 1);
    menge kopie(quelle);
    EXPECT_EQ(GetCapturedStderr(), "Fehler im Copy-Konstruktor\n");
    EXPECT_EQ(elementeVon(quelle), (Werte{1, 2, 3}));
    // Assignment grows the empty copy and makes it whole.
    kopie = quelle;
    EXPECT_EQ(elementeVon(kopie), (Werte{1, 2, 3}));
    EXPECT_EQ(kopie.getKapazitaet(), 3);
}

TEST(MengeSizeTest, CopyOfASetWithoutArray) {
    CaptureStderr();
    menge ohne(-1);
    const menge kopie(ohne);
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Erzeugen!\n");
    EXPECT_EQ(kopie.getAnzahl(), 0);
    EXPECT_EQ(kopie.getKapazitaet(), 0);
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

class MengeGrowthFailureTest : public MengeMemoryTest,
                               public testing::WithParamInterface<WachstumsFall> {};

TEST_P(MengeGrowthFailureTest, PassesTheExceptionOnAndKeepsTheSet) {
    menge m = mengeAus({1, 2, 3});
    const menge rechts = GetParam().rechts();
    CaptureStderr();
    {
        FailingArrayAllocations fehler(GetParam().bestehen, 1);
        EXPECT_THROW(GetParam().wachsen(m, rechts), std::bad_alloc);
        EXPECT_EQ(fehler.refused(), 1);
    }
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(elementeVon(m), (Werte{1, 2, 3}));
    EXPECT_EQ(m.getKapazitaet(), 3);
}

menge vier() {
    return mengeAus({4});
}

INSTANTIATE_TEST_SUITE_P(
    Growths, MengeGrowthFailureTest,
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
    [](const auto& info) { return std::string(info.param.name); });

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

class MengeStartFailureTest : public MengeMemoryTest,
                              public testing::WithParamInterface<StartFall> {};

TEST_P(MengeStartFailureTest, ReportsAndStillGivesTheResult) {
    const menge a = mengeAus({1, 2, 3});
    const menge b = mengeAus({3, 4});
    CaptureStderr();
    menge ergebnis;
    {
        FailingArrayAllocations fehler(0, 1);
        ergebnis = GetParam().op(a, b);
        EXPECT_EQ(fehler.refused(), 1);
    }
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Erzeugen!\n");
    EXPECT_EQ(elementeVon(ergebnis), GetParam().ergebnis);
    EXPECT_EQ(elementeVon(a), (Werte{1, 2, 3}));
    EXPECT_EQ(elementeVon(b), (Werte{3, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MengeStartFailureTest,
    testing::Values(
        StartFall{"Union", [](const menge& a, const menge& b) { return a + b; }, {1, 2, 3, 4}},
        StartFall{"Difference", [](const menge& a, const menge& b) { return a - b; }, {1, 2}},
        StartFall{"Intersection", [](const menge& a, const menge& b) { return a / b; }, {3}},
        StartFall{"AddValue", [](const menge& a, const menge&) { return a + 8; }, {1, 2, 3, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MengeMemoryTest, AddValuePassesOnASecondFailure) {
    const menge m = mengeAus({1, 2, 3});
    CaptureStderr();
    {
        FailingArrayAllocations fehler(0, 2);
        EXPECT_THROW(m + 8, std::bad_alloc);
        EXPECT_EQ(fehler.refused(), 2);
    }
    EXPECT_EQ(GetCapturedStderr(), "Fehler beim Erzeugen!\n");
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

class MengeCopyResultFailureTest : public MengeMemoryTest,
                                   public testing::WithParamInterface<KopieFall> {};

TEST_P(MengeCopyResultFailureTest, ReportsAndGivesAnEmptySet) {
    const menge m = mengeAus({5, 6, 7});
    CaptureStderr();
    FailingArrayAllocations fehler(GetParam().bestehen, 1);
    menge ergebnis = GetParam().op(m);
    EXPECT_EQ(fehler.refused(), 1);
    EXPECT_EQ(GetCapturedStderr(), "Fehler im Copy-Konstruktor\n");
    pruefeLeerUndBrauchbar(ergebnis);
    EXPECT_EQ(elementeVon(m), (Werte{5, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MengeCopyResultFailureTest,
    testing::Values(KopieFall{"AddPresentValue", 0, [](const menge& m) { return m + 5; }},
                    KopieFall{"AddNewValue", 1, [](const menge& m) { return m + 8; }},
                    KopieFall{"RemoveValue", 0, [](const menge& m) { return m - 5; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MengeMemoryTest, ComparisonWithAFailedCopyReadsNoMissingArray) {
    const menge a = mengeAus({1, 2});
    const menge b = mengeAus({2, 1});
    CaptureStderr();
    FailingArrayAllocations fehler(0, 1);
    // The copy of b that the operator gets is empty, so b is no longer seen as equal.
    EXPECT_EQ(a != b, 1);
    EXPECT_EQ(GetCapturedStderr(), "Fehler im Copy-Konstruktor\n");
}

} // namespace
