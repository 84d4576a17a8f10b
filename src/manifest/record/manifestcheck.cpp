#include "manifest/record/manifestcheck.h"

#include <QRegularExpression>

#include "common/data/documentcodes.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/record/manifestrows.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/onerow.h"

namespace {
struct Rule
{
    QString field;
    QString message;
};

// The switched-on rules of a kind, in their stored order.
QList<Rule> rules(const QString& kind, const QStringList& leftOut = {})
{
    QString sql = QStringLiteral("SELECT fieldname, message FROM tblmandatory WHERE filename = ? AND mandatory <> 0");
    QVariantList binds{kind};
    for (const QString& f : leftOut) {
        sql += QStringLiteral(" AND fieldname <> ?");
        binds << f;
    }
    QList<Rule> out;
    QSqlQuery q = Database::exec(sql, binds);
    while (q.next())
        out.append({q.value(0).toString().trimmed(), q.value(1).isNull() ? QString() : q.value(1).toString()});
    return out;
}

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A column of the row by name, any letter case; Null when the table lacks it.
QVariant field(const QSqlRecord& row, const QString& name)
{
    const int i = row.indexOf(name);
    return i < 0 ? QVariant() : row.value(i);
}

// Empty or blank text and Null are not filled; a column the table lacks
// is not filled either, so that a rule on it shows rather than passes.
bool filled(const QSqlRecord& row, const QString& name)
{
    const QVariant v = field(row, name);
    return !v.isNull() && !TrimBlanks(v.toString()).isEmpty();
}

double number(const QVariant& v)
{
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : Val(v.toString());
}

// A sub-pos number counts when it is not empty and not "00".
bool numbered(const QString& n) { return Val(n) != 0; }

// The B/L date of a row: the stored text, the rewritten text when a short
// form was given, and whether it is a date that is not in the future.
struct BlDate
{
    bool ok = false;
    QString rewritten;  // not empty: write this back
};

BlDate checkBlDate(const QString& stored, const QDate& today)
{
    BlDate r;
    const QString v = TrimBlanks(stored);
    if (v.isEmpty())
        return r;
    QDate date;
    if (v.size() == 8 && Val(v) > 0) {
        // ddmmyyyy, or a day-first date with a two-digit year (dd/mm/yy).
        bool allDigits = true;
        for (QChar c : v)
            allDigits = allDigits && c.isDigit();
        int d = 0, m = 0, y = 0;
        if (allDigits) {
            // The yyyymmdd an older installation stored is the day it names,
            // kept as stored: read day first, such digits name no day or one
            // before the year 1300 ("20120315" as 20-12-0315), never a B/L's.
            if (const QDate stored = ReadStoredDate(v); stored.isValid()) {
                r.ok = stored <= today;
                return r;
            }
            d = v.mid(0, 2).toInt();
            m = v.mid(2, 2).toInt();
            y = v.mid(4, 4).toInt();
        } else {
            // Day, month and year apart by "/", "-" or ".": "1/3/2024" as
            // well as "09/03/24".
            static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
            const QRegularExpressionMatch match = parts.match(v);
            if (!match.hasMatch())
                return r;
            d = match.captured(1).toInt();
            m = match.captured(2).toInt();
            y = match.captured(3).toInt();
            // The century of the runtime's two-digit years.
            if (match.captured(3).size() == 2)
                y += y < 30 ? 2000 : 1900;
        }
        date = QDate(y, m, d);
        if (!date.isValid())
            return r;
        r.rewritten = date.toString(QStringLiteral("dd/MM/yyyy"));
    } else {
        const std::optional<QDateTime> read = ToDateValue(v);
        if (!read)
            return r;
        date = read->date();
    }
    r.ok = date <= today;
    return r;
}

// The gross weight of the pos a sub-pos (or sub-sub-pos) was split from;
// 0 when that pos is missing.
double parentBruto(const ManifestTables& t, const QSqlRecord& row)
{
    const QString subpos = text(field(row, QStringLiteral("subpos")));
    const bool subsub = numbered(text(field(row, QStringLiteral("subsubpos"))));
    // The pos number compares without the blanks around it: a part an
    // older split stored "0002" belongs to the pos stored "0002 ".
    const QVariant nopos = field(row, QStringLiteral("nopos"));
    QSqlQuery q = Database::exec(QStringLiteral("SELECT subpos, subsubpos, bruto FROM %1 WHERE car = ? AND kdgrup = ? "
                                                "AND %2 ORDER BY rowid")
                                     .arg(t.tblDetil, ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos)),
                                 {field(row, QStringLiteral("car")), field(row, QStringLiteral("kdgrup")),
                                  ManifestRows::posNumberBind(nopos)});
    while (q.next()) {
        const QString s = text(q.value(0));
        const QString ss = text(q.value(1));
        if (numbered(ss))
            continue;
        if (subsub ? s.trimmed() == subpos.trimmed() : !numbered(s))
            return number(q.value(2));
    }
    return 0;
}

int containerCount(const ManifestTables& t, const QSqlRecord& row)
{
    // Counted as the container window lists them: every container of the
    // pos, whatever blanks were stored around its numbers.
    const ManifestPosKey key{text(field(row, QStringLiteral("car"))), text(field(row, QStringLiteral("kdgrup"))),
                             text(field(row, QStringLiteral("nopos"))), text(field(row, QStringLiteral("subpos"))),
                             text(field(row, QStringLiteral("subsubpos")))};
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(t.tblContainer, ManifestRows::posKeyIs(key)),
        ManifestRows::posKeyBinds(key));
    return q.next() ? q.value(0).toInt() : 0;
}

bool manifestHasHs(const ManifestTables& t, const QVariant& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ? LIMIT 1").arg(t.tblhs), {car});
    return q.next();
}

// Writes the verdict into the checked row, by its row key: two rows alike
// in their pos key or series are two rows, each with its own verdict.
void writeRow(const ManifestTables& t, const QSqlRecord& row, bool complete, const QString& tgbl)
{
    // The one row checked, by its row key (WHERE id = ? below).
    QString sql = QStringLiteral("UPDATE %1 SET dtlok = ?").arg(t.tblDetil);
    QVariantList binds{complete ? -1 : 0};
    if (!tgbl.isEmpty()) {
        sql += QStringLiteral(", tgbl = ?");
        binds << tgbl;
    }
    sql += QStringLiteral(" WHERE id = ?");
    binds << field(row, QStringLiteral("id"));
    OneRow::exec(sql, binds);
}

// Hours above 24 or minutes above 59 in a time written HHMM.
bool badTime(const QString& time)
{
    QString t = time;
    t.remove(u':');
    t = t.trimmed();
    if (t.isEmpty())
        return false;
    if (t.size() > 4)
        return true;
    for (QChar c : t)
        if (!c.isDigit())
            return true;
    t = t.rightJustified(4, u'0');
    return t.left(2).toInt() > 24 || t.right(2).toInt() > 59;
}
}

bool ManifestCheck::isPosGroup(const QString& kdgrup)
{
    static const QStringList groups = {
        QStringLiteral("01I"), QStringLiteral("02I"), QStringLiteral("03I"), QStringLiteral("03E"), QStringLiteral("04E"),
        QStringLiteral("05E"), QStringLiteral("06I"), QStringLiteral("07X"), QStringLiteral("08X"), QStringLiteral("09I"),
        QStringLiteral("09E"), QStringLiteral("10E"), QStringLiteral("11E"), QStringLiteral("12E"), QStringLiteral("13E")};
    return groups.contains(kdgrup);
}

QString ManifestCheck::countText(double n)
{
    const QString digits = QString::number(n, 'g', 15);
    return n < 0 ? digits : QStringLiteral(" ") + digits;
}

ManifestRowCheck ManifestCheck::CekmanDetil(const ManifestTables& tables, const QSqlRecord& row, bool show,
                                            ManifestCheckLines& lines, const QDate& today)
{
    ManifestRowCheck result;
    const QString nopos = text(field(row, QStringLiteral("nopos")));
    const QString head = QStringLiteral("POS :- ") + nopos;
    QString rewrittenDate;
    for (const Rule& rule : rules(QStringLiteral("MAND"))) {
        const QString name = rule.field.toUpper();
        if (name == QLatin1String("TGBL")) {
            const BlDate d = checkBlDate(text(field(row, QStringLiteral("tgbl"))), today);
            if (!d.rewritten.isEmpty())
                rewrittenDate = d.rewritten;
            if (!d.ok) {
                ++result.count;
                if (show)
                    lines.data << head + QStringLiteral(" Peringatan : -") + countText(result.count)
                                          + QStringLiteral(". Cek pengisian TGLBL pada pos ") + nopos;
            }
        } else if (name == QLatin1String("BRUTO")) {
            const bool sub = numbered(text(field(row, QStringLiteral("subpos"))))
                || numbered(text(field(row, QStringLiteral("subsubpos"))));
            if (sub && number(field(row, QStringLiteral("bruto"))) > parentBruto(tables, row)) {
                ++result.count;
                if (show)
                    lines.errors << head + QStringLiteral(" Kesalahan : -") + countText(result.count) + QStringLiteral(". ")
                                            + rule.message + QStringLiteral(" Melebihi Pos Induk");
            }
        } else if (!filled(row, rule.field)) {
            ++result.count;
            if (show)
                lines.errors << head + QStringLiteral(" Kesalahan : -") + countText(result.count) + QStringLiteral(". ")
                                        + rule.message + QStringLiteral(" Harus diisi");
        }
    }

    const int recorded = containerCount(tables, row);
    const double declared = number(field(row, QStringLiteral("jmlcont")));
    if (recorded != declared) {
        ++result.count;
        if (show)
            lines.data << head + QStringLiteral(" Peringatan : -") + countText(result.count)
                                  + QStringLiteral(". Isian jumlah container =") + countText(declared)
                                  + QStringLiteral(" direkam =") + countText(recorded);
        if (!manifestHasHs(tables, field(row, QStringLiteral("car")))) {
            ++result.count;
            lines.data << QStringLiteral("POS:- ") + nopos + QStringLiteral(" Peringatan : - Isian Uraian Barang Kosong");
        }
    }

    if (result.complete() && show)
        lines.data << QStringLiteral("(Manifest Detil)") << QStringLiteral("(Isian lengkap)");
    writeRow(tables, row, result.complete(), rewrittenDate);
    return result;
}

ManifestRowCheck ManifestCheck::CekmanRekap(const ManifestTables& tables, const QSqlRecord& row, bool show,
                                            ManifestCheckLines& lines)
{
    ManifestRowCheck result;
    for (const Rule& rule : rules(QStringLiteral("MANR"))) {
        if (filled(row, rule.field))
            continue;
        ++result.count;
        if (show)
            lines.data << countText(result.count) + QStringLiteral(". ") + rule.message + QStringLiteral(" Harus diisi");
    }
    if (result.complete() && show)
        lines.data << QStringLiteral("(Manifest Detil)") << QStringLiteral("(Isian lengkap)");
    writeRow(tables, row, result.complete(), QString());
    return result;
}

ManifestHeaderCheck ManifestCheck::CekmanHeader(const ManifestCheckContext& c, const QString& car)
{
    ManifestHeaderCheck r;
    Transaction tx;
    QSqlRecord header;
    {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(c.tables.tblHeader), {car});
        if (!q.next())
            return r;
        header = q.record();
    }
    r.hasHeader = true;
    ManifestCheckLines& lines = r.lines;

    // The other direction's date and time are no part of this manifest.
    const QStringList leftOut = c.tiba ? QStringList{QStringLiteral("TGJALAN"), QStringLiteral("JAMJALAN")}
                                       : QStringList{QStringLiteral("TGTIBA"), QStringLiteral("JAMTIBA")};
    for (const Rule& rule : rules(QStringLiteral("MANH"), leftOut)) {
        if (filled(header, rule.field) || rule.field.toUpper() == QLatin1String("TGVOY"))
            continue;
        ++r.errorCount;
        lines.errors << QStringLiteral("Kesalahan :- ") + countText(r.errorCount) + QStringLiteral(". ") + rule.message
                            + QStringLiteral(" Harus diisi");
    }
    if (badTime(text(field(header, c.tiba ? QStringLiteral("jamtiba") : QStringLiteral("jamjalan"))))) {
        ++r.errorCount;
        lines.errors << QStringLiteral("Kesalahan ") + countText(r.errorCount)
                            + QStringLiteral(". Jam kapal salah Harus diisi");
    }
    if (c.needsBc10 && TrimBlanks(text(field(header, QStringLiteral("nobc10")))).isEmpty()) {
        ++r.errorCount;
        lines.errors << QStringLiteral("Kesalahan ") + countText(r.errorCount)
                            + QStringLiteral(". No Nobc 1.0 Harus diisi");
    }
    const QString bc10 = c.bc10Box.trimmed();
    if (!bc10.isEmpty()) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT 1 FROM tblDetilPKK d INNER JOIN tblHeaderPKK h ON h.car = d.car "
                                                    "WHERE trim(d.nobc) = ? COLLATE NOCASE AND h.kddok = '781' LIMIT 1"),
                                     {bc10});
        if (!q.next())
            lines.data << QStringLiteral("Peringatan : -") + countText(r.errorCount)
                              + QStringLiteral(". No BC 1.0 Yang Digunakan Tidak Ada Dalam Data Base RKSP");
    }

    QList<QSqlRecord> rows;
    {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(c.tables.tblDetil), {car});
        while (q.next())
            rows << q.record();
    }
    r.detailRows = int(rows.size());

    if (rows.isEmpty()) {
        r.nihil = true;
        lines.data << QStringLiteral("(Manifest Nihil)");
    } else {
        // The first row, whatever its group, lists every finding of the pos
        // rules; then every row (the first again) gets the check of its kind,
        // which lists only what a row check lists always and gives the row's
        // verdict. Every row whose check fails is one error here.
        CekmanDetil(c.tables, rows.first(), true, lines, c.today);
        for (const QSqlRecord& row : rows) {
            const QString kdgrup = text(field(row, QStringLiteral("kdgrup")));
            const bool pos = isPosGroup(kdgrup.trimmed().toUpper());
            const ManifestRowCheck check = pos ? CekmanDetil(c.tables, row, false, lines, c.today)
                                               : CekmanRekap(c.tables, row, false, lines);
            if (check.complete())
                continue;
            ++r.errorCount;
            const QString nopos = text(field(row, QStringLiteral("nopos")));
            QString line = QStringLiteral("POS :- ") + nopos + QStringLiteral(" Kesalahan :- Pengisian data Detil ") + kdgrup;
            if (pos)
                line += QStringLiteral(" Pos no. ") + nopos + u'/' + text(field(row, QStringLiteral("subpos"))) + u'/'
                    + text(field(row, QStringLiteral("subsubpos")));
            else
                line += QStringLiteral(" Seri ke ") + text(field(row, QStringLiteral("serirekap")));
            lines.errors << line + QStringLiteral(" belum benar.");
        }
    }

    // A manifest complete in every field is complete only when its files
    // can hold every value.
    if (r.errorCount == 0) {
        const QString problem = ManifestMessage::FlatFileProblem(car, c.tiba);
        if (!problem.isEmpty()) {
            ++r.errorCount;
            lines.errors << QStringLiteral("Kesalahan ") + countText(r.errorCount) + QStringLiteral(". ") + problem;
        }
    }

    r.lengkap = r.errorCount == 0;
    r.status = r.lengkap ? QString(DocStatus::Ready) : QString(DocStatus::Edit);
    if (r.lengkap && !r.nihil)
        lines.data << QStringLiteral("(Manifest Header)") << QStringLiteral("(Isian lengkap.)");
    Database::exec(QStringLiteral("UPDATE %1 SET status = ?, lengkap = ?, nihil = ? WHERE car = ?").arg(c.tables.tblHeader),
                   {r.status, r.lengkap ? -1 : 0, r.nihil ? -1 : 0, car});
    tx.commit();
    return r;
}
