// Colour settings that only a POSIX environment can hold.
#include "common/console/console.h"
#include "common/testing/capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Windows removes a variable set to the empty value, so only here can NO_COLOR be empty.
TEST(SetcolorPosix, EmptyNoColorIsIgnored) {
    setenv("CLICOLOR_FORCE", "1", 1);
    setenv("NO_COLOR", "", 1);
    EXPECT_EQ(printedBy([] {
                  console::setcolor(0x88);
                  std::fputs(" 1", stdout);
                  console::setcolor(7);
              }),
              "\x1b[90;100m 1\x1b[0m");
    unsetenv("NO_COLOR");
    unsetenv("CLICOLOR_FORCE");
}

} // namespace
