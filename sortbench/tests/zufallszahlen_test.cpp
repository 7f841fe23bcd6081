#include "common/testing/scratch.h"
#include "zahlendatei.h"
#include "zufallszahlen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The values numgen draws: rand's sequence without a seed, which is the one after seed 1.
std::vector<int> randSequence() {
    std::srand(1);
    std::vector<int> values;
    for (int i = 0; i < numberCount; ++i) {
        values.push_back(std::rand());
    }
    return values;
}

class Zufallszahlen : public testing::Test {
  protected:
    // Writes numgen's file in text mode, as numgen opens it, and gives it from its start.
    std::FILE* writtenFile() {
        if (file_.get() == nullptr) {
            return nullptr;
        }
        std::srand(1); // as unseeded, whatever an earlier test drew
        writeRandomNumbers(file_);
        std::rewind(file_);
        return file_;
    }

    static std::vector<std::string> lines(std::FILE* file, bool& endsWithLineEnd) {
        std::vector<std::string> result;
        std::string line;
        endsWithLineEnd = true;
        for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
            if (c == '\n') {
                result.push_back(line);
                line.clear();
            } else {
                line += static_cast<char>(c);
            }
        }
        if (!line.empty()) {
            result.push_back(line);
            endsWithLineEnd = false;
        }
        return result;
    }

  private:
    ScratchFile file_{"", FileMode::text};
};

TEST_F(Zufallszahlen, FileIsCountLineEmptyLineAndOneRandValuePerLine) {
    std::FILE* file = writtenFile();
    ASSERT_NE(file, nullptr);
    bool endsWithLineEnd = false;
    const std::vector<std::string> content = lines(file, endsWithLineEnd);

    ASSERT_EQ(content.size(), 10002u);
    EXPECT_TRUE(endsWithLineEnd);
    EXPECT_EQ(content[0], "10000");
    EXPECT_EQ(content[1], "");

    const std::vector<int> expected = randSequence();
    for (int i = 0; i < numberCount; ++i) {
        const std::string& line = content[static_cast<std::size_t>(i) + 2];
        // Plain decimal: digits only, no sign, blank or leading zero.
        ASSERT_FALSE(line.empty()) << "value line " << i;
        EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
        EXPECT_TRUE(line == "0" || line[0] != '0') << line;
        EXPECT_EQ(line, std::to_string(expected[static_cast<std::size_t>(i)])) << "value " << i;
        const long value = std::strtol(line.c_str(), nullptr, 10);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, RAND_MAX);
    }
}

TEST_F(Zufallszahlen, ReaderTakesTheCountAndAllValuesInOrder) {
    std::FILE* file = writtenFile();
    ASSERT_NE(file, nullptr);
    int count = 0;
    EXPECT_EQ(readNumber(file, &count), 1);
    EXPECT_EQ(count, 10000);

    std::vector<int> values(maxValues);
    EXPECT_EQ(readValues(file, values.data(), maxValues), 10000);
    int extra = 0;
    EXPECT_EQ(readNumber(file, &extra), EOF) << "the file ends after the last value";

    EXPECT_EQ(values, randSequence());
    EXPECT_EQ(usableCount(count, 10000), 10000);
}

} // namespace
