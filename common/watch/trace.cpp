/*
 * Writes trace lines of a word and two numbers, formatting the digits by hand. Lines gather in a
 * buffer, which flush() hands to the stream and the destructor empties at the end.
 */
#include "common/watch/trace.h"

#include <cstring>

namespace watch {

namespace {

// The decimal digits of `value` at `to`; gives their count.
std::size_t writeNumber(char* to, long long value) {
    char digits[24];
    std::size_t count = 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                        : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    std::size_t length = 0;
    if (value < 0) {
        to[length++] = '-';
    }
    // The digits were gathered from the last to the first, so they are copied backwards.
    while (count > 0) {
        to[length++] = digits[--count];
    }
    return length;
}

} // namespace

std::size_t traceWriter::writeLine(char* to, std::string_view word, long long first,
                                   long long second) {
    std::memcpy(to, word.data(), word.size());
    std::size_t length = word.size();
    to[length++] = ' ';
    length += writeNumber(to + length, first);
    to[length++] = ' ';
    length += writeNumber(to + length, second);
    to[length++] = '\n';
    return length;
}

std::string traceLine(std::string_view word, long long first, long long second) {
    // A number takes at most 20 characters with its sign; two of them, two blanks and the newline
    // make 43.
    std::string line(word.size() + 44, '\0');
    line.resize(traceWriter::writeLine(line.data(), word, first, second));
    return line;
}

traceWriter::traceWriter(std::FILE* stream) : stream_(stream) {}

traceWriter::~traceWriter() {
    flush();
}

void traceWriter::flush() {
    if (used_ > 0) {
        std::fwrite(buffer_, 1, used_, stream_);
        used_ = 0;
    }
}

} // namespace watch
