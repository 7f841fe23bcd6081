// A pattern: one 4 x 4 picture of the associative memory, held in bipolar form.
#pragma once

#include "common/input.h"

#include <cstdio>
#include <vector>

namespace assocmem {

// The cells of a row of a picture, and so its columns.
constexpr int cellsPerRow = 4;

class muster {
  public:
    explicit muster(int n);
    muster(const muster& other);
    muster& operator=(const muster&) = delete;
    ~muster();

    void resize(int n);
    int compareTo(const muster& other) const;
    // Reads the next count numbers of the file; gives how many it could read, so that a
    // file without a single number can be told from a short one.
    int set(std::FILE* file);
    void print() const;
    // The same picture with the cells marked whose entry in `markiert` is true: such a
    // cell keeps its background (white or dark) and shows a star and its digit in red.
    void print(const std::vector<bool>& markiert) const;

    // 2x - 1: 0 gives -1 and 1 gives +1. Other file numbers are carried through the same
    // way; where 2x - 1 leaves the 32-bit range it wraps around as the machine's integers
    // do, rather than overflow.
    int konvertBinToBip(int x) const;
    // (x + 1) / 2, rounded toward zero: undoes konvertBinToBip wherever it did not wrap.
    int konvertBipToBin(int x) const;

    // False once an allocation has failed: such a pattern must not be used again, even
    // when a later resize found memory.
    bool usable() const { return !allocationFailed; }
    int size() const { return count; }
    int value(int i) const { return values[i]; }
    // Sets value i, in bipolar form.
    void setValue(int i, int value) { values[i] = value; }

  private:
    friend class neuronet;

    int count;
    int* values;
    bool allocationFailed = false;
};

// The number of cells in which two pictures of the same size differ.
int abstand(const muster& a, const muster& b);

// Opens a picture file for reading as text; null when it cannot be opened, or opens but
// cannot be read at all, as a folder does on some systems and not on others.
std::FILE* oeffneBilddatei(const char* name);

// Asks for the name of a noisy picture file and reads it into `name`, which holds `capacity`
// characters with its terminator: a name too long is refused with a message, the end of the
// input ends the line of the question.
wordRead frageDateiname(char* name, int capacity);

// Asks whether to recall another picture: the first character typed, EOF at the end.
int frageNochmal();

// The picture of the file `name` into `bild`, as muster::set reads it: how many numbers it
// read, none where the file cannot be opened or read.
int bildLesen(muster& bild, const char* name);

} // namespace assocmem
