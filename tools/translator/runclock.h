#pragma once
#include <QDateTime>

// The moment of the run. The environment variable TRENVIK_NOW
// (yyyy-MM-ddTHH:mm:ss) fixes it, so tests can compare result files byte for
// byte; otherwise it is the local time.
namespace RunClock {
QDateTime now();
}
