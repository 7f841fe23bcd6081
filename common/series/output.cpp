/*
 * Sends each row of a series to the text table and, where the options name them, to a CSV file and
 * an SVG picture; it also declares those options and looks for clashes between file names.
 * Constructing an output writes the table's header and then opens the files, row() feeds them, and
 * finish() draws the bars, completes the files and gives the exit status. Construction, row() and
 * finish() each end with checkFiles(), whose flags remember a failed file until finish() turns
 * them into the status.
 */
#include "common/series/output.h"

#include "common/console/screen.h"
#include "common/output_file.h"
#include "common/series/bars.h"
#include "common/visible_text.h"

#include <filesystem>
#include <system_error>

namespace series {

namespace {

// The bars when the window's width cannot be told.
constexpr int usualWidth = 80;

std::string inQuotes(const std::string& path) {
    return "\"" + visibleText(path) + "\"";
}

} // namespace

// Counted as a double, so that parts of a millisecond are kept: 1234567 ns goes on as 1.234567, to
// be given with three decimals.
cell milliseconds(std::chrono::steady_clock::duration time) {
    return cell::fraction(std::chrono::duration<double, std::milli>(time).count(), 3);
}

std::string stoppedText(std::int32_t seconds) {
    return "abgebrochen nach " + std::to_string(seconds) + " s";
}

void declare(commandLine& line, outputOptions& target, const char* limitHelp,
             const std::vector<std::string>& seriesOptions, const char* plotted,
             const std::vector<std::string>& singleRun) {
    line.text("csv", "DATEI",
              "die Tabelle der Reihe auch in DATEI schreiben, fuer Tabellenkalkulationen: "
              "Semikolon zwischen den Feldern, Brueche mit Dezimalkomma",
              outputCheck, target.csv);
    line.text("svg", "DATEI",
              "die Kurve der Reihe als SVG-Bild in DATEI schreiben, waehrend der Reihe bis zu "
              "viermal je Sekunde erneuert",
              outputCheck, target.svg);
    // The upper end named in the help is the constant that line.number() gets too, so both change
    // together; the lower end, 1, is written out in both places and must be changed in both.
    const std::string help = std::string(limitHelp) + " (1 bis " + std::to_string(longestLimit) +
                             ", Vorgabe " + std::to_string(defaultLimit) + ")";
    line.number("grenze", "SEKUNDEN", help.c_str(), 1, longestLimit, target.limit);
    line.needs({"csv", "svg", "grenze"}, seriesOptions);
    line.excludes(singleRun, seriesOptions);
    // Joins the options for the section's title: "a" and "b" become "--a oder --b".
    std::string named;
    for (const std::string& o : seriesOptions) {
        named += (named.empty() ? "--" : " oder --") + o;
    }
    const std::string title = "Reihe (" + named + ")";
    const std::string text =
        std::string("Jede Zeile erscheint, sobald ihr Lauf endet, darunter eine "
                    "Zusammenfassung; im Terminal folgen ") +
        plotted +
        " als Balken, logarithmisch, wo die Werte mehr als zwei Zehnerpotenzen umspannen. "
        "Nach der ersten Sekunde nennt im Terminal eine Zeile auf der Standardfehlerausgabe, "
        "welcher Lauf wie lange laeuft.\n"
        "Strg+C beendet die Reihe sofort; die fertigen Zeilen bleiben in der Datei von --csv "
        "und, bis auf die der letzten Viertelsekunde, im Bild von --svg. Laesst sich eine "
        "Datei nicht zu Ende schreiben, sagt das Programm es, laesst die alte Datei, wie sie "
        "war, und endet mit Status 1.";
    line.section(title.c_str(), text.c_str());
}

// Two existing files are compared by identity, so a hard link or another spelling of the path
// counts as the same file. Otherwise the absolute paths are compared, with links resolved as far
// as the path exists.
bool sameFile(const std::string& first, const std::string& second) {
    namespace fs = std::filesystem;
    // With an error_code these calls report a failure instead of throwing; exists() and
    // equivalent() then give false.
    std::error_code ignored;
    if (fs::exists(first, ignored) && fs::exists(second, ignored)) {
        return fs::equivalent(first, second, ignored);
    }
    // One of them is still to be made: the names must be told apart as the system would.
    return fs::weakly_canonical(fs::absolute(first, ignored), ignored) ==
           fs::weakly_canonical(fs::absolute(second, ignored), ignored);
}

// Returns a sentence about the first clash, or an empty string when there is none. It has to run
// before an output is constructed, because the constructor of svgFile already writes a picture to
// a path that is not a stream.
std::string outputClash(const outputOptions& files, const std::vector<inputFile>& inputs) {
    struct named {
        std::string what;
        std::string path;
    };
    std::vector<named> outputs;
    // An empty name means that the option is not in use, so only named files take part in the
    // comparison.
    if (!files.csv.empty()) {
        outputs.push_back({"--csv", files.csv});
    }
    if (!files.svg.empty()) {
        outputs.push_back({"--svg", files.svg});
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Starting after i compares each pair once and no output with itself.
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (sameFile(outputs[i].path, outputs[j].path)) {
                return outputs[i].what + " und " + outputs[j].what + " nennen dieselbe Datei " +
                       inQuotes(outputs[i].path);
            }
        }
        for (const inputFile& input : inputs) {
            if (sameFile(outputs[i].path, input.path)) {
                return outputs[i].what + " wuerde die Datei " + inQuotes(input.path) + " von --" +
                       input.option + " ueberschreiben";
            }
        }
    }
    return "";
}

output::output(std::string program, std::FILE* out, std::vector<column> columns, chart about,
               const outputOptions& files)
    : program_(std::move(program)), out_(out), table_(out, std::move(columns)),
      about_(std::move(about)), csvName_(files.csv), svgName_(files.svg) {
    // The header first: a FIFO named by --csv waits for its reader here.
    table_.header();
    std::fflush(out_);
    if (!csvName_.empty()) {
        // `columns` has been moved into the table by now, so the headers must come from there.
        csv_ = std::make_unique<csvFile>(csvName_, table_.columns());
    }
    if (!svgName_.empty()) {
        svg_ = std::make_unique<svgFile>(svgName_, about_);
    }
    // A file that failed at opening is told before the first run; the series itself goes on with
    // the table.
    checkFiles();
}

void output::row(const std::vector<cell>& cells) {
    // The file first: a row seen in the table is in the file too, even when Ctrl-C comes
    // right after it.
    if (csv_) {
        csv_->row(cells);
    }
    table_.row(cells);
    checkFiles();
}

// Keeps the point for the bars of finish() and hands it to the picture, then goes on as a plain
// row. A row given to the other overload directly stands in the table and the CSV file, but
// neither in the bars nor in the picture.
void output::row(const std::vector<cell>& cells, const point& p) {
    points_.push_back(p);
    if (svg_) {
        svg_->add(p);
    }
    row(cells);
}

void output::summary(const std::string& line) {
    table_.summary(line);
}

// Tells each failed file once: its flag is set with the first message and never cleared, so later
// calls stay silent about it.
void output::checkFiles() {
    const auto tell = [this](const std::string& name, const std::string& why) {
        // What the table holds so far comes first where both streams go to one place.
        std::fflush(out_);
        std::fprintf(stderr, "%s: %s kann nicht geschrieben werden (%s)\n", program_.c_str(),
                     inQuotes(name).c_str(), why.c_str());
    };
    if (csv_ && !csv_->good() && !csvTold_) {
        csvTold_ = true;
        tell(csvName_, csv_->error());
    }
    if (svg_ && !svg_->good() && !svgTold_) {
        svgTold_ = true;
        tell(svgName_, svg_->error());
    }
}

// The bars are drawn only if the table goes to stdout and that is a terminal, so redirected output
// holds no bars. Without any points there is nothing to draw.
int output::finish() {
    if (out_ == stdout && console::outputOnTerminal() && !points_.empty()) {
        // A width of 0 or less counts as unknown: the bars then get 80 - 1 = 79 columns, while a
        // window of 120 gives 119.
        const int columns = console::terminalSize().columns;
        // The last column stays free: a line that fills it makes some terminals wrap.
        const int width = (columns > 0 ? columns : usualWidth) - 1;
        std::fputs(("\n" + barPlot(about_, points_, width)).c_str(), out_);
    }
    std::fflush(out_);
    if (csv_) {
        csv_->close();
    }
    // Draws the points that svgFile::add() held back since its last rewrite, or the whole picture
    // if the path is a stream.
    if (svg_) {
        svg_->finish();
    }
    // Completing the files can fail as well, so this last check must come after both and before
    // the status is formed.
    checkFiles();
    return csvTold_ || svgTold_ ? 1 : 0;
}

} // namespace series
