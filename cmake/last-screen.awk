# What a terminal shows at the end of the output it was given: the text of each line, as
# the cursor moves, writes and erases (the control sequences wine's console writes: cursor
# to a row, forward, home, erase to the end of the line or the screen; colours ignored).
# Prints the lines without their trailing blanks, the empty ones at the end left out, and
# then a line "cursor ROW COLUMN", where the cursor stands (from 1).
# Given `height`, the terminal has that many rows, and a line feed on the last one scrolls
# the top line away; without it, the terminal grows as the lines come.
#
#   awk [-v height=ROWS] -f last-screen.awk terminal.log
#
# The lines `script` adds to its log, before the program starts and after it has ended,
# are no part of the screen.
NR == 1 && /^Script started on / { next }
{ data = data $0 "\n" }

# A line feed: the next row, or on the last row of a terminal of `height` rows, every line
# one up and the last row empty.
function lineFeed(    r) {
    if (height == 0 || row < height) {
        row++
        return
    }
    for (r = 1; r < height; r++) {
        line[r] = line[r + 1]
    }
    delete line[height]
}

function put(ch,    text) {
    text = line[row]
    while (length(text) < col - 1) {
        text = text " "
    }
    line[row] = substr(text, 1, col - 1) ch substr(text, col + 1)
    col++
    if (row > rows) {
        rows = row
    }
}

END {
    sub(/\n?Script done on [^\n]*\n$/, "", data)
    row = 1; col = 1; rows = 0
    n = length(data)
    for (i = 1; i <= n; i++) {
        c = substr(data, i, 1)
        if (c == "\033") {
            if (substr(data, i + 1, 1) != "[") {
                i++
                continue
            }
            j = i + 2
            params = ""
            while (j <= n && substr(data, j, 1) ~ /[0-9;?]/) {
                params = params substr(data, j, 1)
                j++
            }
            final = substr(data, j, 1)
            i = j
            count = split(params, p, ";")
            if (final == "H" || final == "f") {
                row = (count >= 1 && p[1] != "") ? p[1] + 0 : 1
                col = (count >= 2 && p[2] != "") ? p[2] + 0 : 1
            } else if (final == "K") {
                line[row] = substr(line[row], 1, col - 1)
            } else if (final == "J") {
                if (params == "2" || params == "3") {
                    for (r in line) delete line[r]
                } else {
                    line[row] = substr(line[row], 1, col - 1)
                    for (r in line) if (r + 0 > row) delete line[r]
                }
            } else if (final == "C") {
                col += (params == "") ? 1 : params + 0
            } else if (final == "D") {
                col -= (params == "") ? 1 : params + 0
                if (col < 1) col = 1
            } else if (final == "A") {
                row -= (params == "") ? 1 : params + 0
                if (row < 1) row = 1
            } else if (final == "B") {
                row += (params == "") ? 1 : params + 0
            } else if (final == "G") {
                col = (params == "") ? 1 : params + 0
            }
        } else if (c == "\r") {
            col = 1
        } else if (c == "\n") {
            lineFeed()
        } else if (c == "\b") {
            if (col > 1) col--
        } else if (c >= " ") {
            put(c)
        }
    }
    last = 0
    for (r = 1; r <= rows; r++) {
        text = line[r]
        sub(/ +$/, "", text)
        shown[r] = text
        if (text != "") last = r
    }
    for (r = 1; r <= last; r++) print shown[r]
    print "cursor " row " " col
}
