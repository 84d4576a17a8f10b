#include "arrival/exchange/responsereader.h"
#include "common/text/vbformat.h"
#include "common/text/storedtext.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "common/data/notice.h"
#include "edi/comm/komlog.h"
#include "edi/comm/responsefile.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
QVariant timeValue(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// An arrival row a response is about: its document's car as stored and the
// row's own rowid, so the answer is written to that one row.
struct AnsweredRow
{
    QString car;
    qint64 rowid = 0;
    bool found() const { return rowid != 0; }
};

// Numbers are compared without the blanks another installation or an older
// database stored around them, and without regard to case: the customs
// office names a document without them.
bool sameResponseNumber(const QString& stored, const QString& named)
{
    return stored.trimmed().compare(named.trimmed(), Qt::CaseInsensitive) == 0;
}

// The arrival row of this document (by its car) with this arrival number;
// a document stored exactly under the number comes first.
AnsweredRow namedArrivalRow(const QString& car, const QString& nodatang)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car, rowid FROM tblDetilPKK WHERE trim(car) = trim(?) COLLATE NOCASE "
                                                "AND trim(nodatang) = trim(?) COLLATE NOCASE "
                                                "ORDER BY car = ? COLLATE BINARY DESC, rowid"),
                                 {car, nodatang, car});
    return q.next() ? AnsweredRow{q.value(0).toString(), q.value(1).toLongLong()} : AnsweredRow{};
}

// The stored car of the document this number names (one stored exactly so
// first); empty when none.
QString respondedHeader(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car FROM tblHeaderPKK WHERE trim(car) = trim(?) COLLATE NOCASE "
                                                "ORDER BY car = ? COLLATE BINARY DESC, rowid"),
                                 {car, car});
    return q.next() ? q.value(0).toString() : QString();
}

// Documents of one agent may share an arrival number (numbers loaded from
// another installation, a counter set back by hand): the document the number
// names whole wins, then the one whose arrival row has the number's date,
// then the first one.
AnsweredRow rowByArrivalNumber(const QString& nodatang, const QString& number)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT car, tgdatang, rowid FROM tblDetilPKK "
                                                "WHERE trim(nodatang) = trim(?) COLLATE NOCASE ORDER BY rowid"),
                                 {nodatang});
    const QString prefix = number.trimmed().left(12);
    const QString day = number.trimmed().mid(12, 8);
    AnsweredRow first, sameDay, named;
    while (q.next()) {
        const AnsweredRow row{q.value(0).toString(), q.value(2).toLongLong()};
        if (!sameResponseNumber(row.car.trimmed().left(12), prefix))
            continue;
        // The document stored exactly under the number before one stored
        // with blanks around it.
        if (row.car == number)
            return row;
        if (!named.found() && sameResponseNumber(row.car, number))
            named = row;
        if (!sameDay.found() && ReadStoredDate(q.value(1)).toString(QStringLiteral("yyyyMMdd")) == day)
            sameDay = row;
        if (!first.found())
            first = row;
    }
    if (named.found())
        return named;
    return sameDay.found() ? sameDay : first;
}
}  // namespace
QString ResponseReader::GetCarByNodatang(const QString& nodatang, const QString& number)
{
    return rowByArrivalNumber(nodatang, number).car;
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
    AnsweredRow row;
    QString car;
    bool wholeDocument = false;
    if (rejection && !r.number.trimmed().isEmpty()) {
        row = namedArrivalRow(r.number, r.nodatang);
        car = row.found() ? row.car : respondedHeader(r.number);
        wholeDocument = !row.found() && !car.isEmpty();
    }
    if (car.isEmpty()) {
        row = rowByArrivalNumber(r.nodatang, r.number);
        car = row.car;
    }
    if (car.isEmpty() && bc10)
        return false;

    Transaction t;
    bool found = !car.isEmpty();
    if (bc10) {
        const QDate bcDate = r.bcDate.isValid() ? r.bcDate : today;
        Database::exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ?, kdkpbc = ?, tgrespon = ?, "
                                      "jamrespon = ?, carrespon = ?, note1 = ?, note2 = ? "
                                      "WHERE rowid = ?"),
                       {TextOrEmpty(r.nobc), StoredDateValue(bcDate), TextOrEmpty(r.office), StoredDateValue(r.responseDate),
                        timeValue(r.responseTime), TextOrEmpty(r.number), TextOrEmpty(r.note1), TextOrEmpty(r.note2), row.rowid});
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
            // its arrival rows that hold no response yet, so the reason is
            // not lost, and on those that hold an earlier rejection of the
            // whole document, whose reason this one replaces; a row the
            // office has answered on its own (a BC 1.0 approval, a rejection
            // of that row) keeps its answer.
            QString where = QStringLiteral(" WHERE car = ? AND ifnull(trim(nobc), '') = '' "
                                           "AND (ifnull(trim(carrespon), '') = '' OR trim(carrespon) = ? COLLATE NOCASE)");
            if (wholeDocument) {
                values << car << car;
            } else {
                where = QStringLiteral(" WHERE rowid = ?");
                values << row.rowid;
            }
            // The arrival rows of one document, or its one arrival (nodatang) when the answer names it.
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

ResponseReader::Result ResponseReader::ReadResRksp(bool logBc10)
{
    Notices notices;
    const int kind = TranslatorRun::Kind(notices);
    Result r = ReadFile(TranslatorRun::FolderFile(ResRkspFile::FileName(kind)), logBc10);
    r.notices = notices;
    return r;
}

namespace {
// Which responses of a file are applied: the fingerprint of the file and the
// count of its responses done, written in each response's own transaction.
// A file read again after a crash (or extracted again byte for byte) thus
// applies only what was not applied yet, and writes no log line twice.
const QString kAppliedKey = QStringLiteral("resrksp.progress");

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
}  // namespace

ResponseReader::Result ResponseReader::ReadFile(const QString& path, bool logBc10, const QDate& today)
{
    Result result;
    const ResponseFile::Content file = ResponseFile::Read(path);
    if (!file.found)
        return result;
    result.found = true;
    if (!file.error.isEmpty()) {
        result.ok = false;
        result.error = file.error;
        return result;
    }
    const QString& name = file.name;
    const QByteArray& bytes = file.bytes;

    const ResRkspFile::Parsed parsed = ResRkspFile::parse(bytes, name);
    if (!parsed.fileError.isEmpty()) {
        // Cut short or unreadable: nothing of it is applied, and the file
        // waits in errlog/ whole for someone to look at it.
        result.ok = false;
        result.wholeFile = true;
        result.errors << parsed.fileError;
        result.error = parsed.fileError;
        result.keptAs = ResponseFile::WriteToErrlog(path, bytes);
        if (!result.keptAs.isEmpty())
            QFile::remove(path);
        return result;
    }
    result.responses = parsed.envelopes;
    const ResponseFile::AppliedMark mark(kAppliedKey, path, bytes);
    const int done = mark.done();

    // Every good answer is applied in its own transaction; a bad one is
    // refused alone and kept for the user.
    QList<const ArrivalResponse*> refused;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < parsed.responses.size(); ++i) {
        const ArrivalResponse& r = parsed.responses[i];
        QString error = r.error;
        if (error.isEmpty() && i < done)
            continue;
        if (error.isEmpty()) {
            bool found = false;
            try {
                error = mark.ApplyOne(i, name, r.line, "response.applied", [&] { found = Apply(r, logBc10, today); });
            } catch (const KavError& e) {
                // The database held by another copy of the program (or its
                // file in trouble): this answer and those after it wait in
                // the file for the next run; those refused before it go to
                // errlog/ as always.
                qsizetype from = 0;
                for (int n = 1; n < r.line && n - 1 < lines.size(); ++n)
                    from += lines[n - 1].size() + 1;
                result.waiting = ResponseFile::KeepRest(path, bytes.mid(from), e.description());
                break;
            }
            if (error.isEmpty()) {
                result.applied += found ? 1 : 0;
                continue;
            }
        }
        if (!r.number.trimmed().isEmpty())
            error += QStringLiteral(" (nomor respon ") + r.number.trimmed() + u')';
        result.errors << error;
        refused << &r;
    }

    if (!result.waiting.isEmpty()) {
        result.ok = false;
        result.errors << result.waiting;
    }
    if (refused.isEmpty()) {
        // A file that cannot be deleted is read again by the next run, which
        // applies none of it twice.
        if (result.waiting.isEmpty())
            QFile::remove(path);
        else
            result.error = result.errors.join(QStringLiteral("\r\n"));
        return result;
    }
    result.ok = false;
    result.error = result.errors.join(QStringLiteral("\r\n"));
    QByteArray kept;
    for (const ArrivalResponse* r : refused) {
        QByteArray part = rawLines(lines, r->line, r->endLine);
        if (!part.isEmpty() && !part.endsWith('\n'))
            part += "\r\n";
        kept += part;
    }
    result.keptAs = ResponseFile::WriteToErrlog(path, kept);
    // Without its copy of the refused answers the file stays where it is.
    if (!result.keptAs.isEmpty() && result.waiting.isEmpty())
        QFile::remove(path);
    return result;
}

namespace {
// What tells the user that a response file could not be read, also in the
// gateway's unattended cycle: the file waits in errlog/ for someone to look.
Notice responseFailure(const ResponseReader::Result& r, const QString& path)
{
    const QString crlf = QStringLiteral("\r\n");
    if (!r.waiting.isEmpty()) {
        // The answers wait; errors names those refused before them for their own sake.
        QString text = QStringLiteral("Respon RKSP/JKSP belum dapat diproses.") + crlf + r.error;
        if (!r.keptAs.isEmpty())
            text += crlf + QStringLiteral("Respon yang tidak dapat dibaca disimpan di ") + r.keptAs + u'.';
        return Notice::mbox(text, MBoxIcon::Warning, QStringLiteral("Komunikasi"));
    }
    QString text = QStringLiteral("Respon RKSP/JKSP tidak dapat dibaca.") + crlf + r.error + crlf;
    if (r.applied > 0 || r.responses > r.errors.size())
        text += QStringLiteral("Respon lain dalam file sudah diproses.") + crlf;
    if (!r.keptAs.isEmpty() && r.wholeFile)
        text += QStringLiteral("Tidak ada respon dari file ini yang diproses. File respon disimpan di ") + r.keptAs + u'.';
    else if (!r.keptAs.isEmpty())
        text += QStringLiteral("Respon yang tidak dapat dibaca disimpan di ") + r.keptAs + u'.';
    else
        text += QStringLiteral("File respon tetap di ") + path + u'.';
    return Notice::mbox(text, MBoxIcon::Warning, QStringLiteral("Komunikasi"));
}
}  // namespace

CommRun::ArrivalResponses ResponseReader::ReadForRun(const QString& path)
{
    const Result r = ReadFile(path, true);
    CommRun::ArrivalResponses out{true, r.responses, r.wholeFile, {}};
    if (r.found && !r.ok)
        out.notices << responseFailure(r, path);
    return out;
}

void ResponseReader::registerWithCommRun()
{
    CommRun::setArrivalResponseReader(&ResponseReader::ReadForRun);
}
