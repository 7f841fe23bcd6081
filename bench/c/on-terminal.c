/* Runs a command with its standard error on a pseudo-terminal, as when a user types the
 * command in a terminal, and its standard input and output as given; what the command
 * writes to the terminal is read and dropped. Exits with the command's status. */
#define _DEFAULT_SOURCE
#include "on-pty.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "Aufruf: on-terminal BEFEHL [ARGUMENT]...\n");
        return 2;
    }
    pid_t child;
    const int master = startOnPty(argv + 1, 2, NULL, &child);
    if (master < 0) {
        return 1;
    }
    char buffer[4096];
    while (read(master, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
