/*
 * Makes one field for semicolon-separated text, quoting only where needed and doubling inner
 * quotes: a"b becomes "a""b", while plain ab stays as it is.
 */
#include "common/csv_text.h"

std::string csvText(const std::string& text) {
    const bool quoted = text.find_first_of(";\"\r\n") != std::string::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
        return text;
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c == '"' ? "\"\"" : std::string(1, c);
    }
    return field + "\"";
}
