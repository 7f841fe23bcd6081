/* Runs a command with the standard streams it was given and appends the processor time it
 * took, user and system together, in seconds with microseconds, as a line to FILE: the
 * time a busy machine lends to other work does not count, unlike the time on the clock.
 * Exits with the command's status.
 *
 *   cpu-time FILE COMMAND [ARGUMENT]...
 */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "Aufruf: cpu-time DATEI BEFEHL [ARGUMENT]...\n");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 1;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    struct rusage used;
    if (wait4(child, &status, 0, &used) != child) {
        perror("wait4");
        return 1;
    }
    FILE* out = fopen(argv[1], "a");
    if (out == NULL) {
        perror(argv[1]);
        return 1;
    }
    const long long micro = (long long)(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000 +
                            used.ru_utime.tv_usec + used.ru_stime.tv_usec;
    fprintf(out, "%lld.%06lld\n", micro / 1000000, micro % 1000000);
    if (fclose(out) != 0) {
        perror(argv[1]);
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
