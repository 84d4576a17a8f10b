#include "manifest/message/resmanifreader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "edi/comm/responsefile.h"
#include "edi/exchange/translatorrun.h"
#include "manifest/record/manifestrows.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
QVariant isoDate(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant(QMetaType(QMetaType::QString));
}

QString dmy(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A text kept as held, or empty text when it holds only blanks.
QString held(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("") : s;
}

void addSplitResults(const ManifestResponse& r)
{
    for (const ManifestSplitResult& s : r.splits) {
        Database::exec(QStringLiteral("INSERT INTO tblResponManDetil (car, kdgrup, kdres, tgres, wkres, nopos, subpos, "
                                      "pecahan, jndokumen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.car, held(s.kdgrup), r.kdres, isoDate(r.tgres), r.wkres, held(s.nopos), held(s.subpos),
                        s.pecahan, r.jndokumen});
    }
}

// One totals row per manifest and group: the last totals received for it.
void writeGroupTotals(const ManifestResponse& r)
{
    for (const ManifestGroupTotals& g : r.groups) {
        const QVariantList values{r.jndokumen, r.kdres, isoDate(r.tgres), r.wkres, g.posgrup, g.contgrup,
                                  g.kemasgrup, g.brutogrup, g.volgrup, r.car, held(g.kdgrup)};
        // The group total rows of the manifest's group.
        QSqlQuery q = Database::exec(QStringLiteral("UPDATE tblResponManGrup SET jndokumen = ?, kdres = ?, tgres = ?, "
                                                    "wkres = ?, posgrup = ?, contgrup = ?, kemasgrup = ?, brutogrup = ?, "
                                                    "volgrup = ? WHERE car = ? AND kdgrup = ?"),
                                     values);
        if (q.numRowsAffected() > 0)
            continue;
        Database::exec(QStringLiteral("INSERT INTO tblResponManGrup (jndokumen, kdres, tgres, wkres, posgrup, contgrup, "
                                      "kemasgrup, brutogrup, volgrup, car, kdgrup) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values);
    }
}

// The response row of the manifest: the first response makes it; a later
// one only adds its text.
void writeResponseRow(const ManifestResponse& r, const QString& code, const QDate& today)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT keterangan FROM tblResponMan WHERE car = ?"), {r.car});
    if (q.next()) {
        const QString old = q.value(0).toString();
        q.finish();
        // Only the first row of the manifest is extended, as it is the one read.
        Database::exec(QStringLiteral("UPDATE tblResponMan SET keterangan = ? WHERE rowid = "
                                      "(SELECT MIN(rowid) FROM tblResponMan WHERE car = ?)"),
                       {old + r.text, r.car});
        return;
    }
    QString nodok;
    QString tgdok;
    if (code == QLatin1String("21") || code == QLatin1String("31")) {
        nodok = r.nobc11;
        tgdok = r.tgbc11;
    } else if (code == QLatin1String("33")) {
        nodok = r.nobantu;
        tgdok = dmy(r.tgbantu);
    } else if (code == QLatin1String("50")) {
        nodok = r.nobantu;
        tgdok = dmy(today);
    }
    Database::exec(QStringLiteral("INSERT INTO tblResponMan (car, kdgrup, kdres, wkres, nopos, subpos, kdkpbc, tgres, "
                                  "nodok, tgdok, keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {r.car, held(r.kdgrup), held(r.kdres), held(r.wkres), held(r.nopos), held(r.subpos), held(r.kdkpbc),
                    isoDate(r.tgres), held(nodok), held(tgdok), r.text});
}

void applyToHeader(const ManifestResponse& r, const QString& code)
{
    const QString in = QStringLiteral("tblInManHeader");
    const QString out = QStringLiteral("tblOutManHeader");
    auto setStatus = [&r](const QString& table, const QString& status) {
        // The header row of the manifest (car is its key).
        Database::exec(QStringLiteral("UPDATE %1 SET status = ? WHERE car = ?").arg(table), {status, r.car});
    };
    if (code == QLatin1String("21")) {
        Database::exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = ?, tgbc11 = ? WHERE car = ?"),
                       {r.nobc11, r.tgbc11, r.car});
    } else if (code == QLatin1String("31")) {
        // form: the dd/MM/yyyy the response file's reader made
        const QDate d = QDate::fromString(r.tgbc11.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw KavError(13, QStringLiteral("Tanggal BC 1.1 \"") + r.tgbc11 + QStringLiteral("\" bukan tanggal"));
        Database::exec(QStringLiteral("UPDATE tblOutManHeader SET status = '31', nobc11 = ?, tgbc11 = ? WHERE car = ?"),
                       {r.nobc11, dmy(d), r.car});
    } else if (code == QLatin1String("50")) {
        setStatus(in, code);
    } else if (code == QLatin1String("33")) {
        // Only a manifest that has an outward header gets the number.
        Database::exec(QStringLiteral("UPDATE tblOutManHeader SET nobkbantu = ?, tgbkbantu = ? WHERE car = ?"),
                       {r.nobantu, isoDate(r.tgbantu), r.car});
    } else if (code == QLatin1String("47") || code == QLatin1String("05")) {
        setStatus(in, code);
    } else if (code == QLatin1String("48")) {
        setStatus(out, code);
    }
}

// The message row the response answers: for 21 the "Original" / "IN" row of
// the manifest, for 31 the "Original" / "OUT" row, for 50 the "PecahPos" /
// "IN" row. A 33 (the BCP number of an outward manifest) leaves the outward
// message at its BC 1.1 status, as it leaves the header's status: the
// number it brings is kept beside them.
// Customs answers what it was sent: a message of the kind still QUEUED
// beside one the translator reported sent (a second pos split queued after
// the first went) keeps its status, so it can still be cancelled and follows
// the translator's words. Only when none of the kind was reported sent do
// all of its rows take the answer.
void applyToStatusKom(const ManifestResponse& r, const QString& code, const QString& kind)
{
    if (!ResManifFile::CodeIsOneOf(code, {"21", "31", "50"}))
        return;
    const QVariantList message{r.car.trimmed(), kind.trimmed(), r.jndokumen.trimmed()};
    // The status rows of the manifest's message of that kind and direction;
    // trim() drops the columns' collation, so NOCASE is named again.
    const QString rows = QStringLiteral("TRIM(car) = ? COLLATE NOCASE AND TRIM(kodekirim) = ? COLLATE NOCASE "
                                        "AND TRIM(jndokumen) = ? COLLATE NOCASE");
    const QString notQueued = QStringLiteral(" AND TRIM(ifnull(status, '')) <> '02'");
    QSqlQuery sent = Database::exec(QStringLiteral("SELECT 1 FROM tblStatusKom WHERE ") + rows + notQueued, message);
    const bool anySent = sent.next();
    sent.finish();
    QVariantList binds{code};
    binds << message;
    // The message's rows already sent, or all its rows when every one is queued.
    Database::exec(QStringLiteral("UPDATE tblStatusKom SET status = ? WHERE ") + rows + (anySent ? notQueued : QString()),
                   binds);
}

// One line under the newest communication run; with no run recorded yet
// there is nothing to file it under.
void logResponse(const ManifestResponse& r, const QString& code, const QString& kind)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT MAX(kom_id) FROM tblHeaderKom"));
    if (!q.next() || q.value(0).isNull())
        return;
    const qint64 komId = q.value(0).toLongLong();
    q.finish();
    const QString side
        = ResManifFile::CodeIsOneOf(code, {"31", "48", "33"}) ? QStringLiteral("OM ") : QStringLiteral("IM ");
    Database::exec(QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                                  "VALUES (?, '', ?, ?, ?, ?)"),
                   {komId, kind + side + r.kdgrup, r.agendaNumber, isoDate(r.agendaDate), code});
}

// The car of the manifest a response answers as its header stores it: the
// header of the response's side first, then the other. Another installation
// may have stored " CAR " where the file names "CAR"; the header, its
// response rows and its totals are found and written under the stored car.
// A manifest this database lacks keeps the file's car.
QString storedCarOfResponse(const ManifestResponse& r, const QString& code)
{
    QStringList tables{QStringLiteral("tblInManHeader"), QStringLiteral("tblOutManHeader")};
    if (ResManifFile::CodeIsOneOf(code, {"31", "48", "33"}))
        tables.swapItemsAt(0, 1);
    for (const QString& table : tables) {
        if (r.car.trimmed().isEmpty())
            break;
        QSqlQuery q = Database::exec(ManifestRows::headerOfNamedCarSql(table), {r.car, r.car});
        if (q.next())
            return q.value(0).toString();
    }
    return r.car;
}

// Which responses of a file are applied (see ResponseFile::AppliedMark).
const QString kAppliedKey = QStringLiteral("resmanif.progress");
// How many responses pass between two reports of the progress.
constexpr int kProgressStep = 500;
}  // namespace

QString ResManifReader::ResponseFile(Notices& notices)
{
    return TranslatorRun::FolderFile(ResManifFile::FileName(TranslatorRun::Kind(notices)));
}

QString ResManifReader::ResponseKind(const QString& code, const QString& readerKind)
{
    const QString c = code.trimmed();
    if (ResManifFile::CodeIsOneOf(c, {"21", "31"}))
        return QStringLiteral("Original");
    if (ResManifFile::CodeIsOneOf(c, {"22", "32"}))
        return QStringLiteral("Perubahan");
    if (ResManifFile::CodeIsOneOf(c, {"23", "24", "25", "26", "50"}))
        return QStringLiteral("PecahPos");
    if (ResManifFile::CodeIsOneOf(c, {"45", "46"}))
        return QStringLiteral("RejectHS");
    if (ResManifFile::CodeIsOneOf(c, {"47", "48"}))
        return QStringLiteral("RejectData");
    if (c.isEmpty())
        return QString(9, u' ');
    if (c == QLatin1String("90"))
        return QStringLiteral("ResponUmum");
    return readerKind;
}

void ResManifReader::Apply(const ManifestResponse& response, const QDate& today)
{
    const QString code = response.code();
    const QString kind = ResponseKind(code, response.kodekirim);
    Transaction t;
    ManifestResponse r = response;
    r.car = storedCarOfResponse(response, code);
    addSplitResults(r);
    writeGroupTotals(r);
    writeResponseRow(r, code, today);
    applyToHeader(r, code);
    applyToStatusKom(r, code, kind);
    logResponse(r, code, kind);
    t.commit();
}

ResManifReader::Result ResManifReader::ReadFile(const QString& path, const QDate& today, const Progress& progress)
{
    Result result;
    const ResponseFile::Content file = ResponseFile::Read(path);
    if (!file.found)
        return result;
    result.found = true;
    if (!file.error.isEmpty()) {
        result.ok = false;
        result.errors << file.error;
        return result;
    }
    const QString& name = file.name;
    const QByteArray& bytes = file.bytes;

    const ResManifFile::Parsed parsed = ResManifFile::parse(bytes, name, today);
    result.responses = int(parsed.responses.size());
    if (parsed.responses.isEmpty()) {
        // Empty, another encoding, other line ends, or no response file at
        // all: nothing in it can be applied, and it is not thrown away
        // unseen; a copy waits in errlog/ for someone to look at it.
        result.ok = false;
        result.errors << name + QStringLiteral(": file tidak berisi respon yang dapat dibaca.");
        result.keptAs = ResponseFile::WriteToErrlog(path, bytes);
        result.consumed = !result.keptAs.isEmpty();
        return result;
    }
    const ResponseFile::AppliedMark mark(kAppliedKey, path, bytes);
    const int done = mark.done();

    // Where each line begins, to tell a response's own bytes.
    QList<qsizetype> lineStart{0};
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1))
        lineStart << at + 1;
    auto offsetOf = [&](int line) { return line - 1 < lineStart.size() ? lineStart[line - 1] : bytes.size(); };
    // A response the file repeats byte for byte (its envelope and the blank
    // lines after it aside) is the same answer: it is applied, or refused,
    // once. Each further copy would add its text to the response row and its
    // line to the log again.
    auto ownHash = [&](const ManifestResponse& r) {
        const qsizetype from = offsetOf(r.line);
        QByteArrayView own = QByteArrayView(bytes).sliced(from, offsetOf(r.endLine) - from);
        // Up to the line end of its last line that holds anything.
        qsizetype last = own.size() - 1;
        while (last >= 0 && (own[last] == ' ' || own[last] == '\t' || own[last] == '\r' || own[last] == '\n'))
            --last;
        const qsizetype lineEnd = own.indexOf('\n', last + 1);
        own = own.first(lineEnd < 0 ? own.size() : lineEnd + 1);
        return QCryptographicHash::hash(own, QCryptographicHash::Sha1);
    };
    QSet<QByteArray> seen;
    const int total = int(parsed.responses.size());
    QList<const ManifestResponse*> refused;
    for (int i = 0; i < total; ++i) {
        if (progress && (i % kProgressStep == 0))
            progress(i, total);
        const ManifestResponse& r = parsed.responses[i];
        const QByteArray own = ownHash(r);
        if (seen.contains(own)) {
            ++result.repeated;
            continue;
        }
        seen.insert(own);
        QString error = r.error;
        if (error.isEmpty() && i < done)
            continue;
        if (error.isEmpty()) {
            try {
                error = mark.ApplyOne(i, name, r.line, "resmanif.applied", [&] { Apply(r, today); });
            } catch (const KavError& e) {
                // The database held by another copy of the program (or its
                // file in trouble): this response and those after it wait in
                // the file for the next run; those refused before it go to
                // errlog/ as always.
                // A copy of a response applied before is left out, as the
                // reading would pass it over.
                QByteArray rest;
                for (int j = i; j < total; ++j) {
                    const ManifestResponse& w = parsed.responses[j];
                    const QByteArray hash = ownHash(w);
                    if (j > i && seen.contains(hash))
                        continue;
                    seen.insert(hash);
                    const qsizetype first = offsetOf(w.firstLine);
                    rest += bytes.mid(first, offsetOf(w.endLine) - first);
                }
                result.waiting = ResponseFile::KeepRest(path, rest, e.description());
                break;
            }
            if (error.isEmpty()) {
                ++result.applied;
                continue;
            }
        }
        if (!r.car.trimmed().isEmpty())
            error += QStringLiteral(" (CAR ") + r.car.trimmed() + u')';
        result.errors << error;
        refused << &r;
    }

    if (progress)
        progress(total, total);
    if (!result.waiting.isEmpty()) {
        result.ok = false;
        result.errors << result.waiting;
    }
    if (refused.isEmpty()) {
        result.consumed = result.waiting.isEmpty();
        return result;
    }
    result.ok = false;
    QList<QByteArray> lines = bytes.split('\n');
    QByteArray kept;
    for (const ManifestResponse* r : refused) {
        for (int n = r->firstLine; n < r->endLine && n - 1 < lines.size(); ++n) {
            QByteArray l = lines[n - 1];
            if (!l.endsWith('\r'))
                l += '\r';
            kept += l + '\n';
        }
    }
    result.keptAs = ResponseFile::WriteToErrlog(path, kept);
    // Without its copy of the refused responses the file stays where it is.
    result.consumed = !result.keptAs.isEmpty() && result.waiting.isEmpty();
    return result;
}

ResManifReader::RunOutcome ResManifReader::ReadForRun(const QString& path, const Progress& progress)
{
    RunOutcome outcome;
    const ResManifReader::Result r = ReadFile(path, QDate::currentDate(), progress);
    if (r.found && !r.ok) {
        // Shown in the unattended cycle too: the refused responses wait in
        // errlog/ for someone to look at them.
        const QString crlf = QStringLiteral("\r\n");
        if (!r.waiting.isEmpty()) {
            QString text = QStringLiteral("Respon manifes belum dapat diproses.") + crlf + r.error();
            if (!r.keptAs.isEmpty())
                text += crlf + QStringLiteral("Respon yang tidak dapat diproses disimpan di ") + r.keptAs + u'.';
            outcome.notices << Notice::mbox(text, MBoxIcon::Warning, QStringLiteral("Komunikasi"));
            return outcome;
        }
        QString text = QStringLiteral("Respon manifes tidak dapat diproses.") + crlf + r.error() + crlf;
        if (r.applied > 0 || r.responses - r.repeated > r.errors.size())
            text += QStringLiteral("Respon lain dalam file sudah diproses.") + crlf;
        if (!r.keptAs.isEmpty() && r.responses == 0)
            text += QStringLiteral("File respon disimpan di ") + r.keptAs + u'.';
        else if (!r.keptAs.isEmpty())
            text += QStringLiteral("Respon yang tidak dapat diproses disimpan di ") + r.keptAs + u'.';
        else
            text += QStringLiteral("File respon tetap di ") + path + u'.';
        outcome.notices << Notice::mbox(text, MBoxIcon::Warning, QStringLiteral("Komunikasi"));
    }
    outcome.consumed = r.consumed;
    outcome.refusedWhole = r.found && r.responses == 0;
    return outcome;
}

