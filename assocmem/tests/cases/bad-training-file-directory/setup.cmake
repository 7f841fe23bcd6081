file(MAKE_DIRECTORY "${WORK}/muster")
