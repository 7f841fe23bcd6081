/*
 * Holds the keys of the picture and of the wait between steps as tables, each row joining the
 * words for the help with the key codes and their action. actionOf looks a pressed key up in such
 * a table and keyList prints it, so the help and the keys' effect come from the same rows.
 */
#include "common/watch/keys.h"

#include "common/watch/player.h"
#include "common/wrapped.h"

#include <algorithm>
#include <cstddef>

namespace watch {

namespace {

// The widest keys of the lists, "Zahl Enter" and "eine Taste", and two blanks after them.
constexpr std::size_t keyColumn = 12;

} // namespace

std::vector<keyWords> pictureKeys(const jumpTarget& jump) {
    const std::string kept = std::to_string(playerCore::kept);
    // Built from single characters, as the escape key is known by its code.
    const std::string quit{'q', 'Q', static_cast<char>(console::escapeKey)};
    return {
        {"Leertaste",
         "anhalten und weiter",
         "Leertaste",
         "Pause/weiter",
         {{" ", keyAction::pause}}},
        {"n, Enter",
         "angehalten einen Schritt vor",
         "n/Enter",
         "vor",
         {{"nN\n", keyAction::forward}}},
        {"b",
         "im Bild einen Schritt zurueck und anhalten (bis " + kept + " Schritte)",
         "b",
         "zurueck",
         {{"bB", keyAction::back}}},
        {"s",
         std::string("weiter bis ") + jump.words + ", dann anhalten",
         "s",
         jump.brief,
         {{"sS", keyAction::jump}}},
        {"Zahl Enter",
         "zu dem Schritt mit dieser Nummer",
         "Zahl+Enter",
         "zu Schritt",
         {{"0123456789", keyAction::toStep}}},
        {"+, -",
         "schneller, langsamer: von 2 Sekunden je Schritt bis 10 ms, dann 10, 100, 1000 und "
         "10000 Schritte je Bild, dann ohne Pause",
         "+/-",
         "Tempo",
         {{"+", keyAction::faster}, {"-", keyAction::slower}}},
        {"?",
         "kurze Hilfe ueber dem Bild, jede Taste schliesst sie",
         "?",
         "Hilfe",
         {{"?", keyAction::help}}},
        // The key lines under the picture are full: e is named in the help over it.
        {"e",
         "das Bild dieses Schritts als SVG-Datei in den aktuellen Ordner schreiben "
         "(PROGRAMM-schritt-N.svg, nie ueber eine vorhandene Datei)",
         "",
         "",
         {{"eE", keyAction::picture}}},
        {"q, Esc", "ohne Bild zu Ende rechnen", "q/Esc", "ohne Bild", {{quit, keyAction::leave}}},
        {"Strg+C", "das Programm beenden", "Strg+C", "Ende", {}},
    };
}

const char pictureEndWords[] =
    "Am Ende bleibt das Bild stehen: n und b blaettern, Enter, q oder Esc schliessen es.";

std::vector<keyWords> stepWaitKeys() {
    return {
        {"eine Taste",
         "weiter zum naechsten Schritt",
         "eine Taste",
         "weiter",
         {{"", keyAction::next}}},
        {"q, Esc",
         "ohne Halt zu Ende laufen",
         "q",
         "ohne Halt",
         {{{'q', 'Q', static_cast<char>(console::escapeKey)}, keyAction::leave}}},
    };
}

// A row with empty keys catches what no other row names, so its action is kept until the rest have
// been tried: a q in a later row still wins over a catch-all in an earlier one. A table without
// such a row gives none.
keyAction actionOf(const std::vector<keyWords>& keys, int key) {
    keyAction others = keyAction::none;
    for (const keyWords& k : keys) {
        for (const keyCodes& c : k.does) {
            if (c.arrows && key >= console::downKey && key <= console::leftKey) {
                return c.action;
            }
            // A key code from 256 on must not reach the cast below: 256 + 113 would come out as
            // 113, which is q.
            if (c.keys.empty()) {
                others = c.action;
            } else if (key > 0 && key < 256 &&
                       c.keys.find(static_cast<char>(key)) != std::string::npos) {
                return c.action;
            }
        }
    }
    return others;
}

// Lays the keys out in two columns; further lines of a text start under its first. A width of 0 or
// less means no wrapping.
std::string keyList(const std::vector<keyWords>& keys, int indent, int width) {
    const std::string before(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    std::string text;
    for (const keyWords& k : keys) {
        // A key wider than the column still has two blanks after it.
        const std::string key =
            k.keys + std::string(std::max(keyColumn, k.keys.size() + 2) - k.keys.size(), ' ');
        if (width <= 0) {
            text += before + key + k.words + "\n";
            continue;
        }
        // With a width of 80, an indent of 2 and a key column of 12, 66 characters are left for
        // the words. In a narrow window they still get 10, even if the line then runs past the
        // width.
        const int room = std::max(width - static_cast<int>(before.size() + key.size()), 10);
        const std::vector<std::string> lines = wrapped(k.words, room);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += before + (i == 0 ? key : std::string(key.size(), ' ')) + lines[i] + "\n";
        }
    }
    return text;
}

} // namespace watch
