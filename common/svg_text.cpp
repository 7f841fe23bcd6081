/*
 * Replaces &, <, > and the double quote by XML entities, one character at a time, so an inserted
 * ampersand is not escaped again.
 */
#include "common/svg_text.h"

std::string svgText(const std::string& text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}
