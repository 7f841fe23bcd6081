# Ten megabytes of free cells, far more than any maze can hold.
string(REPEAT "0" 10485760 digits)
file(WRITE "${WORK}/labyrint.def" "${digits}")
