file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/../../../../examples/mazes/kein-weg.def" "${WORK}/labyrint.def")
