# A directory where the number file should be.
file(MAKE_DIRECTORY "${WORK}/tosort.txt")
