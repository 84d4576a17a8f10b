#include "backupfixture.h"
#include "guitest.h"
#include "testhome.h"

#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "transfer/backupwindows/frmpindah2.h"
#include "transfer/backupwindows/ui_frmpindah2.h"
#include "transfer/backup/movedata.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSqlError>
#include <QtTest>

using namespace BackupFixture;

namespace {
// An older zov.mdb of this system in another folder: its tblKapal lacks
// pemilikkapal and has a column the working one lacks, it has a table of
// its own and no tblShipping. Two RKSPs, two ships, an invoice.
QString makeOlderDatabase(TestHome& home)
{
    QDir(home.path()).mkpath("lama");
    const QString file = home.file("lama/zov.mdb");
    Database::createFromSchema(file, Database::passwordFor(file));
    {
        QSqlDatabase db = Database::openFile(file, "older_fixture");
        QSqlQuery q(db);
        for (const char* sql :
             {"ALTER TABLE tblKapal DROP COLUMN pemilikkapal", "ALTER TABLE tblKapal ADD COLUMN kolomlama TEXT",
              "CREATE TABLE tblLamaSaja (x TEXT)", "INSERT INTO tblLamaSaja VALUES ('a')", "DROP TABLE tblShipping",
              "INSERT INTO tblHeaderPKK (car, noaju, kddok, status, nmkapal) VALUES ('OLD1', '000001', '781', '05', 'LAMA')",
              "INSERT INTO tblHeaderPKK (car, noaju, kddok, status, nmkapal) VALUES ('OLD2', '700001', '957', '01', 'LAMA')",
              "INSERT INTO tblDetilPKK (car, nodatang) VALUES ('OLD1', '000001')",
              "INSERT INTO tblDetilPKK (car, nodatang) VALUES ('OLD2', 'A1')",
              "INSERT INTO tblKapal (kdagen, regkapal, nmkapal, kolomlama) VALUES ('AG1', 'REG1', 'SATU', 'x')",
              "INSERT INTO tblKapal (kdagen, regkapal, nmkapal, kolomlama) VALUES ('AG1', 'REG2', 'DUA', 'y')",
              "INSERT INTO tblHeaderInv (NoNota) VALUES ('N1')"})
            if (!q.exec(QLatin1String(sql)))
                qFatal("%s: %s", sql, qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase("older_fixture");
    return file;
}

// Runs statements in the older database, as its installation left them.
void changeOlder(const QString& older, std::initializer_list<const char*> statements)
{
    QString failed;
    {
        QSqlDatabase db = Database::openFile(older, "older_change");
        QSqlQuery q(db);
        for (const char* sql : statements)
            if (failed.isEmpty() && !q.exec(QLatin1String(sql)))
                failed = QLatin1String(sql) + QStringLiteral(": ") + q.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase("older_change");
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

MoveData::TableResult resultOf(const QList<MoveData::TableResult>& all, const QString& table)
{
    for (const auto& r : all)
        if (r.table == table)
            return r;
    return {};
}
}

class TestMoveData : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void movesByNameAndCountsWhatWasThere();
    void failureMovesNothing();
    void rowRefusedByARuleIsLeftOutAndTold();
    void equalRowsOfTheOlderTableAllArrive();
    void documentHeldHereTakesNoOlderRows();
    void documentHeldUnderBlanksTakesNoOlderRows();
    void shipHeldHereKeepsItsOneRow_data();
    void shipHeldHereKeepsItsOneRow();
    void windowAsksThenReports();
    void textsStoredAsBytesMoveAsTexts();
    void rowsHeldWithoutTheirHeaderKeepTheDocument();
};

void TestMoveData::movesByNameAndCountsWhatWasThere()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    addDocument(home, "OLD1", "000001", "781", "01");  // already here, kept as it is
    const QStringList here = rows(home.db(), "tblHeaderPKK");
    QStringList seen;
    QStringList kapalSteps;
    QSignalSpy told(&DocumentEvents::instance(), &DocumentEvents::documentsChanged);
    const auto first = MoveData::move(older, MoveData::tables(0), [&](int place, const QString& t, int done, int rows) {
        if (done == 0) {
            QCOMPARE(place, int(seen.size()));
            seen << t;
        }
        if (t == QLatin1String("tblKapal"))
            kapalSteps << QStringLiteral("%1/%2").arg(done).arg(rows);
    });
    QCOMPARE(seen, MoveData::tables(0));
    // Told row by row, also the rows already there.
    QCOMPARE(kapalSteps, QStringList({"0/2", "1/2", "2/2"}));
    QCOMPARE(first.size(), 16);
    // The open windows and lists are told, once, that documents came.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), DocumentEvents::all());

    QVERIFY(resultOf(first, "tblShipping").missing);
    QCOMPARE(resultOf(first, "tblHeaderPKK").moved, 1);
    QCOMPARE(resultOf(first, "tblHeaderPKK").skipped, 1);
    QCOMPARE(resultOf(first, "tblDetilPKK").moved, 1);
    QCOMPARE(resultOf(first, "tblKapal").moved, 2);
    QCOMPARE(resultOf(first, "tblKapal").columnsLeftOut, QStringList({"kolomlama"}));
    QCOMPARE(resultOf(first, "tblHeaderInv").moved, 1);
    QCOMPARE(home.scalar("SELECT status FROM tblHeaderPKK WHERE car = 'OLD1'").toString(), QString("01"));
    QCOMPARE(home.scalar("SELECT kddok || nmkapal FROM tblHeaderPKK WHERE car = 'OLD2'").toString(), QString("957LAMA"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblKapal WHERE pemilikkapal IS NULL").toInt(), 2);
    QVERIFY(!home.db().tables().contains("tblLamaSaja"));
    QCOMPARE(MoveData::report(first).split("\r\n").first(), QString("tblShipping: tidak ada di data lama"));
    QVERIFY(MoveData::report(first).contains(
        "tblKapal: 2 baris dipindah, 0 baris sudah ada dan dilewati (kolom tidak dipindah: kolomlama)"));

    // A second move adds nothing: keyed rows by their key, tblKapal (no key)
    // by equal rows.
    const auto second = MoveData::move(older, MoveData::tables(1) + MoveData::tables(2));
    for (const auto& r : second)
        QCOMPARE(r.moved, 0);
    QCOMPARE(told.count(), 1);
    QCOMPARE(resultOf(second, "tblKapal").skipped, 2);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblKapal").toInt(), 2);
    QVERIFY(rows(home.db(), "tblHeaderPKK").contains(here.first()));
    QCOMPARE(home.scalar("SELECT count(*) FROM pragma_database_list WHERE name = 'lama'").toInt(), 0);
}

void TestMoveData::failureMovesNothing()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    home.exec("CREATE TRIGGER failinv BEFORE INSERT ON tblHeaderInv BEGIN SELECT RAISE(ABORT, 'ditolak'); END");
    QVERIFY_THROWS_EXCEPTION(KavError, MoveData::move(older, MoveData::tables(0)));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblKapal").toInt(), 0);  // moved before the failure, rolled back
    QCOMPARE(home.scalar("SELECT count(*) FROM pragma_database_list WHERE name = 'lama'").toInt(), 0);
    // A file that is no database of this system.
    QFile junk(home.file("junk.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    QVERIFY_THROWS_EXCEPTION(KavError, MoveData::move(home.file("junk.mdb"), MoveData::tables(1)));
}

// An older table without this one's rules can hold a row that cannot be
// held here (an arrival row without its number): that row is left out and
// told in the report, and everything else moves (seen: the whole move
// refused with "kolom tidak boleh kosong ... simpan lagi", for a row the
// clerk cannot change).
void TestMoveData::rowRefusedByARuleIsLeftOutAndTold()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    changeOlder(older, {"CREATE TABLE lepas AS SELECT * FROM tblDetilPKK", "DROP TABLE tblDetilPKK",
                         "CREATE TABLE tblDetilPKK AS SELECT * FROM lepas", "DROP TABLE lepas",
                         "INSERT INTO tblDetilPKK (car, nodatang, novoy) VALUES ('OLD1', NULL, 'V9')"});
    const auto r = MoveData::move(older, MoveData::tables(1));
    QCOMPARE(MoveData::report(r), QString("tblHeaderPKK: 2 baris dipindah, 0 baris sudah ada dan dilewati\r\n"
                                          "tblDetilPKK: 2 baris dipindah, 0 baris sudah ada dan dilewati, "
                                          "1 baris ditolak aturan tabel dan tidak dipindah"));
    QCOMPARE(home.scalar("SELECT group_concat(car || nodatang, ',') FROM (SELECT car, nodatang FROM tblDetilPKK ORDER BY car)")
                 .toString(),
             QString("OLD1000001,OLD2A1"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 2);
}

// Two equal invoice lines (and two equal ships) are two rows of the older
// installation: both arrive, the invoice still adds up, and a second move
// finds each of them here.
void TestMoveData::equalRowsOfTheOlderTableAllArrive()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    changeOlder(older, {"INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('N1', 1, 'LABUH', 500)",
                         "INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('N1', 1, 'LABUH', 500)",
                         "INSERT INTO tblKapal (kdagen, regkapal, nmkapal, kolomlama) VALUES ('AG1', 'REG2', 'DUA', 'y')"});

    const auto first = MoveData::move(older, {"tblDetilInv", "tblKapal"});
    QCOMPARE(MoveData::report(first), QString("tblDetilInv: 2 baris dipindah, 0 baris sudah ada dan dilewati\r\n"
                                              "tblKapal: 3 baris dipindah, 0 baris sudah ada dan dilewati "
                                              "(kolom tidak dipindah: kolomlama)"));
    QCOMPARE(home.scalar("SELECT sum(JumUang) FROM tblDetilInv WHERE NoNota = 'N1'").toDouble(), 1000.0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblKapal WHERE regkapal = 'REG2'").toInt(), 2);

    const auto second = MoveData::move(older, {"tblDetilInv", "tblKapal"});
    QCOMPARE(resultOf(second, "tblDetilInv").moved, 0);
    QCOMPARE(resultOf(second, "tblDetilInv").skipped, 2);
    QCOMPARE(resultOf(second, "tblKapal").moved, 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilInv").toInt(), 2);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblKapal").toInt(), 3);

    // A line held here under the invoice's number in small letters is a
    // line of that invoice (the number compares as its tables do): the
    // invoice is held here by it, the older lines are not put beside it,
    // and the line held keeps its text.
    home.exec("DELETE FROM tblDetilInv");
    home.exec("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('n1', 1, 'labuh', 500)");
    const auto third = MoveData::move(older, {"tblDetilInv"});
    QCOMPARE(resultOf(third, "tblDetilInv").moved, 0);
    QCOMPARE(resultOf(third, "tblDetilInv").skipped, 2);
    QCOMPARE(home.scalar("SELECT group_concat(NoNota || UPelayanan, ',') FROM "
                         "(SELECT NoNota, UPelayanan FROM tblDetilInv ORDER BY rowid)").toString(),
             QString("n1labuh"));
}

// A manifest, an invoice or an arrival document the working database holds
// is its own: the older database's pos rows, containers, invoice lines or
// arrival rows of it are not put into it (seen: the older pos 0001 beside
// the edited one, the older RKSP's arrival row under a JKSP of the same
// car). A document held nowhere here arrives whole, its header moved last.
void TestMoveData::documentHeldHereTakesNoOlderRows()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    {
        QSqlDatabase db = Database::openFile(older, "older_held");
        QSqlQuery q(db);
        for (const char* car : {"HELD", "NEW"}) {
            q.prepare("INSERT INTO tblInManHeader (car, status) VALUES (?, '00')");
            q.addBindValue(QString::fromLatin1(car));
            QVERIFY(q.exec());
            for (const char* pos : {"0001", "0002"}) {
                q.prepare("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, bruto) "
                          "VALUES (?, '01', ?, '0000', '0000', 12.5)");
                q.addBindValue(QString::fromLatin1(car));
                q.addBindValue(QString::fromLatin1(pos));
                QVERIFY(q.exec());
            }
            q.prepare("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
                      "VALUES (?, '01', '0001', '0000', '0000', 'MSKU0000001')");
            q.addBindValue(QString::fromLatin1(car));
            QVERIFY(q.exec());
        }
        QVERIFY(q.exec("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('N1', 1, 'LABUH', 500)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("older_held");
    home.exec("INSERT INTO tblInManHeader (car, status) VALUES ('held', '00')");
    home.exec("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, bruto) "
              "VALUES ('held', '01', '0001', '0000', '0000', 99)");
    home.exec("INSERT INTO tblHeaderInv (NoNota) VALUES ('N1')");
    home.exec("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('N1', 1, 'LABUH', 700)");
    addDocument(home, "OLD1", "700009", "957", "01");

    const auto r = MoveData::move(older, MoveData::tables(0));
    QCOMPARE(resultOf(r, "tblInManDetil").moved, 2);
    QCOMPARE(resultOf(r, "tblInManDetil").skipped, 2);
    QCOMPARE(resultOf(r, "tblInManContainer").moved, 1);
    QCOMPARE(resultOf(r, "tblDetilInv").moved, 0);
    QCOMPARE(home.scalar("SELECT group_concat(car || nopos || bruto, ',') FROM "
                         "(SELECT car, nopos, bruto FROM tblInManDetil ORDER BY rowid)").toString(),
             QString("held000199.0,NEW000112.5,NEW000212.5"));
    QCOMPARE(home.scalar("SELECT group_concat(car, ',') FROM tblInManContainer").toString(), QString("NEW"));
    QCOMPARE(home.scalar("SELECT group_concat(JumUang, ',') FROM tblDetilInv").toString(), QString("700.0"));
    QCOMPARE(home.scalar("SELECT group_concat(car, ',') FROM (SELECT car FROM tblInManHeader ORDER BY car)").toString(),
             QString("held,NEW"));
    QCOMPARE(home.scalar("SELECT group_concat(car || kddok, ',') FROM (SELECT car, kddok FROM tblHeaderPKK ORDER BY car)")
                 .toString(),
             QString("OLD1957,OLD2957"));
    QCOMPARE(home.scalar("SELECT group_concat(car || nodatang, ',') FROM (SELECT car, nodatang FROM tblDetilPKK ORDER BY car)")
                 .toString(),
             QString("OLD1700009,OLD2A1"));
}

// A ship the working database holds (the agent's register), changed here
// since it came (its PPKB cycle code, its name): the older database's row of
// it is not put beside it as a second ship of that register. The other
// agent's ship of the same register, and a ship new here, arrive.
void TestMoveData::shipHeldHereKeepsItsOneRow_data()
{
    // The ship of AG1 and REG1 as the working database holds it: in other
    // letters, or with the blanks another installation stored around its
    // agent's code or its register.
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("shipRegister");
    QTest::newRow("other letters") << "ag1" << "reg1";
    QTest::newRow("blanks around the agent") << " AG1 " << "REG1";
    QTest::newRow("blank after both") << "AG1 " << "REG1 ";
    QTest::newRow("blank before the register") << "ag1" << " reg1";
}

void TestMoveData::shipHeldHereKeepsItsOneRow()
{
    QFETCH(QString, agent);
    QFETCH(QString, shipRegister);
    TestHome home;
    const QString older = makeOlderDatabase(home);
    changeOlder(older, {"INSERT INTO tblKapal (kdagen, regkapal, nmkapal) VALUES ('AG2', 'REG1', 'SATU LAIN')"});
    home.exec("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, isfree) VALUES (?, ?, 'SATU BARU', '02')",
              {agent, shipRegister});
    const QStringList held = rows(home.db(), "tblKapal");

    const auto r = MoveData::move(older, MoveData::tables(2));
    QCOMPARE(resultOf(r, "tblKapal").moved, 2);
    QCOMPARE(resultOf(r, "tblKapal").skipped, 1);
    QCOMPARE(home.scalar("SELECT group_concat(kdagen || '/' || regkapal || '/' || nmkapal || '/' || ifnull(isfree, '-'), ',') "
                         "FROM (SELECT * FROM tblKapal ORDER BY rowid)").toString(),
             agent + "/" + shipRegister + "/SATU BARU/02,AG1/REG2/DUA/-,AG2/REG1/SATU LAIN/-");
    QVERIFY(rows(home.db(), "tblKapal").contains(held.first()));
}

void TestMoveData::windowAsksThenReports()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    DialogScript script;
    frmPindah2 w;
    auto* path = w.widgets().txtDirectory;
    w.cmdPindah_Click();
    QCOMPARE(script.prompts(), QStringList({"Direktori Zezaz Sodravemi tidak valid."}));

    script.clear();
    script.answer(older);
    w.cmdGetDirectory_Click();
    QCOMPARE(path->text(), older);
    script.answer(QString());  // a cancelled dialog keeps the path
    w.cmdGetDirectory_Click();
    QCOMPARE(path->text(), older);

    auto* versi = w.widgets().cboVersi;
    versi->setCurrentIndex(0);
    w.cboVersi_Click();
    auto* data = w.widgets().cbotable;
    QCOMPARE(data->count(), 2);
    versi->setCurrentIndex(4);
    w.cboVersi_Click();
    QCOMPARE(data->count(), 4);
    // A version offers its data; none is chosen for the clerk ("All" would
    // move every table), and "Ya" without a choice moves nothing.
    QCOMPARE(data->currentIndex(), -1);
    script.clear();
    script.answer(0);  // "Ya"
    w.cmdPindah_Click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblShipping").toInt() + home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(),
             0);
    data->setCurrentIndex(1);  // "Data RKSP"

    script.clear();
    script.answer(1);  // "Tidak"
    w.cmdPindah_Click();
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 0);

    script.clear();
    script.answer(0);  // "Ya"
    w.cmdPindah_Click();
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().prompt, QString("tblHeaderPKK: 2 baris dipindah, 0 baris sudah ada dan dilewati\r\n"
                                           "tblDetilPKK: 2 baris dipindah, 0 baris sudah ada dan dilewati"));
    QCOMPARE(w.widgets().lblTabel->text(), QString("Selesai!"));
    // The bar went row by row through the last table.
    QCOMPARE(w.widgets().barProses->maximum(), 2);
    QCOMPARE(w.widgets().barProses->value(), 2);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPKK").toInt(), 2);

    // A typed path is the one moved from.
    path->setText(home.file("lama/tidakada.mdb"));
    script.clear();
    w.cmdPindah_Click();
    QCOMPARE(script.prompts(), QStringList({"Direktori Zezaz Sodravemi tidak valid."}));
}


// An older file may hold texts as bytes (BLOBs): they are moved as the texts
// they are, UTF-8 or else Windows-1252. The RKSP held here by that number
// takes no second header beside it (a BLOB car was another key), and the
// other RKSP is found by its number (a BLOB car was found by none).
void TestMoveData::textsStoredAsBytesMoveAsTexts()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    changeOlder(older, {"UPDATE tblHeaderPKK SET car = CAST(car AS BLOB), nmkapal = CAST(nmkapal AS BLOB)",
                         "UPDATE tblHeaderPKK SET nmkapal = X'4B4150414C20C9' WHERE car = CAST('OLD2' AS BLOB)",
                         "UPDATE tblDetilPKK SET car = CAST(car AS BLOB), nodatang = CAST(nodatang AS BLOB)"});
    addDocument(home, "OLD1", "000001", "781", "01");
    const QStringList here = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK");
    const auto moved = MoveData::move(older, MoveData::tables(0));
    QCOMPARE(resultOf(moved, "tblHeaderPKK").moved, 1);
    QCOMPARE(resultOf(moved, "tblHeaderPKK").skipped, 1);
    QCOMPARE(resultOf(moved, "tblDetilPKK").moved, 1);
    QCOMPARE(home.scalar("SELECT group_concat(car || '|' || nmkapal || '|' || typeof(car) || typeof(nmkapal), ',') "
                         "FROM (SELECT * FROM tblHeaderPKK ORDER BY car)").toString(),
             QString::fromUtf8("OLD1|KAPAL CONTOH|texttext,OLD2|KAPAL \u00C9|texttext"));
    QCOMPARE(home.scalar("SELECT group_concat(car || '|' || nodatang || '|' || typeof(car) || typeof(nodatang), ',') "
                         "FROM (SELECT * FROM tblDetilPKK ORDER BY car)").toString(),
             QString("OLD1|000001|texttext,OLD2|A1|texttext"));
    for (const QString& row : here)
        QVERIFY(QStringList(rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK")).contains(row));
}

// Rows an older database left here without their header (a pos of manifest
// X, an arrival row of RKSP OLD2, a line of invoice N1, a line of PPKB
// AG1-000001) hold their document: the older manifest X, RKSP OLD2, invoice
// N1 and PPKB AG1-000001 are not moved in to join them (seen: two pos 0001
// under one moved header; an invoice adding up the lines of two).
void TestMoveData::rowsHeldWithoutTheirHeaderKeepTheDocument()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    changeOlder(older, {"INSERT INTO tblInManHeader (car, status) VALUES ('X', '00')",
                         "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, bruto) "
                         "VALUES ('X', '01', '0001', '0000', '0000', 12.5)",
                         "INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('N1', 1, 'LABUH', 500)",
                         "INSERT INTO tblHeaderPPKB (noaju) VALUES ('AG1-000001')",
                         "INSERT INTO tblDetilPPKB (noaju, id_rec, satuan) VALUES ('AG1-000001', 1, 'LAMA')"});
    home.exec("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, bruto) "
              "VALUES ('x', '01', '0001', '0000', '0000', 99)");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang) VALUES ('OLD2', 'B9')");
    home.exec("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('n1', 2, 'TAMBAT', 700)");
    home.exec("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan) VALUES ('ag1-000001', 5, 'SINI')");
    const auto r = MoveData::move(older, MoveData::tables(0));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderInv").toInt(), 0);
    QCOMPARE(home.scalar("SELECT group_concat(NoNota || JumUang, ',') FROM tblDetilInv").toString(), QString("n1700.0"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderPPKB").toInt(), 0);
    QCOMPARE(home.scalar("SELECT group_concat(noaju || satuan, ',') FROM tblDetilPPKB").toString(), QString("ag1-000001SINI"));
    QCOMPARE(home.scalar("SELECT group_concat(car || nopos || bruto, ',') FROM tblInManDetil").toString(),
             QString("x000199.0"));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 0);
    QCOMPARE(home.scalar("SELECT group_concat(car || nodatang, ',') FROM (SELECT car, nodatang FROM tblDetilPKK ORDER BY car)")
                 .toString(),
             QString("OLD1000001,OLD2B9"));
    QCOMPARE(home.scalar("SELECT group_concat(car, ',') FROM tblHeaderPKK").toString(), QString("OLD1"));
    QCOMPARE(resultOf(r, "tblInManHeader").skipped, 1);
}

// A document number held here with blanks around it, as an older
// database or another installation stored it, is the same document: the
// older RKSP, manifest or invoice of that number is not put beside it.
void TestMoveData::documentHeldUnderBlanksTakesNoOlderRows()
{
    TestHome home;
    const QString older = makeOlderDatabase(home);
    changeOlder(older, {"INSERT INTO tblInManHeader (car, status) VALUES ('M1', '00')",
                         "INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos) VALUES ('M1', '01', '0001', '0000', '0000')",
                         "INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES ('N1 ', 1, 'LABUH', 500)"});
    home.exec("INSERT INTO tblHeaderPKK (car, noaju, kddok, status) VALUES (' old1', '000001', '781', '00')");
    home.exec("INSERT INTO tblDetilPKK (car, nodatang) VALUES (' old1', '000001')");
    home.exec("INSERT INTO tblInManHeader (car, status) VALUES ('M1  ', '00')");
    home.exec("INSERT INTO tblHeaderInv (NoNota) VALUES (' N1')");
    const QStringList before = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK")
        + rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil") + rows(home.db(), "tblHeaderInv")
        + rows(home.db(), "tblDetilInv");

    const auto r = MoveData::move(older, {"tblHeaderPKK", "tblDetilPKK", "tblInManDetil", "tblInManHeader",
                                          "tblHeaderInv", "tblDetilInv"});
    // OLD2 (a JKSP held nowhere here) arrives; nothing of OLD1, M1 or N1.
    QCOMPARE(resultOf(r, "tblHeaderPKK").moved, 1);
    QCOMPARE(resultOf(r, "tblDetilPKK").moved, 1);
    for (const char* t : {"tblInManDetil", "tblInManHeader", "tblHeaderInv", "tblDetilInv"})
        QCOMPARE(resultOf(r, t).moved, 0);
    QCOMPARE(home.scalar("SELECT group_concat(car, ',') FROM (SELECT car FROM tblHeaderPKK ORDER BY car)").toString(),
             QString(" old1,OLD2"));
    const QStringList after = rows(home.db(), "tblHeaderPKK") + rows(home.db(), "tblDetilPKK")
        + rows(home.db(), "tblInManHeader") + rows(home.db(), "tblInManDetil") + rows(home.db(), "tblHeaderInv")
        + rows(home.db(), "tblDetilInv");
    QCOMPARE(after.size(), before.size() + 2);
    for (const QString& row : before)
        QVERIFY(after.contains(row));
}

QTEST_MAIN(TestMoveData)
#include "test_move_data.moc"
