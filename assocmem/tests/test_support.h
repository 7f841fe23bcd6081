// Helpers shared by the assocmem unit tests.
#pragma once

#include "common/testing/capture.h"
#include "common/testing/environment.h"
#include "common/testing/scratch.h"

#include <string>

namespace assocmem {

// What `body` writes to standard output with colours off, whatever the test's environment.
template <class Body>
std::string printed(Body body) {
    clearEnvironment("CLICOLOR_FORCE");
    return printedBy(body);
}

} // namespace assocmem
