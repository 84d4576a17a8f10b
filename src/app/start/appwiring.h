#pragma once

// Wires the subsystems together once at start-up: every window registered
// with the window registry by its design name, the date picker behind the
// date boxes, and the format module behind the reports.
namespace AppWiring {
void install();
}
