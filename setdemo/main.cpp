// Reads two small sets and prints their difference, or their union when they are equal.
#include "common/console.h"
#include "menge.h"

#include <iostream>

int main() {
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
