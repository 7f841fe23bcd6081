/*
 * Puts a judged answer into words and lists the keys that work while a question waits.
 * questionKeys builds its rows in a fixed order: first the ways to answer, taken from the
 * question's own key settings, then the helps that one learning mode adds, then the keys listed
 * for any question. A row pairs texts for display with the characters bound to an action, so what
 * is shown and what is bound are changed together.
 */
#include "common/watch/question.h"

#include "common/console/screen.h"

namespace watch {

std::string verdictWords(const verdict& v) {
    const char* words = v.result == verdict::outcome::right ? "Richtig" : "Nicht ganz";
    return v.reason.empty() ? words : std::string(words) + ": " + v.reason;
}

std::vector<keyWords> questionKeys(const question& q, learning mode) {
    const answerKeys& keys = q.keys;
    std::vector<keyWords> list;
    // The cases exclude one another: directions win, then a grid with columns and rows, then
    // columns alone. With 5 columns and 0 rows just h and l are bound, since there is no up or
    // down.
    if (keys.directions) {
        list.push_back({"Pfeile, hjkl",
                        "die Richtung: unten (j), rechts (l), oben (k), links (h)",
                        "Pfeile/hjkl",
                        "Richtung",
                        {{"hjkl", keyAction::direction, true}}});
    } else if (keys.columns > 0 && keys.rows > 0) {
        list.push_back({"Pfeile, hjkl",
                        "den Zeiger (@) auf ein Feld bewegen (h j k l: links, unten, oben, "
                        "rechts)",
                        "Pfeile/hjkl",
                        "Feld",
                        {{"hjkl", keyAction::direction, true}}});
    } else if (keys.columns > 0) {
        list.push_back({"Pfeile, h l",
                        "den Zeiger (@) auf einen Balken bewegen (h: links, l: rechts)",
                        "Pfeile/hl",
                        "Balken",
                        {{"hl", keyAction::direction, true}}});
    }
    if (keys.columns > 0) {
        list.push_back({"Enter",
                        keys.pick + " (wo der Zeiger steht)",
                        "Enter",
                        keys.pick,
                        {{"\n", keyAction::pick}}});
    }
    for (const answerKey& letter : keys.letters) {
        const std::string key(1, letter.key);
        // Only a to z is shifted: 'j' gives 'J' and the binding "jJ". A digit stays as it is, so
        // '1' is bound as "11", which does no harm.
        const char upper = static_cast<char>(
            letter.key >= 'a' && letter.key <= 'z' ? letter.key - 'a' + 'A' : letter.key);
        list.push_back({key,
                        letter.words,
                        key,
                        letter.brief.empty() ? letter.words : letter.brief,
                        {{key + upper, keyAction::answer}}});
    }
    if (mode == learning::doing) {
        list.push_back({"t",
                        "ein Tipp: die Regel, nach der dieser Schritt geht",
                        "t",
                        "Tipp",
                        {{"tT", keyAction::tip}}});
        list.push_back(
            {"z", "das Programm macht diesen Schritt", "z", "Zug", {{"zZ", keyAction::giveStep}}});
    }
    list.push_back({"?",
                    "kurze Hilfe ueber dem Bild, jede Taste schliesst sie",
                    "?",
                    "Hilfe",
                    {{"?", keyAction::help}}});
    list.push_back({"b", "geht erst nach der Antwort zurueck", "b", "", {{"bB", keyAction::back}}});
    list.push_back({"q, Esc",
                    "keine Fragen mehr: ohne Bild zu Ende rechnen",
                    "q/Esc",
                    "ohne Bild",
                    {{{'q', 'Q', static_cast<char>(console::escapeKey)}, keyAction::leave}}});
    // An empty binding list: the row explains the key but ties no character to an action.
    list.push_back({"Strg+C", "das Programm beenden", "Strg+C", "", {}});
    return list;
}

const char questionEndWords[] =
    "Nach der Antwort geht es mit den Tasten im Bild weiter; b geht erst dann zurueck.";

} // namespace watch
