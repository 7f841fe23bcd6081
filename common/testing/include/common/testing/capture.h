// What a unit prints on standard output or standard error, for the tests that compare it.
//
//   EXPECT_EQ(printedBy([&] { ausgabe(feld, 4, 4); }), "...");
//   EXPECT_EQ(errorsPrintedBy([&] { muster pattern(-1); }), "Fehler beim Allozieren: muster!\n");
//
// The two nest: errorsPrintedBy([&] { out = printedBy(...); }) holds both apart. Nothing is
// allocated between the start of a capture and the body, so a body that makes allocations
// fail (FailingAllocations) meets only its own.
#pragma once

#include <string>
#include <utility>

enum class CapturedStream { output, errors };

// One capture of a stream, from its construction until text() or its end.
class StreamCapture {
  public:
    explicit StreamCapture(CapturedStream stream);
    ~StreamCapture();
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    // Everything written so far; the capture ends.
    std::string text();

  private:
    CapturedStream stream_;
    bool open_ = true;
};

// Everything written to standard output while `body` runs.
template <class Body>
std::string printedBy(Body&& body) {
    StreamCapture capture(CapturedStream::output);
    std::forward<Body>(body)();
    return capture.text();
}

// Everything written to standard error while `body` runs.
template <class Body>
std::string errorsPrintedBy(Body&& body) {
    StreamCapture capture(CapturedStream::errors);
    std::forward<Body>(body)();
    return capture.text();
}
