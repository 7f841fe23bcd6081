file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/../../../../examples/mazes/gross.def" "${WORK}/labyrint.def")
