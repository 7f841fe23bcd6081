# A 3 x 3 maze followed by ten megabytes of blanks and line ends, all of which may follow.
string(REPEAT "          \n" 953251 blanks)
file(WRITE "${WORK}/labyrint.def" "010\n000\n110\n${blanks}")
