/*
 * Checks sets built in a known order for the exact order of their elements and for their exact
 * capacity, not just for membership. The parameterized tests take their inputs and expected values
 * from a struct with its own PrintTo; the test body builds fresh sets, runs the operation and
 * compares. Sets come from mengeAus, which leaves a non-empty set without spare slots, or from
 * mengeMitKapazitaet, which fixes the number of slots, and are read back with elementeVon. Stream
 * input uses the process-wide std::cin and std::cout, so a Tastatur has to be alive before a set
 * is read.
 */
#include "menge.h"
#include "menge_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace setdemo {
namespace {

using Werte = std::vector<int>;

// ---- Storage ------------------------------------------------------------------------

struct KonstruktorFall {
    const char* name;
    // A function rather than a finished set, so the constructor under test runs inside the test
    // body.
    std::function<menge()> erzeugen;
    int anzahl;
    int kapazitaet;
};

// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// struct. PrintToStringParamName makes the test's name from the same text, so name must consist of
// letters, digits and underscores.
void PrintTo(const KonstruktorFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeConstructor : public testing::TestWithParam<KonstruktorFall> {};

TEST_P(MengeConstructor, GivesAnEmptySetOfTheStatedCapacity) {
    const menge m = GetParam().erzeugen();
    EXPECT_EQ(m.getAnzahl(), GetParam().anzahl);
    EXPECT_EQ(m.getKapazitaet(), GetParam().kapazitaet);
}

// menge() has one slot and menge(0) has none, so the two differ in when the first growth comes.
INSTANTIATE_TEST_SUITE_P(Constructors, MengeConstructor,
                         testing::Values(KonstruktorFall{"Default", [] { return menge(); }, 0, 1},
                                         KonstruktorFall{"Sized2", [] { return menge(2); }, 0, 2},
                                         KonstruktorFall{"Sized0", [] { return menge(0); }, 0, 0},
                                         KonstruktorFall{"Sized100", [] { return menge(100); }, 0,
                                                         100}),
                         testing::PrintToStringParamName());

// Growth adds a slot here, 0 + 1 = 1; multiplying the capacity by a factor would leave it at 0 and
// the value would have no place.
TEST(Menge, FirstValueGrowsASetOfCapacityZero) {
    menge m(0);
    Tastatur tastatur("8\n");
    std::cin >> m;
    EXPECT_EQ(elementeVon(m), Werte{8});
    EXPECT_EQ(m.getKapazitaet(), 1);
}

TEST(Menge, CopyHasTheSourceCapacityAndOrder) {
    // Three values in seven slots: a copy sized by the number of elements would have capacity 3
    // and fail below.
    const menge quelle = mengeMitKapazitaet({3, 1, 2}, 7);
    const menge kopie(quelle);
    EXPECT_EQ(kopie.getKapazitaet(), 7);
    EXPECT_EQ(elementeVon(kopie), (Werte{3, 1, 2}));
}

TEST(Menge, CopyOwnsItsArray) {
    menge quelle = mengeAus({1, 2});
    menge kopie(quelle);
    // Both sets have two slots, so this assignment needs no larger array. If kopie shared the
    // array of quelle, it could now show 5 and 6.
    quelle = mengeAus({5, 6});
    EXPECT_EQ(elementeVon(kopie), (Werte{1, 2}));
}

struct ZuweisungsFall {
    const char* name;
    Werte ziel;
    int zielKapazitaet;
    Werte quelle;
    int quellKapazitaet;
    // The larger of the two capacities, since an assignment grows the target to the source's
    // capacity but never shrinks it.
    int kapazitaetDanach;
};

void PrintTo(const ZuweisungsFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeAssignment : public testing::TestWithParam<ZuweisungsFall> {};

TEST_P(MengeAssignment, TakesTheElementsAndGrowsOnlyWhenSmaller) {
    const auto& c = GetParam();
    // The helper itself assigns into a set of the wanted size, so the stated capacity holds only
    // if it is at least the number of values.
    menge ziel = mengeMitKapazitaet(c.ziel, c.zielKapazitaet);
    const menge quelle = mengeMitKapazitaet(c.quelle, c.quellKapazitaet);
    ziel = quelle;
    EXPECT_EQ(elementeVon(ziel), c.quelle);
    EXPECT_EQ(ziel.getKapazitaet(), c.kapazitaetDanach);
    // The source must come out with its own elements and slots, which rules out an assignment that
    // swaps or moves them.
    EXPECT_EQ(elementeVon(quelle), c.quelle);
    EXPECT_EQ(quelle.getKapazitaet(), c.quellKapazitaet);
}

// Growth follows the source's capacity, not its count: in the second row three elements would fit
// in 3 slots, yet the target gets 7. In the first row the target keeps its 5 slots although the
// source has 2.
INSTANTIATE_TEST_SUITE_P(
    Assignments, MengeAssignment,
    testing::Values(ZuweisungsFall{"SmallerSourceKeepsTargetCapacity", {9}, 5, {1, 2}, 2, 5},
                    ZuweisungsFall{"LargerSourceGivesItsCapacity", {9, 8}, 2, {1, 2, 3}, 7, 7},
                    ZuweisungsFall{"SameCapacity", {4, 5, 6}, 3, {6, 5}, 3, 3},
                    ZuweisungsFall{"EmptySourceEmptiesTarget", {4, 5, 6}, 3, {}, 1, 3},
                    ZuweisungsFall{
                        "SourceWithMoreElementsThanTargetSlots", {}, 1, eins_bis(12), 12, 12}),
    testing::PrintToStringParamName());

TEST(Menge, SelfAssignmentChangesNothing) {
    menge m = mengeMitKapazitaet({4, 2, 9}, 6);
    // The reference makes both sides the same object without spelling out m = m, which some
    // compilers warn about. An assignment that emptied its target before copying would lose 4, 2
    // and 9 here.
    const menge& selbst = m;
    m = selbst;
    EXPECT_EQ(elementeVon(m), (Werte{4, 2, 9}));
    EXPECT_EQ(m.getKapazitaet(), 6);
}

struct VergroesserungsFall {
    int n;
    int kapazitaetDanach;
};

// This text holds parentheses and possibly a minus sign, which a test name may not contain. The
// suite is therefore instantiated without PrintToStringParamName and its tests are numbered; the
// text still shows in failure messages.
void PrintTo(const VergroesserungsFall& c, std::ostream* os) {
    *os << "resize(" << c.n << ")";
}

class MengeResize : public testing::TestWithParam<VergroesserungsFall> {};

TEST_P(MengeResize, GrowsOnlyAndKeepsTheSlots) {
    // Three values give a capacity of exactly 3, the boundary that the sizes below are chosen
    // around.
    menge m = mengeAus({7, 3, 5});
    m.resize(GetParam().n);
    EXPECT_EQ(m.getKapazitaet(), GetParam().kapazitaetDanach);
    EXPECT_EQ(elementeVon(m), (Werte{7, 3, 5}));
}

// Sizes up to the present 3, including 0 and -1, are ignored. From 4 on the capacity becomes
// exactly the requested size, with no extra slots.
INSTANTIATE_TEST_SUITE_P(Sizes, MengeResize,
                         testing::Values(VergroesserungsFall{-1, 3}, VergroesserungsFall{0, 3},
                                         VergroesserungsFall{2, 3}, VergroesserungsFall{3, 3},
                                         VergroesserungsFall{4, 4}, VergroesserungsFall{50, 50}));

// ---- Membership, inclusion and equality ---------------------------------------------

TEST(Menge, IsElemFindsOnlyStoredValues) {
    // Holding -2 but not 2 shows that the sign counts, and 0 is an ordinary value.
    const menge m = mengeAus({5, -2, 0});
    EXPECT_EQ(m.IsElem(5), 1);
    EXPECT_EQ(m.IsElem(-2), 1);
    EXPECT_EQ(m.IsElem(0), 1);
    EXPECT_EQ(m.IsElem(2), 0);
    // The empty set still has one slot; whatever that slot contains, it must not count as an
    // element.
    EXPECT_EQ(menge().IsElem(0), 0);
}

struct VergleichsFall {
    const char* name;
    Werte a;
    Werte b;
    int aHaeltB; // a.IsPart(b)
    int bHaeltA; // b.IsPart(a)
};

void PrintTo(const VergleichsFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeComparison : public testing::TestWithParam<VergleichsFall> {};

TEST_P(MengeComparison, IsPartBothWays) {
    const auto& c = GetParam();
    const menge a = mengeAus(c.a);
    const menge b = mengeAus(c.b);
    // The argument is the part and the object is the whole: {1, 2}.IsPart({1}) is 1, and the other
    // way round it is 0.
    EXPECT_EQ(a.IsPart(b), c.aHaeltB);
    EXPECT_EQ(b.IsPart(a), c.bHaeltA);
}

TEST_P(MengeComparison, EqualExactlyWhenEachHoldsTheOther) {
    const auto& c = GetParam();
    const menge a = mengeAus(c.a);
    const menge b = mengeAus(c.b);
    // Equality is derived from the two inclusions, so a row needs no expected value of its own for
    // it. The operators return int 0 or 1, which is why 1 - gleich is what != must give.
    const int gleich = c.aHaeltB == 1 && c.bHaeltA == 1 ? 1 : 0;
    EXPECT_EQ(a == b, gleich);
    EXPECT_EQ(b == a, gleich);
    EXPECT_EQ(a != b, 1 - gleich);
    EXPECT_EQ(b != a, 1 - gleich);
    // The operands go by value; the originals stay as they were.
    EXPECT_EQ(elementeVon(a), c.a);
    EXPECT_EQ(elementeVon(b), c.b);
}

// SameLastDifferentFirst catches an inclusion test that lets the last element decide: 9 is in both
// sets, but 1 and 2 are not. Overlapping does the same for a test satisfied by one common element.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MengeComparison,
    testing::Values(VergleichsFall{"ProperPart", {1, 2}, {1}, 1, 0},
                    VergleichsFall{"OrderDoesNotMatter", {1, 2}, {2, 1}, 1, 1},
                    VergleichsFall{"BothEmpty", {}, {}, 1, 1},
                    VergleichsFall{"EmptyIsPartOfEverySet", {1}, {}, 1, 0},
                    VergleichsFall{"Overlapping", {1, 2}, {2, 3}, 0, 0},
                    VergleichsFall{"Disjoint", {1, 2, 3}, {4, 5}, 0, 0},
                    VergleichsFall{"SameLastDifferentFirst", {1, 9}, {2, 9}, 0, 0},
                    VergleichsFall{"Negatives", {-1, 0, -7}, {-7, -1, 0}, 1, 1}),
    testing::PrintToStringParamName());

// 20 slots against 2, with the elements also in a different order; neither may influence the
// comparison.
TEST(Menge, EqualityIgnoresCapacity) {
    const menge gross = mengeMitKapazitaet({1, 2}, 20);
    const menge klein = mengeAus({2, 1});
    EXPECT_EQ(gross == klein, 1);
    EXPECT_EQ(klein != gross, 0);
}

// ---- Algebra ------------------------------------------------------------------------

struct AlgebraFall {
    const char* name;
    Werte a;
    Werte b;
    // In stored order, because the comparison is made on the element sequence and not on set
    // equality.
    Werte ergebnis;
    // Of the result, before it is assigned anywhere.
    int kapazitaet;
};

void PrintTo(const AlgebraFall& c, std::ostream* os) {
    *os << c.name;
}

// Checks the result's order and capacity and that the operands are unchanged.
void pruefe(const AlgebraFall& c, const std::function<menge(const menge&, const menge&)>& op) {
    // mengeAus gives each operand as many slots as it has values, at least one, and the expected
    // capacities are worked out from that.
    const menge a = mengeAus(c.a);
    const menge b = mengeAus(c.b);
    const menge ergebnis = op(a, b);
    EXPECT_EQ(elementeVon(ergebnis), c.ergebnis);
    EXPECT_EQ(ergebnis.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(a), c.a);
    EXPECT_EQ(elementeVon(b), c.b);
}

class MengeUnion : public testing::TestWithParam<AlgebraFall> {};

TEST_P(MengeUnion, AppendsTheNewElementsOfTheRightOperandInItsOrder) {
    pruefe(GetParam(), [](const menge& a, const menge& b) { return a + b; });
}

// The result starts with the left operand's capacity and grows by 10 whenever it is full as the
// next right element comes up. {1, 2, 3} + {3, 2} is full at 3 and goes to 13, though nothing is
// added. From an empty left with one slot, 2 meets a full result and gives 11, 12 gives 21 and 22
// gives 31; with an empty right operand no growth happens.
INSTANTIATE_TEST_SUITE_P(
    Unions, MengeUnion,
    testing::Values(AlgebraFall{"EmptyRight", {1, 2, 3}, {}, {1, 2, 3}, 3},
                    AlgebraFall{"RightHoldsOnlyLeftElements", {1, 2, 3}, {3, 2}, {1, 2, 3}, 13},
                    AlgebraFall{"EqualSetsKeepLeftOrder", {2, 1}, {1, 2}, {2, 1}, 12},
                    AlgebraFall{"NewElementsLast", {4, 1}, {3, 4, 5}, {4, 1, 3, 5}, 12},
                    // A full result grows before the membership test, even for a value it holds.
                    AlgebraFall{"GrowsBeforeTestingMembership", {1}, {1}, {1}, 11},
                    AlgebraFall{"BothEmpty", {}, {}, {}, 1},
                    AlgebraFall{"EmptyLeftEleven", {}, eins_bis(11), eins_bis(11), 11},
                    AlgebraFall{"EmptyLeftTwelve", {}, eins_bis(12), eins_bis(12), 21},
                    AlgebraFall{"EmptyLeftPastTwenty", {}, eins_bis(25), eins_bis(25), 31}),
    testing::PrintToStringParamName());

class MengeDifference : public testing::TestWithParam<AlgebraFall> {};

TEST_P(MengeDifference, RemovesByMovingTheLastElementIn) {
    pruefe(GetParam(), [](const menge& a, const menge& b) { return a - b; });
}

// A gap is filled with the last element, and the same slot is tested again. For {1, 2, 3} - {3,
// 1}, removing 1 moves 3 to the front; 3 is removed in turn and 2 moves there, leaving {2}. Moving
// on after the first removal would leave 3 in the result. The capacity stays that of the left
// operand.
INSTANTIATE_TEST_SUITE_P(
    Differences, MengeDifference,
    testing::Values(AlgebraFall{"MovedInValueIsTestedAgain", {1, 2, 3}, {3, 1}, {2}, 3},
                    AlgebraFall{"FirstRemovedLastMovesToFront", {1, 2, 3, 4}, {1}, {4, 2, 3}, 4},
                    AlgebraFall{"LastRemoved", {1, 2, 3, 4}, {4}, {1, 2, 3}, 4},
                    AlgebraFall{"MiddleRemoved", {5, 6, 7}, {7, 5}, {6}, 3},
                    AlgebraFall{"EmptyRight", {1, 2, 3}, {}, {1, 2, 3}, 3},
                    AlgebraFall{"NothingShared", {4, 5, 6}, {1, 2}, {4, 5, 6}, 3},
                    AlgebraFall{"RightHoldsEverything", {1, 2, 3}, {3, 2, 1, 0}, {}, 3},
                    AlgebraFall{"EmptyLeft", {}, {1}, {}, 1}),
    testing::PrintToStringParamName());

class MengeIntersection : public testing::TestWithParam<AlgebraFall> {};

TEST_P(MengeIntersection, FollowsTheRightOperandsOrder) {
    pruefe(GetParam(), [](const menge& a, const menge& b) { return a / b; });
}

// The right operand is walked and its elements are kept if the left one holds them, so {3, 2} /
// {1, 2, 3} gives {2, 3}. The capacity is that of the larger operand, even when the result is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Intersections, MengeIntersection,
    testing::Values(AlgebraFall{"RightOrderShorter", {1, 2, 3}, {3, 2}, {3, 2}, 3},
                    AlgebraFall{"RightOrderLonger", {3, 2}, {1, 2, 3}, {2, 3}, 3},
                    AlgebraFall{"EmptyLeft", {}, {1, 2}, {}, 2},
                    AlgebraFall{"EmptyRight", {1, 2}, {}, {}, 2},
                    AlgebraFall{"BothEmpty", {}, {}, {}, 1},
                    AlgebraFall{"Partial", {1, 2, 3, 4}, {5, 4, 1}, {4, 1}, 4},
                    AlgebraFall{"NothingSharedSingletons", {0}, {1}, {}, 1},
                    AlgebraFall{"EqualSingletons", {7}, {7}, {7}, 1}),
    testing::PrintToStringParamName());

// A removed value stays behind in its old slot; the intersection must not look past the
// right operand's last element and find it there.
TEST(Menge, IntersectionIgnoresWhatARemovalLeftBehind) {
    // Adding 7 gives {5, 7}; removing it lowers the count to 1 while 7 still lies in the second
    // slot.
    const menge rechts = (mengeAus({5}) + 7) - 7;
    ASSERT_EQ(elementeVon(rechts), (Werte{5}));
    EXPECT_EQ(elementeVon(mengeAus({7}) / rechts), Werte{});
    // Here the leftover 7 is in the left operand, where the membership test has to stop at the
    // count as well.
    EXPECT_EQ(elementeVon(rechts / mengeAus({7})), Werte{});
}

struct WertFall {
    const char* name;
    Werte m;
    int x;
    Werte ergebnis;
    int kapazitaet;
};

void PrintTo(const WertFall& c, std::ostream* os) {
    *os << c.name;
}

// m gets spare slots, so a copy of m is told from a newly built set by its capacity.
constexpr int grosseKapazitaet = 10;

class MengeAddValue : public testing::TestWithParam<WertFall> {};

TEST_P(MengeAddValue, AppendsANewValueOnly) {
    const auto& c = GetParam();
    const menge m = mengeMitKapazitaet(c.m, grosseKapazitaet);
    const menge rechts = m + c.x;
    // The value may stand on either side, and both forms append it at the end rather than putting
    // it first for x + m.
    const menge links = c.x + m;
    EXPECT_EQ(elementeVon(rechts), c.ergebnis);
    EXPECT_EQ(rechts.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(links), c.ergebnis);
    EXPECT_EQ(links.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(m), c.m);
}

// A value already present gives a copy of m with its 10 slots. A new value gives a set with
// exactly one slot more than m has elements, so {5, 6, 7} + 8 has 4 slots and not 10.
INSTANTIATE_TEST_SUITE_P(
    Values, MengeAddValue,
    testing::Values(WertFall{"FirstIsThere", {5, 6, 7}, 5, {5, 6, 7}, grosseKapazitaet},
                    WertFall{"LastIsThere", {5, 6, 7}, 7, {5, 6, 7}, grosseKapazitaet},
                    WertFall{"AbsentComesLast", {5, 6, 7}, 8, {5, 6, 7, 8}, 4},
                    WertFall{"NegativeAbsent", {5, 6, 7}, -6, {5, 6, 7, -6}, 4},
                    WertFall{"IntoEmpty", {}, 4, {4}, 1}),
    testing::PrintToStringParamName());

class MengeRemoveValue : public testing::TestWithParam<WertFall> {};

TEST_P(MengeRemoveValue, MovesTheLastElementIntoTheGap) {
    const auto& c = GetParam();
    const menge m = mengeMitKapazitaet(c.m, grosseKapazitaet);
    const menge ergebnis = m - c.x;
    EXPECT_EQ(elementeVon(ergebnis), c.ergebnis);
    EXPECT_EQ(ergebnis.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(m), c.m);
}

// The result is a copy of m, so it has 10 slots in each row. Removing 5 from {5, 6, 7} puts 7 into
// the first slot and gives {7, 6}; removing the last element moves nothing.
INSTANTIATE_TEST_SUITE_P(Values, MengeRemoveValue,
                         testing::Values(WertFall{"First", {5, 6, 7}, 5, {7, 6}, grosseKapazitaet},
                                         WertFall{"Middle", {5, 6, 7}, 6, {5, 7}, grosseKapazitaet},
                                         WertFall{"Last", {5, 6, 7}, 7, {5, 6}, grosseKapazitaet},
                                         WertFall{
                                             "Absent", {5, 6, 7}, 9, {5, 6, 7}, grosseKapazitaet},
                                         WertFall{"Only", {3}, 3, {}, grosseKapazitaet},
                                         WertFall{"FromEmpty", {}, 1, {}, grosseKapazitaet}),
                         testing::PrintToStringParamName());

// ---- Stream output and input --------------------------------------------------------

struct AusgabeFall {
    Werte m;
    const char* text;
};

void PrintTo(const AusgabeFall& c, std::ostream* os) {
    *os << c.text;
}

class MengeOutput : public testing::TestWithParam<AusgabeFall> {};

TEST_P(MengeOutput, WritesTheElementsInStoredOrder) {
    EXPECT_EQ(text(mengeAus(GetParam().m)), GetParam().text);
}

// Without elements the space after the opening brace and the one before the closing brace meet,
// hence two spaces. These texts cannot serve as test names, so the tests are numbered.
INSTANTIATE_TEST_SUITE_P(
    Sets, MengeOutput,
    testing::Values(AusgabeFall{{}, "M = {  }\n"}, AusgabeFall{{1}, "M = { 1 }\n"},
                    AusgabeFall{{1, 2, 3}, "M = { 1, 2, 3 }\n"},
                    AusgabeFall{{4, 2, 3}, "M = { 4, 2, 3 }\n"},
                    AusgabeFall{{-5, 0, 7}, "M = { -5, 0, 7 }\n"},
                    AusgabeFall{{INT_MIN, INT_MAX}, "M = { -2147483648, 2147483647 }\n"}));

TEST(Menge, OutputReturnsItsStream) {
    std::ostringstream os;
    // The second output goes to whatever the first returns, so both texts arrive in os only if
    // that is the same stream.
    os << mengeAus({1}) << mengeAus({});
    EXPECT_EQ(os.str(), "M = { 1 }\nM = {  }\n");
}

struct EingabeFall {
    const char* name;
    int kapazitaet; // of the set read into
    const char* eingabe;
    int lesungen;
    Werte ergebnis;
    int kapazitaetDanach;
    // Shows how much a read consumes: after a number its line end stays behind, while a failed
    // read takes its whole line.
    const char* rest; // what is left of the input afterwards
};

void PrintTo(const EingabeFall& c, std::ostream* os) {
    *os << c.name;
}

class MengeInput : public testing::TestWithParam<EingabeFall> {};

TEST_P(MengeInput, PromptsForEachReadAndAddsOnlyWhatWasTyped) {
    const auto& c = GetParam();
    menge m(c.kapazitaet);
    Tastatur tastatur(c.eingabe);
    for (int i = 0; i < c.lesungen; i++) {
        std::cin >> m;
    }
    // A prompt is expected for each read, also for those that fail or come after the end of the
    // input.
    std::string prompts;
    for (int i = 0; i < c.lesungen; i++) {
        prompts += "Element eingeben: ";
    }
    EXPECT_EQ(tastatur.ausgabe(), prompts);
    EXPECT_EQ(elementeVon(m), c.ergebnis);
    EXPECT_EQ(m.getKapazitaet(), c.kapazitaetDanach);
    // Comes last because rest() consumes what it returns.
    EXPECT_EQ(tastatur.rest(), c.rest);
}

// A failed read must leave std::cin usable: in "1 abc 7\n5\n" the second read drops "abc 7" with
// its line end, and the third gets 5. In "12abc 7\n5\n" the first read takes 12 and the leftover
// letters fail the second. A duplicate does not grow a full set: 1, 1, 2 starting from one slot
// ends with two.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MengeInput,
    testing::Values(
        EingabeFall{"GrowsByOneSlot", 1, "1\n2\n3\n", 3, {1, 2, 3}, 3, "\n"},
        EingabeFall{"FitsWithoutGrowth", 2, "3\n4\n", 2, {3, 4}, 2, "\n"},
        EingabeFall{"DuplicateIgnored", 1, "1\n1\n2\n", 3, {1, 2}, 2, "\n"},
        EingabeFall{"SeveralOnOneLine", 1, "1 2 3\n4\n", 3, {1, 2, 3}, 3, "\n4\n"},
        EingabeFall{"Negative", 1, "-4\n+5\n", 2, {-4, 5}, 2, "\n"},
        EingabeFall{"Bounds", 1, "2147483647\n-2147483648\n", 2, {INT_MAX, INT_MIN}, 2, "\n"},
        EingabeFall{"WordAddsNothing", 1, "abc\n5\n", 2, {5}, 1, "\n"},
        EingabeFall{"WordDiscardsRestOfLine", 1, "1 abc 7\n5\n", 3, {1, 5}, 2, "\n"},
        EingabeFall{"TrailingJunkFailsTheNextRead", 1, "12abc 7\n5\n", 3, {12, 5}, 2, "\n"},
        EingabeFall{"BeyondIntAddsNothing", 1, "4294967296\n5\n", 2, {5}, 1, "\n"},
        EingabeFall{"BelowIntAddsNothing", 1, "-4294967296\n5\n", 2, {5}, 1, "\n"},
        EingabeFall{"LoneSignAddsNothing", 1, "-\n5\n", 2, {5}, 1, "\n"},
        EingabeFall{"EndOfInputAddsNothing", 1, "", 3, {}, 1, ""},
        EingabeFall{"EndAfterNumberWithoutLineEnd", 1, "7", 3, {7}, 1, ""},
        EingabeFall{"EndAfterWord", 1, "abc", 3, {}, 1, ""},
        EingabeFall{"EndAfterHugeNumber", 1, "99999999999", 3, {}, 1, ""}),
    testing::PrintToStringParamName());

TEST(Menge, InputReadsTheKeyboardWhateverStreamItGets) {
    menge m;
    Tastatur tastatur("6\n");
    std::istringstream anderer("9\n");
    std::istream& zurueck = anderer >> m;
    // The stream on the left is merely handed back for chaining; its 9 is not used, and the value
    // comes from std::cin.
    EXPECT_EQ(&zurueck, &anderer);
    EXPECT_EQ(elementeVon(m), Werte{6});
    EXPECT_EQ(tastatur.ausgabe(), "Element eingeben: ");
}

} // namespace
} // namespace setdemo
