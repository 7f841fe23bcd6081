# 10001 values, 10001 down to 1, one more than the program keeps.
set(content "10001\n\n")
foreach(value RANGE 10001 1 -1)
    string(APPEND content "${value}\n")
endforeach()
file(WRITE "${WORK}/tosort.txt" "${content}")
