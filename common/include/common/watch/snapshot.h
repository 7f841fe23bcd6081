// The picture of one step as an SVG file, for a slide or a worksheet: the frame as the
// terminal shows it, every character in its cell, in greys on white with the marks the
// terminal uses, so that it reads printed without colour.
//
//   const watch::savedSnapshot s = watch::saveSnapshot(bild, "queens-schritt-35");
//   message(s.error.empty() ? "Bild in " + s.name + " geschrieben" : s.error);
#pragma once

#include "common/console/frame.h"

#include <string>

namespace watch {

// The size of a character's cell and the margin round the picture, in pixels.
constexpr int snapshotCellWidth = 10;
constexpr int snapshotCellHeight = 20;
constexpr int snapshotMargin = 10;

// The grey (0 black to 255 white) a console colour (0 to 15) is drawn in: its brightness.
int snapshotGrey(int color);

// The greys a character of that console::attribute is drawn in, its letter and its cell: the
// terminal's own colours as black on white; any other colour as its brightness, the letter
// turned black or white where it would not stand out from its cell (as a free cell's dot,
// white on white in the terminal, does).
struct snapshotInk {
    int letter;
    int cell;
};
snapshotInk snapshotColors(console::attribute value);

// The whole SVG document of the frame: a white ground, each cell's colour as a grey block
// and each character in a monospace font at the place of its cell; `title` names it for a
// reader (its <title>), not drawn.
std::string frameSvg(const console::frame& picture, const std::string& title);

// What saveSnapshot did: the name written, or why nothing was (in German).
struct savedSnapshot {
    std::string name;
    std::string error;
};

// Writes the frame beside the program, in the current folder, as "<stem>.svg", or where
// that is taken as "<stem>-2.svg", "<stem>-3.svg" and so on: never over a file that is there
// (common/output_file.h, whenTaken::keep).
savedSnapshot saveSnapshot(const console::frame& picture, const std::string& stem,
                           const std::string& title);

// Writes the frame to the file the user named (--bild=DATEI), as every output file is
// written, replacing what is there; empty, or the line that says why it failed.
std::string writeSnapshot(const console::frame& picture, const std::string& path,
                          const std::string& title, const char* program);

} // namespace watch
