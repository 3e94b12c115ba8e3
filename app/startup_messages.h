// The one line the program prints when it cannot open a usable window, and
// the handler that turns what the toolkit says while it looks for a window
// system into that line.
#pragma once

#include <QtGlobal>

class QString;

namespace startup {

// Prints "tictactoe: cannot open a window: <why>" on stderr, or "...window
// with <setting>=<its value>: <why>" when an environment variable is to
// blame, and ends the process with status 1 without running any exit
// handler of the toolkit.
[[noreturn]] void cannotOpenWindow(const QString &why, const char *setting = "");

// Installs the handler for the toolkit's start-up messages: each failed
// attempt to reach a window system becomes part of one line; when no attempt
// succeeded, that line is printed and the process ends through
// cannotOpenWindow(). Notes that the program has no use for are dropped;
// others are printed as they are.
void beginStartupMessages();

// Once the toolkit has started: messages go to the toolkit's own handler
// again, save the notes that a screen reader answered a key late (the key
// is delivered all the same) and the one below.
void endStartupMessages();

// Throughout, a thread that the toolkit could not start (the system is out
// of memory or of threads) or memory that the system refused it ends the
// process through cannotOpenWindow(): the toolkit would otherwise wait for
// that thread's work for good, or paint nothing.

}  // namespace startup
