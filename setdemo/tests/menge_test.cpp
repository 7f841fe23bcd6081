#include "menge.h"
#include "menge_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Werte = std::vector<int>;

Werte eins_bis(int n) {
    Werte werte;
    for (int i = 1; i <= n; i++) {
        werte.push_back(i);
    }
    return werte;
}

// ---- Storage ------------------------------------------------------------------------

struct ConstructorCase {
    const char* name;
    std::function<menge()> erzeugen;
    int anzahl;
    int kapazitaet;
};

void PrintTo(const ConstructorCase& c, std::ostream* os) {
    *os << c.name;
}

class MengeConstructor : public testing::TestWithParam<ConstructorCase> {};

TEST_P(MengeConstructor, GivesAnEmptySetOfTheStatedCapacity) {
    const menge m = GetParam().erzeugen();
    EXPECT_EQ(m.getAnzahl(), GetParam().anzahl);
    EXPECT_EQ(m.getKapazitaet(), GetParam().kapazitaet);
}

INSTANTIATE_TEST_SUITE_P(Constructors, MengeConstructor,
                         testing::Values(ConstructorCase{"Default", [] { return menge(); }, 0, 1},
                                         ConstructorCase{"Sized2", [] { return menge(2); }, 0, 2},
                                         ConstructorCase{"Sized0", [] { return menge(0); }, 0, 0},
                                         ConstructorCase{"Sized100", [] { return menge(100); }, 0,
                                                         100}),
                         testing::PrintToStringParamName());

TEST(Menge, FirstValueGrowsASetOfCapacityZero) {
    menge m(0);
    Tastatur tastatur("8\n");
    std::cin >> m;
    EXPECT_EQ(elementeVon(m), Werte{8});
    EXPECT_EQ(m.getKapazitaet(), 1);
}

TEST(Menge, CopyHasTheSourceCapacityAndOrder) {
    const menge quelle = mengeMitKapazitaet({3, 1, 2}, 7);
    const menge kopie(quelle);
    EXPECT_EQ(kopie.getKapazitaet(), 7);
    EXPECT_EQ(elementeVon(kopie), (Werte{3, 1, 2}));
}

TEST(Menge, CopyOwnsItsArray) {
    menge quelle = mengeAus({1, 2});
    menge kopie(quelle);
    quelle = mengeAus({5, 6});
    EXPECT_EQ(elementeVon(kopie), (Werte{1, 2}));
}

struct AssignmentCase {
    const char* name;
    Werte ziel;
    int zielKapazitaet;
    Werte quelle;
    int quellKapazitaet;
    int kapazitaetDanach;
};

void PrintTo(const AssignmentCase& c, std::ostream* os) {
    *os << c.name;
}

class MengeAssignment : public testing::TestWithParam<AssignmentCase> {};

TEST_P(MengeAssignment, TakesTheElementsAndGrowsOnlyWhenSmaller) {
    const auto& c = GetParam();
    menge ziel = mengeMitKapazitaet(c.ziel, c.zielKapazitaet);
    const menge quelle = mengeMitKapazitaet(c.quelle, c.quellKapazitaet);
    ziel = quelle;
    EXPECT_EQ(elementeVon(ziel), c.quelle);
    EXPECT_EQ(ziel.getKapazitaet(), c.kapazitaetDanach);
    EXPECT_EQ(elementeVon(quelle), c.quelle);
    EXPECT_EQ(quelle.getKapazitaet(), c.quellKapazitaet);
}

INSTANTIATE_TEST_SUITE_P(
    Assignments, MengeAssignment,
    testing::Values(AssignmentCase{"SmallerSourceKeepsTargetCapacity", {9}, 5, {1, 2}, 2, 5},
                    AssignmentCase{"LargerSourceGivesItsCapacity", {9, 8}, 2, {1, 2, 3}, 7, 7},
                    AssignmentCase{"SameCapacity", {4, 5, 6}, 3, {6, 5}, 3, 3},
                    AssignmentCase{"EmptySourceEmptiesTarget", {4, 5, 6}, 3, {}, 1, 3},
                    AssignmentCase{
                        "SourceWithMoreElementsThanTargetSlots", {}, 1, eins_bis(12), 12, 12}),
    testing::PrintToStringParamName());

TEST(Menge, SelfAssignmentChangesNothing) {
    menge m = mengeMitKapazitaet({4, 2, 9}, 6);
    const menge& selbst = m;
    m = selbst;
    EXPECT_EQ(elementeVon(m), (Werte{4, 2, 9}));
    EXPECT_EQ(m.getKapazitaet(), 6);
}

struct ResizeCase {
    int n;
    int kapazitaetDanach;
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << "resize(" << c.n << ")";
}

class MengeResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(MengeResize, GrowsOnlyAndKeepsTheSlots) {
    menge m = mengeAus({7, 3, 5});
    m.resize(GetParam().n);
    EXPECT_EQ(m.getKapazitaet(), GetParam().kapazitaetDanach);
    EXPECT_EQ(elementeVon(m), (Werte{7, 3, 5}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MengeResize,
                         testing::Values(ResizeCase{-1, 3}, ResizeCase{0, 3}, ResizeCase{2, 3},
                                         ResizeCase{3, 3}, ResizeCase{4, 4}, ResizeCase{50, 50}));

// ---- Membership, inclusion and equality ---------------------------------------------

TEST(Menge, IsElemFindsOnlyStoredValues) {
    const menge m = mengeAus({5, -2, 0});
    EXPECT_EQ(m.IsElem(5), 1);
    EXPECT_EQ(m.IsElem(-2), 1);
    EXPECT_EQ(m.IsElem(0), 1);
    EXPECT_EQ(m.IsElem(2), 0);
    EXPECT_EQ(menge().IsElem(0), 0);
}

struct ComparisonCase {
    const char* name;
    Werte a;
    Werte b;
    int aHaeltB; // a.IsPart(b)
    int bHaeltA; // b.IsPart(a)
};

void PrintTo(const ComparisonCase& c, std::ostream* os) {
    *os << c.name;
}

class MengeComparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(MengeComparison, IsPartBothWays) {
    const auto& c = GetParam();
    const menge a = mengeAus(c.a);
    const menge b = mengeAus(c.b);
    EXPECT_EQ(a.IsPart(b), c.aHaeltB);
    EXPECT_EQ(b.IsPart(a), c.bHaeltA);
}

TEST_P(MengeComparison, EqualExactlyWhenEachHoldsTheOther) {
    const auto& c = GetParam();
    const menge a = mengeAus(c.a);
    const menge b = mengeAus(c.b);
    const int gleich = c.aHaeltB == 1 && c.bHaeltA == 1 ? 1 : 0;
    EXPECT_EQ(a == b, gleich);
    EXPECT_EQ(b == a, gleich);
    EXPECT_EQ(a != b, 1 - gleich);
    EXPECT_EQ(b != a, 1 - gleich);
    // The operands go by value; the originals stay as they were.
    EXPECT_EQ(elementeVon(a), c.a);
    EXPECT_EQ(elementeVon(b), c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MengeComparison,
    testing::Values(ComparisonCase{"ProperPart", {1, 2}, {1}, 1, 0},
                    ComparisonCase{"OrderDoesNotMatter", {1, 2}, {2, 1}, 1, 1},
                    ComparisonCase{"BothEmpty", {}, {}, 1, 1},
                    ComparisonCase{"EmptyIsPartOfEverySet", {1}, {}, 1, 0},
                    ComparisonCase{"Overlapping", {1, 2}, {2, 3}, 0, 0},
                    ComparisonCase{"Disjoint", {1, 2, 3}, {4, 5}, 0, 0},
                    ComparisonCase{"SameLastDifferentFirst", {1, 9}, {2, 9}, 0, 0},
                    ComparisonCase{"Negatives", {-1, 0, -7}, {-7, -1, 0}, 1, 1}),
    testing::PrintToStringParamName());

TEST(Menge, EqualityIgnoresCapacity) {
    const menge gross = mengeMitKapazitaet({1, 2}, 20);
    const menge klein = mengeAus({2, 1});
    EXPECT_EQ(gross == klein, 1);
    EXPECT_EQ(klein != gross, 0);
}

// ---- Algebra ------------------------------------------------------------------------

struct AlgebraCase {
    const char* name;
    Werte a;
    Werte b;
    Werte ergebnis;
    int kapazitaet;
};

void PrintTo(const AlgebraCase& c, std::ostream* os) {
    *os << c.name;
}

// Checks the result's order and capacity and that the operands are unchanged.
void pruefe(const AlgebraCase& c, const std::function<menge(const menge&, const menge&)>& op) {
    const menge a = mengeAus(c.a);
    const menge b = mengeAus(c.b);
    const menge ergebnis = op(a, b);
    EXPECT_EQ(elementeVon(ergebnis), c.ergebnis);
    EXPECT_EQ(ergebnis.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(a), c.a);
    EXPECT_EQ(elementeVon(b), c.b);
}

class MengeUnion : public testing::TestWithParam<AlgebraCase> {};

TEST_P(MengeUnion, AppendsTheNewElementsOfTheRightOperandInItsOrder) {
    pruefe(GetParam(), [](const menge& a, const menge& b) { return a + b; });
}

INSTANTIATE_TEST_SUITE_P(
    Unions, MengeUnion,
    testing::Values(AlgebraCase{"EmptyRight", {1, 2, 3}, {}, {1, 2, 3}, 3},
                    AlgebraCase{"RightHoldsOnlyLeftElements", {1, 2, 3}, {3, 2}, {1, 2, 3}, 13},
                    AlgebraCase{"EqualSetsKeepLeftOrder", {2, 1}, {1, 2}, {2, 1}, 12},
                    AlgebraCase{"NewElementsLast", {4, 1}, {3, 4, 5}, {4, 1, 3, 5}, 12},
                    // A full result grows before the membership test, even for a value it holds.
                    AlgebraCase{"GrowsBeforeTestingMembership", {1}, {1}, {1}, 11},
                    AlgebraCase{"BothEmpty", {}, {}, {}, 1},
                    AlgebraCase{"EmptyLeftEleven", {}, eins_bis(11), eins_bis(11), 11},
                    AlgebraCase{"EmptyLeftTwelve", {}, eins_bis(12), eins_bis(12), 21},
                    AlgebraCase{"EmptyLeftPastTwenty", {}, eins_bis(25), eins_bis(25), 31}),
    testing::PrintToStringParamName());

class MengeDifference : public testing::TestWithParam<AlgebraCase> {};

TEST_P(MengeDifference, RemovesByMovingTheLastElementIn) {
    pruefe(GetParam(), [](const menge& a, const menge& b) { return a - b; });
}

INSTANTIATE_TEST_SUITE_P(
    Differences, MengeDifference,
    testing::Values(AlgebraCase{"MovedInValueIsTestedAgain", {1, 2, 3}, {3, 1}, {2}, 3},
                    AlgebraCase{"FirstRemovedLastMovesToFront", {1, 2, 3, 4}, {1}, {4, 2, 3}, 4},
                    AlgebraCase{"LastRemoved", {1, 2, 3, 4}, {4}, {1, 2, 3}, 4},
                    AlgebraCase{"MiddleRemoved", {5, 6, 7}, {7, 5}, {6}, 3},
                    AlgebraCase{"EmptyRight", {1, 2, 3}, {}, {1, 2, 3}, 3},
                    AlgebraCase{"NothingShared", {4, 5, 6}, {1, 2}, {4, 5, 6}, 3},
                    AlgebraCase{"RightHoldsEverything", {1, 2, 3}, {3, 2, 1, 0}, {}, 3},
                    AlgebraCase{"EmptyLeft", {}, {1}, {}, 1}),
    testing::PrintToStringParamName());

class MengeIntersection : public testing::TestWithParam<AlgebraCase> {};

TEST_P(MengeIntersection, FollowsTheRightOperandsOrder) {
    pruefe(GetParam(), [](const menge& a, const menge& b) { return a / b; });
}

INSTANTIATE_TEST_SUITE_P(
    Intersections, MengeIntersection,
    testing::Values(AlgebraCase{"RightOrderShorter", {1, 2, 3}, {3, 2}, {3, 2}, 3},
                    AlgebraCase{"RightOrderLonger", {3, 2}, {1, 2, 3}, {2, 3}, 3},
                    AlgebraCase{"EmptyLeft", {}, {1, 2}, {}, 2},
                    AlgebraCase{"EmptyRight", {1, 2}, {}, {}, 2},
                    AlgebraCase{"BothEmpty", {}, {}, {}, 1},
                    AlgebraCase{"Partial", {1, 2, 3, 4}, {5, 4, 1}, {4, 1}, 4}),
    testing::PrintToStringParamName());

struct ValueCase {
    const char* name;
    Werte m;
    int x;
    Werte ergebnis;
    int kapazitaet;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

// m gets spare slots, so a copy of m is told from a newly built set by its capacity.
constexpr int grosseKapazitaet = 10;

class MengeAddValue : public testing::TestWithParam<ValueCase> {};

TEST_P(MengeAddValue, AppendsANewValueOnly) {
    const auto& c = GetParam();
    const menge m = mengeMitKapazitaet(c.m, grosseKapazitaet);
    const menge rechts = m + c.x;
    const menge links = c.x + m;
    EXPECT_EQ(elementeVon(rechts), c.ergebnis);
    EXPECT_EQ(rechts.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(links), c.ergebnis);
    EXPECT_EQ(links.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(m), c.m);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MengeAddValue,
    testing::Values(ValueCase{"FirstIsThere", {5, 6, 7}, 5, {5, 6, 7}, grosseKapazitaet},
                    ValueCase{"LastIsThere", {5, 6, 7}, 7, {5, 6, 7}, grosseKapazitaet},
                    ValueCase{"AbsentComesLast", {5, 6, 7}, 8, {5, 6, 7, 8}, 4},
                    ValueCase{"NegativeAbsent", {5, 6, 7}, -6, {5, 6, 7, -6}, 4},
                    ValueCase{"IntoEmpty", {}, 4, {4}, 1}),
    testing::PrintToStringParamName());

class MengeRemoveValue : public testing::TestWithParam<ValueCase> {};

TEST_P(MengeRemoveValue, MovesTheLastElementIntoTheGap) {
    const auto& c = GetParam();
    const menge m = mengeMitKapazitaet(c.m, grosseKapazitaet);
    const menge ergebnis = m - c.x;
    EXPECT_EQ(elementeVon(ergebnis), c.ergebnis);
    EXPECT_EQ(ergebnis.getKapazitaet(), c.kapazitaet);
    EXPECT_EQ(elementeVon(m), c.m);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MengeRemoveValue,
    testing::Values(ValueCase{"First", {5, 6, 7}, 5, {7, 6}, grosseKapazitaet},
                    ValueCase{"Middle", {5, 6, 7}, 6, {5, 7}, grosseKapazitaet},
                    ValueCase{"Last", {5, 6, 7}, 7, {5, 6}, grosseKapazitaet},
                    ValueCase{"Absent", {5, 6, 7}, 9, {5, 6, 7}, grosseKapazitaet},
                    ValueCase{"Only", {3}, 3, {}, grosseKapazitaet},
                    ValueCase{"FromEmpty", {}, 1, {}, grosseKapazitaet}),
    testing::PrintToStringParamName());

// ---- Stream output and input --------------------------------------------------------

struct OutputCase {
    Werte m;
    const char* text;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.text;
}

class MengeOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(MengeOutput, WritesTheElementsInStoredOrder) {
    EXPECT_EQ(text(mengeAus(GetParam().m)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MengeOutput,
    testing::Values(OutputCase{{}, "M = {  }\n"}, OutputCase{{1}, "M = { 1 }\n"},
                    OutputCase{{1, 2, 3}, "M = { 1, 2, 3 }\n"},
                    OutputCase{{4, 2, 3}, "M = { 4, 2, 3 }\n"},
                    OutputCase{{-5, 0, 7}, "M = { -5, 0, 7 }\n"},
                    OutputCase{{INT_MIN, INT_MAX}, "M = { -2147483648, 2147483647 }\n"}));

TEST(Menge, OutputReturnsItsStream) {
    std::ostringstream os;
    os << mengeAus({1}) << mengeAus({});
    EXPECT_EQ(os.str(), "M = { 1 }\nM = {  }\n");
}

struct InputCase {
    const char* name;
    int kapazitaet; // of the set read into
    const char* eingabe;
    int lesungen;
    Werte ergebnis;
    int kapazitaetDanach;
    const char* rest; // what is left of the input afterwards
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class MengeInput : public testing::TestWithParam<InputCase> {};

TEST_P(MengeInput, PromptsForEachReadAndAddsOnlyWhatWasTyped) {
    const auto& c = GetParam();
    menge m(c.kapazitaet);
    Tastatur tastatur(c.eingabe);
    for (int i = 0; i < c.lesungen; i++) {
        std::cin >> m;
    }
    std::string prompts;
    for (int i = 0; i < c.lesungen; i++) {
        prompts += "Element eingeben: ";
    }
    EXPECT_EQ(tastatur.ausgabe(), prompts);
    EXPECT_EQ(elementeVon(m), c.ergebnis);
    EXPECT_EQ(m.getKapazitaet(), c.kapazitaetDanach);
    EXPECT_EQ(tastatur.rest(), c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MengeInput,
    testing::Values(
        InputCase{"GrowsByOneSlot", 1, "1\n2\n3\n", 3, {1, 2, 3}, 3, "\n"},
        InputCase{"FitsWithoutGrowth", 2, "3\n4\n", 2, {3, 4}, 2, "\n"},
        InputCase{"DuplicateIgnored", 1, "1\n1\n2\n", 3, {1, 2}, 2, "\n"},
        InputCase{"SeveralOnOneLine", 1, "1 2 3\n4\n", 3, {1, 2, 3}, 3, "\n4\n"},
        InputCase{"Negative", 1, "-4\n+5\n", 2, {-4, 5}, 2, "\n"},
        InputCase{"Bounds", 1, "2147483647\n-2147483648\n", 2, {INT_MAX, INT_MIN}, 2, "\n"},
        InputCase{"WordAddsNothing", 1, "abc\n5\n", 2, {5}, 1, "\n"},
        InputCase{"WordDiscardsRestOfLine", 1, "1 abc 7\n5\n", 3, {1, 5}, 2, "\n"},
        InputCase{"TrailingJunkFailsTheNextRead", 1, "12abc 7\n5\n", 3, {12, 5}, 2, "\n"},
        InputCase{"BeyondIntAddsNothing", 1, "4294967296\n5\n", 2, {5}, 1, "\n"},
        InputCase{"BelowIntAddsNothing", 1, "-4294967296\n5\n", 2, {5}, 1, "\n"},
        InputCase{"LoneSignAddsNothing", 1, "-\n5\n", 2, {5}, 1, "\n"},
        InputCase{"EndOfInputAddsNothing", 1, "", 3, {}, 1, ""},
        InputCase{"EndAfterNumberWithoutLineEnd", 1, "7", 3, {7}, 1, ""},
        InputCase{"EndAfterWord", 1, "abc", 3, {}, 1, ""},
        InputCase{"EndAfterHugeNumber", 1, "99999999999", 3, {}, 1, ""}),
    testing::PrintToStringParamName());

TEST(Menge, InputReadsTheKeyboardWhateverStreamItGets) {
    menge m;
    Tastatur tastatur("6\n");
    std::istringstream anderer("9\n");
    std::istream& zurueck = anderer >> m;
    EXPECT_EQ(&zurueck, &anderer);
    EXPECT_EQ(elementeVon(m), Werte{6});
    EXPECT_EQ(tastatur.ausgabe(), "Element eingeben: ");
}

} // namespace
