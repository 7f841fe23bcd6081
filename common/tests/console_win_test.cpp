// The Windows console layer as the tests meet it: standard streams redirected to files.
#include "console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
    const std::string path = testing::TempDir() + "stdout.txt";
    std::fflush(stdout);
    const int savedOutput = _dup(1);
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    _dup2(_fileno(file), 1);
    std::fclose(file);

    std::fputs("before", stdout);
    const std::string heldBack = contentOf(path);
    setcolor(0x88);
    const std::string written = contentOf(path);

    std::fflush(stdout);
    _dup2(savedOutput, 1);
    _close(savedOutput);
    EXPECT_EQ(heldBack, "") << "redirected output is expected to be buffered";
    EXPECT_EQ(written, "before");
}

// Without a console there is nothing to colour: the text comes through plain, and no
// colour setting turns it into control sequences.
struct ColourSetting {
    const char* name;
    const char* assignment;
};

class SetcolorRedirected : public testing::TestWithParam<ColourSetting> {
  protected:
    void SetUp() override {
        clear();
        _putenv(GetParam().assignment);
    }
    void TearDown() override { clear(); }
    static void clear() {
        _putenv("NO_COLOR=");
        _putenv("CLICOLOR_FORCE=");
    }
};

TEST_P(SetcolorRedirected, HoldsOnlyThePlainText) {
    testing::internal::CaptureStdout();
    setcolor(0x88);
    std::fputs(" 1", stdout);
    setcolor(7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " 1");
}

INSTANTIATE_TEST_SUITE_P(ColourSettings, SetcolorRedirected,
                         testing::Values(ColourSetting{"NoSetting", "CLICOLOR_FORCE="},
                                         ColourSetting{"ForcedColour", "CLICOLOR_FORCE=1"},
                                         ColourSetting{"NoColor", "NO_COLOR=1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The NUL device counts as a character device, but it is no console: reading keys from
// the console instead would wait for a key no one is going to press.
TEST(KeyWaitOnWindows, InputFromTheNulDeviceEndsAtOnce) {
    ASSERT_NE(std::freopen("NUL", "r", stdin), nullptr);
    ASSERT_NE(_isatty(0), 0);
    EXPECT_EQ(getKey(), EOF);
}

} // namespace
