#!/bin/sh
# Runs a program with a stack of 1 MB, the default for a console program on Windows.
ulimit -s 1024 || exit 125
exec "$@"
