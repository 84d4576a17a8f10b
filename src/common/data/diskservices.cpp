#include "common/data/diskservices.h"

#include "common/dialogs/dialogseam.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace {

DiskState systemProbe(const QString& folder)
{
    DiskState s;
    const QFileInfo info(folder);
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

DiskServices::Probe& currentProbe()
{
    static DiskServices::Probe probe;
    return probe;
}

void inform(const QString& prompt) { ShowMBox(prompt, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull, QStringLiteral("Informasi")); }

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

bool CheckDiskSpace(const QString& folder, const QString& file)
{
    const QString target = folder.trimmed().isEmpty() ? DiskServices::defaultFolder() : folder;
    DiskState s = DiskServices::probe(target);
    if (s.error == 0 && !s.ready)
        s.error = 71;
    if (s.error == 0 && s.readOnly)
        s.error = 70;
    if (s.error != 0) {
        const QString message = DiskServices::errorMessage(s.error);
        if (message.isEmpty())
            ShowErrorMessage(KavError(s.error, QStringLiteral("Disk error")));
        else
            inform(message);
        return false;
    }
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        ShowErrorMessage(KavError(53, QStringLiteral("File not found")));
        return false;
    }
    if (s.bytesAvailable > info.size())
        return true;
    inform(QStringLiteral("Space di disket tidak mencukupi!"));
    return false;
}
