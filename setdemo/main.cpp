// Reads two small sets and prints their difference, or their union when they are equal.
#include "common/console.h"
#include "common/optionen.h"
#include "menge.h"

#include <iostream>

int main(int argc, char* argv[]) {
    befehlszeile optionen{
        "setdemo",
        "Liest zwei kleine Mengen ganzer Zahlen von der Tastatur, drei Zahlen fuer die erste\n"
        "und zwei fuer die zweite, und zeigt ihre Differenz, oder ihre Vereinigung, wenn sie\n"
        "gleich sind.",
        "Liest und schreibt keine Dateien."};
    if (const auto ende = optionen.lies(argc, argv)) {
        return *ende;
    }

    menge a;
    menge b(2);
    menge c;

    std::cin >> a;
    std::cin >> a;
    std::cin >> a;
    std::cin >> b;
    std::cin >> b;

    if (a != b) {
        c = a - b;
    } else {
        c = b + a;
    }
    std::cout << c;

    pauseForKey();
    return 0;
}
