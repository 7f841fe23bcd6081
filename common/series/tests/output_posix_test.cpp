// The output of a series where only a POSIX system shows it: the moment a row reaches the
// table, seen from inside the table's stream.
#include "common/series/output.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/types.h>

namespace {

// A stream for the table that, whenever the series writes to it, notes what the CSV file
// being written holds at that moment: the one file in the folder, which takes its name only
// when it is complete.
class WatchedTable {
  public:
    WatchedTable() {
        cookie_io_functions_t functions{};
        functions.write = [](void* self, const char* data, std::size_t size) -> ssize_t {
            auto& table = *static_cast<WatchedTable*>(self);
            table.written_.append(data, size);
            table.csvWhenWritten_.push_back(csvBeingWritten());
            return static_cast<ssize_t>(size);
        };
        stream_ = fopencookie(this, "w", functions);
    }
    ~WatchedTable() { close(); }
    WatchedTable(const WatchedTable&) = delete;
    WatchedTable& operator=(const WatchedTable&) = delete;

    std::FILE* stream() const { return stream_; }
    void close() {
        if (stream_ != nullptr) {
            std::fclose(stream_);
            stream_ = nullptr;
        }
    }
    // The table so far, and for each write to it the CSV file as it stood then.
    const std::string& written() const { return written_; }
    const std::vector<std::string>& csvWhenWritten() const { return csvWhenWritten_; }

  private:
    static std::string csvBeingWritten() {
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            std::ifstream file(entry.path(), std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(file), {});
        }
        return bytes;
    }

    std::FILE* stream_ = nullptr;
    std::string written_;
    std::vector<std::string> csvWhenWritten_;
};

class SeriesOutputOrder : public InScratchDirectory {};

TEST_F(SeriesOutputOrder, ARowIsInTheFileBeforeTheTableShowsIt) {
    // So a user who stops the series with Ctrl-C right after a row showed finds it in the
    // file.
    WatchedTable table;
    ASSERT_NE(table.stream(), nullptr);
    series::outputOptions files;
    files.csv = "reihe.csv";
    {
        series::output out("queens", table.stream(), {{"n", 2}, {"Aufrufe", 8}},
                           {"Damenproblem", "n", "Aufrufe"}, files);
        // The table's header comes first, before the file is made.
        const std::size_t writes = table.csvWhenWritten().size();
        const std::string header = std::string(series::csvByteOrderMark) + "n;Aufrufe\n";
        out.row({4, 20}, {4, 20});
        ASSERT_EQ(table.csvWhenWritten().size(), writes + 1);
        EXPECT_EQ(table.written().substr(table.written().rfind('\n', table.written().size() - 2)),
                  "\n 4        20\n");
        EXPECT_EQ(table.csvWhenWritten().back(), header + "4;20\n");
        out.row({5, 6}, {5, 6});
        EXPECT_EQ(table.csvWhenWritten().back(), header + "4;20\n5;6\n");
        EXPECT_EQ(out.finish(), 0);
    }
}

} // namespace
