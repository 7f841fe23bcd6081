// A scratch file for tests that hand an open file to a reader.
#pragma once

#include <cstdio>

// An empty file, open for reading and writing in binary mode, removed when it is closed:
// std::tmpfile, except on Windows, where std::tmpfile picks names that collide when several
// test processes make one at the same moment, and then gives nothing.
std::FILE* temporaryFile();
