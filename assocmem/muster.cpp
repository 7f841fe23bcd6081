/*
 * Keeps a picture as an owned array of bipolar ints, fills it from a text file, compares it and
 * prints it in colour. File numbers go through konvertBinToBip when read and konvertBipToBin when
 * printed, so comparisons work on bipolar values alone. A failed allocation sets a flag that
 * nothing here clears, and callers must check usable before they touch the values. The free
 * functions open picture files and ask the questions of the dialogue.
 */
#include "muster.h"

#include "common/console/console.h"
#include "common/input.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace assocmem {

namespace {

constexpr console::attribute whiteCell = 0xFF;
constexpr console::attribute darkCell = 0x88;
// A changed cell: light red writing on the cell's own background.
constexpr console::attribute markForeground = 0x0C;

// Fresh storage holds zeros, a value no file number converts to, so a picture that no
// file filled never matches one that was read.
int* zeroedValues(int n) {
    // The empty parentheses zero the array. A negative n throws std::bad_array_new_length, which
    // derives from std::bad_alloc, so the callers' handlers catch it too.
    return new int[n]();
}

} // namespace

muster::muster(int n) : count(n), values(nullptr) {
    try {
        values = zeroedValues(n);
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim Allozieren: muster!\n", stderr);
        allocationFailed = true;
    }
}

muster::muster(const muster& other) : count(other.count), values(nullptr) {
    try {
        values = zeroedValues(count);
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim Allozieren: copy-muster!\n", stderr);
        allocationFailed = true;
        return;
    }
    // An unusable source may have no storage to read from; the copy then keeps its zeros.
    if (other.usable()) {
        for (int i = 0; i < count; ++i) {
            values[i] = other.values[i];
        }
    }
}

muster::~muster() {
    delete[] values;
}

void muster::resize(int n) {
    count = n;
    delete[] values;
    // Null before the new allocation: if that throws, the destructor would otherwise free the old
    // array a second time.
    values = nullptr;
    try {
        values = zeroedValues(n);
    } catch (const std::bad_alloc&) {
        std::fputs("Fehler beim ReAllozieren: muster!\n", stderr);
        allocationFailed = true;
    }
}

int muster::compareTo(const muster& other) const {
    // A shorter pattern cannot agree in all of this pattern's values; reading on would
    // run past its storage.
    if (other.count < count) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (values[i] != other.values[i]) {
            return 0;
        }
    }
    return 1;
}

int muster::set(std::FILE* file) {
    // Until a number has been read, a cell counts as white (file number 0).
    // A number beyond 32 bits is held at the nearest 32-bit value, where "%d" would leave
    // it undefined.
    std::int32_t number = 0;
    int numbers = 0;
    // A cell for which no number can be read repeats the last one: with 1 0 1 in the file and 16
    // cells, cells 3 to 15 also become +1 and the result is 3.
    for (int i = 0; i < count; ++i) {
        std::int32_t read = 0;
        if (readNumber(file, read) == 1) {
            number = read;
            ++numbers;
        }
        values[i] = konvertBinToBip(number);
    }
    return numbers;
}

void muster::print() const {
    print(std::vector<bool>());
}

void muster::print(const std::vector<bool>& markiert) const {
    for (int row = 0; row < count; row += cellsPerRow) {
        std::fputs("\t\t", stdout);
        for (int i = row; i < row + cellsPerRow && i < count; ++i) {
            const int cell = konvertBipToBin(values[i]);
            const console::attribute colour = cell == 0 ? whiteCell : darkCell;
            if (static_cast<std::size_t>(i) < markiert.size() && markiert[i]) {
                // The high four bits stay and the low four are replaced: 0xFF becomes 0xFC and
                // 0x88 becomes 0x8C.
                console::setcolor((colour & 0xF0u) | markForeground);
                std::printf("*%d", cell);
            } else {
                console::setcolor(colour);
                std::printf(" %d", cell);
            }
        }
        console::setcolor(console::normalAttribute);
        std::fputs("\n", stdout);
    }
    std::fputs("\n", stdout);
}

int abstand(const muster& a, const muster& b) {
    int differing = 0;
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        if (a.value(i) != b.value(i)) {
            ++differing;
        }
    }
    return differing;
}

int muster::konvertBinToBip(int x) const {
    // Unsigned arithmetic wraps where int would overflow: 0 gives 0xFFFFFFFF, which is -1 as an
    // int.
    return static_cast<int>(2u * static_cast<std::uint32_t>(x) - 1u);
}

int muster::konvertBipToBin(int x) const {
    // Widened first, since x + 1 would overflow an int at its largest value.
    return static_cast<int>((static_cast<long long>(x) + 1) / 2);
}

std::FILE* oeffneBilddatei(const char* name) {
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) {
        return nullptr;
    }
    // Opening can succeed on a folder, so one character is read to bring out the error. An empty
    // file gives EOF without an error and is still returned; pushing EOF back does nothing, and
    // set then finds no number.
    const int first = std::getc(file);
    if (first == EOF && std::ferror(file)) {
        std::fclose(file);
        return nullptr;
    }
    std::ungetc(first, file);
    return file;
}

int bildLesen(muster& bild, const char* name) {
    std::FILE* file = oeffneBilddatei(name);
    if (file == nullptr) {
        return 0;
    }
    const int numbers = bild.set(file);
    std::fclose(file);
    return numbers;
}

wordRead frageDateiname(char* name, int capacity) {
    std::fputs("Name der RauschDatei: ", stdout);
    std::fflush(stdout);
    const wordRead gelesen = readWord(stdin, name, capacity);
    if (gelesen == wordRead::endOfInput) {
        std::fputs("\n", stdout);
    } else if (gelesen == wordRead::tooLong) {
        std::fprintf(stderr, "Der Dateiname ist zu lang (hoechstens %d Zeichen)!\n", capacity - 1);
    }
    return gelesen;
}

int frageNochmal() {
    std::fputs("Nochmal? (j/n)  : ", stdout);
    std::fflush(stdout);
    const int antwort = nextNonSpace(stdin);
    std::fputs("\n", stdout);
    return antwort;
}

} // namespace assocmem
