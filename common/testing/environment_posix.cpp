/*
 * Sets and removes process environment variables; an existing value is overwritten.
 */
#include "common/testing/environment.h"

#include <cstdlib>

void setEnvironment(const char* name, const char* value) {
    setenv(name, value, 1);
}

void clearEnvironment(const char* name) {
    unsetenv(name);
}
