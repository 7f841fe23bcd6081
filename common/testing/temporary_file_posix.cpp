/*
 * Hands out a std::tmpfile stream, whose file disappears on closing.
 */
#include "common/testing/temporary_file.h"

std::FILE* temporaryFile() {
    return std::tmpfile();
}
