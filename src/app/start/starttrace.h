#pragma once

// Timestamps of the start-up, for finding what lies between the process
// start and the first window painted. Off unless the environment variable
// KAVRINDOLO_START_TRACE is set (to anything but empty or 0); then each mark
// writes "start-trace <ms> <what>" to the standard error, and costs nothing
// otherwise but one flag read. The milliseconds count from main(), or, when
// the variable holds the launcher's CLOCK_MONOTONIC in nanoseconds, from the
// launch.
namespace StartTrace {
// Starts the clock; main() calls it first.
void begin();
// Writes one timestamp with what has just been done.
void mark(const char* what);
}
