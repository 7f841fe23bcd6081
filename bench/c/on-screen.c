/* Runs a command on a pseudo-terminal of 80 x 24 as its standard input, output and error,
 * as in a terminal window, and types what a user would: each KEYS once its TEXT has
 * appeared on the screen after the text before it. An empty TEXT waits until the program,
 * having written something since the keys before, waits for a single key: it reads its
 * standard input, and the terminal neither echoes nor gathers lines (a picture that polls
 * for keys is not such a wait). "\n" and "\e" in
 * TEXT and KEYS are a line end and Escape. Exits with the command's status.
 *
 *   on-screen [TEXT KEYS]... -- COMMAND [ARGUMENT]...
 */
#define _GNU_SOURCE
#include "on-pty.h"

#include <dirent.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

/* The escapes of an argument, in place. */
static char* unescaped(char* text) {
    char* to = text;
    for (const char* from = text; *from != '\0'; ++from) {
        if (from[0] == '\\' && from[1] == 'n') {
            *to++ = '\n';
            ++from;
        } else if (from[0] == '\\' && from[1] == 'e') {
            *to++ = '\033';
            ++from;
        } else {
            *to++ = *from;
        }
    }
    *to = '\0';
    return text;
}

/* A process of the group reads from file descriptor 0. */
static int readsInput(pid_t group) {
    DIR* all = opendir("/proc");
    if (all == NULL) {
        return 0;
    }
    int reads = 0;
    const struct dirent* entry;
    while (!reads && (entry = readdir(all)) != NULL) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') {
            continue;
        }
        char name[300];
        snprintf(name, sizeof name, "/proc/%s/stat", entry->d_name);
        FILE* file = fopen(name, "r");
        if (file == NULL) {
            continue;
        }
        char line[1024] = "";
        const int read = fgets(line, sizeof line, file) != NULL;
        fclose(file);
        /* pid (name) state parent group ...; the name may hold blanks and parentheses. */
        const char* after = strrchr(line, ')');
        long parent = 0;
        long itsGroup = 0;
        if (!read || after == NULL || sscanf(after + 1, " %*c %ld %ld", &parent, &itsGroup) != 2 ||
            itsGroup != group) {
            continue;
        }
        snprintf(name, sizeof name, "/proc/%s/syscall", entry->d_name);
        file = fopen(name, "r");
        long call = -1;
        unsigned long first = 1;
        if (file != NULL) {
            if (fscanf(file, "%ld %lx", &call, &first) != 2) {
                call = -1;
            }
            fclose(file);
        }
        reads = call == SYS_read && first == 0;
    }
    closedir(all);
    return reads;
}

/* The program waits for one key: no echo, no lines (the master side has the terminal's
 * settings too), and the program, or a program it started, is in a read of its standard
 * input. */
static int waitsForKey(int terminal, pid_t program) {
    struct termios now;
    return tcgetattr(terminal, &now) == 0 && (now.c_lflag & (ECHO | ICANON)) == 0 &&
           readsInput(program);
}

int main(int argc, char** argv) {
    int script = 1;
    while (script < argc && strcmp(argv[script], "--") != 0) {
        ++script;
    }
    if (script + 1 >= argc || (script - 1) % 2 != 0) {
        fprintf(stderr, "Aufruf: on-screen [TEXT TASTEN]... -- BEFEHL [ARGUMENT]...\n");
        return 2;
    }
    pid_t child;
    const int master = startOnPty(argv + script + 1, 0, "xterm", &child);
    if (master < 0) {
        return 1;
    }
    /* The screen so far, from where the last TEXT was found. */
    size_t kept = 0;
    size_t room = 1 << 16;
    char* screen = malloc(room);
    int next = 1;
    /* Output came after the keys typed last: a key wait seen now is a new one. */
    int wrote = 0;
    for (;;) {
        while (next < script) {
            const char* text = unescaped(argv[next]);
            if (text[0] == '\0' ? !wrote || !waitsForKey(master, child)
                                : memmem(screen, kept, text, strlen(text)) == NULL) {
                break;
            }
            if (text[0] != '\0') {
                const char* found = memmem(screen, kept, text, strlen(text));
                const size_t after = (size_t)(found - screen) + strlen(text);
                memmove(screen, screen + after, kept - after);
                kept -= after;
            }
            const char* keys = unescaped(argv[next + 1]);
            if (write(master, keys, strlen(keys)) < 0) {
                perror("write");
            }
            wrote = 0;
            next += 2;
        }
        /* A key wait shows in no output: look again every millisecond while one is due. */
        struct pollfd output = {master, POLLIN, 0};
        const int waiting = next < script && argv[next][0] == '\0';
        if (poll(&output, 1, waiting ? 1 : -1) == 0) {
            continue;
        }
        if (kept + 4096 > room) {
            room *= 2;
            screen = realloc(screen, room);
        }
        const ssize_t n = read(master, screen + kept, 4096);
        if (n <= 0) {
            break;
        }
        wrote = 1;
        /* Only what a TEXT still to come might need is kept. */
        kept = next < script ? kept + (size_t)n : 0;
    }
    free(screen);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
