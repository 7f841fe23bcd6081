// A pattern: one 4 x 4 picture of the associative memory, held in bipolar form.
#pragma once

#include <cstdio>
#include <vector>

namespace assocmem {

class muster {
  public:
    explicit muster(int n);
    muster(const muster& other);
    muster& operator=(const muster&) = delete;
    ~muster();

    void resize(int n);
    int compare_to(const muster& other) const;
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
    int konvert_bin_to_bip(int x) const;
    // (x + 1) / 2, rounded toward zero: undoes konvert_bin_to_bip wherever it did not wrap.
    int konvert_bip_to_bin(int x) const;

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

} // namespace assocmem
