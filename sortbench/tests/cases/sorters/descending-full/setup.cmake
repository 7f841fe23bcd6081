# 10000 values in descending order: the recursion nests 10000 deep.
set(content "10000\n\n")
foreach(value RANGE 10000 1 -1)
    string(APPEND content "${value}\n")
endforeach()
file(WRITE "${WORK}/tosort.txt" "${content}")
