#include "common/watch/question.h"

namespace watch {

std::string verdictWords(const verdict& v) {
    const char* words = v.result == verdict::outcome::right ? "Richtig" : "Nicht ganz";
    return v.reason.empty() ? words : std::string(words) + ": " + v.reason;
}

std::vector<keyWords> questionKeys(const question& q, learning mode) {
    const answerKeys& keys = q.keys;
    std::vector<keyWords> list;
    if (keys.directions) {
        list.push_back({"Pfeile, hjkl", "die Richtung: unten (j), rechts (l), oben (k), links (h)",
                        "Pfeile/hjkl", "Richtung"});
    } else if (keys.columns > 0 && keys.rows > 0) {
        list.push_back({"Pfeile, hjkl",
                        "den Zeiger (@) auf ein Feld bewegen (h j k l: links, "
                        "unten, oben, rechts)",
                        "Pfeile/hjkl", "Feld"});
    } else if (keys.columns > 0) {
        list.push_back({"Pfeile, h l",
                        "den Zeiger (@) auf einen Balken bewegen (h: links, l: rechts)",
                        "Pfeile/hl", "Balken"});
    }
    if (keys.columns > 0) {
        list.push_back({"Enter", keys.pick + " (wo der Zeiger steht)", "Enter", keys.pick});
    }
    for (const answerKey& letter : keys.letters) {
        const std::string key(1, letter.key);
        list.push_back({key, letter.words, key, letter.words});
    }
    if (mode == learning::doing) {
        list.push_back({"t", "ein Tipp: die Regel, nach der dieser Schritt geht", "t", "Tipp"});
        list.push_back({"z", "das Programm macht diesen Schritt", "z", "Zug"});
    }
    list.push_back({"?", "kurze Hilfe ueber dem Bild, jede Taste schliesst sie", "?", "Hilfe"});
    list.push_back(
        {"q, Esc", "keine Fragen mehr: ohne Bild zu Ende rechnen", "q/Esc", "ohne Bild"});
    list.push_back({"Strg+C", "das Programm beenden", "Strg+C", ""});
    return list;
}

const char questionEndWords[] =
    "Nach der Antwort geht es mit den Tasten im Bild weiter; b geht erst dann zurueck.";

} // namespace watch
