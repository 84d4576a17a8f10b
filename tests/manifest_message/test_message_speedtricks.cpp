// The manifest message DOKMANIF.FLT formed with each speed trick under it
// turned off (the allocator left alone): the same bytes as with every trick
// on.
#include "common/data/settings.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/message/manifestmessagefile.h"
#include "platform/database.h"
#include "platform/keptmemory.h"
#include "platform/speedtricks.h"
#include "everytrickon.h"
#include "testhome.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {
// Every row addLongManifest inserts for the manifest carries this key, and messageBytes looks the
// header up by it.
const QString kCar = QStringLiteral("04030012345620240301000001");

// Pos enough for a message formed in several runs (three groups, a run
// opening in the middle of one), each with a container, an HS row and a
// document, texts beyond ASCII and Nulls among them.
void addLongManifest(TestHome& h, int posCount)
{
    h.addSettingsRow();
    h.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'EDI001')"));
    h.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'PT AGEN SATU', 'BUDI')"));
    // Only the key and the BL and container totals are bound: each pos brings one BL and one
    // container, so both totals equal posCount.
    h.exec(QStringLiteral(
               "INSERT INTO tblInManHeader (car, status, lengkap, kdkpbc, kdmoang, nmangk, regkapal, novoy, voyflag, "
               "kodeagen, pelmuat, pelbkr, kade, pelakhir, pelnext, tgtiba, jamtiba, nobc10, tgbc10, idpguna, npwppguna, "
               "namapguna, almtpguna, hjmlbl, hjmlcont, hbruto, hvolume, hjmlkemas, nihil, description) "
               "VALUES (?, '01', -1, '040300', '1', 'KM CONTOH', 'R0001', 'V01', 'ID', 'AG1', 'SGSIN', 'IDTPP', 'K12', "
               "'MYPKG', 'IDSUB', '02/03/2024', '10:30', '000123', '01/03/2024', '5', '012345678901234', "
               "'PT AGEN SATU', 'JL SATU 1', ?, ?, 1500.5, 20.25, 40, 0, 'Muatan umum')"),
           {kCar, posCount, posCount});
    Transaction t;
    for (int k = 1; k <= posCount; ++k) {
        // Integer division sets the bounds: with 480 pos, 1 to 160 go to 01I, 161 to 240 to 02I
        // and 241 to 480 to 03I, so the groups differ in size.
        const QString group = k <= posCount / 3 ? QStringLiteral("01I") : k <= posCount / 2 ? QStringLiteral("02I")
                                                                                          : QStringLiteral("03I");
        // Numbering runs on across the groups, and the zero padding (7 gives 0007) keeps text
        // order equal to number order up to 9999.
        const QString nopos = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        // Every 7th shipper name has a letter beyond ASCII and every 5th pos has Null marks, bound
        // as a typed Null rather than an empty string; k = 35 is the first with both. The weights
        // follow k too: pos 7 gets 70.875 and 3.5.
        h.exec(QStringLiteral(
                   "INSERT INTO tblInManDetil (car, kdgrup, nopos, nobl, tgbl, console, \"except\", dpelmuat, kpbcmuat, "
                   "dpelbkr, kpbcbkr, mothervessel, voyage, nmshipper, alshipper, nmconsg, alconsg, nmnotify, "
                   "alnotify, jnkemas, merkkemas, jmlcont, jmlkemas, bruto, volume) VALUES (?, ?, ?, ?, '15/02/2024', "
                   "'-', '-', 'SGSIN', 'SGSIN', 'IDTPP', 'IDTPP', 'MV INDUK', 'M01', ?, 'JL KIRIM 1 SINGAPORE', "
                   "'PT TERIMA', 'JL TERIMA 2 JAKARTA', 'PT TERIMA', 'JL TERIMA 2 JAKARTA', 'CT', ?, 1, ?, ?, ?)"),
               {kCar, group, nopos, QStringLiteral("BL") + group + nopos,
                k % 7 ? QStringLiteral("PT KIRIM %1").arg(k) : QStringLiteral("PT KIRIM \u00C9TOILE %1").arg(k),
                k % 5 ? QVariant(QStringLiteral("MARKS %1").arg(k)) : QVariant(QMetaType(QMetaType::QString)), k,
                10.125 * k, 0.5 * k});
        h.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont, ukcont, tipecont, sealnum) "
                              "VALUES (?, ?, ?, ?, '40', ?, ?)"),
               {kCar, group, nopos, QStringLiteral("MANU%1").arg(k, 7, 10, QLatin1Char('0')), k % 2 ? "F" : "L",
                QStringLiteral("S%1").arg(k)});
        // This table calls its column pos, not nopos, but it takes the same padded number.
        h.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES (?, ?, ?, ?, ?)"),
               {kCar, group, nopos, QStringLiteral("84%1").arg(k, 8, 10, QLatin1Char('0')),
                QStringLiteral("Barang %1 caf\u00E9").arg(k)});
        h.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, dokkode, dokkpbc, dokno, doktg) "
                              "VALUES (?, ?, ?, ?, '040300', ?, '2024-02-22')"),
               {kCar, group, nopos, QString::number(k % 6), QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'))});
    }
    t.commit();
}

// The message's bytes as the program forms them: its rows read, its memory
// kept while it is formed, its pos in as many runs as suit it.
QByteArray messageBytes()
{
    // Needs a name: an unnamed temporary would end at this semicolon, while this one lasts until
    // the bytes are returned. Each call makes its own, so the second call's is made with the
    // switch already set.
    const KeptMemory kept;
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kCar});
    if (!hq.next())
        return {};
    ManifestMessage::Request r;
    r.car = kCar;
    // A fixed clock, used for o.built as well, so that two calls cannot differ by the time at
    // which they ran.
    r.now = QDateTime(QDate(2024, 3, 10), QTime(9, 5));
    ManifestMessageFile::Options o;
    o.recipient = QStringLiteral("EDI001");
    o.notifier = QStringLiteral("BUDI-");
    o.built = r.now;
    o.diskette = true;
    return ManifestMessageFile::Bytes(ManifestMessage::LoadData(r, hq.record()), o);
}
}  // namespace

class TestMessageSpeedTricks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the slot with the _data suffix first, then runs the test once for each row it
    // added.
    void sameBytesWithoutEachTrick_data();
    void sameBytesWithoutEachTrick();
};

void TestMessageSpeedTricks::sameBytesWithoutEachTrick_data()
{
    // A list, so one row can turn several tricks off together; the enum values travel as int and
    // are cast back in the test.
    QTest::addColumn<QList<int>>("off");  // SpeedTricks
    QTest::newRow("allocator alone") << QList<int>{int(SpeedTrick::KeptMemory)};
}

void TestMessageSpeedTricks::sameBytesWithoutEachTrick()
{
    QFETCH(const QList<int>, off);
    const EveryTrickOn on;
    TestHome h;
    constexpr int kPos = 480;
    addLongManifest(h, kPos);
    // The reference is formed before any switch is set, and nothing writes to the database between
    // the two calls.
    const QByteArray with = messageBytes();
    // These three checks keep the comparison from passing on two equally empty or cut-off
    // messages, such as the empty array messageBytes returns when it finds no header.
    QVERIFY(with.count("\r\nDCAR0301") >= kPos);
    // One byte for the letter; UTF-8 would have put C3 89 here and failed.
    QVERIFY(with.contains("\xC9TOILE"));  // Windows-1252
    QVERIFY(with.endsWith("UNZ00101\r\n"));
    for (int t : off)
        qputenv(SpeedTricks::switchOf(SpeedTrick(t)), "1");
    const QByteArray without = messageBytes();
    // Unset before comparing: a failed QCOMPARE or QVERIFY returns at once and would leave the
    // switch set for whatever runs next in this process.
    for (int t : off)
        qunsetenv(SpeedTricks::switchOf(SpeedTrick(t)));
    // Sizes go first because a mismatch there reports both numbers, whereas the QVERIFY below says
    // only that the bytes differ.
    QCOMPARE(without.size(), with.size());
    QVERIFY(without == with);
}

QTEST_GUILESS_MAIN(TestMessageSpeedTricks)
#include "test_message_speedtricks.moc"
