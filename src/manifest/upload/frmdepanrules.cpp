#include "manifest/upload/frmdepanrules.h"
#include "common/data/sqllistmodel.h"

#include "common/text/transportmode.h"
#include "common/data/lookups.h"
#include "common/data/sortterm.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/record/manifestrows.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace DepanRules {

namespace {
QString text(const QSqlQuery& q, const char* column) { return FieldText(q.record().value(QLatin1String(column))); }

void checkTable(const QString& table)
{
    if (!IsSqlIdentifier(table))
        throw KavError::runtime(5);
}
}

QString ProposeAgendaNumber(const QString& nomanif)
{
    const QString first = nomanif.left(1).isEmpty() ? QStringLiteral("0") : nomanif.left(1);
    if (nomanif.right(5) == QLatin1String("99999"))
        return first + QStringLiteral("00001");
    const qint64 next = qint64(Val(nomanif.right(6))) + 1;
    const QString five = QStringLiteral("%1").arg(next % 100000, 5, 10, QLatin1Char('0'));
    return (first + five).right(6);
}

int GetNewPos(const QString& tblDetil, const QString& car, const QString& kdgrup)
{
    checkTable(tblDetil);
    // Pos numbers are texts; the highest is taken over their numbers.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT max(CAST(nopos AS INTEGER)) FROM ") + tblDetil
                                     + QStringLiteral(" WHERE car = ? AND kdgrup = ?"),
                                 {car, kdgrup});
    if (!q.next() || q.value(0).isNull())
        return 0;
    return q.value(0).toInt();
}

QString PosBoxText(const QString& typed) { return (QStringLiteral("00000") + typed).right(4); }

QString Bc10BoxText(const QString& typed) { return (QStringLiteral("000000") + typed).right(6); }

QString TransportText(const QString& mode)
{
    return TransportModeText(mode);
}

QDate StoredDate(const QString& text)
{
    // Also the yyyymmdd an older installation left is the day it names.
    return ReadStoredDate(text.trimmed());
}

BaseHeader ReadRkspBase(const QString& car)
{
    BaseHeader b;
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"), {car});
    if (!h.next())
        return b;
    b.found = true;
    b.moda = text(h, "moda");
    b.regkapal = text(h, "regkapal");
    b.nmangk = text(h, "nmkapal");
    b.voyflag = text(h, "flagvoy");
    b.pelmuat = text(h, "pelasal");
    b.pelbkr = text(h, "pelbkr");
    b.pelakhir = text(h, "pelakhir");
    b.pelnext = text(h, "pelnext");
    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? ORDER BY nodatang"), {car});
    if (d.next()) {
        b.hasArrival = true;
        b.novoy = text(d, "novoy");
        b.tanggal = StoredDate(text(d, "tgtiba"));
        b.jam = text(d, "jamtiba");
        b.nobc10 = text(d, "nobc");
        b.tgbc10 = StoredDate(text(d, "tgbc"));
    }
    return b;
}

BaseHeader ReadManifestBase(const QString& tblHeader, const QString& car, bool arrival)
{
    checkTable(tblHeader);
    BaseHeader b;
    QSqlQuery m = Database::exec(QStringLiteral("SELECT * FROM ") + tblHeader + QStringLiteral(" WHERE car = ?"), {car});
    if (!m.next())
        return b;
    b.found = true;
    b.noaju = car.right(6);
    b.moda = text(m, "kdmoang");
    b.kdkpbc = text(m, "kdkpbc");
    b.kodeagen = text(m, "kodeagen");
    b.idpguna = text(m, "idpguna");
    b.npwppguna = text(m, "npwppguna");
    b.namapguna = text(m, "namapguna");
    b.almtpguna = text(m, "almtpguna");
    b.regkapal = text(m, "regkapal");
    b.nmangk = text(m, "nmangk");
    b.novoy = text(m, "novoy");
    b.voyflag = text(m, "voyflag");
    b.pelmuat = text(m, "pelmuat");
    b.pelbkr = text(m, "pelbkr");
    b.pelakhir = text(m, "pelakhir");
    b.pelnext = text(m, "pelnext");
    b.tanggal = StoredDate(text(m, arrival ? "tgtiba" : "tgjalan"));
    b.jam = text(m, arrival ? "jamtiba" : "jamjalan");
    b.nobc10 = text(m, "nobc10");
    // The outward table has no BC 1.0 date.
    if (m.record().indexOf(QStringLiteral("tgbc10")) >= 0)
        b.tgbc10 = StoredDate(text(m, "tgbc10"));
    return b;
}

QDate Bc10DateOf(const QString& nobc)
{
    // The newest by the day it names, as the manifest window takes it.
    const std::optional<QVariant> tgbc = ManifestQueries::bc10Date(nobc);
    return tgbc ? StoredDate(FieldText(*tgbc)) : QDate();
}

std::optional<SplitPosRow> SplitPosOf(const QString& car, const QString& nopos)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT id, nobl FROM tblInManDetil WHERE car = ? AND trim(ifnull(nopos, '')) = ? COLLATE NOCASE "
                                                "AND kdgrup = '01I' AND ")
                                     + PlainPos::condition() + QStringLiteral(" ORDER BY id"),
                                 {car, nopos});
    if (!q.next())
        return std::nullopt;
    return SplitPosRow{q.value(0).toLongLong(), FieldText(q.value(1)).trimmed()};
}

ListSql TargetListStatement(const QString& tblHeader, const QString& directionWord)
{
    checkTable(tblHeader);
    // The status text of the manifest's original message: none is "READY",
    // a row without a text "???". A split before sending takes a pos of
    // group 01I out of the inward tables: only inward manifests are offered.
    // An outward manifest may share its number with an inward one, whose pos
    // a split would take out while the file's pos went into the outward one.
    const QString status = QStringLiteral(
        "ifnull((SELECT CASE WHEN ifnull(t.Uraian, '') = '' THEN '?" "?" "?' ELSE t.Uraian END "
        "FROM tblStatusKom s, tblTabel t WHERE s.car = a.car AND trim(s.jndokumen) = ? COLLATE NOCASE "
        "AND trim(s.kodekirim) = 'Original' COLLATE NOCASE AND trim(t.KdTab) = '01' AND trim(t.KdRec) = trim(s.status) COLLATE NOCASE LIMIT 1), "
        "'READY')");
    const bool inward = tblHeader.compare(QLatin1String("tblInManHeader"), Qt::CaseInsensitive) == 0;
    const QString posCount = inward
        ? QStringLiteral("(SELECT count(d.nopos) FROM tblInManDetil d WHERE d.car = a.car AND d.kdgrup = '01I')")
        : QStringLiteral("0");
    ListSql s;
    s.sql = QStringLiteral("SELECT a.car AS car, ifnull(a.nmangk, '') AS nmangk, "
                           "substr(a.car, 19, 2) || '-' || substr(a.car, 17, 2) || '-' || substr(a.car, 13, 4) "
                           "|| ' | ' || substr(a.car, -6) AS tglaju, ")
        + posCount + QStringLiteral(" AS poscount FROM ") + tblHeader
        + QStringLiteral(" AS a WHERE ifnull(a.car, '') <> '' AND ifnull(a.lengkap, 0) <> 0 AND ") + status
        + QStringLiteral(" = 'READY' AND ") + posCount + QStringLiteral(" > 0");
    s.binds = {directionWord};
    s.order = SortTerm::ascending({QStringLiteral("car")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

ListSql PosListStatement(const QString& car)
{
    const QString blDate = QStringLiteral(
        "CASE WHEN ifnull(trim(tgbl), '') = '' THEN '' "
        "WHEN tgbl GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' "
        "THEN substr(tgbl, 9, 2) || '/' || substr(tgbl, 6, 2) || '/' || substr(tgbl, 1, 4) "
        // The yyyymmdd an older installation stored; eight digits typed day
        // first and not yet checked name no month there and stay as typed.
        "WHEN ") + SqlListModel::heldAsYearMonthDay(QStringLiteral("tgbl")) + QStringLiteral(
        " THEN substr(tgbl, 7, 2) || '/' || substr(tgbl, 5, 2) || '/' || substr(tgbl, 1, 4) "
        "ELSE replace(trim(tgbl), '-', '/') END");
    ListSql s;
    s.sql = QStringLiteral("SELECT id, ifnull(nopos, '') AS nopos, ifnull(trim(nobl), '') AS nobl, ") + blDate
        + QStringLiteral(" AS bldate, ifnull(nopos, '') || ifnull(trim(nobl), '') || ' ' || ") + blDate
        + QStringLiteral(" || ' ' AS rowtext, kdgrup, subpos, subsubpos FROM tblInManDetil WHERE car = ? "
                         // The pos a split takes: group 01I, no sub-pos. A row of
                         // another group under the same number, picked, would
                         // have its number split the 01I pos.
                         "AND kdgrup = '01I' AND ")
        + PlainPos::condition();
    s.binds = {car};
    s.order = SortTerm::ascending({QStringLiteral("nopos")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("kdgrup"), QStringLiteral("subpos"), QStringLiteral("subsubpos"),
                                      QStringLiteral("id")});
    return s;
}

QString PosSearchCondition() { return QStringLiteral("instr(rowtext, ifnull(?, '')) > 0"); }
}
