// The output of a series where only a POSIX system shows it: the moment a row reaches the
// table, seen from inside the table's stream, and an input file that exists but cannot be
// opened (a socket).
#include "common/series/output.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A stream for the table that, whenever the series writes to it, notes what the CSV file
// holds at that moment.
class WatchedTable {
  public:
    explicit WatchedTable(std::string csv) : csv_(std::move(csv)) {
        cookie_io_functions_t functions{};
        functions.write = [](void* self, const char* data, std::size_t size) -> ssize_t {
            auto& table = *static_cast<WatchedTable*>(self);
            table.written_.append(data, size);
            table.csvWhenWritten_.push_back(contentsOf(table.csv_));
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
    static std::string contentsOf(const std::string& name) {
        std::string bytes;
        if (std::FILE* file = std::fopen(name.c_str(), "rb")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
                bytes.append(buffer, n);
            }
            std::fclose(file);
        }
        return bytes;
    }

    std::string csv_;
    std::FILE* stream_ = nullptr;
    std::string written_;
    std::vector<std::string> csvWhenWritten_;
};

class SeriesOutputOrder : public InScratchDirectory {};

TEST_F(SeriesOutputOrder, ARowIsInTheFileBeforeTheTableShowsIt) {
    // So a user who stops the series with Ctrl-C right after a row showed finds it in the
    // file.
    WatchedTable table("reihe.csv");
    ASSERT_NE(table.stream(), nullptr);
    series::outputOptions files;
    files.csv = "reihe.csv";
    {
        series::output out("queens", table.stream(), {{"n", 2}, {"Aufrufe", 8}},
                           {"Damenproblem", "n", "Aufrufe"}, files);
        const std::size_t header = table.csvWhenWritten().size();
        ASSERT_GE(header, 1U);
        EXPECT_EQ(table.csvWhenWritten().back(), "n;Aufrufe\n");
        out.row({4, 20}, {4, 20});
        ASSERT_EQ(table.csvWhenWritten().size(), header + 1);
        EXPECT_EQ(table.written().substr(table.written().rfind('\n', table.written().size() - 2)),
                  "\n 4        20\n");
        EXPECT_EQ(table.csvWhenWritten().back(), "n;Aufrufe\n4;20\n");
        out.row({5, 6}, {5, 6});
        EXPECT_EQ(table.csvWhenWritten().back(), "n;Aufrufe\n4;20\n5;6\n");
        EXPECT_EQ(out.finish(), 0);
    }
}

class SeriesInputCheck : public InScratchDirectory {};

TEST_F(SeriesInputCheck, TellsAFileThatExistsButCannotBeOpened) {
    // A socket is there, as a file is, but opening it fails.
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "muster");
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    EXPECT_EQ(series::readableCheck("muster"), "nicht lesbar");
    ::close(listening);
}

} // namespace
