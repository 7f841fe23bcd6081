// The inputs of a series of sorts: the first n values of numgen's number file, in the order
// numgen writes them or sorted either way.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sortbench {

enum class eingabeArt { zufall, aufsteigend, absteigend };

// The names the option --eingabe takes, in the order of eingabeArt.
inline const std::vector<std::string> eingabeNamen = {"zufall", "aufsteigend", "absteigend"};

// The kind of input a name stands for; nothing for any other word.
std::optional<eingabeArt> eingabeArtAus(const std::string& name);

// The first `anzahl` values of rand's sequence without a seed, as numgen writes them:
// as drawn (zufall), sorted ascending (aufsteigend) or descending (absteigend). rand's
// sequence is started again for this, so the values are the same whatever was drawn
// before; they differ between platforms as numgen's do.
std::vector<int> eingabeFolge(int anzahl, eingabeArt art);

} // namespace sortbench
