/*
 * Fills a test's database with fixed, known rows and reads tables and files back in a form that
 * compares directly. A test calls setUp first for the settings, the user and the agent, then adds
 * a document or a manifest header and hangs rows on it. Nothing here links the rows: they belong
 * together only because the caller passes the same car, group and pos to each helper. The fixed
 * names, weights and dates reappear in expected texts, so changing one changes what the tests must
 * expect.
 */
#pragma once
#include "testhome.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace TransferFixture {

// The installation's settings, logged in as user, with the agent AG1 of
// office 040300.
inline void setUp(TestHome& home, const QString& user = QStringLiteral("QAV"))
{
    home.addSettingsRow("AG1");
    // The UPDATE has no WHERE and reaches only rows already stored, so the settings row has to be
    // added before it.
    home.exec("UPDATE tblSetting SET nmuser = ?", {user});
    LogInAs(user);
    home.exec("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
              "VALUES ('AG1', 'PT AGEN SATU', 'JL PELABUHAN 1', '040300', 'REG001', '0', '012345678901234')");
}

// An RKSP (kddok 781) or JKSP (957) with its arrival rows.
inline void addDocument(TestHome& home, const QString& car, const QString& noaju, const QString& kddok,
                        const QString& status, const QString& agent = QStringLiteral("AG1"), int arrivals = 1)
{
    // Only the agent's code follows the argument; name and address stay those of AG1, whichever
    // agent is passed.
    home.exec("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, moda, status, "
              "nmkapal, regkapal, kdagen, nmagen, almagen, flagvoy, pelasal, pelmuat, pelakhir, pelbkr, pelnext, kade) "
              "VALUES (?, ?, '2024-03-05', '040300', 'NAHKODA', ?, '2024-03-04', '09:30', '1', ?, "
              "'KAPAL CONTOH', 'REG1', ?, 'PT AGEN SATU', 'JL PELABUHAN 1', 'ID', 'SGSIN', 'SGSIN', 'SGSIN', "
              "'IDTPP', 'IDSUB', 'K01')",
              {car, noaju, kddok, status, agent});
    // The first arrival keeps noaju as given and later ones count up from it, padded to six
    // digits: "000007" with three arrivals gives 000007, 000008 and 000009.
    for (int i = 0; i < arrivals; ++i)
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgvoy, tgtiba, jamtiba, tgjalan, jamjalan) "
                  "VALUES (?, ?, '2024-03-06', 'V01', '2024-03-01', '2024-03-07', '14:05', '2024-03-09', '08:00')",
                  {car, i == 0 ? noaju : QString::number(noaju.toInt() + i).rightJustified(6, u'0')});
}

// Every row of a table, each as its values joined by '|', in key order; only
// the columns given (all when none). A row key (id) is left out: it is the
// working database's own and never travels.
inline QStringList rows(QSqlDatabase db, const QString& table, const QString& columns = QStringLiteral("*"),
                        const QString& order = QStringLiteral("1, 2"))
{
    QStringList out;
    QSqlQuery q(db);
    // The default order names the first two selected columns by position, so a caller selecting a
    // single column must pass its own order. A query that fails returns the same empty list as an
    // empty table.
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columns, table, order));
    while (q.next()) {
        QStringList v;
        // NULL is written as <null> to keep it apart from an empty string, so "nopos, volume" may
        // give "0001|3" or "0001|<null>".
        for (int i = 0; i < q.record().count(); ++i)
            if (q.record().fieldName(i).compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
                v << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << v.join(u'|');
    }
    return out;
}

// A file that cannot be opened reads as empty, so a test comparing two reads should first check
// that one has content. Line ends are kept as stored.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

namespace TransferFixture {
// Both are 26 characters long and differ in date and last digits, so an inward and an outward
// manifest can stand in one database.
const QString kInCar = QStringLiteral("040300ABC12320240305000007");
const QString kOutCar = QStringLiteral("040300ABC12320240306000008");

// A manifest header of a direction.
inline void addManifest(TestHome& home, bool inward, const QString& car, const QString& status = QStringLiteral("21"))
{
    // The direction picks the table and its date column, tgtiba inward or tgjalan outward. hjmlbl
    // stays 9 however many pos rows are added.
    home.exec(QStringLiteral("INSERT INTO %1 (car, status, kdkpbc, nmangk, novoy, tgvoy, voyflag, pelakhir, pelbkr, "
                             "kade, %2, idpguna, npwppguna, namapguna, almtpguna, hjmlbl, g02i) VALUES (?, ?, '040300', "
                             "'KAPAL CONTOH', 'V01', '2024-03-01', 'SG', 'SGSIN', 'IDTPP', 'K01', '05032024', '5', "
                             "'012345678901234', 'PT PENGGUNA', 'JL PENGGUNA 2', 9, -1)")
                  .arg(inward ? "tblInManHeader" : "tblOutManHeader", inward ? "tgtiba" : "tgjalan"),
              {car, status});
}

// A pos row (or a recap row with serirekap) of a manifest.
inline void addDetail(TestHome& home, bool inward, const QString& car, const QString& group, const QString& nopos,
                      const QString& subpos = QStringLiteral("00"), double volume = 1.0,
                      const QString& serirekap = QString())
{
    // Each row weighs 1000 with one container, so letter totals follow from the row count. Pos
    // 0001 with subpos 00 gets nobl "BL000100"; an empty serirekap is stored as NULL.
    home.exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, serirekap, nobl, bruto, volume, "
                             "jmlcont) VALUES (?, ?, ?, ?, '00', ?, ?, 1000, ?, 1)")
                  .arg(inward ? "tblInManDetil" : "tblOutManDetil"),
              {car, group, nopos, subpos, serirekap.isEmpty() ? QVariant() : serirekap, "BL" + nopos + subpos, volume});
}

inline void addContainer(TestHome& home, const QString& car, const QString& group, const QString& nopos,
                         const QString& nocont)
{
    // Inward only, and tied to a pos whose subpos is 00. The pos row's own jmlcont is not touched.
    home.exec("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont) "
              "VALUES (?, ?, ?, '00', '00', ?, '20', 'GP')",
              {car, group, nopos, nocont});
}

inline void addDocumentRow(TestHome& home, const QString& car, const QString& group, const QString& nopos,
                           const QString& serirekap = QString())
{
    home.exec("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, dokno) "
              "VALUES (?, ?, ?, '00', '00', ?, '01', 'DOK1')",
              {car, group, nopos, serirekap.isEmpty() ? QVariant() : serirekap});
}
}
