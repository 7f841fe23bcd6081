/* The yardstick for queens: the placement search as it is stated, in plain C, as tight as C
 * writes it: a board of attack counts that every level scans from the first cell, six passes
 * for every queen set and taken. The same input and the same lines out as queens (without
 * colours, as queens writes them into a file): it reads the rows, the columns and the number
 * of queens from standard input. */
#include <stdio.h>

enum { groesste = 50, dameFeld = -1 };
static int feld[groesste][groesste];
static int n;
static int m;

static void zaehlen(int c, int r, int schritt) {
    for (int i = 0; i < m; ++i) {
        feld[i][c] += schritt;
    }
    for (int j = 0; j < n; ++j) {
        feld[r][j] += schritt;
    }
    for (int i = r, j = c; i >= 0 && j < n; --i, ++j) {
        feld[i][j] += schritt;
    }
    for (int i = r, j = c; i >= 0 && j >= 0; --i, --j) {
        feld[i][j] += schritt;
    }
    for (int i = r, j = c; i < m && j >= 0; ++i, --j) {
        feld[i][j] += schritt;
    }
    for (int i = r, j = c; i < m && j < n; ++i, ++j) {
        feld[i][j] += schritt;
    }
}

static int dame(int anzahl) {
    if (anzahl <= 0) {
        return 1;
    }
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < n; ++c) {
            if (feld[r][c] != 0) {
                continue;
            }
            zaehlen(c, r, 1);
            feld[r][c] = dameFeld;
            if (dame(anzahl - 1)) {
                return 1;
            }
            zaehlen(c, r, -1);
            feld[r][c] = 0;
        }
    }
    return 0;
}

static void kante(void) {
    printf("\t\t+");
    for (int j = 0; j < n; ++j) {
        printf("--");
    }
    printf("+\n");
}

int main(void) {
    int anzahl = 1;
    printf("\t\t\tDamenproblem\n\n");
    printf("\tBitte Dimensionen eingeben! (Zeile, Spalte)\n");
    if (scanf("%d %d", &m, &n) != 2 || m < 0 || n < 0 || m > groesste || n > groesste) {
        return 1;
    }
    printf("\tBitte Anzahl der Damen eingeben:\n");
    if (scanf("%d", &anzahl) != 1) {
        anzahl = 1;
    }
    if (!dame(anzahl)) {
        printf("nicht moeglich die Damen unter zu bringen\n");
        return 0;
    }
    kante();
    for (int i = 0; i < m; ++i) {
        printf("\t\t|");
        for (int j = 0; j < n; ++j) {
            if (feld[i][j] == dameFeld) {
                printf(" D");
            } else {
                printf(" %d", feld[i][j]);
            }
        }
        printf("|\n");
    }
    kante();
    printf("\n");
    return 0;
}
