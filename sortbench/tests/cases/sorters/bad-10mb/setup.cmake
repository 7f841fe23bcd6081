# 10 MB of "3 2 1 ": the count 3, then far more values than the program keeps.
string(REPEAT "3 2 1 " 1747627 content)
file(WRITE "${WORK}/tosort.txt" "${content}")
