// The key wait of --schritt for programs whose output scrolls on as usual (assocmem,
// setdemo, listdemo): after each state they show, a hint on the line, one key, and the
// hint erased again, so the output reads as without the wait.
#pragma once

namespace watch {

// Waits for one key on the terminal. False when the key was q or Escape, or the keyboard
// has gone: the user wants no more waits. Call it only when onTerminal() is true.
bool stepPause();

} // namespace watch
