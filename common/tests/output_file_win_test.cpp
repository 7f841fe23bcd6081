// Output files on Windows: the names it keeps for its devices are written as streams, in
// every folder and with any extension, and never replaced.
#include "common/output_file.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

class OutputFileOnWindows : public InScratchDirectory {};

TEST_F(OutputFileOnWindows, WritesIntoTheNullDeviceUnderEachOfItsNamesAndMakesNoFile) {
    for (const char* name : {"NUL", "nul", "nul.svg", "\\\\.\\NUL"}) {
        EXPECT_EQ(outputCheck(name), "") << name;
        EXPECT_TRUE(outputIsStream(name)) << name;
        outputFile file(name);
        ASSERT_TRUE(file.opened()) << name;
        std::fputs("<svg/>\n", file.stream());
        EXPECT_TRUE(file.commit()) << name << ": " << file.error();
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory()));
}

} // namespace
