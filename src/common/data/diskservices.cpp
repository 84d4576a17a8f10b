/*
 * Decides whether a file can be copied to a folder and, if not, builds the box that says why. A
 * probe reads the folder into a DiskState, DiskSpaceRefusal reduces that to one error number, and
 * errorMessage turns the number into text. The probe is one replaceable function shared by the
 * whole process, so a replacement stays in force until resetProbe.
 */
#include "common/data/diskservices.h"

#include "common/data/notice.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace {

DiskState systemProbe(const QString& folder)
{
    DiskState s;
    const QFileInfo info(folder);
    // A missing folder and an unmounted volume give the same error 71, with ready left false.
    if (!info.exists() || !info.isDir()) {
        s.error = 71;
        return s;
    }
    const QStorageInfo storage(info.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady()) {
        s.error = 71;
        return s;
    }
    s.ready = true;
    s.readOnly = storage.isReadOnly() || !info.isWritable();
    s.bytesAvailable = storage.bytesAvailable();
    return s;
}

// Returned by reference so that setProbe can assign to it. It starts empty, and empty means
// systemProbe is used.
DiskServices::Probe& currentProbe()
{
    static DiskServices::Probe probe;
    return probe;
}

Notice inform(const QString& prompt) { return Notice::mbox(prompt, MBoxIcon::Skull, QStringLiteral("Informasi")); }

}  // namespace

// The folder the windows propose; made on first use, so that a fresh program
// folder does not propose a diskette that is "not ready".
QString DiskServices::defaultFolder() { return ProgramFolder::workFolder(QStringLiteral("diskette")); }

DiskState DiskServices::probe(const QString& folder)
{
    if (currentProbe())
        return currentProbe()(folder);
    return systemProbe(folder);
}

void DiskServices::setProbe(Probe probe) { currentProbe() = std::move(probe); }
void DiskServices::resetProbe() { currentProbe() = nullptr; }

QString DiskServices::errorMessage(int number)
{
    switch (number) {
    case 71: return QStringLiteral("Disket belum siap!");
    case 61: return QStringLiteral("Disket Penuh!");
    case 70: return QStringLiteral("Disket Write Protect!");
    case 57: return QStringLiteral("Drive I/O Error!");
    case 68: return QStringLiteral("Disket Drive Tidak Ditemukan!");
    case 75: return QStringLiteral("Disket Rusak!");
    default: return QString();
    }
}

std::optional<Notice> DiskSpaceRefusal(const QString& folder, const QString& file)
{
    const QString target = folder.trimmed().isEmpty() ? DiskServices::defaultFolder() : folder;
    DiskState s = DiskServices::probe(target);
    // The first fault wins: an error the probe reported, then not ready, then read-only. A
    // replaced probe may leave ready false without setting an error, which becomes 71 here.
    if (s.error == 0 && !s.ready)
        s.error = 71;
    if (s.error == 0 && s.readOnly)
        s.error = 70;
    if (s.error != 0) {
        const QString message = DiskServices::errorMessage(s.error);
        // A number outside the table has no text of its own, so it is shown in the standard error
        // box with its number.
        if (message.isEmpty())
            return Notice::errorBox(KavError(s.error, QStringLiteral("Kesalahan disk")));
        return inform(message);
    }
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile())
        return Notice::errorBox(KavError::runtime(53));
    // The comparison is strict: a file of 1000 bytes is refused with exactly 1000 free and
    // accepted with 1001.
    if (s.bytesAvailable > info.size())
        return std::nullopt;
    return inform(QStringLiteral("Space di disket tidak mencukupi!"));
}
