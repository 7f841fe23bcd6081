// numgen's number file: a count line, an empty line, then one value of rand per line.
#pragma once

#include <cstdio>

// How many values numgen draws; the count line says the same.
constexpr int zahlenAnzahl = 10000;

// Writes the count line, the empty line and zahlenAnzahl values of rand, each as drawn.
void schreibeZufallszahlen(std::FILE* datei);
