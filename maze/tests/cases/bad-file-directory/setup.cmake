file(MAKE_DIRECTORY "${WORK}/labyrint.def")
