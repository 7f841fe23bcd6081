// Environment variables for tests, set and cleared the same way on every platform.
#pragma once

// Sets NAME to a value that is not empty (Windows cannot hold an empty one).
void setEnvironment(const char* name, const char* value);

// Removes NAME from the environment.
void clearEnvironment(const char* name);
