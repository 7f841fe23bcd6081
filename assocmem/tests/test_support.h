// Helpers shared by the assocmem unit tests.
#pragma once

#include "common/testing/environment.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace assocmem {

// Runs `body` with standard output captured and colours off; returns what it wrote.
template <class Body>
std::string printed(Body body) {
    clearEnvironment("CLICOLOR_FORCE");
    testing::internal::CaptureStdout();
    body();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

} // namespace assocmem
