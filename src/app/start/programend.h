#pragma once
#include <functional>

// Ends the program at once (the exit command, the login's cancel, the
// identity window's cancel): cnMain is released and every event loop left;
// no window is asked. Tests replace what happens.
namespace ProgramEnd {
void now(int exitCode = 0);
// Replaces the ending (tests); an empty function restores it.
void setHandler(std::function<void(int)> handler);
}
