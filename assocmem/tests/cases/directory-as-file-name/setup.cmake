file(MAKE_DIRECTORY "${WORK}/ordner")
