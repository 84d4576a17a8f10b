#include "manifest/detail/manifestsplit.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cmath>
#include <limits>

#include "common/text/storedtext.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestsave.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"
#include "platform/onerow.h"
#include "platform/kaverror.h"

namespace {
// A sub number counts when it is not empty and not "00".
bool numbered(const QString& n) { return Val(n) != 0; }
}

QString ManifestSplit::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Done:
        return QString();
    case Outcome::NotAnswered:
        return QStringLiteral("Manifes belum mendapatkan respon BC 11");
    case Outcome::NoPos:
        return QStringLiteral("Tidak ada data!");
    case Outcome::AlreadySplit:
        return QStringLiteral("Pos ini telah dipecah!");
    case Outcome::SubSubPos:
        return QStringLiteral("Sub sub pos tidak dapat dipecah lagi!");
    case Outcome::NumbersTaken:
        return QStringLiteral("Nomor sub pos hasil pemecahan sudah ada, pos tidak dipecah!");
    case Outcome::AtGateway:
        return ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah"));
    case Outcome::PosTwice:
        return QStringLiteral("Pos ini tercatat lebih dari satu kali dengan nomor yang sama; pos tidak dipecah!\r\n"
                              "Beri nomor pos lain pada salah satunya, lalu pecah lagi.");
    }
    return QString();
}

bool ManifestSplit::statusAllowsSplit(const QString& statusWord)
{
    static const QStringList notYet = {QStringLiteral("EDIT"), QStringLiteral("READY"), QStringLiteral("QUEUED"),
                                       QStringLiteral("DELIVERED"), QStringLiteral("COMPLETED")};
    return !notYet.contains(statusWord.trimmed());
}

ManifestSplit::Answer ManifestSplit::readCount(const QString& answer, int* n)
{
    if (answer.isNull() || !IsNumeric(answer))
        return Answer::Silent;
    // Read as the number it writes, a thousands separator included ("1,000"
    // is a thousand, out of range, never 1).
    double value = 0;
    try {
        value = CDbl(answer.trimmed());
    } catch (const KavError&) {
        // Beyond what a number holds: no number at all.
        return Answer::Silent;
    }
    // Outside the 16-bit range the answer is no number at all.
    if (!(value > std::numeric_limits<qint16>::min() - 0.5) || !(value < std::numeric_limits<qint16>::max() + 0.5))
        return Answer::Silent;
    const int whole = int(std::nearbyint(value));  // halves to even
    if (whole == 0)
        return Answer::Silent;
    if (whole < 1 || whole > 99)
        return Answer::OutOfRange;
    if (n)
        *n = whole;
    return Answer::Valid;
}

QList<std::pair<QString, QString>> ManifestSplit::subNumbersInUse(const ManifestTables& t, const QString& car,
                                                                  const QString& kdgrup, const QString& nopos)
{
    // The pos number compares without the blanks around it, as the HS
    // window stores it ("0002 " of an older database is pos 0002).
    const QVariant number = ManifestRows::posNumberBind(nopos);
    const QString posNumber = ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos);
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT subpos, subsubpos FROM %1 WHERE car = ? AND kdgrup = ? AND %5 "
                       "UNION ALL SELECT subpos, subsubpos FROM %2 WHERE car = ? AND kdgrup = ? AND %5 "
                       "UNION ALL SELECT subpos, subsubpos FROM %3 WHERE car = ? AND kdgrup = ? AND %6 "
                       "UNION ALL SELECT subpos, subsubpos FROM %4 WHERE car = ? AND kdgrup = ? AND %5")
            .arg(t.tblDetil, t.tblContainer, t.tblhs, t.tblDokumen, posNumber,
                 ManifestRows::posNumberIs(QStringLiteral("pos"), nopos)),
        {car, kdgrup, number, car, kdgrup, number, car, kdgrup, number, car, kdgrup, number});
    QList<std::pair<QString, QString>> inUse;
    while (q.next())
        inUse.append({TextOrNull(q.value(0)), TextOrNull(q.value(1))});
    return inUse;
}

QString ManifestSplit::partNumber(int k) { return (QStringLiteral("00") + QString::number(k)).right(2); }

ManifestSplit::Outcome ManifestSplit::split(const ManifestTables& t, const ManifestPosKey& key, int n, const QVariant& rowId)
{
    Transaction tx;
    {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(t.tblHeader), {key.car});
        if (!q.next())
            return Outcome::NoPos;
        // A status never written reads as EDIT.
        if (!statusAllowsSplit(GetStatusManifest(TextOrNull(q.value(0)))))
            return Outcome::NotAnswered;
    }
    // Handed to the gateway and not yet taken: the gateway sends the rows
    // it took.
    if (ManifestChange::WaitingAtGateway(key.car.trimmed(), ManifestTables::isInwardHeader(t.tblHeader)))
        return Outcome::AtGateway;
    // Every row of the pos number: the pos itself and the parts it may have.
    // The number compares without the blanks around it, as the HS window
    // stores it ("0002 " of an older database is pos 0002).
    QList<QSqlRecord> rows;
    {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ? AND kdgrup = ? AND %2")
                                         .arg(t.tblDetil, ManifestRows::posNumberIs(QStringLiteral("nopos"), key.nopos)),
                                     {key.car, key.kdgrup, ManifestRows::posNumberBind(key.nopos)});
        while (q.next())
            rows << q.record();
    }
    // The row shown, by its id when the page gives it; else the row whose
    // numbers are the key's as stored.
    const bool byId = rowId.isValid() && !rowId.isNull();
    const QSqlRecord* pos = nullptr;
    for (const QSqlRecord& r : rows)
        if (byId ? r.value(QStringLiteral("id")).toLongLong() == rowId.toLongLong()
                 : TextOrNull(r.value(QStringLiteral("nopos"))) == key.nopos
                       && TextOrNull(r.value(QStringLiteral("subpos"))) == key.subpos
                       && TextOrNull(r.value(QStringLiteral("subsubpos"))) == key.subsubpos) {
            pos = &r;
            break;
        }
    if (!pos)
        return Outcome::NoPos;
    // Two rows of one pos (an older database, a transfer): the parts would
    // belong to both, and the count could be set on one row only.
    const bool plain = PlainPos::isPlain(key.subpos, key.subsubpos);
    qsizetype alike = 0;
    for (const QSqlRecord& r : rows) {
        const QString s = TextOrNull(r.value(QStringLiteral("subpos")));
        const QString ss = TextOrNull(r.value(QStringLiteral("subsubpos")));
        if (plain ? PlainPos::isPlain(s, ss)
                  : s.trimmed() == key.subpos.trimmed() && ss.trimmed() == key.subsubpos.trimmed())
            ++alike;
    }
    if (alike > 1)
        return Outcome::PosTwice;
    if (Val(TextOrNull(pos->value(QStringLiteral("npecah")))) > 0)
        return Outcome::AlreadySplit;
    if (numbered(TextOrNull(pos->value(QStringLiteral("subsubpos")))))
        return Outcome::SubSubPos;

    const QString storedNopos = TextOrNull(pos->value(QStringLiteral("nopos")));
    const QString subpos = TextOrNull(pos->value(QStringLiteral("subpos")));
    const bool ofSubPos = !subpos.isEmpty();
    const QList<std::pair<QString, QString>> inUse = subNumbersInUse(t, key.car, key.kdgrup, key.nopos);
    for (int k = 1; k <= n; ++k) {
        for (const auto& [stored, storedSub] : inUse) {
            const QString s = stored.trimmed();
            const QString ss = storedSub.trimmed();
            // By value: a sub number typed in the entry window is stored as
            // typed ("2" is part 02).
            const bool taken = ofSubPos ? s == subpos.trimmed() && Val(ss) == k : Val(s) == k && !numbered(ss);
            if (taken)
                return Outcome::NumbersTaken;
        }
    }

    // The B/L date as the pos view shows it, dd/MM/yyyy; a date stored in its
    // typed form (ddMMyyyy) too; anything else (a month that names none
    // included) is copied as it stands.
    const QString storedDate = TextOrNull(pos->value(QStringLiteral("tgbl")));
    bool day = false;
    const QString readable = ManifestSave::storedDate(storedDate, &day);
    const QString tgbl = day && !storedDate.trimmed().isEmpty() ? readable : storedDate;
    const QString insert =
        QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, npecah, nobl, tgbl, kpbcmuat, kpbcbkr, "
                       "dpelmuat, dpelbkr, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, urbrg, merkkemas, "
                       "jmlkemas, jnkemas, jmlcont, bruto, volume) "
                       "VALUES (?, ?, ?, ?, ?, 0, '', ?, ?, ?, ?, ?, '-', '-', '-', '-', '-', '-', '-', '-', 0, 0, 0, 0, 0)")
            .arg(t.tblDetil);
    for (int k = 1; k <= n; ++k) {
        const QString part = partNumber(k);
        Database::exec(insert, {key.car, key.kdgrup, storedNopos, ofSubPos ? subpos : part,
                                ofSubPos ? QVariant(part) : QVariant(QMetaType(QMetaType::QString)), tgbl,
                                pos->value(QStringLiteral("kpbcmuat")), pos->value(QStringLiteral("kpbcbkr")),
                                pos->value(QStringLiteral("dpelmuat")), pos->value(QStringLiteral("dpelbkr"))});
    }
    // The row split, by its id: another row alike keeps its count.
    OneRow::exec(QStringLiteral("UPDATE %1 SET npecah = ? WHERE id = ?").arg(t.tblDetil), {n, pos->value(QStringLiteral("id"))});
    tx.commit();
    return Outcome::Done;
}
