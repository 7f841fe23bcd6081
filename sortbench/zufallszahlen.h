// numgen's number file: a count line, an empty line, then one value of rand per line.
#pragma once

#include <cstdio>

// How many values numgen draws; the count line says the same.
constexpr int numberCount = 10000;

// Writes the count line, the empty line and numberCount values of rand, each as drawn.
void writeRandomNumbers(std::FILE* file);
