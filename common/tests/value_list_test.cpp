#include "common/value_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string werte(int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(anzahl - i);
    }
    return text;
}

// The sorters take as many values as a number file holds; listdemo's own limit is tested
// with its lists.
TEST(ValueList, TakesUpToTheLimitItIsGivenAndNoMore) {
    EXPECT_EQ(valueListFault(werte(10000), 10000), "");
    EXPECT_EQ(valueList(werte(10000)).size(), 10000u);
    EXPECT_EQ(valueList(werte(10000)).front(), 10000);
    EXPECT_EQ(valueListFault(werte(10001), 10000), "hoechstens 10000 Werte");
    EXPECT_EQ(valueListFault("", 0), "");
    EXPECT_EQ(valueListFault("1", 0), "hoechstens 0 Werte");
    EXPECT_EQ(valueList(" 3, -1 ,2"), (std::vector<int>{3, -1, 2}));
}

} // namespace
