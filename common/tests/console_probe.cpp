// Writes a text in two colours and waits for one key: the Windows console at work, for a
// test that runs it under wine on a pseudo-terminal and reads what the console shows.
#include "common/console/console.h"

#include <cstdio>

int main() {
    std::fputs("a", stdout);
    console::setcolor(0x88);
    std::fputs(" 1", stdout);
    console::setcolor(console::normalAttribute);
    std::fputs("b\n", stdout);
    std::printf("key %d\n", console::getKey());
    return 0;
}
