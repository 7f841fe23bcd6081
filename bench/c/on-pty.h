/* What the runners on a pseudo-terminal share: the command started in a session of its
 * own on a new terminal of 80 x 24, with the standard streams from `first` to 2 on it (2:
 * standard error only; 0: all three) and TERM as given (NULL: as it is). */
#ifndef ON_PTY_H
#define ON_PTY_H

#include <pty.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

/* The terminal's master side, or -1 after saying why; the child's process in *child. */
static int startOnPty(char** command, int first, const char* term, pid_t* child) {
    int master;
    int slave;
    struct winsize size = {24, 80, 0, 0};
    if (openpty(&master, &slave, NULL, NULL, &size) != 0) {
        perror("openpty");
        return -1;
    }
    *child = fork();
    if (*child < 0) {
        perror("fork");
        return -1;
    }
    if (*child == 0) {
        close(master);
        setsid();
        if (ioctl(slave, TIOCSCTTY, 0) != 0) {
            _exit(126);
        }
        for (int stream = first; stream <= 2; ++stream) {
            if (dup2(slave, stream) < 0) {
                _exit(126);
            }
        }
        close(slave);
        if (term != NULL) {
            setenv("TERM", term, 1);
        }
        execvp(command[0], command);
        _exit(127);
    }
    close(slave);
    return master;
}

#endif
