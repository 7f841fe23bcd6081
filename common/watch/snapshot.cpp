#include "common/watch/snapshot.h"

#include "common/output_file.h"
#include "common/svg_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace watch {

namespace {

// Tries at further numbers before the folder counts as full of pictures.
constexpr int numbersTried = 1000;
// A letter must differ this much from its cell to be read.
constexpr int leastContrast = 96;
// The baseline of a line of text, from the top of its cell.
constexpr int baseline = 15;
constexpr int fontSize = 16;

// Brightness of the sixteen console colours: black, blue, green, cyan, red, magenta, brown,
// light grey, then the same bright (Rec. 601 weights of the usual VGA colours).
constexpr int greys[16] = {0,  19,  100, 119, 51,  70,  111, 170,
                           85, 104, 185, 204, 136, 155, 240, 255};

std::string grey(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", value, value, value);
    return text;
}

// One character of a line as the terminal shows it: its bytes (more than one for UTF-8)
// and its colour.
struct glyph {
    std::string bytes;
    console::attribute color;
};

std::vector<glyph> glyphs(const console::frame::line& l) {
    std::vector<glyph> cells;
    for (std::size_t i = 0; i < l.text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(l.text[i]);
        const console::attribute color =
            i < l.colors.size() ? l.colors[i] : console::normalAttribute;
        if ((byte & 0xC0) == 0x80 && !cells.empty()) {
            cells.back().bytes += l.text[i];
        } else {
            cells.push_back({std::string(1, l.text[i]), color});
        }
    }
    return cells;
}

} // namespace

int snapshotGrey(int color) {
    return greys[color & 0x0F];
}

snapshotInk snapshotColors(console::attribute value) {
    if ((value & 0xFF) == console::normalAttribute) {
        return {0, 255};
    }
    const int cell = snapshotGrey(value >> 4 & 0x0F);
    int letter = snapshotGrey(value & 0x0F);
    if (std::abs(letter - cell) < leastContrast) {
        letter = cell > 127 ? 0 : 255;
    }
    return {letter, cell};
}

std::string frameSvg(const console::frame& picture, const std::string& title) {
    std::vector<std::vector<glyph>> lines;
    std::size_t columns = 0;
    for (const console::frame::line& l : picture.lines()) {
        lines.push_back(glyphs(l));
        columns = std::max(columns, lines.back().size());
    }
    const int width = 2 * snapshotMargin + static_cast<int>(columns) * snapshotCellWidth;
    const int height = 2 * snapshotMargin + static_cast<int>(lines.size()) * snapshotCellHeight;
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
                      "\" font-family=\"DejaVu Sans Mono, Consolas, monospace\" font-size=\"" +
                      std::to_string(fontSize) + "\">\n";
    svg += "<title>" + svgText(title) + "</title>\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const int top = snapshotMargin + static_cast<int>(row) * snapshotCellHeight;
        const std::vector<glyph>& cells = lines[row];
        // The cells' greys first, a block for each run of one grey other than white.
        for (std::size_t i = 0; i < cells.size();) {
            const int cell = snapshotColors(cells[i].color).cell;
            std::size_t end = i + 1;
            while (end < cells.size() && snapshotColors(cells[end].color).cell == cell) {
                ++end;
            }
            if (cell != 255) {
                svg += "<rect x=\"" +
                       std::to_string(snapshotMargin + static_cast<int>(i) * snapshotCellWidth) +
                       "\" y=\"" + std::to_string(top) + "\" width=\"" +
                       std::to_string(static_cast<int>(end - i) * snapshotCellWidth) +
                       "\" height=\"" + std::to_string(snapshotCellHeight) + "\" fill=\"" +
                       grey(cell) + "\"/>\n";
            }
            i = end;
        }
        // Then the letters, each in the middle of its cell, those of one grey in a group; a
        // text of its own each, since renderers differ in placing one text letter by letter.
        const std::string y = std::to_string(top + baseline);
        for (std::size_t i = 0; i < cells.size();) {
            const int letter = snapshotColors(cells[i].color).letter;
            std::size_t end = i + 1;
            while (end < cells.size() && snapshotColors(cells[end].color).letter == letter) {
                ++end;
            }
            std::string letters;
            for (std::size_t c = i; c < end; ++c) {
                if (cells[c].bytes != " ") {
                    letters +=
                        "<text x=\"" +
                        std::to_string(snapshotMargin + static_cast<int>(c) * snapshotCellWidth +
                                       snapshotCellWidth / 2) +
                        "\" y=\"" + y + "\">" + svgText(cells[c].bytes) + "</text>";
                }
            }
            if (!letters.empty()) {
                svg +=
                    "<g fill=\"" + grey(letter) + "\" text-anchor=\"middle\">" + letters + "</g>\n";
            }
            i = end;
        }
    }
    svg += "</svg>\n";
    return svg;
}

savedSnapshot saveSnapshot(const console::frame& picture, const std::string& stem,
                           const std::string& title) {
    const std::string svg = frameSvg(picture, title);
    for (int number = 1; number <= numbersTried; ++number) {
        const std::string name =
            stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".svg";
        outputFile file(name, whenInterrupted::discard, whenTaken::keep);
        if (file.opened()) {
            std::fputs(svg.c_str(), file.stream());
        }
        if (file.commit()) {
            return {name, ""};
        }
        if (!file.taken()) {
            return {name, "\"" + name + "\" kann nicht geschrieben werden (" + file.error() + ")"};
        }
    }
    return {"", "kein freier Name fuer " + stem + ".svg"};
}

std::string writeSnapshot(const console::frame& picture, const std::string& path,
                          const std::string& title, const char* program) {
    outputFile file(path);
    if (file.opened()) {
        std::fputs(frameSvg(picture, title).c_str(), file.stream());
    }
    return file.commit() ? std::string() : file.failure(program);
}

} // namespace watch
