#include "platform/safefilewrite.h"
#include "reference/rules/vessellist.h"

#include "common/data/errorlog.h"
#include "common/data/documentcodes.h"
#include "common/text/flatfields.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/referencenames.h"
#include "reference/rules/refsql.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <cmath>

namespace {
bool isSeparator(QChar c) { return c == u';' || c == u'|'; }

bool toDouble(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// The 16-bit whole number of a code field, rounded half to even, as text.
bool toCode(const QString& text, QString* out)
{
    double v = 0;
    if (!toDouble(text, &v))
        return false;
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0)
        return false;
    *out = QString::number(int(r));
    // The code columns hold at most two characters ("1" to "23").
    return out->size() <= 2;
}
}

QString VesselList::GetListField(const QString& line, int n)
{
    if (n < 1)
        return QString();
    int start = 0;
    int field = 1;
    for (int i = 0; i < line.size(); ++i) {
        if (!isSeparator(line[i]))
            continue;
        if (field == n)
            return line.mid(start, i - start);
        ++field;
        start = i + 1;
    }
    return QString();
}

QStringList VesselList::lines(const QByteArray& bytes)
{
    const QString text = Ansi::decode(bytes);
    QStringList out;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out << cur;
            cur.clear();
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

bool VesselList::isSkipped(const QString& line)
{
    return line.trimmed().isEmpty() || line.left(6).toUpper() == QLatin1String("<HTML>");
}

bool VesselList::toRecord(const QString& line, VesselRecord* r)
{
    r->kdagen = (QStringLiteral("000") + GetListField(line, 1)).right(3);
    r->regkapal = GetListField(line, 2).trimmed();
    r->nmkapal = GetListField(line, 3).trimmed();
    r->flag = GetListField(line, 4).trimmed();
    r->pemilikkapal = GetListField(line, 5).trimmed();
    r->jnsplyr = GetListField(line, 6).trimmed();
    r->stsplyr = GetListField(line, 8).trimmed();
    if (r->regkapal.isEmpty())
        return false;
    // The ship master's widths: a record that does not fit its columns is
    // invalid like one with a bad number, never stored longer.
    static const struct
    {
        QString VesselRecord::*field;
        int width;
    } kWidths[] = {{&VesselRecord::regkapal, 4},     {&VesselRecord::nmkapal, 35}, {&VesselRecord::pemilikkapal, 25},
                   {&VesselRecord::flag, 2},         {&VesselRecord::jnsplyr, 2},  {&VesselRecord::stsplyr, 2}};
    for (const auto& w : kWidths)
        if (FlatLength(r->*w.field) > w.width)
            return false;
    return toCode(GetListField(line, 7), &r->jnskapal) && toCode(GetListField(line, 9), &r->stskapal)
        && toDouble(GetListField(line, 10), &r->grtkapal) && toDouble(GetListField(line, 11), &r->dwtkapal)
        && toDouble(GetListField(line, 12), &r->loakapal) && toDouble(GetListField(line, 13), &r->draft);
}

QByteArray VesselList::completeLines(const QByteArray& bytes)
{
    const qsizetype cr = bytes.lastIndexOf('\r');
    if (cr < 0)
        return QByteArray();
    qsizetype end = cr + 1;
    if (end < bytes.size() && bytes[end] == '\n')
        ++end;
    return bytes.left(end);
}

VesselMergeResult VesselList::merge(const QByteArray& bytes, const QString& installationCode,
                                    const std::function<void(qint64, qint64)>& progress)
{
    VesselMergeResult result;
    const qint64 total = bytes.size();
    qint64 done = 0;
    // The installation's code stored with blanks around it, or in other
    // letters, is the same code; "QAV" keeps its case.
    const bool allAgents = installationCode.trimmed() == kAllAgents;
    // The write lock first: each ship is read, then written.
    Transaction transaction(Database::main());
    for (const QString& line : lines(bytes)) {
        done = qMin(total, done + line.size());
        if (progress)
            progress(done, total);
        if (isSkipped(line))
            continue;
        VesselRecord r;
        if (!toRecord(line, &r)) {
            ++result.invalid;
            continue;
        }
        if (!allAgents && !ReferenceNames::sameAgent(r.kdagen, installationCode)) {
            ++result.otherAgent;
            continue;
        }
        try {
            // A ship an older database or another installation stored with
            // blanks around its register number, or in other letters, is
            // the same ship (as the PPKB finds it): it is updated, not
            // stored a second time.
            const QString sameShip = QStringLiteral("trim(regkapal) = trim(?) COLLATE NOCASE");
            const int held
                = RefSql::scalar(QStringLiteral("SELECT COUNT(*) FROM tblKapal WHERE ") + sameShip, {r.regkapal}).toInt();
            const QVariant own = held > 1 ? RefSql::scalar(QStringLiteral("SELECT CASE WHEN COUNT(*) = 1 THEN MIN(rowid) END "
                                                                          "FROM tblKapal WHERE ")
                                                               + sameShip + QStringLiteral(" AND trim(kdagen) = ? COLLATE NOCASE"),
                                                           {r.regkapal, r.kdagen})
                                          : RefSql::scalar(QStringLiteral("SELECT MIN(rowid) FROM tblKapal WHERE ") + sameShip,
                                                           {r.regkapal});
            if (held > 1 && own.isNull()) {
                // Several rows hold the number (aircraft of several agents
                // share the table) and none is the list's agent's own: the
                // record names no one of them, and none is written over.
                LogError(QStringLiteral("vessel list: ") + r.regkapal,
                         KavError::runtime(5, QStringLiteral("%1 baris memakai nomor register ini").arg(held),
                                           QStringLiteral("ParseMasterKapal")));
                ++result.refused;
            } else if (held > 0) {
                // The one row of the number (moved to the list's agent when
                // another held it), or, of several, the list's agent's own.
                RefSql::write(QStringLiteral("UPDATE tblKapal SET nmkapal = ?, pemilikkapal = ?, kdagen = ?, flag = ?, "
                                             "jnsplyr = ?, jnskapal = ?, stsplyr = ?, stskapal = ?, grtkapal = ?, "
                                             "dwtkapal = ?, loakapal = ?, haluan = ?, buritan = ? WHERE rowid = ?"),
                              {r.nmkapal, r.pemilikkapal, r.kdagen, r.flag, r.jnsplyr, r.jnskapal, r.stsplyr,
                               r.stskapal, r.grtkapal, r.dwtkapal, r.loakapal, r.draft, r.draft, own});
                ++result.updated;
            } else {
                RefSql::write(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag, pemilikkapal, jnsplyr, "
                                             "jnskapal, stsplyr, stskapal, grtkapal, dwtkapal, loakapal, haluan, buritan, "
                                             "isfree) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,'00')"),
                              {r.kdagen, r.regkapal, r.nmkapal, r.flag, r.pemilikkapal, r.jnsplyr, r.jnskapal,
                               r.stsplyr, r.stskapal, r.grtkapal, r.dwtkapal, r.loakapal, r.draft, r.draft});
                ++result.inserted;
            }
        } catch (const KavError& e) {
            // The database held by another copy of the program (or its file
            // in trouble) is no fault of the ship's row: the merge stops
            // whole, nothing changed, and says why.
            if (Database::isUnavailable(e))
                throw;
            // Counted and told as refused; why is kept in the log.
            LogError(QStringLiteral("vessel list: ") + r.regkapal, e);
            ++result.refused;
        }
    }
    transaction.commit();
    if (progress)
        progress(total, total);
    return result;
}

void VesselList::writeFile(const QString& path, const QByteArray& bytes)
{
    SafeFileWrite f(path);
    if (!f.writeWhole(bytes))
        throw f.openFailed() ? KavError::runtime(75, path, QStringLiteral("Kavrindolo"))
                             : f.diskFull(QStringLiteral("Kavrindolo"));
}

VesselMergeResult VesselList::ParseMasterKapal(const QString& path, const QString& installationCode,
                                               const std::function<void(qint64, qint64)>& progress)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        QFile::remove(path);
        throw KavError::runtime(53, path, QStringLiteral("Kavrindolo"));
    }
    const QByteArray bytes = f.readAll();
    f.close();
    struct Remove { QString p; ~Remove() { QFile::remove(p); } } removeAtEnd{path};
    return merge(bytes, installationCode, progress);
}
