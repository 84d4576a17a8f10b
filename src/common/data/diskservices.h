#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "common/data/notice.h"

// Checks of the folder that stands for the diskette drive before a transfer
// file is copied there: ready, writable and with room for the file. The
// folder is the one the user chose; by default "diskette" in the program
// folder.

// What the check learns of a folder. `error` carries a file-error number of
// the runtime's table (71 not ready, 61 full, 70 write-protected, 57 I/O
// error, 68 no device, 75 damaged) when the probe meets one.
struct DiskState
{
    bool ready = false;       // the folder exists and its volume is mounted and ready
    bool readOnly = false;    // its volume is read-only or the folder cannot be written
    qint64 bytesAvailable = 0;  // free space available to this user
    int error = 0;
};

namespace DiskServices {
// "diskette" in the program folder.
QString defaultFolder();
// Reads a folder's state; QStorageInfo and QFileInfo unless a test replaced it.
DiskState probe(const QString& folder);
using Probe = std::function<DiskState(const QString& folder)>;
// Replaces the probe (tests simulate a full or write-protected drive).
void setProbe(Probe probe);
void resetProbe();
// The message of a file-error number of the table; empty for other numbers.
QString errorMessage(int number);
}

// Nothing when the folder (empty text: the default folder) is ready,
// writable and has more free bytes than the file is long. Otherwise the box
// that says why (the system's box style 7, set 0, icon 8, "Informasi"):
// "Disket belum siap!" (missing or not ready), "Disket Write Protect!",
// "Space di disket tidak mencukupi!" (free space not above the file's size),
// or the table's message for another file error. A missing file (when the
// folder is fine) gives the standard error box with error 53 (file not found).
// The windows call CheckDiskSpace (common/dialogs/shownchecks.h), which
// shows it.
std::optional<Notice> DiskSpaceRefusal(const QString& folder, const QString& file);
