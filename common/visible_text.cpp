/*
 * Goes through a text byte by byte and writes control characters as readable escapes, so that a
 * terminal doesn't carry them out. Other bytes, backslashes among them, stay as they are, so the
 * result can't be turned back for certain.
 */
#include "common/visible_text.h"

#include <cstdio>

namespace {

// UTF-8 writes the C1 controls as this lead byte and a second byte from 0x80 to 0x9F.
constexpr unsigned char c1Lead = 0xC2;
constexpr unsigned char c1First = 0x80;
constexpr unsigned char c1Last = 0x9F;

std::string hex(unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

} // namespace

std::string visibleText(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed, and 0xC2 would then be negative and pass for a control below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
        case '\t':
            shown += "\\t";
            continue;
        case '\n':
            shown += "\\n";
            continue;
        case '\r':
            shown += "\\r";
            continue;
        case 0x1B:
            shown += "\\e";
            continue;
        default:
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            shown += hex(byte);
        } else if (byte == c1Lead && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= c1First &&
                   static_cast<unsigned char>(text[i + 1]) <= c1Last) {
            shown += hex(byte) + hex(static_cast<unsigned char>(text[i + 1]));
            // The second byte is already written.
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}
