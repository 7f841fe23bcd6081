// The trace of --zeigen where no picture can be shown: one line per step, the step's word
// and two numbers counted from 1, such as "setzen 1 3" or "vergleichen 4 5".
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace watch {

// One trace line, with its line end.
std::string traceLine(std::string_view word, long long first, long long second);

// Writes trace lines into a buffer of its own and hands it to the stream in large pieces, so
// that a long trace costs little more than the writing itself. Whatever else the program
// writes to the stream comes after flush(), so the order stays as the steps came.
class traceWriter {
  public:
    explicit traceWriter(std::FILE* stream);
    ~traceWriter();
    traceWriter(const traceWriter&) = delete;
    traceWriter& operator=(const traceWriter&) = delete;

    void line(std::string_view word, long long first, long long second) {
        // The longest line: the word, two blanks, two numbers of 20 digits and the line end.
        if (used_ + word.size() + 44 > sizeof buffer_) {
            flush();
        }
        used_ += writeLine(buffer_ + used_, word, first, second);
    }

    // Everything written so far goes to the stream.
    void flush();

    // The line into `to`, which has room for it; gives its length.
    static std::size_t writeLine(char* to, std::string_view word, long long first,
                                 long long second);

  private:
    std::FILE* stream_;
    std::size_t used_ = 0;
    char buffer_[1 << 16];
};

} // namespace watch
