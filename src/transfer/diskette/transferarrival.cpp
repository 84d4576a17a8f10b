/*
 * Reads the arrival documents from tblHeaderPKK and turns them into list rows, a transfer file and
 * a cover letter. The rows made by List are the input of Changed and LetterFor, which query the
 * database again by car, so a document altered after listing is noticed. LetterFor gathers the
 * letter's data and CoverLetter only lays it out. The class keeps no state between calls; what
 * they share is the work file on disk.
 */
#include "transfer/diskette/transferarrival.h"

#include "common/data/documentcodes.h"
#include "common/text/flatfields.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "arrival/exchange/arrivaltransferfile.h"
#include "platform/database.h"

#include <QDate>
#include <QFile>
#include <QSqlQuery>
#include <QVariantMap>

namespace {
// A null or blank date becomes empty text and never reaches Format; 5 March 2024 becomes
// "05-03-2024".
QString shownDate(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() ? QString() : Format(v, QStringLiteral("dd-mm-yyyy"));
}
}

QString TransferArrival::ListSql(const QString& agent, QVariantList& binds)
{
    // Emptied first so that a list used before still matches the placeholders of this statement.
    binds.clear();
    // List reads these columns by position, so their order must match there. A NULL status makes
    // the comparison NULL, which leaves that document out too.
    QString sql = QStringLiteral("SELECT car, noaju, tgaju, nmkapal, pelasal, kdkpbc, kdagen, status FROM tblHeaderPKK "
                                 "WHERE trim(status) <> '00'");
    // A document another installation stored under the agent's code with
    // blanks around it or in other letters is the agent's.
    if (agent.trimmed() != kAllAgents) {
        sql += QStringLiteral(" AND trim(kdagen) = ? COLLATE NOCASE");
        binds << agent.trimmed();
    }
    return sql + QStringLiteral(" ORDER BY car");
}

QList<TransferArrival::Row> TransferArrival::List(const QString& agent)
{
    QVariantList binds;
    const QString sql = ListSql(agent, binds);
    QSqlQuery q = Database::exec(sql, binds);
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.car = q.value(0).toString();
        r.noaju = q.value(1).toString();
        r.tgaju = shownDate(q.value(2));
        r.nmkapal = q.value(3).toString();
        r.pelasal = q.value(4).toString();
        r.kdkpbc = q.value(5).toString();
        r.kdagen = q.value(6).toString();
        // The row keeps the word, not the code: "01" is stored as READY, and Changed compares
        // against that word.
        r.status = StatusWord(q.value(7).toString());
        rows << r;
    }
    return rows;
}

QString TransferArrival::StatusWord(const QString& code)
{
    static const QVariantMap words{{"00", "EDIT"},      {"01", "READY"},     {"02", "QUEUED"},
                                   {"03", "DELIVERED"}, {"04", "COMPLETED"}, {"05", "BC 1.0"},
                                   {"06", "RECEIVED"},  {"99", "ERRORS"}};
    // The code without the blanks an older database kept around it.
    return words.value(code.trimmed()).toString();
}

QString TransferArrival::WorkFile()
{
    return ArrivalTransferFile::TransferFilePath();
}

QStringList TransferArrival::WriteWorkFile(const QStringList& cars, Notices& notices)
{
    // Removed once, before the loop, because all the documents share this one file.
    QFile::remove(WorkFile());
    QStringList written;
    for (const QString& car : cars)
        if (ArrivalTransferFile::GenRkspTransferFile(car, notices))
            written << car;
    return written;
}

QStringList TransferArrival::Changed(const QList<Row>& chosen)
{
    QStringList changed;
    for (const Row& row : chosen) {
        // A NULL status is read as empty text, while a missing row means the document was deleted
        // or renumbered.
        QSqlQuery q = Database::exec(QStringLiteral("SELECT ifnull(status, '') FROM tblHeaderPKK WHERE car = ?"), {row.car});
        if (!q.next()) {
            changed << row.noaju + QStringLiteral(" (dihapus atau dinomori ulang)");
            continue;
        }
        const QString status = q.value(0).toString();
        // Words are compared because the row holds no code. A row listed as READY whose code is
        // now "02" is reported as "status QUEUED, sebelumnya READY"; a code without a word is
        // shown as stored.
        if (StatusWord(status) != row.status || status.trimmed() == QLatin1String("00"))
            changed << row.noaju + QStringLiteral(" (status %1, sebelumnya %2)")
                                       .arg(StatusWord(status).isEmpty() ? status : StatusWord(status), row.status);
    }
    return changed;
}

TransferArrival::Letter TransferArrival::LetterFor(const QList<Row>& chosen, Notices& notices)
{
    Letter letter;
    for (const Row& row : chosen) {
        // The identity of the agent of each document in turn: the letter
        // carries the last one's.
        letter.npwp = FormatNPWP(GetLookupValue(QStringLiteral("ID"), row.kdagen, notices));
        const QString office = GetLookupValue(QStringLiteral("OffCode"), row.kdagen, notices);
        const QString noreg = GetLookupValue(QStringLiteral("Noreg"), row.kdagen, notices);
        letter.address = GetLookupValue(QStringLiteral("Address"), row.kdagen, notices);
        letter.name = GetLookupValue(QStringLiteral("Name"), row.kdagen, notices);
        QSqlQuery h = Database::exec(QStringLiteral("SELECT kddok, nmkapal FROM tblHeaderPKK WHERE car = ?"), {row.car});
        if (!h.next())
            continue;
        LetterRow l;
        // Counted from the lines already added, so a skipped document leaves no gap: if the second
        // of three is gone, the third gets number 2.
        l.no = QString::number(letter.rows.size() + 1);
        l.kddok = h.value(0).toString() == DocumentCode::Rksp ? QStringLiteral("RKSP") : QStringLiteral("JKSP");
        // Not the stored car but a reference built for the letter: office, registration, date and
        // agenda number joined by hyphens. The date brings two hyphens of its own.
        l.car = office + u'-' + noreg + u'-' + row.tgaju + u'-' + row.noaju;
        l.nmkapal = h.value(1).toString();
        QSqlQuery n = Database::exec(QStringLiteral("SELECT COUNT(*) FROM tblDetilPKK WHERE car = ?"), {row.car});
        l.jumlah = n.next() ? n.value(0).toString() : QStringLiteral("0");
        letter.rows << l;
    }
    QSqlQuery s = Database::exec(QStringLiteral("SELECT id FROM tblSetting"));
    if (s.next())
        letter.city = FieldText(s.value(0));
    return letter;
}

// Reads nothing from the database: apart from today's date, every value filled in comes from the
// letter passed in.
Report TransferArrival::CoverLetter(const Letter& letter)
{
    Report r = Report::fromResource(QStringLiteral("RptPengantarRKSP"));
    QList<QVariantMap> rows;
    for (const LetterRow& l : letter.rows)
        rows << QVariantMap{{QStringLiteral("No"), l.no},
                            {QStringLiteral("KdDok"), l.kddok},
                            {QStringLiteral("car"), l.car},
                            {QStringLiteral("nmkapal"), l.nmkapal},
                            {QStringLiteral("jumlah"), l.jumlah}};
    r.setRows(rows);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblnmagen"), letter.name);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblalamat"), letter.address);
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblNPWP"), letter.npwp);
    // The total is the number of documents listed, not the sum of their jumlah values.
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblJumlah"), QString::number(letter.rows.size()));
    // QDate needs capital MM for the month, unlike the Format pattern used for the list dates;
    // lower-case mm would not give it.
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblNow"),
                 QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    // Without a city the caption in the layout stays as it is instead of being blanked.
    if (!letter.city.isEmpty())
        r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblKota"), letter.city);
    return r;
}
