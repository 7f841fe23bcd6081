file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/../../../../examples/labyrint.def" "${WORK}/labyrint.def")
