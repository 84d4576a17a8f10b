// The pos list's statements, the consolidation list and report, and the two
// consolidation files, against a small manifest.
#include "failingfiles.h"
#include "othercopymeanwhile.h"
#include "testhome.h"

#include "common/data/sqllistmodel.h"
#include "manifest/lists/consolidation.h"
#include "manifest/lists/manifestbrowselist.h"
#include "manifest/lists/manifestposlist.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {
const QString kCar = QStringLiteral("04030012345620130314000123");
const QString kOther = QStringLiteral("04030012345620130315000124");

QList<QStringList> rows(const ListStatement& s)
{
    QSqlQuery q = Database::exec(s.ordered(), s.binds);
    QList<QStringList> out;
    while (q.next())
        out << ManifestPosList::cells(q.record());
    return out;
}

QStringList firstColumns(const ListStatement& s, int a = 0, int b = 3)
{
    QStringList out;
    for (const QStringList& r : rows(s))
        out << r.at(a) + u'/' + r.at(b);
    return out;
}

void addPos(TestHome& home, const QString& car, const QString& grup, const QString& nopos, const QString& subpos,
            const QVariant& nobl, const QVariant& tgbl, const QVariant& jmlcont = 1)
{
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, dpelmuat, "
                             "dpelbkr, kpbcmuat, kpbcbkr, bruto, volume, jmlcont) VALUES (?, ?, ?, ?, '', ?, ?, 'SGSIN', "
                             "'IDTPP', '040300', '040300', 12.5, 3, ?)"),
              {car, grup, nopos, subpos, nobl, tgbl, jmlcont});
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

class TestManifestListsCore : public QObject
{
    Q_OBJECT
private slots:
    void posListOrdersAndGroups();
    void posListFilter_data();
    void posListFilter();
    void posListCellsAndFind();
    void browseFindWithCase();
    void consolidationList();
    void consolidationReport();
    void consolidationFilesGolden();
    void consolidationFilesOfOneMoment();
    void consolidationFieldEdges();
    void consolidationRefusals();
    void consolidationFilesLeaveTheFolderAlone();
};

void TestManifestListsCore::posListOrdersAndGroups()
{
    TestHome home;
    addPos(home, kCar, QStringLiteral("02I"), QStringLiteral("0001"), QString(), QStringLiteral("BL3"), QStringLiteral("01/02/2013"));
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0002"), QString(), QStringLiteral("BL2"), QStringLiteral("01/02/2013"));
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("02"), QStringLiteral("BL1B"), QVariant());
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"), QStringLiteral("BL1A"), QVariant());
    addPos(home, kOther, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QStringLiteral("X"), QVariant());
    // The first list: group, then pos, sub-pos; other manifests left out.
    QCOMPARE(firstColumns(ManifestPosList::full(true, kCar), 4, 3),
             (QStringList{"BL1A/01I", "BL1B/01I", "BL2/01I", "BL3/02I"}));
    // A group chosen lists that group only, by pos.
    QCOMPARE(firstColumns(ManifestPosList::group(true, kCar, QStringLiteral("02I - D - Barang Import angkut lanjut")), 4, 3),
             QStringList{"BL3/02I"});
    // "&Refresh": every group, by pos first.
    QCOMPARE(firstColumns(ManifestPosList::refreshed(true, kCar), 4, 3),
             (QStringList{"BL3/02I", "BL1A/01I", "BL1B/01I", "BL2/01I"}));
    // A car that names no manifest lists nothing.
    QVERIFY(rows(ManifestPosList::full(true, QString())).isEmpty());
}

void TestManifestListsCore::posListFilter_data()
{
    QTest::addColumn<QStringList>("boxes");  // nobl, asal, angkut, bongkar, akhir, pos1, pos2, group
    QTest::addColumn<QStringList>("bls");
    const QString g1 = QStringLiteral("01I - D - Barang Import untuk diselesaikan di KPBC setempat");
    QTest::newRow("all blank: the group named") << QStringList{"", "", "", "", "", "", "", g1}
                                                << QStringList{"BL-5", "BL-9", "O'HARA 12", "BL-12B", "BL_13"};
    // A pos number stored with a blank after it is in the range all the same.
    QTest::newRow("pos 5 to 12") << QStringList{"", "", "", "", "", "5", "12", g1}
                                 << QStringList{"BL-5", "BL-9", "O'HARA 12", "BL-12B"};
    QTest::newRow("pos 12 to 12") << QStringList{"", "", "", "", "", "12", "12", g1}
                                  << QStringList{"O'HARA 12", "BL-12B"};
    QTest::newRow("only the first pos box") << QStringList{"", "", "", "", "", "5", "", g1}
                                            << QStringList{"BL-5", "BL-9", "O'HARA 12", "BL-12B", "BL_13"};
    QTest::newRow("quote typed") << QStringList{"O'HA", "", "", "", "", "", "", g1} << QStringList{"O'HARA 12"};
    QTest::newRow("underscore as it stands") << QStringList{"L_1", "", "", "", "", "", "", g1} << QStringList{"BL_13"};
    QTest::newRow("other group") << QStringList{"", "", "", "", "", "", "", "02I - D - Barang Import angkut lanjut"}
                                 << QStringList{"BL-4"};
    QTest::newRow("port box") << QStringList{"", "SGS", "", "", "", "", "", g1}
                              << QStringList{"BL-5", "BL-9", "O'HARA 12", "BL-12B", "BL_13"};
    QTest::newRow("port box no match") << QStringList{"", "", "XX", "", "", "", "", g1} << QStringList{};
}

void TestManifestListsCore::posListFilter()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, bls);
    TestHome home;
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0005"), QString(), QStringLiteral("BL-5"), QVariant());
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0009"), QString(), QStringLiteral("BL-9"), QVariant());
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0012"), QString(), QStringLiteral("O'HARA 12"), QVariant());
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0013"), QString(), QStringLiteral("BL_13"), QVariant());
    addPos(home, kCar, QStringLiteral("02I"), QStringLiteral("0004"), QString(), QStringLiteral("BL-4"), QVariant());
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0012 "), QString(), QStringLiteral("BL-12B"), QVariant());
    ManifestPosFilter f{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6], boxes[7]};
    const ListStatement c = ManifestPosList::conditions(f);
    // What was typed travels bound, never inside the statement.
    for (const QString& typed : boxes)
        if (!typed.trimmed().isEmpty())
            QVERIFY(!c.sql.contains(typed.trimmed().left(3)));
    QStringList got;
    for (const QStringList& r : rows(ManifestPosList::filtered(true, kCar, c)))
        got << r.at(4);
    QCOMPARE(got, bls);
}

void TestManifestListsCore::posListCellsAndFind()
{
    TestHome home;
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QStringLiteral("Kapal BL"), QStringLiteral("05/04/2019"));
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0002"), QString(), QVariant(), QStringLiteral("05/04/2019"), QVariant());
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0003"), QString(), QStringLiteral("KAPAL"), QStringLiteral("2019-04-06"), 3);
    const QList<QStringList> r = rows(ManifestPosList::full(true, kCar));
    QCOMPARE(r.size(), 3);
    QCOMPARE(r[0], (QStringList{"0001", "", "", "01I", "Kapal BL", "05/04/2019", "SGSIN", "IDTPP", "040300", "040300",
                                "12.5", "3", "1"}));
    // No B/L number: no B/L date; a Null count stays empty.
    QCOMPARE(r[1].at(5), QString());
    QCOMPARE(r[1].at(12), QString());
    QCOMPARE(r[2].at(5), QStringLiteral("06/04/2019"));
    // The find compares with case: "kapal" is sought as KAPAL.
    SqlListModel model;
    model.setColumns(ManifestPosList::columns(), &ManifestPosList::cells, QStringLiteral("rid"));
    const ListStatement s = ManifestPosList::full(true, kCar);
    model.setStatement(QString::fromLatin1(Database::kMainConnection), s);
    const ListStatement find = ManifestPosList::findCondition(QStringLiteral("kapal"));
    QCOMPARE(model.findRow(find.sql, find.binds, 0), 2);
    // The row's search text: first column, then each column and a blank.
    const ListStatement joined = ManifestPosList::findCondition(QStringLiteral("0003  01I "));
    QCOMPARE(model.findRow(joined.sql, joined.binds, 0), 2);
    const ListStatement next = ManifestPosList::findCondition(QStringLiteral("SGSIN"));
    QCOMPARE(model.findRow(next.sql, next.binds, 1), 1);
    QCOMPARE(model.findRow(next.sql, next.binds, 3), -1);
    // A B/L date an older installation stored as yyyymmdd: the day it names.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = '20190407' WHERE nopos = '0003'"));
    QCOMPARE(rows(ManifestPosList::full(true, kCar))[2].at(5), QStringLiteral("07/04/2019"));
}

void TestManifestListsCore::browseFindWithCase()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, lengkap, nmangk, kodeagen) VALUES (?, -1, 'Kapal Biru', 'XAG0001'), "
                             "(?, 0, 'KAPAL MERAH', NULL)"),
              {kCar, kOther});
    SqlListModel model;
    model.setColumns(ManifestBrowseList::columns(), &ManifestBrowseList::cells, QStringLiteral("car"));
    const ListStatement s = ManifestBrowseList::full(true);
    model.setStatement(QString::fromLatin1(Database::kMainConnection), s);
    auto find = [&](const QString& text, int from = 0) {
        const ListStatement c = ManifestBrowseList::findCondition(text);
        return model.findRow(c.sql, c.binds, from);
    };
    QCOMPARE(find(QStringLiteral("kapal")), 1);
    QCOMPARE(find(QStringLiteral("14-03-2013 | 000123AG0001 ")), 0);
    QCOMPARE(find(QStringLiteral("EDIT ")), 1);
    QCOMPARE(find(QStringLiteral("READY"), 1), -1);
    QCOMPARE(model.rowTexts(1).at(1), QStringLiteral("-"));
}

void TestManifestListsCore::consolidationList()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner) VALUES ('ABC', 'Some Partner'), ('ABCD', 'Long Code')"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, old_nopos, nobl, kodeagen) VALUES "
                             "(?, '01I', '0003', '0001', 'BL3', 'ABC'), (?, '01I', '0001', NULL, 'BL1', NULL), "
                             "(?, '01I', '0002', '0007', 'BL2', 'ZZZ'), (?, '01I', '0009', NULL, 'BL9', 'ABCD'), "
                             "(?, '01I', '0001', NULL, 'X', 'ABC')"),
              {kCar, kCar, kCar, kCar, kOther});
    QCOMPARE(Consolidation::cars(QStringLiteral("tblinmandetil")), (QStringList{kCar, kOther}));
    QCOMPARE(Consolidation::partners(), (QStringList{"Semua", "ABC - Some Partner", "ABCD - Long Code"}));
    auto cells = [](const ListStatement& s) {
        QSqlQuery q = Database::exec(s.ordered(), s.binds);
        QStringList out;
        while (q.next())
            out << Consolidation::cells(q.record()).join(u'|');
        return out;
    };
    // The car's rows by pos; the earlier number is the pos's own without
    // one; no partner, or an unknown one, leaves the name empty.
    QCOMPARE(cells(Consolidation::list(QStringLiteral("tblinmandetil"), kCar)),
             (QStringList{"|1|BL1|0001|0001||", "|2|BL2|0007|0002|ZZZ|", "|3|BL3|0001|0003|ABC|Some Partner",
                          "|4|BL9|0009|0009|ABCD|Long Code"}));
    // A partner by the first three characters of its entry; rows as stored.
    QCOMPARE(cells(Consolidation::partnerList(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("ABC - Some Partner"))),
             QStringList{"|1|BL3|0001|0003|ABC|Some Partner"});
    QCOMPARE(cells(Consolidation::partnerList(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("ABCD - Long Code"))),
             QStringList{"|1|BL3|0001|0003|ABC|Some Partner"});
    QCOMPARE(cells(Consolidation::partnerList(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("Semua"))).size(), 4);
    QCOMPARE(cells(Consolidation::partnerList(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("Semua"))).first(),
             QStringLiteral("|1|BL3|0001|0003|ABC|Some Partner"));
    // A car with a quote is a value like any other.
    QVERIFY(cells(Consolidation::list(QStringLiteral("tblinmandetil"), QStringLiteral("04'03"))).isEmpty());
    // A partner code another installation stored with blanks around it or in
    // other letters, on the pos or in the partners table, is the partner's:
    // the pos shows the partner's name and is listed for the partner; the
    // code stays as stored.
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner) VALUES (' XY', 'Blank Partner'), ('XY2', 'Other')"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, old_nopos, nobl, kodeagen) VALUES "
                             "(?, '01I', '0002', NULL, 'BL-XY', 'xy '), (?, '01I', '0003', NULL, 'BL-XY2', 'XY2')"),
              {kOther, kOther});
    QCOMPARE(cells(Consolidation::list(QStringLiteral("tblinmandetil"), kOther)),
             (QStringList{"|1|X|0001|0001|ABC|Some Partner", "|2|BL-XY|0002|0002|xy |Blank Partner",
                          "|3|BL-XY2|0003|0003|XY2|Other"}));
    for (const char* entry : {" XY - Blank Partner", "XY - x", "xy  - x"})
        QCOMPARE(cells(Consolidation::partnerList(QStringLiteral("tblinmandetil"), kOther, QString::fromLatin1(entry))),
                 QStringList{"|1|BL-XY|0002|0002|xy |Blank Partner"});
}

// The report of a car's list, exported as text and compared with its golden file.
void TestManifestListsCore::consolidationReport()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tbl_shipping (kode, partner) VALUES ('ABC', 'Some Partner')"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, old_nopos, nobl, kodeagen) VALUES "
                             "(?, '01I', '0002', '0001', 'BL-A', 'ABC'), (?, '01I', '0001', NULL, 'BL-B', 'QQQ')"),
              {kCar, kCar});
    int count = -1;
    const Report r = Consolidation::report(Consolidation::list(QStringLiteral("tblinmandetil"), kCar), true,
                                           QDate(2015, 1, 9), &count);
    QCOMPARE(count, 2);
    QCOMPARE(r.title(), QStringLiteral("Priview Konsolidasi Manifest "));
    const QString text = r.toText();
    QFile golden(QFINDTESTDATA("data/konsolidasi_report.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(text, QString::fromUtf8(golden.readAll()));
    // The report's date names its month in the program's language.
    const QString december = Consolidation::report(Consolidation::list(QStringLiteral("tblinmandetil"), kCar), true,
                                                   QDate(2026, 12, 14)).toText();
    QVERIFY2(december.contains(QStringLiteral("14 - Des - 2026")), qPrintable(december));
    // A partner without pos in the manifest gives no rows.
    Consolidation::report(Consolidation::partnerList(QStringLiteral("tblinmandetil"), kCar, QStringLiteral("ZZZ - x")),
                          false, QDate(2015, 1, 9), &count);
    QCOMPARE(count, 0);
}

// Two pos, one with a Null B/L date, and their containers, byte for byte.
void TestManifestListsCore::consolidationFilesGolden()
{
    TestHome home;
    home.exec(QStringLiteral(
                  "INSERT INTO tblInManDetil (car, kdgrup, nopos, old_nopos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, "
                  "angkutke, nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, jmlcont, "
                  "jmlkemas, jnkemas, merkkemas, urbrg, bruto, volume) VALUES "
                  "(?, '01I', '0002', '0001', 'SGSIN', 'IDTPP', '040300', '040300', 'REG1', '01', 'BL-2', NULL, 'SHIPPER B', "
                  "' ALAMAT B', 'CONSIGNEE B', 'JL B', 'NOTIFY B', 'JL N', 'MOTHER', 0, NULL, 'PK', 'NO MARKS', "
                  "'SPARE PARTS', 1.25, 0.5), "
                  "(?, '01I', '0001', NULL, 'HKHKG', 'IDTPP', '040300', '040300', 'REG2', '02', 'BL-1', '05/04/2019', "
                  "'SHIPPER A', 'ALAMAT A', 'CONSIGNEE A', 'JL A', 'NOTIFY A', 'JL NA', NULL, 3, 120, 'CT', "
                  "'MARK' || char(13) || char(10) || 'LINE 2 ', ' TEXTILES', 12.5, 1.25)"),
              {kCar, kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nourut, nocont, ukcont, tipecont) VALUES "
                             "(?, '01I', '0001', 2, 'MSCU1234565', '40', 'F'), (?, '01I', '0001', 1, 'TGHU0000001', '20', 'L'), "
                             "(?, '01I', '0009', 1, 'XXXX', '20', 'F')"),
              {kCar, kCar, kOther});
    const QString before = home.scalar(QStringLiteral("SELECT group_concat(ifnull(old_nopos, '-') || nopos) FROM tblInManDetil")).toString();
    const QString base = home.file(QStringLiteral("KONSOL"));
    KonsolFiles::write(kCar, base);
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), readFile(QFINDTESTDATA("data/KONSOL_detil.txt")));
    QCOMPARE(readFile(base + QStringLiteral("_cont.txt")), readFile(QFINDTESTDATA("data/KONSOL_cont.txt")));
    for (const QByteArray& line : readFile(base + QStringLiteral("_detil.txt")).split('\n'))
        if (!line.isEmpty())
            QCOMPARE(line.size(), 713);
    // Only read: the pos rows are as they were.
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(ifnull(old_nopos, '-') || nopos) FROM tblInManDetil")).toString(),
             before);
    QCOMPARE(KonsolFiles::message(base), QStringLiteral("File Create : KONSOL _detil.txt dan  KONSOL_cont.txt"));
    QCOMPARE(KonsolFiles::message(QStringLiteral("/x/MY_FILE")),
             QStringLiteral("File Create : MY_FILE _detil.txt dan  MY_FILE_cont.txt"));
    // Files of those names are replaced; no temporary file stays behind.
    KonsolFiles::write(kOther, base);
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), QByteArray());
    QCOMPARE(readFile(base + QStringLiteral("_cont.txt")), QByteArray("01I00091   XXXX             20F\r\n"));
    QCOMPARE(QDir(home.path()).entryList({QStringLiteral("KONSOL*")}, QDir::Files).size(), 2);
    // One of the pair cannot take its place (a folder of its name that is
    // not empty): neither file changes, and nothing is left beside them.
    const QByteArray detailBefore = readFile(base + QStringLiteral("_detil.txt"));
    QVERIFY(QFile::remove(base + QStringLiteral("_cont.txt")));
    QVERIFY(QDir().mkpath(base + QStringLiteral("_cont.txt/x")));
    QVERIFY_THROWS_EXCEPTION(KavError, KonsolFiles::write(kCar, base));
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), detailBefore);
    QCOMPARE(QDir(home.path()).entryList({QStringLiteral("KONSOL*")}, QDir::Files), QStringList{"KONSOL_detil.txt"});

    // A disk that refuses any write of the pair: the full disk is told and
    // both files stay as they were.
    QVERIFY(QDir(base + QStringLiteral("_cont.txt")).removeRecursively());
    QString told;
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            FailingFiles::putFile(base + QStringLiteral("_detil.txt"), QByteArray("old detail\r\n"));
            FailingFiles::putFile(base + QStringLiteral("_cont.txt"), QByteArray("old containers\r\n"));
            told.clear();
        },
        [&] {
            try {
                KonsolFiles::write(kCar, base);
            } catch (const KavError& e) {
                told = e.description();
            }
        },
        [&](int) {
            QVERIFY2(FailingFiles::tellsDiskFull(told), qPrintable(told));
            QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), QByteArray("old detail\r\n"));
            QCOMPARE(readFile(base + QStringLiteral("_cont.txt")), QByteArray("old containers\r\n"));
            QCOMPARE(QDir(home.path()).entryList({QStringLiteral("KONSOL*")}, QDir::Files).size(), 2);
        });
    QCOMPARE(points, 4);  // each file's write and sync
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), readFile(QFINDTESTDATA("data/KONSOL_detil.txt")));
}

void TestManifestListsCore::consolidationFieldEdges()
{
    TestHome home;
    QSqlRecord r = Database::exec(QStringLiteral("SELECT * FROM tblInManDetil")).record();
    auto set = [&](const char* column, const QVariant& v) { r.setValue(QLatin1String(column), v); };
    set("car", kCar);
    set("nopos", QStringLiteral("0001"));
    set("nmshipper", QString(45, u'S'));
    set("jmlcont", 99999);
    set("jmlkemas", 99999999);
    set("bruto", 12.5);
    set("volume", 1.25);
    set("tgbl", QStringLiteral("2019-04-05"));
    const QString line = KonsolFiles::detailLine(r);
    QCOMPARE(line.size(), 712);
    QCOMPARE(line.mid(79, 40), QString(40, u'S'));               // cut at its width
    // A name typed on two lines: CR and LF each a blank, as in every
    // fixed-width file.
    set("nmshipper", QStringLiteral("PT A\r\nB"));
    QCOMPARE(KonsolFiles::detailLine(r).mid(79, 8), QStringLiteral("PT A  B "));
    set("nmshipper", QString(45, u'S'));
    QCOMPARE(line.mid(71, 8), QStringLiteral("20190405"));
    // The B/L date in the forms stored: the pos page's, a one-digit day,
    // and the yyyymmdd an older installation left.
    for (const auto& [stored, written] : {std::pair{"05/04/2019", "20190405"}, std::pair{"5/4/2019", "20190405"},
                                          std::pair{"20190405", "20190405"}}) {
        set("tgbl", QString::fromLatin1(stored));
        QCOMPARE(KonsolFiles::detailLine(r).mid(71, 8), QString::fromLatin1(written));
    }
    QCOMPARE(line.mid(369, 5), QStringLiteral("99999"));
    QCOMPARE(line.mid(374, 8), QStringLiteral("99999999"));
    QCOMPARE(line.mid(674, 17), QStringLiteral("00000000000125000"));
    QCOMPARE(line.mid(691, 21), QStringLiteral("000000000000000012500"));
    // Nulls: no B/L date 20000101, no package count 00000000, a container
    // count and measures never filled stay blank.
    set("tgbl", QVariant());
    set("jmlcont", QVariant());
    set("jmlkemas", QVariant());
    set("bruto", QVariant());
    set("volume", QVariant());
    const QString nulls = KonsolFiles::detailLine(r);
    QCOMPARE(nulls.size(), 712);
    QCOMPARE(nulls.mid(71, 8), QStringLiteral("20000101"));
    QCOMPARE(nulls.mid(369, 5), QString(5, u' '));
    QCOMPARE(nulls.mid(374, 8), QStringLiteral("00000000"));
    QCOMPARE(nulls.mid(674, 38), QString(38, u' '));
    // A B/L date a file split stored as one blank, and counts stored as
    // blank text, hold no value, as Null: the line keeps its width.
    set("tgbl", QStringLiteral(" "));
    set("jmlcont", QStringLiteral(""));
    set("jmlkemas", QStringLiteral("  "));
    const QString blanks = KonsolFiles::detailLine(r);
    QCOMPARE(blanks.size(), 712);
    QCOMPARE(blanks.mid(71, 8), QStringLiteral("20000101"));
    QCOMPARE(blanks.mid(369, 5), QString(5, u' '));
    QCOMPARE(blanks.mid(374, 8), QStringLiteral("00000000"));
}

// Another copy deletes pos 0001 (0002 takes its number, its containers
// with it) between the reading of the pos and of the containers: the pair
// is still of one moment, not pos numbers of before beside containers of after.
void TestManifestListsCore::consolidationFilesOfOneMoment()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, nobl, jmlcont) VALUES "
                             "(?, '01I', '0001', 'BL-1', 1), (?, '01I', '0002', 'BL-2', 1)"),
              {kCar, kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nourut, nocont, ukcont, tipecont) VALUES "
                             "(?, '01I', '0001', 1, 'AAAU1111111', '20', 'F'), (?, '01I', '0002', 1, 'BBBU2222222', '40', 'F')"),
              {kCar, kCar});
    const QString base = home.file(QStringLiteral("KONSOL"));
    KonsolFiles::write(kCar, base);
    const QByteArray detail = readFile(base + QStringLiteral("_detil.txt"));
    const QByteArray containers = readFile(base + QStringLiteral("_cont.txt"));
    {
        OtherCopyMeanwhile other("tblInManContainer", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            for (const char* table : {"tblInManDetil", "tblInManContainer"})
                if (!q.exec(QStringLiteral("DELETE FROM %1 WHERE nopos = '0001'").arg(QLatin1String(table)))
                    || !q.exec(QStringLiteral("UPDATE %1 SET nopos = '0001' WHERE nopos = '0002'").arg(QLatin1String(table))))
                    return false;
            return true;
        });
        KonsolFiles::write(kCar, base);
        QVERIFY(other.done());
    }
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), detail);
    QCOMPARE(readFile(base + QStringLiteral("_cont.txt")), containers);
}

void TestManifestListsCore::consolidationRefusals()
{
    TestHome home;
    QSqlRecord r = Database::exec(QStringLiteral("SELECT * FROM tblInManDetil")).record();
    r.setValue(QStringLiteral("car"), kCar);
    r.setValue(QStringLiteral("nopos"), QStringLiteral("0007"));
    auto refusal = [&](const char* column, const QVariant& v) {
        QSqlRecord x = r;
        x.setValue(QLatin1String(column), v);
        try {
            KonsolFiles::detailLine(x);
        } catch (const KavError& e) {
            return e.description();
        }
        return QString();
    };
    // A count too long for its field would move every later field.
    QVERIFY(refusal("jmlcont", 100000).contains(QStringLiteral("Manifest ") + kCar + QStringLiteral(" pos 0007, jumlah kontainer")));
    QVERIFY(refusal("jmlkemas", 123456789).contains(QStringLiteral("jumlah kemasan")));
    // A count that is no number would write its text in the count's place.
    QVERIFY(refusal("jmlcont", QStringLiteral("abc")).contains(QStringLiteral("jumlah kontainer")));
    QVERIFY(refusal("jmlkemas", QStringLiteral("12x")).contains(QStringLiteral("jumlah kemasan")));
    QVERIFY(refusal("bruto", 1e14).contains(QStringLiteral("bruto")));
    QVERIFY(refusal("tgbl", QStringLiteral("besok")).contains(QStringLiteral("tanggal B/L")));

    // A refused row leaves the files of an earlier run as they were.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, jmlcont) VALUES (?, '01I', '0001', 2)"), {kCar});
    const QString base = home.file(QStringLiteral("K"));
    KonsolFiles::write(kCar, base);
    const QByteArray good = readFile(base + QStringLiteral("_detil.txt"));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 123456"));
    QVERIFY_THROWS_EXCEPTION(KavError, KonsolFiles::write(kCar, base));
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), good);
    // A folder that does not exist is reported, not passed over.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 2"));
    try {
        KonsolFiles::write(kCar, home.file(QStringLiteral("nowhere/K")));
        QFAIL("written into a missing folder");
    } catch (const KavError& e) {
        QVERIFY(e.description().contains(QStringLiteral("nowhere/K_")));
    }
}

// Files of the clerk's beside the pair, named as a copy kept by hand
// ("<name>_detil.txt.old") or half-written ("....new"), stay as they were,
// whether the pair replaces files or is written anew, and whether it is put
// in place or refused; the pair leaves nothing else behind.
void TestManifestListsCore::consolidationFilesLeaveTheFolderAlone()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, jmlcont) VALUES (?, '01I', '0001', 2)"), {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nourut, nocont, ukcont, tipecont) VALUES "
                             "(?, '01I', '0001', 1, 'AAAU1111111', '20', 'F')"),
              {kCar});
    const QString base = home.file(QStringLiteral("KONSOL"));
    const QStringList others{QStringLiteral("KONSOL_detil.txt.old"), QStringLiteral("KONSOL_detil.txt.new"),
                             QStringLiteral("KONSOL_cont.txt.new"), QStringLiteral("KONSOL_cont.txt.old")};
    for (const QString& name : others)
        FailingFiles::putFile(home.file(name), name.toLatin1());
    auto othersKept = [&] {
        QStringList changed;
        for (const QString& name : others)
            if (readFile(home.file(name)) != name.toLatin1())
                changed << name;
        return changed;
    };
    auto konsolFiles = [&] {
        QStringList names = QDir(home.path()).entryList({QStringLiteral("KONSOL*")}, QDir::Files | QDir::Hidden);
        for (const QString& name : others)
            names.removeOne(name);
        return names;
    };
    KonsolFiles::write(kCar, base);  // anew
    QCOMPARE(othersKept(), QStringList());
    KonsolFiles::write(kCar, base);  // replacing the pair
    QCOMPARE(othersKept(), QStringList());
    QCOMPARE(konsolFiles(), (QStringList{"KONSOL_cont.txt", "KONSOL_detil.txt"}));
    const QByteArray detail = readFile(base + QStringLiteral("_detil.txt"));
    QCOMPARE(detail.size(), 714);
    // The container file cannot take its place: the detail file goes back
    // to what it was, and the clerk's files stay.
    QVERIFY(QFile::remove(base + QStringLiteral("_cont.txt")));
    QVERIFY(QDir().mkpath(base + QStringLiteral("_cont.txt/x")));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 3"));
    QVERIFY_THROWS_EXCEPTION(KavError, KonsolFiles::write(kCar, base));
    QCOMPARE(readFile(base + QStringLiteral("_detil.txt")), detail);
    QCOMPARE(othersKept(), QStringList());
    QCOMPARE(konsolFiles(), QStringList{"KONSOL_detil.txt"});
}

QTEST_GUILESS_MAIN(TestManifestListsCore)
#include "test_manifest_lists_core.moc"
