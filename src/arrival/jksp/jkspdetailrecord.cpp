#include "arrival/jksp/jkspdetailrecord.h"
#include "common/data/boundrow.h"
#include "common/text/storedtext.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "arrival/jksp/jksprecord.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/documentcodes.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kNoagenda = 10;

bool allDigits(const QString& s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool rowExists(const QString& car, const QString& nodatang)
{
    return Database::exec(QStringLiteral("SELECT car FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                          {TextOrEmpty(car), TextOrEmpty(nodatang)})
        .next();
}

void insertRow(const JkspDetailRecord::Row& r)
{
    Database::exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, "
                                  "tgjalan, jamjalan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {TextOrEmpty(r.car), TextOrEmpty(r.nodatang), RkspRecord::DbDateValue(r.tgdatang), TextOrEmpty(r.novoy), RkspRecord::DbDateValue(r.tgvoy), RkspRecord::DbDateValue(r.tgtiba),
                    TextOrEmpty(r.jamtiba), RkspRecord::DbDateValue(r.tgjalan), TextOrEmpty(r.jamjalan)});
}
}

QString JkspDetailRecord::CheckFields(const QString& novoy, const QString& jamtiba, const QString& jamjalan)
{
    QString list;
    if (novoy.isEmpty())
        list += kLineBreak + QStringLiteral("- Nomor voyage belum diisi.");
    if (jamtiba.isEmpty())
        list += kLineBreak + QStringLiteral("- Jam kedatangan kapal belum diisi.");
    if (jamjalan.isEmpty())
        list += kLineBreak + QStringLiteral("- Jam keberangkatan belum diisi.");
    return list;
}

bool JkspDetailRecord::CheckTimeText(const QString& t)
{
    const int colon = t.indexOf(u':', 1);
    if (colon != 1 && colon != 2)
        return false;
    const QString hours = t.left(colon);
    const QString minutes = t.mid(colon + 1);
    // Three minute digits ("7:045") would be stored as a time no reader takes.
    if (!allDigits(hours) || !allDigits(minutes) || minutes.size() > 2)
        return false;
    return hours.toInt() <= 23 && (minutes.isEmpty() || minutes.toInt() <= 59);
}

bool JkspDetailRecord::AcceptTime(QString& t)
{
    if (t.size() > 5 || !CheckTimeText(t))
        return false;
    const int colon = t.indexOf(u':', 1);
    const QString hours = t.left(colon).rightJustified(2, u'0');
    const QString minutes = t.mid(colon + 1).rightJustified(2, u'0');
    t = hours + u':' + minutes;
    return true;
}

QString JkspDetailRecord::InsertColon(const QString& t)
{
    if (t.trimmed().isEmpty() || t.contains(u':'))
        return t;
    const int len = int(t.size());
    // Half the length, halves going to the even number.
    int n = len / 2;
    if (len % 2 == 1 && n % 2 == 1)
        ++n;
    return t.left(n) + u':' + t.mid(n);
}

QString JkspDetailRecord::NextArrivalNumber(const QString& nodatang)
{
    const qlonglong next = qlonglong(Val(nodatang)) + 1;
    return (QStringLiteral("000000") + QString::number(next)).right(6);
}

std::optional<QSqlRecord> JkspDetailRecord::ReadRow(const QString& car, const QString& nodatang)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                                 {TextOrEmpty(car), TextOrEmpty(nodatang)});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

bool JkspDetailRecord::Changeable(const QString& car)
{
    const std::optional<QString> stored = RkspRecord::StoredStatus(car);
    if (!stored)
        return false;
    const QString word = RkspRecord::StatusWord(*stored);
    return word == QLatin1String("EDIT") || word == QLatin1String("READY");
}

QVariantMap JkspDetailRecord::HeaderSeen(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT rowid AS kav_rowid, * FROM tblHeaderPKK WHERE car = ?"),
                                 {TextOrEmpty(car)});
    QVariantMap row;
    if (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i).toLower(), q.value(i));
    }
    // Queueing, cancelling, the answers and the note move these; the status
    // decides on its own whether the rows may change.
    for (const char* moved : {"status", "snrf", "tgkirim", "jamkirim", "description"})
        row.remove(QString::fromLatin1(moved));
    return row;
}

QString JkspDetailRecord::HeaderChangedText(const QString& noaju)
{
    return QStringLiteral("JKSP %1 telah diubah atau dihapus di tempat lain sejak ditampilkan; data kedatangannya "
                          "tidak diproses.\r\nTutup jendela ini, tampilkan kembali JKSP itu, lalu ulangi.")
        .arg(noaju.trimmed());
}

JkspDetailRecord::SaveResult JkspDetailRecord::SaveRow(const Row& r, bool newRow)
{
    Transaction t;
    // The status stored now decides, read in the transaction that writes:
    // a document sent or answered keeps the rows it was sent with.
    if (!Changeable(r.car))
        return SaveResult::Settled;
    if (!r.headerSeen.isEmpty() && HeaderSeen(r.car) != r.headerSeen)
        return SaveResult::HeaderChanged;
    if (newRow) {
        // The counter is shared with the RKSP agenda numbers: a number given
        // to another document while the row was open is not stored again,
        // and the counter is never set back.
        if (RkspRecord::CounterNumber(ReadSetting(kNoagenda)) != r.nodatang)
            return SaveResult::Renumbered;
        // It can be set back by hand; a row the document already holds is
        // never written over.
        if (rowExists(r.car, r.nodatang))
            return SaveResult::Duplicate;
        // Another document holds it (the counter was set back): the counter
        // moves past the numbers held, and the clerk saves with the next one.
        if (RkspRecord::NumberHeld(r.nodatang)) {
            QString next = NextArrivalNumber(r.nodatang);
            while (RkspRecord::NumberHeld(next) && next != r.nodatang)
                next = NextArrivalNumber(next);
            WriteSetting(kNoagenda, next);
            t.commit();
            return SaveResult::Renumbered;
        }
        insertRow(r);
        WriteSetting(kNoagenda, NextArrivalNumber(r.nodatang));
    } else if (!rowExists(r.car, r.nodatang)) {
        // Deleted since it was opened: the row the clerk changed is no longer
        // there to change, and storing it anew would undo that delete.
        return SaveResult::Gone;
    } else if (CheckBoundRow({QStringLiteral("tblDetilPKK"), QStringLiteral("car = ? AND nodatang = ?"),
                              {TextOrEmpty(r.car), TextOrEmpty(r.nodatang)}, r.shown, {}},
                             Database::main())
               != BoundRowResult::Written) {
        // The typing would replace what another program stored since.
        return SaveResult::ChangedElsewhere;
    } else {
        // Only the columns of the boxes the clerk edited; the others, the
        // BC 1.0 number and the rest stay as they are stored now.
        const std::pair<const char*, QVariant> typed[] = {
            {"tgdatang", RkspRecord::DbDateValue(r.tgdatang)}, {"novoy", TextOrEmpty(r.novoy)},
            {"tgvoy", RkspRecord::DbDateValue(r.tgvoy)},       {"tgtiba", RkspRecord::DbDateValue(r.tgtiba)},
            {"jamtiba", TextOrEmpty(r.jamtiba)},               {"tgjalan", RkspRecord::DbDateValue(r.tgjalan)},
            {"jamjalan", TextOrEmpty(r.jamjalan)}};
        QStringList sets;
        QVariantList binds;
        for (const auto& [column, value] : typed) {
            const QString name = QString::fromLatin1(column);
            if (r.stored.contains(name))
                continue;
            sets << name + QStringLiteral(" = ?");
            binds << value;
        }
        if (!sets.isEmpty()) {
            // Column names come from the list above; the values are bound.
            binds << TextOrEmpty(r.car) << TextOrEmpty(r.nodatang);
            Database::exec(QStringLiteral("UPDATE tblDetilPKK SET ") + sets.join(QStringLiteral(", "))
                               + QStringLiteral(" WHERE car = ? AND nodatang = ?"),
                           binds);
        }
    }
    t.commit();
    return SaveResult::Stored;
}

bool JkspDetailRecord::DeleteRow(const QString& car, const QString& nodatang)
{
    Transaction t;
    if (!Changeable(car))
        return false;
    Database::exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ? AND nodatang = ?"),
                   {TextOrEmpty(car), TextOrEmpty(nodatang)});
    // READY means complete, an arrival row included: without its last row
    // the document goes back to EDIT, and no message goes without arrivals.
    if (!JkspRecord::HasArrivalRows(car) && RkspRecord::StoredStatus(car) == QString(DocStatus::Ready))
        JkspRecord::SetStatus(car, QString(DocStatus::Edit));
    t.commit();
    return true;
}

JkspDetailRecord::ShownDelete JkspDetailRecord::DeleteShownRow(const QString& car, const QStringList& shownLine,
                                                               const QVariantMap& headerSeen)
{
    Transaction t;
    if (!Changeable(car))
        return ShownDelete::Settled;
    if (!headerSeen.isEmpty() && HeaderSeen(car) != headerSeen)
        return ShownDelete::HeaderChanged;
    const QString nodatang = shownLine.value(0);
    // Another program may have changed the row, or deleted it and stored
    // another under its number, while the question was open.
    bool found = false;
    for (const QStringList& line : ListRows(car)) {
        if (line.value(0) != nodatang)
            continue;
        if (line != shownLine)
            return ShownDelete::ChangedElsewhere;
        found = true;
    }
    if (!found)
        return ShownDelete::Gone;
    if (!DeleteRow(car, nodatang))
        return ShownDelete::Settled;
    t.commit();
    return ShownDelete::Deleted;
}

QList<QStringList> JkspDetailRecord::ListRows(const QString& car)
{
    QList<QStringList> rows;
    QSqlQuery q
        = Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? ORDER BY nodatang"), {TextOrEmpty(car)});
    while (q.next())
        rows << ListLine(q.record());
    return rows;
}

QStringList JkspDetailRecord::ListLine(const QSqlRecord& r)
{
    const auto field = [&r](const char* name) { return r.value(QString::fromLatin1(name)); };
    const auto str = [&field](const char* name) {
        const QVariant v = field(name);
        return v.isNull() ? QString() : v.toString();
    };
    const QString tgtiba = ShowDate(field("tgtiba"));
    return {
        str("nodatang"),
        ShowDate(field("tgvoy")),
        str("novoy"),
        tgtiba.isEmpty() ? QString() : tgtiba + u'-' + ShowTime(field("jamtiba")),
        ShowDate(field("tgjalan")) + u'-' + ShowTime(field("jamjalan")),
        str("nobc") + u'-' + ShowDate(field("tgbc")),
    };
}

QString JkspDetailRecord::ShowDate(const QVariant& value)
{
    const QDate d = ReadDate(value);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QDate JkspDetailRecord::ReadDate(const QVariant& value)
{
    return RkspRecord::ReadDate(value);
}

QString JkspDetailRecord::ShowTime(const QVariant& value)
{
    return RkspRecord::ReadTime(value);
}
