#pragma once
// SIGINT, SIGTERM and SIGHUP end the program at once from any screen, as closing the
// window does; the process then ends by that signal, so that whoever started it can tell
// an interrupted run from a finished one (a shell shows 128 + n).
namespace tessaro {

// Installs the handlers. Each records its signal and writes a byte to a pipe, all that a
// handler may safely do; the window's backend watches the pipe and ends the program
// through its one exit path.
void catchEndingSignals();
// The read end of that pipe, or -1 before catchEndingSignals.
int endingSignalPipe();
// The signal caught, or 0.
int endingSignal();
// After the program has unwound: when a signal was caught, ends the process by it with
// its default action. Returns otherwise.
void endByCaughtSignal();

}  // namespace tessaro
