#include "bayplanfixture.h"
#include "failingfiles.h"
#include "othercopymeanwhile.h"
#include "testhome.h"

#include "bayplan/record/bayplancargo.h"
#include "bayplan/record/bayplanflatfile.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplantransfer.h"
#include "platform/kaverror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace BayplanFixture;

namespace {
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestBayplanTransfer : public QObject
{
    Q_OBJECT

private slots:
    void numbers()
    {
        QCOMPARE(BayplanTransfer::Number(950, 8, "x"), QString("00000950"));
        QCOMPARE(BayplanTransfer::Number(950.6, 8, "x"), QString("00000951"));
        // No value travels as the layout's zeros.
        QCOMPARE(BayplanTransfer::Number(QVariant(), 3, "x"), QString("000"));
        QCOMPARE(BayplanTransfer::Number(QString(" "), 8, "x"), QString("00000000"));
        QCOMPARE(BayplanTransfer::Number(0, 3, "x"), QString("000"));
        QCOMPARE(BayplanTransfer::Number(-18, 5, "x"), QString("-0018"));
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanTransfer::Number(1000, 3, "x"));
    }

    void writeAndRestoreRoundTrip()
    {
        QByteArray file;
        QString letter;
        {
            TestHome home;
            addReference(home);
            BayplanHeader h = completeHeader("0000000041");
            h.nmkapal = "KAPAL DENGAN NAMA PANJANG";  // 25: travels as its first 17
            BayplanRecord::Insert(h, "01");
            BayplanRecord::Insert(completeHeader("0000000042"), "01");
            BayplanCargoForm b;
            b.kind = "Breakbulk dalam container";
            b.cell = "0500102";
            b.nama = "FISH";
            b.berat = "950.6";
            b.temperatur = "-18";
            b.iso = "45R1";
            b.overremark = "OVERHEIGHT";
            BayplanCargo::InsertFirst("0000000041", "05-03-2026", b);
            b.nomor = "FSHU1";
            BayplanCargo::InsertFurtherContainer("0000000041", "05-03-2026", b, "0500104");
            BayplanCargoForm c;
            c.kind = "Container";
            c.cell = "0100102";
            c.container = "ABCU1234567";
            c.berat = "22000";
            c.mode = "FULL";
            BayplanCargo::InsertFirst("0000000041", "05-03-2026", c);

            // The second in the list is gone: it keeps its number "2.".
            QCOMPARE(BayplanTransfer::Write({{"0000000041", "05-03-2026"},
                                             {"0000000099", "05-03-2026"},
                                             {"0000000042", "05-03-2026"}}),
                     2);
            file = readBytes(BayplanTransfer::WorkFile());
            const QList<QByteArray> lines = file.split('\n');
            QCOMPARE(lines.size(), 6);  // HDR, three DTL, HDR, and the rest after the last CR LF
            QCOMPARE(lines[0].size() - 1, 150);
            QCOMPARE(lines[1].size() - 1, 192);
            QCOMPARE(lines[0].mid(51, 17), QByteArray("KAPAL DENGAN NAMA"));
            QVERIFY(lines[4].startsWith("HDR0010000000042"));
            QCOMPARE(home.scalar("SELECT group_concat(nourut, ',') FROM tblTransferBayplanBkr").toString(),
                     QString("1.,3."));
            QCOMPARE(home.scalar("SELECT kedatangan FROM tblTransferBayplanBkr WHERE nourut = '1.'").toString(),
                     QString("06-03-2026 / 08:30"));
            BayplanTransfer::CoverLetter("0000000042", "05-03-2026").exportText(home.file("letter.txt"));
            letter = QString::fromLatin1(readBytes(home.file("letter.txt")));
        }
        QVERIFY(letter.contains("AG1 - AGEN SATU"));
        QVERIFY(letter.contains("TO001 - TERMINAL SATU"));

        // The receiving installation.
        TestHome other;
        other.addSettingsRow();
        const QString path = other.file("BAYPLAN.FLT");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("XYZ001 skipped\r\n" + file);
        f.close();
        QCOMPARE(BayplanTransfer::Restore(path), 2);
        QCOMPARE(other.scalar("SELECT group_concat(status || nmkapal, ',') FROM tblHeaderBayplanBkr").toString(),
                 QString("01KAPAL DENGAN NAMA,01KAPAL CONTOH"));
        QCOMPARE(other.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 3);
        QCOMPARE(other.scalar("SELECT brbarang FROM tblDetilBayplanBkr WHERE lokasi_sel = '0500102'").toDouble(), 951.0);
        QCOMPARE(other.scalar("SELECT temperatur FROM tblDetilBayplanBkr WHERE lokasi_sel = '0500102'").toInt(), -18);
        QCOMPARE(other.scalar("SELECT parent_sel FROM tblDetilBayplanBkr WHERE lokasi_sel = '0500104'").toString(),
                 QString("0500102"));
        QVERIFY(other.scalar("SELECT snrf FROM tblHeaderBayplanBkr").isNull());
        QCOMPARE(other.scalar("SELECT nobaybkr FROM tblSetting").toString(), QString("0000000001"));

        // A second restore of the same file passes both bay plans over and
        // names them: nothing doubles.
        QStringList present;
        QCOMPARE(BayplanTransfer::Restore(path, &present), 0);
        QCOMPARE(present, QStringList({"0000000041 / 05-03-2026", "0000000042 / 05-03-2026"}));
        QCOMPARE(other.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 3);
        // One of them deleted meanwhile: only it comes back, with its cells.
        other.exec("DELETE FROM tblDetilBayplanBkr WHERE noaju = '0000000041'");
        other.exec("DELETE FROM tblHeaderBayplanBkr WHERE noaju = '0000000041'");
        QCOMPARE(BayplanTransfer::Restore(path, &present), 1);
        QCOMPARE(present, QStringList({"0000000042 / 05-03-2026"}));
        QCOMPARE(other.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 3);
        // Its cells left without their header (as an older program's
        // delete could leave them): passed over, no cell joins them.
        other.exec("DELETE FROM tblHeaderBayplanBkr WHERE noaju = '0000000041'");
        QCOMPARE(BayplanTransfer::Restore(path, &present), 0);
        QCOMPARE(present.size(), 2);
        QCOMPARE(other.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 3);
        QCOMPARE(BayplanTransfer::Restore(path, &present), 0);
        QCOMPARE(other.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 1);
        // Held with blanks around number and date, as an older database
        // stores them: the same bay plans, passed over, none doubled.
        other.exec("UPDATE tblHeaderBayplanBkr SET noaju = noaju || ' ', tgaju = ' ' || tgaju");
        other.exec("UPDATE tblDetilBayplanBkr SET noaju = noaju || ' ', tgaju = ' ' || tgaju");
        QCOMPARE(BayplanTransfer::Restore(path, &present), 0);
        QCOMPARE(present.size(), 2);
        QCOMPARE(other.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 1);
    }

    // A file cut short or whose lines cannot be told apart loads nothing and
    // says why; so does a file without any bay plan.
    void damagedFileLoadsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray header = BayplanTransfer::HeaderLine({{"noaju", "0000000041"}, {"tgaju", "05-03-2026"},
                                                               {"nmkapal", "KAPAL CONTOH"}})
                                      .toLatin1();
        QByteArray whole = header + "\r\n";
        for (const char* cell : {"0100102", "0100104", "0100106"})
            whole += BayplanTransfer::DetailLine({{"lokasi_sel", cell}, {"nocont", "ABCU1234567"}, {"brcont", 22000},
                                                  {"kdiso", "45G1"}, {"mode", "FULL"}})
                         .toLatin1()
                + "\r\n";
        QByteArray crOnly = whole;
        crOnly.replace("\r\n", "\r");
        QTest::newRow("cut inside the last container line")
            << whole.left(whole.size() - 6) << QStringLiteral("baris 4: baris terpotong");
        QTest::newRow("a container line short of its width")
            << whole.left(whole.size() - 8) + "\r\n" << QStringLiteral("baris 4: baris DTL001 terpotong: 186 karakter");
        QTest::newRow("cut inside the header line") << header.left(100) << QStringLiteral("baris 1: baris terpotong");
        QTest::newRow("a short header line") << header.left(100) + "\r\n" + whole.mid(152)
                                             << QStringLiteral("baris 1: baris HDR001 terpotong: 100 karakter");
        QTest::newRow("a container line cut to its tag's first letters")
            << whole.left(152) + "DTL0\r\n" + whole.mid(152) << QStringLiteral("baris 2: baris terpotong");
        QTest::newRow("CR-only line ends") << crOnly << QStringLiteral("baris 1: baris diakhiri CR tanpa LF");
        QTest::newRow("NUL bytes") << QByteArray(300, '\0') << QStringLiteral("baris 1: berisi byte NUL");
        QTest::newRow("no bay plan") << QByteArray("XYZ001 lain\r\n") << QStringLiteral("tidak berisi bay plan");
        for (const char* key : {"noaju", "tgaju"}) {
            QVariantMap h{{"noaju", "0000000041"}, {"tgaju", "05-03-2026"}};
            h.remove(QString::fromLatin1(key));
            QTest::addRow("a bay plan without its %s", key)
                << whole + BayplanTransfer::HeaderLine(h).toLatin1() + "\r\n"
                << QStringLiteral("baris 5: nomor atau tanggal agenda kosong.");
        }
        const int cellLine = int(whole.indexOf("DTL001"));
        QTest::newRow("a cell given twice")
            << whole + whole.mid(cellLine, whole.indexOf("\r\n", cellLine) + 2 - cellLine)
            << QStringLiteral("baris 5: lokasi sel 0100102 bayplan 0000000041 / 05-03-2026 tercatat dua kali.");
    }

    // A line whose tag another program wrote in small letters is the
    // record it names, not a line of another kind passed over.
    void tagsInSmallLettersAreRead()
    {
        TestHome home;
        home.addSettingsRow();
        QByteArray bytes = BayplanTransfer::HeaderLine({{"noaju", "0000000041"}, {"tgaju", "05-03-2026"},
                                                       {"nmkapal", "KAPAL CONTOH"}})
                               .toLatin1()
                               .replace("HDR001", "hdr001")
            + "\r\n";
        for (const char* cell : {"0100102", "0100104"})
            bytes += BayplanTransfer::DetailLine({{"lokasi_sel", cell}, {"nocont", "ABCU1234567"}, {"brcont", 22000},
                                                  {"kdiso", "45G1"}, {"mode", "FULL"}})
                         .toLatin1()
                         .replace("DTL001", cell == QByteArrayView("0100104") ? "Dtl001" : "DTL001")
                + "\r\n";
        const QString path = home.file("BAYPLAN.FLT");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(BayplanTransfer::Restore(path), 1);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 2);
    }

    void damagedFileLoadsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        TestHome home;
        home.addSettingsRow();
        const QString path = home.file("BAYPLAN.FLT");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        try {
            BayplanTransfer::Restore(path);
            QFAIL("restored");
        } catch (const KavError& e) {
            QVERIFY2(e.description().startsWith(QStringLiteral("BAYPLAN.FLT ") + why), qPrintable(e.description()));
            QVERIFY2(e.description().endsWith(QStringLiteral("Tidak ada bay plan yang direstore.")), qPrintable(e.description()));
        }
        QCOMPARE(home.scalar("SELECT count(*) FROM tblHeaderBayplanBkr").toInt(), 0);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 0);
    }

    // Every cell shape the cargo window stores arrives with every column as
    // it was sent, but that a number never given (a container's dimensions
    // and temperature) travels as the layout's zeros and arrives as 0; a
    // breakbulk's zero stays zero. The file is the golden one, byte for byte.
    void cellsArriveAsStored()
    {
        const QString columns = QStringLiteral(
            "lokasi_sel, parent_sel, jnbarang, nmbarang, brbarang, pjbarang, lbbarang, tgbarang, pelmuat, pelbkr, "
            "pelkirim, temperatur, kdimdg, nocont, brcont, kdagenbrg, nmagenbrg, overremark, overlength, overwidth, "
            "overheight, kdiso, mode");
        const QString headerColumns = QStringLiteral(
            "noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, novoy, bendera, kdagen, nmagen, pelasal, pelnext, "
            "tgtiba, jamtiba, tgjalan, jamjalan");
        // A text without value is empty text wherever it is read; a number
        // without value is not 0.
        auto rows = [](TestHome& home, const QString& table, const QString& cols) {
            static const QStringList numbers = {"brbarang", "pjbarang",   "lbbarang",  "tgbarang",  "temperatur",
                                                "brcont",   "overlength", "overwidth", "overheight"};
            QStringList out;
            QSqlQuery q(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1, 2").arg(cols, table), home.db());
            while (q.next()) {
                QStringList cells;
                for (int i = 0; i < q.record().count(); ++i)
                    cells << (q.value(i).isNull() && numbers.contains(q.record().fieldName(i)) ? QStringLiteral("<null>")
                                                                                               : q.value(i).toString());
                out << cells.join(u'|');
            }
            return out;
        };
        QByteArray file;
        QStringList cells, headers;
        {
            TestHome home;
            addReference(home);
            BayplanCargoForm c = cargoRow("Container", "0100102");  // a container: no dimensions, no temperature
            c.container = "ABCU1234567";
            c.berat = "22000";
            c.mode = "FULL";
            c.pelmuat = "SGSIN";
            addPlanWithCargo("01", c, completeHeader("0000000041"));
            BayplanCargoForm b;  // breakbulk: no length given, a width of 0, a temperature of 0
            b.kind = "Breakbulk";
            b.cell = "0300102";
            b.nama = "STEEL";
            b.berat = "1200";
            b.lebar = "0";
            b.tinggi = "150";
            b.temperatur = "0";
            BayplanCargo::InsertFirst("0000000041", "05-03-2026", b);
            BayplanCargoForm k;  // breakbulk in a container, over-dimensions partly given
            k.kind = "Breakbulk dalam container";
            k.cell = "0500102";
            k.nama = "FISH";
            k.berat = "950";
            k.beratCont = "3000";
            k.container = "FSHU7654321";
            k.dimTinggi = "12";
            k.iso = "45R1";
            BayplanCargo::InsertFirst("0000000041", "05-03-2026", k);
            QCOMPARE(BayplanTransfer::Write({{"0000000041", "05-03-2026"}}), 1);
            file = readBytes(BayplanTransfer::WorkFile());
            cells = rows(home, "tblDetilBayplanBkr", columns);
            headers = rows(home, "tblHeaderBayplanBkr", headerColumns);
        }
        QVERIFY(cells.first().contains("<null>"));
        TestHome other;
        other.addSettingsRow();
        const QString path = other.file("BAYPLAN.FLT");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        QFile golden(QFINDTESTDATA("data/transfer_bayplan.FLT"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(file, golden.readAll());
        QCOMPARE(BayplanTransfer::Restore(path), 1);
        QCOMPARE(rows(other, "tblDetilBayplanBkr", columns), cells.replaceInStrings("<null>", "0"));
        QCOMPARE(rows(other, "tblHeaderBayplanBkr", headerColumns), headers);
    }

    // A file an earlier version wrote, with blanks for a number never given,
    // still loads: those fields are stored without value.
    void blankNumbersOfEarlierFilesLoad()
    {
        QString detail = BayplanTransfer::DetailLine({{"lokasi_sel", "0100102"}, {"nocont", "ABCU1234567"},
                                                      {"brcont", 22000}, {"kdiso", "45G1"}, {"mode", "FULL"}});
        for (const auto& [start, width] : {std::pair{79, 9}, std::pair{103, 5}, std::pair{174, 9}})
            detail.replace(start, width, QString(width, u' '));
        TestHome home;
        home.addSettingsRow();
        const QString path = home.file("BAYPLAN.FLT");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(BayplanTransfer::HeaderLine({{"noaju", "0000000041"}, {"tgaju", "05-03-2026"}}).toLatin1() + "\r\n"
                + detail.toLatin1() + "\r\n");
        f.close();
        QCOMPARE(BayplanTransfer::Restore(path), 1);
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr WHERE pjbarang IS NULL AND lbbarang IS NULL "
                             "AND tgbarang IS NULL AND temperatur IS NULL AND overlength IS NULL "
                             "AND overwidth IS NULL AND overheight IS NULL AND brcont = 22000")
                     .toInt(),
                 1);
    }

    // BAYPLAN.TXT as text, byte for byte: a ship that fills its column and
    // the arrival after it keep a blank between them.
    void coverLetterKeepsColumnsApart()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader("0000000041");
        h.nmkapal = "KAPAL SAMUDRA JAY";
        BayplanRecord::Insert(h, "01");
        BayplanRecord::Insert(completeHeader("0000000042"), "01");
        QCOMPARE(BayplanTransfer::Write({{"0000000041", "05-03-2026"}, {"0000000042", "05-03-2026"}}), 2);
        Report letter = BayplanTransfer::CoverLetter("0000000042", "05-03-2026");
        letter.setPrintDate(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        QFile golden(QFINDTESTDATA("data/letter_bayplan.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(letter.toText(), QString::fromLatin1(golden.readAll()));
    }

    // A bay plan queued, or set back to EDIT, after it was chosen: its
    // status is read where the cover rows are stored, and the transfer is
    // refused whole, naming it; the last transfer's file and rows stay.
    void transferRefusesABayplanNoLongerReady()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000041"), "01");
        BayplanRecord::Insert(completeHeader("0000000042"), "01");
        const QList<QPair<QString, QString>> both{{"0000000041", "05-03-2026"}, {"0000000042", "05-03-2026"}};
        QCOMPARE(BayplanTransfer::Write({both.first()}), 1);
        const QByteArray last = readBytes(BayplanTransfer::WorkFile());
        const struct
        {
            const char* status;
            const char* named;
        } cases[] = {{"02", "0000000042 / 05-03-2026 (QUEUED)"}, {"00", "0000000042 / 05-03-2026 (EDIT)"}};
        for (const auto& c : cases) {
            home.exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET status = '%1' WHERE noaju = '0000000042'")
                          .arg(QLatin1String(c.status)));
            QStringList notReady;
            QCOMPARE(BayplanTransfer::Write(both, &notReady), 0);
            QCOMPARE(notReady, QStringList{QString::fromLatin1(c.named)});
            QCOMPARE(readBytes(BayplanTransfer::WorkFile()), last);
            QCOMPARE(home.scalar("SELECT group_concat(agenda, ',') FROM tblTransferBayplanBkr").toString(),
                     QString("0000000041 / 05-03-2026"));
        }
        home.exec("UPDATE tblHeaderBayplanBkr SET status = '01'");
        QStringList notReady{"stale"};
        QCOMPARE(BayplanTransfer::Write(both, &notReady), 2);
        QVERIFY(notReady.isEmpty());
    }

    // Another copy of the program changes a ticked bay plan after its
    // header was read and before its cells are (here its voyage, as a
    // delete and a restore of another version would): the file would carry
    // a header and cells never stored together. Nothing is written, the bay
    // plan is named; the next transfer carries it as stored.
    void transferRefusesABayplanChangedWhileItIsRead()
    {
        TestHome home;
        addReference(home);
        addPlanWithCargo("01");
        const QList<QPair<QString, QString>> chosen{{"0000000001", "05-03-2026"}};
        {
            OtherCopyMeanwhile other("SELECT * FROM tblDetilBayplanBkr", [](QSqlDatabase& db) {
                return QSqlQuery(db).exec("UPDATE tblHeaderBayplanBkr SET novoy = 'V99'");
            });
            QStringList notReady, changed;
            QCOMPARE(BayplanTransfer::Write(chosen, &notReady, nullptr, &changed), 0);
            QVERIFY(other.done());
            QCOMPARE(changed, QStringList{"0000000001 / 05-03-2026"});
            QVERIFY(notReady.isEmpty());
        }
        QVERIFY(!QFileInfo::exists(BayplanTransfer::WorkFile()));
        QCOMPARE(home.scalar("SELECT count(*) FROM tblTransferBayplanBkr").toInt(), 0);
        QStringList changed{"stale"};
        QCOMPARE(BayplanTransfer::Write(chosen, nullptr, nullptr, &changed), 1);
        QVERIFY(changed.isEmpty());
        QCOMPARE(readBytes(BayplanTransfer::WorkFile()).mid(68, 7), QByteArray("V99    "));
    }

    // Two cargo rows of one cell told apart only by the blanks around it
    // (an older database can hold them): the diskette file would carry the
    // cell twice, and its restore refuses the whole file; the message file
    // would give the terminal two records of one cell. Both are refused,
    // naming the cell, and the bay plan cannot be checked READY; the last
    // transfer's file and cover rows stay. One row deleted, both are made.
    void cellStoredTwiceIsNotWritten()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000041"), "01");
        const BayplanHeader h = addPlanWithCargo("01", cargoRow("Container", "0010203"), completeHeader("0000000042"));
        QCOMPARE(BayplanTransfer::Write({{"0000000041", "05-03-2026"}}), 1);
        const QByteArray last = readBytes(BayplanTransfer::WorkFile());
        home.exec("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, nocont, brcont) "
                  "SELECT noaju, tgaju, jnbarang, ' ' || lokasi_sel, 'TWIN1234567', 1000 FROM tblDetilBayplanBkr");
        QCOMPARE(home.scalar("SELECT count(*) FROM tblDetilBayplanBkr").toInt(), 2);

        const QString named = QStringLiteral("lokasi sel 0010203 bayplan 0000000042 / 05-03-2026 tercatat dua kali.");
        QVERIFY2(BayplanFlatFile::Problem(h.noaju, h.tgaju).startsWith(named),
                 qPrintable(BayplanFlatFile::Problem(h.noaju, h.tgaju)));
        const QString folder = home.path() + QStringLiteral("/translator/");
        QDir().mkpath(folder);
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanFlatFile::Write(folder, h.noaju, h.tgaju));
        QVERIFY(!QFile::exists(folder + QStringLiteral("BAPLIE.FLT")));
        try {
            BayplanTransfer::Write({{"0000000041", "05-03-2026"}, {h.noaju, h.tgaju}});
            QFAIL("transfer written");
        } catch (const KavError& e) {
            QVERIFY2(e.description().contains(named), qPrintable(e.description()));
        }
        QCOMPARE(readBytes(BayplanTransfer::WorkFile()), last);
        QCOMPARE(home.scalar("SELECT group_concat(agenda, ',') FROM tblTransferBayplanBkr").toString(),
                 QString("0000000041 / 05-03-2026"));

        home.exec("DELETE FROM tblDetilBayplanBkr WHERE lokasi_sel = ' 0010203'");
        QCOMPARE(BayplanFlatFile::Problem(h.noaju, h.tgaju), QString());
        QVERIFY(BayplanFlatFile::Write(folder, h.noaju, h.tgaju));
        QCOMPARE(BayplanTransfer::Write({{h.noaju, h.tgaju}}), 1);
        QCOMPARE(readBytes(BayplanTransfer::WorkFile()).count("DTL001"), 1);
    }

    // Two READY bay plans told apart only by the blanks around their number
    // (an older database can hold them): the file would carry one number and
    // date twice, and the restore would pass the second over. The transfer
    // of both is refused, naming it; the last transfer's file stays.
    void bayplanStoredTwiceIsNotWrittenTwice()
    {
        TestHome home;
        addReference(home);
        BayplanRecord::Insert(completeHeader("0000000041"), "01");
        QCOMPARE(BayplanTransfer::Write({{"0000000041", "05-03-2026"}}), 1);
        const QByteArray last = readBytes(BayplanTransfer::WorkFile());
        home.exec("CREATE TEMP TABLE twin AS SELECT * FROM tblHeaderBayplanBkr");
        home.exec("UPDATE twin SET noaju = ' ' || noaju || ' ', nmkapal = 'KAPAL KEMBAR'");
        home.exec("INSERT INTO tblHeaderBayplanBkr SELECT * FROM twin");
        try {
            BayplanTransfer::Write({{"0000000041", "05-03-2026"}, {" 0000000041 ", "05-03-2026"}});
            QFAIL("transfer written");
        } catch (const KavError& e) {
            QVERIFY2(e.description().contains("bayplan 0000000041 / 05-03-2026 dipilih dua kali"), qPrintable(e.description()));
        }
        QCOMPARE(readBytes(BayplanTransfer::WorkFile()), last);
        QCOMPARE(BayplanTransfer::Write({{" 0000000041 ", "05-03-2026"}}), 1);
        QVERIFY(readBytes(BayplanTransfer::WorkFile()).contains("HDR0010000000041"));
    }

    void workFileFollowsTheCoverRows()
    {
        TestHome home;
        addReference(home);
        QList<QPair<QString, QString>> plans;
        for (int i = 1; i <= 11; ++i) {
            const QString no = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
            BayplanRecord::Insert(completeHeader(no), "01");
            plans << qMakePair(no, QStringLiteral("05-03-2026"));
        }
        // A temporary left by a write that was cut short goes with the next one.
        const QString leftover = BayplanTransfer::WorkFile() + QStringLiteral(".a1B2c3");
        QFile stale(leftover);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QCOMPARE(BayplanTransfer::Write(plans), 11);
        QVERIFY(!QFile::exists(leftover));
        const QByteArray written = readBytes(BayplanTransfer::WorkFile());
        QCOMPARE(written.count("HDR001"), 11);

        // The cover letter lists "10." and "11." after "9.".
        const Report letter = BayplanTransfer::CoverLetter("0000000001", "05-03-2026");
        QStringList order;
        for (int r = 0; r < letter.data().rowCount(); ++r)
            order << letter.data().value(r, letter.data().column(QStringLiteral("nourut"))).toString();
        QCOMPARE(order, (QStringList{"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10.", "11."}));

        // A full disk at the write or the sync of the work file: the last
        // transfer's file stays.
        QCOMPARE(FailingFiles::refusedAtEachPoint(BayplanTransfer::WorkFile(), written,
                                                  [&] { BayplanTransfer::Write({plans.first()}); }),
                 2);
        const QByteArray last = readBytes(BayplanTransfer::WorkFile());

        // Cover rows that cannot be stored leave the work file of the last
        // transfer as it was, and no temporary behind.
        home.exec("DROP TABLE tblTransferBayplanBkr");
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanTransfer::Write({plans.first()}));
        QCOMPARE(readBytes(BayplanTransfer::WorkFile()), last);
        QCOMPARE(QFileInfo(BayplanTransfer::WorkFile()).absoluteDir()
                     .entryList({QStringLiteral("TEMP.FLT.*")}, QDir::Files)
                     .size(),
                 0);
    }

    // The transfer killed at every statement and commit (the crash helper
    // runs it in its own process): once the next reader has finished what
    // the kill left, TEMP.FLT and the cover rows belong to the same
    // transfer, the old one or the new, and no temporary stays behind.
    void killedTransferKeepsFileAndRowsTogether()
    {
        int killed = 0;
        for (int n = 1; n < 100; ++n) {
            TestHome home;
            addReference(home);
            BayplanRecord::Insert(completeHeader("0000000001"), "01");
            QCOMPARE(BayplanTransfer::Write({qMakePair(QStringLiteral("0000000001"), QStringLiteral("05-03-2026"))}), 1);
            BayplanRecord::Insert(completeHeader("0000000002"), "01");
            BayplanRecord::Insert(completeHeader("0000000003"), "01");
            QProcess p;
            p.start(QStringLiteral(CRASH_HELPER), {home.path(), QStringLiteral("db.*"), QString::number(n),
                                                   QStringLiteral("bayplan-transfer")});
            QVERIFY(p.waitForFinished(60000));
            if (p.exitStatus() != QProcess::CrashExit) {
                QCOMPARE(p.exitCode(), 3);  // the transfer ended before the n-th point
                break;
            }
            ++killed;
            const Report letter = BayplanTransfer::CoverLetter("0000000001", "05-03-2026");
            const int rows = letter.data().rowCount();
            QVERIFY2(rows == 1 || rows == 3, qPrintable(QString::number(rows)));
            QVERIFY2(readBytes(BayplanTransfer::WorkFile()).count("HDR001") == rows,
                     qPrintable(QStringLiteral("point %1: %2 cover rows").arg(n).arg(rows)));
            QCOMPARE(QFileInfo(BayplanTransfer::WorkFile()).absoluteDir()
                         .entryList({QStringLiteral("TEMP.FLT.*")}, QDir::Files)
                         .size(),
                     0);
        }
        QVERIFY(killed > 3);
    }
};

QTEST_GUILESS_MAIN(TestBayplanTransfer)
#include "test_bayplan_transfer.moc"
