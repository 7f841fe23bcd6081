#include "common/testing/environment.h"

#include <cstdlib>

// _putenv_s changes the runtime's copy of the environment, the one getenv reads.
void setEnvironment(const char* name, const char* value) {
    _putenv_s(name, value);
}

// An empty value removes the variable.
void clearEnvironment(const char* name) {
    _putenv_s(name, "");
}
