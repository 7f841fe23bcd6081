# 10 MB of digits without a break: one number far beyond 32 bits.
string(REPEAT "9" 10485760 content)
file(WRITE "${WORK}/tosort.txt" "${content}")
