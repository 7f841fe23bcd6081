#include "common/testing/capture.h"

#include <gtest/gtest.h>

// GoogleTest's capture flushes every stream when it begins and ends, so what was written
// before it stays out and everything written meanwhile is in.
StreamCapture::StreamCapture(CapturedStream stream) : stream_(stream) {
    if (stream_ == CapturedStream::output) {
        testing::internal::CaptureStdout();
    } else {
        testing::internal::CaptureStderr();
    }
}

StreamCapture::~StreamCapture() {
    // A body that threw leaves the stream captured no longer.
    if (open_) {
        text();
    }
}

std::string StreamCapture::text() {
    open_ = false;
    return stream_ == CapturedStream::output ? testing::internal::GetCapturedStdout()
                                             : testing::internal::GetCapturedStderr();
}
