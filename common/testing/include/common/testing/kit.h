// The test kit every program's tests share, and the rule their names follow.
//
// Names: a suite is named for the unit under test as its source spells it, the class or
// the function (Menge, Neuronet, Setcolor, KeyWait), followed, where a unit has several
// suites, by the operation or situation (MengeUnion, NeuronetOutOfMemory,
// KeyWaitOnTerminal); no suite name ends in "Test". A test's name states the behaviour as
// a sentence (ReportsAndIsNotUsable).
// A table's instantiation is named for its kind of rows (Operations, Growths), and each row
// by the name its PrintTo writes, letters and digits only, through
// testing::PrintToStringParamName():
//
//     void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
//     INSTANTIATE_TEST_SUITE_P(Operations, MengeAlgebra, testing::Values(...),
//                              testing::PrintToStringParamName());
#pragma once

#include "common/testing/environment.h"
#include "common/testing/failing_allocation.h"
#include "common/testing/scratch.h"
