# A directory where the sorted file should be written.
file(MAKE_DIRECTORY "${WORK}/sorted.txt")
