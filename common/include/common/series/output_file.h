// Output files of a series (--csv=DATEI, --svg=DATEI): whether one can be written, asked
// before anything is written, and why writing failed, in German.
//
//   options.text("csv", "DATEI", "...", series::writableCheck, csvName);
#pragma once

#include <string>

namespace series {

// Empty when a file of that name can be written: an existing file is opened for appending
// and closed again, unchanged; a missing one is made and removed again, so that nothing is
// left behind either way. Otherwise why not, such as "keine Schreibrechte" or "ist ein
// Ordner". It cannot promise that the disk will not fill up later.
std::string checkWritable(const std::string& path);

// The same as a check for commandLine::text.
std::string writableCheck(const std::string& value);

// For a file that is replaced whole on every update (the SVG plot): it is written beside
// its place under temporaryName(path) and then moved there, so the folder must take a new
// file too. Empty when both can be written.
std::string checkReplaceable(const std::string& path);
std::string replaceableCheck(const std::string& value);
std::string temporaryName(const std::string& path);

// The German words for an errno value of a failed open, write or close.
std::string failureReason(int error);

} // namespace series
