#pragma once
#include <QString>

// A file that others read is written whole to a temporary name beside it,
// <file>.XXXXXX (QSaveFile's name: the file's name, a dot and six letters or
// digits), and renamed into place. A run killed before the rename leaves
// that temporary file behind, and nothing else ever removes it. Before a
// file is written, the leftovers of its own name are cleared.
//
// Only a temporary file that has not changed for kLeftoverAge seconds is a
// leftover: one copy of the program holds its program folder, but a folder
// outside it (a diskette folder, a translator folder) may be shared with a
// copy of another program folder that is writing the same file right now.
namespace LeftoverTemporaries {
constexpr int kLeftoverAge = 60;

// Removes the leftovers of `path`; returns how many were removed. Never
// throws: one that cannot be removed stays for the next write.
int Clear(const QString& path);

// Whether `name` is a temporary name of the file named `fileName`.
bool IsTemporaryOf(const QString& name, const QString& fileName);
}
