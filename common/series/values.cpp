/*
 * Turns option texts into ranges, lists of sizes and lists of words, or says in German why a text
 * is refused. A reader returns its value and clears the reason, or returns nothing and sets the
 * reason followed by the rule of what is allowed. The checks for ranges and lists call the same
 * readers and pass on only the reason, where empty means taken, so check and reader cannot
 * disagree. The check for a single word compares by itself.
 */
#include "common/series/values.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace series {

namespace {

// Drops blanks at both ends but no tabs, and leaves blanks inside the text alone.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Without this, a text of blanks only would call substr() with npos, which throws.
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number from smallest to largest, or the reason why not (without the rule).
std::string readNumber(const std::string& given, std::int32_t smallest, std::int32_t largest,
                       std::int32_t& number) {
    // The trimmed text also goes into the reasons, so "10, 2x ,30" is refused for "2x" without its
    // blanks.
    const std::string text = trimmed(given);
    long long value = 0;
    if (!wholeNumber(text, value)) {
        return "\"" + text + "\" ist keine ganze Zahl";
    }
    // The reason repeats the digits as given and not the value, since a number too long for 64
    // bits has no value of its own to print.
    if (value > largest) {
        return text + " ist groesser als " + std::to_string(largest);
    }
    if (value < smallest) {
        return text + " ist kleiner als " + std::to_string(smallest);
    }
    // Both bounds are 32 bit numbers and the value lies between them, so the cast loses nothing.
    // On a refusal number stays as it was.
    number = static_cast<std::int32_t>(value);
    return "";
}

} // namespace

std::optional<range> readRange(const std::string& text, std::int32_t smallest, std::int32_t largest,
                               std::string* why) {
    const std::string rule = "erlaubt: VON..BIS mit " + std::to_string(smallest) +
                             " <= VON <= BIS <= " + std::to_string(largest);
    // An empty reason leaves the rule to stand alone, as for "4-11", where the form itself is
    // wrong. A caller that wants no reason passes a null pointer.
    auto refuse = [&](const std::string& reason) -> std::optional<range> {
        if (why != nullptr) {
            *why = reason.empty() ? rule : reason + "; " + rule;
        }
        return std::nullopt;
    };
    const std::size_t dots = text.find("..");
    // Comes before the test for the dots, so that an empty text is called empty instead of getting
    // only the rule.
    if (trimmed(text).empty()) {
        return refuse("leer");
    }
    if (dots == std::string::npos) {
        return refuse("");
    }
    const std::string fromText = text.substr(0, dots);
    const std::string toText = text.substr(dots + 2);
    if (trimmed(fromText).empty()) {
        return refuse("VON fehlt");
    }
    if (trimmed(toText).empty()) {
        return refuse("BIS fehlt");
    }
    range r{0, 0};
    std::string reason = readNumber(fromText, smallest, largest, r.from);
    // The second number is read only when the first is good, so the leftmost fault is the one
    // reported.
    if (reason.empty()) {
        reason = readNumber(toText, smallest, largest, r.to);
    }
    if (!reason.empty()) {
        return refuse(reason);
    }
    // Both ends are within the bounds by now, so "11..4" reaches this point while "0..4" has
    // already failed for its 0.
    if (r.to < r.from) {
        return refuse("BIS ist kleiner als VON");
    }
    // The checks take an empty reason as success, so an older text must not survive here.
    if (why != nullptr) {
        why->clear();
    }
    return r;
}

commandLine::textCheck rangeCheck(std::int32_t smallest, std::int32_t largest) {
    // The bounds are copied into the check, which is called long after this function has returned.
    return [smallest, largest](const std::string& value) {
        std::string why;
        readRange(value, smallest, largest, &why);
        return why;
    };
}

std::optional<std::vector<std::int32_t>> readList(const std::string& text, std::int32_t smallest,
                                                  std::int32_t largest, std::string* why) {
    const std::string rule = "erlaubt: Groessen wie 10,100,1000, jede von " +
                             std::to_string(smallest) + " bis " + std::to_string(largest);
    auto refuse = [&](const std::string& reason) -> std::optional<std::vector<std::int32_t>> {
        if (why != nullptr) {
            *why = reason + "; " + rule;
        }
        return std::nullopt;
    };
    if (trimmed(text).empty()) {
        return refuse("leer");
    }
    std::vector<std::int32_t> sizes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Catches "10,,100" as well as "10,100,": after the last comma one more entry is expected,
        // and it is empty.
        if (trimmed(item).empty()) {
            return refuse("leerer Eintrag");
        }
        std::int32_t size = 0;
        const std::string reason = readNumber(item, smallest, largest, size);
        if (!reason.empty()) {
            return refuse(reason);
        }
        sizes.push_back(size);
        if (comma == std::string::npos) {
            break;
        }
        // After a trailing comma this equals the length of the text. substr() allows that and
        // gives an empty string, so the next round refuses it.
        start = comma + 1;
    }
    if (why != nullptr) {
        why->clear();
    }
    // Holds at least one size, since each way out of the loop without one is a refusal.
    return sizes;
}

commandLine::textCheck listCheck(std::int32_t smallest, std::int32_t largest) {
    return [smallest, largest](const std::string& value) {
        std::string why;
        readList(value, smallest, largest, &why);
        return why;
    };
}

commandLine::textCheck choiceCheck(std::vector<std::string> words) {
    // The check owns its words, so the caller's list may go away. The value is compared untrimmed,
    // which means that " zufall" is refused.
    return [words = std::move(words)](const std::string& value) {
        std::string allowed;
        for (const std::string& word : words) {
            if (word == value) {
                return std::string();
            }
            // Collected during the search, so the list is complete exactly when no word matched
            // and it is needed.
            allowed += (allowed.empty() ? "" : ", ") + word;
        }
        return "erlaubt: " + allowed;
    };
}

std::optional<std::vector<int>>
readChoices(const std::string& text, const std::vector<std::string>& words, std::string* why) {
    std::string allowed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The one "oder" is the list's: "erlaubt: klassisch, merken oder eine Liste".
        allowed += (i == 0 ? "" : ", ") + words[i];
    }
    // The example needs two words; with a single one there is no list to suggest and words[1] must
    // not be touched.
    const std::string rule =
        "erlaubt: " + allowed +
        (words.size() > 1 ? " oder eine Liste wie " + words[0] + "," + words[1] : std::string());
    auto refuse = [&](const std::string& reason) -> std::optional<std::vector<int>> {
        if (why != nullptr) {
            *why = reason + "; " + rule;
        }
        return std::nullopt;
    };
    std::vector<int> chosen;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item = trimmed(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // One test serves two cases: a text of nothing but blanks is "leer", while "klassisch,"
        // has an empty entry after its comma.
        if (item.empty()) {
            return refuse(text.find_first_not_of(' ') == std::string::npos ? "leer"
                                                                           : "leerer Eintrag");
        }
        const auto found = std::find(words.begin(), words.end(), item);
        if (found == words.end()) {
            return refuse("\"" + item + "\" gibt es nicht");
        }
        // The result refers to words by position, so their order must stay the same between
        // reading and use.
        const int place = static_cast<int>(found - words.begin());
        // The places chosen so far are searched, so "merken,merken" fails at its second entry,
        // where place 1 is already taken.
        if (std::find(chosen.begin(), chosen.end(), place) != chosen.end()) {
            return refuse(item + " steht zweimal da");
        }
        chosen.push_back(place);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (why != nullptr) {
        why->clear();
    }
    return chosen;
}

// Counts bytes, which equals characters for ASCII words, and gives 0 for an empty list.
int longestWord(const std::vector<std::string>& words) {
    std::size_t longest = 0;
    for (const std::string& word : words) {
        longest = std::max(longest, word.size());
    }
    return static_cast<int>(longest);
}

commandLine::textCheck choicesCheck(std::vector<std::string> words) {
    return [words = std::move(words)](const std::string& value) {
        std::string why;
        readChoices(value, words, &why);
        return why;
    };
}

} // namespace series
