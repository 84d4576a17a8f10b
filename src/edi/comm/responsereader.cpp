#include "edi/comm/responsereader.h"
#include "common/text/vbformat.h"
#include "common/text/storedtext.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>

#include "edi/comm/komlog.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/faultpoint.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

namespace {
QVariant timeValue(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

bool arrivalRowExists(const QString& car, const QString& nodatang)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                                 {car, nodatang});
    return q.next();
}

bool headerExists(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE car = ?"), {car});
    return q.next();
}
}

QString ResponseReader::GetCarByNodatang(const QString& nodatang, const QString& number)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblDetilPKK WHERE nodatang = ?"), {nodatang});
    const QString prefix = number.left(12);
    while (q.next()) {
        const QString car = q.value(0).toString();
        if (car.left(12) == prefix)
            return car;
    }
    return QString();
}

bool ResponseReader::Apply(const ArrivalResponse& r, bool logBc10, const QDate& today)
{
    const bool bc10 = r.kind == QLatin1String(ArrivalResponse::kBc10);
    const bool rejection = r.kind == QLatin1String(ArrivalResponse::kRejection);
    if (!bc10 && !rejection)
        return false;

    // A rejection names its document by its car: that document is the one
    // rejected, its arrival row when the number's arrival number is one of
    // its rows, else the whole document (a JKSP, whose arrival rows are
    // numbered apart). Only when no document carries the number is the
    // arrival row looked up by its arrival number and the office and
    // registration, as a BC 1.0 always is, so a JKSP's own arrival rows are
    // reached.
    QString car;
    bool wholeDocument = false;
    if (rejection && !r.number.trimmed().isEmpty()) {
        if (arrivalRowExists(r.number, r.nodatang)) {
            car = r.number;
        } else if (headerExists(r.number)) {
            car = r.number;
            wholeDocument = true;
        }
    }
    if (car.isEmpty())
        car = GetCarByNodatang(r.nodatang, r.number);
    if (car.isEmpty() && bc10)
        return false;

    Transaction t;
    bool found = !car.isEmpty();
    if (bc10) {
        const QDate bcDate = r.bcDate.isValid() ? r.bcDate : today;
        Database::exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ?, kdkpbc = ?, tgrespon = ?, "
                                      "jamrespon = ?, carrespon = ?, note1 = ?, note2 = ? "
                                      "WHERE nodatang = ? AND car = ?"),
                       {TextOrEmpty(r.nobc), StoredDateValue(bcDate), TextOrEmpty(r.office), StoredDateValue(r.responseDate),
                        timeValue(r.responseTime), TextOrEmpty(r.number), TextOrEmpty(r.note1), TextOrEmpty(r.note2), r.nodatang, car});
        Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '05' WHERE car = ?"), {car});
        if (logBc10)
            KomLog::AddKomDetail(QString(), QStringLiteral("TRANSLATED"), QStringLiteral("1"), QStringLiteral("BC 1.0"),
                                 r.nobc, bcDate);
    } else {
        if (found) {
            QVariantList values{TextOrEmpty(r.office),  StoredDateValue(r.responseDate), timeValue(r.responseTime),
                                TextOrEmpty(r.number), TextOrEmpty(r.note1.trimmed()),   TextOrEmpty(r.note2.trimmed())};
            // A document rejected as a whole (a JKSP, whose arrival rows are
            // numbered apart from the document) keeps the office's note on
            // every arrival row, so the rejection's reason is not lost.
            QString where = QStringLiteral(" WHERE car = ?");
            if (!wholeDocument) {
                where = QStringLiteral(" WHERE nodatang = ? AND car = ?");
                values << r.nodatang;
            }
            values << car;
            Database::exec(QStringLiteral("UPDATE tblDetilPKK SET kdkpbc = ?, tgrespon = ?, jamrespon = ?, "
                                          "carrespon = ?, note1 = ?, note2 = ?")
                               + where,
                           values);
            Database::exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '06' WHERE car = ?"), {car});
        }
        // The rejection is logged even when no document carries that number:
        // the log shows what the customs office answered.
        KomLog::AddKomDetail(QString(), QStringLiteral("REJECT"), QStringLiteral("1"), QStringLiteral("RKSP"),
                             r.nodatang, today);
    }
    t.commit();
    return found;
}

namespace {
// A name in errlog/ not used yet for a copy of the file, stamped with the
// time; empty when the folder cannot be made.
QString errlogTarget(const QString& path)
{
    const QString folder = ProgramFolder::file(QStringLiteral("errlog"));
    if (!QDir().mkpath(folder))
        return QString();
    const QFileInfo fi(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target;
    for (int n = 0;; ++n) {
        target = QDir(folder).filePath(fi.completeBaseName() + u'-' + stamp + (n ? u'-' + QString::number(n) : QString())
                                       + u'.' + fi.suffix());
        if (!QFileInfo::exists(target))
            return target;
    }
}
}  // namespace

QString ResponseReader::KeepInErrlog(const QString& path)
{
    const QString target = errlogTarget(path);
    if (target.isEmpty())
        return QString();
    if (QFile::rename(path, target))
        return target;
    // Another file system: copy, then remove the original.
    if (QFile::copy(path, target)) {
        QFile::remove(path);
        return target;
    }
    return QString();
}

ResponseReader::Result ResponseReader::ReadResRksp(bool logBc10)
{
    return ReadFile(TranslatorRun::FolderFile(ResRkspFile::FileName(TranslatorRun::Kind())), logBc10);
}

namespace {
// Which responses of a file are applied: the fingerprint of the file and the
// count of its responses done, written in each response's own transaction.
// A file read again after a crash (or extracted again byte for byte) thus
// applies only what was not applied yet, and writes no log line twice.
const QString kProgressKey = QStringLiteral("resrksp.progress");

// The raw lines [from, to) of a file's bytes (line numbers from 1), with
// their line ends as they stand.
QByteArray rawLines(const QList<QByteArray>& lines, int from, int to)
{
    QByteArray out;
    for (int n = from; n < to && n - 1 < lines.size(); ++n) {
        out += lines[n - 1];
        if (n - 1 < lines.size() - 1)
            out += '\n';
    }
    return out;
}

// Writes the refused responses into errlog/ under a name not used yet;
// returns the path, empty when it could not be written.
QString writeErrlog(const QString& path, const QByteArray& bytes)
{
    const QString target = errlogTarget(path);
    if (target.isEmpty())
        return QString();
    QSaveFile f(target);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return QString();
    return target;
}
}

QString ResponseReader::WriteToErrlog(const QString& path, const QByteArray& bytes)
{
    return writeErrlog(path, bytes);
}

ResponseReader::Result ResponseReader::ReadFile(const QString& path, bool logBc10, const QDate& today)
{
    Result result;
    if (!QFileInfo(path).isFile())
        return result;
    result.found = true;
    const QString name = QFileInfo(path).fileName();

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.ok = false;
        result.error = name + QStringLiteral(": ") + f.errorString();
        return result;
    }
    const QByteArray bytes = f.readAll();
    f.close();

    const ResRkspFile::Parsed parsed = ResRkspFile::parse(bytes, name);
    if (!parsed.fileError.isEmpty()) {
        // Cut short or unreadable: nothing of it is applied, and the file
        // waits in errlog/ whole for someone to look at it.
        result.ok = false;
        result.wholeFile = true;
        result.errors << parsed.fileError;
        result.error = parsed.fileError;
        result.keptAs = writeErrlog(path, bytes);
        if (!result.keptAs.isEmpty())
            QFile::remove(path);
        return result;
    }
    result.responses = parsed.envelopes;
    const QString fingerprint =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    int done = 0;
    {
        const QString progress = Database::metaValue(kProgressKey);
        if (progress.section(u':', 0, 0) == fingerprint)
            done = progress.section(u':', 1, 1).toInt();
    }

    // Every good answer is applied in its own transaction; a bad one is
    // refused alone and kept for the user.
    QList<const ArrivalResponse*> refused;
    for (int i = 0; i < parsed.responses.size(); ++i) {
        const ArrivalResponse& r = parsed.responses[i];
        QString error = r.error;
        if (error.isEmpty() && i < done)
            continue;
        if (error.isEmpty()) {
            try {
                Transaction t;
                if (Apply(r, logBc10, today))
                    ++result.applied;
                Database::setMetaValue(kProgressKey, fingerprint + u':' + QString::number(i + 1));
                t.commit();
                FaultPoint::hit("response.applied");
                continue;
            } catch (const KavError& e) {
                error = name + QStringLiteral(", baris ") + QString::number(r.line) + QStringLiteral(": ")
                    + e.description();
            }
        }
        if (!r.number.trimmed().isEmpty())
            error += QStringLiteral(" (nomor respon ") + r.number.trimmed() + u')';
        result.errors << error;
        refused << &r;
    }

    if (refused.isEmpty()) {
        // A file that cannot be deleted is read again by the next run, which
        // applies none of it twice.
        QFile::remove(path);
        return result;
    }
    result.ok = false;
    result.error = result.errors.join(QStringLiteral("\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    QByteArray kept;
    for (const ArrivalResponse* r : refused) {
        QByteArray part = rawLines(lines, r->line, r->endLine);
        if (!part.isEmpty() && !part.endsWith('\n'))
            part += "\r\n";
        kept += part;
    }
    result.keptAs = writeErrlog(path, kept);
    // Without its copy of the refused answers the file stays where it is.
    if (!result.keptAs.isEmpty())
        QFile::remove(path);
    return result;
}
