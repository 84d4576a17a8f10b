#pragma once
#include <QString>

// Lays the translator into a program folder: itself as `esp` and `Trenvik`
// in the translator folder (TRENVIK/ unless another is given), its ipdata/
// folder, the scripts and command files in the program folder, and a
// commented authorities.ini when there is none. Safe to repeat: files that
// already hold what they should are left alone, and authorities.ini and the
// queue are never touched.
class Installer
{
public:
    // Returns the process exit code; what went wrong goes to stderr.
    static int install(const QString& programFolder, const QString& translatorFolder);
};
