/*
 * Finds the outbox folders, writes files whole, and keeps a client and the gateway apart with
 * marker files. The two guards share no memory, only the folder: each acquire() creates its own
 * file, then looks for the other side's and takes its own back if it finds one. Marker paths are
 * plain joins of folder and name, so the outbox passed in must end with a slash.
 */
#include "platform/safefilewrite.h"
#include "gateway/dropbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "common/text/typeddate.h"
#include "common/data/settings.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

QString DropBox::GatewayOutbox()
{
    return ProgramFolder::workFolder(QStringLiteral("outbox")) + u'/';
}

QString DropBox::ClientOutbox()
{
    const QString folder = GatewayFolder();
    if (folder.isEmpty())
        throw KavError(76, QStringLiteral("Folder tidak ditemukan: konfigurasi 002 tidak berisi folder program gateway"),
                       QStringLiteral("ClientOutbox"));
    // The gateway installation's outbox is made beside its database when it
    // is missing; a gateway folder that is not there stays an error.
    const QString outbox = Paths::findNoCase(folder, QStringLiteral("outbox"));
    if (QFileInfo(folder).isDir() && !QFileInfo(outbox).isDir())
        QDir(folder).mkdir(QFileInfo(outbox).fileName());
    return Paths::folderWithSlash(outbox);
}

QString DropBox::FlagName(int digit)
{
    return QString::number(digit) + QStringLiteral(".cln.flg");
}

int DropBox::InstallationDigit(const QString& counter)
{
    // Blanks an older database kept in front of the number are no part of it.
    const QString number = counter.trimmed();
    // isDigit() also accepts digits of other scripts, hence the upper bound: U+0663 would
    // otherwise give 1635 - 48 = 1587. A setting of " 3001" gives 3.
    if (number.isEmpty() || !number.at(0).isDigit() || number.at(0).unicode() > '9')
        throw KavError::runtime(13, QString(), QStringLiteral("InstallationDigit"));
    return number.at(0).unicode() - '0';
}

bool DropBox::IsBusy(const QString& outbox)
{
    return QFile::exists(outbox + BusyMarkerName());
}

bool DropBox::HasHandOverFlag(const QString& outbox)
{
    return !HandOverFlags(outbox).isEmpty();
}

QStringList DropBox::HandOverFlags(const QString& outbox)
{
    // Matches what FlagName builds for any digit, such as "3.cln.flg". A folder that does not
    // exist counts as having no flag.
    return QDir(outbox).entryList({QStringLiteral("*cln.flg")}, QDir::Files, QDir::Name);
}

void DropBox::WriteWhole(const QString& path, const QByteArray& bytes)
{
    SafeFileWrite file(path);
    if (!file.writeWhole(bytes))
        throw file.openFailed() ? KavError::runtime(75, path, QStringLiteral("WriteWhole"))
                                : file.diskFull(QStringLiteral("WriteWhole"));
}

void DropBox::WriteServFile(const QString& outbox, bool on)
{
    const QString name = outbox + BusyMarkerName();
    // QFile::remove() also fails for a file that is not there; the existence test keeps a second
    // switching off from throwing.
    if (on) {
        WriteWhole(name, QByteArrayLiteral("put file\r\n"));
    } else if (QFile::exists(name) && !QFile::remove(name)) {
        throw KavError::runtime(75, name, QStringLiteral("WriteServFile"));
    }
}

void DropBox::AppendLog(const QString& logFile, const QString& firstLine, const QString& car, const QDateTime& now)
{
    QByteArray bytes;
    QFile old(logFile);
    if (old.exists()) {
        // An unreadable log must stop here: going on with empty bytes would replace the whole log
        // with this one entry.
        if (!old.open(QIODevice::ReadOnly))
            throw KavError::runtime(75, logFile, QStringLiteral("AppendLog"));
        bytes = old.readAll();
        // Closed before the new file is renamed over this one, which Windows can refuse while it
        // is open.
        old.close();
    }
    const QLocale c = QLocale::c();
    const QString entry = u'\n' + firstLine + QStringLiteral("\r\n") + QStringLiteral(" Tanggal  : ")
                          + ShownDateText(now.date(), QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" , ")
                          + c.toString(now.time(), QStringLiteral("HH:mm:ss")) + QStringLiteral("\r\n")
                          + QStringLiteral(" CAR      : ") + car + QStringLiteral("\r\n") + QStringLiteral(" \r\n");
    bytes += Ansi::encode(entry);
    WriteWhole(logFile, bytes);
}

HandOverFlag::HandOverFlag(const QString& outbox, int digit) : m_outbox(outbox), m_digit(digit) {}

HandOverFlag::~HandOverFlag()
{
    release();
}

bool HandOverFlag::acquire()
{
    SetCleanFlag(true, m_digit, m_outbox);
    // Set only once the flag is up, so a throw above leaves nothing to remove, but before the busy
    // test, because release() does nothing without it.
    m_held = true;
    // The gateway may have started its run between our busy test and the
    // flag; it tests the flags again after raising its marker, so one of the
    // two always withdraws.
    if (DropBox::IsBusy(m_outbox)) {
        release();
        return false;
    }
    return true;
}

void HandOverFlag::release()
{
    // After a withdrawal in acquire(), the destructor must not delete a flag of the same name
    // raised since.
    if (!m_held)
        return;
    m_held = false;
    QFile::remove(m_outbox + DropBox::FlagName(m_digit));
}

BusyMarker::BusyMarker(const QString& outbox) : m_outbox(outbox) {}

BusyMarker::~BusyMarker()
{
    // A refused guard leaves serv.txt alone, since it may belong to another run.
    if (m_held)
        QFile::remove(m_outbox + DropBox::BusyMarkerName());
}

bool BusyMarker::acquire()
{
    if (DropBox::HasHandOverFlag(m_outbox))
        return false;
    DropBox::WriteServFile(m_outbox, true);
    m_held = true;
    // Catches a client that raised its flag after the first test.
    if (DropBox::HasHandOverFlag(m_outbox)) {
        m_held = false;
        QFile::remove(m_outbox + DropBox::BusyMarkerName());
        return false;
    }
    return true;
}
