/* The yardstick for maze: the same way search in plain C, as tight as C writes it, with the
 * same input and the same lines out (without colours, as maze writes them into a file).
 * It reads the size from standard input, "labyrint.def" from the current folder, waits for
 * Enter and searches from the top-left cell, trying down, right, up and left. */
#include <stdio.h>

enum { groesste = 50 };
static int lab[groesste][groesste];
static int n;
static int m;

static void ausgabe(void) {
    printf("\t\t+");
    for (int x = 0; x < n; ++x) {
        putchar('-');
    }
    printf("+\n");
    for (int y = 0; y < m; ++y) {
        printf("\t\t|");
        for (int x = 0; x < n; ++x) {
            putchar(lab[y][x] == -1 ? 'o' : lab[y][x] == 0 ? '0' : lab[y][x] == 1 ? '1' : ' ');
        }
        printf("|\n");
    }
    printf("\t\t+");
    for (int x = 0; x < n; ++x) {
        putchar('-');
    }
    printf("+\n\n");
}

static int suche(int x, int y) {
    lab[y][x] = -1;
    if (x == n - 1 && y == m - 1) {
        printf("\t\tWeg gefunden:\n");
        ausgabe();
        return 1;
    }
    if (y < m - 1 && lab[y + 1][x] == 0 && suche(x, y + 1)) {
        return 1;
    }
    if (x < n - 1 && lab[y][x + 1] == 0 && suche(x + 1, y)) {
        return 1;
    }
    if (y > 0 && lab[y - 1][x] == 0 && suche(x, y - 1)) {
        return 1;
    }
    if (x > 0 && lab[y][x - 1] == 0 && suche(x - 1, y)) {
        return 1;
    }
    lab[y][x] = 0;
    return 0;
}

int main(void) {
    if (scanf("%d %d", &n, &m) != 2 || n < 1 || m < 1 || n > groesste || m > groesste) {
        return 1;
    }
    FILE* datei = fopen("labyrint.def", "r");
    if (datei == NULL) {
        return 1;
    }
    for (int y = 0; y < m; ++y) {
        for (int x = 0; x < n; ++x) {
            if (fscanf(datei, "%1d", &lab[y][x]) != 1) {
                return 1;
            }
        }
    }
    fclose(datei);
    printf("\tDatei \"labyrint.def\" erfolgreich eingelesen.\n");
    ausgabe();
    int zeichen;
    while ((zeichen = getchar()) != EOF && zeichen != '\n') {
    }
    while ((zeichen = getchar()) != EOF && zeichen != '\n') {
    }
    if (!suche(0, 0)) {
        printf("\t\tKein Weg gefunden!\n");
    }
    return 0;
}
