#include "common/output_file.h"

#include "common/visible_text.h"
#include "console/ending_signals.h"
#include "output_file_platform.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

namespace {

using outputPlatform::kind;

// ---- The new files still being written, for the way out -------------------------------
// Read by signal handlers, so plain data: a slot is filled before its state says so.

// More files than a program writes at once (a table, its plot and one rewrite of it).
constexpr int slotCount = 16;
// The longest path kept; a longer one is refused as too long.
constexpr std::size_t longestPath = 4096;

enum : int { freeSlot = 0, takenSlot, discardSlot, keepSlot };

struct unfinished {
    volatile std::sig_atomic_t state;
    char made[longestPath];   // the new file
    char target[longestPath]; // where it goes when it is kept
};

unfinished slots[slotCount];

int takeSlot() {
    for (int i = 0; i < slotCount; ++i) {
        if (slots[i].state == freeSlot) {
            slots[i].state = takenSlot;
            return i;
        }
    }
    return -1;
}

void copyInto(char (&to)[longestPath], const std::string& from) {
    std::memcpy(to, from.c_str(), from.size() + 1);
}

void settleAtExit() {
    console::settleUnfinishedFiles();
}

// Before every file, since a signal's handling may have been changed in between; a few
// calls that cost nothing beside making a file.
void prepareForFile() {
    outputPlatform::prepareForWriting();
    console::guardEndingSignals();
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(settleAtExit);
    }
}

// Why the folder of a file does not take a new one.
std::string folderFailure(int error) {
    switch (error) {
    case ENOENT:
        return "den Ordner gibt es nicht";
    case EACCES:
    case EPERM:
        return "keine Schreibrechte im Ordner";
    default:
        return writeFailure(error);
    }
}

// Letters and digits for the new file's name: unpredictable enough that two programs, or
// two files of one program, do not keep meeting; the exclusive creation makes a meeting
// harmless.
std::string randomPart() {
    static std::mt19937_64 numbers{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t bits = numbers();
    std::string part;
    for (int i = 0; i < 6; ++i) {
        part += letters[bits % (sizeof letters - 1)];
        bits /= sizeof letters - 1;
    }
    return part;
}

// A name longer than this is cut for the new file, so that its suffix still fits the
// longest name a folder takes.
constexpr std::size_t longestKeptName = 200;
// Tries at other names before giving up, should names keep being taken.
constexpr int attempts = 100;

// Makes the new file beside `file`, under its name, ".neu-" and six letters and digits.
std::FILE* createBeside(const std::string& file, bool copyMode, std::string& made, int& error) {
    const std::size_t start = outputPlatform::nameStart(file);
    const std::string prefix =
        file.substr(0, start) + file.substr(start, longestKeptName) + ".neu-";
    for (int i = 0; i < attempts; ++i) {
        made = prefix + randomPart();
        std::FILE* stream =
            outputPlatform::createExclusive(made, copyMode ? file : std::string(), error);
        if (stream != nullptr || error != EEXIST) {
            return stream;
        }
    }
    return nullptr;
}

std::string lookFailure(int error) {
    switch (error) {
    case EACCES:
        return "kein Zugriff auf den Ordner";
    case ELOOP:
        return "zu viele Verweise hintereinander";
    default:
        return writeFailure(error);
    }
}

} // namespace

void console::settleUnfinishedFiles() {
    for (unfinished& slot : slots) {
        const std::sig_atomic_t state = slot.state;
        if (state == keepSlot && outputPlatform::moveOver(slot.made, slot.target) == 0) {
            slot.state = freeSlot;
        } else if (state == keepSlot || state == discardSlot) {
            outputPlatform::removeNow(slot.made);
            slot.state = freeSlot;
        }
    }
}

void console::forEachUnfinishedFile(void (*each)(const char* made, const char* target, bool keep)) {
    for (const unfinished& slot : slots) {
        if (slot.state == keepSlot || slot.state == discardSlot) {
            each(slot.made, slot.target, slot.state == keepSlot);
        }
    }
}

std::string writeFailure(int error) {
    switch (error) {
    case 0:
        return "Schreibfehler";
    case EACCES:
    case EPERM:
        return "keine Schreibrechte";
    case ENOENT:
        return "den Ordner gibt es nicht";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Ordner";
    case EISDIR:
        return "ist ein Ordner";
    case EROFS:
        return "der Datentraeger ist nur lesbar";
    case ENOSPC:
        return "kein Platz mehr auf dem Datentraeger";
    case EFBIG:
        return "die Datei wird zu gross";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case EIO:
        return "Ein-/Ausgabefehler des Datentraegers";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case EPIPE:
        return "niemand liest mehr";
    case EEXIST:
        return "kein freier Name fuer die neue Datei";
    default:
        return "Schreibfehler (Fehler " + std::to_string(error) + ")";
    }
}

std::string outputCheck(const std::string& path) {
    if (path.empty()) {
        return "kein Dateiname";
    }
    if (path == "-") {
        return "";
    }
    if (path.size() >= longestPath) {
        return writeFailure(ENAMETOOLONG);
    }
    const outputPlatform::found found = outputPlatform::look(path);
    switch (found.what) {
    case kind::missing: {
        const int error = outputPlatform::folderTakesNew(path);
        return error == 0 ? "" : folderFailure(error);
    }
    case kind::regular: {
        if (const int error = outputPlatform::mayWrite(found.file)) {
            return writeFailure(error);
        }
        // The new version is made beside the file and then takes its place.
        const int error = outputPlatform::folderTakesNew(found.file);
        return error == 0 ? "" : folderFailure(error);
    }
    case kind::stream: {
        const int error = outputPlatform::mayWrite(path);
        return error == 0 ? "" : writeFailure(error);
    }
    case kind::folder:
        return "ist ein Ordner";
    case kind::brokenLink:
        return "ist ein Verweis, der ins Leere fuehrt";
    case kind::special:
        return "ist weder eine Datei noch eine Pipe noch ein Geraet";
    case kind::unreachable:
        return lookFailure(found.error);
    }
    return "";
}

bool outputIsStream(const std::string& path) {
    return path == "-" || outputPlatform::look(path).what == kind::stream;
}

std::string inputCheck(const std::string& path) {
    if (path.empty()) {
        return "kein Dateiname";
    }
    const outputPlatform::found found = outputPlatform::look(path);
    switch (found.what) {
    case kind::missing:
    case kind::brokenLink:
        return "die Datei gibt es nicht";
    case kind::folder:
        return "ist ein Ordner";
    case kind::unreachable:
        return lookFailure(found.error);
    default:
        return outputPlatform::mayRead(path) == 0 ? "" : "nicht lesbar";
    }
}

outputFile::outputFile(std::string path, whenInterrupted interrupted, whenTaken taken)
    : path_(std::move(path)), keepTaken_(taken == whenTaken::keep) {
    prepareForFile();
    if (path_ == "-") {
        stream_ = stdout;
        opened_ = true;
        return;
    }
    const outputPlatform::found found = outputPlatform::look(path_);
    // Whatever has the name, a folder too, keeps it.
    if (keepTaken_ && found.what != kind::missing) {
        failTaken();
        return;
    }
    // Asked again: the file may have changed since the options were read.
    error_ = outputCheck(path_);
    if (!error_.empty()) {
        return;
    }
    int error = 0;
    if (found.what == kind::stream) {
        stream_ = outputPlatform::openStream(path_, error);
        if (stream_ == nullptr) {
            fail(error);
            return;
        }
        ownsStream_ = true;
        opened_ = true;
        return;
    }
    if (found.file.size() + 16 >= longestPath) {
        fail(ENAMETOOLONG);
        return;
    }
    console::holdEndingSignals();
    slot_ = takeSlot();
    if (slot_ < 0) {
        console::releaseEndingSignals();
        fail(EMFILE);
        return;
    }
    std::string made;
    stream_ = createBeside(found.file, found.what == kind::regular, made, error);
    if (stream_ == nullptr) {
        slots[slot_].state = freeSlot;
        slot_ = -1;
        console::releaseEndingSignals();
        fail(error);
        return;
    }
    copyInto(slots[slot_].made, made);
    copyInto(slots[slot_].target, found.file);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slots[slot_].state = interrupted == whenInterrupted::keep ? keepSlot : discardSlot;
    console::releaseEndingSignals();
    console::unfinishedFilesChanged();
    ownsStream_ = true;
    opened_ = true;
}

outputFile::~outputFile() {
    if (!committed_) {
        abandon();
    }
}

void outputFile::fail(int error) {
    if (error_.empty()) {
        error_ = writeFailure(error);
    }
    abandon();
}

void outputFile::failTaken() {
    taken_ = true;
    if (error_.empty()) {
        error_ = "die Datei gibt es schon";
    }
    abandon();
}

bool outputFile::flush() {
    if (stream_ == nullptr) {
        return false;
    }
    errno = 0;
    if (std::fflush(stream_) != 0 || std::ferror(stream_) != 0) {
        fail(errno);
        return false;
    }
    return true;
}

bool outputFile::commit() {
    if (committed_) {
        return good();
    }
    if (!good() || stream_ == nullptr || !flush()) {
        abandon();
        return false;
    }
    std::FILE* stream = stream_;
    stream_ = nullptr;
    if (ownsStream_) {
        errno = 0;
        if (std::fclose(stream) != 0) {
            fail(errno);
            return false;
        }
    }
    if (slot_ >= 0) {
        const unfinished& slot = slots[slot_];
        if (const int error = keepTaken_ ? outputPlatform::moveNew(slot.made, slot.target)
                                         : outputPlatform::moveOver(slot.made, slot.target)) {
            if (keepTaken_ && error == EEXIST) {
                failTaken();
            } else {
                fail(error);
            }
            return false;
        }
        slots[slot_].state = freeSlot;
        slot_ = -1;
        console::unfinishedFilesChanged();
    }
    committed_ = true;
    return true;
}

void outputFile::abandon() {
    if (stream_ != nullptr && ownsStream_) {
        std::fclose(stream_);
    }
    stream_ = nullptr;
    if (slot_ >= 0) {
        outputPlatform::removeNow(slots[slot_].made);
        slots[slot_].state = freeSlot;
        slot_ = -1;
        console::unfinishedFilesChanged();
    }
}

std::string outputFile::failure(const char* program) const {
    return std::string(program) + ": \"" + visibleText(path_) +
           "\" kann nicht geschrieben werden (" + error_ + ")";
}
