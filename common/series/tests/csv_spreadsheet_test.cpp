// The spreadsheet file opened by a real spreadsheet, LibreOffice Calc, the way docs/series.md
// tells a user to open it: semicolons, German numbers, UTF-8. Calc converts it to a plain
// comma-separated file with English numbers, which shows what it read: the headers with
// their umlauts and nothing before the first one, and the fractions as numbers. Where the
// build found no LibreOffice (Debian: libreoffice-calc), the test says so and skips.
#include "common/series/csv.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class SeriesCsvInASpreadsheet : public InScratchDirectory {
  protected:
    void SetUp() override {
#if !defined(SPREADSHEET)
        GTEST_SKIP() << "LibreOffice was not found when the build was configured (Debian: "
                        "libreoffice-calc), so the file is not opened in a spreadsheet here";
#endif
    }

    // The file as Calc reads it with German settings, written back as Calc writes CSV in
    // English; empty when Calc failed.
    std::string readByCalc(const std::string& name) const {
#if defined(SPREADSHEET)
        // A profile of its own, so that the test neither touches the user's nor meets another
        // Calc running at the same time.
        const std::string profile = "file://" + (directory() / "profil").string();
        const std::string command =
            std::string("\"") + SPREADSHEET + "\" -env:UserInstallation=" + profile +
            " --headless --infilter=CSV:59,34,76,1,,1031"
            " --convert-to \"csv:Text - txt - csv (StarCalc):44,34,76,1,,1033\""
            " --outdir \"" +
            (directory() / "calc").string() + "\" \"" + (directory() / name).string() +
            "\" > calc.log 2>&1";
        if (std::system(command.c_str()) != 0) {
            return "";
        }
        return read("calc/" + name);
#else
        (void)name;
        return "";
#endif
    }
};

TEST_F(SeriesCsvInASpreadsheet, ReadsTheUmlautsOfTheHeadersAndTheFractionsAsNumbers) {
    {
        series::csvFile csv(
            "reihe.csv",
            {{"Labyrinth", 9, false}, {"Größe", 7, false}, {"Weglänge", 4}, {"Zeit (ms)", 9}});
        csv.row({"k = 1", "4 x 3", 6, series::cell::fraction(0.25, 3)});
        csv.row({"k = 7", "abgebrochen nach 10 s"});
        ASSERT_TRUE(csv.close());
    }
    EXPECT_EQ(readByCalc("reihe.csv"), "Labyrinth,Größe,Weglänge,Zeit (ms)\n"
                                       "k = 1,4 x 3,6,0.25\n"
                                       "k = 7,abgebrochen nach 10 s,,\n")
        << read("calc.log");
}

} // namespace
