/*
 * Opens files with the desktop's handler and copies files, with the question asked before one is
 * replaced. A copy runs in a fixed order: settle the target name, check the source, ask, write in
 * chunks, commit, then set the file time. Each refusal in the copy shows its own message, except a
 * No to the question, so callers need only the bool.
 */
#include "common/dialogs/shellservices.h"
#include "platform/safefilewrite.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "common/dialogs/dialogseam.h"

// Only the file and directory decide what is opened; the other three arguments have no effect.
bool ShellOpen(const QString& file, const QString& verb, const QString& parameters, const QString& directory,
               int show)
{
    Q_UNUSED(verb);
    Q_UNUSED(parameters);
    Q_UNUSED(show);
    QString path = file;
    // "a.pdf" with directory "C:/out" becomes "C:/out/a.pdf"; with no directory it is looked up
    // from the process's working directory.
    if (QFileInfo(path).isRelative() && !directory.isEmpty())
        path = QDir(directory).filePath(path);
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

bool ConfirmReplaceFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    // Read before the question, so the comparison after Yes can detect a change made meanwhile. A
    // file that has vanished by then counts as free to write.
    const QByteArray asked = bytesOf(path);
    const int answer = MsgBox(QStringLiteral("Folder ini sudah berisi file bernama '") + QFileInfo(path).fileName()
                                  + QStringLiteral("'.\r\n\r\nGanti file yang sudah ada ?"),
                              MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Exclamation,
                              QStringLiteral("Konfirmasi Ganti File"));
    if (answer != MsgBoxResult::Yes)
        return false;
    // Yes replaces the file asked about: one another copy of the program
    // wrote under the name while the question was open (an earlier JKSP
    // backup, perhaps the only copy of JKSPs it deleted after) stays.
    if (QFileInfo::exists(path) && bytesOf(path) != asked) {
        MsgBox(QStringLiteral("File '") + QFileInfo(path).fileName()
                   + QStringLiteral("' sudah diubah di tempat lain sejak ditanyakan dan tidak diganti.\r\nUlangi "
                                    "pembuatan file."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, QStringLiteral("Konfirmasi Ganti File"));
        return false;
    }
    return true;
}

bool CopyFiles(const QString& source, const QString& target, bool noConfirm)
{
    const QFileInfo from(source);
    QString to = target;
    if (QFileInfo(to).isDir())
        to = QDir(to).filePath(from.fileName());
    const QString title = QStringLiteral("Gagal Menyalin File");
    QFile in(source);
    if (!from.isFile() || !in.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("Tidak dapat menyalin ") + from.fileName() + QStringLiteral(": file asal tidak dapat dibaca."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, title);
        return false;
    }
    // Compared after a folder target has gained the file name, so copying "C:/x/a.txt" to "C:/x"
    // stops here, before any question about replacing it.
    if (QFileInfo(to).absoluteFilePath() == from.absoluteFilePath()) {
        MsgBox(QStringLiteral("Tidak dapat menyalin ") + from.fileName() + QStringLiteral(": file asal dan tujuan sama."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, title);
        return false;
    }
    if (!noConfirm && !ConfirmReplaceFile(to))
        return false;
    SafeFileWrite out(to);
    if (!out.open()) {
        MsgBox(QStringLiteral("Tidak dapat menyalin ") + from.fileName() + QStringLiteral(": file tujuan tidak dapat ditulis."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, title);
        return false;
    }
    bool written = true;
    // A source of 150000 bytes goes in chunks of 65536, 65536 and 18928; an empty source skips the
    // loop and is still committed.
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        written = out.write(chunk);
    }
    // The commit happens inside this condition, and only when the source was read to its end
    // without error. After a read error it is skipped, and control falls to the cancel below.
    if (!written || (in.error() == QFileDevice::NoError && in.atEnd() && !out.commit())) {
        // The disk refused the copy; the file of that name stays as it was.
        MsgBox(out.diskFullText(), MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, title);
        return false;
    }
    if (in.error() != QFileDevice::NoError || !in.atEnd()) {
        out.cancel();
        MsgBox(QStringLiteral("Tidak dapat menyalin ") + from.fileName() + QStringLiteral(": penyalinan tidak selesai."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, title);
        return false;
    }
    // A copy keeps the time its source was last changed.
    QFile done(to);
    // setFileTime needs an open file, and ReadWrite opens it without emptying it. If opening
    // fails, the copy still counts as done.
    if (done.open(QIODevice::ReadWrite))
        done.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
    return true;
}
