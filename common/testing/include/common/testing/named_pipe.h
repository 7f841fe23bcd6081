// Named pipes (FIFOs) for tests that hand a program a file which fills or drains slowly.
#pragma once

#include <string>

// Makes a named pipe at the path; false where the platform has none (Windows) or it fails.
bool makeNamedPipe(const std::string& path);
