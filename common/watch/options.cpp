/*
 * Declares the command line options for watching a search and binds each to a field of the
 * caller's `options`. The type of the texts picks the overload: with pictureTexts come the delay,
 * the counting and the list of keys, with textTexts only showing and starting paused, so delayMs
 * and count keep the values the caller gave them.
 */
#include "common/watch/options.h"

#include "common/options.h"

#include <string>

namespace watch {

void declare(commandLine& line, options& target, const pictureTexts& texts) {
    line.flag("zeigen", texts.show, target.show);
    line.flag("schritt", "wie --zeigen, aber angehalten beginnen", target.startPaused);
    // The 2000 and the 100 in this help are plain text: they have to follow slowestDelay and the
    // delayMs the caller starts with.
    line.number("tempo", "MS", "Pause je Schritt im Bild in ms (0 bis 2000, Vorgabe 100)", 0,
                slowestDelay, target.delayMs);
    line.flag("zaehlen", texts.count, target.count);
    const std::string keys = std::string("Leertaste  anhalten und weiter\n"
                                         "n, Enter   angehalten einen Schritt vor\n"
                                         "b          angehalten einen Schritt zurueck\n"
                                         "s          weiter bis ") +
                             texts.jump +
                             ", dann anhalten\n"
                             "Zahl Enter zu dem Schritt mit dieser Nummer\n"
                             "+, -       schneller, langsamer (ab 0 ms mehrere Schritte je Bild)\n"
                             "?          kurze Hilfe im Bild\n"
                             "q, Esc     ohne Bild zu Ende rechnen\n"
                             "Strg+C     das Programm beenden\n"
                             "Am Ende bleibt das Bild stehen: n und b blaettern, Enter, q oder "
                             "Esc schliessen es.";
    line.section("Tasten im Bild", keys.c_str());
}

void declare(commandLine& line, options& target, const textTexts& texts) {
    line.flag("zeigen", texts.show, target.show);
    line.flag("schritt", texts.step, target.startPaused);
}

} // namespace watch
