# A count and a value, then every byte from 1 to 255 (CMake strings hold no 0).
set(content "3\n5\n")
foreach(code RANGE 1 255)
    string(ASCII ${code} byte)
    string(APPEND content "${byte}")
endforeach()
file(WRITE "${WORK}/tosort.txt" "${content}")
