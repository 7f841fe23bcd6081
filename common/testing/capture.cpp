#include "common/testing/capture.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string printedBy(const std::function<void()>& body) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    body();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}
