#pragma once
#include <QString>

// The module's name, version and release, as the main window's caption and
// the about window show them. Kept in this one place.
namespace AppVersion {
inline QString module() { return QStringLiteral("Zezaz Kavrindolo"); }
inline QString version() { return QStringLiteral("5.0.0"); }
inline QString releaseDate() { return QStringLiteral("02-12-2024"); }
inline QString releaseTime() { return QStringLiteral("10:00"); }
// "Zezaz Kavrindolo 5.0.0 (Rilis 02-12-2024)"
inline QString caption()
{
    return module() + u' ' + version() + QStringLiteral(" (Rilis ") + releaseDate() + u')';
}
}
