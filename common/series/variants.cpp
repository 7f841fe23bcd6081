/*
 * Lets a program run one of its named variants or compare several. The option's text is kept as
 * given and read again by chosen() whenever it is needed; the resulting numbers index the names.
 * Rows, labels and charts mention a variant by name where several are compared, and a chart also
 * names a single one that is not the first.
 */
#include "common/series/variants.h"

#include "common/series/values.h"

#include <algorithm>
#include <utility>

namespace series {

void variants::declare(commandLine& line, const char* help) {
    line.text("variante", "NAME", help, choicesCheck(names), given);
}

std::vector<int> variants::chosen() const {
    // No option given means the first name, so the default variant has to stand at place 0.
    if (given.empty()) {
        return {0};
    }
    // Expects a text that readChoices() accepts for these names; declare() registers the matching
    // check.
    return *readChoices(given, names);
}

std::optional<int> variants::single(const commandLine& line, int& variant) const {
    const std::vector<int> list = chosen();
    if (list.size() > 1) {
        return line.refuse(stderr, "--variante: eine Liste gilt nur mit --reihe");
    }
    // Reached only with a single entry; after a refusal variant keeps its old value.
    variant = list[0];
    return std::nullopt;
}

int variants::width() const {
    return longestWord(names);
}

std::vector<cell> variants::row(std::vector<cell> cells, int variant, std::size_t at) const {
    if (compared()) {
        // The position must not lie past the end of the cells. With at = 1 the name becomes the
        // second cell.
        cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at),
                     cell(names[static_cast<std::size_t>(variant)]));
    }
    return cells;
}

std::string variants::label(const std::string& run, int variant) const {
    return compared() ? run + ", " + names[static_cast<std::size_t>(variant)] : run;
}

chart variants::about(chart plain) const {
    const std::vector<int> list = chosen();
    if (list.size() > 1) {
        for (const int v : list) {
            plain.curves.push_back(names[static_cast<std::size_t>(v)]);
        }
    } else if (list[0] != 0) {
        // The title's first part names the algorithm: "Damenproblem: Aufrufe ..." becomes
        // "Damenproblem (zeilenweise): Aufrufe ...".
        const std::size_t colon = plain.title.find(':');
        // Goes in front of the colon, or at the end of a title that has none.
        plain.title.insert(colon == std::string::npos ? plain.title.size() : colon,
                           " (" + names[static_cast<std::size_t>(list[0])] + ")");
    }
    return plain;
}

} // namespace series
