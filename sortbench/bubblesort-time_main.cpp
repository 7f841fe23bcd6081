// sorttimer: sorts "tosort.txt" into "sorted.txt" and tells how long each phase took.
#include "bubblesort-time.h"
#include "common/console.h"
#include "common/options.h"
#include "common/output_file.h"
#include "common/terminal_mode.h"
#include "common/watch/options.h"
#include "common/watch/run.h"
#include "numberfile.h"
#include "sortansicht.h"
#include "sortreihe.h"
#include "zeitreihe.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace sortbench;
using namespace sorttimer;

int main(int argc, char* argv[]) {
    commandLine optionen{
        "sorttimer",
        "Sortiert die Zahlen aus \"tosort.txt\" mit Bubblesort und zeigt, wie viele Sekunden\n"
        "Einlesen, Sortieren, Schreiben und der ganze Lauf gedauert haben. Mit --zeigen\n"
        "oder --schritt zaehlt das Zuschauen zur Zeit des Sortierens.",
        "Liest \"tosort.txt\" (von numgen geschrieben) und schreibt die sortierten Zahlen\n"
        "nach \"sorted.txt\", beide im aktuellen Ordner. Mit --reihe liest es keine Datei und\n"
        "schreibt nur die mit --csv und --svg genannten."};
    watch::options sehen;
    watch::declare(optionen, sehen, zuschauTexte);
    watch::learner lernen;
    watch::declare(optionen, lernen, sortFragen);
    sortReihenOptionen reihe;
    declareReihe(optionen, reihe, "die Zeiten");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (const auto ende = pruefeReihe(optionen, reihe, sehen, lernen)) {
        return *ende;
    }
    if (!reihe.reihe.empty()) {
        // Keys typed during the series would otherwise show in its table.
        enterTerminalMode(terminalMode::quiet);
        const int status = reiheLaufen(reihe.auftrag, stdout);
        leaveTerminalMode();
        return status;
    }

    watch::lesson lektion("sorttimer", sortFragen);
    sortAufgabe aufgabe;
    if (const auto ende = aufgabe.read(lektion, lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    lektion.introduce();

    // Nothing is read from the keyboard but the final key: keys typed meanwhile must not
    // show in the report.
    enterTerminalMode(terminalMode::quiet);
    int values[maxValues];
    int count = 0;
    int index = 0;

    const std::time_t runStart = std::time(nullptr);
    // A phase that does not happen takes no time: its two points stay equal.
    std::time_t readStart = runStart;
    std::time_t readEnd = runStart;

    // A task brings its own values instead.
    std::FILE* file = lektion.given() ? nullptr : std::fopen("tosort.txt", "r");
    if (lektion.given()) {
        count = static_cast<int>(aufgabe.werte.size());
        index = count;
        std::copy(aufgabe.werte.begin(), aufgabe.werte.end(), values);
    }
    if (file != nullptr) {
        // A file without a count leaves it 0.
        readValue(file, &count);
        readStart = std::time(nullptr);
        index = readValues(file, values, maxValues);
        readEnd = std::time(nullptr);
        std::fclose(file);
    }
    // Only values that were read are ever sorted or written.
    count = usableCount(count, index);

    const watch::plan plan = watch::planFor(sehen, false, fragen);
    if (plan.picture && !balkenPassen(count)) {
        leaveTerminalMode();
        return usageError;
    }
    // Watching is part of the sort phase: its figure includes the time on the screen.
    const std::time_t sortStart = std::time(nullptr);
    sortLauf sortieren(plan, sortSuche{values, count});
    sortieren([&](auto& beobachter) { bubblesort(values, count, beobachter); });
    const std::time_t sortEnd = std::time(nullptr);
    std::time_t writeStart = sortEnd;
    std::time_t writeEnd = sortEnd;

    index = 0;
    int status = 0;
    {
        // A file that cannot be opened is skipped without a word, as it always was; one that
        // cannot be written to its end is said, and the old one stays as it was.
        outputFile sorted("sorted.txt");
        if (sorted.opened()) {
            writeStart = std::time(nullptr);
            for (; index < count; ++index) {
                std::fprintf(sorted.stream(), "%d\n", values[index]);
            }
            writeEnd = std::time(nullptr);
            if (!sorted.commit()) {
                std::fprintf(stderr, "%s\n", sorted.failure("sorttimer").c_str());
                status = 1;
            }
        }
    }
    const std::time_t runEnd = std::time(nullptr);

    std::printf("Einlesen: %f sec\n", std::difftime(readEnd, readStart));
    std::printf("Sortieren: %f sec\n", std::difftime(sortEnd, sortStart));
    std::printf("Schreiben: %f sec\n", std::difftime(writeEnd, writeStart));
    std::printf("Insgesammt: %f sec\n", std::difftime(runEnd, runStart));
    if (sehen.count) {
        std::fputs(zaehlungZeilen(sortieren.counted()).c_str(), stdout);
    }

    if (sortieren.resultsFailed()) {
        status = 1;
    }
    getKey();
    leaveTerminalMode();
    return status;
}
