/*
 * Declares the command line options of a step display and turns the text of --bis into a step to
 * halt at. Both declare overloads bind options to fields of the caller's target and return the
 * names they declared. untilCheck is handed over with --bis; untilStep later reads the same text
 * for playerCore's constructor.
 */
#include "common/watch/options.h"

#include "common/options.h"
#include "common/output_file.h"

#include <algorithm>
#include <string>

namespace watch {

namespace {

constexpr char untilTheEndWord[] = "ende";

} // namespace

// An empty result means accepted; otherwise it holds the words for what is allowed.
std::string untilCheck(const std::string& value) {
    long long step = 0;
    if (value == untilTheEndWord || (wholeNumber(value, step) && step >= 0)) {
        return "";
    }
    return "erlaubt: eine Schrittnummer ab 0 oder ende";
}

// Gives -1 without --bis, which playerCore takes as no target, while 0 makes it start paused.
long long settings::untilStep() const {
    if (until.empty()) {
        return -1;
    }
    if (until == untilTheEndWord) {
        return untilTheEnd;
    }
    long long step = 0;
    // The result is ignored, so this relies on untilCheck having accepted the text.
    wholeNumber(until, step);
    // A number beyond every step is still a number: the picture says there are fewer.
    return std::min(step, untilTheEnd - 1);
}

std::vector<std::string> declare(commandLine& line, options& target, const pictureTexts& texts) {
    target.program = line.program();
    line.flag("zeigen", texts.show, target.show);
    line.flag("schritt", "wie --zeigen, aber angehalten beginnen", target.startPaused);
    line.number("tempo", "MS", "Pause je Schritt im Bild in ms (0 bis 2000, Vorgabe 100)", 0,
                slowestDelay, target.delayMs);
    line.flag("zaehlen", texts.count, target.count);
    line.text("bis", "SCHRITT",
              "das Bild bis zu diesem Schritt laufen lassen und dort anhalten, wie mit Zahl und "
              "Enter; ende: bis zum Ende",
              untilCheck, target.until);
    line.text("bild", "DATEI",
              "das Bild des Schritts von --bis ohne Terminal als SVG-Datei in DATEI schreiben "
              "und enden",
              outputCheck, target.pictureFile);
    line.needs({"bild"}, {"bis"});
    const std::string keys = keyList(pictureKeys(texts.jump)) + pictureEndWords;
    line.section("Tasten im Bild", keys.c_str());
    return {"zeigen", "schritt", "tempo", "zaehlen", "bis", "bild"};
}

std::vector<std::string> declare(commandLine& line, options& target, const textTexts& texts) {
    line.flag("zeigen", texts.show, target.show);
    line.flag("schritt", texts.step, target.startPaused);
    std::string keys = keyList(stepWaitKeys());
    // Drops the list's last character; the list must not be empty, since pop_back on an empty
    // string is undefined.
    keys.pop_back();
    line.section("Tasten bei --schritt", keys.c_str());
    return {"zeigen", "schritt"};
}

} // namespace watch
