# Ten megabytes of numbers; only the first sixteen are read.
string(REPEAT "1 0 1 1 0 0 0 1 1 0 0 0 1 1 1 1\n" 327680 numbers)
file(WRITE "${WORK}/gross" "${numbers}")
