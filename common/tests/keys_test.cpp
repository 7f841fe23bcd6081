// Every key has one description: the help over each picture, the key lines under it, each
// program's --hilfe and LIESMICH.md give it in the words of the key table.
#include "common/options.h"
#include "common/testing/scripted_stage.h"
#include "common/testing/text.h"
#include "common/watch/keys.h"
#include "common/watch/options.h"
#include "common/watch/player.h"
#include "common/watch/question.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A list of keys as text shows it, the key in its column and its words after it, words that
// do not fit going on, indented, on the lines below: key -> words, the lines joined.
std::map<std::string, std::string> keysIn(const std::vector<std::string>& lines,
                                          std::size_t indent) {
    std::map<std::string, std::string> found;
    std::string last;
    for (const std::string& line : lines) {
        if (line.size() <= indent + 12 || line.compare(0, indent, std::string(indent, ' ')) != 0) {
            last.clear();
            continue;
        }
        const std::string key = line.substr(indent, 12);
        const std::string words = line.substr(indent + 12);
        // A key is followed by two blanks at least; prose runs on through the column.
        if (key.compare(10, 2, "  ") != 0) {
            last.clear();
            continue;
        }
        if (key == std::string(12, ' ') && !last.empty()) {
            found[last] += " " + words;
            continue;
        }
        last = key.substr(0, key.find_last_not_of(' ') + 1);
        found[last] = words;
    }
    return found;
}

std::map<std::string, std::string> tableOf(const std::vector<watch::keyWords>& keys) {
    std::map<std::string, std::string> table;
    for (const watch::keyWords& k : keys) {
        table[k.keys] = k.words;
    }
    return table;
}

// The lines of `text` under the heading, up to the next empty line.
std::vector<std::string> sectionOf(const std::string& text, const std::string& heading) {
    std::vector<std::string> lines = linesOf(text);
    std::vector<std::string> section;
    bool in = false;
    for (const std::string& line : lines) {
        if (line == heading) {
            in = true;
        } else if (in && line.empty()) {
            break;
        } else if (in) {
            section.push_back(line);
        }
    }
    return section;
}

// Blanks and line ends as one blank each, to compare texts wrapped differently.
std::string flowed(const std::string& text) {
    std::string result;
    for (const char c : text) {
        if (c == ' ' || c == '\n') {
            if (!result.empty() && result.back() != ' ') {
                result += ' ';
            }
        } else {
            result += c;
        }
    }
    return result;
}

struct Program {
    const char* name;
    watch::jumpTarget jump;
};

// Pictures whose s goes to places of different lengths, as the programs' do.
const Program programs[] = {
    {"kurz", {"Ziel", "zum Ziel"}},
    {"lang",
     {"naechstes entferntes Ziel", "zum naechsten Ziel, das weiter entfernt ist als alle davor"}}};

// A picture of nothing but a word.
struct JumpView : watch::view<int> {
    void forward(const int&) override {}
    void back(const int&) override {}
    void draw(console::frame& out, const watch::playerState&, const int*) override {
        out.put("Bild");
        out.endLine();
    }
    std::vector<console::windowSize> sizes() const override { return {{40, 2}}; }
    bool matters(const int&) const override { return false; }
    std::string legend() const override { return "Bild: das Bild"; }
};

// The last frame with the help open over the picture, and the one after it closed.
std::vector<console::frame> helpAndPicture(const watch::jumpTarget& jump,
                                           console::windowSize window) {
    StageRecord record;
    record.window = window;
    JumpView view;
    {
        watch::player<int> player({true, 100}, view, jump,
                                  std::make_unique<ScriptedStage>(record, keys("?")));
        player.step(1);
    }
    return record.frames;
}

TEST(KeyTable, TheHelpOverThePictureGivesEveryKeyItsWords) {
    for (const Program& p : programs) {
        for (const console::windowSize window :
             {console::windowSize{80, 24}, console::windowSize{72, 30}}) {
            SCOPED_TRACE(std::string(p.name) + ", " + std::to_string(window.columns));
            const std::vector<console::frame> frames = helpAndPicture(p.jump, window);
            ASSERT_GE(frames.size(), 2u);
            std::vector<std::string> lines;
            for (int row = 0; row < frames.back().rows(); ++row) {
                lines.push_back(frames.back().text(row));
                EXPECT_LE(lines.back().size(), static_cast<std::size_t>(window.columns));
            }
            ASSERT_EQ(lines.at(0), "Tasten im Bild");
            EXPECT_EQ(keysIn(lines, 2), tableOf(watch::pictureKeys(p.jump)));
            std::string all;
            for (const std::string& line : lines) {
                all += line + "\n";
            }
            EXPECT_NE(flowed(all).find(flowed(watch::pictureEndWords)), std::string::npos);
            EXPECT_NE(flowed(all).find(flowed(watch::codeMarks)), std::string::npos);
        }
    }
}

// The player and the step wait act on the table: each key it names does what its row says,
// and a key it does not name does nothing in a picture and goes on at a step wait.
TEST(KeyTable, EveryKeyItNamesDoesWhatItsRowSays) {
    for (const watch::keyWords& k : watch::pictureKeys(programs[0].jump)) {
        for (const watch::keyCodes& c : k.does) {
            for (const char key : c.keys) {
                EXPECT_EQ(watch::actionOf(watch::pictureKeys(programs[0].jump),
                                          static_cast<unsigned char>(key)),
                          c.action)
                    << k.keys << ": " << static_cast<int>(key);
            }
        }
    }
    const std::vector<watch::keyWords> picture = watch::pictureKeys(programs[0].jump);
    EXPECT_EQ(watch::actionOf(picture, '-'), watch::keyAction::slower);
    EXPECT_EQ(watch::actionOf(picture, '\n'), watch::keyAction::forward);
    EXPECT_EQ(watch::actionOf(picture, console::escapeKey), watch::keyAction::leave);
    EXPECT_EQ(watch::actionOf(picture, 'x'), watch::keyAction::none);
    const std::vector<watch::keyWords> wait = watch::stepWaitKeys();
    EXPECT_EQ(watch::actionOf(wait, 'x'), watch::keyAction::next);
    EXPECT_EQ(watch::actionOf(wait, ' '), watch::keyAction::next);
    EXPECT_EQ(watch::actionOf(wait, 'Q'), watch::keyAction::leave);
    EXPECT_EQ(watch::actionOf(wait, console::escapeKey), watch::keyAction::leave);
}

// A question's keys are rows of the same table: the arrows belong to the row that says so,
// and in a picture's own keys they do nothing.
TEST(KeyTable, TheArrowsAreKeysOfTheRowThatNamesThem) {
    watch::question cells;
    cells.keys.columns = 3;
    cells.keys.rows = 3;
    cells.keys.pick = "setzen";
    cells.keys.letters = {{'r', "r", "zuruecknehmen"}};
    const std::vector<watch::keyWords> keys = questionKeys(cells, watch::learning::doing);
    for (const int arrow :
         {console::downKey, console::rightKey, console::upKey, console::leftKey}) {
        EXPECT_EQ(watch::actionOf(keys, arrow), watch::keyAction::direction) << arrow;
        EXPECT_EQ(watch::actionOf(watch::pictureKeys(programs[0].jump), arrow),
                  watch::keyAction::none)
            << arrow;
    }
    EXPECT_EQ(watch::actionOf(keys, 'h'), watch::keyAction::direction);
    EXPECT_EQ(watch::actionOf(keys, '\n'), watch::keyAction::pick);
    EXPECT_EQ(watch::actionOf(keys, 'R'), watch::keyAction::answer);
    EXPECT_EQ(watch::actionOf(keys, 't'), watch::keyAction::tip);
    EXPECT_EQ(watch::actionOf(keys, 'z'), watch::keyAction::giveStep);
    EXPECT_EQ(watch::actionOf(keys, 'b'), watch::keyAction::back);
    EXPECT_EQ(watch::actionOf(keys, 'x'), watch::keyAction::none);
    // --raten has no tip and no program's step.
    EXPECT_EQ(watch::actionOf(questionKeys(cells, watch::learning::guessing), 'z'),
              watch::keyAction::none);
}

// The widest key of a question, "Pfeile, hjkl", fills the key column; its words still stand
// apart from it.
TEST(KeyTable, AKeyAsWideAsTheColumnHasTwoBlanksAfterIt) {
    watch::question cells;
    cells.keys.columns = 3;
    cells.keys.rows = 3;
    const std::string list = watch::keyList(questionKeys(cells, watch::learning::guessing));
    EXPECT_EQ(list.rfind("Pfeile, hjkl  den Zeiger", 0), 0U) << list;
    EXPECT_NE(watch::keyList(watch::pictureKeys(programs[0].jump)).find("\nb           im Bild"),
              std::string::npos);
}

// What the words of + and - promise is the ladder of speeds the player steps through.
TEST(KeyTable, TheWordsOfTheSpeedKeysAreTheSpeedsThePlayerHas) {
    const std::vector<watch::speed>& speeds = watch::speeds();
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.front(), (watch::speed{2000, 1})); // "von 2 Sekunden je Schritt"
    std::vector<watch::speed> frames;
    watch::speed fastestTimed = speeds.front();
    for (const watch::speed& s : speeds) {
        if (s.stepsPerFrame == 1) {
            fastestTimed = s;
        } else if (s.stepsPerFrame > 1) {
            frames.push_back(s);
        }
    }
    EXPECT_EQ(fastestTimed, (watch::speed{10, 1})); // "bis 10 ms"
    EXPECT_EQ(frames, (std::vector<watch::speed>{{0, 10}, {0, 100}, {0, 1000}, {0, 10000}}));
    EXPECT_EQ(speeds.back(), (watch::speed{0, 0})); // "dann ohne Pause"
    const std::string words = watch::pictureKeys(programs[0].jump)[5].words;
    EXPECT_EQ(words, "schneller, langsamer: von 2 Sekunden je Schritt bis 10 ms, dann 10, 100, "
                     "1000 und 10000 Schritte je Bild, dann ohne Pause");
}

TEST(KeyTable, TheKeyLinesUnderThePictureNameEveryKeyBriefly) {
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const console::frame shown = helpAndPicture(p.jump, {80, 24}).front();
        const std::string lines =
            shown.text(shown.rows() - 3) + "  " + shown.text(shown.rows() - 2);
        // Every key but those the lines have no room for, which the help over the picture
        // names (the test above).
        int named = 0;
        for (const watch::keyWords& k : watch::pictureKeys(p.jump)) {
            if (k.shortKeys.empty()) {
                continue;
            }
            ++named;
            EXPECT_NE(lines.find(k.shortKeys + " " + k.brief), std::string::npos)
                << k.keys << " in " << lines;
        }
        EXPECT_EQ(named, static_cast<int>(watch::pictureKeys(p.jump).size()) - 1) << "only e";
        EXPECT_EQ(shown.text(shown.rows() - 3),
                  std::string("Leertaste Pause/weiter  n/Enter vor  b zurueck  s ") + p.jump.brief);
    }
}

TEST(KeyTable, EachProgramsHelpGivesEveryKeyItsWords) {
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        commandLine line{p.name, "Zeigt.", "Keine."};
        watch::options target;
        watch::declare(line, target, watch::pictureTexts{"zeigen", "zaehlen", p.jump});
        const std::vector<std::string> section = sectionOf(line.helpText(), "Tasten im Bild:");
        EXPECT_EQ(keysIn(section, 2), tableOf(watch::pictureKeys(p.jump)));
        std::string all;
        for (const std::string& l : section) {
            all += l + "\n";
        }
        EXPECT_NE(flowed(all).find(flowed(watch::pictureEndWords)), std::string::npos);
    }
    commandLine line{"setdemo", "Zeigt.", "Keine."};
    watch::options target;
    watch::declare(line, target, watch::textTexts{"zeigen", "warten"});
    EXPECT_EQ(keysIn(sectionOf(line.helpText(), "Tasten bei --schritt:"), 2),
              tableOf(watch::stepWaitKeys()));
}

// LIESMICH.md serves all picture programs at once: s names where it goes in each, which each
// program's view test holds it to.
TEST(KeyTable, TheLiesmichGivesEveryKeyItsWords) {
    std::ifstream file(LIESMICH_FILE);
    ASSERT_TRUE(file) << LIESMICH_FILE;
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<std::string> lines = linesOf(text.str());
    std::vector<std::string> pictureSection;
    std::vector<std::string> waitSection;
    std::vector<std::string>* section = nullptr;
    for (const std::string& line : lines) {
        if (line == "Im Bild von queens, maze, sorttimer und sortcounter:") {
            section = &pictureSection;
        } else if (line == "Bei --schritt von assocmem, setdemo und listdemo:") {
            section = &waitSection;
        } else if (section != nullptr && line.rfind("## ", 0) == 0) {
            section = nullptr;
        } else if (section != nullptr) {
            section->push_back(line);
        }
    }
    std::map<std::string, std::string> listed = keysIn(pictureSection, 4);
    std::map<std::string, std::string> table = tableOf(watch::pictureKeys({"", "JEDES ZIEL"}));
    const std::string s = table.at("s");
    const std::size_t target = s.find("JEDES ZIEL");
    ASSERT_NE(listed.find("s"), listed.end());
    EXPECT_EQ(listed["s"].substr(0, target), s.substr(0, target));
    EXPECT_EQ(listed["s"].substr(listed["s"].size() - (s.size() - target - 10)),
              s.substr(target + 10));
    listed.erase("s");
    table.erase("s");
    EXPECT_EQ(listed, table);
    std::string prose;
    for (const std::string& line : pictureSection) {
        prose += line + "\n";
    }
    EXPECT_NE(flowed(prose).find(flowed(watch::pictureEndWords)), std::string::npos) << prose;
    EXPECT_NE(flowed(prose).find(flowed(watch::codeMarks)), std::string::npos) << prose;
    EXPECT_EQ(keysIn(waitSection, 4), tableOf(watch::stepWaitKeys()));
}

} // namespace
