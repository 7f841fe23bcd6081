#include "common/watch/options.h"

#include "common/options.h"

#include <string>

namespace watch {

std::vector<std::string> declare(commandLine& line, options& target, const pictureTexts& texts) {
    line.flag("zeigen", texts.show, target.show);
    line.flag("schritt", "wie --zeigen, aber angehalten beginnen", target.startPaused);
    line.number("tempo", "MS", "Pause je Schritt im Bild in ms (0 bis 2000, Vorgabe 100)", 0,
                slowestDelay, target.delayMs);
    line.flag("zaehlen", texts.count, target.count);
    const std::string keys = keyList(pictureKeys(texts.jump)) + pictureEndWords;
    line.section("Tasten im Bild", keys.c_str());
    return {"zeigen", "schritt", "tempo", "zaehlen"};
}

std::vector<std::string> declare(commandLine& line, options& target, const textTexts& texts) {
    line.flag("zeigen", texts.show, target.show);
    line.flag("schritt", texts.step, target.startPaused);
    std::string keys = keyList(stepWaitKeys());
    keys.pop_back();
    line.section("Tasten bei --schritt", keys.c_str());
    return {"zeigen", "schritt"};
}

} // namespace watch
