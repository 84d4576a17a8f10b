// The communication run, the communication log and the arrival response
// reader: the run against the stand-in translator, started as the program
// starts it; the response files as fixtures.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

#include "commfixture.h"
#include "failingfiles.h"
#include "heldbyanother.h"
#include "killpoints.h"
#include "othercopyprocess.h"
#include "testhome.h"

#include "common/data/sessioncarryover.h"
#include "edi/comm/commrun.h"
#include "edi/comm/komlog.h"
#include "edi/comm/responsefile.h"
#include "arrival/exchange/arrivalcomm.h"
#include "arrival/exchange/arrivalqueue.h"
#include "arrival/exchange/responsereader.h"
#include "arrival/exchange/resrkspfile.h"
#include "bayplan/record/bayplanqueue.h"
#include "manifest/message/manifestcomm.h"
#include "ppkb/message/ppkbcomm.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QTemporaryDir>

using namespace CommFixture;

namespace {
const QString kA = QStringLiteral("04030012345620240305000123");
const QString kB = QStringLiteral("04030012345620240305000124");

QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A response fixture copied into the translator folder.
QString placeResponse(const TestHome& home, const QString& fixture)
{
    QDir().mkpath(translatorFolder(home));
    const QString target = translatorFile(home, QStringLiteral("RESRKSP.DAT"));
    QFile::remove(target);
    if (!QFile::copy(QFINDTESTDATA(QStringLiteral("data/") + fixture), target))
        return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QVariant detail(TestHome& home, const QString& column, const QString& car, const QString& nodatang)
{
    return home.scalar(QStringLiteral("SELECT %1 FROM tblDetilPKK WHERE car = ? AND nodatang = ?").arg(column),
                       {car, nodatang});
}

QString status(TestHome& home, const QString& car)
{
    return home.scalar(QStringLiteral("SELECT status FROM tblHeaderPKK WHERE car = ?"), {car}).toString();
}

int count(TestHome& home, const QString& table)
{
    return home.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

// The lines of the communication log as "jenis|nmdok|noaju|tgaju|status".
QStringList logLines(TestHome& home)
{
    QStringList out;
    QSqlQuery q(home.db());
    q.exec(QStringLiteral("SELECT jenis, nmdok, noaju, tgaju, status FROM tblDetilKom ORDER BY rowid"));
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < 5; ++i)
            f << q.value(i).toString();
        out << f.join(u'|');
    }
    return out;
}

const QString kC = QStringLiteral("04030012345620240305000125");

// One response of the arrival response file: a BC 1.0 (with its number and
// BC 1.0 date) or, without a number, a rejection.
QByteArray response(const QString& car, const QString& nobc = QString(), const QString& bcDate = QStringLiteral("20240306"))
{
    QByteArray r = "ENV00101IDJKTBC001          RESRKSP   \r\nRES00101" + car.toLatin1() + "\r\n";
    if (nobc.isEmpty())
        return r + "RES0040104030047                \r\n";
    return r + "RES0040104030111                \r\nRES00701AFA040301" + nobc.toLatin1() + "        "
        + bcDate.toLatin1() + "\r\n";
}

QString placeBytes(const TestHome& home, const QByteArray& bytes)
{
    QDir().mkpath(translatorFolder(home));
    const QString target = translatorFile(home, QStringLiteral("RESRKSP.DAT"));
    writeFile(target, bytes);
    return target;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

using KillPoints::killAt;
using KillPoints::HelperRun;
}

namespace {
// What the runs of a test left for their window, read as the window would
// show it: the texts in order, the last box.
struct Told
{
    Notices notices;
    void add(const Notices& more) { notices << more; }
    QStringList prompts() const
    {
        QStringList out;
        for (const Notice& n : notices)
            out << n.text;
        return out;
    }
    int count() const { return int(notices.size()); }
    const Notice& last() const { return notices.last(); }
    void clear() { notices.clear(); }
};
}  // namespace

class TestEdiComm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void komLogDetailLines();
    void komLogWindowRows();

    void parseResponseFile();
    void parseStopsAtMalformedResponse();
    void parseReadsTagsInEitherLetters_data();
    void parseReadsTagsInEitherLetters();

    void bc10WritesArrivalRow();
    void bc10FindsRowByPrefixAndArrivalNumber();
    void rejectionKeepsBc10Number();
    void rejectionLandsOnTheNamedDocument();
    void responsesThatMatchNothingStillCount();
    void jkspArrivalRowResponses_data();
    void jkspArrivalRowResponses();
    void jkspRejectedByItsCar();
    void responsesReachDocumentsStoredWithBlanks_data();
    void responsesReachDocumentsStoredWithBlanks();
    void malformedResponseIsKeptInErrlog();
    void cutOrDoubledRecordRefusesItsResponse_data();
    void cutOrDoubledRecordRefusesItsResponse();
    void cutOrUnreadableFileAppliesNothing_data();
    void cutOrUnreadableFileAppliesNothing();
    void databaseFailureLeavesNoHalfResponse();
    void badAnswerDoesNotStopTheOthers();
    void answersWaitWhileTheDatabaseIsHeld();
    void answersWaitForTheOtherCopysWriteOfAMoment();
    void leftoverLogWaitsForTheOtherCopysWriteOfAMoment();
    void responseFileReadAgainAfterAKill_data();
    void responseFileReadAgainAfterAKill();
    void noResponseFile();

    void parseLogLine_data();
    void parseLogLine();
    void statusValue_data();
    void statusValue();
    void updateStatusKom_data();
    void updateStatusKom();
    void arrivalLinesMoveAndLog();
    void lineThatCannotBeLoggedIsUndoneAlone();
    void handlersByMessageName();
    void ppkbForwardRule();
    void statusLinesMoveOnlyTheQueuedDocumentOfTheirReference_data();
    void statusLinesMoveOnlyTheQueuedDocumentOfTheirReference();
    void linesOfOneLogFollowTheDocumentTheyMoved();
    void statusLinesPassOverAnotherTranslatorsDocument_data();
    void statusLinesPassOverAnotherTranslatorsDocument();

    void kind2RunDelivered();
    void runWithoutFamiliesKnowsNoDocument();
    void ppkbStatusLinesKeptAndToldAsEveryFamily();
    void statusReachesAReferenceStoredWithBlanks_data();
    void statusReachesAReferenceStoredWithBlanks();
    void bayplanStatusLinesMoveOnlyTheBayplanOfTheirMessage_data();
    void bayplanStatusLinesMoveOnlyTheBayplanOfTheirMessage();
    void kind2RunFailure();
    void statusLineThatCannotBeAppliedIsKeptAndTold();
    void unappliedLinesOnAFullDiskAreNeverToldAsKept();
    void unappliedLineWithoutAnErrorLogIsToldSo();
    void statusLinesThatCannotBeReadAreKeptAndTold();
    void leftoverLogWaitsWhileTheDatabaseIsHeld();
    void kind2RunWithBc10Response();
    void kind1RunWithBc10Response();
    void runWhileTheDatabaseIsHeld_data();
    void runWhileTheDatabaseIsHeld();
    void manifestResponsesGoToTheirReader_data();
    void manifestResponsesGoToTheirReader();
    void unreadableResponseIsReported();
    void runReturnsWhatItTellsInOrder();
    void arrivalResponsesWaitForTheirReader_data();
    void arrivalResponsesWaitForTheirReader();
    void responseFileMarkAndErrlog();
    void cutResponseFileIsReportedWhole();
    void missingSupportFiles();
    void otherKindDoesNothing();
    void silentFailure();
    void killedRunLosesNoStatus_data();
    void killedRunLosesNoStatus();
    void twoCopiesApplyEachTheirOwnLogOnce();
    void twoCopiesSharingATranslatorFolderRunOneAtATime();
    void keptLineWaitsForItsOwnTranslatorsDocument();
};

void TestEdiComm::initTestCase()
{
    ArrivalComm::registerCommHandler();
    PpkbComm::registerCommHandler();
    ArrivalQueue::registerQueueRecorder();
    ResponseReader::registerWithCommRun();
    // The stand-in's clock: its log dates and response dates are fixed.
    qputenv("TRENVIK_NOW", "2026-12-11T10:15:30");
}

void TestEdiComm::init() {}

// ---------------------------------------------------------------- the log

void TestEdiComm::komLogDetailLines()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    addDocument(home, QStringLiteral("04030012345620240305000999"), QStringLiteral("02"), QStringLiteral("S9"),
                QStringLiteral("999"));

    // No entry yet: nothing is written.
    QVERIFY(!KomLog::AddKomDetail(QString(), QStringLiteral("REJECT"), QStringLiteral("1"), QStringLiteral("RKSP"),
                                  QStringLiteral("1"), QDate(2024, 1, 1)));
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 0);

    const qint64 first = KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 15, 30));
    QVERIFY(first > 0);
    // A snrf: the document's own kind, number and date, whatever was passed.
    QVERIFY(KomLog::AddKomDetail(QStringLiteral("S1"), QStringLiteral("SENT"), QStringLiteral("0"), QStringLiteral("X"),
                                 QStringLiteral("Y"), QDate(2000, 1, 1)));
    // Another kind of document: no kind.
    QVERIFY(KomLog::AddKomDetail(QStringLiteral("S9"), QStringLiteral("SENT"), QStringLiteral("0"), QString(), QString(),
                                 QDate()));
    // Unknown snrf: nothing.
    QVERIFY(!KomLog::AddKomDetail(QStringLiteral("NONE"), QStringLiteral("SENT"), QStringLiteral("0"), QString(),
                                  QString(), QDate()));
    const qint64 second = KomLog::AddKomHeader(QDate(2026, 12, 12), QTime(8, 0, 0));
    QVERIFY(second > first);
    // No snrf: the values as given; a quote is kept as it stands.
    QVERIFY(KomLog::AddKomDetail(QString(), QStringLiteral("REJECT"), QStringLiteral("1"), QStringLiteral("O'RKSP"),
                                 QStringLiteral("000123"), QDate(2026, 12, 12)));

    QCOMPARE(logLines(home), QStringList({QStringLiteral("0|RKSP|000123|2024-03-05|SENT"),
                                          QStringLiteral("0||000999|2024-03-05|SENT"),
                                          QStringLiteral("1|O'RKSP|000123|2026-12-12|REJECT")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilKom WHERE kom_id = ?"), {second}).toInt(), 1);
    QCOMPARE(KomLog::Newest().id, second);
    QCOMPARE(KomLog::Newest().date, QDate(2026, 12, 12));
}

void TestEdiComm::komLogWindowRows()
{
    TestHome home;
    const qint64 first = KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(14, 5, 9));
    KomLog::AddKomHeader(QDate(2026, 12, 12), QTime(8, 0, 0));
    const QList<KomLog::EntryRow> entries = KomLog::EntryRows();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].date, QStringLiteral("12-12-2026"));
    QCOMPARE(entries[1].date, QStringLiteral("11-12-2026"));
    QCOMPARE(entries[1].time, QStringLiteral("14:05"));
    QCOMPARE(entries[1].id, QString::number(first));

    const struct
    {
        const char* jenis;
        const char* status;
        const char* direction;
        const char* shown;
    } cases[] = {
        {"0", "SENT", "KIRIM:", "SENT"}, {"1", " 21 ", "TERIMA:", "BC 1.1"}, {"", "31", "TERIMA:", "31"},
        {"1", "REJECT", "TERIMA:", "REJECT"},
    };
    for (const auto& c : cases) {
        home.exec(QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                                 "VALUES (?, ?, 'RKSP', '000123', '2024-03-05', ?)"),
                  {first, QString::fromLatin1(c.jenis), QString::fromLatin1(c.status)});
    }
    const QList<KomLog::LineRow> lines = KomLog::LineRows(first);
    QCOMPARE(lines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines[i].direction, QString::fromLatin1(cases[i].direction));
        QCOMPARE(lines[i].status, QString::fromLatin1(cases[i].shown));
        QCOMPARE(lines[i].tgaju, QStringLiteral("05-03-2024"));
    }
    QVERIFY(KomLog::LineRows(first + 1).isEmpty());
}

// -------------------------------------------------------- the response file

void TestEdiComm::parseResponseFile()
{
    QFile f(QFINDTESTDATA("data/RESRKSP_bc10.DAT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const ResRkspFile::Parsed p = ResRkspFile::parse(f.readAll(), QStringLiteral("RESRKSP.DAT"));
    QVERIFY(p.ok());
    QCOMPARE(p.envelopes, 1);
    QCOMPARE(p.responses.size(), 1);
    const ArrivalResponse& r = p.responses[0];
    QCOMPARE(r.line, 3);
    QCOMPARE(r.number, kA);
    QCOMPARE(r.nodatang, QStringLiteral("000123"));
    QCOMPARE(r.responseDate, QDate(2004, 1, 7));
    QCOMPARE(r.responseTime, QStringLiteral("09:30"));
    QCOMPARE(r.note1, QStringLiteral("DISETUJUI").leftJustified(70));
    QCOMPARE(r.note2, QStringLiteral("PELABUHAN TANJUNG PRIOK").leftJustified(50));
    QCOMPARE(r.office, QStringLiteral("040301"));
    // The rejection record before the first envelope belongs to no response.
    QCOMPARE(r.kind, QStringLiteral("11"));
    QCOMPARE(r.nobc, QStringLiteral("000777"));
    QCOMPARE(r.bcDate, QDate(2024, 3, 6));
    QCOMPARE(ResRkspFile::FileName(1), QStringLiteral("RESRKSP.FLT"));
    QCOMPARE(ResRkspFile::FileName(2), QStringLiteral("RESRKSP.DAT"));

    // Short lines give what they hold (one that ends inside the arrival
    // number was cut, and refuses its response); a file without envelopes
    // gives nothing.
    const ResRkspFile::Parsed s = ResRkspFile::parse("ENV00101\nRES00401040301\n", QStringLiteral("x"));
    QVERIFY(s.ok());
    QCOMPARE(s.responses[0].office, QStringLiteral("040301"));
    QCOMPARE(s.responses[0].kind, QString());
    QVERIFY(!ResRkspFile::parse("ENV00101\nRES00101040300\n", QStringLiteral("x")).ok());
    QCOMPARE(ResRkspFile::parse("RES0010104030012345620240305000123\r\n", QStringLiteral("x")).envelopes, 0);
}

void TestEdiComm::parseStopsAtMalformedResponse()
{
    QFile f(QFINDTESTDATA("data/RESRKSP_baddate.DAT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const ResRkspFile::Parsed p = ResRkspFile::parse(f.readAll(), QStringLiteral("RESRKSP.DAT"));
    QVERIFY(!p.ok());
    // The malformed response is marked; the one before it stands whole.
    QCOMPARE(p.responses.size(), 2);
    QVERIFY(p.responses[0].error.isEmpty());
    QCOMPARE(p.responses[1].error, p.error);
    QCOMPARE(p.responses[1].line, 5);
    QCOMPARE(p.responses[1].endLine, 9);
    QCOMPARE(p.envelopes, 2);
    QCOMPARE(p.errorLine, 8);
    QVERIFY2(p.error.startsWith(QStringLiteral("RESRKSP.DAT, baris 8: ")), qPrintable(p.error));
    QVERIFY(p.error.contains(QStringLiteral("20241340")));
}

void TestEdiComm::parseReadsTagsInEitherLetters_data()
{
    QTest::addColumn<QByteArray>("tag");  // written in small letters in the BC 1.0 answer
    for (const char* tag : {"ENV00101", "RES00101", "RES00201", "RES00401", "RES00701"})
        QTest::newRow(tag) << QByteArray(tag);
}

// A tag the translator wrote in small letters names its record all the
// same: passed over, the answer would come without its envelope, its
// arrival, its kind or its BC 1.0 number.
void TestEdiComm::parseReadsTagsInEitherLetters()
{
    QFETCH(QByteArray, tag);
    QFile f(QFINDTESTDATA("data/RESRKSP_bc10.DAT"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray golden = f.readAll();
    // The answer after the envelope: the record before it belongs to none.
    const qsizetype envelope = golden.indexOf("ENV00101");
    QByteArray bytes = golden;
    const qsizetype at = bytes.indexOf("\n" + tag, envelope - 1) + 1;
    QVERIFY(at > 0);
    bytes.replace(at, tag.size(), tag.toLower());
    const ResRkspFile::Parsed want = ResRkspFile::parse(golden, QStringLiteral("RESRKSP.DAT"));
    const ResRkspFile::Parsed p = ResRkspFile::parse(bytes, QStringLiteral("RESRKSP.DAT"));
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.envelopes, 1);
    QCOMPARE(p.responses.size(), 1);
    const ArrivalResponse& r = p.responses[0];
    const ArrivalResponse& w = want.responses[0];
    QCOMPARE(QStringList({r.number, r.responseDate.toString(), r.responseTime, r.office, r.kind, r.nobc, r.bcDate.toString()}),
             QStringList({w.number, w.responseDate.toString(), w.responseTime, w.office, w.kind, w.nobc, w.bcDate.toString()}));
}

// ------------------------------------------------------ the response reader

void TestEdiComm::bc10WritesArrivalRow()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"), QStringLiteral("S1"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QString file = placeResponse(home, QStringLiteral("RESRKSP_bc10.DAT"));

    const ResponseReader::Result r = ResponseReader::ReadResRksp(true);
    QVERIFY(r.found);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.responses, 1);
    QCOMPARE(r.applied, 1);
    QVERIFY(!QFileInfo::exists(file));

    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("000777"));
    QCOMPARE(detail(home, QStringLiteral("tgbc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("2024-03-06"));
    QCOMPARE(detail(home, QStringLiteral("kdkpbc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("040301"));
    QCOMPARE(detail(home, QStringLiteral("tgrespon"), kA, QStringLiteral("000123")).toString(),
             QStringLiteral("2004-01-07"));
    QCOMPARE(detail(home, QStringLiteral("jamrespon"), kA, QStringLiteral("000123")).toString(), QStringLiteral("09:30"));
    QCOMPARE(detail(home, QStringLiteral("carrespon"), kA, QStringLiteral("000123")).toString(), kA);
    QCOMPARE(detail(home, QStringLiteral("note1"), kA, QStringLiteral("000123")).toString().size(), 70);
    QCOMPARE(logLines(home), QStringList{QStringLiteral("1|BC 1.0|000777|2024-03-06|TRANSLATED")});

    // Without logBc10 the BC 1.0 is applied but not logged.
    placeResponse(home, QStringLiteral("RESRKSP_bc10.DAT"));
    QVERIFY(ResponseReader::ReadResRksp(false).ok);
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 1);
}

void TestEdiComm::bc10FindsRowByPrefixAndArrivalNumber()
{
    TestHome home;
    // Another agent's document with the same arrival number.
    const QString other = QStringLiteral("04010065432120240305000123");
    addDocument(home, other, QStringLiteral("02"));
    addDocument(home, kA, QStringLiteral("02"));
    QVERIFY(ResponseReader::ReadFile(placeResponse(home, QStringLiteral("RESRKSP_bc10.DAT")), true).ok);
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, other), QStringLiteral("02"));
    QVERIFY(detail(home, QStringLiteral("nobc"), other, QStringLiteral("000123")).isNull());
    QCOMPARE(ResponseReader::GetCarByNodatang(QStringLiteral("000123"), other), other);
    QCOMPARE(ResponseReader::GetCarByNodatang(QStringLiteral("000123"), QStringLiteral("040300999999")), QString());

    // The same agent's older document with the same arrival number, stored
    // first: the answer goes to the document it names, not to the first row.
    TestHome same;
    const QString older = QStringLiteral("04030012345620230101000123");
    addDocument(same, older, QStringLiteral("05"));
    addDocument(same, kA, QStringLiteral("02"));
    QVERIFY(ResponseReader::ReadFile(placeResponse(same, QStringLiteral("RESRKSP_bc10.DAT")), true).ok);
    QCOMPARE(status(same, kA), QStringLiteral("05"));
    QVERIFY(detail(same, QStringLiteral("nobc"), older, QStringLiteral("000123")).isNull());
    QCOMPARE(detail(same, QStringLiteral("nobc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("000777"));
    // A JKSP's arrival row is found by the date of the arrival it numbers.
    same.exec(QStringLiteral("UPDATE tblDetilPKK SET tgdatang = '2024-03-05' WHERE car = ?"), {older});
    same.exec(QStringLiteral("UPDATE tblDetilPKK SET tgdatang = '2024-03-06' WHERE car = ?"), {kA});
    QCOMPARE(ResponseReader::GetCarByNodatang(QStringLiteral("000123"), QStringLiteral("04030012345620240305999999")), older);
}

void TestEdiComm::rejectionKeepsBc10Number()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("05"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '000500', tgbc = '2024-03-06' WHERE car = ?"), {kA});
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QDate today(2026, 12, 11);
    const ResponseReader::Result r =
        ResponseReader::ReadFile(placeResponse(home, QStringLiteral("RESRKSP_reject.DAT")), true, today);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(status(home, kA), QStringLiteral("06"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("000500"));
    QCOMPARE(detail(home, QStringLiteral("tgbc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("2024-03-06"));
    // A quote in the customs office's note is stored as it stands.
    QCOMPARE(detail(home, QStringLiteral("note1"), kA, QStringLiteral("000123")).toString(),
             QStringLiteral("NAMA KAPAL O'BRIEN TIDAK SESUAI"));
    QCOMPARE(detail(home, QStringLiteral("note2"), kA, QStringLiteral("000123")).toString(),
             QStringLiteral("CEK LAGI DATA KAPAL"));
    QCOMPARE(detail(home, QStringLiteral("jamrespon"), kA, QStringLiteral("000123")).toString(), QStringLiteral("14:05"));
    QCOMPARE(logLines(home), QStringList{QStringLiteral("1|RKSP|000123|2026-12-11|REJECT")});
}

void TestEdiComm::rejectionLandsOnTheNamedDocument()
{
    TestHome home;
    // Two RKSPs of one office and registration with the same arrival number;
    // the rejection names the second by its car.
    const QString first = QStringLiteral("04030012345620240301000123");
    const QString named = QStringLiteral("04030012345620240305000123");
    addDocument(home, first, QStringLiteral("02"));
    addDocument(home, named, QStringLiteral("02"));
    QVERIFY(ResponseReader::ReadFile(placeBytes(home, response(named)), true).ok);
    QCOMPARE(status(home, named), QStringLiteral("06"));
    QCOMPARE(status(home, first), QStringLiteral("02"));
    QCOMPARE(detail(home, QStringLiteral("carrespon"), named, QStringLiteral("000123")).toString(), named);
    QVERIFY(detail(home, QStringLiteral("carrespon"), first, QStringLiteral("000123")).isNull());

    // A number that is no document's car still finds the arrival row by its
    // arrival number, office and registration.
    QVERIFY(ResponseReader::ReadFile(placeBytes(home, response(QStringLiteral("04030012345620240309000123"))), true).ok);
    QCOMPARE(status(home, first), QStringLiteral("06"));
}

void TestEdiComm::responsesThatMatchNothingStillCount()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QDate today(2026, 12, 11);
    const ResponseReader::Result r =
        ResponseReader::ReadFile(placeResponse(home, QStringLiteral("RESRKSP_three.DAT")), true, today);
    QVERIFY(r.ok);
    QCOMPARE(r.responses, 3);
    QCOMPARE(r.applied, 1);
    // The last envelope: blank BC 1.0 date columns give the date of the run.
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("000888"));
    QCOMPARE(detail(home, QStringLiteral("tgbc"), kA, QStringLiteral("000123")).toString(), iso(today));
    QCOMPARE(detail(home, QStringLiteral("note1"), kA, QStringLiteral("000123")).toString(), QString());
    QVERIFY(detail(home, QStringLiteral("tgrespon"), kA, QStringLiteral("000123")).isNull());
    QCOMPARE(logLines(home), QStringList{QStringLiteral("1|BC 1.0|000888|2026-12-11|TRANSLATED")});
}

void TestEdiComm::jkspArrivalRowResponses_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("nobc");
    QTest::addColumn<QString>("note1");
    QTest::newRow("rejection") << "RESRKSP_jksp_reject.DAT" << "06" << "" << "JADWAL TIDAK SESUAI";
    QTest::newRow("bc10") << "RESRKSP_jksp_bc10.DAT" << "05" << "000303" << "";
}

void TestEdiComm::jkspArrivalRowResponses()
{
    QFETCH(QString, fixture);
    QFETCH(QString, status);
    QFETCH(QString, nobc);
    QFETCH(QString, note1);
    TestHome home;
    // A JKSP: its arrival rows carry their own numbers and dates.
    const QString jksp = QStringLiteral("04030012345620240307700001");
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status) "
                             "VALUES (?, '700001', '2024-03-07', '957', '03')"),
              {jksp});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, '000201', '2024-03-07'), "
                             "(?, '000202', '2024-03-07')"),
              {jksp, jksp});
    const ResponseReader::Result r = ResponseReader::ReadFile(placeResponse(home, fixture), true);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.applied, 1);
    QCOMPARE(::status(home, jksp), status);
    QCOMPARE(detail(home, QStringLiteral("nobc"), jksp, QStringLiteral("000202")).toString(), nobc);
    QCOMPARE(detail(home, QStringLiteral("note1"), jksp, QStringLiteral("000202")).toString(), note1);
    QCOMPARE(detail(home, QStringLiteral("carrespon"), jksp, QStringLiteral("000202")).toString(),
             QStringLiteral("04030012345620240307000202"));
    QVERIFY(detail(home, QStringLiteral("carrespon"), jksp, QStringLiteral("000201")).isNull());
}

void TestEdiComm::jkspRejectedByItsCar()
{
    TestHome home;
    // The office rejects the whole JKSP by its car, whose last six characters
    // are the document's number, not one of its arrival rows' numbers.
    const QString jksp = QStringLiteral("04030012345620240307700001");
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status) "
                             "VALUES (?, '700001', '2024-03-07', '957', '03')"),
              {jksp});
    // Row 000201 holds the BC 1.0 approval the office gave it earlier; row
    // 000202 holds no response yet.
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, nobc, tgbc, kdkpbc, tgrespon, jamrespon, "
                             "carrespon, note1) VALUES (?, '000201', '2024-03-07', '000301', '2024-03-08', '040300', "
                             "'2024-03-08', '10:00', '04030012345620240307000201', 'CATATAN BC SATU'), "
                             "(?, '000202', '2024-03-07', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
              {jksp, jksp});
    const ResponseReader::Result r =
        ResponseReader::ReadFile(placeResponse(home, QStringLiteral("RESRKSP_jksp_reject_car.DAT")), true);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.applied, 1);
    QCOMPARE(::status(home, jksp), QStringLiteral("06"));
    // The approval stays whole on its row.
    const QStringList approval{QStringLiteral("000301"), QStringLiteral("040300"), QStringLiteral("2024-03-08"),
                               QStringLiteral("10:00"), QStringLiteral("04030012345620240307000201"),
                               QStringLiteral("CATATAN BC SATU")};
    QStringList kept;
    for (const char* column : {"nobc", "kdkpbc", "tgrespon", "jamrespon", "carrespon", "note1"})
        kept << detail(home, QLatin1String(column), jksp, QStringLiteral("000201")).toString();
    QCOMPARE(kept, approval);
    // The row without a response keeps the reason; no BC 1.0 number is written.
    QCOMPARE(detail(home, QStringLiteral("note1"), jksp, QStringLiteral("000202")).toString(),
             QStringLiteral("JADWAL TIDAK SESUAI"));
    QCOMPARE(detail(home, QStringLiteral("carrespon"), jksp, QStringLiteral("000202")).toString(), jksp);
    QVERIFY(detail(home, QStringLiteral("nobc"), jksp, QStringLiteral("000202")).isNull());

    // Rejected again (sent anew, or answered once more): the row takes the
    // latest reason, not the one of the earlier rejection; the approval of
    // the other row stays.
    const QByteArray again = "ENV00101IDJKTBC001          RESRKSP   \r\nRES00101" + jksp.toLatin1()
        + "\r\nRES00201137202403090915\r\nRES00301   KADE BELUM DITETAPKAN\r\nRES0040104030147                \r\n";
    QVERIFY(ResponseReader::ReadFile(placeBytes(home, again), true).ok);
    QCOMPARE(detail(home, QStringLiteral("note1"), jksp, QStringLiteral("000202")).toString(),
             QStringLiteral("KADE BELUM DITETAPKAN"));
    QCOMPARE(detail(home, QStringLiteral("jamrespon"), jksp, QStringLiteral("000202")).toString(), QStringLiteral("09:15"));
    kept.clear();
    for (const char* column : {"nobc", "kdkpbc", "tgrespon", "jamrespon", "carrespon", "note1"})
        kept << detail(home, QLatin1String(column), jksp, QStringLiteral("000201")).toString();
    QCOMPARE(kept, approval);
}

void TestEdiComm::responsesReachDocumentsStoredWithBlanks_data()
{
    QTest::addColumn<QString>("storedCar");
    QTest::addColumn<QString>("storedNodatang");
    QTest::addColumn<QString>("nobc");
    QTest::newRow("bc10, blanks before the car") << QStringLiteral("  ") + kA << "000123" << "000777";
    QTest::newRow("bc10, blanks after the car") << kA + QStringLiteral("  ") << "000123" << "000777";
    QTest::newRow("bc10, blanks around the arrival number") << kA << " 000123 " << "000777";
    QTest::newRow("rejection, blanks before the car") << QStringLiteral("  ") + kA << "000123" << "";
    QTest::newRow("rejection, blanks after the car") << kA + QStringLiteral(" ") << "000123" << "";
    QTest::newRow("rejection, blanks around the arrival number") << kA << "000123 " << "";
}

void TestEdiComm::responsesReachDocumentsStoredWithBlanks()
{
    QFETCH(QString, storedCar);
    QFETCH(QString, storedNodatang);
    QFETCH(QString, nobc);
    TestHome home;
    // A document another installation or an older database stored with
    // blanks around its numbers: the customs office names it without them.
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status) VALUES (?, '000123', "
                             "'2024-03-05', '781', '03')"),
              {storedCar});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, ?, '2024-03-05')"),
              {storedCar, storedNodatang});
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const ResponseReader::Result r = ResponseReader::ReadFile(placeBytes(home, response(kA, nobc)), true);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.applied, 1);
    QCOMPARE(status(home, storedCar), nobc.isEmpty() ? QStringLiteral("06") : QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("carrespon"), storedCar, storedNodatang).toString(), kA);
    QCOMPARE(detail(home, QStringLiteral("nobc"), storedCar, storedNodatang).toString(), nobc);
    // The numbers stay as they were stored.
    QCOMPARE(count(home, QStringLiteral("tblHeaderPKK")), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT car || '|' || nodatang FROM tblDetilPKK")).toString(),
             storedCar + u'|' + storedNodatang);

    // The same document stored once more exactly under the number, after
    // the one with blanks: the answer goes to that one alone.
    if (storedCar == kA)
        return;
    addDocument(home, kA, QStringLiteral("03"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '03' WHERE car = ?"), {storedCar});
    // (another file: one read before is not applied twice)
    QVERIFY(ResponseReader::ReadFile(placeBytes(home, "\r\n" + response(kA, nobc)), true).ok);
    QCOMPARE(status(home, kA), nobc.isEmpty() ? QStringLiteral("06") : QStringLiteral("05"));
    QCOMPARE(status(home, storedCar), QStringLiteral("03"));
}

void TestEdiComm::malformedResponseIsKeptInErrlog()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"));
    addDocument(home, kB, QStringLiteral("03"));
    const QString file = placeResponse(home, QStringLiteral("RESRKSP_baddate.DAT"));
    const ResponseReader::Result r = ResponseReader::ReadFile(file, true);
    QVERIFY(!r.ok);
    QCOMPARE(r.responses, 2);
    QVERIFY(r.error.contains(QStringLiteral("baris 8")));
    // The response before the malformed one stands; the malformed one is not applied.
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, kB), QStringLiteral("03"));
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(r.keptAs.startsWith(home.file(QStringLiteral("errlog"))));
    // errlog/ keeps the malformed response alone, byte for byte.
    QFile kept(r.keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QFile original(QFINDTESTDATA("data/RESRKSP_baddate.DAT"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = original.readAll().split('\n');
    QByteArray second;
    for (int i = 4; i < 8; ++i)
        second += lines[i] + '\n';
    QCOMPARE(kept.readAll(), second);
}

// A line that ends inside the arrival number or the BC 1.0 number was cut
// where it broke off: the cut number would name another arrival, or be
// stored as the arrival's BC 1.0 number; a BC 1.0 without its number line
// would mark the arrival BC 1.0 with none. Two answers under one envelope
// (the second's envelope lost) give their records twice: which arrival and
// number are meant is not known. Such a response is refused and kept; the
// whole one before it is applied.
void TestEdiComm::cutOrDoubledRecordRefusesItsResponse_data()
{
    QTest::addColumn<QByteArray>("cut");
    QTest::addColumn<QString>("why");
    const QByteArray bc10 = response(kB, QStringLiteral("000010"));
    QTest::newRow("BC 1.0 number") << QByteArray(bc10).replace("AFA040301000010        20240306", "AFA040301000")
                                   << "baris 8: baris terpotong di kolom 18-23";
    QTest::newRow("arrival number") << QByteArray(bc10).replace(kB.toLatin1(), kB.left(20).toLatin1())
                                    << "baris 6: baris terpotong di kolom 9-34";
    QTest::newRow("BC 1.0 number missing") << bc10.left(bc10.indexOf("RES00701")) << "baris 7: respon terpotong, nomor BC 1.0";
    const QByteArray rejection = response(kB);
    QTest::newRow("code missing") << rejection.left(rejection.indexOf("RES00401"))
                                  << "baris 6: respon terpotong, kode respon (RES00401) tidak ada";
    const QByteArray second = response(kC, QStringLiteral("000011"));
    QTest::newRow("envelope lost") << bc10 + second.mid(second.indexOf("RES00101"))
                                   << "baris 9: RES00101 dua kali dengan isi berbeda";
}

void TestEdiComm::cutOrDoubledRecordRefusesItsResponse()
{
    QFETCH(QByteArray, cut);
    QFETCH(QString, why);
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"));
    addDocument(home, kB, QStringLiteral("03"));
    addDocument(home, kC, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const ResponseReader::Result r = ResponseReader::ReadFile(placeBytes(home, response(kA, QStringLiteral("000777")) + cut), true);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(why), qPrintable(r.error));
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, kB), QStringLiteral("03"));
    QCOMPARE(status(home, kC), QStringLiteral("03"));
    QVERIFY(detail(home, QStringLiteral("nobc"), kB, QStringLiteral("000124")).isNull());
    QFile kept(r.keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), cut);
}

void TestEdiComm::cutOrUnreadableFileAppliesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray whole = response(kA) + response(kB, QStringLiteral("000010"));
    QByteArray crOnly = whole;
    crOnly.replace("\r\n", "\r");
    QByteArray utf16("\xff\xfe", 2);
    for (const char c : whole)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    // Cut in the BC 1.0 number, and right after the first five characters of the record's tag.
    QTest::newRow("cut inside its last line")
        << whole.left(whole.lastIndexOf("RES00701") + 21) << QStringLiteral("baris 7: baris terpotong");
    QTest::newRow("cut after RES00")
        << whole.left(whole.lastIndexOf("RES00701") + 5) << QStringLiteral("baris 7: baris terpotong");
    QTest::newRow("CR-only line ends") << crOnly << QStringLiteral("baris 1: baris diakhiri CR tanpa LF");
    QTest::newRow("UTF-16") << utf16 << QStringLiteral("baris 1: berisi byte NUL");
    QTest::newRow("NUL only") << QByteArray(512, '\0') << QStringLiteral("baris 1: berisi byte NUL");
}

void TestEdiComm::cutOrUnreadableFileAppliesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"));
    addDocument(home, kB, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QString file = placeBytes(home, bytes);
    const ResponseReader::Result r = ResponseReader::ReadFile(file, true);
    QVERIFY(!r.ok);
    QVERIFY(r.wholeFile);
    QCOMPARE(r.applied, 0);
    QVERIFY2(r.error.startsWith(QStringLiteral("RESRKSP.DAT, ") + why), qPrintable(r.error));
    // Not even the whole rejection before the cut is applied.
    QCOMPARE(status(home, kA), QStringLiteral("03"));
    QCOMPARE(status(home, kB), QStringLiteral("03"));
    QVERIFY(detail(home, QStringLiteral("nobc"), kB, QStringLiteral("000124")).isNull());
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 0);
    // The file waits whole in errlog/, and the translator folder is clear for the next extract.
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(r.keptAs.startsWith(home.file(QStringLiteral("errlog"))));
    QFile kept(r.keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
}

void TestEdiComm::databaseFailureLeavesNoHalfResponse()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    home.exec(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON tblHeaderPKK BEGIN SELECT RAISE(ABORT, 'broken'); END"));
    const ResponseReader::Result r = ResponseReader::ReadFile(placeResponse(home, QStringLiteral("RESRKSP_bc10.DAT")), true);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.startsWith(QStringLiteral("RESRKSP.DAT, baris 3: ")), qPrintable(r.error));
    QVERIFY(detail(home, QStringLiteral("nobc"), kA, QStringLiteral("000123")).isNull());
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 0);
    QVERIFY(QFileInfo::exists(r.keptAs));
}

void TestEdiComm::badAnswerDoesNotStopTheOthers()
{
    TestHome home;
    for (const QString& car : {kA, kB, kC})
        addDocument(home, car, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QByteArray bad = response(kB, QStringLiteral("000202"), QStringLiteral("20241340"));
    const QString file = placeBytes(home, response(kA, QStringLiteral("000201")) + bad + response(kC, QStringLiteral("000203")));
    const ResponseReader::Result r = ResponseReader::ReadFile(file, true);
    // Answers 1 and 3 applied, each on its own; answer 2 refused and kept.
    QVERIFY(!r.ok);
    QCOMPARE(r.responses, 3);
    QCOMPARE(r.applied, 2);
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, kB), QStringLiteral("03"));
    QCOMPARE(status(home, kC), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kC, QStringLiteral("000125")).toString(), QStringLiteral("000203"));
    // The user is told which: file, line and the response's number.
    QCOMPARE(r.errors.size(), 1);
    QVERIFY2(r.errors[0].startsWith(QStringLiteral("RESRKSP.DAT, baris 8: ")), qPrintable(r.errors[0]));
    QVERIFY2(r.errors[0].contains(kB), qPrintable(r.errors[0]));
    QVERIFY(!QFileInfo::exists(file));
    QFile kept(r.keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bad);
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 2);
}

// Another copy of the program holds the database from the middle of the file
// on: the answers it meets then are no refusal. They stay in the file (the
// translator adds later answers after them), nothing goes to errlog/ but the
// answer refused for its own sake, the user is told they wait; the next
// reading applies them, and the one applied before not again.
void TestEdiComm::answersWaitWhileTheDatabaseIsHeld()
{
    TestHome home;
    for (const QString& car : {kA, kB, kC})
        addDocument(home, car, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QByteArray bad = response(kB, QStringLiteral("000202"), QStringLiteral("20241340"));
    const QByteArray rest = response(kC, QStringLiteral("000203")) + response(kB, QStringLiteral("000204"));
    const QString file = placeBytes(home, response(kA, QStringLiteral("000201")) + bad + rest);
    HeldByAnother other;
    other.takeAt("response.applied");
    const CommRun::ArrivalResponses run = ResponseReader::ReadForRun(file);
    QVERIFY(other.held());
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, kC), QStringLiteral("03"));
    QCOMPARE(readAll(file), rest);
    QCOMPARE(run.notices.size(), 1);
    const QString told = run.notices.first().text;
    QVERIFY2(told.contains(QStringLiteral("belum dapat diproses")) && told.contains(QStringLiteral("terkunci"))
                 && told.contains(QStringLiteral("komunikasi berikutnya")) && told.contains(QStringLiteral("baris 8")),
             qPrintable(told));
    const QStringList errlog = QDir(home.file(QStringLiteral("errlog"))).entryList(QDir::Files);
    QCOMPARE(errlog.size(), 1);
    QCOMPARE(readAll(home.file(QStringLiteral("errlog/")) + errlog.first()), bad);

    other.release();
    const ResponseReader::Result again = ResponseReader::ReadFile(file, true);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.applied, 2);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(status(home, kB), QStringLiteral("05"));
    QCOMPARE(status(home, kC), QStringLiteral("05"));
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 3);
}

// Another copy of the program (a process of its own) holds a write of a
// moment as the answers are read: each answer waits for it and is applied,
// none is told as locked and kept for the next communication.
void TestEdiComm::answersWaitForTheOtherCopysWriteOfAMoment()
{
    TestHome home;
    for (const QString& car : {kA, kB})
        addDocument(home, car, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QString file = placeBytes(home, response(kA, QStringLiteral("000201")) + response(kB, QStringLiteral("000202")));
    OtherCopyProcess other(home);
    QVERIFY(other.hold(QStringLiteral("ARRIVAL"), kC, QStringLiteral("nmnahkoda=LAIN"), 1500));
    const ResponseReader::Result r = ResponseReader::ReadFile(file, true);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(other.release(true));
    QCOMPARE(r.applied, 2);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, kB), QStringLiteral("05"));
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 2);
}

// The log of a run that did not finish is applied at the next run while
// another copy holds a write of a moment: it waits and is applied.
void TestEdiComm::leftoverLogWaitsForTheOtherCopysWriteOfAMoment()
{
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    const QByteArray line = "KPPBC TPK;S1;DOKRKSP;11/12/2026;10:15:30.00;DELIVERED\r\n";
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")), line);
    OtherCopyProcess other(home);
    QVERIFY(other.hold(QStringLiteral("ARRIVAL"), kC, QStringLiteral("nmnahkoda=LAIN"), 1500));
    Told runs;
    runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    QVERIFY(other.release(true));
    for (const QString& told : runs.prompts())
        QVERIFY2(!told.contains(QStringLiteral("terkunci")), qPrintable(told));
    QCOMPARE(status(home, kA), QStringLiteral("03"));
}

void TestEdiComm::responseFileReadAgainAfterAKill_data()
{
    QTest::addColumn<int>("killedAfter");  // responses applied before the kill
    // Another copy of the program (its own program folder, on this database)
    // reads its own response file before this one's is read again.
    QTest::addColumn<bool>("otherCopyMeanwhile");
    // The next run's extract adds its new answer after the file's.
    QTest::addColumn<bool>("extractedAfter");
    QTest::newRow("after the first") << 1 << false << false;
    QTest::newRow("after the second") << 2 << false << false;
    QTest::newRow("after the last") << 3 << false << false;
    QTest::newRow("after the first, another copy's file read meanwhile") << 1 << true << false;
    QTest::newRow("after the first, a new answer extracted after them") << 1 << false << true;
    QTest::newRow("after the last, a new answer extracted after them") << 3 << false << true;
}

void TestEdiComm::responseFileReadAgainAfterAKill()
{
    QFETCH(int, killedAfter);
    QFETCH(bool, otherCopyMeanwhile);
    QFETCH(bool, extractedAfter);
    TestHome home;
    addDocument(home, kA, QStringLiteral("03"));
    addDocument(home, kB, QStringLiteral("03"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 0));
    const QString file = placeBytes(home, response(kA) + response(kB, QStringLiteral("000201"))
                                              + response(kA, QStringLiteral("000202")));
    const HelperRun killed =
        killAt(home, QStringLiteral("response.applied"), killedAfter, {QStringLiteral("response"), file});
    QVERIFY2(killed.crashed, qPrintable(killed.out));
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), killedAfter);
    QStringList expectedWords{QStringLiteral("REJECT"), QStringLiteral("TRANSLATED"), QStringLiteral("TRANSLATED")};
    if (otherCopyMeanwhile) {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        addDocument(home, kC, QStringLiteral("03"));
        const QString otherFile = QDir(other.path()).filePath(QStringLiteral("TRENVIK/RESRKSP.DAT"));
        QVERIFY(QDir().mkpath(QFileInfo(otherFile).path()));
        writeFile(otherFile, response(kC));
        ProgramFolder::setOverride(other.path());
        const ResponseReader::Result theirs = ResponseReader::ReadFile(otherFile, true);
        ProgramFolder::setOverride(home.path());
        QCOMPARE(theirs.applied, 1);
        expectedWords.insert(killedAfter, QStringLiteral("REJECT"));
    }
    if (extractedAfter) {
        addDocument(home, kC, QStringLiteral("03"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::Append));
        f.write(response(kC));
        f.close();
        expectedWords << QStringLiteral("REJECT");
    }

    // The next run reads the file again: what was applied is not applied
    // twice, its log lines included.
    const ResponseReader::Result r = ResponseReader::ReadFile(file, true);
    QVERIFY(r.ok);
    QCOMPARE(r.applied, 3 - killedAfter + (extractedAfter ? 1 : 0));
    QVERIFY(!QFileInfo::exists(file));
    QStringList words;
    for (const QString& line : logLines(home))
        words << line.section(u'|', 4);
    QCOMPARE(words, expectedWords);
    QCOMPARE(status(home, kA), QStringLiteral("05"));
    QCOMPARE(status(home, kB), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kA, QStringLiteral("000123")).toString(), QStringLiteral("000202"));
}

void TestEdiComm::noResponseFile()
{
    TestHome home;
    const ResponseReader::Result r = ResponseReader::ReadResRksp(true);
    QVERIFY(!r.found);
    QVERIFY(r.ok);
    QCOMPARE(r.responses, 0);
}

// ---------------------------------------------------------- the log lines

void TestEdiComm::parseLogLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("fields");  // snrf, message, date, time, word
    QTest::newRow("kind 2") << 2 << "x;S1;DOKRKSP;11/12/2026;10:15:30.25;DELIVERED" << true
                            << QStringList{"S1", "DOKRKSP", "11/12/26", "10:15:30", "DELIVERED"};
    QTest::newRow("kind 2, extra fields") << 2 << "KPPBC TPK;02131815;BERMAN;20/01/2024;10:15:30.00;COMPLETED;x" << true
                                          << QStringList{"02131815", "BERMAN", "20/01/24", "10:15:30", "COMPLETED"};
    QTest::newRow("kind 2, word kept as it stands") << 2 << "x;S1;DOKRKSP;11/12/2026;10:15:30;Sent " << true
                                                    << QStringList{"S1", "DOKRKSP", "11/12/26", "10:15:30", "Sent "};
    QTest::newRow("kind 2, too few fields") << 2 << "x;S1;DOKRKSP;11/12/2026;10:15:30" << false << QStringList();
    QTest::newRow("kind 2, empty reference") << 2 << "x;;DOKRKSP;11/12/2026;10:15:30;SENT" << false << QStringList();
    QTest::newRow("kind 2, blank reference") << 2 << "x; ;DOKRKSP;11/12/2026;10:15:30;SENT" << false << QStringList();
    QTest::newRow("kind 1") << 1 << "TRENVIK\\OUT S1 DOKRKSP 11/12/2026 10:15:30 SENT\\KPPBC TPK" << true
                            << QStringList{"S1", "DOKRKSP", "11/12/2026", "10:15:30", "SENT"};
    QTest::newRow("kind 1, no backslash") << 1 << "OUT S1 DOKRKSP 11/12/2026 10:15:30 SENT" << false << QStringList();
    QTest::newRow("kind 1, too few fields") << 1 << "T\\OUT S1 DOKRKSP 11/12/2026\\P" << false << QStringList();
    QTest::newRow("kind 1, double blank") << 1 << "T\\OUT  S1 DOKRKSP 11/12/2026 10:15:30 SENT" << false << QStringList();
}

void TestEdiComm::parseLogLine()
{
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(bool, taken);
    QFETCH(QStringList, fields);
    const std::optional<CommLogLine> l = CommRun::ParseLogLine(kind, line, 4);
    QCOMPARE(l.has_value(), taken);
    if (!taken)
        return;
    QCOMPARE((QStringList{l->snrf, l->message, l->date, l->time, l->word}), fields);
    QCOMPARE(l->lineNo, 4);
}

void TestEdiComm::statusValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1 with blanks") << " 1 " << 1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "OK" << 0;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("12 and text") << "12 gagal" << 12;
    QTest::newRow("00") << "00" << 0;
}

void TestEdiComm::statusValue()
{
    QFETCH(QString, line);
    QFETCH(int, value);
    QCOMPARE(CommRun::StatusValue(line), value);
}

void TestEdiComm::updateStatusKom_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("sent");
    QTest::newRow("queued, delivered") << QVariant("02") << "DELIVERED" << "03" << true;
    QTest::newRow("queued, sent") << QVariant("02") << "SENT" << "03" << true;
    QTest::newRow("queued, queued") << QVariant("02") << "QUEUED" << "02" << false;
    QTest::newRow("completed, sent") << QVariant("04") << "SENT" << "04" << false;
    QTest::newRow("bc10, translated") << QVariant("05") << "TRANSLATED" << "06" << false;
    QTest::newRow("errors are never left") << QVariant("99") << "COMPLETED" << "99" << false;
    QTest::newRow("queued, word outside the table") << QVariant("02") << "Sent" << "02" << false;
    QTest::newRow("empty, word outside the table") << QVariant("") << "Sent" << "XX" << false;
    QTest::newRow("null, delivered") << QVariant() << "DELIVERED" << "03" << false;
    QTest::newRow("XX, queued") << QVariant("XX") << "QUEUED" << "02" << false;
}

void TestEdiComm::updateStatusKom()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QFETCH(bool, sent);
    TestHome home;
    addDocument(home, kA, QStringLiteral("00"), QStringLiteral("S1"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = ?, tgkirim = 'old', jamkirim = 'old'"),
              {stored.isValid() ? stored : QVariant(QMetaType(QMetaType::QString))});
    const CommRun::Forward f = ArrivalComm::UpdateStatusKom(QStringLiteral("S1"), word, QStringLiteral("11/12/26"),
                                                            QStringLiteral("10:15:30"));
    QVERIFY(f.found);
    QCOMPARE(f.sent, sent);
    QCOMPARE(status(home, kA), expected);
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK")).toString(),
             f.changed ? QStringLiteral("11/12/26") : QStringLiteral("old"));
    QVERIFY(!ArrivalComm::UpdateStatusKom(QStringLiteral("S2"), word, QString(), QString()).found);
}

void TestEdiComm::arrivalLinesMoveAndLog()
{
    TestHome home;
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    addDocument(home, kB, QStringLiteral("04"), QStringLiteral("S2"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 15, 30));

    // Still queued: nothing changes and nothing is logged.
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;S1;DOKRKSP;11/12/2026;10:15:30.25;QUEUED")));
    QCOMPARE(status(home, kA), QStringLiteral("02"));
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 0);
    // The message name is compared with its case.
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;S1;dokrksp;11/12/2026;10:15:30.25;DELIVERED")));
    QCOMPARE(status(home, kA), QStringLiteral("02"));

    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;S1;DOKRKSP;11/12/2026;10:15:30.25;DELIVERED")));
    QCOMPARE(status(home, kA), QStringLiteral("03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK WHERE car = ?"), {kA}).toString(),
             QStringLiteral("11/12/26"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT jamkirim FROM tblHeaderPKK WHERE car = ?"), {kA}).toString(),
             QStringLiteral("10:15:30"));
    QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-03-05|SENT")});

    // SENT for a document already further on: it stays, and is logged as sent.
    CommRun::HandleLine(*CommRun::ParseLogLine(1, QStringLiteral("T\\a S2 DOKRKSP 11/12/2026 10:15:30 SENT\\P")));
    QCOMPARE(status(home, kB), QStringLiteral("04"));
    QCOMPARE(logLines(home).size(), 2);
    QCOMPARE(logLines(home).last(), QStringLiteral("0|RKSP|000124|2024-03-05|SENT"));
}

void TestEdiComm::lineThatCannotBeLoggedIsUndoneAlone()
{
    // Inside a run's transaction: a line whose status moves and whose log
    // line cannot be written keeps its document where it was; the lines
    // around it, found by their reference in either case, still apply.
    TestHome home;
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    addDocument(home, kB, QStringLiteral("02"), QStringLiteral("S2"));
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 15, 30));
    home.exec(QStringLiteral("CREATE TRIGGER test_no_log BEFORE INSERT ON tblDetilKom WHEN NEW.noaju = '000123' "
                             "BEGIN SELECT RAISE(ABORT, 'no room for the line'); END"));
    {
        Transaction run;
        CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;S1;DOKRKSP;11/12/2026;10:15:30.25;DELIVERED")));
        CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;s2;DOKRKSP;11/12/2026;10:15:30.25;DELIVERED")));
        run.commit();
    }
    QCOMPARE(status(home, kA), QStringLiteral("02"));
    QVERIFY(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK WHERE car = ?"), {kA}).isNull());
    QCOMPARE(status(home, kB), QStringLiteral("03"));
    QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000124|2024-03-05|SENT")});
}

void TestEdiComm::handlersByMessageName()
{
    TestHome home;
    QList<CommLogLine> seen;
    CommRun::registerHandler(QStringLiteral("BAPLIE2B"), [&seen](const CommLogLine& l) { seen << l; });
    QVERIFY(CommRun::hasHandler(QStringLiteral("BAPLIE2B")));
    QVERIFY(CommRun::hasHandler(QStringLiteral("DOKRKSP")));
    QVERIFY(!CommRun::hasHandler(QStringLiteral("DOKMANIF")));
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("P;B1;BAPLIE2B;11/12/2026;10:15:30.00;COMPLETED")));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].snrf, QStringLiteral("B1"));
    QCOMPARE(seen[0].word, QStringLiteral("COMPLETED"));
    QCOMPARE(seen[0].date, QStringLiteral("11/12/26"));

    // A handler that fails does not stop the lines after it.
    CommRun::registerHandler(QStringLiteral("BAPLIE2B"), [](const CommLogLine&) { throw KavError(3, QStringLiteral("x")); });
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("P;B1;BAPLIE2B;11/12/2026;10:15:30.00;COMPLETED")));
    CommRun::unregisterHandler(QStringLiteral("BAPLIE2B"));
    QVERIFY(!CommRun::hasHandler(QStringLiteral("BAPLIE2B")));

    // A family without a handler yet: noted, passed over, nothing written.
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("M1"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no handler for message \"DOKMANIF\"")));
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("P;M1;DOKMANIF;11/12/2026;10:15:30.00;SENT")));
    QCOMPARE(status(home, kA), QStringLiteral("02"));
}

// A document sent long ago keeps its reference (restored from another
// installation, whose translator numbers its own messages) and is stored
// before the document now queued under the same reference: the lines of the
// log move the queued document, and the older one stays as it was.
void TestEdiComm::statusLinesMoveOnlyTheQueuedDocumentOfTheirReference_data()
{
    QTest::addColumn<bool>("ppkb");
    QTest::addColumn<QString>("older");
    QTest::newRow("RKSP, older BC 1.0") << false << "05";
    QTest::newRow("RKSP, older delivered") << false << "03";
    QTest::newRow("PPKB, older BC 1.0") << true << "05";
    QTest::newRow("PPKB, older delivered") << true << "03";
}

void TestEdiComm::statusLinesMoveOnlyTheQueuedDocumentOfTheirReference()
{
    QFETCH(bool, ppkb);
    QFETCH(QString, older);
    TestHome home;
    if (ppkb) {
        home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblHeaderPPKB (noaju TEXT, status TEXT, snrf TEXT, tgkirim TEXT, "
                                 "jamkirim TEXT)"));
        home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('OLD', ?, 'S1'), ('NEW', '02', 'S1')"),
                  {older});
    } else {
        addDocument(home, kB, older, QStringLiteral("S1"));
        addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    }
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 15, 30));
    const auto statuses = [&] {
        return ppkb ? home.scalar(QStringLiteral("SELECT group_concat(noaju || '=' || status || '/' || ifnull(tgkirim, ''), ' ') "
                                                 "FROM (SELECT * FROM tblHeaderPPKB ORDER BY noaju)"))
                          .toString()
                    : home.scalar(QStringLiteral("SELECT group_concat(noaju || '=' || status || '/' || ifnull(tgkirim, ''), ' ') "
                                                 "FROM (SELECT * FROM tblHeaderPKK ORDER BY noaju)"))
                          .toString();
    };
    const QString message = ppkb ? QStringLiteral("BERMAN") : QStringLiteral("DOKRKSP");
    const QString oldKey = ppkb ? QStringLiteral("OLD") : QStringLiteral("000124");
    const QString newKey = ppkb ? QStringLiteral("NEW") : QStringLiteral("000123");
    const auto expect = [&](const QString& now) { return newKey + u'=' + now + u' ' + oldKey + u'=' + older + u'/'; };
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;S1;%1;11/12/2026;10:15:30.25;SENT").arg(message)));
    QCOMPARE(statuses(), expect(QStringLiteral("03/11/12/26")));
    if (!ppkb)
        QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-03-05|SENT")});
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("x;S1;%1;12/12/2026;08:00:00.00;COMPLETED").arg(message)));
    // Both delivered, the older first: a line of a later log goes to the
    // first in the table's order (the lines of one log follow the document
    // they moved: linesOfOneLogFollowTheDocumentTheyMoved).
    if (older == QLatin1String("03"))
        return;
    QCOMPARE(statuses(), expect(QStringLiteral("04/12/12/26")));
}

// One log names the queued RKSP's message twice, SENT then COMPLETED, beside
// an older RKSP delivered under the same reference: both lines reach the
// queued one.
void TestEdiComm::linesOfOneLogFollowTheDocumentTheyMoved()
{
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    addDocument(home, kB, QStringLiteral("03"), QStringLiteral("S1"));
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")),
              "KPPBC TPK;S1;DOKRKSP;11/12/2026;10:15:30.00;SENT\r\n"
              "KPPBC TPK;S1;DOKRKSP;11/12/2026;10:20:00.00;COMPLETED\r\n");
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    }
    QCOMPARE(status(home, kA), QStringLiteral("04"));
    QCOMPARE(status(home, kB), QStringLiteral("03"));
}

void TestEdiComm::statusLinesPassOverAnotherTranslatorsDocument_data()
{
    QTest::addColumn<bool>("ppkb");
    QTest::newRow("RKSP") << false;
    QTest::newRow("PPKB") << true;
}

// Two documents queued under one reference: the first by another copy of
// the program on this database, whose translator (its own folder, recorded
// with the reference) numbers its own messages. This translator's status
// line is about the other document only; one of the other folder's lines
// about the first.
void TestEdiComm::statusLinesPassOverAnotherTranslatorsDocument()
{
    QFETCH(bool, ppkb);
    TestHome home;
    home.addSettingsRow();
    const QString elsewhere = home.file(QStringLiteral("LAIN/TRENVIK"));
    if (ppkb) {
        home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblHeaderPPKB (noaju TEXT, status TEXT, snrf TEXT, tgkirim TEXT, "
                                 "jamkirim TEXT)"));
        home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('THEIRS', '02', 'S1'), "
                                 "('OURS', '02', 'S1')"));
    } else {
        addDocument(home, kB, QStringLiteral("02"), QStringLiteral("S1"));
        addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    }
    const QString theirs = ppkb ? QStringLiteral("THEIRS") : kB;
    home.exec(QStringLiteral("INSERT INTO tblAntrianTranslator (jenis, dokumen, snrf, folder) VALUES (?, ?, 'S1', ?)"),
              {ppkb ? QStringLiteral("PPKB") : QStringLiteral("PKK"), theirs, elsewhere});
    KomLog::AddKomHeader(QDate(2026, 12, 11), QTime(10, 15, 30));
    const auto statuses = [&] {
        return ppkb ? home.scalar(QStringLiteral("SELECT group_concat(noaju || '=' || status, ' ') "
                                                 "FROM (SELECT * FROM tblHeaderPPKB ORDER BY noaju)")).toString()
                    : home.scalar(QStringLiteral("SELECT group_concat(noaju || '=' || status, ' ') "
                                                 "FROM (SELECT * FROM tblHeaderPKK ORDER BY noaju)")).toString();
    };
    const QString line = QStringLiteral("x;S1;%1;11/12/2026;10:15:30.25;DELIVERED")
                             .arg(ppkb ? QStringLiteral("BERMAN") : QStringLiteral("DOKRKSP"));
    CommRun::HandleLine(*CommRun::ParseLogLine(2, line));
    QCOMPARE(statuses(), ppkb ? QStringLiteral("OURS=03 THEIRS=02") : QStringLiteral("000123=03 000124=02"));
    if (!ppkb)
        QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-03-05|SENT")});
    home.exec(QStringLiteral("UPDATE tblSetting SET korvudir = ?"), {elsewhere});
    CommRun::HandleLine(*CommRun::ParseLogLine(2, line));
    QCOMPARE(statuses(), ppkb ? QStringLiteral("OURS=03 THEIRS=03") : QStringLiteral("000123=03 000124=03"));
}

void TestEdiComm::ppkbForwardRule()
{
    TestHome home;
    home.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tblHeaderPPKB (noaju TEXT, status TEXT, snrf TEXT, tgkirim TEXT, jamkirim TEXT)"));
    home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000001', '01', 'P1'), "
                             "('AG1-000002', '  ', 'P2'), ('AG1-000003', '', 'P3')"));
    auto ppkb = [&home](const char* snrf) {
        return home.scalar(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE snrf = ?"), {QString::fromLatin1(snrf)})
            .toString();
    };
    // A word outside the table never overwrites a numeric status.
    PpkbComm::UpdateStatusPPKBKom(QStringLiteral("P1"), QStringLiteral("Sent"), QStringLiteral("d"), QStringLiteral("t"));
    QCOMPARE(ppkb("P1"), QStringLiteral("01"));
    PpkbComm::UpdateStatusPPKBKom(QStringLiteral("P1"), QStringLiteral("COMPLETED"), QStringLiteral("d"), QStringLiteral("t"));
    QCOMPARE(ppkb("P1"), QStringLiteral("04"));
    // A blank status counts as empty.
    PpkbComm::UpdateStatusPPKBKom(QStringLiteral("P2"), QStringLiteral("DELIVERED"), QStringLiteral("d"), QStringLiteral("t"));
    QCOMPARE(ppkb("P2"), QStringLiteral("03"));
    PpkbComm::UpdateStatusPPKBKom(QStringLiteral("P3"), QStringLiteral("Sent"), QStringLiteral("d"), QStringLiteral("t"));
    QCOMPARE(ppkb("P3"), QStringLiteral("XX"));
    // A PPKB line of the communication log reaches the same rule.
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("P;P2;BERMAN;11/12/2026;10:15:30.00;COMPLETED")));
    QCOMPARE(ppkb("P2"), QStringLiteral("04"));
}

// ------------------------------------------------ runs through the stand-in

void TestEdiComm::kind2RunDelivered()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");

    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
    QCOMPARE(runs.last().title, QStringLiteral("Komunikasi"));
    QCOMPARE(runs.last().icon, 2);
    QCOMPARE(status(home, kCar), QStringLiteral("03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK")).toString(), QStringLiteral("11/12/26"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT jamkirim FROM tblHeaderPKK")).toString(), QStringLiteral("10:15:30"));
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), 1);
    QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-01-15|SENT")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgkom FROM tblHeaderKom")).toString(), iso(QDate::currentDate()));
}

void TestEdiComm::runWithoutFamiliesKnowsNoDocument()
{
    // The run moves a document only through its family's handler: without
    // the arrival and PPKB handlers their lines are passed over, and the run
    // still ends as it does.
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000001', '02', 'P1')"));
    struct Registered
    {
        Registered()
        {
            CommRun::unregisterHandler(QStringLiteral("DOKRKSP"));
            CommRun::unregisterHandler(QStringLiteral("BERMAN"));
        }
        ~Registered()
        {
            ArrivalComm::registerCommHandler();
            PpkbComm::registerCommHandler();
        }
    };
    {
        const Registered without;
        QVERIFY(!CommRun::hasHandler(QStringLiteral("DOKRKSP")));
        QVERIFY(!CommRun::hasHandler(QStringLiteral("BERMAN")));
        Told runs;
        runs.add(CommRun::RunCommunication());
        QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
        CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("P;P1;BERMAN;11/12/2026;10:15:30.00;COMPLETED")));
    }
    QCOMPARE(status(home, kCar), QStringLiteral("02"));
    QVERIFY(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK")).isNull());
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE snrf = 'P1'")).toString(),
             QStringLiteral("02"));
    // Registered again, the families' lines move their documents.
    CommRun::HandleLine(*CommRun::ParseLogLine(2, QStringLiteral("P;P1;BERMAN;11/12/2026;10:15:30.00;COMPLETED")));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE snrf = 'P1'")).toString(),
             QStringLiteral("04"));
}

void TestEdiComm::kind2RunFailure()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[fail]\nconnect = 2\n");

    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Komunikasi gagal.\r\nError no.: 2.")});
    QCOMPARE(runs.last().icon, 4);
    QCOMPARE(status(home, kCar), QStringLiteral("02"));
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), 0);
    QCOMPARE(count(home, QStringLiteral("tblDetilKom")), 0);
}

void TestEdiComm::statusLineThatCannotBeAppliedIsKeptAndTold()
{
    // The document's row refuses the write: the line is kept in errlog/ with
    // its reason, the user is told at the end of the run, and the next run
    // tries the line again (once the row takes it) without doubling the rest.
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    QString told;
    home.exec(QStringLiteral("CREATE TRIGGER test_locked BEFORE UPDATE OF status ON tblHeaderPKK "
                             "BEGIN SELECT RAISE(ABORT, 'baris terkunci'); END"));

    {
        Told runs;
        runs.add(CommRun::RunCommunication());
        QCOMPARE(runs.prompts().size(), 2);
        told = runs.prompts().at(0);
        QVERIFY2(told.contains(QStringLiteral(" baris status dari log komunikasi tidak dapat diproses")), qPrintable(told));
        QCOMPARE(runs.prompts().at(1), QStringLiteral("Proses komunikasi selesai."));
        QCOMPARE(runs.notices.at(0).title, QStringLiteral("Komunikasi"));
    }
    QCOMPARE(status(home, kCar), QStringLiteral("02"));
    const QStringList kept = QDir(home.file(QStringLiteral("errlog"))).entryList({QStringLiteral("STDCOM-*.LOG")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QFile keptFile(home.file(QStringLiteral("errlog/") + kept.first()));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    const QByteArray keptLine = keptFile.readAll();
    QVERIFY2(keptLine.contains(snrf.toLatin1()) && keptLine.endsWith("\r\n"), keptLine.constData());
    // Each line not applied is counted and kept (the log's SENT and DELIVERED).
    QCOMPARE(told.section(u' ', 0, 0).toInt(), int(keptLine.count("\r\n")));
    QVERIFY(told.contains(kept.first()));
    QFile errors(home.file(QStringLiteral("errlog/kavrindolo.log")));
    QVERIFY(errors.open(QIODevice::ReadOnly));
    const QByteArray reasons = errors.readAll();
    QVERIFY2(reasons.contains("baris terkunci") && reasons.contains(kept.first().toLatin1()), reasons.constData());

    // Still refused at the next run, whose translator's log replaces the one
    // that held the lines: they stay kept, and are not told again.
    {
        Told runs;
        runs.add(CommRun::RunCommunication());
        QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
    }
    QCOMPARE(status(home, kCar), QStringLiteral("02"));
    QCOMPARE(readAll(home.file(QStringLiteral("errlog/") + kept.first())), keptLine);

    // The row takes the write again: the next run's start applies the lines
    // and they leave errlog/.
    home.exec(QStringLiteral("DROP TRIGGER test_locked"));
    {
        Told runs;
        runs.add(CommRun::RunCommunication());
        QVERIFY2(!runs.prompts().join(u'|').contains(QStringLiteral("tidak dapat diproses")),
                 qPrintable(runs.prompts().join(u'|')));
    }
    QCOMPARE(status(home, kCar), QStringLiteral("03"));
    QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-01-15|SENT")});
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("errlog/") + kept.first())));
}

void TestEdiComm::statusLinesThatCannotBeReadAreKeptAndTold()
{
    // A log left by a run that did not finish, with lines the run cannot
    // read or apply: an impossible date and time, a word outside the
    // translator's table, a line cut short, and a reference no document
    // carries yet. Each is kept in errlog/ with its reason and counted; the
    // run goes on and ends as it does.
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    const QByteArray badDate = "KPPBC TPK;S1;DOKRKSP;31/02/2026;99:99:99.00;DELIVERED";
    const QByteArray badTime = "KPPBC TPK;S1;DOKRKSP;11/12/2026;99:99:99.00;DELIVERED";
    // Kept as the log has them, Windows-1252 bytes no Latin-1 text holds
    // (the quotes, the euro sign) included.
    const QByteArray badWord = "KPPBC \x91TPK\x92;S1;DOKRKSP;11/12/2026;10:15:30.00;ARRIVED";
    const QByteArray cut = "KPPBC TPK;S1;DOKRKSP;11/12/2026";
    const QByteArray later = "KPPBC TPK \x80\x9f;S2;DOKRKSP;11/12/2026;10:15:30.00;DELIVERED";
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")),
              badDate + "\r\n" + badTime + "\r\n" + badWord + "\r\n" + cut + "\r\n\r\n" + later + "\r\n");
    {
        Told runs;
        runs.add(CommRun::RunCommunication());
        QCOMPARE(runs.prompts().size(), 2);
        const QString told = runs.prompts().at(0);
        QVERIFY2(told.startsWith(QStringLiteral("5 baris status dari log komunikasi tidak dapat diproses.")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("1 baris di antaranya dicoba lagi")), qPrintable(told));
        QCOMPARE(runs.notices.at(0).icon, 4);
        QCOMPARE(runs.prompts().at(1), QStringLiteral("Proses komunikasi selesai."));
    }
    QCOMPARE(status(home, kA), QStringLiteral("02"));
    QVERIFY(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK")).isNull());
    const QDir errlog(home.file(QStringLiteral("errlog")));
    // The line that may apply later waits in a file of its own; the others
    // are kept as they were read.
    QCOMPARE(readAll(errlog.filePath(QStringLiteral("STDCOM-tertunda.LOG"))), later + "\r\n");
    const QStringList copies = errlog.entryList({QStringLiteral("STDCOM-2*.LOG")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(readAll(errlog.filePath(copies.first())),
             badDate + "\r\n" + badTime + "\r\n" + badWord + "\r\n" + cut + "\r\n");
    const QByteArray reasons = readAll(errlog.filePath(QStringLiteral("kavrindolo.log")));
    for (const char* why : {"tanggal \"31/02/26\" tidak sah", "jam \"99:99:99\" tidak sah", "kata status \"ARRIVED\" tidak dikenal",
                            "baris tidak lengkap", "tidak ada dokumen DOKRKSP dengan referensi S2"})
        QVERIFY2(reasons.contains(why), why);

    // Its document comes (its queue answer recorded late): the next run
    // applies the kept line and drops it; what cannot be read is not told again.
    addDocument(home, kB, QStringLiteral("02"), QStringLiteral("S2"));
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
        QCOMPARE(runs.prompts(), QStringList());
    }
    QCOMPARE(status(home, kB), QStringLiteral("03"));
    QCOMPARE(status(home, kA), QStringLiteral("02"));
    QVERIFY(!QFileInfo::exists(errlog.filePath(QStringLiteral("STDCOM-tertunda.LOG"))));
}

// A log a run could not apply (another copy of the program held the
// database) is left for the next run; if that one finds the database held
// too, the log still waits, not set aside in errlog/, and the translator is
// not started (it would delete the log); the run after applies it.
void TestEdiComm::leftoverLogWaitsWhileTheDatabaseIsHeld()
{
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S1"));
    const QByteArray line = "KPPBC TPK;S1;DOKRKSP;11/12/2026;10:15:30.00;DELIVERED\r\n";
    const QString log = translatorFile(home, QStringLiteral("STDCOM.LOG"));
    writeFile(log, line);
    {
        HeldByAnother other;
        QVERIFY(other.take());
        Told runs;
        runs.add(CommRun::RunCommunication());
        QCOMPARE(runs.prompts().size(), 1);
        const QString told = runs.prompts().first();
        QVERIFY2(told.contains(QStringLiteral("terkunci")) && told.contains(QStringLiteral("komunikasi berikutnya"))
                     && told.contains(QStringLiteral("Komunikasi tidak dijalankan.")),
                 qPrintable(told));
    }
    QCOMPARE(readAll(log), line);
    QVERIFY(QDir(home.file(QStringLiteral("errlog"))).entryList({QStringLiteral("STDCOM*")}, QDir::Files).isEmpty());
    QCOMPARE(status(home, kA), QStringLiteral("02"));
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    }
    QCOMPARE(status(home, kA), QStringLiteral("03"));
}

// The PPKB lines follow the same rule: a word outside the table is kept and
// told, a reference no PPKB carries yet waits for the next run.
void TestEdiComm::ppkbStatusLinesKeptAndToldAsEveryFamily()
{
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000001', '02', 'P1')"));
    const QByteArray badWord = "KPPBC TPK;P1;BERMAN;11/12/2026;10:15:30.00;ARRIVED";
    const QByteArray later = "KPPBC TPK;P2;BERMAN;11/12/2026;10:15:30.00;DELIVERED";
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")), badWord + "\r\n" + later + "\r\n");
    const auto ppkb = [&home](const char* snrf) {
        return home.scalar(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE snrf = ?"), {QString::fromLatin1(snrf)})
            .toString();
    };
    {
        Told runs;
        runs.add(CommRun::RunCommunication());
        const QString told = runs.prompts().value(0);
        QVERIFY2(told.startsWith(QStringLiteral("2 baris status dari log komunikasi tidak dapat diproses.")),
                 qPrintable(told));
    }
    QCOMPARE(ppkb("P1"), QStringLiteral("02"));
    const QDir errlog(home.file(QStringLiteral("errlog")));
    QCOMPARE(readAll(errlog.filePath(QStringLiteral("STDCOM-tertunda.LOG"))), later + "\r\n");
    const QByteArray reasons = readAll(errlog.filePath(QStringLiteral("kavrindolo.log")));
    for (const char* why : {"kata status \"ARRIVED\" tidak dikenal", "tidak ada dokumen BERMAN dengan referensi P2"})
        QVERIFY2(reasons.contains(why), why);
    home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000002', '02', 'P2')"));
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    }
    QCOMPARE(ppkb("P2"), QStringLiteral("03"));
    QVERIFY(!QFileInfo::exists(errlog.filePath(QStringLiteral("STDCOM-tertunda.LOG"))));
}

// A reference an older database stored with blanks around it names the
// message the log names without them: every family's status line reaches
// its document, and none is kept to be tried again.
void TestEdiComm::statusReachesAReferenceStoredWithBlanks_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("store");   // one row under the reference bound
    QTest::addColumn<QString>("status");  // its status afterwards
    QTest::newRow("RKSP") << "DOKRKSP"
                          << "INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, snrf, kdkpbc) "
                             "VALUES ('04030012345620240115000123', '000123', '2024-01-15', '781', '02', ?, '040300')"
                          << "SELECT status FROM tblHeaderPKK";
    QTest::newRow("PPKB") << "BERMAN"
                          << "INSERT INTO tblHeaderPPKB (noaju, status, snrf) VALUES ('AG1-000001', '02', ?)"
                          << "SELECT status FROM tblHeaderPPKB";
    QTest::newRow("bay plan") << "BAPLIE2B"
                              << "INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, status, snrf) "
                                 "VALUES ('000001', '2026-12-11', '02', ?)"
                              << "SELECT status FROM tblHeaderBayplanBkr";
    QTest::newRow("manifest") << "DOKMANIF"
                              << "INSERT INTO tblStatusKom (car, jndokumen, status, snrf) VALUES ('M1', 'IN', '02', ?)"
                              << "SELECT status FROM tblStatusKom";
}

void TestEdiComm::statusReachesAReferenceStoredWithBlanks()
{
    QFETCH(QString, message);
    QFETCH(QString, store);
    QFETCH(QString, status);
    BayplanQueue::registerCommHandler();
    ManifestComm::registerCommHandler();
    struct Unregister
    {
        ~Unregister()
        {
            for (const char* m : {"BAPLIE2B", "DOKMANIF", "DOKTRDN"})
                CommRun::unregisterHandler(QString::fromLatin1(m));
        }
    } unregister;
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    home.exec(store, {QStringLiteral(" r00042  ")});
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")),
              "KPPBC TPK;R00042;" + message.toLatin1() + ";11/12/2026;10:15:30.00;DELIVERED\r\n");
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    }
    QCOMPARE(home.scalar(status).toString(), QStringLiteral("03"));
    QVERIFY(!QFileInfo::exists(QDir(home.file(QStringLiteral("errlog"))).filePath(QStringLiteral("STDCOM-tertunda.LOG"))));
}

// A bay plan sent long ago keeps its reference (restored from another
// installation, whose translator numbers its own messages) and is stored
// before the bay plan now sent under the same reference: the lines of a log
// move the later one (queued, or else the one the word changes), and the
// lines of one log follow the bay plan the first of them moved; the older
// one keeps its status and its date and time.
void TestEdiComm::bayplanStatusLinesMoveOnlyTheBayplanOfTheirMessage_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("moved");  // the newer one's status afterwards
    // The older one queued by another copy's translator (its folder
    // recorded with the reference), which numbers its own messages.
    QTest::addColumn<bool>("olderElsewhere");
    QTest::newRow("older completed, queued sent") << "04" << "02" << QStringList{"SENT"} << "03" << false;
    QTest::newRow("older delivered, queued sent") << "03" << "02" << QStringList{"SENT"} << "03" << false;
    QTest::newRow("older delivered, queued sent and completed in one log")
        << "03" << "02" << QStringList{"SENT", "COMPLETED"} << "04" << false;
    QTest::newRow("older completed, delivered one completed") << "04" << "03" << QStringList{"COMPLETED"} << "04" << false;
    QTest::newRow("older errors, queued completed") << "99" << "02" << QStringList{"COMPLETED"} << "04" << false;
    QTest::newRow("both queued, the older by another translator")
        << "02" << "02" << QStringList{"SENT", "DELIVERED"} << "03" << true;
}

void TestEdiComm::bayplanStatusLinesMoveOnlyTheBayplanOfTheirMessage()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QFETCH(QStringList, words);
    QFETCH(QString, moved);
    QFETCH(bool, olderElsewhere);
    BayplanQueue::registerCommHandler();
    struct Unregister
    {
        ~Unregister() { CommRun::unregisterHandler(QStringLiteral("BAPLIE2B")); }
    } unregister;
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    home.exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, status, snrf, tgkirim, jamkirim) VALUES "
                             "('OLD', '01-02-2025', ?, 'B7', '01/02/25', '09:00'), "
                             "('NEW', '11-12-2026', ?, 'B7', '11/12/26', '10:00')"),
              {older, newer});
    if (olderElsewhere)
        home.exec(QStringLiteral("INSERT INTO tblAntrianTranslator (jenis, dokumen, snrf, folder) "
                                 "VALUES ('BAYPLAN', 'OLD|01-02-2025', 'B7', ?)"),
                  {home.file(QStringLiteral("LAIN/TRENVIK"))});
    QByteArray log;
    for (const QString& w : std::as_const(words))
        log += "KPPBC TPK;B7;BAPLIE2B;12/12/2026;08:00:00.00;" + w.toLatin1() + "\r\n";
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")), log);
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    }
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(noaju || '=' || status || '/' || tgkirim || ' ' || jamkirim, ', ') "
                                        "FROM (SELECT * FROM tblHeaderBayplanBkr ORDER BY noaju)"))
                 .toString(),
             QStringLiteral("NEW=%1/12/12/26 08:00:00, OLD=%2/01/02/25 09:00").arg(moved, older));
}

// The disk refuses the run's files from each of their writes on: a copy of
// the lines not applied is either whole in errlog/ and named, or absent and
// the full disk told; never an empty copy announced as kept.
void TestEdiComm::unappliedLinesOnAFullDiskAreNeverToldAsKept()
{
    std::optional<TestHome> home;
    QString snrf;
    Told runs;
    int refusedCopies = 0;
    const int points = FailingFiles::failAtEachPoint(
        [&] {
            home.reset();
            home.emplace();
            QVERIFY(install(*home));
            snrf = queuedRksp(*home, 2);
            writeAuthorities(*home, "[answer]\nRKSP = none\n");
            home->exec(QStringLiteral("CREATE TRIGGER test_locked BEFORE UPDATE OF status ON tblHeaderPKK "
                                      "BEGIN SELECT RAISE(ABORT, 'baris terkunci'); END"));
            runs.clear();
        },
        [&] { runs.add(CommRun::RunCommunication()); },
        [&](int n) {
            const QString all = runs.prompts().join(u'|');
            QCOMPARE(status(*home, kCar), QStringLiteral("02"));
            if (!all.contains(QStringLiteral("baris status dari log komunikasi tidak dapat diproses")))
                return;
            const QStringList kept =
                QDir(home->file(QStringLiteral("errlog"))).entryList({QStringLiteral("STDCOM-*")}, QDir::Files);
            if (kept.isEmpty()) {
                ++refusedCopies;
                QVERIFY2(!all.contains(QStringLiteral("disimpan di")), qPrintable(all));
                QVERIFY2(all.contains(QStringLiteral("Baris tersebut tidak dapat disimpan: Disk penuh: "))
                             && FailingFiles::tellsDiskFull(all),
                         qPrintable(all));
            } else {
                QCOMPARE(kept.size(), 1);
                QVERIFY2(all.contains(QStringLiteral("Baris tersebut disimpan di ")) && all.contains(kept.first()),
                         qPrintable(all));
                const std::optional<QByteArray> copy = FailingFiles::contentOf(home->file(QStringLiteral("errlog/") + kept.first()));
                QVERIFY2(copy && copy->contains(snrf.toLatin1()) && copy->endsWith("\r\n"), qPrintable(QString::number(n)));
            }
        });
    QVERIFY(points > 0);
    QVERIFY(refusedCopies > 0);
}

// The error log cannot be written (here its file is a folder): the run's
// message does not send the user to it for the reasons.
void TestEdiComm::unappliedLineWithoutAnErrorLogIsToldSo()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    home.exec(QStringLiteral("CREATE TRIGGER test_locked BEFORE UPDATE OF status ON tblHeaderPKK "
                             "BEGIN SELECT RAISE(ABORT, 'baris terkunci'); END"));
    QVERIFY(QDir().mkpath(home.file(QStringLiteral("errlog/kavrindolo.log"))));
    Told runs;
    runs.add(CommRun::RunCommunication());
    const QString told = runs.prompts().value(0);
    QVERIFY2(told.contains(QStringLiteral(" baris status dari log komunikasi tidak dapat diproses")), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("dicatat di")) && !told.contains(QStringLiteral("alasannya di")),
             qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("Alasannya tidak dapat dicatat")), qPrintable(told));
}

void TestEdiComm::kind2RunWithBc10Response()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[numbers]\nbc10 = 000500\n");

    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList({QStringLiteral("Ada respon RKSP/JKSP diterima."),
                                            QStringLiteral("Proses komunikasi selesai.")}));
    QCOMPARE(status(home, kCar), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kCar, QStringLiteral("000123")).toString(), QStringLiteral("000500"));
    QCOMPARE(detail(home, QStringLiteral("tgbc"), kCar, QStringLiteral("000123")).toString(), QStringLiteral("2026-12-11"));
    QCOMPARE(logLines(home), QStringList({QStringLiteral("0|RKSP|000123|2024-01-15|SENT"),
                                          QStringLiteral("1|BC 1.0|000500|2026-12-11|TRANSLATED")}));
    QVERIFY(!QFileInfo::exists(translatorFile(home, QStringLiteral("RESRKSP.DAT"))));
}

void TestEdiComm::kind1RunWithBc10Response()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 1);
    QVERIFY(!snrf.isEmpty());

    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList({QStringLiteral("Ada respon RKSP/JKSP diterima."),
                                            QStringLiteral("Proses komunikasi selesai.")}));
    QCOMPARE(status(home, kCar), QStringLiteral("05"));
    // Kind 1 keeps the date as the translator wrote it.
    QCOMPARE(home.scalar(QStringLiteral("SELECT tgkirim FROM tblHeaderPKK")).toString(), QStringLiteral("11/12/2026"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kCar, QStringLiteral("000123")).toString(), QStringLiteral("000001"));
    QVERIFY(!QFileInfo::exists(translatorFile(home, QStringLiteral("RESRKSP.FLT"))));
}

void TestEdiComm::runWhileTheDatabaseIsHeld_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 1") << 1;
    QTest::newRow("kind 2") << 2;
}

// A whole run while another copy of the program holds the database: the
// translator's status lines and its answer (taken from it once) cannot be
// applied; they wait, and the next run applies each of them once.
void TestEdiComm::runWhileTheDatabaseIsHeld()
{
    QFETCH(int, kind);
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, kind);
    QVERIFY(!snrf.isEmpty());
    if (kind == 2)
        writeAuthorities(home, "[numbers]\nbc10 = 000500\n");
    const QString answers = translatorFile(home, kind == 1 ? QStringLiteral("RESRKSP.FLT") : QStringLiteral("RESRKSP.DAT"));
    {
        HeldByAnother other;
        QVERIFY(other.take());
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
        QVERIFY2(runs.prompts().join(u'|').contains(QStringLiteral("komunikasi berikutnya")),
                 qPrintable(runs.prompts().join(u'|')));
    }
    QCOMPARE(status(home, kCar), QStringLiteral("02"));
    QVERIFY(QFileInfo::exists(answers));
    QVERIFY(QDir(home.file(QStringLiteral("errlog"))).entryList({QStringLiteral("RESRKSP*")}, QDir::Files).isEmpty());
    {
        Told runs;
        runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
        QCOMPARE(runs.prompts(), QStringList());
    }
    QCOMPARE(status(home, kCar), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kCar, QStringLiteral("000123")).toString(),
             kind == 1 ? QStringLiteral("000001") : QStringLiteral("000500"));
    QVERIFY(!QFileInfo::exists(answers));
    QCOMPARE(logLines(home).size(), 2);
}

void TestEdiComm::manifestResponsesGoToTheirReader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("reader");
    QTest::addColumn<int>("calls");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<bool>("whole");  // the reader refuses the file whole
    const QByteArray answer = "ENV00101IDJKTBC001          RESMANIF  \r\nRES0010104030099887720240116000045\r\n";
    const QString done = QStringLiteral("Proses komunikasi selesai.");
    QTest::newRow("read") << answer << true << 1 << false
                          << QStringList{QStringLiteral("Ada respon MANIFES diterima."), done} << false;
    QTest::newRow("no reader yet") << answer << false << 0 << true << QStringList{done} << false;
    QTest::newRow("blank first line") << QByteArray("  \r\n") << true << 0 << true << QStringList{done} << false;
    // Its refusal (the reader's notice) is told instead of an answer received.
    QTest::newRow("refused whole") << QByteArray("xx\r\n") << true << 1 << false
                                   << QStringList{QStringLiteral("tidak dapat diproses"), done} << true;
}

void TestEdiComm::manifestResponsesGoToTheirReader()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, reader);
    QFETCH(int, calls);
    QFETCH(bool, kept);
    QFETCH(QStringList, prompts);
    QFETCH(bool, whole);
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    const QString path = translatorFile(home, QStringLiteral("RESMANIF.DAT"));
    writeFile(path, file);
    int called = 0;
    if (reader) {
        CommRun::setManifestResponseReader([&called, path, whole](const QString& p, Notices& notices) {
            ++called;
            if (whole)
                notices << Notice::mbox(QStringLiteral("tidak dapat diproses"), MBoxIcon::Warning,
                                        QStringLiteral("Komunikasi"));
            return CommRun::ManifestResponses{p == path, whole};
        });
    }
    Told runs;
    runs.add(CommRun::RunCommunication());
    CommRun::setManifestResponseReader({});
    QCOMPARE(called, calls);
    QCOMPARE(QFileInfo::exists(path), kept);
    QCOMPARE(runs.prompts(), prompts);
}

void TestEdiComm::unreadableResponseIsReported()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    // A response file left from before, with a malformed BC 1.0 date.
    placeResponse(home, QStringLiteral("RESRKSP_baddate.DAT"));

    Told runs;
    runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    // Told even in the unattended cycle: the file waits in errlog/.
    QCOMPARE(runs.count(), 1);
    QVERIFY2(runs.last().text.startsWith(QStringLiteral("Respon RKSP/JKSP tidak dapat dibaca.\r\nRESRKSP.DAT, baris 8")),
             qPrintable(runs.last().text));
    QVERIFY(runs.last().text.contains(home.file(QStringLiteral("errlog"))));
    QVERIFY(!QFileInfo::exists(translatorFile(home, QStringLiteral("RESRKSP.DAT"))));
    QCOMPARE(QDir(home.file(QStringLiteral("errlog"))).entryList(QDir::Files).size(), 1);
    // The first response of the file names this document's office,
    // registration and arrival number: it was applied before the malformed one.
    QCOMPARE(status(home, kCar), QStringLiteral("05"));
    QCOMPARE(detail(home, QStringLiteral("nobc"), kCar, QStringLiteral("000123")).toString(), QStringLiteral("000101"));
}

// The run returns what the user is to see, in order: the reader's refusal
// first, then what the run says of the answers and its end, each as the
// system's box titled "Komunikasi" (the console shows them).
void TestEdiComm::runReturnsWhatItTellsInOrder()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    placeResponse(home, QStringLiteral("RESRKSP_baddate.DAT"));

    const Notices told = CommRun::RunCommunication();
    QCOMPARE(told.size(), 3);
    QVERIFY(told[0].text.startsWith(QStringLiteral("Respon RKSP/JKSP tidak dapat dibaca.\r\nRESRKSP.DAT, baris 8")));
    QCOMPARE(told[0].icon, int(MBoxIcon::Warning));
    QCOMPARE(told[1].text, QStringLiteral("Ada respon RKSP/JKSP diterima."));
    QCOMPARE(told[1].icon, int(MBoxIcon::Information));
    QCOMPARE(told[2].text, QStringLiteral("Proses komunikasi selesai."));
    for (const Notice& n : told) {
        QCOMPARE(n.box, Notice::Box::MBox);
        QCOMPARE(n.title, QStringLiteral("Komunikasi"));
        QCOMPARE(n.buttons, int(MBoxButtons::OK));
    }
}

// The run reads arrival responses through the reader the arrival family
// registered; without one the file waits for a later run, unread and untold.
void TestEdiComm::arrivalResponsesWaitForTheirReader_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 1") << 1;
    QTest::newRow("kind 2") << 2;
}

void TestEdiComm::arrivalResponsesWaitForTheirReader()
{
    QFETCH(int, kind);
    TestHome home;
    QVERIFY(install(home));
    QString path;
    if (kind == 1) {
        QVERIFY(!queuedRksp(home, 1).isEmpty());
        path = translatorFile(home, QStringLiteral("RESRKSP.FLT"));
    } else {
        addPartner(home);
        addDocument(home, kA, QStringLiteral("03"), QStringLiteral("S1"));
        writeAuthorities(home, "[answer]\nRKSP = none\n");
        path = placeResponse(home, QStringLiteral("RESRKSP_bc10.DAT"));
    }
    const QString car = kind == 1 ? kCar : kA;

    CommRun::setArrivalResponseReader({});
    Told runs;
    runs.add(CommRun::RunCommunication());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
    QVERIFY(status(home, car) != QLatin1String("05"));

    ResponseReader::registerWithCommRun();
    runs.clear();
    runs.add(CommRun::RunCommunication());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(runs.prompts().contains(QStringLiteral("Ada respon RKSP/JKSP diterima.")));
    QCOMPARE(status(home, car), QStringLiteral("05"));
}

// What both response readers keep of a file: how far it was applied, by its
// bytes (another file starts from its first response), and the copies in
// errlog/ under names that never overwrite each other.
void TestEdiComm::responseFileMarkAndErrlog()
{
    TestHome home;
    const QString key = QStringLiteral("test.applied");
    const QString file = home.file(QStringLiteral("TRENVIK/RESX.DAT"));
    const QString othersFile = QStringLiteral("/elsewhere/TRENVIK/RESX.DAT");
    QCOMPARE(ResponseFile::AppliedMark(key, file, "A\r\n").done(), 0);
    ResponseFile::AppliedMark(key, file, "A\r\n").set(2);
    QCOMPARE(ResponseFile::AppliedMark(key, file, "A\r\n").done(), 2);
    QCOMPARE(ResponseFile::AppliedMark(key, file, "B\r\n").done(), 0);
    // Another program folder's file of the same name keeps its own mark.
    ResponseFile::AppliedMark(key, othersFile, "C\r\n").set(1);
    QCOMPARE(ResponseFile::AppliedMark(key, file, "A\r\n").done(), 2);
    // A mark an older program kept under the key alone.
    home.exec(QStringLiteral("INSERT INTO kav_meta (key, value) VALUES (?, ?)"),
              {key, QString::fromLatin1(QCryptographicHash::hash("D\r\n", QCryptographicHash::Sha256).toHex())
                       + QStringLiteral(":3")});
    QCOMPARE(ResponseFile::AppliedMark(key, home.file(QStringLiteral("RESY.DAT")), "D\r\n").done(), 3);

    const QString path = home.file(QStringLiteral("RESX.DAT"));
    QVERIFY(!ResponseFile::Read(path).found);
    writeFile(path, "R1\r\n");
    const ResponseFile::Content c = ResponseFile::Read(path);
    QVERIFY(c.found && c.error.isEmpty());
    QCOMPARE(c.name, QStringLiteral("RESX.DAT"));
    QCOMPARE(c.bytes, QByteArray("R1\r\n"));

    const QString kept = ResponseFile::KeepInErrlog(path);
    QVERIFY2(kept.startsWith(home.file(QStringLiteral("errlog/RESX-"))) && kept.endsWith(QLatin1String(".DAT")),
             qPrintable(kept));
    QVERIFY(!QFileInfo::exists(path));
    const QString part = ResponseFile::WriteToErrlog(path, "R2\r\n");
    QVERIFY(!part.isEmpty() && part != kept);
    QCOMPARE(ResponseFile::Read(kept).bytes, QByteArray("R1\r\n"));
    QCOMPARE(ResponseFile::Read(part).bytes, QByteArray("R2\r\n"));
}

void TestEdiComm::cutResponseFileIsReportedWhole()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    // A response file left from before, cut inside its BC 1.0 number.
    const QByteArray bc10 = response(kCar, QStringLiteral("000010"));
    placeBytes(home, bc10.left(bc10.indexOf("RES00701") + 21));

    Told runs;
    runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    QCOMPARE(runs.count(), 1);
    QVERIFY2(runs.last().text.startsWith(QStringLiteral("Respon RKSP/JKSP tidak dapat dibaca.\r\nRESRKSP.DAT, baris 4: "
                                                            "baris terpotong (tanpa akhir baris), file tidak lengkap.\r\n"
                                                            "Tidak ada respon dari file ini yang diproses. File respon disimpan di ")
                                                 + home.file(QStringLiteral("errlog"))),
             qPrintable(runs.last().text));
    QVERIFY(!QFileInfo::exists(translatorFile(home, QStringLiteral("RESRKSP.DAT"))));
    QVERIFY(detail(home, QStringLiteral("nobc"), kCar, QStringLiteral("000123")).isNull());
    QVERIFY(status(home, kCar) != QStringLiteral("05"));
}

void TestEdiComm::missingSupportFiles()
{
    TestHome home;
    QVERIFY(install(home));
    QVERIFY(QFile::remove(home.file(QStringLiteral("ext/STDXtrac.EXT"))));
    Told runs;
    runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Tidak ditemukan file pendukung komunikasi.")});
    QCOMPARE(runs.last().title, QStringLiteral("Informasi"));
    QVERIFY(!QFileInfo::exists(translatorFile(home, QStringLiteral("STDCOM.STA"))));
}

void TestEdiComm::otherKindDoesNothing()
{
    TestHome home;
    QVERIFY(install(home));
    setKind(home, QStringLiteral("01"));
    Told runs;
    runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    QCOMPARE(runs.count(), 0);
    QVERIFY(!QFileInfo::exists(translatorFile(home, QStringLiteral("STDCOM.STA"))));
}

void TestEdiComm::silentFailure()
{
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    writeAuthorities(home, "[fail]\nconnect = 2\n");
    Told runs;
    runs.add(CommRun::RunCommunication(CommRun::Prompts::Quiet));
    QCOMPARE(runs.count(), 0);
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), 0);
}

void TestEdiComm::killedRunLosesNoStatus_data()
{
    QTest::addColumn<QString>("point");
    // Killed with the translator's log read but not applied, and just after
    // it was applied.
    QTest::newRow("log read") << QStringLiteral("commrun.log-read");
    QTest::newRow("log applied") << QStringLiteral("commrun.applied");
}

void TestEdiComm::killedRunLosesNoStatus()
{
    QFETCH(QString, point);
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");

    const HelperRun killed = killAt(home, point, 1, {QStringLiteral("commrun")});
    QVERIFY2(killed.crashed, qPrintable(killed.out));

    // The translator reports the message once; the next run still moves the
    // document and logs it as sent, exactly once.
    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
    QCOMPARE(status(home, kCar), QStringLiteral("03"));
    QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-01-15|SENT")});
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), 2);
}

// Two copies of the program, each in its own program folder with its own
// translator, on one database. This copy's run applied its log, which stays
// in its translator folder until its next run; the other copy's run applies
// its own log meanwhile. This copy's next run does not take its own log,
// applied already, for the log of an unfinished run: no status line is
// applied twice, no communication entry is added for it.
void TestEdiComm::twoCopiesApplyEachTheirOwnLogOnce()
{
    TestHome home;
    QVERIFY(install(home));
    const QString snrf = queuedRksp(home, 2);
    QVERIFY(!snrf.isEmpty());
    writeAuthorities(home, "[answer]\nRKSP = none\n");
    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(status(home, kCar), QStringLiteral("03"));
    const QStringList sent{QStringLiteral("0|RKSP|000123|2024-01-15|SENT")};
    QCOMPARE(logLines(home), sent);

    QTemporaryDir other;
    QVERIFY(other.isValid());
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), other.path()});
    QVERIFY(p.waitForFinished(20000) && p.exitCode() == 0);
    writeFile(QDir(other.path()).filePath(QStringLiteral("TRENVIK/authorities.ini")), "[answer]\nRKSP = none\n");
    ProgramFolder::setOverride(other.path());
    runs.add(CommRun::RunCommunication());
    ProgramFolder::setOverride(home.path());
    const int entries = count(home, QStringLiteral("tblHeaderKom"));

    runs.clear();
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
    QCOMPARE(logLines(home), sent);
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), entries + 1);
}

// Two copies of the program on one database whose translator folder (a
// setting of the database) is one folder. While the other copy's translator
// has written its log and not yet ended, this copy's run is refused with the
// reason and touches nothing: it neither applies that log as left over nor
// deletes it, and its own translator does not write over it. The other
// copy's run then applies its log once.
void TestEdiComm::twoCopiesSharingATranslatorFolderRunOneAtATime()
{
    TestHome home;
    leasedLineKindOne(home);
    const QString shared = home.file(QStringLiteral("SHARED"));
    QVERIFY(QDir().mkpath(shared));
    home.exec(QStringLiteral("UPDATE tblSetting SET korvudir = ?"), {shared});
    addDocument(home, kCar, QStringLiteral("02"), QStringLiteral("S1"));
    OtherCopyProcess other(home);
    for (const QString& folder : {home.path(), other.folder()})
        for (const QString& script : {QStringLiteral("CONNECT.ESP"), QStringLiteral("STDXTRAC.ESP")})
            writeFile(QDir(folder).filePath(script), "RUN\r\n");
    // The translator: the communication writes its log and status; the run
    // that finds "hold" waits for "go" before it ends. Extracts find nothing.
    const QString esp = QDir(shared).filePath(QStringLiteral("esp"));
    writeFile(esp, "#!/bin/sh\n"
                   "[ -n \"$4\" ] && exit 0\n"
                   "printf 'TRENVIK\\\\OUT S1 DOKRKSP 11/12/2026 10:15:30 SENT\\\\X\\r\\n' > CONNECT.LOG\n"
                   "printf '0\\r\\n' > CONNECT.STA\n"
                   "if [ -f hold ]; then rm -f hold; : > held; n=0\n"
                   "  while [ ! -f go ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done; fi\n");
    QVERIFY(QFile::setPermissions(esp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    writeFile(QDir(shared).filePath(QStringLiteral("hold")), "");

    QProcess copy;
    copy.start(QStringLiteral(OTHER_COPY), {other.folder(), QStringLiteral("comm-run")});
    // The other copy's run ends also when a check below fails.
    const QString go = QDir(shared).filePath(QStringLiteral("go"));
    const auto letGo = qScopeGuard([&] {
        writeFile(go, "");
        copy.waitForFinished(30000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QDir(shared).filePath(QStringLiteral("held"))), 20000);

    Told runs;
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.count(), 1);
    QVERIFY2(runs.last().text.startsWith(QStringLiteral("Komunikasi sedang dijalankan oleh program lain pada folder translator ")),
             qPrintable(runs.last().text));
    QCOMPARE(status(home, kCar), QStringLiteral("02"));
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), 0);
    QVERIFY(QFileInfo::exists(QDir(shared).filePath(QStringLiteral("CONNECT.LOG"))));

    writeFile(go, "");
    QVERIFY(copy.waitForFinished(30000));
    QCOMPARE(copy.exitCode(), 0);
    QCOMPARE(status(home, kCar), QStringLiteral("03"));
    QCOMPARE(count(home, QStringLiteral("tblHeaderKom")), 1);
    QCOMPARE(logLines(home), QStringList{QStringLiteral("0|RKSP|000123|2024-01-15|SENT")});

    // The folder is free again once that run has ended.
    runs.clear();
    runs.add(CommRun::RunCommunication());
    QCOMPARE(runs.prompts(), QStringList{QStringLiteral("Proses komunikasi selesai.")});
}

// A status line that named no document yet is kept to be tried again. The
// reference is its translator's: another copy of the program on this
// database (its own translator folder, whose translator numbers its own
// messages) may give the same reference to another document. That copy's
// runs leave the line alone; the line still waits for a document of the
// translator that wrote it.
void TestEdiComm::keptLineWaitsForItsOwnTranslatorsDocument()
{
    TestHome home;
    QVERIFY(install(home));
    addPartner(home);
    writeFile(translatorFile(home, QStringLiteral("STDCOM.LOG")),
              "KPPBC TPK;S9;DOKRKSP;11/12/2026;10:15:30.00;ERRORS\r\n");
    Told runs;
    runs.add(CommRun::RunCommunication());
    QVERIFY2(runs.prompts().join(u'|').contains(QStringLiteral("dicoba lagi")), qPrintable(runs.prompts().join(u'|')));

    QTemporaryDir other;
    QVERIFY(other.isValid());
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), other.path()});
    QVERIFY(p.waitForFinished(20000) && p.exitCode() == 0);
    addDocument(home, kB, QStringLiteral("02"), QStringLiteral("S9"));
    ProgramFolder::setOverride(other.path());
    runs.add(CommRun::RunCommunication());
    ProgramFolder::setOverride(home.path());
    QCOMPARE(status(home, kB), QStringLiteral("02"));

    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {kB});
    addDocument(home, kA, QStringLiteral("02"), QStringLiteral("S9"));
    runs.add(CommRun::RunCommunication());
    QCOMPARE(status(home, kA), QStringLiteral("99"));
}

QTEST_GUILESS_MAIN(TestEdiComm)
#include "test_edi_comm.moc"
