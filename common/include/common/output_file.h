// Every file a program writes, written one way: never half a file under its name, never
// through a link nobody named, never over a device or a FIFO, and every failure said.
//
// What the name stands for decides how it is written:
//
// - a regular file, or a name not taken yet: replaced whole. The text goes to a new file
//   beside it, made under a name that nothing has yet (never through a link), and that new
//   file takes the old one's place only after everything was written and closed without an
//   error. Until then the old file stays as it was, and on every other way out (an error, a
//   signal that ends the program, exit) the new one is removed again. A link to a regular
//   file replaces the file it leads to, in that file's folder, and stays a link.
// - a FIFO, a character device (/dev/null, a terminal) or "-" (standard output): written
//   as a stream, straight into it. Nothing is opened before the file itself is written, so
//   a FIFO waits for its reader only then.
// - anything else (a folder, a link that leads nowhere, a socket, a block device): refused.
//
// In the check of the options, which touches nothing and never blocks:
//
//   options.text("csv", "DATEI", "...", outputCheck, name);
//
// Writing, for a file that only counts when it is complete:
//
//   outputFile file("tosort.txt");
//   if (file.opened()) {
//       std::fprintf(file.stream(), "%d\n\n", count);
//   }
//   if (!file.commit()) {
//       std::fprintf(stderr, "%s\n", file.failure("numgen").c_str());
//       return EXIT_FAILURE;
//   }
//
// A table written row by row, whose rows stay when the program is interrupted, is made with
// whenInterrupted::keep and flush()ed after each row. SIGXFSZ is ignored from the first
// file on, so that a file that outgrows `ulimit -f` fails with an error that is reported.
//
// The POSIX and Windows sides are output_file_posix.cpp and output_file_win.cpp.
#pragma once

#include <cstdio>
#include <string>

// What becomes of a file that is still being written when the program is ended by a
// signal or leaves through exit().
enum class whenInterrupted {
    // The new file goes, the old one stays: for a file that only counts when it is whole.
    discard,
    // What has been flushed so far takes the old file's place: for a file that is whole
    // after every flush, such as a table flushed row by row.
    keep,
};

// What becomes of a file that has the name already.
enum class whenTaken {
    replace, // replaced whole, as described above
    // kept as it is: the new file never takes its place, and writing it fails (taken()), so
    // that the caller can choose another name; for names the program makes up itself.
    keep,
};

// Empty when a file of that name can be written as described above, else why not in a few
// German words ("ist ein Ordner", "den Ordner gibt es nicht"). It opens, creates, truncates
// and removes nothing. It cannot promise that the disk will not fill up later.
std::string outputCheck(const std::string& path);

// True when the name is written as a stream ("-", a FIFO, a character device), which can
// be written once but not replaced.
bool outputIsStream(const std::string& path);

// For a file a program reads, the same kind of check: empty when it exists, is no folder and
// may be read, else why not ("die Datei gibt es nicht"). It does not open the file either,
// since opening a FIFO waits for its writer.
std::string inputCheck(const std::string& path);

// The German words for an errno value of a failed open, write, close or rename.
std::string writeFailure(int error);

class outputFile {
  public:
    // Opens the file for writing as described above; stream() is null when it could not be
    // (error() says why).
    explicit outputFile(std::string path, whenInterrupted interrupted = whenInterrupted::discard,
                        whenTaken taken = whenTaken::replace);
    // Without commit(), the new file is removed and the old one left as it was.
    ~outputFile();
    outputFile(const outputFile&) = delete;
    outputFile& operator=(const outputFile&) = delete;

    // Where to write; null once the file could not be opened or has been given up.
    std::FILE* stream() const { return stream_; }
    // Whether the file could be opened at all (a folder that takes no file, say, could not).
    bool opened() const { return opened_; }
    bool good() const { return error_.empty(); }
    // Why the first failure happened, in German; empty while all is well.
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // With whenTaken::keep: writing failed because something has the name already.
    bool taken() const { return taken_; }

    // Writes out what is buffered; false, with the new file given up, when that fails.
    bool flush();
    // Flushes and closes the file and puts it in the old one's place; false, with the new
    // file removed and the old one left as it was, when any of that or an earlier write
    // failed.
    bool commit();
    // Gives the new file up: it is removed, the old one stays as it was.
    void abandon();

    // The line that tells the user: `program: "NAME" kann nicht geschrieben werden (WHY)`,
    // with control characters of the name shown visibly.
    std::string failure(const char* program) const;

  private:
    void fail(int error);
    void failTaken();

    std::string path_;
    std::FILE* stream_ = nullptr;
    bool ownsStream_ = false; // false for standard output, which stays open
    bool opened_ = false;
    bool committed_ = false;
    int slot_ = -1; // the entry that removes or keeps the new file on the way out
    bool keepTaken_ = false;
    bool taken_ = false;
    std::string error_;
};
