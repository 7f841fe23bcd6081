# Ten megabytes of pictures; only the first four are read.
string(REPEAT "1 0 0 1\n0 1 1 0\n0 1 1 0\n1 0 0 1\n\n" 262144 pictures)
file(WRITE "${WORK}/muster" "${pictures}")
