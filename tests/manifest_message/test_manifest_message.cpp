// The manifest message DOKMANIF.FLT in its kinds (first sending inward and
// outward, change, pos split, nil manifest, air, diskette), the readiness of
// a manifest, the queue and cancel through the stand-in translator run as a
// process, and the manifest lines of the communication run.
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/text/flatfields.h"
#include "common/text/regional.h"
#include "common/text/vbformat.h"
#include "edi/comm/commrun.h"
#include "manifest/message/manifestcomm.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/message/manifestmessagefile.h"
#include "manifest/message/manifestmessageselection.h"
#include "manifest/message/manifestqueue.h"
#include "manifest/record/manifestchange.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/runandwait.h"
#include "heldbyanother.h"
#include "killpoints.h"
#include "testhome.h"
#include "othercopywritesflatfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kIn = QStringLiteral("04030012345620240301000001");
const QString kNil = QStringLiteral("04030012345620240302000002");
const QString kOut = QStringLiteral("04030012345620240303000003");
const QDateTime kNow(QDate(2024, 3, 10), QTime(9, 5));
const QString kQueued = QStringLiteral("Pembentukan Edifact / Add Queued berhasil");
const QString kNotReady = QStringLiteral("Tidak Siap untuk Pembuatan Flatfile");

// The texts of what a build, a queue or a cancel left for its window, in
// order.
QStringList texts(const Notices& notices)
{
    QStringList out;
    for (const Notice& n : notices)
        out << n.text;
    return out;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void configure(TestHome& h, const QString& kind, const QString& mark006 = QStringLiteral("0"))
{
    h.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '004'"), {kind});
    h.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '006'"), {mark006});
    LoadConfigMarks();
}

bool installTranslator(const TestHome& h)
{
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), h.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// A translator of our own making in place of esp: writes the given status
// and log text for whichever script it is started with.
bool fakeEsp(const TestHome& h, const QByteArray& status, const QByteArray& log)
{
    QByteArray script = "#!/bin/sh\nbase=$(basename \"$1\" | sed 's/\\.[^.]*$//')\n";
    script += "printf '" + status + "\\r\\n' > \"$base.STA\"\n";
    script += "printf '" + log + "' > \"$base.LOG\"\n";
    const QString path = h.file(QStringLiteral("TRENVIK/esp"));
    QFile::remove(path);
    return writeBytes(path, script) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void addPos(TestHome& h, const QString& table, const QString& car, const QString& group, const QString& nopos,
            const QString& subpos, const QVariantMap& values)
{
    QStringList columns{QStringLiteral("car"), QStringLiteral("kdgrup"), QStringLiteral("nopos"), QStringLiteral("subpos")};
    QVariantList binds{car, group, nopos, subpos.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(subpos)};
    QVariantMap v{{"tgbl", "15/02/2024"}, {"console", "-"}, {"except", "-"}, {"dpelmuat", "SGSIN"}, {"kpbcmuat", "SGSIN"},
                  {"dpelbkr", "IDTPP"}, {"kpbcbkr", "IDTPP"}, {"mothervessel", "MV INDUK"}, {"voyage", "M01"},
                  {"nmshipper", "PT KIRIM"}, {"alshipper", "JL KIRIM 1 SINGAPORE"}, {"nmconsg", "PT TERIMA"},
                  {"alconsg", "JL TERIMA 2 JAKARTA"}, {"nmnotify", "PT TERIMA"}, {"alnotify", "JL TERIMA 2 JAKARTA"},
                  {"jnkemas", "CT"}, {"merkkemas", "NO MARKS"}};
    v.insert(QStringLiteral("nobl"), QStringLiteral("BL") + group + nopos + subpos);
    for (auto it = values.begin(); it != values.end(); ++it)
        v.insert(it.key(), it.value());
    for (auto it = v.begin(); it != v.end(); ++it) {
        columns << (it.key() == QLatin1String("except") ? QStringLiteral("\"except\"") : it.key());
        binds << it.value();
    }
    h.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(table, columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
           binds);
}

// The inward manifest: group 01I with three pos (the second with a master
// bill, partial shipment, long marks and an origin document; the third with a
// long shipper name and a sub-pos), group 02I with one pos without marks.
// A nil inward manifest and an outward manifest registered with BC 1.1.
void addManifests(TestHome& h)
{
    h.addSettingsRow();
    h.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'EDI001')"));
    h.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'PT AGEN SATU', 'BUDI')"));
    const QString header = QStringLiteral(
        "INSERT INTO %1 (car, status, lengkap, kdkpbc, kdmoang, nmangk, regkapal, novoy, voyflag, kodeagen, pelmuat, "
        "pelbkr, kade, pelakhir, pelnext, %2, %3, nobc10, tgbc10, nobc11, tgbc11, idpguna, npwppguna, namapguna, "
        "almtpguna, hjmlbl, hjmlcont, hbruto, hvolume, hjmlkemas, nihil, description) "
        "VALUES (?, ?, -1, '040300', '1', 'KM CONTOH', 'R0001', 'V01', 'ID', 'AG1', 'SGSIN', 'IDTPP', ?, 'MYPKG', "
        "'IDSUB', ?, ?, ?, ?, ?, ?, '5', '012345678901234', 'PT AGEN SATU', 'JL SATU 1', ?, ?, ?, ?, ?, ?, ?)");
    const QVariant null = QVariant(QMetaType(QMetaType::QString));
    h.exec(header.arg(QStringLiteral("tblInManHeader"), QStringLiteral("tgtiba"), QStringLiteral("jamtiba")),
           {kIn, "01", "K12", "02/03/2024", "10:30", "000123", "01/03/2024", null, null, 12, 3, 1500.5, 20.25, 40, 0,
            "Muatan umum\r\nlewat Singapura"});
    h.exec(header.arg(QStringLiteral("tblInManHeader"), QStringLiteral("tgtiba"), QStringLiteral("jamtiba")),
           {kNil, "01", null, "03/03/2024", "0800", "000124", "02/03/2024", null, null, 0, 0, 0, 0, 0, -1, null});
    h.exec(header.arg(QStringLiteral("tblOutManHeader"), QStringLiteral("tgjalan"), QStringLiteral("jamjalan")),
           {kOut, "21", "K12", "05/03/2024", "1800", null, null, "000777", "06/03/2024", 2, 1, 420, 6.5, 20, 0, null});

    const QString in = QStringLiteral("tblInManDetil");
    addPos(h, in, kIn, "01I", "0001", "", {{"jmlcont", 1}, {"jmlkemas", 10}, {"bruto", 1000.5}, {"volume", 12.25}});
    addPos(h, in, kIn, "01I", "0002", "",
           {{"mnobl", "MBL0002"}, {"mtgbl", "10/02/2024"}, {"mjmlcont", 1}, {"mjnskemas", "PK"}, {"mjmlkemas", 20},
            {"except", "E"}, {"pjmlkemas", 5}, {"pjnskemas", "BX"}, {"pjmlcont", 1}, {"jmlcont", 1}, {"jmlkemas", 8},
            {"bruto", 300}, {"volume", 5}, {"console", "C"}, {"nodokasal", "123456"}, {"tgdokasal", "05/02/2024"},
            {"merkkemas", "MARKS ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN TWELVE\r\nTHIRTEEN FOURTEEN"}});
    addPos(h, in, kIn, "01I", "0003", "",
           {{"jmlcont", 0}, {"jmlkemas", 2}, {"bruto", 100}, {"volume", 2}, {"npecah", 1},
            {"nmshipper", QStringLiteral("PT PENGIRIM ") + QString(188, u'A')}});
    addPos(h, in, kIn, "01I", "0003", "01", {{"jmlcont", 0}, {"jmlkemas", 1}, {"bruto", 40}, {"volume", 1}});
    addPos(h, in, kIn, "02I", "0001", "",
           {{"jmlcont", 0}, {"jmlkemas", 20}, {"bruto", 100}, {"volume", 1}, {"merkkemas", null}});
    h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES "
                          "(?, '01I', '0001', NULL, NULL, '8471300000', 'Laptop\r\ncomputers'), "
                          "(?, '01I', '0001', NULL, NULL, NULL, NULL)"),
           {kIn, kIn});
    h.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont, "
                          "sealnum) VALUES (?, '01I', '0001', NULL, NULL, 'ABCU1234567', '20', 'F', 'SEAL001'), "
                          "(?, '01I', '0002', NULL, NULL, 'XYZU7654321', '40', 'L', NULL)"),
           {kIn, kIn});
    h.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokkpbc, dokno, doktg) "
                          "VALUES (?, '01I', '0001', NULL, NULL, '1', '040300', '000111', '2024-02-20'), "
                          "(?, '02I', '0001', NULL, NULL, '3', '040300', '000222', '2024-02-21'), "
                          "(?, '02I', '0001', NULL, NULL, '5', '040300', '000333', NULL)"),
           {kIn, kIn, kIn});

    const QString out = QStringLiteral("tblOutManDetil");
    addPos(h, out, kOut, "04E", "0001", "", {{"jmlcont", 1}, {"jmlkemas", 12}, {"bruto", 120}, {"volume", 1.2}});
    addPos(h, out, kOut, "04E", "0002", "", {{"jmlcont", 0}, {"jmlkemas", 8}, {"bruto", 300}, {"volume", 5.3}});
    h.exec(QStringLiteral("INSERT INTO tblOutManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont, ukcont, tipecont, "
                          "sealnum) VALUES (?, '04E', '0001', NULL, NULL, 'OUTU1111111', '20', 'E', 'S9')"),
           {kOut});
}

// The fixture's outward manifest before its registration (no BC 1.1 number
// yet): a first sending of it may be built.
void unregisterOutward(TestHome& h)
{
    h.exec(QStringLiteral("UPDATE tblOutManHeader SET status = '01', nobc11 = NULL, tgbc11 = NULL"));
}

// Twenty more pos of the inward manifest in group 03I, each with a
// container, an HS row and a document, some with a sub-pos or a recap row.
void addManyPos(TestHome& h)
{
    for (int k = 1; k <= 20; ++k) {
        const QString nopos = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("03I"), nopos, QString(),
               {{"jmlcont", 1}, {"jmlkemas", k}, {"bruto", 10.125 * k}, {"volume", 0.5 * k}});
        h.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont, ukcont, tipecont, sealnum) "
                              "VALUES (?, '03I', ?, ?, '40', ?, ?)"),
               {kIn, nopos, QStringLiteral("MANU%1").arg(k, 7, 10, QLatin1Char('0')), k % 2 ? "F" : "L",
                QStringLiteral("S%1").arg(k)});
        h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, '03I', ?, ?, ?)"),
               {kIn, nopos, QStringLiteral("84%1").arg(k, 8, 10, QLatin1Char('0')), QStringLiteral("Barang %1").arg(k)});
        h.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, dokkode, dokkpbc, dokno, doktg) "
                              "VALUES (?, '03I', ?, ?, '040300', ?, '2024-02-22')"),
               {kIn, nopos, QString::number(k % 6), QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'))});
    }
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("03I"), QStringLiteral("0005"), QStringLiteral("01"),
           {{"jmlcont", 0}, {"jmlkemas", 1}});
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("03I"), QString(), QString(),
           {{"serirekap", "07"}, {"jmlcont", 0}, {"jmlkemas", 3}, {"nobl", QVariant()}});
}

ManifestMessage::Request request(const QString& car, const QString& direction = QStringLiteral("IN"),
                                 const QString& kind = QStringLiteral("Original"))
{
    ManifestMessage::Request r;
    r.car = car;
    r.direction = direction;
    r.kind = kind;
    r.now = kNow;
    return r;
}

QString flatPath(const TestHome& h)
{
    return h.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"));
}

void compareGolden(const QString& written, const QString& golden, const QByteArray& tail = QByteArray())
{
    const QByteArray actual = readBytes(written);
    const QByteArray expected = readBytes(QFINDTESTDATA(QStringLiteral("data/") + golden)) + tail;
    if (actual != expected)
        writeBytes(QDir::current().filePath(golden + QStringLiteral(".actual")), actual);
    QVERIFY2(expected.size() > tail.size(), qPrintable(golden));
    QCOMPARE(actual, expected);
}

QString value(TestHome& h, const QString& sql, const QVariantList& binds = {})
{
    return h.scalar(sql, binds).toString();
}

QString headerStatus(TestHome& h, const QString& car, const QString& table = QStringLiteral("tblInManHeader"))
{
    return value(h, QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(table), {car});
}

QSqlRecord record(const QVariantMap& values)
{
    QSqlRecord r;
    for (auto it = values.begin(); it != values.end(); ++it) {
        r.append(QSqlField(it.key(), QMetaType(QMetaType::QString)));
        r.setValue(it.key(), it.value());
    }
    return r;
}

int statusRows(TestHome& h)
{
    return h.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt();
}
}

class TestManifestMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void pieces_data();
    void pieces();
    void queueLogReference_data();
    void queueLogReference();
    void commandLines();
    void selection_data();
    void selection();
    void recapRowBills();
    void billFlagsKeepTheirColumns();
    void rowKeepsEveryValue();
    void measuresAsStored_data();
    void measuresAsStored();
    void datesAsStored_data();
    void datesAsStored();

    void goldenFiles_data();
    void goldenFiles();
    void partnerLineExamples();
    void longTextsCutAndMeasuresCut();
    void changeWithHeaderOnly();
    void changeOfAPosNumberNotFourLong_data();
    void changeOfAPosNumberNotFourLong();
    void changeOfOneOfTwoPosAlikeCarriesThatRowAlone();
    void splitWithoutSubPosWritesNoPos();
    void groupStoredAnyWayIsOneGroup_data();
    void groupStoredAnyWayIsOneGroup();
    void posAlikeIsRefused();
    void plainPosStoredAnyWay_data();
    void plainPosStoredAnyWay();
    void rowsOfAWholeManifestMatchEachPos();
    void hsCodesOfAPosNumberedWithBlanks_data();
    void hsCodesOfAPosNumberedWithBlanks();
    void changeTakesThePartsOfItsPosStoredWithOtherBlanks_data();
    void changeTakesThePartsOfItsPosStoredWithOtherBlanks();
    void longMessageRefusesItsFirstBadValue();
    void largeMessageOfLongTextsAsItsLines();
    void diskette();
    void manifestChangedWhileBuiltIsNotWritten();

    void readinessRefusals_data();
    void readinessRefusals();
    void refusedBuildKeepsEarlierFile();
    void agentStoredWithBlanksGivesItsNotifier();
    void tooWideValueIsRefused_data();
    void tooWideValueIsRefused();
    void filesOfHigherRoomsJoinTheCheck();

    void statusRowsOfEachKind();
    void firstSendingTakesItsOwnRow_data();
    void firstSendingTakesItsOwnRow();
    void queuedManifestIsNotQueuedAgain();
    void manifestChangedDuringItsQueueIsNotRecorded();
    void queueFailures_data();
    void queueFailures();
    void unattendedQueueRecordsNamedMessage();
    void translatorReadsThisManifestThoughAnotherCopyWroteItsFile();
    void killedQueueRunQueuesOnce();
    void killedQueueRunThenCommunicationRun();
    void unrecordedQueueRunHoldsBackOnlyItsOwnMessage_data();
    void unrecordedQueueRunHoldsBackOnlyItsOwnMessage();
    void cancel();
    void cancelToldEveryFailedCheck();
    void cancelOfAReferenceStoredWithBlanks();
    void manifestNumberStoredWithBlanksIsQueuedAndCancelled();
    void communicationRun();
    void communicationLines();
};

void TestManifestMessage::initTestCase()
{
    ManifestQueue::registerQueueRecorder();
    qputenv("TRENVIK_NOW", "2024-03-10T09:05:30");
}

void TestManifestMessage::init()
{
    ManifestComm::registerCommHandler();
}

void TestManifestMessage::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QStringList>("expected");
    const QString s50(50, u'M');
    const QString s100(100, u'M');
    QTest::newRow("marks of 50: text then -") << s50 << 70 << true << QStringList{s50, "-"};
    QTest::newRow("marks of 100: two pieces") << s100 << 70 << true << QStringList{s100.left(70), s100.mid(70)};
    QTest::newRow("empty marks") << " " << 70 << true << QStringList{"-"};
    QTest::newRow("name of 86: one record") << QString(86, u'N') << 172 << false << QStringList{QString(86, u'N')};
    QTest::newRow("name of 200: 172 and 28") << QString(200, u'N') << 172 << false
                                             << QStringList{QString(172, u'N'), QString(28, u'N')};
    QTest::newRow("empty name") << "" << 172 << false << QStringList{""};
    QTest::newRow("half rounds to even: 3.5 pieces give 5 passes")
        << QString(245, u'M') << 70 << true << QStringList{QString(70, u'M'), QString(70, u'M'), QString(70, u'M'),
                                                           QString(35, u'M'), "-"};
}

void TestManifestMessage::pieces()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(bool, marks);
    QFETCH(QStringList, expected);
    QCOMPARE(ManifestMessageFile::Pieces(text, n, marks), expected);
}

void TestManifestMessage::queueLogReference_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("snrf");
    QTest::newRow("kind 1") << 1 << QStringList{"10/03/2024 09:05 00000007 DOKMANIF IN QUEUED"} << "00000007";
    QTest::newRow("kind 1, two blanks: fourth word") << 1 << QStringList{"10/03/2024 09:05  00000008 DOKMANIF"} << "00000008";
    QTest::newRow("last non-empty line wins") << 1 << QStringList{"a b 1 x", "a b 2 x", ""} << "2";
    QTest::newRow("kind 2") << 2 << QStringList{"DOKMANIF;00000009;KPPBC TPK;QUEUED;10/03/2024;at 09:05:30"} << "00000009";
    QTest::newRow("no reference") << 1 << QStringList{"kosong"} << "";
    QTest::newRow("no lines") << 2 << QStringList{} << "";
}

void TestManifestMessage::queueLogReference()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, snrf);
    QCOMPARE(ManifestQueue::ReadQueueSnrf(kind, lines), snrf);
}

void TestManifestMessage::commandLines()
{
    const TranslatorRun::Command q1 = ManifestQueue::QueueCommand(1, "/p/STDQ.ESP", "/t/", QString());
    QCOMPARE(q1.line, QStringLiteral("esp /p/STDQ.ESP -p ipdata/DOKMANIF.FLT \"DOKUMEN MANIFEST\"  DOKMANIF"));
    QCOMPARE(q1.arguments, (QStringList{"/p/STDQ.ESP", "-p", "ipdata/DOKMANIF.FLT", "DOKUMEN MANIFEST", "DOKMANIF"}));
    const TranslatorRun::Command q2 = ManifestQueue::QueueCommand(2, "/p/ext/STDQ.EXT", "/t", "KPPBC TPK");
    QCOMPARE(q2.line, QStringLiteral("Trenvik /p/ext/STDQ.EXT /t/DOKMANIF.FLT \"KPPBC TPK\" \"DOKUMEN MANIFEST\" DOKMANIF"));
    const TranslatorRun::Command c1 = ManifestQueue::CancelCommand(1, "/p/STDUNQ.ESP", "KPPBC TPK", "00000007");
    QCOMPARE(c1.line, QStringLiteral("esp /p/STDUNQ.ESP -p \"KPPBC TPK\" DOKMANIF 00000007"));
    QCOMPARE(c1.arguments, (QStringList{"/p/STDUNQ.ESP", "-p", "KPPBC TPK", "DOKMANIF", "00000007"}));
}

void TestManifestMessage::selection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("posDipilih");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("groups");
    // The pos list: 01I 0001 (selected), its sub-pos 01, 02I 0001.
    QTest::newRow("change: the pos itself") << "Perubahan" << "" << "01I 0001  " << true << "01I";
    QTest::newRow("change: its sub-pos is read, not written") << "Perubahan" << "" << "01I 0001 01 " << false << "01I";
    QTest::newRow("change: another pos") << "Perubahan" << "" << "02I 0001  " << false << "01I";
    QTest::newRow("split: the chosen pos") << "PecahPos" << "01I 0001 01" << "01I 0001 01 " << true << "01I 02I";
    QTest::newRow("split: another pos of that sub-pos") << "PecahPos" << "01I 0001 01" << "02I 0002 01 " << false << "01I 02I";
    QTest::newRow("split: that pos and part in another group") << "PecahPos" << "01I 0001 01" << "02I 0001 01 " << false
                                                                << "01I 02I";
    QTest::newRow("split: group and pos only") << "PecahPos" << "01I 0001" << "01I 0001  " << false << "01I 02I";
    QTest::newRow("original: every row") << "Original" << "" << "01I 0001 01 " << true << "01I 02I";
}

void TestManifestMessage::selection()
{
    QFETCH(QString, kind);
    QFETCH(QString, posDipilih);
    QFETCH(QString, row);
    QFETCH(bool, written);
    QFETCH(QString, groups);
    ManifestMessageSelection::Choice c;
    c.kind = kind;
    c.posList = {{"01I 0001  ", true}, {"01I 0001 01 ", false}, {"02I 0001  ", false}};
    c.current = 0;
    c.posDipilih = posDipilih;
    const QStringList key = row.split(u' ');
    const QSqlRecord r = record({{"kdgrup", key[0]}, {"nopos", key[1]}, {"subpos", key[2]}, {"subsubpos", key[3]}});
    QCOMPARE(ManifestMessageSelection::IsPosSelected(c, r), written);
    QStringList selected;
    for (const QString& g : {QStringLiteral("01I"), QStringLiteral("02I")}) {
        if (ManifestMessageSelection::IsGroupSelected(c, g))
            selected << g;
    }
    QCOMPARE(selected.join(u' '), groups);
    QVariantList binds;
    const QString sql = ManifestMessageSelection::DetailQuery(QStringLiteral("tblInManDetil"), kIn, c, &binds);
    if (kind == QLatin1String("Perubahan"))
        QCOMPARE(binds, (QVariantList{kIn, "01I", "0001"}));
    else if (kind == QLatin1String("PecahPos"))
        QCOMPARE(binds.size(), posDipilih.split(u' ').size() == 3 ? 2 : 1);
    else
        QVERIFY(sql.contains(QStringLiteral("trim(ifnull(subsubpos, '')) IN ('', '00')")));
}

// A recap row has no pos number: its bills carry "00" and its series number,
// its master bill "0000".
void TestManifestMessage::recapRowBills()
{
    ManifestMessageFile::Data d;
    d.header = record({{"car", kIn}, {"kdmoang", "1"}});
    ManifestMessageFile::Pos pos;
    pos.row = record({{"car", kIn}, {"kdgrup", "03I"}, {"nopos", QVariant()}, {"serirekap", "01"}, {"mnobl", "M1"},
                      {"console", "-"}, {"except", QVariant()}, {"jmlcont", "2"}});
    d.rows << pos;
    ManifestMessageFile::Options o;
    const QStringList lines = ManifestMessageFile::PosRecords(d, 0, o);
    // A Null partial-shipment flag is one blank: the line keeps 59 characters.
    QCOMPARE(lines[0], QStringLiteral("DCAR030100000000MB M1") + QString(28, u' ') + QString(8, u' ') + QStringLiteral("- "));
    QCOMPARE(lines[1], QStringLiteral("DCAR030100010000BH ") + QString(30, u' ') + QString(8, u' ') + QStringLiteral("- "));
    // Without "except" no partial container count.
    QCOMPARE(lines.filter(QStringLiteral("DCAR3A01")), (QStringList{"DCAR3A0116 00002", "DCAR3A0150 00000"}));
    QCOMPARE(lines.filter(QStringLiteral("DCAR1001")), QStringList{"DCAR100128 -"});
}

// The consolidation flag is always column 58 and the partial-shipment flag
// column 59: a Null or empty flag is one blank, not nothing. A partial
// shipment without a consolidation flag, byte for byte.
void TestManifestMessage::billFlagsKeepTheirColumns()
{
    ManifestMessageFile::Data d;
    d.header = record({{"car", kIn}, {"kdmoang", "1"}});
    QVariantMap v{{"car", kIn}, {"kdgrup", "01I"}, {"nopos", "0004"}, {"nobl", "BL0004"}, {"tgbl", "15/02/2024"},
                  {"mnobl", "MBL0004"}, {"mtgbl", "10/02/2024"}, {"console", QVariant()}, {"except", "E"},
                  {"jmlcont", "1"}, {"mjmlcont", "1"}, {"pjmlcont", "0"}, {"jnkemas", "CT"}, {"jmlkemas", "8"},
                  {"pjmlkemas", "5"}, {"mjmlkemas", "20"}, {"bruto", "300"}, {"volume", "5"},
                  {"nmshipper", "PT KIRIM"}, {"merkkemas", "NO MARKS"}};
    ManifestMessageFile::Pos pos;
    pos.row = record(v);
    d.rows << pos;
    ManifestMessageFile::Options o;
    const QStringList lines = ManifestMessageFile::PosRecords(d, 0, o);
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";
    const QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("pos_flags.flt"));
    QVERIFY(writeBytes(written, bytes));
    compareGolden(written, QStringLiteral("dokmanif_pos_flags.flt"));
    const QStringList bills = lines.filter(QStringLiteral("DCAR0301"));
    QCOMPARE(bills.size(), 2);
    for (const QString& b : bills) {
        QCOMPARE(b.size(), 59);
        QCOMPARE(b.right(2), QStringLiteral(" E"));
    }

    // An empty text is no flag either; a flag of two characters is refused.
    v["console"] = QString(QStringLiteral(""));
    v["except"] = QString(QStringLiteral(""));
    d.rows[0].row = record(v);
    for (const QString& b : ManifestMessageFile::PosRecords(d, 0, o).filter(QStringLiteral("DCAR0301")))
        QCOMPARE(b.right(2), QStringLiteral("  "));
    v["console"] = QStringLiteral("CC");
    d.rows[0].row = record(v);
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestMessageFile::PosRecords(d, 0, o));
}

// A row keeps each value as it was read: its type, a Null and its type, an
// empty text apart from a Null; names are found without regard to case.
void TestManifestMessage::rowKeepsEveryValue()
{
    const QVariantList values{QStringLiteral("PT KIRIM \u00C9"), QString(QStringLiteral("")),
                              QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::LongLong)),
                              QVariant(), qlonglong(1234567890123), 1500.5, true, 7,
                              QDate(2024, 3, 1), QByteArray("\x01\x02", 2), QString(300, u'x'),
                              QStringLiteral("\u0141\u00F3d\u017A \U0001F600")};
    QSqlRecord record;
    for (int i = 0; i < values.size(); ++i) {
        record.append(QSqlField(QStringLiteral("Col%1").arg(i), values[i].metaType()));
        record.setValue(i, values[i]);
    }
    const MessageRow row(record);
    QCOMPARE(row.count(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        const QVariant v = row.value(i);
        QCOMPARE(v.isValid(), values[i].isValid());
        QCOMPARE(v.isNull(), values[i].isNull());
        QCOMPARE(v.typeId(), values[i].typeId());
        QCOMPARE(v, values[i]);
    }
    QCOMPARE(row.text("COL0"), values[0].toString());
    QCOMPARE(row.indexOf("col11"), 11);
    QVERIFY(row.text("col2").isNull());
    QVERIFY(!row.value("nocolumn").isValid());
    QVERIFY(row.text(values.size()).isNull());
    // A row of more than 64 KB.
    QSqlRecord wide = record;
    wide.append(QSqlField(QStringLiteral("long"), QMetaType(QMetaType::QString)));
    wide.setValue(QStringLiteral("long"), QString(70000, u'\u00E9'));
    const MessageRow wideRow(wide);
    QCOMPARE(wideRow.count(), values.size() + 1);
    QCOMPARE(wideRow.value(0), values[0]);
    QCOMPARE(wideRow.text("long"), QString(70000, u'\u00E9'));

    // Rows read from a statement: numbers, texts and Nulls as the driver gives them.
    TestHome h;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT 'A' AS kdgrup, NULL AS nopos, 12 AS jmlcont, 2.5 AS bruto "
                                                "UNION ALL SELECT 'b', '0002', NULL, 0"));
    const QList<MessageRow> rows = MessageRow::ReadAll(q);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].text("kdgrup"), QStringLiteral("A"));
    QVERIFY(rows[0].value("nopos").isNull());
    QCOMPARE(rows[0].value("jmlcont").toLongLong(), 12);
    QCOMPARE(rows[0].value("bruto").toDouble(), 2.5);
    QCOMPARE(rows[1].text("NOPOS"), QStringLiteral("0002"));
    QVERIFY(rows[1].value("jmlcont").isNull());

    // Read through SQLite's own interface, the same rows to the value and
    // its type: texts of ASCII, of Latin-1 and beyond it, empty, Null,
    // whole numbers, reals, bytes, a row of more than 64 KB, and values
    // bound as Qt binds them (a null text is Null).
    Database::exec(QStringLiteral("CREATE TABLE tmpRows (k TEXT, t TEXT, n INTEGER, r REAL, b BLOB)"));
    const QList<QVariantList> stored{
        {QStringLiteral("A"), QStringLiteral("PT KIRIM"), qlonglong(1234567890123), 1500.5, QByteArray("\x01\x02", 2)},
        {QStringLiteral("A"), QStringLiteral("PT KIRIM \u00C9"), 0, 0.1, QVariant(QMetaType(QMetaType::QByteArray))},
        {QStringLiteral("A"), QStringLiteral("\u0141\u00F3d\u017A \U0001F600"), -7, -2.25, QByteArray("")},
        {QStringLiteral("A"), QString(QStringLiteral("")), QVariant(QMetaType(QMetaType::LongLong)), 3, QByteArray("x")},
        {QStringLiteral("A"), QString(70000, u'\u00E9'), 1, 1e300, QByteArray()},
        {QStringLiteral("B"), QVariant(QMetaType(QMetaType::QString)), 2, QVariant(QMetaType(QMetaType::Double)), QByteArray()}};
    for (const QVariantList& r : stored)
        Database::exec(QStringLiteral("INSERT INTO tmpRows VALUES (?, ?, ?, ?, ?)"), r);
    for (const QVariant& key : {QVariant(QStringLiteral("A")), QVariant(QMetaType(QMetaType::QString))}) {
        const QString sql = QStringLiteral("SELECT *, n * 2 AS twice, 'x' || t AS joined FROM tmpRows "
                                           "WHERE k = ? OR (? IS NULL AND k = 'B') ORDER BY rowid");
        QSqlQuery viaQt = Database::exec(sql, {key, key});
        const QList<MessageRow> expected = MessageRow::ReadAll(viaQt);
        const QList<MessageRow> direct = MessageRow::ReadAll(sql, {key, key});
        QCOMPARE(direct.size(), expected.size());
        QVERIFY(!direct.isEmpty());
        for (qsizetype i = 0; i < direct.size(); ++i) {
            QCOMPARE(direct[i].count(), expected[i].count());
            for (int c = 0; c < expected[i].count(); ++c) {
                const QVariant a = direct[i].value(c), e = expected[i].value(c);
                QVERIFY2(a.typeId() == e.typeId() && a.isNull() == e.isNull() && a == e
                             && direct[i].text(c) == expected[i].text(c),
                         qPrintable(QStringLiteral("row %1 column %2: %3 / %4").arg(i).arg(c).arg(a.toString().left(40), e.toString().left(40))));
            }
            QCOMPARE(direct[i].indexOf("JOINED"), expected[i].indexOf("joined"));
        }
    }
    // A statement that does not prepare: the error the usual read gives.
    QVERIFY_THROWS_EXCEPTION(KavError, MessageRow::ReadAll(QStringLiteral("SELECT * FROM noSuchTable"), {}));
}

// Weights, volumes and counts as read (doubles and whole numbers) are
// written as their stored decimal, the short ones and the long alike.
void TestManifestMessage::measuresAsStored_data()
{
    QTest::addColumn<QVariant>("bruto");
    for (double v : {1500.5, 0.1, 0.12345, 2.675, 1e-5, 0.0, -0.0, 7.0, 1234.0001, 33.333333333333336,
                     99999999999.9999, 123456789012.5, 1e14 + 0.25, 1e15, 4503599627370497.0, 0.30000000000000004})
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << QVariant(v);
    QTest::newRow("whole number") << QVariant(qlonglong(4200));
    QTest::newRow("int") << QVariant(int(17));
    for (const char* t : {" 12.50 ", "007", "12.", ".5", "1e3", "-3", "-0.0", "+4", "1,5", "", "123456789012345",
                          "00000000000000001.5", "99999999.123456"})
        QTest::newRow(qPrintable(QStringLiteral("text \"%1\"").arg(QLatin1String(t)))) << QVariant(QString::fromLatin1(t));
    QTest::newRow("Null") << QVariant(QMetaType(QMetaType::Double));
    QTest::newRow("negative") << QVariant(-1.25);
}

void TestManifestMessage::measuresAsStored()
{
    QFETCH(QVariant, bruto);
    // The oracle: the shared formatters on the general number text.
    QString weight, count;
    try {
        weight = QStringLiteral("DCAR0801EGW") + FlatNumber13(NumberText(bruto)) + QStringLiteral("KGM");
    } catch (const KavError&) {
    }
    try {
        count = FlatDecimal(NumberText(bruto), 8, 0);
    } catch (const KavError&) {
    }
    ManifestMessageFile::Data d;
    d.header = record({{"car", kIn}, {"kdmoang", "1"}});
    ManifestMessageFile::Pos pos;
    pos.row = record({{"car", kIn}, {"kdgrup", "01I"}, {"nopos", "0001"}, {"console", "-"}, {"except", "E"},
                      {"bruto", bruto}, {"jmlkemas", count.isEmpty() ? QVariant(1) : bruto}});
    d.rows << pos;
    ManifestMessageFile::Options o;
    if (weight.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(KavError, ManifestMessageFile::PosRecords(d, 0, o));
        return;
    }
    const QStringList lines = ManifestMessageFile::PosRecords(d, 0, o);
    QCOMPARE(lines.filter(QStringLiteral("DCAR0801EGW")), QStringList{weight});
    if (!count.isEmpty())
        QCOMPARE(lines.filter(QStringLiteral("DCAR0701")).value(0).mid(30, 8), count);
}

// Dates in the forms they are stored in and others, in both regional
// orders: written as the general date reader reads them, or refused.
void TestManifestMessage::datesAsStored_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("dayFirst");
    for (bool dayFirst : {true, false})
        for (const char* d : {"24/05/2023", "2023-05-29", " 2024-02-29 ", "05-03-2024", "05.03.2024", "1/2/2024",
                              "31/02/2024", "2023-02-30", "13/13/2023", "0099-01-01", "0100-01-01", "2023-5-9",
                              "15 Feb 2024", "24/05/23", "2024/05/01", "12:30", "no date", "20110320", "20110231",
                              "09990101"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(d), dayFirst ? "dmy" : "mdy")))
                << QString::fromLatin1(d) << dayFirst;
}

void TestManifestMessage::datesAsStored()
{
    QFETCH(QString, date);
    QFETCH(bool, dayFirst);
    Regional r;
    r.dayFirst = dayFirst;
    Regional::set(r);
    // The one reader of stored dates (an older installation's yyyymmdd too).
    const QDate stored = ReadStoredDate(QVariant(date.trimmed()));
    const std::optional<QDateTime> oracle =
        stored.isValid() ? std::optional<QDateTime>(QDateTime(stored, QTime(0, 0))) : std::nullopt;
    ManifestMessageFile::Data d;
    d.header = record({{"car", kIn}, {"kdmoang", "1"}});
    ManifestMessageFile::Pos pos;
    pos.row = record({{"car", kIn}, {"kdgrup", "01I"}, {"nopos", "0001"}, {"console", "-"}, {"tgbl", date}});
    d.rows << pos;
    ManifestMessageFile::Options o;
    if (!oracle || !oracle->date().isValid()) {
        QVERIFY_THROWS_EXCEPTION(KavError, ManifestMessageFile::PosRecords(d, 0, o));
    } else {
        const QString bill = ManifestMessageFile::PosRecords(d, 0, o).value(0);
        QCOMPARE(bill.mid(49, 8), oracle->date().toString(QStringLiteral("yyyyMMdd")));
    }
    Regional::reset();
}

void TestManifestMessage::goldenFiles_data()
{
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mark006");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QString>("mode");  // the transport mode as stored, when not the fixture's
    QTest::newRow("original inward") << kIn << "IN" << "Original" << "0" << "dokmanif_original_in.flt" << "";
    QTest::newRow("nil manifest") << kNil << "IN" << "Original" << "0" << "dokmanif_nil.flt" << "";
    QTest::newRow("outward change with pos") << kOut << "OUT" << "Perubahan" << "0" << "dokmanif_change_out.flt" << "";
    QTest::newRow("pos split") << kIn << "IN" << "PecahPos" << "0" << "dokmanif_split.flt" << "";
    QTest::newRow("air, long names") << kIn << "IN" << "Air" << "1" << "dokmanif_air_long.flt" << "2";
    // More pos than a change of a few: the rows are read table by table.
    QTest::newRow("many pos") << kIn << "IN" << "Many" << "0" << "dokmanif_many_pos.flt" << "";
    // The mode as an older upload stored it, the code and a blank: the
    // message is the one of the one-character code (its header record, the
    // columns after the mode, the air containers' qualifier).
    QTest::newRow("sea stored with a blank") << kIn << "IN" << "Original" << "0" << "dokmanif_original_in.flt" << "1 ";
    QTest::newRow("air stored with a blank") << kIn << "IN" << "Air" << "1" << "dokmanif_air_long.flt" << "2 ";
}

void TestManifestMessage::goldenFiles()
{
    QFETCH(QString, car);
    QFETCH(QString, direction);
    QFETCH(QString, kind);
    QFETCH(QString, mark006);
    QFETCH(QString, golden);
    QFETCH(QString, mode);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"), mark006);
    QVERIFY(installTranslator(h));
    if (!mode.isEmpty())
        h.exec(QStringLiteral("UPDATE tblInManHeader SET kdmoang = ? WHERE car = ?"), {mode, car});
    ManifestMessage::Request r = request(car, direction, kind);
    if (kind == QLatin1String("Many")) {
        r.kind = QStringLiteral("Original");
        addManyPos(h);
    } else if (kind == QLatin1String("Air")) {
        r.kind = QStringLiteral("Original");
        h.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = 'GARUDA INDONESIA AIRWAYS CARGO', "
                              "novoy = 'GA0881' WHERE car = ?"),
               {car});
    } else if (kind == QLatin1String("Perubahan")) {
        r.kdmsg = QStringLiteral("36");
        r.withPos = true;
        r.posList = {{"04E 0001  ", true}, {"04E 0002  ", false}};
        r.currentEntry = 0;
    } else if (kind == QLatin1String("PecahPos")) {
        r.posList = {{"01I 0001  ", false}, {"01I 0002  ", false}, {"01I 0003  ", false}, {"01I 0003 01 ", true},
                     {"02I 0001  ", false}};
        r.currentEntry = 3;
        r.posDipilih = QStringLiteral("01I 0003 01 ");
    }
    const ManifestMessage::Result result = ManifestMessage::Build(r);
    QCOMPARE(texts(result.notices), QStringList{kQueued});
    QVERIFY(result.written && result.handedOn);
    compareGolden(flatPath(h), golden);
    // Queued: the status row with the translator's reference, and the header.
    QCOMPARE(statusRows(h), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}$"))
                .match(value(h, QStringLiteral("SELECT snrf FROM tblStatusKom")))
                .hasMatch());
    QCOMPARE(headerStatus(h, car, direction == QLatin1String("IN") ? QStringLiteral("tblInManHeader")
                                                                   : QStringLiteral("tblOutManHeader")),
             QStringLiteral("02"));
}

// The lines the layouts give as examples, from the inward file.
void TestManifestMessage::partnerLineExamples()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("ENV00101EDI001              DOKMANIF  2"));
    QVERIFY(lines.contains(QStringLiteral("HCAR070110 00000000000120000")));
    QVERIFY(lines.contains(QStringLiteral("HCAR07017  00000000015005000")));
    // Group 01I: three pos, 2 containers, gross weight 1400.5.
    QVERIFY(lines.contains(QStringLiteral("DCAR0101") + QStringLiteral("01")));
    QVERIFY(lines.contains(QStringLiteral("DCAR020110 00000000000030000")));
    QVERIFY(lines.contains(QStringLiteral("DCAR02017  00000000014005000")));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DCAR0101"))), (QStringList{"DCAR010101", "DCAR010102"}));
    // No sub-pos row in the first sending.
    QCOMPARE(lines.filter(QStringLiteral("DCAR1101END")).size(), 4);
    QCOMPARE(lines.last(), QString());  // CR LF after the last line
}

// Texts are cut to their fields; measures keep their first four decimals,
// a group's sum too.
void TestManifestMessage::longTextsCutAndMeasuresCut()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    const QString address = QStringLiteral("JALAN PELABUHAN TANJUNG PRIOK NOMOR 123 BLOK A KOMPLEKS GUDANG");
    QCOMPARE(address.size(), 62);
    h.exec(QStringLiteral("UPDATE tblInManHeader SET nmangk = 'KM CONTOH SAMUDERA 1', almtpguna = ? WHERE car = ?"),
           {address, kIn});
    h.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = ? WHERE nopos = '0002'"), {QString(31, u'B')});
    h.exec(QStringLiteral("UPDATE tblInManDetil SET volume = 0 WHERE kdgrup = '01I'"));
    h.exec(QStringLiteral("UPDATE tblInManDetil SET volume = 0.12345 WHERE kdgrup = '01I' AND nopos = '0001'"));
    h.exec(QStringLiteral("UPDATE tblInManDetil SET volume = 12.5 WHERE kdgrup = '01I' AND nopos = '0002'"));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"));
    const QString user = lines.filter(QRegularExpression(QStringLiteral("^HCAR0301"))).value(0);
    QCOMPARE(user.mid(67, 50), address.left(50));
    QCOMPARE(user.size(), 147);
    QCOMPARE(lines.filter(QStringLiteral("KM CONTOH SAMUDER")).size(), 1);
    QVERIFY(lines.filter(QStringLiteral("KM CONTOH SAMUDERA")).isEmpty());
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("B{30}"))).size(), 1);
    QVERIFY(lines.filter(QRegularExpression(QStringLiteral("B{31}"))).isEmpty());
    QVERIFY(lines.contains(QStringLiteral("DCAR0801VOL00000000000001234M3")));
    QVERIFY(lines.contains(QStringLiteral("DCAR020190 00000000000126234")));
}

void TestManifestMessage::changeWithHeaderOnly()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    ManifestMessage::Request r = request(kOut, QStringLiteral("OUT"), QStringLiteral("Perubahan"));
    r.kdmsg = QStringLiteral("33");
    r.posList = {{"04E 0001  ", true}};
    r.currentEntry = 0;
    QVERIFY(ManifestMessage::Build(r).handedOn);
    const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(lines[1].startsWith(QStringLiteral("HCAR0101") + kOut + QStringLiteral("33OS        242")));
    QVERIFY(lines.last().startsWith(QStringLiteral("HCAR070111 ")));
    QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^DCAR"))).isEmpty());
}

// A pos number of an older or another installation's database need not be
// four characters: the change of its pos carries that pos, as the window
// hands over its line and the line's row.
void TestManifestMessage::changeOfAPosNumberNotFourLong_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("nopos");
    QTest::newRow("three") << "Perubahan" << "003";
    QTest::newRow("two") << "Perubahan" << "12";
    // The pos line's own row tells its numbers, which its text, taken apart
    // at its blanks, no longer does.
    QTest::newRow("a blank first") << "Perubahan" << " 003";
    QTest::newRow("pos split, a blank first") << "PecahPos" << " 003";
}

void TestManifestMessage::changeOfAPosNumberNotFourLong()
{
    QFETCH(QString, kind);
    QFETCH(QString, nopos);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    const bool split = kind == QLatin1String("PecahPos");
    const QString subpos = split ? QStringLiteral("01") : QString();
    addPos(h, QStringLiteral("tblOutManDetil"), kOut, QStringLiteral("04E"), nopos, subpos,
           {{"jmlcont", 0}, {"jmlkemas", 3}, {"bruto", 30}, {"volume", 1}, {"nobl", "BLSHORT"}});
    const QVariant id = h.scalar(QStringLiteral("SELECT id FROM tblOutManDetil WHERE nopos = ?"), {nopos});
    ManifestMessage::Request r = request(kOut, QStringLiteral("OUT"), kind);
    r.kdmsg = QStringLiteral("36");
    r.withPos = true;
    const QString line = QStringLiteral("04E ") + nopos + u' ' + subpos + u' ';
    r.posList = {{"04E 0001  ", false}, {"04E 0002  ", false}, {line, true}};
    r.currentEntry = 2;
    if (split)
        r.posDipilih = line;
    r.posShown = {{id, {"04E", nopos, subpos, ""}, "BLSHORT"}};
    const ManifestMessage::Result result = ManifestMessage::Build(r);
    QCOMPARE(texts(result.notices), QStringList{kQueued});
    const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList bills = lines.filter(QRegularExpression(QStringLiteral("^DCAR0301")));
    QCOMPARE(bills.size(), 1);
    QVERIFY2(bills[0].contains(QStringLiteral("BLSHORT")), qPrintable(bills[0]));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DCAR0101"))), QStringList{"DCAR010104"});
}

// Two rows stored under one group, pos and sub numbers list as two equal
// lines: the change carries the row of the line chosen, not its twin.
void TestManifestMessage::changeOfOneOfTwoPosAlikeCarriesThatRowAlone()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    const QString out = QStringLiteral("tblOutManDetil");
    for (const char* bl : {"BLTWINA", "BLTWINB"})
        addPos(h, out, kOut, QStringLiteral("04E"), QStringLiteral("0009"), QString(),
               {{"jmlcont", 0}, {"jmlkemas", 3}, {"bruto", 30}, {"volume", 1}, {"nobl", bl}});
    const QVariant id = h.scalar(QStringLiteral("SELECT id FROM tblOutManDetil WHERE nobl = 'BLTWINB'"));
    ManifestMessage::Request r = request(kOut, QStringLiteral("OUT"), QStringLiteral("Perubahan"));
    r.kdmsg = QStringLiteral("36");
    r.withPos = true;
    r.posList = {{"04E 0009  ", false}, {"04E 0009  ", true}};
    r.currentEntry = 1;
    r.posShown = {{id.toString(), {"04E", "0009", "", ""}, "BLTWINB"}};
    QCOMPARE(texts(ManifestMessage::Build(r).notices), QStringList{kQueued});
    const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList bills = lines.filter(QRegularExpression(QStringLiteral("^DCAR0301")));
    QCOMPARE(bills.size(), 1);
    QVERIFY2(bills[0].contains(QStringLiteral("BLTWINB")), qPrintable(bills[0]));
}

// A group another installation stored in small letters or with a blank
// around it is one group with the rows stored in capitals: one group record
// carrying the group's number and the count of all its pos, and an outward
// group's transport qualifier.
void TestManifestMessage::groupStoredAnyWayIsOneGroup_data()
{
    QTest::addColumn<QString>("inward");
    QTest::addColumn<QString>("outward");
    QTest::newRow("small letters") << "01i" << "04e";
    QTest::newRow("blank before") << " 01I" << " 04E";
    QTest::newRow("blank after") << "01I " << "04E ";
}

void TestManifestMessage::groupStoredAnyWayIsOneGroup()
{
    QFETCH(QString, inward);
    QFETCH(QString, outward);
    TestHome h;
    addManifests(h);
    unregisterOutward(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    addPos(h, QStringLiteral("tblInManDetil"), kIn, inward, QStringLiteral("0004"), QString(),
           {{"jmlcont", 0}, {"jmlkemas", 1}, {"bruto", 10}, {"volume", 1}});
    addPos(h, QStringLiteral("tblOutManDetil"), kOut, outward, QStringLiteral("0003"), QString(),
           {{"jmlcont", 0}, {"jmlkemas", 1}, {"bruto", 10}, {"volume", 1}});
    const struct
    {
        QString car, direction, group, count;
        int pos;
    } cases[] = {{kIn, QStringLiteral("IN"), QStringLiteral("01"), QStringLiteral("0000000000004"), 5},
                 {kOut, QStringLiteral("OUT"), QStringLiteral("04"), QStringLiteral("0000000000003"), 3}};
    for (const auto& c : cases) {
        QCOMPARE(texts(ManifestMessage::Build(request(c.car, c.direction)).notices), QStringList{kQueued});
        h.exec(QStringLiteral("DELETE FROM tblStatusKom"));
        const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DCAR0101"))).size(), c.direction == QLatin1String("IN") ? 2 : 1);
        QCOMPARE(lines.filter(QStringLiteral("DCAR0101") + c.group).size(), 1);
        QVERIFY(lines.contains(QStringLiteral("DCAR020110 ") + c.count + QStringLiteral("0000")));
        const QStringList transport = lines.filter(QRegularExpression(QStringLiteral("^DCAR0501")));
        QCOMPARE(transport.size(), c.pos);
        if (c.direction == QLatin1String("OUT"))
            QCOMPARE(transport.filter(QRegularExpression(QStringLiteral("^DCAR050122 21"))).size(), c.pos);
    }
}

// Two pos of a first sending under one group and number (an older
// installation's rows, an upload) would each carry the containers and
// documents of both. The check and the message refuse them, naming both B/L,
// and nothing is written or queued.
void TestManifestMessage::posAlikeIsRefused()
{
    TestHome h;
    addManifests(h);
    unregisterOutward(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    addPos(h, QStringLiteral("tblOutManDetil"), kOut, QStringLiteral("04e"), QStringLiteral("0001"), QString(),
           {{"jmlcont", 1}, {"jmlkemas", 1}, {"bruto", 10}, {"volume", 1}, {"nobl", "BLKEMBAR"}});
    const QString problem = ManifestMessage::FlatFileProblem(kOut, false);
    QVERIFY2(problem.contains(QStringLiteral("pos 04e 0001")) && problem.contains(QStringLiteral("BLKEMBAR"))
                 && problem.contains(QStringLiteral("tercatat lebih dari satu kali")),
             qPrintable(problem));
    const QString told = texts(ManifestMessage::Build(request(kOut, QStringLiteral("OUT"))).notices).join(u'|');
    QVERIFY2(told.contains(QStringLiteral("tercatat lebih dari satu kali")), qPrintable(told));
    QVERIFY(!QFile::exists(flatPath(h)));
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom")).toInt(), 0);
    // Numbered anew, the pos go as two.
    h.exec(QStringLiteral("UPDATE tblOutManDetil SET nopos = '0003' WHERE nobl = 'BLKEMBAR'"));
    QCOMPARE(ManifestMessage::FlatFileProblem(kOut, false), QString());
}

void TestManifestMessage::splitWithoutSubPosWritesNoPos()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    ManifestMessage::Request r = request(kIn, QStringLiteral("IN"), QStringLiteral("PecahPos"));
    r.posList = {{"01I 0001  ", false}, {"01I 0003  ", true}};
    r.posDipilih = QStringLiteral("01I 0003  ");
    QVERIFY(ManifestMessage::Build(r).handedOn);
    const QStringList lines = QString::fromLatin1(readBytes(flatPath(h))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Every row of the manifest is read, group records may come, no pos block.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DCAR0101"))), (QStringList{"DCAR010101", "DCAR010102"}));
    QVERIFY(lines.filter(QStringLiteral("DCAR0301")).isEmpty());
    QVERIFY(lines[1].contains(QStringLiteral("95IS")));
}

// A pos never split is stored with its sub numbers Null, empty, blank or
// "00" (an older installation): the original message carries it once and
// none of its parts, a split message of its entry writes no pos, that of
// its sub-pos writes the sub-pos with its part, and that of a part of the
// pos itself writes the part chosen alone (not its twin stored under the
// same numbers, nor the pos with its other rows), however the empty numbers
// are stored.
void TestManifestMessage::plainPosStoredAnyWay_data()
{
    QTest::addColumn<QVariant>("none");
    QTest::newRow("Null") << QVariant(QMetaType(QMetaType::QString));
    QTest::newRow("empty") << QVariant(QString());
    QTest::newRow("blank") << QVariant(QStringLiteral("  "));
    QTest::newRow("00") << QVariant(QStringLiteral("00"));
}

void TestManifestMessage::plainPosStoredAnyWay()
{
    QFETCH(QVariant, none);
    TestHome h;
    addManifests(h);
    const QString insert = QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                          "VALUES (?, '01I', '0004', ?, ?, ?)");
    h.exec(insert, {kIn, none, none, "BLPLAIN"});
    h.exec(insert, {kIn, "01", none, "BLSUB"});
    h.exec(insert, {kIn, "01", "01", "BLPART"});
    // The part a split gives a pos stored with "00" (or a blank).
    h.exec(insert, {kIn, none, "01", "BLDEEP"});
    h.exec(insert, {kIn, none, "01", "BLTWIN"});
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kIn});
    QVERIFY(hq.next());
    const MessageRow header(hq.record());
    auto written = [&](const ManifestMessage::Request& r) {
        QStringList bls;
        for (const ManifestMessageFile::Pos& p : ManifestMessage::LoadData(r, header).rows)
            if (p.written && p.row.text("nopos") == QLatin1String("0004"))
                bls << p.row.text("nobl");
        return bls.join(u' ');
    };
    QCOMPARE(written(request(kIn)), QStringLiteral("BLPLAIN"));

    const QString noneText = none.toString();
    const QString plainEntry = QStringLiteral("01I 0004 ") + noneText + u' ' + noneText;
    const QString subEntry = QStringLiteral("01I 0004 01 ") + noneText;
    ManifestMessage::Request split = request(kIn, QStringLiteral("IN"), QStringLiteral("PecahPos"));
    split.posList = {{plainEntry, false}, {subEntry, true}};
    split.posDipilih = subEntry;
    QCOMPARE(written(split), QStringLiteral("BLSUB BLPART"));
    split.posDipilih = plainEntry;
    QCOMPARE(written(split), QString());
    // The part's line with its row, as the window lists and chooses it.
    const QStringList deepKey{QStringLiteral("01I"), QStringLiteral("0004"), noneText, QStringLiteral("01")};
    split.posDipilih = deepKey.join(u' ');
    split.posShown = {{h.scalar(QStringLiteral("SELECT id FROM tblInManDetil WHERE nobl = 'BLDEEP'")), deepKey,
                       QStringLiteral("BLDEEP")}};
    QCOMPARE(written(split), QStringLiteral("BLDEEP"));
}

// A whole manifest reads its HS, container and document rows once per table
// and hands them to its pos; a change of one pos reads them pos by pos. Both
// give each pos the same rows in the same order: the group and pos number
// without regard to case, a blank and a Null sub-pos alike (the Null first),
// a sub-pos's documents on its pos too, and nothing for a row without group
// or with another pos number (trailing blanks count).
void TestManifestMessage::rowsOfAWholeManifestMatchEachPos()
{
    TestHome h;
    addManifests(h);
    for (int k = 1; k <= 20; ++k) {
        const QString nopos = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("03I"), nopos, QString(), {{"jmlcont", 1}});
        h.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '03I', ?, ?)"),
               {kIn, nopos, QStringLiteral("FILU%1").arg(k, 7, 10, QLatin1Char('0'))});
        h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs) VALUES (?, '03I', ?, ?)"),
               {kIn, nopos, QStringLiteral("84%1").arg(k, 8, 10, QLatin1Char('0'))});
    }
    h.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) VALUES "
                          "(?, '01i', '0001', NULL, NULL, 'LOWU0000001'), (?, '01I', '0001', '', '', 'EMPU0000002'), "
                          "(?, '01I', '0003', '01', NULL, 'SUBU0000003'), (?, NULL, '0001', NULL, NULL, 'NULU0000004'), "
                          "(?, '01I', '0001 ', NULL, NULL, 'SPCU0000005')"),
           {kIn, kIn, kIn, kIn, kIn});
    h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, hs) VALUES (?, '01i', '0002', '', '9999')"),
           {kIn});
    h.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, dokno) VALUES "
                          "(?, '01I', '0003', '01', '000444')"),
           {kIn});
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kIn});
    QVERIFY(hq.next());
    const QSqlRecord header = hq.record();

    auto values = [](const QList<MessageRow>& rows, const char* column) {
        QStringList out;
        for (const MessageRow& r : rows)
            out << r.value(column).toString();
        return out;
    };
    const ManifestMessageFile::Data whole = ManifestMessage::LoadData(request(kIn), header);
    QCOMPARE(whole.rows.size(), 24);  // the original message leaves the sub-pos rows out
    QHash<QString, ManifestMessageFile::Pos> byKey;
    for (const ManifestMessageFile::Pos& pos : whole.rows)
        byKey.insert(ManifestMessageSelection::RowKey(pos.row), pos);
    const auto& first = byKey[QStringLiteral("01I 0001")];
    // A container stored under the pos number with a blank after it is of
    // that pos, as the container window lists it.
    QCOMPARE(values(first.containers, "nocont"),
             QStringList({QStringLiteral("ABCU1234567"), QStringLiteral("LOWU0000001"), QStringLiteral("EMPU0000002"),
                          QStringLiteral("SPCU0000005")}));
    QCOMPARE(values(byKey[QStringLiteral("01I 0002")].hs, "hs"), QStringList{QStringLiteral("9999")});
    for (const ManifestMessageFile::Pos& pos : whole.rows)
        for (const QString& nocont : values(pos.containers, "nocont"))
            QVERIFY2(!nocont.startsWith(QLatin1String("SUBU")) && !nocont.startsWith(QLatin1String("NULU")),
                     qPrintable(nocont));
    QCOMPARE(values(byKey[QStringLiteral("01I 0003")].documents, "dokno"), QStringList{QStringLiteral("000444")});

    for (const ManifestMessageFile::Pos& pos : whole.rows) {
        const QString key = ManifestMessageSelection::RowKey(pos.row);
        ManifestMessage::Request one = request(kIn, QStringLiteral("IN"), QStringLiteral("Perubahan"));
        one.withPos = true;
        one.posList = {{key + u' ', true}};
        one.currentEntry = 0;
        const ManifestMessageFile::Data alone = ManifestMessage::LoadData(one, header);
        bool seen = false;
        for (const ManifestMessageFile::Pos& p : alone.rows) {
            if (!p.written)
                continue;
            QCOMPARE(ManifestMessageSelection::RowKey(p.row), key);
            QCOMPARE(values(p.containers, "nocont"), values(pos.containers, "nocont"));
            QCOMPARE(values(p.hs, "hs"), values(pos.hs, "hs"));
            QCOMPARE(values(p.documents, "dokno"), values(pos.documents, "dokno"));
            seen = true;
        }
        QVERIFY2(seen, qPrintable(key));
    }
}

// The change message of a pos reads the pos and its parts by its number: a
// part an older split stored "0003" under the pos "0003 " (or the other way
// round) is of the change, never left out of it.
void TestManifestMessage::changeTakesThePartsOfItsPosStoredWithOtherBlanks_data()
{
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QString>("parts");
    QTest::newRow("blank after the pos") << QStringLiteral("0007 ") << QStringLiteral("0007");
    QTest::newRow("blank before the pos") << QStringLiteral(" 0007") << QStringLiteral("0007");
    QTest::newRow("blank after the parts") << QStringLiteral("0007") << QStringLiteral("0007 ");
}

void TestManifestMessage::changeTakesThePartsOfItsPosStoredWithOtherBlanks()
{
    QFETCH(QString, pos);
    QFETCH(QString, parts);
    TestHome h;
    addManifests(h);
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("01I"), pos, QString(), {});
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("01I"), parts, QStringLiteral("01"), {});
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("01I"), parts, QStringLiteral("02"), {});
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("01I"), QStringLiteral("0008"), QString(), {});
    ManifestMessageSelection::Choice c;
    c.kind = QStringLiteral("Perubahan");
    c.currentKey = {QStringLiteral("01I"), pos};
    QVariantList binds;
    QSqlQuery q = Database::exec(ManifestMessageSelection::DetailQuery(QStringLiteral("tblInManDetil"), kIn, c, &binds),
                                 binds);
    QStringList read;
    while (q.next())
        read << q.value(QStringLiteral("nopos")).toString() + u'/' + q.value(QStringLiteral("subpos")).toString();
    read.sort();
    QStringList wanted{pos + u'/', parts + QStringLiteral("/01"), parts + QStringLiteral("/02")};
    wanted.sort();
    QCOMPARE(read, wanted);
}

// A pos whose numbers another installation stored with blanks around them:
// the HS and documents windows store its codes and documents under the
// numbers without the blanks (its containers under them as stored, and an
// older split's under them trimmed, are found either way). The
// message carries them with the pos, for a whole manifest and for one pos
// alike.
void TestManifestMessage::hsCodesOfAPosNumberedWithBlanks_data()
{
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    QTest::newRow("pos number with a blank after") << QStringLiteral("0009 ") << QString();
    QTest::newRow("pos number with a blank before") << QStringLiteral(" 0009") << QString();
    QTest::newRow("sub-pos number with a blank") << QStringLiteral("0009") << QStringLiteral("01 ");
}

void TestManifestMessage::hsCodesOfAPosNumberedWithBlanks()
{
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    TestHome h;
    addManifests(h);
    addManyPos(h);
    addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("01I"), nopos, subpos, {{"jmlcont", 0}});
    // As the HS window stores a code of that pos.
    h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                          "VALUES (?, '01I', ?, ?, '', '0901', 'KOPI')"),
           {kIn, nopos.trimmed(), subpos.trimmed()});
    h.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno) "
                          "VALUES (?, '01I', ?, ?, '', '1', '000077')"),
           {kIn, nopos.trimmed(), subpos.trimmed()});
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kIn});
    QVERIFY(hq.next());
    const QSqlRecord header = hq.record();
    const auto hsOf = [&nopos, &subpos](const ManifestMessageFile::Data& data) {
        for (const ManifestMessageFile::Pos& p : data.rows)
            if (p.written && p.row.text("nopos") == nopos && p.row.text("subpos") == subpos) {
                QStringList codes;
                for (const MessageRow& r : p.hs)
                    codes << r.value("hs").toString();
                for (const MessageRow& r : p.documents)
                    codes << r.value("dokno").toString();
                return codes;
            }
        return QStringList{QStringLiteral("(pos not read)")};
    };
    // The whole manifest (its rows read table by table; the original
    // message leaves parts out), then a change of this pos alone (its rows
    // read pos by pos).
    if (subpos.isEmpty())
        QCOMPARE(hsOf(ManifestMessage::LoadData(request(kIn), header)), (QStringList{"0901", "000077"}));
    const QList<MessageRow> row = MessageRow::ReadAll(
        QStringLiteral("SELECT * FROM tblInManDetil WHERE car = ? AND nopos = ? AND ifnull(subpos, '') = ?"), {kIn, nopos, QStringLiteral("") + subpos});
    QCOMPARE(row.size(), 1);
    ManifestMessage::Request one = request(kIn, QStringLiteral("IN"), QStringLiteral("Perubahan"));
    one.withPos = true;
    // As the change window lists the pos, with its row and numbers as stored.
    const QStringList shownKey{QStringLiteral("01I"), nopos, QStringLiteral("") + subpos, QStringLiteral("")};
    one.posList = {{shownKey.join(u' '), true}};
    one.posShown = {{row.first().value("id"), shownKey, row.first().text("nobl")}};
    one.currentEntry = 0;
    QCOMPARE(hsOf(ManifestMessage::LoadData(one, header)), (QStringList{"0901", "000077"}));
}

// A manifest of many pos whose texts fill their fields (names and
// addresses over several records, long HS descriptions and marks, a
// character outside Latin-1): the file spans many megabytes of lines, and is
// byte for byte its lines encoded one by one, in one run or in several.
void TestManifestMessage::largeMessageOfLongTextsAsItsLines()
{
    TestHome h;
    addManifests(h);
    const QString name = QString(172, u'N').replace(7, 1, QStringLiteral("\u20AC"));
    const QString address = QStringLiteral("JL. PELABUHAN RAYA NO. 10 JAKARTA UTARA ").repeated(9).left(344);
    const QString marks = QStringLiteral("MARKS AND NUMBERS ").repeated(12).left(210);
    const QString goods = QStringLiteral("SPARE PARTS FOR MACHINERY ").repeated(27).left(700);
    Transaction t;
    for (int k = 1; k <= 700; ++k) {
        // After the fixture's pos 0001 of group 02I.
        const QString nopos = QStringLiteral("%1").arg(k + 1, 4, 10, QLatin1Char('0'));
        const QString group = k <= 350 ? QStringLiteral("02I") : QStringLiteral("03I");
        addPos(h, QStringLiteral("tblInManDetil"), kIn, group, nopos, QString(),
               {{"jmlcont", 2}, {"jmlkemas", k}, {"bruto", 10.125 * k}, {"volume", 0.5 * k}, {"nmshipper", name},
                {"alshipper", address}, {"nmconsg", name}, {"alconsg", address}, {"nmnotify", name},
                {"alnotify", address}, {"merkkemas", marks}});
        for (int c = 0; c < 2; ++c)
            h.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont, ukcont, tipecont, sealnum) "
                                  "VALUES (?, ?, ?, ?, '40', 'F', ?)"),
                   {kIn, group, nopos, QStringLiteral("MANU%1").arg(k * 2 + c, 7, 10, QLatin1Char('0')),
                    QStringLiteral("S%1").arg(k)});
        h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, ?, ?, ?, ?)"),
               {kIn, group, nopos, QStringLiteral("84%1").arg(k, 8, 10, QLatin1Char('0')), goods});
        h.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, dokkode, dokkpbc, dokno, doktg) "
                              "VALUES (?, ?, ?, ?, '040300', ?, '2024-02-22')"),
               {kIn, group, nopos, QString::number(k % 6), QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'))});
    }
    t.commit();
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kIn});
    QVERIFY(hq.next());
    ManifestMessageFile::Options o;
    o.recipient = QStringLiteral("EDI001");
    o.notifier = QStringLiteral("BUDI-");
    o.built = kNow;
    o.diskette = true;
    const ManifestMessageFile::Data d = ManifestMessage::LoadData(request(kIn), hq.record());
    QVERIFY(d.rows.size() > 700);
    const QByteArray lines = ManifestMessageFile::Encode(ManifestMessageFile::Lines(d, o));
    QVERIFY2(lines.size() > 2 * 1024 * 1024, qPrintable(QString::number(lines.size())));
    QVERIFY(lines.contains('\x80'));
    QVERIFY(lines.endsWith("UNZ00101\r\n"));
    QVERIFY(ManifestMessageFile::Bytes(d, o) == lines);
    // The blocks the file is written from, in their order.
    const QList<QByteArray> blocks = ManifestMessageFile::Blocks(d, o);
    QVERIFY(blocks.size() > 1);
    QVERIFY(blocks.join() == lines);
    // Written from its blocks through the diskette channel: the same bytes
    // in both files.
    configure(h, QStringLiteral("2"));
    QVERIFY(installTranslator(h));
    ManifestMessage::Request r = request(kIn);
    r.channel = QStringLiteral("DISKET");
    r.diskTarget = h.file(QStringLiteral("diskette/MANIF.FLT"));
    QVERIFY(QDir().mkpath(QFileInfo(r.diskTarget).absolutePath()));
    r.now = kNow;
    DialogScript script;
    // Its rows are read through a small page cache; the usual one comes back.
    auto cacheSize = [] {
        QSqlQuery q = Database::exec(QStringLiteral("PRAGMA cache_size"));
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qint64 usualCache = cacheSize();
    QVERIFY(ManifestMessage::Build(r).written);
    QCOMPARE(cacheSize(), usualCache);
    QCOMPARE(readBytes(r.diskTarget), lines);
    QCOMPARE(readBytes(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))), lines);

    // A value refused near the end, when most of the file has been written
    // under its temporary names: neither file changes, and nothing is left
    // beside them.
    auto filesBeside = [&] {
        return QDir(QFileInfo(r.diskTarget).absolutePath()).entryList(QDir::Files | QDir::Hidden)
             + QDir(h.file(QStringLiteral("TRENVIK"))).entryList(QDir::Files | QDir::Hidden);
    };
    const QStringList before = filesBeside();
    h.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = 'BUKAN' WHERE car = ? AND nopos = '0690'"), {kIn});
    script.clear();
    const ManifestMessage::Result refused = ManifestMessage::Build(r);
    QVERIFY(!refused.written);
    QVERIFY(!refused.notices.isEmpty());
    QCOMPARE(readBytes(r.diskTarget), lines);
    QCOMPARE(readBytes(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))), lines);
    QCOMPARE(filesBeside(), before);
}

// A long message is byte for byte its lines encoded, and a refusal names
// the first refused value of the file when a later pos is refused too.
void TestManifestMessage::longMessageRefusesItsFirstBadValue()
{
    TestHome h;
    addManifests(h);
    addManyPos(h);
    h.exec(QStringLiteral("UPDATE tblInManDetil SET kdgrup = '02I' WHERE car = ? AND kdgrup = '03I' AND nopos > '0010'"),
           {kIn});
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kIn});
    QVERIFY(hq.next());
    const QSqlRecord header = hq.record();
    ManifestMessageFile::Options o;
    o.recipient = QStringLiteral("EDI001");
    o.notifier = QStringLiteral("BUDI-");
    o.built = kNow;
    o.diskette = true;
    const ManifestMessageFile::Data d = ManifestMessage::LoadData(request(kIn), header);
    QVERIFY(d.rows.size() > 20);
    QCOMPARE(ManifestMessageFile::Bytes(d, o), ManifestMessageFile::Encode(ManifestMessageFile::Lines(d, o)));

    // Two refused dates: one early in the file, one late, whose group's
    // container total is refused too.
    h.exec(QStringLiteral("UPDATE tblInManDetil SET tgbl = 'BUKAN' WHERE car = ? "
                          "AND ((kdgrup = '02I' AND nopos = '0012') OR (kdgrup = '03I' AND nopos = '0009'))"),
           {kIn});
    h.exec(QStringLiteral("UPDATE tblInManDetil SET jmlcont = 'X' WHERE car = ? AND kdgrup = '03I' AND nopos = '0009'"),
           {kIn});
    QSqlQuery bad = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kIn});
    QVERIFY(bad.next());
    const ManifestMessageFile::Data refused = ManifestMessage::LoadData(request(kIn), bad.record());
    QString first;
    try {
        ManifestMessageFile::Bytes(refused, o);
    } catch (const KavError& e) {
        first = e.description();
    }
    QVERIFY2(first.contains(QStringLiteral("pos 02I 0012")), qPrintable(first));
}

void TestManifestMessage::diskette()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("2"));
    QVERIFY(installTranslator(h));
    const QString target = h.file(QStringLiteral("diskette/MANIF.FLT"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    // A file of an earlier run at the known path never reaches the diskette.
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT")), "STALE\r\n"));
    ManifestMessage::Request r = request(kIn);
    r.channel = QStringLiteral("DISKET");
    r.diskTarget = target;
    DialogScript script;
    const ManifestMessage::Result result = ManifestMessage::Build(r);
    QVERIFY(result.notices.isEmpty());
    QVERIFY(result.handedOn);
    compareGolden(target, QStringLiteral("dokmanif_original_in.flt"), "UNZ00101\r\n");
    compareGolden(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT")), QStringLiteral("dokmanif_original_in.flt"), "UNZ00101\r\n");
    // Not queued.
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("01"));

    // A diskette that cannot be written: the translator's file is written,
    // and the failure names the diskette's file.
    const QString missing = h.file(QStringLiteral("no-such-drive/MANIF.FLT"));
    r.diskTarget = missing;
    QVERIFY(QFile::remove(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))));
    script.clear();
    ManifestMessage::Result failed = ManifestMessage::Build(r);
    QVERIFY(failed.written && !failed.handedOn);
    ShowNotices(failed.notices);  // as the window does
    QCOMPARE(script.count(), 1);
    QVERIFY2(script.last().prompt.contains(missing), qPrintable(script.last().prompt));
    QVERIFY(QFileInfo::exists(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))));
    QVERIFY(!QFileInfo::exists(missing));

    // A translator's file that cannot be written: the diskette keeps what
    // it held, and no temporary file is left beside it.
    QVERIFY(writeBytes(target, "EARLIER\r\n"));
    QVERIFY(QFile::remove(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))));
    QVERIFY(QDir().mkpath(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))));
    r.diskTarget = target;
    script.clear();
    failed = ManifestMessage::Build(r);
    QVERIFY(!failed.written && !failed.handedOn);
    ShowNotices(failed.notices);
    QCOMPARE(script.count(), 1);
    QCOMPARE(readBytes(target), QByteArray("EARLIER\r\n"));
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("MANIF.FLT")});
    QVERIFY(QDir().rmdir(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))));

    // While another copy of the program sharing the translator folder holds
    // the database (its translator of kind 2 may be reading this very
    // DOKMANIF.FLT), neither file is written: the build waits, then is
    // refused.
    {
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT")), "OTHER COPY\r\n"));
        HeldByAnother other;
        QVERIFY(other.take());
        const ManifestMessage::Result held = ManifestMessage::Build(r);
        QVERIFY(!held.written && !held.handedOn);
        QCOMPARE(held.notices.size(), 1);
        QCOMPARE(readBytes(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))), QByteArray("OTHER COPY\r\n"));
        QCOMPARE(readBytes(target), QByteArray("EARLIER\r\n"));
    }

    // Without a target nothing is written.
    r.diskTarget.clear();
    QVERIFY(QFile::remove(target));
    const ManifestMessage::Result untargeted = ManifestMessage::Build(r);
    QVERIFY(!untargeted.written);
    QCOMPARE(texts(untargeted.notices), (QStringList{"File tujuan disket belum dipilih.", kNotReady}));
}

// Another copy of the program saving the manifest while its message is
// made (here between the header's reading and the pos rows'): the diskette
// would get the header of one state over the pos of the other. Refused,
// nothing written; made again, the file holds the saved state.
void TestManifestMessage::manifestChangedWhileBuiltIsNotWritten()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("2"));
    QVERIFY(installTranslator(h));
    const QString target = h.file(QStringLiteral("diskette/MANIF.FLT"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    ManifestMessage::Request r = request(kIn);
    r.channel = QStringLiteral("DISKET");
    r.diskTarget = target;
    int calls = 0;
    r.progress = [&] {
        if (++calls == 2) {
            addPos(h, QStringLiteral("tblInManDetil"), kIn, QStringLiteral("02I"), QStringLiteral("0002"), QString(),
                   {{"jmlcont", 0}, {"jmlkemas", 1}, {"bruto", 10}, {"volume", 1}});
            h.exec(QStringLiteral("UPDATE tblInManHeader SET hjmlbl = 13 WHERE car = ?"), {kIn});
        }
    };
    const ManifestMessage::Result changed = ManifestMessage::Build(r);
    QVERIFY(calls >= 2);
    QVERIFY(!changed.written && !changed.handedOn);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("TRENVIK/DOKMANIF.FLT"))));
    QCOMPARE(changed.notices.size(), 1);
    QVERIFY2(changed.notices[0].text.contains(QStringLiteral("diubah")), qPrintable(changed.notices[0].text));

    r.progress = nullptr;
    QVERIFY(ManifestMessage::Build(r).handedOn);
    const QStringList lines = QString::fromLatin1(readBytes(target)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(lines.contains(QStringLiteral("HCAR070110 00000000000130000")));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^DCAR0301"))).size(), 6);
}

void TestManifestMessage::readinessRefusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("inward without BC 1.0")
        << "UPDATE tblInManHeader SET nobc10 = NULL" << kIn << QStringList{"No BC 1.0 belum di rekam", kNotReady};
    QTest::newRow("no partner row")
        << "DELETE FROM tblPartner" << kIn
        << QStringList{"Data trading partner belum direkam", "Edi Number Partner belum direkam", kNotReady};
    QTest::newRow("partner without EDI number")
        << "UPDATE tblPartner SET edinumber = ''" << kIn << QStringList{"Edi Number Partner belum direkam", kNotReady};
    QTest::newRow("unknown agent") << "DELETE FROM tblShipping" << kIn
                                   << QStringList{"Data Shipping Agent AG1 belum direkam", kNotReady};
    QTest::newRow("not complete") << "UPDATE tblInManHeader SET lengkap = 0" << kIn
                                  << QStringList{"Manifest belum lengkap (status EDIT). Jalankan Cek lebih dulu.", kNotReady};
    QTest::newRow("no header") << "" << QStringLiteral("04030012345620240301999999")
                               << QStringList{"Tidak ada Manifest yang dipilih", kNotReady};
}

void TestManifestMessage::readinessRefusals()
{
    QFETCH(QString, change);
    QFETCH(QString, car);
    QFETCH(QStringList, prompts);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    if (!change.isEmpty())
        h.exec(change);
    const ManifestMessage::Result r = ManifestMessage::Build(request(car));
    QCOMPARE(texts(r.notices), prompts);
    // Each as the platform's box of information under the program's title.
    for (const Notice& n : r.notices) {
        QCOMPARE(n.box, Notice::Box::MsgBox);
        QCOMPARE(n.flags, MsgBoxFlag::OKOnly | MsgBoxFlag::Information);
        QCOMPARE(n.title, MsgTitle());
    }
    QVERIFY(!r.written);
    QVERIFY(!QFileInfo::exists(flatPath(h)));
    QCOMPARE(statusRows(h), 0);
}

// A refused build writes nothing of the manifest before it: the file of the
// earlier build stays as it was, and no value of it is reused.
void TestManifestMessage::refusedBuildKeepsEarlierFile()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    const QByteArray before = readBytes(flatPath(h));
    h.exec(QStringLiteral("UPDATE tblInManHeader SET kodeagen = 'XX9', nobc10 = NULL WHERE car = ?"), {kNil});
    const ManifestMessage::Result refused = ManifestMessage::Build(request(kNil));
    QVERIFY(!refused.written);
    QCOMPARE(texts(refused.notices),
             (QStringList{"Data Shipping Agent XX9 belum direkam", "No BC 1.0 belum di rekam", kNotReady}));
    QCOMPARE(readBytes(flatPath(h)), before);
    // An outward manifest needs no BC 1.0 number.
    unregisterOutward(h);
    h.exec(QStringLiteral("UPDATE tblOutManHeader SET nobc10 = NULL"));
    QVERIFY(ManifestMessage::Build(request(kOut, QStringLiteral("OUT"))).handedOn);
}

// The agents table of another installation holds the manifest's agent with
// blanks around its code, in small letters: it is still the manifest's agent,
// whose notifier the message carries, not an agent never recorded.
void TestManifestMessage::agentStoredWithBlanksGivesItsNotifier()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    h.exec(QStringLiteral("UPDATE tblShipping SET kodeagen = ' ag1 '"));
    QCOMPARE(ManifestMessage::FlatFileProblem(kIn, true), QString());
    const ManifestMessage::Result result = ManifestMessage::Build(request(kIn));
    QCOMPARE(texts(result.notices), QStringList{kQueued});
    QVERIFY(result.handedOn);
    compareGolden(flatPath(h), QStringLiteral("dokmanif_original_in.flt"));
}

void TestManifestMessage::tooWideValueIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("gross weight of 14 digits")
        << "UPDATE tblInManDetil SET bruto = 12345678901234 WHERE nopos = '0002'"
        << "Manifest " + kIn + ", pos 01I 0001, bruto grup terlalu besar: 12345678902334.5 (maksimal 13 digit sebelum titik desimal).";
    QTest::newRow("date") << "UPDATE tblInManDetil SET tgbl = '31/02/2024' WHERE nopos = '0001' AND kdgrup = '02I'"
                          << "Manifest " + kIn + ", pos 02I 0001, tanggal B/L bukan tanggal yang sah: \"31/02/2024\".";
    QTest::newRow("document kind") << "UPDATE tblInManDokumen SET dokkode = '7' WHERE dokno = '000111'"
                                   << "Manifest " + kIn + ", pos 01I 0001, dokumen 000111, kode dokumen tidak dikenal: \"7\".";
    QTest::newRow("character outside the code page")
        << QStringLiteral("UPDATE tblInManDetil SET nmconsg = 'PT 中' WHERE nopos = '0003' AND subpos IS NULL")
        << "Manifest " + kIn + ", pos 01I 0003, nama consignee berisi karakter";
    QTest::newRow("control character in a padded field")
        << QStringLiteral("UPDATE tblInManDetil SET nobl = 'BL' || char(9) || '1' WHERE nopos = '0001' AND kdgrup = '02I'")
        << "Manifest " + kIn + ", pos 02I 0001, nomor B/L berisi karakter";
}

void TestManifestMessage::tooWideValueIsRefused()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    h.exec(change);
    DialogScript script;
    const ManifestMessage::Result r = ManifestMessage::Build(request(kIn));
    QVERIFY(r.ready && !r.written);
    // Build leaves the refusal for its window to show.
    QCOMPARE(script.count(), 0);
    QCOMPARE(r.notices.size(), 1);
    ShowNotices(r.notices);
    QCOMPARE(script.count(), 1);
    // The builder's own message, naming the field.
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: ") + message),
             qPrintable(script.last().prompt));
    QVERIFY(!QFileInfo::exists(flatPath(h)));
    QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("DOKMANIF_q.log"))));
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("01"));
}

// A file a higher room builds from the manifest (the gateway's) is part of
// the manifest's check through the check it registers: its refusal names the
// field as the message's own would, and a manifest it can hold passes.
void TestManifestMessage::filesOfHigherRoomsJoinTheCheck()
{
    TestHome h;
    addManifests(h);
    QCOMPARE(ManifestMessage::FlatFileProblem(kIn, true), QString());
    auto refuse = std::make_shared<bool>(true);
    auto seen = std::make_shared<QStringList>();
    ManifestMessage::registerFileCheck(QStringLiteral("test"), [refuse, seen](const QString& car, bool inward) {
        *seen << car + (inward ? QStringLiteral("|IN") : QStringLiteral("|OUT"));
        if (*refuse)
            throw KavError(kFlatFieldError, kFlatFileNotReady + QStringLiteral(": Pos 0001, nama shipper"));
    });
    QCOMPARE(ManifestMessage::FlatFileProblem(kIn, true), QStringLiteral("Pos 0001, nama shipper"));
    *refuse = false;
    QCOMPARE(ManifestMessage::FlatFileProblem(kIn, true), QString());
    QCOMPARE(*seen, (QStringList{kIn + QStringLiteral("|IN"), kIn + QStringLiteral("|IN")}));
}

void TestManifestMessage::statusRowsOfEachKind()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("2"));
    QVERIFY(installTranslator(h));
    QStringList told;
    auto build = [&told](const ManifestMessage::Request& r) {
        const ManifestMessage::Result result = ManifestMessage::Build(r);
        told << texts(result.notices);
        return result.handedOn;
    };
    QVERIFY(build(request(kIn)));
    const QString first = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    // Rejected and queued again: the one row of the first sending takes the
    // new reference.
    h.exec(QStringLiteral("UPDATE tblStatusKom SET status = '05'"));
    h.exec(QStringLiteral("UPDATE tblInManHeader SET status = '05' WHERE car = ?"), {kIn});
    QVERIFY(build(request(kIn)));
    QCOMPARE(statusRows(h), 1);
    const QString second = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    QVERIFY(second != first);
    QSqlQuery q(h.db());
    QVERIFY(q.exec(QStringLiteral("SELECT car, ifnull(kdgrup,'x'), nopos, ifnull(subpos,'x'), status, tgproses, jamproses, "
                                  "kdkpbc, jndokumen, kodekirim FROM tblStatusKom")));
    QVERIFY(q.next());
    QStringList row;
    for (int i = 0; i < 10; ++i)
        row << q.value(i).toString();
    QCOMPARE(row, (QStringList{kIn, "", "0000", "", "02", "10/03/2024", "0905", "040300", "IN", "Original"}));

    // The outward twin, a change and a pos split each add a row.
    unregisterOutward(h);
    QVERIFY(build(request(kOut, QStringLiteral("OUT"))));
    ManifestMessage::Request change = request(kIn, QStringLiteral("IN"), QStringLiteral("Perubahan"));
    change.kdmsg = QStringLiteral("33");
    QVERIFY(build(change));
    ManifestMessage::Request split = request(kIn, QStringLiteral("IN"), QStringLiteral("PecahPos"));
    split.posList = {{"01I 0003 01 ", true}};
    split.posDipilih = QStringLiteral("01I 0003 01");
    split.group09i = true;
    QVERIFY(build(split));
    QCOMPARE(statusRows(h), 4);
    QCOMPARE(value(h, QStringLiteral("SELECT group_concat(kodekirim || '/' || jndokumen || '/' || ifnull(kdgrup,''), ' ') "
                                     "FROM (SELECT * FROM tblStatusKom ORDER BY rowid)")),
             QStringLiteral("Original/IN/ Original/OUT/ Perubahan/IN/ PecahPos/IN/09I"));
    QCOMPARE(told, QStringList(5, kQueued));
    QCOMPARE(headerStatus(h, kOut, QStringLiteral("tblOutManHeader")), QStringLiteral("02"));
    QVERIFY(QFileInfo::exists(h.file(QStringLiteral("DOKMANIF_q.log"))));
}

// Get Status brings a manifest's message rows in the order of their last
// status, so a change's row can stand before the first sending's. Sent
// again after its rejection, the first sending takes its own row: the
// change's row keeps its message and status, and a completed change does
// not hold the first sending back as "sent".
void TestManifestMessage::firstSendingTakesItsOwnRow_data()
{
    QTest::addColumn<QString>("changeStatus");
    QTest::newRow("change rejected") << "05";
    QTest::newRow("change completed") << "04";
}

void TestManifestMessage::firstSendingTakesItsOwnRow()
{
    QFETCH(QString, changeStatus);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("2"));
    QVERIFY(installTranslator(h));
    h.exec(QStringLiteral("INSERT INTO tblStatusKom (car, nopos, status, snrf, tgproses, jamproses, kdkpbc, jndokumen, kodekirim) "
                          "VALUES (?, '0000', ?, '00000011', '01/03/2024', '0800', '040300', 'IN', 'Perubahan'), "
                          "(?, '0000', '05', '00000010', '02/03/2024', '0900', '040300', 'IN', 'Original')"),
           {kIn, changeStatus, kIn});
    h.exec(QStringLiteral("UPDATE tblInManHeader SET status = '05' WHERE car = ?"), {kIn});
    const ManifestMessage::Result r = ManifestMessage::Build(request(kIn));
    QCOMPARE(texts(r.notices), QStringList{kQueued});
    QVERIFY(r.handedOn);
    QCOMPARE(value(h, QStringLiteral("SELECT group_concat(kodekirim || '/' || status || '/' || snrf, ' ') "
                                     "FROM (SELECT * FROM tblStatusKom ORDER BY rowid)")),
             QStringLiteral("Perubahan/%1/00000011 Original/02/%2")
                 .arg(changeStatus, value(h, QStringLiteral("SELECT snrf FROM tblStatusKom WHERE kodekirim = 'Original'"))));
    QVERIFY(value(h, QStringLiteral("SELECT snrf FROM tblStatusKom WHERE kodekirim = 'Original'")) != QLatin1String("00000010"));
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));
}

// Another copy of the program changes the manifest (a container, a pos)
// while this copy's translator queues the message made before: the manifest
// is not recorded as queued under that message; the clerk is told.
void TestManifestMessage::manifestChangedDuringItsQueueIsNotRecorded()
{
    for (const char* change : {"UPDATE tblInManContainer SET sealnum = 'SEAL-2'",
                               "UPDATE tblInManDokumen SET dokno = 'DOK-2'"}) {
        TestHome h;
        addManifests(h);
        configure(h, QStringLiteral("1"));
        QVERIFY(installTranslator(h));
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/esp")),
                           "#!/bin/sh\nsleep 0.3\nprintf '0\\r\\n' > STDQ.STA\n"
                           "printf '10/03/2024 09:05 00000077 DOKMANIF IN QUEUED\\r\\n' > STDQ.LOG\n"));
        QVERIFY(QFile::setPermissions(h.file(QStringLiteral("TRENVIK/esp")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString before = headerStatus(h, kIn);
        static TestHome* other = nullptr;
        static const char* sql = nullptr;
        static int pulses = 0;
        other = &h;
        sql = change;
        pulses = 0;
        SetRunAndWaitPulse([] {
            if (pulses++ == 0)
                other->exec(QString::fromLatin1(sql));
        });
        const ManifestMessage::Result r = ManifestMessage::Build(request(kIn));
        SetRunAndWaitPulse(nullptr);
        QVERIFY(pulses > 0);
        QVERIFY(r.written && !r.handedOn);
        QCOMPARE(statusRows(h), 0);
        QCOMPARE(headerStatus(h, kIn), before);
        QCOMPARE(r.notices.size(), 1);
        QVERIFY2(r.notices.last().text.contains(QStringLiteral("00000077"))
                     && r.notices.last().text.contains(QStringLiteral("Status dokumen tidak diubah")),
                 qPrintable(r.notices.last().text));

        // Made again with nothing changed meanwhile: recorded under its message.
        QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
        QCOMPARE(value(h, QStringLiteral("SELECT snrf || ' ' || status FROM tblStatusKom")), QStringLiteral("00000077 02"));
    }
}

// A first sending goes by the stored status: a manifest already QUEUED
// (a list shown before another run queued it) is refused before its file is
// written, and the transaction that records a queue's answer never takes
// the row of a message still queued under another reference.
void TestManifestMessage::queuedManifestIsNotQueuedAgain()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    const QString snrf = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    QVERIFY(QFile::remove(flatPath(h)));
    const ManifestMessage::Result again = ManifestMessage::Build(request(kIn));
    QVERIFY(!again.written && !again.handedOn);
    QCOMPARE(texts(again.notices), QStringList{QStringLiteral("Status dokumen : QUEUED\r\nManifest ini sudah masuk antrian "
                                                          "translator dengan nomor referensi %1.\r\nBentuk EDIFACT dibatalkan.")
                                               .arg(snrf)});
    QVERIFY(!QFileInfo::exists(flatPath(h)));
    QCOMPARE(KillPoints::waitingMessages(h), 1);
    QCOMPARE(value(h, QStringLiteral("SELECT snrf || ' ' || status FROM tblStatusKom")), snrf + QStringLiteral(" 02"));

    // The gateway's unattended run is refused the same way, without a box.
    ManifestMessage::Request unattended = request(kIn);
    unattended.unattended = true;
    const ManifestMessage::Result quiet = ManifestMessage::Build(unattended);
    QVERIFY(!quiet.handedOn);
    QVERIFY(quiet.notices.isEmpty());
    QCOMPARE(KillPoints::waitingMessages(h), 1);

    // The answer of a run that queued it meanwhile keeps the row it finds.
    ManifestQueue::Message m;
    m.car = kIn;
    m.kdkpbc = QStringLiteral("040300");
    m.direction = QStringLiteral("IN");
    m.kind = QStringLiteral("Original");
    const ManifestQueue::Outcome kept = ManifestQueue::RecordQueuedManifest(m, QStringLiteral("00000777"));
    QVERIFY(!kept.done);
    QCOMPARE(kept.notices.size(), 1);
    QVERIFY2(kept.notices[0].text.contains(QStringLiteral("00000777")), qPrintable(kept.notices[0].text));
    QCOMPARE(kept.notices[0].flags, MsgBoxFlag::OKOnly | MsgBoxFlag::Critical);
    QCOMPARE(value(h, QStringLiteral("SELECT group_concat(snrf || ' ' || status) FROM tblStatusKom")),
             snrf + QStringLiteral(" 02"));
    // A header QUEUED without its row is not queued again either.
    h.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    const ManifestMessage::Result headerQueued = ManifestMessage::Build(request(kIn));
    QVERIFY(!headerQueued.written);
    QCOMPARE(texts(headerQueued.notices), QStringList{QStringLiteral("Status dokumen : QUEUED\r\nManifest ini sudah masuk antrian "
                                                          "translator.\r\nBentuk EDIFACT dibatalkan.")});
    QCOMPARE(KillPoints::waitingMessages(h), 1);

    // The window listed it before its message went on (sent, completed,
    // answered, in error, by a communication run or the gateway's timed
    // run): not sent a second time. A rejected message is sent again, in
    // the one row of its sending. A row brought from another installation
    // with its direction in small letters or between blanks is that row.
    for (const char* direction : {"IN", " in "})
    for (const char* status : {"02", "03", "04", "21", "99", "05"}) {
        h.exec(QStringLiteral("DELETE FROM tblStatusKom"));
        h.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01' WHERE car = ?"), {kIn});
        h.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf) VALUES (?, 'Original', ?, ?, "
                              "'00000100')"),
               {kIn, QLatin1String(direction), QLatin1String(status)});
        QFile::remove(flatPath(h));
        const ManifestMessage::Result sent = ManifestMessage::Build(request(kIn));
        if (QLatin1String(status) == QLatin1String("05")) {
            QVERIFY2(sent.handedOn, direction);
            QCOMPARE(value(h, QStringLiteral("SELECT count(*) || ' ' || max(status) FROM tblStatusKom")), QStringLiteral("1 02"));
            continue;
        }
        QVERIFY2(!sent.written && !sent.handedOn, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(direction), QLatin1String(status))));
        QCOMPARE(texts(sent.notices).size(), 1);
        const QString word = QLatin1String(status) == QLatin1String("02") ? QStringLiteral("QUEUED") : QLatin1String(status);
        QVERIFY2(texts(sent.notices)[0].startsWith(QStringLiteral("Status dokumen : %1").arg(word)),
                 qPrintable(texts(sent.notices)[0]));
        QVERIFY(!QFileInfo::exists(flatPath(h)));
        QCOMPARE(value(h, QStringLiteral("SELECT snrf || ' ' || status FROM tblStatusKom")),
                 QStringLiteral("00000100 ") + QLatin1String(status));
        QCOMPARE(value(h, QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kIn}), QStringLiteral("01"));
        if (QLatin1String(status) == QLatin1String("02"))
            continue;
        // "Cek" drops what the message that went on left, as the refusal
        // tells: then it is sent again, in one row.
        {
            Transaction cek;
            ManifestChange::DropAnswers(true, kIn);
            cek.commit();
        }
        QVERIFY2(ManifestMessage::Build(request(kIn)).handedOn, status);
        QCOMPARE(value(h, QStringLiteral("SELECT count(*) || ' ' || max(status) FROM tblStatusKom")), QStringLiteral("1 02"));
    }

    // Registered without a status row of its sending (the fixture's outward
    // manifest: its BC 1.1 number stored, at 21): refused, told to the
    // gateway's run too, for its log; the header keeps its 21. Its change is
    // built; a number of blanks is no number.
    const QString registered = QStringLiteral("Nomor BC 1.1 : 000777\r\nManifest ini sudah terdaftar; perubahannya dikirim "
                                              "dengan pesan Perubahan.\r\nBentuk EDIFACT dibatalkan.");
    h.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    QFile::remove(flatPath(h));
    for (const bool quiet : {false, true}) {
        ManifestMessage::Request original = request(kOut, QStringLiteral("OUT"));
        original.unattended = quiet;
        const ManifestMessage::Result refused = ManifestMessage::Build(original);
        QVERIFY(!refused.written && !refused.handedOn);
        QCOMPARE(texts(refused.notices), QStringList{registered});
    }
    QVERIFY(!QFileInfo::exists(flatPath(h)));
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kOut, QStringLiteral("tblOutManHeader")), QStringLiteral("21"));
    ManifestMessage::Request change = request(kOut, QStringLiteral("OUT"), QStringLiteral("Perubahan"));
    change.kdmsg = QStringLiteral("33");
    QVERIFY(ManifestMessage::Build(change).handedOn);
    h.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    h.exec(QStringLiteral("UPDATE tblOutManHeader SET status = '01', nobc11 = '   '"));
    QVERIFY(ManifestMessage::Build(request(kOut, QStringLiteral("OUT"))).handedOn);
}

void TestManifestMessage::queueFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("translator answers an error") << "fail" << "Proses pembentukan format Edifact gagal. (Cek %1STDQ.STA)\r\nError no: 127";
    QTest::newRow("no status and no log")
        << "none" << "Tidak ada file %1STDQ.STA|Proses pembentukan format Edifact gagal. (Cek %1STDQ.STA)";
    QTest::newRow("0 without a log line")
        << "nolog" << "Proses pembentukan format Edifact gagal. (Cek %1STDQ.STA)\r\nFile StdQ.Log tidak menyebut nomor referensi pesan.";
    QTest::newRow("translator cannot start") << "nostart" << "Proses pembentukan format Edifact gagal. (Cek %1STDQ.STA)\r\nTranslator tidak dapat dijalankan: ";
    QTest::newRow("script missing")
        << "noscript" << "Tdk ada STDQ.ESP (File pendukung KORVU)|Tidak siap untuk Pembentukan EDIFACT";
}

void TestManifestMessage::queueFailures()
{
    QFETCH(QString, setup);
    QFETCH(QString, prompt);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    const QString folder = QDir(h.file(QStringLiteral("TRENVIK"))).absolutePath() + u'/';
    // Result files of an earlier run are never read as this run's.
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), "10/03/2024 09:05 00000099 DOKMANIF IN QUEUED\r\n"));
    if (setup == QLatin1String("fail"))
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/authorities.ini")), "[fail]\r\nqueue = 127\r\n"));
    else if (setup == QLatin1String("none"))
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/authorities.ini")), "[fail]\r\nqueue = none\r\n"));
    else if (setup == QLatin1String("nolog"))
        QVERIFY(fakeEsp(h, "0", ""));
    else if (setup == QLatin1String("nostart"))
        QVERIFY(QFile::setPermissions(h.file(QStringLiteral("TRENVIK/esp")), QFile::ReadOwner | QFile::WriteOwner));
    else
        QVERIFY(QFile::remove(h.file(QStringLiteral("STDQ.ESP"))));
    const ManifestMessage::Result r = ManifestMessage::Build(request(kIn));
    // The file is written right before the translator runs: a run refused
    // before it (no script) writes none.
    QCOMPARE(r.written, setup != QLatin1String("noscript"));
    QVERIFY(!r.handedOn);
    const QStringList expected = (prompt.contains(u'%') ? prompt.arg(folder) : prompt).split(u'|');
    const QStringList told = texts(r.notices);
    QCOMPARE(told.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(told[i].startsWith(expected[i]), qPrintable(told[i]));
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("01"));
}

// The gateway's unattended run: no box, and a message the translator names
// in its log is recorded even when the status file reports a failure.
void TestManifestMessage::unattendedQueueRecordsNamedMessage()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(fakeEsp(h, "127", "10/03/2024 09:05 00000042 DOKMANIF IN QUEUED\\r\\n"));
    ManifestMessage::Request unattended = request(kIn);
    unattended.unattended = true;
    // The caller's progress callback runs as the build, the readiness check
    // and the queue begin.
    int ticks = 0;
    unattended.progress = [&ticks] { ++ticks; };
    const ManifestMessage::Result r = ManifestMessage::Build(unattended);
    QCOMPARE(ticks, 3);
    QVERIFY(r.handedOn);
    QVERIFY(r.notices.isEmpty());
    QCOMPARE(value(h, QStringLiteral("SELECT snrf || ' ' || status FROM tblStatusKom")), QStringLiteral("00000042 02"));
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));
}

// Another copy of the program sharing the translator folder writes its
// message into DOKMANIF.FLT after this copy made its own and before it takes
// the database: the translator still reads this manifest's message, and the
// status row records it.
void TestManifestMessage::translatorReadsThisManifestThoughAnotherCopyWroteItsFile()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/esp")),
                       OtherCopyWritesFlatFile::seeingEsp("10/03/2024 09:05 00000042 DOKMANIF IN QUEUED")));
    QVERIFY(QFile::setPermissions(h.file(QStringLiteral("TRENVIK/esp")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ManifestMessage::Result r;
    {
        // The other copy's message: the outward manifest's.
        OtherCopyWritesFlatFile other(flatPath(h), "ENV00101EDI001              DOKMANIF  2\r\nHCAR0101" + kOut.toLatin1() + "\r\n");
        r = ManifestMessage::Build(request(kIn));
        QVERIFY(other.writes() > 0);
    }
    QVERIFY(r.handedOn);
    QCOMPARE(texts(r.notices), QStringList{kQueued});
    QCOMPARE(readBytes(h.file(QStringLiteral("TRENVIK/SEEN.FLT"))), readBytes(QFINDTESTDATA(QStringLiteral("data/dokmanif_original_in.flt"))));
    QCOMPARE(value(h, QStringLiteral("SELECT car || ' ' || snrf || ' ' || status FROM tblStatusKom")),
             kIn + QStringLiteral(" 00000042 02"));
}

// "Bentuk EDIFACT" of a manifest killed at every statement and commit (the
// crash helper runs it in its own process), then run again as the window
// would: the translator holds the manifest once, and its status row carries
// that message's reference.
void TestManifestMessage::killedQueueRunQueuesOnce()
{
    int afterTranslator = 0;
    const int killed = KillPoints::killAtEachPoint(
        QStringLiteral("db.*"), {QStringLiteral("queue-manifest"), QStringLiteral("IN"), kIn},
        [](TestHome& h) {
            addManifests(h);
            configure(h, QStringLiteral("1"));
            QVERIFY(installTranslator(h));
        },
        [&](TestHome& h, int n) {
            const QString at = QStringLiteral("point %1").arg(n);
            afterTranslator += KillPoints::waitingMessages(h) == 1 ? 1 : 0;
            // The window lists only a manifest without a status row of its
            // first sending; one recorded already is not offered again.
            if (statusRows(h) == 0)
                ManifestMessage::Build(request(kIn));
            QVERIFY2(KillPoints::waitingMessages(h) == 1, qPrintable(at));
            QVERIFY2(statusRows(h) == 1, qPrintable(at));
            QVERIFY2(headerStatus(h, kIn) == QLatin1String("02"), qPrintable(at));
            QVERIFY2(!value(h, QStringLiteral("SELECT snrf FROM tblStatusKom")).trimmed().isEmpty(), qPrintable(at));
        });
    QVERIFY(killed > 3);
    // Some points lay between the translator's queue and the status row.
    QVERIFY(afterTranslator > 0);
}

// "Bentuk EDIFACT" killed at every statement and commit, and then not a
// queue run but the communication run is the next to read the translator's
// logs: it records first what the killed run handed over, so the message it
// sends is found by its reference and the manifest follows it to DELIVERED
// instead of staying READY (or QUEUED) for ever.
void TestManifestMessage::killedQueueRunThenCommunicationRun()
{
    int afterTranslator = 0;
    const int killed = KillPoints::killAtEachPoint(
        QStringLiteral("db.*"), {QStringLiteral("queue-manifest"), QStringLiteral("IN"), kIn},
        [](TestHome& h) {
            addManifests(h);
            configure(h, QStringLiteral("1"));
            QVERIFY(installTranslator(h));
        },
        [&](TestHome& h, int n) {
            const QString at = QStringLiteral("point %1").arg(n);
            const bool queued = KillPoints::waitingMessages(h) == 1;
            afterTranslator += queued ? 1 : 0;
            DialogScript script;
            (void)CommRun::RunCommunication();
            QVERIFY2(KillPoints::waitingMessages(h) == 0, qPrintable(at));
            QVERIFY2(statusRows(h) == (queued ? 1 : 0), qPrintable(at));
            if (queued)
                QVERIFY2(value(h, QStringLiteral("SELECT status FROM tblStatusKom")) == QLatin1String("03"), qPrintable(at));
            QVERIFY2(headerStatus(h, kIn) == QLatin1String(queued ? "03" : "01"), qPrintable(at));
        });
    QVERIFY(killed > 3);
    QVERIFY(afterTranslator > 0);
}

// A queue run whose answer could not be recorded (the database refused
// the status row after the translator took the message) leaves its note;
// the next build records that answer first and does not build the same
// message again. A change of another pos, or of the header alone, is
// another message: it is built and queued beside the one recorded.
void TestManifestMessage::unrecordedQueueRunHoldsBackOnlyItsOwnMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<bool>("built");
    QTest::newRow("the same change again") << "Perubahan" << "01I 0001  " << false;
    QTest::newRow("a change of another pos") << "Perubahan" << "01I 0002  " << true;
    QTest::newRow("a change of the header alone") << "Perubahan" << "" << true;
    QTest::newRow("a pos split") << "PecahPos" << "01I 0003 01 " << true;
}

void TestManifestMessage::unrecordedQueueRunHoldsBackOnlyItsOwnMessage()
{
    QFETCH(QString, kind);
    QFETCH(QString, pos);
    QFETCH(bool, built);
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    const auto message = [](const QString& kind, const QString& line) {
        ManifestMessage::Request r = request(kIn, QStringLiteral("IN"), kind);
        r.withPos = !line.isEmpty();
        if (r.withPos) {
            r.posList = {{line, true}};
            r.currentEntry = 0;
            r.posDipilih = line.trimmed();
        }
        return r;
    };
    h.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_status BEFORE INSERT ON tblStatusKom "
                          "BEGIN SELECT RAISE(ABORT, 'database is locked'); END"));
    const ManifestMessage::Result first = ManifestMessage::Build(message(QStringLiteral("Perubahan"), QStringLiteral("01I 0001  ")));
    QVERIFY(!first.handedOn);
    QVERIFY2(texts(first.notices).join(u'|').contains(QStringLiteral("tetapi status manifest tidak tercatat")),
             qPrintable(texts(first.notices).join(u'|')));
    QCOMPARE(statusRows(h), 0);
    h.exec(QStringLiteral("DROP TRIGGER refuse_status"));

    const ManifestMessage::Result next = ManifestMessage::Build(message(kind, pos));
    const QStringList told = texts(next.notices);
    // The first change is recorded under the reference its run was given.
    QCOMPARE(value(h, QStringLiteral("SELECT kodekirim || ' ' || status FROM tblStatusKom ORDER BY rowid LIMIT 1")),
             QStringLiteral("Perubahan 02"));
    if (built) {
        QCOMPARE(told, QStringList{kQueued});
        QCOMPARE(statusRows(h), 2);
        QCOMPARE(value(h, QStringLiteral("SELECT kodekirim FROM tblStatusKom ORDER BY rowid DESC LIMIT 1")), kind);
    } else {
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("pada proses sebelumnya yang terhenti")), qPrintable(told[0]));
        QCOMPARE(statusRows(h), 1);
    }
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));
}

void TestManifestMessage::cancel()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    const QString snrf = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    // The queue recorded its translator with the reference: a message that
    // another copy's translator holds (its folder recorded instead) is not
    // this translator's to cancel, and its row stays.
    QCOMPARE(value(h, QStringLiteral("SELECT count(*) FROM tblAntrianTranslator WHERE jenis = 'MANIFES'")), QStringLiteral("1"));
    h.exec(QStringLiteral("UPDATE tblAntrianTranslator SET folder = ?"), {h.file(QStringLiteral("LAIN/TRENVIK"))});
    const ManifestQueue::Outcome elsewhere = ManifestQueue::CancelManifest(snrf, kIn, QStringLiteral("IN"));
    QVERIFY(!elsewhere.done);
    QVERIFY2(texts(elsewhere.notices).value(0).startsWith(QStringLiteral("Pesan EDIFACT dokumen ini diantrikan oleh translator lain")),
             qPrintable(texts(elsewhere.notices).join(u'/')));
    QCOMPARE(statusRows(h), 1);
    // Without a record (an older program's queue) any translator cancels it.
    h.exec(QStringLiteral("DELETE FROM tblAntrianTranslator"));
    const ManifestQueue::Outcome cancelled = ManifestQueue::CancelManifest(snrf, kIn, QStringLiteral("IN"));
    QVERIFY(cancelled.done);
    QCOMPARE(texts(cancelled.notices), QStringList{"Pembatalan Status Queued berhasil"});
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("01"));
    QVERIFY(QFileInfo::exists(h.file(QStringLiteral("DOKMANIF_unq.log"))));

    // Gone: a second cancel changes nothing.
    const ManifestQueue::Outcome gone = ManifestQueue::CancelManifest(snrf, kIn, QStringLiteral("IN"));
    QVERIFY(!gone.done);
    QCOMPARE(texts(gone.notices), QStringList{QStringLiteral("Pesan dengan nomor referensi %1 tidak ada lagi.").arg(snrf)});

    // A message the run has sent meanwhile stays.
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    h.exec(QStringLiteral("UPDATE tblStatusKom SET status = '03'"));
    QVERIFY(!ManifestQueue::CancelManifest(value(h, QStringLiteral("SELECT snrf FROM tblStatusKom")), kIn, QStringLiteral("IN")).done);
    QCOMPARE(statusRows(h), 1);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));

    // Two change messages of a registered manifest queued, the first one
    // cancelled: the header stays QUEUED while the second waits in the
    // queue, and goes back to its BC 1.1 status with the second's cancel.
    h.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    h.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000777' WHERE car = ?"), {kIn});
    ManifestMessage::Request change = request(kIn, QStringLiteral("IN"), QStringLiteral("Perubahan"));
    change.kdmsg = QStringLiteral("33");
    QVERIFY(ManifestMessage::Build(change).handedOn);
    QVERIFY(ManifestMessage::Build(change).handedOn);
    const QStringList refs = value(h, QStringLiteral("SELECT group_concat(snrf, ' ') FROM (SELECT snrf FROM tblStatusKom "
                                                     "ORDER BY rowid)")).split(u' ');
    QCOMPARE(refs.size(), 2);
    QVERIFY(ManifestQueue::CancelManifest(refs.at(0), kIn, QStringLiteral("IN")).done);
    QCOMPARE(statusRows(h), 1);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));
    QVERIFY(ManifestQueue::CancelManifest(refs.at(1), kIn, QStringLiteral("IN")).done);
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("21"));
}

// The checks before a cancel are all made, each failing one told in its
// order: an office without a partner also has no partner name.
void TestManifestMessage::cancelToldEveryFailedCheck()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    const QString snrf = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    h.exec(QStringLiteral("DELETE FROM tblPartner"));
    const ManifestQueue::Outcome refused = ManifestQueue::CancelManifest(snrf, kIn, QStringLiteral("IN"));
    QVERIFY(!refused.done);
    QCOMPARE(texts(refused.notices),
             (QStringList{"Data Nomor Edi Dokumen tidak ada", "Data Edinumber Trading Partner tidak ditemukan"}));
    QCOMPARE(refused.notices.first().flags, MsgBoxFlag::AbortRetryIgnore | MsgBoxFlag::DefaultButton1);

    // With the folder setting empty and the cancel script missing as well.
    h.exec(QStringLiteral("UPDATE tblSetting SET korvudir = ''"));
    for (const QString& name : QDir(h.path()).entryList(QDir::Files))
        if (name.compare(QLatin1String("STDUNQ.ESP"), Qt::CaseInsensitive) == 0)
            QVERIFY(QFile::remove(h.path() + u'/' + name));
    const ManifestQueue::Outcome again = ManifestQueue::CancelManifest(snrf, kIn, QStringLiteral("IN"));
    QVERIFY(!again.done);
    QCOMPARE(texts(again.notices), (QStringList{"Data Nomor Edi Dokumen tidak ada", "Seting direktory KORVU tidak benar",
                                            "Tdk ada STDUnQ.ESP (File pendukung KORVU)",
                                            "Data Edinumber Trading Partner tidak ditemukan"}));
    QCOMPARE(statusRows(h), 1);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));
}

// A reference an older database stored with blanks around it, handed on
// as the list shows it: the message is taken out of the queue by the
// reference without them and its row goes.
void TestManifestMessage::cancelOfAReferenceStoredWithBlanks()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    h.exec(QStringLiteral("UPDATE tblStatusKom SET snrf = ' ' || snrf || '  '"));
    const QString padded = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    const ManifestQueue::Outcome cancelled = ManifestQueue::CancelManifest(padded, kIn, QStringLiteral("IN"));
    QCOMPARE(texts(cancelled.notices), QStringList{"Pembatalan Status Queued berhasil"});
    QVERIFY(cancelled.done);
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("01"));
}

// A manifest whose CAR another installation stored with blanks around it
// (in its header and rows alike), chosen as the list shows it: its header
// is the one that goes QUEUED with its status row, and back to READY with
// the cancel, not left READY beside a queued message.
void TestManifestMessage::manifestNumberStoredWithBlanksIsQueuedAndCancelled()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManHS", "tblInManContainer", "tblInManDokumen"})
        h.exec(QStringLiteral("UPDATE %1 SET car = car || ' ' WHERE car = ?").arg(QLatin1String(table)), {kIn});
    const QString stored = kIn + u' ';
    const ManifestMessage::Result r = ManifestMessage::Build(request(stored));
    QCOMPARE(texts(r.notices), QStringList{kQueued});
    QCOMPARE(headerStatus(h, stored), QStringLiteral("02"));
    QCOMPARE(value(h, QStringLiteral("SELECT car || '|' || status FROM tblStatusKom")), stored + QStringLiteral("|02"));
    const QString snrf = value(h, QStringLiteral("SELECT snrf FROM tblStatusKom"));
    const ManifestQueue::Outcome cancelled = ManifestQueue::CancelManifest(snrf, stored, QStringLiteral("IN"));
    QVERIFY(cancelled.done);
    QCOMPARE(statusRows(h), 0);
    QCOMPARE(headerStatus(h, stored), QStringLiteral("01"));
}

// Queued, then sent by the stand-in translator: the status row and header
// move on and the communication log records the message once.
void TestManifestMessage::communicationRun()
{
    TestHome h;
    addManifests(h);
    configure(h, QStringLiteral("1"));
    QVERIFY(installTranslator(h));
    DialogScript script;
    unregisterOutward(h);
    QVERIFY(ManifestMessage::Build(request(kIn)).handedOn);
    QVERIFY(ManifestMessage::Build(request(kOut, QStringLiteral("OUT"))).handedOn);
    script.clear();
    (void)CommRun::RunCommunication();
    QCOMPARE(value(h, QStringLiteral("SELECT group_concat(status, ' ') FROM tblStatusKom")), QStringLiteral("03 03"));
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("03"));
    QCOMPARE(headerStatus(h, kOut, QStringLiteral("tblOutManHeader")), QStringLiteral("03"));
    QCOMPARE(value(h, QStringLiteral("SELECT group_concat(jenis || '/' || nmdok || '/' || noaju || '/' || status, ' ') "
                                     "FROM (SELECT * FROM tblDetilKom ORDER BY rowid)")),
             QStringLiteral("0/OriginalIM/000001/SENT 0/OriginalOM/000003/SENT"));
    QCOMPARE(value(h, QStringLiteral("SELECT tgproses FROM tblStatusKom LIMIT 1")), QStringLiteral("10/03/2024"));
}

void TestManifestMessage::communicationLines()
{
    TestHome h;
    addManifests(h);
    h.exec(QStringLiteral("INSERT INTO tblHeaderKom (tgkom, jamkom) VALUES ('2024-03-10', '09:00')"));
    h.exec(QStringLiteral("INSERT INTO tblStatusKom (car, snrf, status, jndokumen, kodekirim) VALUES "
                          "(?, 'S1', '02', 'IN', 'Perubahan'), (?, 'S2', '21', 'IN', 'Original')"),
           {kIn, kIn});
    h.exec(QStringLiteral("INSERT INTO tbl12_res_hdr (snrf, status) VALUES ('T1', '02')"));
    auto line = [](const QString& snrf, const QString& message, const QString& word) {
        CommLogLine l;
        l.snrf = snrf;
        l.message = message;
        l.date = QStringLiteral("10/03/24");
        l.time = QStringLiteral("09:10:00");
        l.word = word;
        return l;
    };
    CommRun::HandleLine(line("S1", "DOKMANIF", "QUEUED"));   // logged, no move
    CommRun::HandleLine(line("S1", "DOKMANIF", "DELIVERED"));
    CommRun::HandleLine(line("S1", "DOKMANIF", "QUEUED"));   // not logged (no longer "02"), but back to "02"
    CommRun::HandleLine(line("S2", "DOKMANIF", "ERRORS"));   // answered rows stay
    CommRun::HandleLine(line("T1", "DOKTRDN", "SENT"));
    QCOMPARE(value(h, QStringLiteral("SELECT status || ' ' || tgproses || ' ' || jamproses FROM tblStatusKom WHERE snrf = 'S1'")),
             QStringLiteral("02 10/03/24 09:10:00"));
    QCOMPARE(value(h, QStringLiteral("SELECT status FROM tblStatusKom WHERE snrf = 'S2'")), QStringLiteral("21"));
    QCOMPARE(headerStatus(h, kIn), QStringLiteral("02"));
    QCOMPARE(value(h, QStringLiteral("SELECT group_concat(ifnull(nmdok,'') || '/' || ifnull(noaju,'') || '/' || tgaju || '/' "
                                     "|| status, ' ') FROM (SELECT * FROM tblDetilKom ORDER BY rowid)")),
             QStringLiteral("PerubahanIM/000001/2024-03-10/QUEUED PerubahanIM/000001/2024-03-10/DELIVERED //2024-03-10/SENT"));
}

QTEST_GUILESS_MAIN(TestManifestMessage)
#include "test_manifest_message.moc"
