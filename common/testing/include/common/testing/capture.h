// What a unit prints on standard output, for the tests that compare it.
#pragma once

#include <functional>
#include <string>

// Everything written to standard output while `body` runs.
std::string printedBy(const std::function<void()>& body);
