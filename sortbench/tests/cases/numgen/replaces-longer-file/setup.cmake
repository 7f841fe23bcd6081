# An older, longer number file: it must be replaced whole.
string(REPEAT "123456789\n" 20000 content)
file(WRITE "${WORK}/tosort.txt" "20000\n\n${content}")
