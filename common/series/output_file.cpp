/*
 * Tests whether a file can be written by opening it, and turns error numbers into German reasons.
 * Every check returns an empty string for success and a reason otherwise. checkReplaceable() runs
 * checkWritable() on the file and then on its temporary neighbour, because a replacement needs
 * both.
 */
#include "common/series/output_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace series {

std::string failureReason(int error) {
    switch (error) {
    // The number is still the zero set before the call, so the failure gave no cause and only the
    // general text fits.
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
    default:
        return "Schreibfehler (Fehler " + std::to_string(error) + ")";
    }
}

std::string checkWritable(const std::string& path) {
    if (path.empty()) {
        return "kein Dateiname";
    }
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    if (std::filesystem::is_directory(status)) {
        return "ist ein Ordner";
    }
    const bool existed = std::filesystem::exists(status);
    // An old error number must not pass for the reason why fopen fails.
    errno = 0;
    // Appending changes nothing until something is written; a new file goes again at once.
    std::FILE* file = std::fopen(path.c_str(), existed ? "a" : "w");
    if (file == nullptr) {
        return failureReason(errno);
    }
    std::fclose(file);
    if (!existed) {
        std::remove(path.c_str());
    }
    return "";
}

std::string writableCheck(const std::string& value) {
    return checkWritable(value);
}

// The name stays in the same folder, so the finished file can be renamed over the old one:
// "plot.svg" gives "plot.svg.neu".
std::string temporaryName(const std::string& path) {
    return path + ".neu";
}

std::string checkReplaceable(const std::string& path) {
    const std::string why = checkWritable(path);
    if (!why.empty()) {
        return why;
    }
    // The new version is written beside the file first, so the folder must take a new one.
    const std::string besideWhy = checkWritable(temporaryName(path));
    // The prefix tells a folder that takes no new file from a target that cannot be written
    // itself.
    return besideWhy.empty() ? "" : "im Ordner: " + besideWhy;
}

std::string replaceableCheck(const std::string& value) {
    return checkReplaceable(value);
}

} // namespace series
