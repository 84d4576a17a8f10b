// The arrival-document flat file in its four forms, the queue and cancel of
// messages through the stand-in translator run as a process in the program
// folder, and the loader of diskette files.
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/text/flatfields.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivalloader.h"
#include "arrival/exchange/arrivalmessage.h"
#include "arrival/exchange/arrivalqueue.h"
#include "arrival/exchange/arrivaltransferfile.h"
#include "ppkb/message/ppkbqueue.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/queuerows.h"
#include "platform/runandwait.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "killpoints.h"
#include "testhome.h"
#include "othercopyprocess.h"
#include "othercopymeanwhile.h"
#include "othercopywritesflatfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The texts of what a run left for the user, in order.
QStringList texts(const Notices& notices)
{
    QStringList out;
    for (const Notice& n : notices)
        out << n.text;
    return out;
}
}

namespace {
const QString kRksp = QStringLiteral("04030012345620240115000123");
const QString kJksp = QStringLiteral("04030065432120240116700001");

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

// The configuration marks a case works with: translator kind (004), long
// names (006), transport mode (003).
void configure(TestHome& h, const QString& kind, const QString& mark006, const QString& mark003 = QStringLiteral("1"))
{
    h.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '004'"), {kind});
    h.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '006'"), {mark006});
    h.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '003'"), {mark003});
    LoadConfigMarks();
}

// An RKSP with its arrival row, and a JKSP with two arrival rows (the
// second without departure date and time, and without aft draft).
void addDocuments(TestHome& h)
{
    h.addSettingsRow();
    h.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'KPBC040300EDI')"));
    const QString header = QStringLiteral(
        "INSERT INTO tblHeaderPKK (car,noaju,tgaju,kdkpbc,nmnahkoda,kddok,tgdok,jamdok,moda,status,nmkapal,regkapal,"
        "callsign,grtkapal,loakapal,haluan,buritan,kdagen,idagen,nmagen,almagen,flagvoy,pelasal,pelmuat,pelakhir,pelbkr,"
        "pelnext,snrf,tgkirim,jamkirim,kade,description) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QVariant null = QVariant(QMetaType(QMetaType::QString));
    const QVariant nullNumber = QVariant(QMetaType(QMetaType::Double));
    h.exec(header, {kRksp, "000123", "2024-01-15", "040300", "BUDI SANTOSO", "781", "2024-01-15", "09:30:00", "1", "01",
                    "KM SINAR JAYA", "1234", null, 1234.5, 150.5, 7.25, 8.0, "AG1", "0012345678901234",
                    "PT SAMUDERA INDAH", "JL PELABUHAN 1 JAKARTA", "ID", "SGSIN", "SGSIN", "", "IDTPP", "IDSUB", null,
                    null, null, "K12", "Kapal tiba pagi\r\nmuatan penuh"});
    h.exec(header, {kJksp, "700001", "2024-01-16", "040300", "SITI", "957", "2024-01-16", "13:05:00", "1", "01",
                    "MV OCEAN STAR", "IMO987654", null, 20000.0, 199.99, 9.5, nullNumber, "AG2", "0098765432109876",
                    "PT BAHARI", "JL LAUT 2", "PA", "CNSHA", "CNSHA", "SGSIN", "IDTPP", "", null, null, null, "", null});
    const QString row = QStringLiteral(
        "INSERT INTO tblDetilPKK (car,nodatang,tgdatang,novoy,novoydep,tgvoy,tgtiba,jamtiba,tgjalan,jamjalan) "
        "VALUES (?,?,?,?,?,?,?,?,?,?)");
    h.exec(row, {kRksp, "000123", "2024-01-15", "V001", "V002", "2024-01-15", "2024-01-20", "14:15", "2024-01-22", "08:00"});
    h.exec(row, {kJksp, "000124", "2024-01-16", "V10", "V10D", "2024-01-16", "2024-01-25", "06:00", "2024-01-26", "18:30"});
    h.exec(row, {kJksp, "000125", "2024-01-17", "V11", "V11D", "2024-01-17", "2024-02-01", "07:45", null, null});
}

bool installTranslator(const TestHome& h)
{
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), h.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// The road's usual start: the two documents, the exchange configured (the
// translator kind, code 006) and the translator installed in the home.
bool prepareExchange(TestHome& h, const QString& kind, const QString& mark006)
{
    addDocuments(h);
    configure(h, kind, mark006);
    return installTranslator(h);
}

// A translator of our own making in place of esp: writes the given status
// and log text (none when null) for whichever script it is started with.
bool fakeEsp(const TestHome& h, const QByteArray& status, const QByteArray& log)
{
    QByteArray script = "#!/bin/sh\nbase=$(basename \"$1\" | sed 's/\\.[^.]*$//')\n";
    if (!status.isNull())
        script += "printf '" + status + "\\r\\n' > \"$base.STA\"\n";
    if (!log.isNull())
        script += "printf '" + log + "\\r\\n' > \"$base.LOG\"\n";
    const QString path = h.file(QStringLiteral("TRENVIK/esp"));
    QFile::remove(path);
    if (!writeBytes(path, script))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString column(TestHome& h, const QString& col, const QString& car = kRksp)
{
    return h.scalar(QStringLiteral("SELECT ifnull(%1,'') FROM tblHeaderPKK WHERE car = ?").arg(col), {car}).toString();
}

// Compares a written file with its golden file; on a difference the written
// bytes are left beside the test for a look.
void compareGolden(const QString& written, const QString& golden)
{
    const QByteArray actual = readBytes(written);
    const QByteArray expected = readBytes(QFINDTESTDATA(QStringLiteral("data/") + golden));
    if (actual != expected)
        writeBytes(QDir::current().filePath(golden + QStringLiteral(".actual")), actual);
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QCOMPARE(actual, expected);
}
}

class TestEdiExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void statusWords_data();
    void statusWords();
    void queueLogFields_data();
    void queueLogFields();
    void commandLines();
    void numberFields_data();
    void numberFields();
    void fieldsFittedToTheirWidth_data();
    void fieldsFittedToTheirWidth();

    void goldenFiles_data();
    void goldenFiles();
    void jkspInAirModeHasNoMeasurements();
    void refusedFieldWritesAndQueuesNothing();
    void missingDocumentAndPartner();
    void appendingKeepsEarlierDocuments();

    void queueFailureLeavesDocumentReady();
    void killedQueueRunQueuesOnce();
    void leftoverAnswerGoesToItsFamily();
    void leftoverIsReadInTheTranslatorFolderOfItsRun();
    void twoCopiesQueueingAtOnceKeepTheirOwnNotes();
    void documentChangedDuringItsQueueStaysReady_data();
    void documentChangedDuringItsQueueStaysReady();
    void documentStoredReadyWithABlankIsQueued_data();
    void documentStoredReadyWithABlankIsQueued();
    void documentSavedByTheOtherCopyWhileItsMessageIsMadeIsNotQueued_data();
    void documentSavedByTheOtherCopyWhileItsMessageIsMadeIsNotQueued();
    void queuedDocumentPutBackMeanwhileIsNotQueuedFromAnotherFile();
    void translatorReadsThisDocumentThoughAnotherCopyWroteItsFile_data();
    void translatorReadsThisDocumentThoughAnotherCopyWroteItsFile();
    void cancelPutsDocumentBackToReady_data();
    void cancelPutsDocumentBackToReady();
    void cancelWithoutReferenceIsRefused();
    void cancelOfAReferenceStoredWithBlanks_data() { cancelPutsDocumentBackToReady_data(); }
    void cancelOfAReferenceStoredWithBlanks();
    void cancelOfAReferenceASentDocumentKeeps_data() { cancelPutsDocumentBackToReady_data(); }
    void cancelOfAReferenceASentDocumentKeeps();
    void unusableAnswers_data();
    void unusableAnswers();
    void translatorThatCannotStart();
    void unreadableQueueLogSetAside();
    void killedSettingAsideStillTells();
    void translatorFolderTroubleSaysWhatToDo();
    void ppkbQueueAndCancel();
    void ppkbQueueWhileAnotherCopyHoldsAWrite_data();
    void ppkbQueueWhileAnotherCopyHoldsAWrite();

    void loadSkipsPresentDocumentAndInsertsTheNext();
    void loadFindsADocumentStoredWithBlanksAroundItsNumber_data();
    void loadFindsADocumentStoredWithBlanksAroundItsNumber();
    void loadRoundTrip();
    void loadManyArrivalRows();
    void loadRefusesDocumentWithMalformedLine_data();
    void loadRefusesDocumentWithMalformedLine();
    void loadReadsEachVoyageRecordInItsOwnWidth_data();
    void loadReadsEachVoyageRecordInItsOwnWidth();
    void loadRefusesDocumentsOnTheirOwn();
    void loadReportsIncompleteDocument();
    void loadOfAFileWithoutDocumentsSaysSo_data();
    void loadOfAFileWithoutDocumentsSaysSo();
    void readKeepsLineEnds_data();
    void readKeepsLineEnds();
    void readsTagsInEitherLetters_data();
    void readsTagsInEitherLetters();
};

void TestEdiExchange::initTestCase()
{
    ArrivalQueue::registerQueueRecorder();
    PpkbQueue::registerQueueRecorder();
    qputenv("TRENVIK_NOW", "2024-01-20T10:15:30");
}

void TestEdiExchange::init() {}

void TestEdiExchange::statusWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("communication");
    QTest::addColumn<QString>("code");
    QTest::newRow("queued") << "QUEUED" << false << "02";
    QTest::newRow("bc10") << "BC 1.0" << false << "05";
    QTest::newRow("translated") << "TRANSLATED" << false << "06";
    QTest::newRow("errors") << "ERRORS" << false << "99";
    QTest::newRow("sent, queue") << "SENT" << false << "";
    QTest::newRow("sent, communication") << "SENT" << true << "03";
    QTest::newRow("lower case") << "queued" << false << "";
    QTest::newRow("blank added") << "QUEUED " << false << "";
}

void TestEdiExchange::statusWords()
{
    QFETCH(QString, word);
    QFETCH(bool, communication);
    QFETCH(QString, code);
    QCOMPARE(TranslatorRun::StatusCode(word, communication), code);
}

void TestEdiExchange::queueLogFields_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");  // snrf|word|date|time, "!" for a refused log, "" for none
    QTest::newRow("kind 1 last line wins")
        << 1 << QStringList{"19/01/2024 09:00 00000001 DOKRKSP OUT QUEUED", "20/01/2024 10:15 00000002 DOKRKSP OUT QUEUED"}
        << "00000002|QUEUED|20/01/2024|10:15";
    QTest::newRow("kind 1 line without reference passed over")
        << 1 << QStringList{"19/01/2024 09:00 00000001 DOKRKSP OUT QUEUED", "20/01/2024 10:15  DOKRKSP OUT QUEUED"}
        << "00000001|QUEUED|19/01/2024|09:00";
    QTest::newRow("kind 1 short line") << 1 << QStringList{"20/01/2024 10:15 00000002 DOKRKSP"} << "!";
    QTest::newRow("kind 2")
        << 2 << QStringList{"DOKRKSP;02131815;KPPBC TPK;QUEUED;20/01/2024;at 10:15:30"} << "02131815|QUEUED|20/01/2024|10:15";
    QTest::newRow("kind 2 line without ; keeps the one before")
        << 2 << QStringList{"DOKRKSP;02131815;KPPBC TPK;QUEUED;20/01/2024;at 10:15:30", "selesai"}
        << "02131815|QUEUED|20/01/2024|10:15";
    QTest::newRow("kind 2 lacks fields") << 2 << QStringList{"DOKRKSP;02131815;KPPBC TPK"} << "!";
    QTest::newRow("empty log") << 1 << QStringList{} << "";
}

void TestEdiExchange::queueLogFields()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QString got;
    try {
        const TranslatorRun::QueueLog log = TranslatorRun::ParseArrivalQueueLog(kind, lines, QStringLiteral("STDQ.LOG"));
        if (log.found)
            got = QStringList{log.snrf, log.word, log.date, log.time}.join(u'|');
    } catch (const KavError& e) {
        QVERIFY(e.description().contains(QStringLiteral("STDQ.LOG")));
        got = QStringLiteral("!");
    }
    QCOMPARE(got, expected);

    const TranslatorRun::QueueLog ppkb =
        TranslatorRun::ParsePpkbQueueLog({QStringLiteral("20/01/2024 10:15 02131815 BERMAN NOT SENT")});
    QCOMPARE(ppkb.snrf, QStringLiteral("02131815"));
    QCOMPARE(ppkb.word, QStringLiteral("NOT SENT"));
    QCOMPARE(TranslatorRun::ParseCancelLog({QStringLiteral("20/01/2024 02131815 DOKRKSP 10:15 UNQUEUED")}),
             QStringLiteral("02131815"));
}

void TestEdiExchange::commandLines()
{
    const TranslatorRun::Command q1 =
        TranslatorRun::QueueArrival(1, QStringLiteral("/p/STDQ.ESP"), QStringLiteral("/t/"), QString());
    QCOMPARE(q1.program, QStringLiteral("esp"));
    QCOMPARE(q1.arguments, (QStringList{"/p/STDQ.ESP", "-p", "ipdata/DOKRKSP.FLT", "DOKUMEN RKSP/JKSP", "DOKRKSP"}));
    QCOMPARE(q1.line, QStringLiteral("esp \"/p/STDQ.ESP\" -p ipdata/DOKRKSP.FLT \"DOKUMEN RKSP/JKSP\" DOKRKSP"));
    // A partner name is one argument whatever it holds: no shell reads it.
    const TranslatorRun::Command q2 =
        TranslatorRun::QueueArrival(2, QStringLiteral("/p/ext/STDQ.EXT"), QStringLiteral("/t"), QStringLiteral("A \"B\"; rm x"));
    QCOMPARE(q2.arguments,
             (QStringList{"/p/ext/STDQ.EXT", "/t/DOKRKSP.FLT", "A \"B\"; rm x", "DOKUMEN RKSP", "DOKRKSP"}));
    QCOMPARE(TranslatorRun::CancelArrival(1, QStringLiteral("/p/STDUNQ.ESP"), QStringLiteral("KPPBC TPK"), QStringLiteral("1"))
                 .line,
             QStringLiteral("esp /p/STDUNQ.ESP -p \"KPPBC TPK\" DOKRKSP 1"));
    QCOMPARE(TranslatorRun::CancelPpkb(QStringLiteral("/p/STDUNQ.ESP"), QStringLiteral("7")).arguments,
             (QStringList{"/p/STDUNQ.ESP", "-p", "EDIGATEWAY", "BERMAN", "7"}));

    TestHome h;
    QCOMPARE(TranslatorRun::FolderOf(QString()), h.path() + QStringLiteral("/TRENVIK/"));
    QCOMPARE(TranslatorRun::FolderOf(QStringLiteral("tr\\dir")), h.path() + QStringLiteral("/tr/dir/"));
    QCOMPARE(TranslatorRun::FolderOf(QStringLiteral("/opt/korvu")), QStringLiteral("/opt/korvu/"));
    QCOMPARE(TranslatorRun::KindOf(QStringLiteral(" 2")), 2);
    QCOMPARE(TranslatorRun::KindOf(QStringLiteral("3")), 0);
}

void TestEdiExchange::numberFields_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("draft");
    QTest::addColumn<QString>("expected");  // "" = refused
    QTest::newRow("gt 1234.5") << QVariant(1234.5) << false << "00123450";
    QTest::newRow("gt null is zero") << QVariant(QMetaType(QMetaType::Double)) << false << "00000000";
    QTest::newRow("gt rounds half away") << QVariant(0.005) << false << "00000001";
    QTest::newRow("gt seven digits refused") << QVariant(1234567.25) << false << "";
    QTest::newRow("gt negative refused") << QVariant(-5.0) << false << "";
    QTest::newRow("draft 7.25") << QVariant(7.25) << true << "0725";
    QTest::newRow("draft 100 refused") << QVariant(100.0) << true << "";
}

void TestEdiExchange::numberFields()
{
    QFETCH(QVariant, value);
    QFETCH(bool, draft);
    QFETCH(QString, expected);
    ArrivalDocument doc;
    doc.car = kRksp;
    doc.kddok = QStringLiteral("781");
    (draft ? doc.haluan : doc.grtkapal) = value;
    try {
        const QString line = draft ? ArrivalFlatFile::Drafts(doc).first() : ArrivalFlatFile::Measurements(doc).first();
        QCOMPARE(line.mid(17), expected);
    } catch (const KavError& e) {
        QVERIFY2(expected.isEmpty(), qPrintable(e.description()));
        QVERIFY(e.description().startsWith(QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: RKSP ") + kRksp
                                           + QStringLiteral(", ")));
        // The document's check names the same field first.
        QVERIFY(ArrivalFlatFile::Problems(doc).contains(draft ? QStringLiteral("- Draft depan ") : QStringLiteral("- GT ")));
    }
}

void TestEdiExchange::fieldsFittedToTheirWidth_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("mark006");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tag");       // the line the value lands in
    QTest::addColumn<int>("from");          // its column; 1: the whole line
    QTest::addColumn<QString>("expected");  // what stands there
    QTest::addColumn<QString>("message");   // the refusal, when the value has no place
    const int rksp = int(ArrivalFlatFile::Variant::RkspMessage);
    const int disk = int(ArrivalFlatFile::Variant::Diskette);
    const int gateway = int(ArrivalFlatFile::Variant::Gateway);
    const QString name40 = QStringLiteral("KM SINAR JAYA SAMUDERA NUSANTARA RAYA 40");
    // Texts are cut to their fields, as the peers read them.
    QTest::newRow("ship name 40 cut to 17") << disk << "0" << "nmkapal" << name40 << "HREP0401" << 39 << name40.left(17) << "";
    QTest::newRow("ship name 40 cut to 35 with long names")
        << disk << "2" << "nmkapal" << name40 << "HREP0401" << 39 << name40.left(35) << "";
    QTest::newRow("gateway keeps 17 with long names")
        << gateway << "2" << "nmkapal" << name40 << "HREP0401" << 39 << name40.left(17) << "";
    QTest::newRow("short name padded") << disk << "0" << "nmkapal" << "KMA" << "HREP0401" << 39 << "KMA" + QString(14, u' ') << "";
    QTest::newRow("register 9 in RKSP message") << rksp << "0" << "regkapal" << "IMO987654" << "HREP0401" << 30 << "IMO9" << "";
    QTest::newRow("berth cut to 6 on diskette")
        << disk << "0" << "kade" << "K1234567" << "HREP060111" << 1 << "HREP060111 IDABC K12345" << "";
    QTest::newRow("port and berth cut to 12 in RKSP message")
        << rksp << "0" << "kade" << "K1234567" << "HREP060111" << 1 << "HREP060111 IDABCK123456" << "";
    QTest::newRow("address 51 cut to 50")
        << disk << "0" << "almagen" << QString(50, u'A') + u'B' << "HREP0301" << 68 << QString(50, u'A') + "TEST" << "";
    QTest::newRow("17 characters with one accented")
        << disk << "0" << "nmkapal" << QStringLiteral("KM SINAR JAYA AB\u00C9") << "HREP0401" << 39
        << QStringLiteral("KM SINAR JAYA AB\u00C9") << "";
    // A date an older installation stored as yyyymmdd is the day it names.
    QTest::newRow("date stored as yyyymmdd") << disk << "0" << "tgtiba" << "20240310" << "HREP0501132" << 12
                                             << "20240310" << "";
    // What has no place is refused, naming the field.
    QTest::newRow("date that is none") << disk << "0" << "tgtiba" << "31/02/2024" << "" << 0 << ""
                                       << "tanggal tiba bukan tanggal yang sah";
    QTest::newRow("time that is none") << disk << "0" << "jamdok" << "25:00" << "" << 0 << ""
                                       << "jam dokumen bukan jam yang sah";
    QTest::newRow("arrival number of five") << disk << "0" << "nodatang" << "00012" << "" << 0 << ""
                                            << "nomor kedatangan tidak dapat ditulis di kolom 12 sampai 17";
    QTest::newRow("gross tonnage of seven digits") << disk << "0" << "grtkapal" << "1234567.25" << "" << 0 << ""
                                                   << "GT terlalu besar: 1234567.25";
    // Characters the peer's code page cannot hold are refused, never written as "?".
    QTest::newRow("chinese ship name") << rksp << "0" << "nmkapal" << QStringLiteral("KM \u4E2D\u56FD") << "" << 0 << ""
                                       << "nama kapal berisi karakter yang tidak dapat ditulis ke file: U+4E2D";
    QTest::newRow("emoji in address") << disk << "0" << "almagen" << QStringLiteral("JL \U0001F6A2") << "" << 0 << ""
                                      << "alamat agen berisi karakter yang tidak dapat ditulis ke file: U+1F6A2";
    QTest::newRow("nul in ship name") << disk << "0" << "nmkapal" << QString(QStringLiteral("KM") + QChar(0)) << "" << 0 << ""
                                      << "nama kapal berisi karakter yang tidak dapat ditulis ke file: U+0000";
}

void TestEdiExchange::fieldsFittedToTheirWidth()
{
    QFETCH(int, variant);
    QFETCH(QString, mark006);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, tag);
    QFETCH(int, from);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    const int gateway = int(ArrivalFlatFile::Variant::Gateway);
    TestHome h;
    addDocuments(h);
    configure(h, QStringLiteral("2"), mark006);
    ArrivalDocument doc = *ArrivalDocument::Load(kRksp, ArrivalDocument::Source::Any);
    doc.pelbkr = QStringLiteral("IDABC");
    if (field == QLatin1String("nmkapal"))
        doc.nmkapal = value;
    else if (field == QLatin1String("regkapal"))
        doc.regkapal = value;
    else if (field == QLatin1String("kade"))
        doc.kade = value;
    else if (field == QLatin1String("almagen"))
        doc.almagen = value;
    else if (field == QLatin1String("grtkapal"))
        doc.grtkapal = value;
    else if (field == QLatin1String("jamdok"))
        doc.jamdok = value;
    else if (field == QLatin1String("nodatang"))
        doc.rows[0].nodatang = value;
    else
        doc.rows[0].tgtiba = value;
    if (!expected.isEmpty())
        doc.nmnahkoda = QStringLiteral("TEST");
    try {
        const QStringList lines =
            ArrivalFlatFile::Lines(ArrivalFlatFile::Variant(variant), doc, ArrivalFlatFile::Options::FromConfig(QString()));
        QVERIFY2(message.isEmpty(), "accepted");
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.startsWith(tag); });
        QVERIFY(line != lines.cend());
        if (from == 1)
            QCOMPARE(*line, expected);
        else
            QCOMPARE(line->mid(from - 1, expected.size()), expected);
        // The voyage line keeps its width whatever the name.
        const int voyage = mark006 != QLatin1String("0") && variant != gateway ? 75 : 57;
        for (const QString& l : lines)
            QVERIFY2(!l.startsWith(QStringLiteral("HREP0401")) || l.size() == voyage, qPrintable(l));
    } catch (const KavError& e) {
        QVERIFY2(!message.isEmpty(), qPrintable(e.description()));
        QCOMPARE(e.number(), kFlatFieldError);
        QVERIFY2(e.description().startsWith(QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: RKSP ") + kRksp
                                            + QStringLiteral(", ") + message),
                 qPrintable(e.description()));
        // The document's check names it first, so a READY document can
        // always be written.
        QVERIFY2(ArrivalFlatFile::Problems(doc).contains(message, Qt::CaseInsensitive), qPrintable(ArrivalFlatFile::Problems(doc)));
    }
}

void TestEdiExchange::goldenFiles_data()
{
    QTest::addColumn<QString>("kind");     // code 004
    QTest::addColumn<QString>("mark006");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("output");   // relative to the program folder
    QTest::addColumn<QString>("golden");
    QTest::newRow("RKSP kind 1, short names") << "1" << "0" << "rksp" << "TRENVIK/ipdata/DOKRKSP.FLT" << "rksp_kind1.FLT";
    QTest::newRow("RKSP kind 2, long names and description")
        << "2" << "1" << "rksp" << "TRENVIK/DOKRKSP.FLT" << "rksp_kind2_long.FLT";
    QTest::newRow("JKSP with two arrival rows") << "2" << "0" << "jksp" << "TRENVIK/DOKRKSP.FLT" << "jksp_two_rows.FLT";
    QTest::newRow("diskette, RKSP then JKSP") << "2" << "1" << "diskette" << "TEMP.FLT" << "diskette.FLT";
    QTest::newRow("gateway") << "2" << "1" << "gateway" << "outbox/" + kRksp + ".1.rcln" << "gateway.rcln";
}

void TestEdiExchange::goldenFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, mark006);
    QFETCH(QString, writer);
    QFETCH(QString, output);
    QFETCH(QString, golden);
    TestHome h;
    QVERIFY(prepareExchange(h, kind, mark006));
    QVERIFY(QDir().mkpath(h.file(QStringLiteral("outbox"))));
    DialogScript script;
    if (writer == QLatin1String("rksp") || writer == QLatin1String("jksp")) {
        const QString car = writer == QLatin1String("rksp") ? kRksp : kJksp;
        ShowNotices(writer == QLatin1String("rksp") ? ArrivalMessage::Gen_Rksp(car) : ArrivalMessage::Gen_Jksp(car));
        // The translator took the file: the document is queued with the
        // reference, date and time of its log.
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
        QCOMPARE(column(h, QStringLiteral("status"), car), QStringLiteral("02"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}$")).match(column(h, QStringLiteral("snrf"), car)).hasMatch());
        QCOMPARE(column(h, QStringLiteral("tgkirim"), car), QStringLiteral("20/01/2024"));
        QCOMPARE(column(h, QStringLiteral("jamkirim"), car), QStringLiteral("10:15"));
        QVERIFY(QFileInfo::exists(h.file(QStringLiteral("DOKRKSP_q.log"))));
    } else if (writer == QLatin1String("diskette")) {
        Notices notices;
        QVERIFY(ArrivalTransferFile::GenRkspTransferFile(kRksp, notices));
        QVERIFY(ArrivalTransferFile::GenRkspTransferFile(kJksp, notices));
        QVERIFY(notices.isEmpty());
    } else {
        Notices notices;
        QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(h.file(output), kRksp, notices));
        QVERIFY(notices.isEmpty());
    }
    compareGolden(h.file(output), golden);
}

void TestEdiExchange::jkspInAirModeHasNoMeasurements()
{
    TestHome h;
    addDocuments(h);
    configure(h, QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2"));
    const ArrivalDocument doc = *ArrivalDocument::Load(kJksp, ArrivalDocument::Source::Jksp);
    const QStringList lines = ArrivalFlatFile::Lines(ArrivalFlatFile::Variant::JkspMessage, doc,
                                                     ArrivalFlatFile::Options::FromConfig(QString()));
    QCOMPARE(lines.size(), 3 + 2 * 14);
    QVERIFY(lines.filter(QStringLiteral("HREP0201")).isEmpty());
    // The other variants always carry them.
    QCOMPARE(ArrivalFlatFile::Lines(ArrivalFlatFile::Variant::Diskette, doc, ArrivalFlatFile::Options::FromConfig(QString()))
                 .filter(QStringLiteral("HREP0201"))
                 .size(),
             2);
}

void TestEdiExchange::refusedFieldWritesAndQueuesNothing()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = ? WHERE car = ?"), {QStringLiteral("KM \u0141ADA"), kRksp});
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    // The builder's own message names the field; no error box of a module.
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Tidak Siap untuk Pembuatan Flatfile: RKSP ") + kRksp
                                           + QStringLiteral(", nama kapal berisi karakter yang tidak dapat ditulis ke "
                                                            "file: U+0141 \"\u0141\".")});
    QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("TRENVIK/ipdata/DOKRKSP.FLT"))));
    QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("DOKRKSP_q.log"))));
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));

    // The diskette file keeps what it held and gets nothing of the refused document.
    Notices notices;
    QVERIFY(ArrivalTransferFile::GenRkspTransferFile(kJksp, notices));
    QVERIFY(notices.isEmpty());
    const QByteArray before = readBytes(h.file(QStringLiteral("TEMP.FLT")));
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET grtkapal = 12345678 WHERE car = ?"), {kRksp});
    QVERIFY(!ArrivalTransferFile::GenRkspTransferFile(kRksp, notices));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().box, Notice::Box::MsgBox);
    QCOMPARE(readBytes(h.file(QStringLiteral("TEMP.FLT"))), before);
}

void TestEdiExchange::missingDocumentAndPartner()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("2"), QStringLiteral("0")));
    const QString notFound = QStringLiteral("Data ini tidak dapat diproses.\r\nIdentitas data pengguna telah berubah.");
    DialogScript script;
    // A JKSP is no RKSP; in the gateway's silent cycle nothing is shown and
    // the flag is cleared.
    ShowNotices(ArrivalMessage::Gen_Rksp(kJksp));
    QCOMPARE(script.prompts(), QStringList{notFound});
    script.clear();
    // The caller's progress callback runs as the message is begun.
    int ticks = 0;
    ShowNotices(ArrivalMessage::Gen_Rksp(QStringLiteral("NOSUCHCAR"),
                                         ArrivalQueueRun{.unattended = true, .progress = [&ticks] { ++ticks; }}));
    QCOMPARE(script.count(), 0);
    QCOMPARE(ticks, 1);
    ShowNotices(ArrivalMessage::Gen_Jksp(kRksp));
    QCOMPARE(script.prompts(), QStringList{notFound});
    QCOMPARE(ArrivalQueue::GetPartnerEdiNumber(QStringLiteral("NOSUCHCAR")), QString());

    // No partner for the customs office: warned, and the warning's text is
    // the partner on the command line; the queue goes on.
    h.exec(QStringLiteral("DELETE FROM tblPartner"));
    script.clear();
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.prompts(), (QStringList{"Unknown Business Partner", "Bentuk EDIFACT sukses."}));
    QVERIFY(readBytes(h.file(QStringLiteral("DOKRKSP_q.log"))).contains("\"Unknown Business Partner\" \"DOKUMEN RKSP\" DOKRKSP"));
    QVERIFY(readBytes(h.file(QStringLiteral("TRENVIK/DOKRKSP.FLT"))).startsWith(QByteArray("ENV00101") + QByteArray(20, ' ')));
}

void TestEdiExchange::appendingKeepsEarlierDocuments()
{
    TestHome h;
    addDocuments(h);
    configure(h, QStringLiteral("2"), QStringLiteral("0"));
    const QString path = h.file(QStringLiteral("outbox/") + kRksp + QStringLiteral(".1.rcln"));
    QVERIFY(QDir().mkpath(h.file(QStringLiteral("outbox"))));
    Notices notices;
    QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(path, kRksp, notices));
    const QByteArray once = readBytes(path);
    QVERIFY(ArrivalTransferFile::WriteRkspGatewayFile(path, kRksp, notices));
    QCOMPARE(readBytes(path), once + once);
    QVERIFY(notices.isEmpty());
    // No folder: said so, nothing written.
    QVERIFY(!ArrivalTransferFile::WriteRkspGatewayFile(h.file(QStringLiteral("nofolder/x.rcln")), kRksp, notices));
    QCOMPARE(notices.size(), 1);
    QVERIFY(!ArrivalTransferFile::WriteRkspGatewayFile(path, QStringLiteral("NOSUCHCAR"), notices));
    QCOMPARE(notices.size(), 2);
    QVERIFY(notices.last().text.startsWith(QStringLiteral("Data ini tidak dapat diproses.")));
    QCOMPARE(notices.last().icon, int(MBoxIcon::Warning));
    QCOMPARE(notices.last().title, QStringLiteral("Informasi"));
    QVERIFY(QDir(h.file(QStringLiteral("outbox"))).entryList(QDir::Files).size() == 1);
}

void TestEdiExchange::queueFailureLeavesDocumentReady()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/authorities.ini")), "[fail]\r\nqueue = 127\r\n"));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT gagal.\r\nError no: 127.")});
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));
    QCOMPARE(column(h, QStringLiteral("snrf")), QString());

    // In the gateway's silent cycle: no box for the failure, none for the
    // success, and a silent run leaves the next run telling again.
    script.clear();
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/authorities.ini")), "[fail]\r\nqueue = 127\r\n"));
    const ArrivalQueueRun silent{.silent = true};
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp, silent));
    QCOMPARE(script.count(), 0);
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp, silent));
    QCOMPARE(script.count(), 0);
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("02"));
    // Refused as queued: the translator's input file is not written again.
    const QString flat = h.file(QStringLiteral("TRENVIK/ipdata/DOKRKSP.FLT"));
    QVERIFY(writeBytes(flat, "kept\r\n"));
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.contains(QStringLiteral("QUEUED")));
    QFile file(flat);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept\r\n"));
}

// "Bentuk EDIFACT" killed at every statement and commit (the crash helper
// runs it in its own process), then run again: the translator holds the
// RKSP once, and the document carries that message's reference.
void TestEdiExchange::killedQueueRunQueuesOnce()
{
    int afterTranslator = 0;
    const int killed = KillPoints::killAtEachPoint(
        QStringLiteral("db.*"), {QStringLiteral("queue-rksp"), kRksp},
        [](TestHome& h) {
            QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
        },
        [&](TestHome& h, int n) {
            afterTranslator += KillPoints::waitingMessages(h) == 1 ? 1 : 0;
            DialogScript script;
            ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
            const int waiting = KillPoints::waitingMessages(h);
            QVERIFY2(waiting == 1, qPrintable(QStringLiteral("point %1: %2 messages").arg(n).arg(waiting)));
            QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("02"));
            QVERIFY(!column(h, QStringLiteral("snrf")).isEmpty());
            // A third run finds the document queued and leaves it.
            ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
            QCOMPARE(KillPoints::waitingMessages(h), 1);
        });
    QVERIFY(killed > 3);
    QVERIFY(afterTranslator > 0);
}

// The queue journal knows no family itself: the answer a killed run left goes
// to the recorder its message's family registered, and a message no family
// registered is dropped, not taken by another family's recorder.
void TestEdiExchange::leftoverAnswerGoesToItsFamily()
{
    TestHome h;
    configure(h, QStringLiteral("1"), QStringLiteral("0"));
    QVERIFY(installTranslator(h));
    auto seen = std::make_shared<QList<QPair<QJsonObject, QStringList>>>();
    QueueJournal::RegisterRecorder(QStringLiteral("TESTDOC"), [seen](const QJsonObject& job, const QStringList& lines) {
        seen->append({job, lines});
        return QStringLiteral("00000042");
    });
    QVERIFY(QueueJournal::HasRecorder(QStringLiteral("TESTDOC")));
    const QByteArray log = "20/01/2024 10:15 00000042 TESTDOC QUEUED\r\n";
    for (const QString& message : {QStringLiteral("TESTDOC"), QStringLiteral("NOFAMILY")}) {
        QueueJournal::Begin(message, QJsonObject{{QStringLiteral("noaju"), QStringLiteral("000001")}});
        // The translator answered, then the run was killed.
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), log));
        const QList<QJsonObject> recorded = QueueJournal::RecordLeftover();
        if (message == QLatin1String("TESTDOC")) {
            QCOMPARE(recorded.size(), 1);
            QCOMPARE(recorded[0].value(QStringLiteral("snrf")).toString(), QStringLiteral("00000042"));
            QCOMPARE(recorded[0].value(QStringLiteral("noaju")).toString(), QStringLiteral("000001"));
        } else {
            QVERIFY(recorded.isEmpty());
        }
        // Either way the note is gone: a second look records nothing.
        QVERIFY(QueueJournal::RecordLeftover().isEmpty());
    }
    QCOMPARE(seen->size(), 1);
    QCOMPARE(seen->first().first.value(QStringLiteral("message")).toString(), QStringLiteral("TESTDOC"));
    QCOMPARE(seen->first().second, QStringList{QStringLiteral("20/01/2024 10:15 00000042 TESTDOC QUEUED")});
}

// Two copies of the program, each in its own program folder with its own
// translator folder, on one database. The other copy's run is killed after
// its translator answered 00000042; this copy's folder still holds the
// answer of its own last run (00000007, recorded then). The note is read in
// the translator folder of its run: the other copy's document gets its own
// reference, not the one of a message of this copy (a cancel of it would
// take that message out of the queue).
void TestEdiExchange::leftoverIsReadInTheTranslatorFolderOfItsRun()
{
    TestHome h;
    configure(h, QStringLiteral("1"), QStringLiteral("0"));
    auto seen = std::make_shared<QList<QStringList>>();
    QueueJournal::RegisterRecorder(QStringLiteral("TESTDOC"), [seen](const QJsonObject&, const QStringList& lines) {
        seen->append(lines);
        return lines.isEmpty() ? QString() : lines.last().section(u' ', 2, 2);
    });
    const QByteArray own = "20/01/2024 10:15 00000007 TESTDOC QUEUED\r\n";
    const QByteArray theirs = "20/01/2024 10:16 00000042 TESTDOC QUEUED\r\n";
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), own));

    QTemporaryDir other;
    QVERIFY(other.isValid());
    ProgramFolder::setOverride(other.path());
    QueueJournal::Begin(QStringLiteral("TESTDOC"), QJsonObject{{QStringLiteral("noaju"), QStringLiteral("000002")}});
    const bool written = writeBytes(other.filePath(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n")
        && writeBytes(other.filePath(QStringLiteral("TRENVIK/STDQ.LOG")), theirs);
    ProgramFolder::setOverride(h.path());
    QVERIFY(written);

    const QList<QJsonObject> recorded = QueueJournal::RecordLeftover();
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded[0].value(QStringLiteral("snrf")).toString(), QStringLiteral("00000042"));
    QCOMPARE(recorded[0].value(QStringLiteral("noaju")).toString(), QStringLiteral("000002"));
    QCOMPARE(*seen, QList<QStringList>{QStringList{QStringLiteral("20/01/2024 10:16 00000042 TESTDOC QUEUED")}});
    // Neither copy's files were touched; the note is gone.
    QCOMPARE(readBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG"))), own);
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());
}

// Two copies of the program, each in its own program folder, queue on one
// database at once. The other copy's run is going (its folder held) when
// this copy starts a run; its translator answers 00000042, then it is
// killed. This copy's run neither reads the other's note while that copy
// runs nor clears it when it ends, and its next run records the answer of
// the killed copy: the document is not left queued without its status,
// to be built and sent a second time. A note an older program left (no
// program folder named) is read as it always was.
void TestEdiExchange::twoCopiesQueueingAtOnceKeepTheirOwnNotes()
{
    TestHome h;
    configure(h, QStringLiteral("1"), QStringLiteral("0"));
    auto seen = std::make_shared<QStringList>();
    QueueJournal::RegisterRecorder(QStringLiteral("TESTDOC"), [seen](const QJsonObject& job, const QStringList& lines) {
        seen->append(job.value(QStringLiteral("noaju")).toString());
        return lines.isEmpty() ? QString() : lines.last().section(u' ', 2, 2);
    });
    QTemporaryDir other;
    QVERIFY(other.isValid());
    auto running = std::make_unique<FolderLock>(other.path());
    QCOMPARE(running->state(), FolderLock::State::Held);
    ProgramFolder::setOverride(other.path());
    QueueJournal::Begin(QStringLiteral("TESTDOC"), QJsonObject{{QStringLiteral("noaju"), QStringLiteral("000002")}});
    const bool answered = writeBytes(other.filePath(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n")
        && writeBytes(other.filePath(QStringLiteral("TRENVIK/STDQ.LOG")), "20/01/2024 10:16 00000042 TESTDOC QUEUED\r\n");
    ProgramFolder::setOverride(h.path());
    QVERIFY(answered);

    // This copy's run, while the other one's goes on: its answer is recorded
    // and its note ends with it.
    QueueJournal::Begin(QStringLiteral("TESTDOC"), QJsonObject{{QStringLiteral("noaju"), QStringLiteral("000001")}});
    QCOMPARE(*seen, QStringList());
    {
        Transaction t;
        QueueJournal::Done();
        t.commit();
    }
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());
    QCOMPARE(*seen, QStringList());

    // The other copy is killed: its answer is recorded here, once.
    running.reset();
    const QList<QJsonObject> recorded = QueueJournal::RecordLeftover();
    QCOMPARE(recorded.size(), 1);
    QCOMPARE(recorded[0].value(QStringLiteral("snrf")).toString(), QStringLiteral("00000042"));
    QCOMPARE(*seen, QStringList{QStringLiteral("000002")});
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());
    QVERIFY(!QFileInfo::exists(other.filePath(QString::fromLatin1(FolderLock::kFileName))));

    // A copy whose program folder is gone (its translator folder with it):
    // its note can be answered by nothing, least of all by this copy's files.
    {
        QTemporaryDir gone;
        QVERIFY(gone.isValid());
        ProgramFolder::setOverride(gone.path());
        QueueJournal::Begin(QStringLiteral("TESTDOC"), QJsonObject{{QStringLiteral("noaju"), QStringLiteral("000004")}});
        ProgramFolder::setOverride(h.path());
    }
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), "20/01/2024 10:17 00000099 TESTDOC QUEUED\r\n"));
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());
    QCOMPARE(*seen, QStringList{QStringLiteral("000002")});

    // An older program's note names no folder: this copy's translator answers it.
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), "20/01/2024 10:17 00000043 TESTDOC QUEUED\r\n"));
    {
        Transaction t;
        Database::setMetaValue(QStringLiteral("queue.pending"),
                               QStringLiteral("{\"message\":\"TESTDOC\",\"noaju\":\"000003\"}"));
        t.commit();
    }
    const QList<QJsonObject> older = QueueJournal::RecordLeftover();
    QCOMPARE(older.size(), 1);
    QCOMPARE(older[0].value(QStringLiteral("snrf")).toString(), QStringLiteral("00000043"));
    QVERIFY(Database::metaValue(QStringLiteral("queue.pending")).isEmpty());
}

// Another copy of the program saves the document READY again, changed,
// while this copy's translator queues the message made before the change:
// the message holds the earlier data, so the document is not marked
// QUEUED under it; it stays READY for its own message, and the clerk is told.
void TestEdiExchange::documentChangedDuringItsQueueStaysReady_data()
{
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("change");
    QTest::newRow("RKSP header") << kRksp << "UPDATE tblHeaderPKK SET nmkapal = 'KM SINAR JAYA II' WHERE car = ?";
    QTest::newRow("RKSP arrival row") << kRksp << "UPDATE tblDetilPKK SET novoy = 'V009' WHERE car = ?";
    QTest::newRow("RKSP Null number") << kRksp << "UPDATE tblHeaderPKK SET haluan = NULL WHERE car = ?";
    QTest::newRow("JKSP arrival row added")
        << kJksp
        << "INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy) VALUES (?, '000126', '2024-01-18', 'V12')";
}

void TestEdiExchange::documentChangedDuringItsQueueStaysReady()
{
    QFETCH(QString, car);
    QFETCH(QString, change);
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/esp")),
                       "#!/bin/sh\nsleep 0.3\nprintf '0\\r\\n' > STDQ.STA\n"
                       "printf '20/01/2024 10:15 00000077 DOKRKSP OUT QUEUED\\r\\n' > STDQ.LOG\n"));
    QVERIFY(QFile::setPermissions(h.file(QStringLiteral("TRENVIK/esp")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    static TestHome* home = nullptr;
    static QString changeSql, changeCar;
    static int pulses = 0;
    home = &h;
    changeSql = change;
    changeCar = car;
    pulses = 0;
    SetRunAndWaitPulse([] {
        if (pulses++ == 0)
            home->exec(changeSql, {changeCar});
    });
    DialogScript script;
    ShowNotices(car == kRksp ? ArrivalMessage::Gen_Rksp(car) : ArrivalMessage::Gen_Jksp(car));
    SetRunAndWaitPulse(nullptr);
    QVERIFY(pulses > 0);
    QCOMPARE(column(h, QStringLiteral("status"), car), QStringLiteral("01"));
    QCOMPARE(column(h, QStringLiteral("snrf"), car), QString());
    QCOMPARE(script.count(), 1);
    QVERIFY2(script.last().prompt.contains(QStringLiteral("00000077"))
                 && script.last().prompt.contains(QStringLiteral("Status dokumen tidak diubah")),
             qPrintable(script.last().prompt));
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());

    // Queued again with nothing changed meanwhile: QUEUED under its message.
    SetRunAndWaitPulse(nullptr);
    script.clear();
    ShowNotices(car == kRksp ? ArrivalMessage::Gen_Rksp(car) : ArrivalMessage::Gen_Jksp(car));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    QCOMPARE(column(h, QStringLiteral("status"), car), QStringLiteral("02"));

    // A run killed before its answer was recorded, the document changed
    // before the next run reads the answer: it is not recorded either.
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '01', snrf = '' WHERE car = ?"), {car});
    QueueJournal::Begin(QStringLiteral("DOKRKSP"),
                        QueueRows::Noted(QJsonObject{{QStringLiteral("car"), car}, {QStringLiteral("kind"), 1}},
                                         ArrivalQueue::MessageRows(car)));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), "20/01/2024 10:16 00000078 DOKRKSP OUT QUEUED\r\n"));
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmnahkoda = 'ANDI' WHERE car = ?"), {car});
    QueueJournal::RecordLeftover();
    QCOMPARE(column(h, QStringLiteral("status"), car), QStringLiteral("01"));
    QCOMPARE(column(h, QStringLiteral("snrf"), car), QString());
}

// Another copy of the program saves the document while this copy makes its
// message: its write of a moment ends before the queue takes the database.
// The message made of the earlier data is not handed to the translator; the
// document stays READY, and made again it is queued.
void TestEdiExchange::documentSavedByTheOtherCopyWhileItsMessageIsMadeIsNotQueued_data()
{
    QTest::addColumn<bool>("ppkb");
    QTest::newRow("RKSP") << false;
    QTest::newRow("PPKB") << true;
}

void TestEdiExchange::documentSavedByTheOtherCopyWhileItsMessageIsMadeIsNotQueued()
{
    QFETCH(bool, ppkb);
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    const QString noaju = QStringLiteral("AG1-000001");
    if (ppkb)
        h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES (?, '01', '')"), {noaju});
    QVERIFY(fakeEsp(h, "0", ppkb ? "20/01/2024 10:15 02131815 BERMAN QUEUED" : "20/01/2024 10:15 00000077 DOKRKSP OUT QUEUED"));
    const auto stored = [&] {
        return ppkb ? h.scalar(QStringLiteral("SELECT status || '/' || ifnull(snrf, '') FROM tblHeaderPPKB WHERE noaju = ?"),
                               {noaju})
                          .toString()
                    : column(h, QStringLiteral("status")) + u'/' + column(h, QStringLiteral("snrf"));
    };
    const auto queue = [&] {
        ShowNotices(ppkb ? PpkbQueue::QueueBerman(noaju) : ArrivalMessage::Gen_Rksp(kRksp));
    };
    DialogScript script;
    OtherCopyProcess other(h);
    QVERIFY(ppkb ? other.holdPpkb(noaju, QStringLiteral("catatan=LAIN"), 2500)
                 : other.hold(QStringLiteral("ARRIVAL"), kRksp, QStringLiteral("nmnahkoda=LAIN"), 2500));
    queue();
    QVERIFY(other.release(true));
    QVERIFY2(script.prompts().join(u'|').contains(QueueRows::ChangedBeforeQueue()), qPrintable(script.prompts().join(u'|')));
    QVERIFY(!QFile::exists(h.file(QStringLiteral("TRENVIK/STDQ.STA"))));  // the translator did not run
    QCOMPARE(stored(), QStringLiteral("01/"));
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());
    script.clear();
    queue();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    QCOMPARE(stored(), ppkb ? QStringLiteral("02/02131815") : QStringLiteral("02/00000077"));
}

// A READY status another installation or an older database stored with a
// blank around it is READY: the message is made and queued, and the queue's
// answer is stored without the blank.
void TestEdiExchange::documentStoredReadyWithABlankIsQueued_data()
{
    QTest::addColumn<bool>("ppkb");
    QTest::addColumn<QString>("ready");
    QTest::newRow("RKSP, blank after") << false << QStringLiteral("01 ");
    QTest::newRow("RKSP, blank before") << false << QStringLiteral(" 01");
    QTest::newRow("PPKB, blank after") << true << QStringLiteral("01 ");
    QTest::newRow("PPKB, blank before") << true << QStringLiteral(" 01");
}

void TestEdiExchange::documentStoredReadyWithABlankIsQueued()
{
    QFETCH(bool, ppkb);
    QFETCH(QString, ready);
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    const QString noaju = QStringLiteral("AG1-000001");
    if (ppkb)
        h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES (?, ?, '')"), {noaju, ready});
    else
        h.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?"), {ready, kRksp});
    QVERIFY(fakeEsp(h, "0", ppkb ? "20/01/2024 10:15 02131815 BERMAN QUEUED" : "20/01/2024 10:15 00000077 DOKRKSP OUT QUEUED"));
    DialogScript script;
    ShowNotices(ppkb ? PpkbQueue::QueueBerman(noaju) : ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    const QString stored = ppkb ? h.scalar(QStringLiteral("SELECT status || '/' || ifnull(snrf, '') FROM tblHeaderPPKB "
                                                          "WHERE noaju = ?"), {noaju}).toString()
                                : column(h, QStringLiteral("status")) + u'/' + column(h, QStringLiteral("snrf"));
    QCOMPARE(stored, ppkb ? QStringLiteral("02/02131815") : QStringLiteral("02/00000077"));
}

// Two copies of the program on one database share its translator folder.
// The other copy writes its message into DOKRKSP.FLT after this copy made
// its own and before it takes the database: the translator still reads this
// document's message, and it is this document that becomes QUEUED.
void TestEdiExchange::translatorReadsThisDocumentThoughAnotherCopyWroteItsFile_data()
{
    QTest::addColumn<QString>("car");
    QTest::newRow("RKSP") << kRksp;
    QTest::newRow("JKSP") << kJksp;
}

void TestEdiExchange::translatorReadsThisDocumentThoughAnotherCopyWroteItsFile()
{
    QFETCH(QString, car);
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/esp")),
                       OtherCopyWritesFlatFile::seeingEsp("20/01/2024 10:15 00000077 DOKRKSP OUT QUEUED")));
    QVERIFY(QFile::setPermissions(h.file(QStringLiteral("TRENVIK/esp")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString path = h.file(QStringLiteral("TRENVIK/ipdata/DOKRKSP.FLT"));
    // The other copy's message: the other document's.
    const QByteArray others = "ENV00101\r\nHREP0101" + (car == kRksp ? kJksp : kRksp).toLatin1() + "\r\n";
    DialogScript script;
    {
        OtherCopyWritesFlatFile other(path, others);
        ShowNotices(car == kRksp ? ArrivalMessage::Gen_Rksp(car) : ArrivalMessage::Gen_Jksp(car));
        QVERIFY(other.writes() > 0);
    }
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    const QByteArray seen = readBytes(h.file(QStringLiteral("TRENVIK/SEEN.FLT")));
    QVERIFY(seen.contains("HREP0101" + car.toLatin1()));
    QCOMPARE(seen, readBytes(path));
    QCOMPARE(column(h, QStringLiteral("status"), car), QStringLiteral("02"));
}

// The clerk sends an RKSP a list still offers though it is QUEUED; the
// other copy of the program cancels its message (READY again) as the queue
// begins. No file of this document was written: the translator is not run
// on the file another document left, and the document stays READY.
void TestEdiExchange::queuedDocumentPutBackMeanwhileIsNotQueuedFromAnotherFile()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    QVERIFY(fakeEsp(h, "0", "20/01/2024 10:15 00000077 DOKRKSP OUT QUEUED"));
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = '00000050' WHERE car = ?"), {kRksp});
    const QByteArray others = "ENV00101\r\nHREP0101" + kJksp.toLatin1() + "\r\n";
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/ipdata/DOKRKSP.FLT")), others));
    DialogScript script;
    {
        OtherCopyMeanwhile other("FROM kav_meta WHERE substr", [](QSqlDatabase& db) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE tblHeaderPKK SET status = '01', snrf = '' WHERE car = ?"));
            q.addBindValue(kRksp);
            return q.exec();
        });
        ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
        QVERIFY(other.done());
    }
    QCOMPARE(script.prompts(), QStringList{QueueRows::ChangedBeforeQueue()});
    QVERIFY(!QFile::exists(h.file(QStringLiteral("TRENVIK/STDQ.STA"))));  // the translator did not run
    QCOMPARE(column(h, QStringLiteral("status")) + u'/' + column(h, QStringLiteral("snrf")), QStringLiteral("01/"));
}

void TestEdiExchange::cancelPutsDocumentBackToReady_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("commandLog");
    QTest::newRow("kind 1") << "1" << "DOKRKSP_unq.log";
    QTest::newRow("kind 2") << "2" << "DOKMANIF_unq.log";
}

void TestEdiExchange::cancelPutsDocumentBackToReady()
{
    QFETCH(QString, kind);
    QFETCH(QString, commandLog);
    TestHome h;
    QVERIFY(prepareExchange(h, kind, QStringLiteral("0")));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Jksp(kJksp));
    const QString snrf = column(h, QStringLiteral("snrf"), kJksp);
    QVERIFY(!snrf.isEmpty());
    script.clear();
    ShowNotices(ArrivalQueue::Unq_VESREP(snrf));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(column(h, QStringLiteral("status"), kJksp), QStringLiteral("01"));
    QCOMPARE(column(h, QStringLiteral("snrf"), kJksp), QString());
    QCOMPARE(column(h, QStringLiteral("tgkirim"), kJksp), QString());
    QCOMPARE(column(h, QStringLiteral("jamkirim"), kJksp), QString());
    QVERIFY(QFileInfo::exists(h.file(commandLog)));
    // A second cancel of the same reference: the translator no longer has it.
    script.clear();
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = ? WHERE car = ?"), {snrf, kJksp});
    ShowNotices(ArrivalQueue::Unq_VESREP(snrf));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT gagal.\r\nError no.: 201.")});
    QCOMPARE(column(h, QStringLiteral("status"), kJksp), QStringLiteral("02"));
}

// A reference stored with blanks around it (an older installation's
// database), handed on as the cancel list shows it: the document goes back to
// READY once the translator has cancelled its message, rather than stay
// QUEUED for a message no longer queued.
void TestEdiExchange::cancelOfAReferenceStoredWithBlanks()
{
    QFETCH(QString, kind);
    TestHome h;
    QVERIFY(prepareExchange(h, kind, QStringLiteral("0")));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Jksp(kJksp));
    QVERIFY(!column(h, QStringLiteral("snrf"), kJksp).isEmpty());
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET snrf = ' ' || snrf || '  ' WHERE car = ?"), {kJksp});
    const QString listed = h.scalar(QStringLiteral("SELECT snrf FROM tblHeaderPKK WHERE status = '02'")).toString();
    script.clear();
    ShowNotices(ArrivalQueue::Unq_VESREP(listed));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(column(h, QStringLiteral("status"), kJksp), QStringLiteral("01"));
}

// A document sent long ago under the same reference (restored from another
// installation, whose translator numbers its messages its own way), stored
// before the queued one: the cancel takes the queued document and its
// partner, and leaves the sent one as it is.
void TestEdiExchange::cancelOfAReferenceASentDocumentKeeps()
{
    QFETCH(QString, kind);
    QFETCH(QString, commandLog);
    TestHome h;
    QVERIFY(prepareExchange(h, kind, QStringLiteral("0")));
    h.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040100', 'KPPBC LAIN', 'LAIN')"));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Jksp(kJksp));
    const QString snrf = column(h, QStringLiteral("snrf"), kJksp);
    QVERIFY(!snrf.isEmpty());
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '05', snrf = ?, kdkpbc = '040100' WHERE car = ?"), {snrf, kRksp});
    QFile::remove(h.file(commandLog));
    script.clear();
    ShowNotices(ArrivalQueue::Unq_VESREP(snrf));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(column(h, QStringLiteral("status"), kJksp) + u'/' + column(h, QStringLiteral("snrf"), kJksp), QStringLiteral("01/"));
    QCOMPARE(column(h, QStringLiteral("status"), kRksp) + u'/' + column(h, QStringLiteral("snrf"), kRksp),
             QStringLiteral("05/") + snrf);
    const QByteArray commandLine = readBytes(h.file(commandLog));
    QVERIFY2(commandLine.contains("KPPBC TPK") && !commandLine.contains("KPPBC LAIN"), commandLine.constData());
}

void TestEdiExchange::cancelWithoutReferenceIsRefused()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    h.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02', snrf = ''"));
    DialogScript script;
    ShowNotices(ArrivalQueue::Unq_VESREP(QStringLiteral(" ")));
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.contains(QStringLiteral("tidak mempunyai nomor referensi")));
    QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("DOKRKSP_unq.log"))));
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK WHERE status = '02'")).toInt(), 2);
}

void TestEdiExchange::unusableAnswers_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("Bentuk EDIFACT gagal.\r\n");
    QTest::newRow("0 without log") << QByteArray("0") << QByteArray() << failed + "Translator tidak meninggalkan file STDQ.LOG.";
    QTest::newRow("no status file") << QByteArray() << QByteArray() << failed + "Translator tidak meninggalkan file STDQ.STA.";
    QTest::newRow("00 is no success") << QByteArray("00") << QByteArray("20/01/2024 10:15 00000009 DOKRKSP OUT QUEUED")
                                      << failed + "Error no: 00.";
    QTest::newRow("log without reference") << QByteArray(" 0 ") << QByteArray("20/01/2024 10:15  DOKRKSP OUT QUEUED")
                                           << failed + "File STDQ.LOG tidak menyebut nomor referensi pesan.";
    QTest::newRow("word outside the table")
        << QByteArray("0") << QByteArray("20/01/2024 10:15 00000009 DOKRKSP OUT WAITING")
        << "Pesan sudah masuk antrian translator dengan nomor referensi 00000009 (WAITING),\r\n"
           "tetapi status dokumen tidak tercatat.";
}

void TestEdiExchange::unusableAnswers()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, log);
    QFETCH(QString, message);
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    QVERIFY(fakeEsp(h, status, log));
    // Results of an earlier run must not stand in for this one's.
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), "19/01/2024 09:00 00000001 DOKRKSP OUT QUEUED\r\n"));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.prompts(), QStringList{message});
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));
    QCOMPARE(column(h, QStringLiteral("snrf")), QString());
}

void TestEdiExchange::translatorThatCannotStart()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    const QString esp = h.file(QStringLiteral("TRENVIK/esp"));
    QVERIFY(QFile::setPermissions(esp, QFile::ReadOwner | QFile::WriteOwner));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.count(), 1);
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Bentuk EDIFACT gagal.\r\nTranslator tidak dapat dijalankan: ")),
             qPrintable(script.last().prompt));
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));

    // The script missing from the program folder: nothing is started or logged.
    QVERIFY(QFile::remove(h.file(QStringLiteral("DOKRKSP_q.log"))));
    QVERIFY(QFile::remove(h.file(QStringLiteral("STDQ.ESP"))));
    script.clear();
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Tidak ada file pembentuk dokumen EDI\r\nCopy file pendukung lebih dulu.")});
    QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("DOKRKSP_q.log"))));
}

// A log that lacks fields can never be recorded: it goes to errlog/ with
// its reason, the note goes with it, the clerk is told which document to
// check, and the runs after it go on (none stops on the same log again).
void TestEdiExchange::unreadableQueueLogSetAside()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    QVERIFY(fakeEsp(h, "0", "20/01/2024 10:15 00000009 DOKRKSP"));
    DialogScript script;
    const auto keptLogs = [&h] {
        return QDir(h.file(QStringLiteral("errlog"))).entryList({QStringLiteral("STDQ-*.LOG")}, QDir::Files);
    };
    const auto checkTold = [&](const QString& told) {
        QVERIFY2(told.contains(QStringLiteral("Baris 1 pada STDQ.LOG tidak lengkap.")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("DOKRKSP ") + kRksp), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("errlog")), qPrintable(told));
    };

    // The run's own log.
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.count(), 1);
    checkTold(script.last().prompt);
    QCOMPARE(keptLogs().size(), 1);
    const QString kept = QDir(h.file(QStringLiteral("errlog"))).filePath(keptLogs().first());
    QCOMPARE(readBytes(kept), QByteArray("20/01/2024 10:15 00000009 DOKRKSP\r\n"));
    QVERIFY(readBytes(kept + QStringLiteral(".txt")).contains("tidak lengkap"));
    // The note outlives the warning until this program's next run, which
    // goes on without telling it again.
    QVERIFY(!Database::metaValue(QueueJournal::NoteKey()).isEmpty());
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());
    QVERIFY(Database::metaValue(QueueJournal::NoteKey()).isEmpty());

    // A leftover of a killed run: set aside once, then the way is free.
    QueueJournal::Begin(QStringLiteral("DOKRKSP"), QJsonObject{{QStringLiteral("car"), kRksp}, {QStringLiteral("kind"), 1}});
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.STA")), "0\r\n"));
    QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/STDQ.LOG")), "20/01/2024 10:15 00000009 DOKRKSP\r\n"));
    try {
        QueueJournal::RecordLeftover();
        QFAIL("an unreadable leftover log passed for recorded");
    } catch (const KavError& e) {
        checkTold(e.description());
    }
    QCOMPARE(keptLogs().size(), 2);
    QVERIFY(QueueJournal::RecordLeftover().isEmpty());

    // The good translator back: the queue runs as before.
    QVERIFY(fakeEsp(h, "0", "20/01/2024 10:15 00000010 DOKRKSP OUT QUEUED"));
    script.clear();
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    QCOMPARE(column(h, QStringLiteral("snrf")), QStringLiteral("00000010"));
}

// "Bentuk EDIFACT" whose translator leaves a log that cannot be read, killed
// at every point (statements, commits, files written): once the translator
// has run, the next program's run tells the clerk which document to check
// (again, when the killed run had told it: it may not have been shown), and
// the log is kept once in errlog/. A run killed while setting the log aside
// leaves it noted, and the next run finishes it.
void TestEdiExchange::killedSettingAsideStillTells()
{
    int afterTranslator = 0;
    const int killed = KillPoints::killAtEachPoint(
        QStringLiteral("*"), {QStringLiteral("queue-rksp"), kRksp},
        [](TestHome& h) {
            QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
            QVERIFY(fakeEsp(h, "0", "20/01/2024 10:15 00000009 DOKRKSP"));
        },
        [&](TestHome& h, int n) {
            const auto kept = [&h] {
                return QDir(h.file(QStringLiteral("errlog"))).entryList({QStringLiteral("STDQ-*.LOG")}, QDir::Files);
            };
            if (!QFileInfo::exists(h.file(QStringLiteral("TRENVIK/STDQ.LOG"))) && kept().isEmpty())
                return;  // killed before the translator ran: nothing to tell
            ++afterTranslator;
            QString told;
            try {
                QueueJournal::RecordLeftover();
            } catch (const KavError& e) {
                told = e.description();
            }
            QVERIFY2(told.contains(QStringLiteral("DOKRKSP ") + kRksp) && told.contains(QStringLiteral("errlog")),
                     qPrintable(QStringLiteral("point %1: the warning is lost (%2)").arg(n).arg(told)));
            QCOMPARE(kept().size(), 1);
            QVERIFY(QFileInfo::exists(QDir(h.file(QStringLiteral("errlog"))).filePath(kept().first() + QStringLiteral(".txt"))));
            QVERIFY(!QFileInfo::exists(h.file(QStringLiteral("TRENVIK/STDQ.LOG"))));
            // The way is free afterwards.
            QVERIFY(QueueJournal::RecordLeftover().isEmpty());
            QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));
        });
    QVERIFY(killed > 3);
    QVERIFY(afterTranslator > 0);
}

// A result file that cannot be removed and a translator folder that is not
// there: the message names the folder and says what to do, in the
// program's language.
void TestEdiExchange::translatorFolderTroubleSaysWhatToDo()
{
    TestHome h;
    QVERIFY(prepareExchange(h, QStringLiteral("1"), QStringLiteral("0")));
    // A folder in the place of the status file cannot be removed, not even
    // by an administrator.
    QVERIFY(QDir().mkpath(h.file(QStringLiteral("TRENVIK/STDQ.STA/x"))));
    DialogScript script;
    ShowNotices(ArrivalMessage::Gen_Rksp(kRksp));
    QCOMPARE(script.count(), 1);
    const QString folder = QDir::toNativeSeparators(h.file(QStringLiteral("TRENVIK")));
    const QString stale = script.last().prompt;
    QVERIFY2(stale.contains(QStringLiteral("File hasil lama di folder translator ") + folder + QStringLiteral(" tidak dapat dihapus")),
             qPrintable(stale));
    QVERIFY2(stale.contains(QStringLiteral("Direktori Korvu")) && stale.endsWith(QStringLiteral("lalu ulangi.")),
             qPrintable(stale));
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));

    // A translator folder that is not there (the runs that write no flat
    // file first: the communication run, the cancels).
    h.exec(QStringLiteral("UPDATE tblSetting SET korvudir = 'TIDAKADA/'"));
    const TranslatorRun::Outcome out = TranslatorRun::Run(
        TranslatorRun::Connect(1, h.file(QStringLiteral("CONNECT.ESP")), QStringLiteral("NET")), QStringLiteral("CONNECT.STA"),
        QStringLiteral("CONNECT.LOG"));
    QVERIFY(!out.started);
    QVERIFY2(out.startError.startsWith(QStringLiteral("Folder translator ")
                                       + QDir::toNativeSeparators(h.file(QStringLiteral("TIDAKADA")))
                                       + QStringLiteral(" tidak ada.")),
             qPrintable(out.startError));
    QVERIFY(out.startError.endsWith(QStringLiteral("lalu ulangi.")));
}

// Another copy of the program (a process of its own on the same database)
// holds a write while a PPKB is queued. Held for a moment, the queue waits
// and the document is QUEUED; held on, the queue is refused in words before
// the translator runs (no message queued without its status), and queued
// once after the other copy's commit.
void TestEdiExchange::ppkbQueueWhileAnotherCopyHoldsAWrite_data()
{
    QTest::addColumn<int>("holdMs");  // 0: held until released
    QTest::newRow("a moment") << 1000;
    QTest::newRow("held on") << 0;
    // The other copy begins its write while the translator runs and holds
    // it longer than this copy waits: the queue holds the lock from before
    // the run, so the other copy waits for it instead.
    QTest::newRow("begun while the translator runs") << -1;
}

void TestEdiExchange::ppkbQueueWhileAnotherCopyHoldsAWrite()
{
    QFETCH(int, holdMs);
    TestHome h;
    h.addSettingsRow();
    h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000001', '01', '')"));
    QVERIFY(installTranslator(h));
    QVERIFY(fakeEsp(h, "0", "20/01/2024 10:15 02131815 BERMAN QUEUED"));
    const QString sta = h.file(QStringLiteral("TRENVIK/STDQ.STA"));
    const auto stored = [&h] {
        return h.scalar(QStringLiteral("SELECT status || '/' || snrf FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'")).toString();
    };
    DialogScript script;
    OtherCopyProcess other(h);
    if (holdMs < 0) {
        // The translator starts the other copy's write of 8 s and ends a
        // second later; the other copy notes when it has ended.
        const QByteArray esp = "#!/bin/sh\n(\"" + QByteArray(OTHER_COPY) + "\" \"" + other.folder().toUtf8()
            + "\" hold IN X 'nmangk=KM DUA' 8000 > /dev/null 2>&1; touch \"" + other.folder().toUtf8()
            + "/ended\") &\nsleep 1\nprintf '0\\r\\n' > STDQ.STA\n"
              "printf '20/01/2024 10:15 02131815 BERMAN QUEUED\\r\\n' > STDQ.LOG\n";
        QVERIFY(writeBytes(h.file(QStringLiteral("TRENVIK/esp")), esp));
        QVERIFY(QFile::setPermissions(h.file(QStringLiteral("TRENVIK/esp")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ShowNotices(PpkbQueue::QueueBerman(QStringLiteral("AG1-000001")));
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
        QCOMPARE(stored(), QStringLiteral("02/02131815"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(other.folder() + QStringLiteral("/ended")), 20000);
        return;
    }
    QVERIFY(other.hold(QStringLiteral("IN"), QStringLiteral("X"), QStringLiteral("nmangk=KM DUA"), holdMs));
    ShowNotices(PpkbQueue::QueueBerman(QStringLiteral("AG1-000001")));
    if (holdMs == 0) {
        QVERIFY2(script.prompts().join(u'|').contains(QStringLiteral("terkunci")), qPrintable(script.prompts().join(u'|')));
        QCOMPARE(stored(), QStringLiteral("01/"));
        QVERIFY(!QFile::exists(sta));  // the translator did not run
        script.clear();
    }
    QVERIFY(other.release(true));
    if (holdMs == 0)
        ShowNotices(PpkbQueue::QueueBerman(QStringLiteral("AG1-000001")));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    QCOMPARE(stored(), QStringLiteral("02/02131815"));
}

void TestEdiExchange::ppkbQueueAndCancel()
{
    TestHome h;
    h.addSettingsRow();
    h.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblHeaderPPKB (noaju TEXT, status TEXT, snrf TEXT, tgkirim TEXT, "
                          "jamkirim TEXT)"));
    h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000001', '01', '')"));
    h.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000002', '01', '')"));
    QVERIFY(installTranslator(h));
    QVERIFY(fakeEsp(h, "0", "20/01/2024 10:15 02131815 BERMAN QUEUED"));
    DialogScript script;
    ShowNotices(PpkbQueue::QueueBerman(QStringLiteral("AG1-000001")));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Bentuk EDIFACT sukses.")});
    QCOMPARE(h.scalar(QStringLiteral("SELECT status || '/' || snrf FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'")).toString(),
             QStringLiteral("02/02131815"));

    QVERIFY(fakeEsp(h, "0", "20/01/2024 02131815 BERMAN 10:15 UNQUEUED"));
    script.clear();
    ShowNotices(PpkbQueue::Unq_BERMAN(QStringLiteral("02131815")));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(h.scalar(QStringLiteral("SELECT status || '/' || snrf FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'")).toString(),
             QStringLiteral("01/"));
    // Queued, and another copy of the program writes while the translator
    // cancels: the cancel holds the database's write lock from its reading to
    // its reset, so the other copy's write waits for it (refused here, where
    // it runs on the same thread and cannot wait) and the document is put
    // back as the translator's queue now has it.
    h.exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = '02', snrf = '02131815' WHERE noaju = 'AG1-000001'"));
    script.clear();
    {
        OtherCopyMeanwhile other("UPDATE tblHeaderPPKB SET snrf = ''", [](QSqlDatabase& db) {
            return QSqlQuery(db).exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = '03' WHERE noaju = 'AG1-000001'"));
        });
        ShowNotices(PpkbQueue::Unq_BERMAN(QStringLiteral("02131815")));
        QVERIFY(!other.done());
    }
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(h.scalar(QStringLiteral("SELECT status || '/' || snrf FROM tblHeaderPPKB WHERE noaju = 'AG1-000001'")).toString(),
             QStringLiteral("01/"));
    // Two documents queued under one reference (the other's message made by
    // another copy's translator): the cancel of the document chosen puts
    // back that one only.
    h.exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = '02', snrf = '02131815'"));
    QVERIFY(fakeEsp(h, "0", "20/01/2024 02131815 BERMAN 10:15 UNQUEUED"));
    script.clear();
    ShowNotices(PpkbQueue::Unq_BERMAN(QStringLiteral("02131815"), QStringLiteral("AG1-000002")));
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan dokumen EDIFACT sukses.")});
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(noaju || '/' || status || '/' || snrf, ' ') FROM "
                                     "(SELECT * FROM tblHeaderPPKB ORDER BY noaju)")).toString(),
             QStringLiteral("AG1-000001/02/02131815 AG1-000002/01/"));
    // The message of a PPKB that another copy's translator queued under the
    // same reference (its folder recorded with it) is not in this
    // translator's queue: refused, and this translator's message of that
    // number, the other PPKB's, stays queued.
    h.exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = '02', snrf = '02131815' WHERE noaju = 'AG1-000002'"));
    h.exec(QStringLiteral("INSERT INTO tblAntrianTranslator (jenis, dokumen, snrf, folder) VALUES ('PPKB', 'AG1-000002', "
                          "'02131815', ?)"),
           {h.file(QStringLiteral("LAIN/TRENVIK"))});
    script.clear();
    ShowNotices(PpkbQueue::Unq_BERMAN(QStringLiteral("02131815"), QStringLiteral("AG1-000002")));
    QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Pesan EDIFACT dokumen ini diantrikan oleh translator lain")),
             qPrintable(script.last().prompt));
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(noaju || '/' || status || '/' || snrf, ' ') FROM "
                                     "(SELECT * FROM tblHeaderPPKB ORDER BY noaju)")).toString(),
             QStringLiteral("AG1-000001/02/02131815 AG1-000002/02/02131815"));
    // No reference: refused, and the other documents are left alone.
    script.clear();
    ShowNotices(PpkbQueue::Unq_BERMAN(QString()));
    QVERIFY(script.last().prompt.contains(QStringLiteral("tidak mempunyai nomor referensi")));
}

// Another copy of the program (a process of its own) holds a write of a
// moment while the PPKB is queued: the queue's note and the translator's
// answer are written once it commits, not refused as locked.
void TestEdiExchange::loadSkipsPresentDocumentAndInsertsTheNext()
{
    TestHome h;
    addDocuments(h);
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    h.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {kJksp});
    h.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {kJksp});
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(QFINDTESTDATA("data/diskette.FLT"));
    const QStringList told = texts(r.notices);
    QCOMPARE(told,
             (QStringList{QStringLiteral("Data dengan nomor pengajuan = '") + kRksp + QStringLiteral("' sudah ada di database!"),
                          QStringLiteral("Proses loading selesai.")}));
    // Each as the system's box "Informasi": the refusal with the no-entry
    // picture, the end with the computer's.
    QCOMPARE(r.notices.first().icon, int(MBoxIcon::NoEntry));
    QCOMPARE(r.notices.last().icon, int(MBoxIcon::Computer));
    for (const Notice& n : r.notices) {
        QCOMPARE(n.box, Notice::Box::MBox);
        QCOMPARE(n.title, QStringLiteral("Informasi"));
        QCOMPARE(n.buttons, int(MBoxButtons::OK));
    }
    QCOMPARE(r.inserted, 1);
    QCOMPARE(r.skipped, 1);
    QCOMPARE(column(h, QStringLiteral("status"), kJksp), QStringLiteral("00"));
    QCOMPARE(column(h, QStringLiteral("snrf"), kJksp), QString());
    QCOMPARE(column(h, QStringLiteral("callsign"), kJksp), QStringLiteral(" "));
    QCOMPARE(column(h, QStringLiteral("tgkirim"), kJksp), QStringLiteral("16/01/2024"));
    QCOMPARE(column(h, QStringLiteral("tgaju"), kJksp), QStringLiteral("2024-01-16"));
    QCOMPARE(column(h, QStringLiteral("jamdok"), kJksp), QStringLiteral("13:05"));
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(nodatang || '/' || ifnull(tgtiba,'') || '/' || ifnull(jamtiba,'') || '/' "
                                     "|| ifnull(tgjalan,'-'), ' ') FROM tblDetilPKK WHERE car = ?"),
                      {kJksp})
                 .toString(),
             QStringLiteral("000124/2024-01-25/06:00/2024-01-26 000125/2024-02-01/07:45/-"));
    // The document that was there is as it was.
    QCOMPARE(column(h, QStringLiteral("status")), QStringLiteral("01"));
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 3);
}

void TestEdiExchange::loadFindsADocumentStoredWithBlanksAroundItsNumber_data()
{
    QTest::addColumn<bool>("withHeader");
    QTest::newRow("header and arrival row") << true;
    QTest::newRow("arrival row without its header") << false;
}

// An older database stored the RKSP's number with blanks around it: the
// file's RKSP is that document, not a new one to store beside it.
void TestEdiExchange::loadFindsADocumentStoredWithBlanksAroundItsNumber()
{
    QFETCH(bool, withHeader);
    TestHome h;
    addDocuments(h);
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    h.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {kJksp});
    h.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {kJksp});
    const QString blanked = QStringLiteral(" ") + kRksp + QStringLiteral("  ");
    h.exec(QStringLiteral("UPDATE tblDetilPKK SET car = ? WHERE car = ?"), {blanked, kRksp});
    if (withHeader)
        h.exec(QStringLiteral("UPDATE tblHeaderPKK SET car = ? WHERE car = ?"), {blanked, kRksp});
    else
        h.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {kRksp});
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(QFINDTESTDATA("data/diskette.FLT"));
    QCOMPARE(r.inserted, 1);
    QCOMPARE(withHeader ? r.skipped : r.refused, 1);
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(car, '|') FROM tblHeaderPKK")).toString(),
             withHeader ? blanked + QStringLiteral("|") + kJksp : kJksp);
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE trim(car) = ?"), {kRksp}).toInt(), 1);
}

void TestEdiExchange::loadRoundTrip()
{
    // Written, loaded into another database, written again: the same records.
    QByteArray written;
    QStringList before;
    const ArrivalFlatFile::Options options{QStringLiteral("KPBC040300EDI"), true, false, true};
    {
        TestHome h;
        addDocuments(h);
        for (const QString& car : {kRksp, kJksp})
            before << ArrivalFlatFile::Lines(ArrivalFlatFile::Variant::Diskette,
                                             *ArrivalDocument::Load(car, ArrivalDocument::Source::Any), options);
        written = ArrivalFlatFile::Encode(before);
    }
    TestHome h;
    h.addSettingsRow();
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    QVERIFY(writeBytes(h.file(QStringLiteral("in.flt")), written));
    QCOMPARE(ArrivalLoader::LoadPKK(h.file(QStringLiteral("in.flt"))).inserted, 2);
    QStringList after;
    for (const QString& car : {kRksp, kJksp}) {
        ArrivalDocument doc = *ArrivalDocument::Load(car, ArrivalDocument::Source::Any);
        QCOMPARE(doc.status, QStringLiteral("00"));
        after << ArrivalFlatFile::Lines(ArrivalFlatFile::Variant::Diskette, doc, options);
    }
    QCOMPARE(after, before);
}

void TestEdiExchange::loadManyArrivalRows()
{
    TestHome h;
    addDocuments(h);
    configure(h, QStringLiteral("2"), QStringLiteral("0"));
    ArrivalDocument doc = *ArrivalDocument::Load(kJksp, ArrivalDocument::Source::Any);
    const ArrivalDocument::Row row = doc.rows.first();
    doc.rows.clear();
    for (int i = 0; i < 150; ++i) {
        ArrivalDocument::Row r = row;
        r.nodatang = QStringLiteral("%1").arg(100000 + i);
        doc.rows << r;
    }
    const QByteArray bytes = ArrivalFlatFile::Encode(
        ArrivalFlatFile::Lines(ArrivalFlatFile::Variant::Diskette, doc, ArrivalFlatFile::Options::FromConfig(QString())));
    h.exec(QStringLiteral("DELETE FROM tblDetilPKK"));
    h.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    QVERIFY(writeBytes(h.file(QStringLiteral("many.flt")), bytes));
    QCOMPARE(ArrivalLoader::LoadPKK(h.file(QStringLiteral("many.flt"))).inserted, 1);
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {kJksp}).toInt(), 150);
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 1);
}

void TestEdiExchange::loadRefusesDocumentWithMalformedLine_data()
{
    QTest::addColumn<int>("lineNo");      // the line of the diskette golden file to change (1-based)
    QTest::addColumn<QString>("text");    // its new text
    QTest::addColumn<QString>("message"); // the end of the refusal
    QTest::newRow("date that is no date") << 7 << "HREP0501132202413451415203" << "baris 7: \"20241345\" bukan tanggal.";
    QTest::newRow("short agent record") << 5 << "HREP0301CG 0012345678901234" << "baris 5: record HREP0301 panjangnya 27 karakter, seharusnya 147.";
    QTest::newRow("date before the voyage") << 6 << "HREP0501132202401201415203"
                                            << "baris 6: HREP0501 sebelum HREP0401.";
    QTest::newRow("voyage record cut") << 6 << "HREP040111 000123V001   1 AG11234     KM SINAR"
                                       << "baris 6: record HREP0401 panjangnya 46 karakter, seharusnya 57.";
    // One character short, a number's decimals would be read from the wrong
    // columns (the draft "07.2" and a digit of the integer part).
    QTest::newRow("draft one character short") << 17 << "HREP0701AAEAEQMTR072"
                                               << "baris 17: record HREP0701 panjangnya 20 karakter, seharusnya 21.";
    QTest::newRow("measurement one character long") << 3 << "HREP0201AANAAMTNE001234500"
                                                    << "baris 3: record HREP0201 panjangnya 26 karakter, seharusnya 25.";
    QTest::newRow("date line one character short") << 9 << "HREP050125320240115    20"
                                                   << "baris 9: record HREP0501 panjangnya 25 karakter, seharusnya 26.";
    QTest::newRow("berth longer than its six columns") << 16 << "HREP060111 IDTPP K123456"
                                                       << "baris 16: record HREP0601 panjangnya 24 karakter, seharusnya 17 sampai 23.";
    // A line end fell inside a line: its rest, on a line without a tag, was
    // passed over, and the description stored cut short.
    QTest::newRow("description broken in two") << 19 << "HREP0801AAIKapal tiba pagi\r\n  muatan penuh"
                                               << "baris 19 terpotong: baris 20 bukan data RKSP/JKSP melainkan sambungannya.";
    QTest::newRow("stern draft going on") << 18 << "HREP0701AAEAERMTR0800\r\n5"
                                          << "baris 18 terpotong: baris 19 bukan data RKSP/JKSP melainkan sambungannya.";
}

// A malformed line refuses the RKSP it belongs to, with a message naming the
// file and line; the JKSP after it is loaded.
void TestEdiExchange::loadRefusesDocumentWithMalformedLine()
{
    QFETCH(int, lineNo);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TestHome h;
    h.addSettingsRow();
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    QStringList lines = QString::fromLatin1(readBytes(QFINDTESTDATA("data/diskette.FLT"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    lines[lineNo - 1] = text;
    QVERIFY(writeBytes(h.file(QStringLiteral("bad.flt")), ArrivalFlatFile::Encode(lines)));
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(h.file(QStringLiteral("bad.flt")));
    const QStringList told = texts(r.notices);
    QVERIFY(!r.failed);
    QCOMPARE(r.refused, 1);
    QCOMPARE(r.inserted, 1);
    QCOMPARE(told.size(), 2);
    const QString refusal = told[0];
    QVERIFY2(refusal.startsWith(QStringLiteral("Data dengan nomor pengajuan = '") + kRksp
                                + QStringLiteral("' tidak dapat dimuat: bad.flt, ")),
             qPrintable(refusal));
    QVERIFY2(refusal.endsWith(message), qPrintable(refusal));
    QCOMPARE(told.last(),
             QStringLiteral("Proses loading selesai.\r\n1 dokumen dimuat, 1 dokumen gagal dimuat."));
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), kJksp);
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {kRksp}).toInt(), 0);
}

void TestEdiExchange::loadReadsEachVoyageRecordInItsOwnWidth_data()
{
    QTest::addColumn<bool>("shortFile");
    QTest::addColumn<QString>("mark006");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short file, long names set") << true << "1" << "KM SINAR JAYA ABA";
    QTest::newRow("short file, short names set") << true << "0" << "KM SINAR JAYA ABA";
    // Read in the short layout, the name was cut and its letters stored as
    // the flag, and the loading still said it was done.
    QTest::newRow("long file, short names set") << false << "0" << "KM SINAR JAYA ABADI SENTOSA";
    QTest::newRow("long file, long names set") << false << "1" << "KM SINAR JAYA ABADI SENTOSA";
}

// A file written with either ship-name width, loaded with either setting:
// its voyage records are read in the layout their width shows, and every
// document comes in whole.
void TestEdiExchange::loadReadsEachVoyageRecordInItsOwnWidth()
{
    QFETCH(bool, shortFile);
    QFETCH(QString, mark006);
    QFETCH(QString, stored);
    TestHome h;
    h.addSettingsRow();
    configure(h, QStringLiteral("2"), mark006);
    QStringList lines = QString::fromLatin1(readBytes(QFINDTESTDATA("data/diskette.FLT"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    int voyages = 0;
    for (QString& l : lines) {
        if (!l.startsWith(QStringLiteral("HREP0401")))
            continue;
        QVERIFY(l.size() == 75);
        const QString name = QStringLiteral("KM SINAR JAYA ABADI SENTOSA");
        l = l.left(38) + (shortFile ? name.left(17) : name.leftJustified(35)) + l.right(2);
        ++voyages;
    }
    QCOMPARE(voyages, 3);
    QVERIFY(writeBytes(h.file(QStringLiteral("in.flt")), ArrivalFlatFile::Encode(lines)));
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(h.file(QStringLiteral("in.flt")));
    QCOMPARE(r.inserted, 2);
    QCOMPARE(texts(r.notices), QStringList{QStringLiteral("Proses loading selesai.")});
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(nmkapal || '|' || flagvoy) FROM tblHeaderPKK")).toString(),
             stored + QStringLiteral("|ID,") + stored + QStringLiteral("|PA"));
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 3);
}

void TestEdiExchange::loadRefusesDocumentsOnTheirOwn()
{
    TestHome h;
    h.addSettingsRow();
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    QStringList lines = QString::fromLatin1(readBytes(QFINDTESTDATA("data/diskette.FLT"))).split(QStringLiteral("\r\n"));
    lines.removeLast();

    // The RKSP without its arrival row: refused, the JKSP after it loaded.
    QStringList noRow;
    for (int i = 0; i < lines.size(); ++i)
        if (i >= 19 || !(lines[i].startsWith(QStringLiteral("HREP0401")) || lines[i].startsWith(QStringLiteral("HREP0501"))))
            noRow << lines[i];
    QVERIFY(writeBytes(h.file(QStringLiteral("norow.flt")), ArrivalFlatFile::Encode(noRow)));
    {
        const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(h.file(QStringLiteral("norow.flt")));
        const QStringList told = texts(r.notices);
        QCOMPARE(r.refused, 1);
        QCOMPARE(r.inserted, 1);
        QCOMPARE(told,
                 (QStringList{QStringLiteral("Data dengan nomor pengajuan = '") + kRksp
                                  + QStringLiteral("' (norow.flt, baris 1) tidak memiliki data kedatangan (HREP0401) dan "
                                                   "tidak dimuat."),
                              QStringLiteral("Proses loading selesai.\r\n1 dokumen dimuat, 1 dokumen gagal dimuat.")}));
        QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), kJksp);
    }

    // A document the database refuses is reported; the next is still loaded.
    h.exec(QStringLiteral("DELETE FROM tblDetilPKK"));
    h.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    h.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tblDetilPKK WHEN NEW.car = '%1' "
                          "BEGIN SELECT RAISE(ABORT, 'ditolak'); END").arg(kRksp));
    QVERIFY(writeBytes(h.file(QStringLiteral("in.flt")), ArrivalFlatFile::Encode(lines)));
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(h.file(QStringLiteral("in.flt")));
    const QStringList told = texts(r.notices);
    QCOMPARE(r.refused, 1);
    QCOMPARE(r.inserted, 1);
    QCOMPARE(told.size(), 2);
    QVERIFY2(told[0].startsWith(QStringLiteral("Data dengan nomor pengajuan = '") + kRksp
                                                 + QStringLiteral("' (in.flt, baris 1) tidak dapat dimuat: ")),
             qPrintable(told[0]));
    QVERIFY(told[0].contains(QStringLiteral("ditolak")));
    QCOMPARE(told.last(), QStringLiteral("Proses loading selesai.\r\n1 dokumen dimuat, 1 dokumen gagal dimuat."));
    // Nothing of the refused document stays, not even its header.
    QCOMPARE(h.scalar(QStringLiteral("SELECT group_concat(car) FROM tblHeaderPKK")).toString(), kJksp);
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK")).toInt(), 2);
}

void TestEdiExchange::loadReportsIncompleteDocument()
{
    TestHome h;
    h.addSettingsRow();
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    QStringList lines = QString::fromLatin1(readBytes(QFINDTESTDATA("data/diskette.FLT"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    // The file ends inside the JKSP's second arrival row.
    while (!lines.last().startsWith(QStringLiteral("HREP0401")))
        lines.removeLast();
    QVERIFY(writeBytes(h.file(QStringLiteral("cut.flt")), ArrivalFlatFile::Encode(lines)));
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(h.file(QStringLiteral("cut.flt")));
    const QStringList told = texts(r.notices);
    QCOMPARE(r.inserted, 1);
    QCOMPARE(r.incomplete, 1);
    QCOMPARE(told,
             (QStringList{QStringLiteral("Data dengan nomor pengajuan = '") + kJksp
                              + QStringLiteral("' tidak lengkap dan tidak dimuat."),
                          QStringLiteral("Proses loading selesai.\r\n1 dokumen dimuat, 1 dokumen gagal dimuat.")}));
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblDetilPKK WHERE car = ?"), {kJksp}).toInt(), 0);
}

void TestEdiExchange::loadOfAFileWithoutDocumentsSaysSo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray golden = readBytes(QFINDTESTDATA("data/diskette.FLT"));
    QByteArray utf16("\xff\xfe", 2);
    for (const char c : golden)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QTest::newRow("UTF-16") << utf16 << QStringLiteral("tertulis dalam UTF-16");
    QTest::newRow("UTF-16 without its mark") << utf16.mid(2) << QStringLiteral("tertulis dalam UTF-16");
    QTest::newRow("NUL only") << QByteArray(1440, '\0') << QStringLiteral("hanya berisi byte NUL");
    QTest::newRow("garbage") << QByteArray("MZ\x90\x00\x03\x00\x00\x00\x04\x00\x00\x00\xff\xff\x00\x00\xb8 no flat file", 30)
                             << QStringLiteral("berisi byte NUL");
    QTest::newRow("other text") << QByteArray("Daftar kapal\r\nKM SINAR\r\n") << QStringLiteral("tidak berisi dokumen RKSP/JKSP");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("kosong");
}

// A file that holds no document never ends in "Proses loading selesai.":
// the user is told that nothing was loaded and why.
void TestEdiExchange::loadOfAFileWithoutDocumentsSaysSo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    TestHome h;
    h.addSettingsRow();
    configure(h, QStringLiteral("2"), QStringLiteral("1"));
    QVERIFY(writeBytes(h.file(QStringLiteral("in.flt")), bytes));
    const ArrivalLoader::Result r = ArrivalLoader::LoadPKK(h.file(QStringLiteral("in.flt")));
    const QStringList told = texts(r.notices);
    QVERIFY(r.failed);
    QCOMPARE(r.inserted, 0);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.last().startsWith(QStringLiteral("Tidak ada dokumen yang dimuat.\r\nFile in.flt ") + why),
             qPrintable(told.last()));
    QCOMPARE(r.notices.last().icon, int(MBoxIcon::Skull));
    QCOMPARE(h.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderPKK")).toInt(), 0);
}

namespace {
// The documents and arrival rows read, one line each, with every field the
// reader fills, where each starts, whether it is whole, and its error.
QStringList shownArrivalDocuments(const QList<ArrivalFlatFile::ReadDocument>& docs)
{
    QStringList out;
    for (const ArrivalFlatFile::ReadDocument& rd : docs) {
        const ArrivalDocument& d = rd.doc;
        out << QStringList{d.car, d.kddok, d.tgdok.toString(), d.jamdok.toString(), d.grtkapal.toString(), d.idagen,
                           d.nmnahkoda, d.nmkapal, d.flagvoy, d.kdkpbc, d.pelbkr, d.kade, d.buritan.toString(),
                           QString::number(rd.line), rd.complete ? QStringLiteral("whole") : QStringLiteral("cut"), rd.error}
                   .join(u'|');
        for (const ArrivalDocument::Row& row : d.rows)
            out << QStringList{row.nodatang, row.novoy, row.tgtiba.toString(), row.jamtiba.toString(),
                               row.tgjalan.toString(), row.jamjalan.toString(), row.tgdatang.toString()}
                       .join(u'|');
    }
    return out;
}
}  // namespace


void TestEdiExchange::readKeepsLineEnds_data()
{
    QTest::addColumn<QByteArray>("from");  // the golden file's CR LF ...
    QTest::addColumn<QByteArray>("to");    // ... written as this
    QTest::addColumn<bool>("lastLineEndCut");
    QTest::newRow("LF") << QByteArray("\r\n") << QByteArray("\n") << false;
    QTest::newRow("CR CR LF") << QByteArray("\r\n") << QByteArray("\r\r\n") << false;
    QTest::newRow("last line ends with CR") << QByteArray() << QByteArray() << true;
}

// A file whose lines end in LF alone, in a CR written twice, or whose last
// line ends in CR alone reads as the same documents as the file written here.
void TestEdiExchange::readKeepsLineEnds()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, lastLineEndCut);
    const QByteArray golden = readBytes(QFINDTESTDATA("data/diskette.FLT"));
    QByteArray bytes = golden;
    if (!from.isEmpty())
        bytes.replace(from, to);
    if (lastLineEndCut)
        bytes.chop(1);
    const QStringList expected = shownArrivalDocuments(ArrivalFlatFile::Read(golden, QStringLiteral("in.flt")));
    QCOMPARE(expected.size(), 5);  // two documents, three arrival rows
    QVERIFY(expected.first().endsWith(QStringLiteral("|whole|")));
    QCOMPARE(shownArrivalDocuments(ArrivalFlatFile::Read(bytes, QStringLiteral("in.flt"))), expected);
}

void TestEdiExchange::readsTagsInEitherLetters_data()
{
    QTest::addColumn<int>("at");        // the line of the golden file changed
    QTest::addColumn<QString>("tag");   // its new tag, or the whole line when shorter
    QTest::addColumn<QString>("error"); // of the first document; empty: read as the golden
    QTest::newRow("envelope") << 0 << "env00101" << "";
    QTest::newRow("document") << 1 << "hrep0101" << "";
    QTest::newRow("arrival row") << 5 << "Hrep0401" << "";
    QTest::newRow("arrival time") << 6 << "hrep0501" << "";
    QTest::newRow("stern draft") << 17 << "hrep0701" << "";
    QTest::newRow("second envelope") << 19 << "Env00101" << "";
    QTest::newRow("record cut to its tag") << 8 << "hrep0" << "in.flt, baris 9: baris terpotong, file tidak lengkap.";
}

// A tag another program wrote in small letters names its record all the
// same: passed over, an envelope would merge two documents and an arrival
// row would be lost while the load said it was done.
void TestEdiExchange::readsTagsInEitherLetters()
{
    QFETCH(int, at);
    QFETCH(QString, tag);
    QFETCH(QString, error);
    const QByteArray golden = readBytes(QFINDTESTDATA("data/diskette.FLT"));
    QList<QByteArray> lines = golden.split('\n');
    const QByteArray was = lines.at(at);
    lines[at] = tag.size() < 8 ? tag.toLatin1() + '\r' : tag.toLatin1() + was.mid(8);
    const QList<ArrivalFlatFile::ReadDocument> read = ArrivalFlatFile::Read(lines.join('\n'), QStringLiteral("in.flt"));
    if (error.isEmpty()) {
        QCOMPARE(shownArrivalDocuments(read), shownArrivalDocuments(ArrivalFlatFile::Read(golden, QStringLiteral("in.flt"))));
        return;
    }
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.first().error, error);
    QCOMPARE(read.last().error, QString());
}

QTEST_GUILESS_MAIN(TestEdiExchange)
#include "test_edi_exchange.moc"
