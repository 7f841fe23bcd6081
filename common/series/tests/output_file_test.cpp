/*
 * Checks the questions a program asks about an output path before it starts to write. An empty
 * string means the path will do, anything else is the German reason why not, and the asking must
 * leave the folder and existing content as they were. The fixture works inside a scratch folder,
 * so the plain relative names here resolve to files the test can list and read back.
 */
#include "common/series/output_file.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class SeriesOutputFile : public InScratchDirectory {
  protected:
    // Every name in the folder, so that a check that left something behind shows.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory())) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }
};

TEST_F(SeriesOutputFile, TakesANewFileAndLeavesNothingBehind) {
    EXPECT_EQ(series::checkWritable("reihe.csv"), "");
    EXPECT_EQ(series::writableCheck("reihe.csv"), "");
    EXPECT_TRUE(names().empty());
}

TEST_F(SeriesOutputFile, TakesAnExistingFileAndLeavesItAsItWas) {
    write("reihe.csv", "alte Reihe\n");
    EXPECT_EQ(series::checkWritable("reihe.csv"), "");
    EXPECT_EQ(read("reihe.csv"), "alte Reihe\n");
    EXPECT_EQ(names(), std::vector<std::string>{"reihe.csv"});
}

TEST_F(SeriesOutputFile, RefusesAFolderAMissingFolderAndNoName) {
    std::filesystem::create_directory(directory() / "ordner");
    write("datei", "");
    EXPECT_EQ(series::checkWritable("ordner"), "ist ein Ordner");
    EXPECT_EQ(series::checkWritable("fehlt/reihe.csv"), "den Ordner gibt es nicht");
    EXPECT_EQ(series::checkWritable(""), "kein Dateiname");
    // A plain file stands where a folder is needed. The test asks for some refusal and leaves its
    // wording open.
    EXPECT_NE(series::checkWritable("datei/reihe.csv"), "");
    // The two entries are "ordner" and "datei", made above, so no refused path left a file behind.
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(SeriesOutputFile, RefusesAFileWithoutWritePermission) {
    write("fest.csv", "bleibt\n");
    std::filesystem::permissions(directory() / "fest.csv", std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    // Root may write despite the missing permission, which would make the refusal impossible to
    // provoke. Append mode finds that out without emptying the file, so its content can still be
    // compared below.
    std::FILE* probe = std::fopen("fest.csv", "a");
    if (probe != nullptr) {
        std::fclose(probe);
        GTEST_SKIP() << "this user may write files without write permission (root)";
    }
    EXPECT_EQ(series::checkWritable("fest.csv"), "keine Schreibrechte");
    EXPECT_EQ(read("fest.csv"), "bleibt\n");
}

TEST_F(SeriesOutputFile, ChecksTheFolderTooForAFileThatIsReplacedWhole) {
    EXPECT_EQ(series::temporaryName("plot.svg"), "plot.svg.neu");
    EXPECT_EQ(series::checkReplaceable("plot.svg"), "");
    EXPECT_EQ(series::replaceableCheck("plot.svg"), "");
    EXPECT_EQ(series::checkReplaceable("fehlt/plot.svg"), "den Ordner gibt es nicht");
    // A folder where the new version would be written first is in the way.
    std::filesystem::create_directory(directory() / "plot.svg.neu");
    // The prefix "im Ordner: " shows that the obstacle is the neighbouring name and not "plot.svg"
    // itself.
    EXPECT_EQ(series::checkReplaceable("plot.svg"), "im Ordner: ist ein Ordner");
    EXPECT_EQ(names(), std::vector<std::string>{"plot.svg.neu"});
}

TEST(SeriesFailureReason, NamesTheCommonFailuresInGerman) {
    EXPECT_EQ(series::failureReason(ENOSPC), "kein Platz mehr auf dem Datentraeger");
    EXPECT_EQ(series::failureReason(EACCES), "keine Schreibrechte");
    EXPECT_EQ(series::failureReason(0), "Schreibfehler");
    // An unknown code keeps its number in the text, while 0 carries no information and gets the
    // bare word.
    EXPECT_EQ(series::failureReason(-7), "Schreibfehler (Fehler -7)");
}

} // namespace
