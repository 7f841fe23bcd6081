// The Windows console layer as the tests meet it: standard streams redirected to files.
#include "common/console/console.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <io.h>

namespace {

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(SetcolorOnWindows, WritesOutTheTextBeforeTheAttributeChanges) {
    const ScratchDirectory scratch;
    const std::string path = (scratch.path() / "stdout.txt").string();
    std::fflush(stdout);
    const int savedOutput = _dup(1);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    _dup2(_fileno(file), 1);
    std::fclose(file);

    std::fputs("before", stdout);
    const std::string heldBack = contentOf(path);
    console::setcolor(0x88);
    const std::string written = contentOf(path);

    std::fflush(stdout);
    _dup2(savedOutput, 1);
    _close(savedOutput);
    EXPECT_EQ(heldBack, "") << "redirected output is expected to be buffered";
    EXPECT_EQ(written, "before");
}

// The NUL device counts as a character device, but it is no console: reading keys from
// the console instead would wait for a key no one is going to press.
TEST(KeyWaitOnWindows, InputFromTheNulDeviceEndsAtOnce) {
    ASSERT_NE(std::freopen("NUL", "r", stdin), nullptr);
    ASSERT_NE(_isatty(0), 0);
    EXPECT_EQ(console::getKey(), EOF);
}

} // namespace
