/* Runs a command with its standard error on a pseudo-terminal, as when a user types the
 * command in a terminal, and its standard input and output as given; what the command
 * writes to the terminal is read and dropped. Exits with the command's status. */
#define _DEFAULT_SOURCE
#include <pty.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "Aufruf: on-terminal BEFEHL [ARGUMENT]...\n");
        return 2;
    }
    int master;
    int slave;
    struct winsize size = {24, 80, 0, 0};
    if (openpty(&master, &slave, NULL, NULL, &size) != 0) {
        perror("openpty");
        return 1;
    }
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 1;
    }
    if (child == 0) {
        close(master);
        setsid();
        if (ioctl(slave, TIOCSCTTY, 0) != 0 || dup2(slave, 2) < 0) {
            _exit(126);
        }
        close(slave);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    close(slave);
    char buffer[4096];
    while (read(master, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
