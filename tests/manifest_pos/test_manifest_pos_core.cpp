/*
 * Runs the manifest core against real SQL tables: saving, numbering, deleting and totalling pos
 * rows, splitting them, and keeping their HS codes, containers, documents and history in step. A
 * database test builds its own TestHome, seeds rows through the helpers below or by plain SQL,
 * calls the function under test and then reads the tables back, so what is stored is judged as
 * well as what is returned. Two outcomes are kept apart throughout: a refusal by rule comes back
 * as a text or an enum value, while a failing statement throws KavError and must leave the tables
 * as they were. The remaining tests feed pure functions and value classes directly and open no
 * database.
 */
#include "testhome.h"

#include "manifest/detail/containercheck.h"
#include "manifest/detail/detil1.h"
#include "manifest/detail/detil2.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/kontainer.h"
#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/detail/manifestcontainers.h"
#include "manifest/detail/manifestdocuments.h"
#include "manifest/detail/manifesths.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/detail/manifestsplit.h"
#include "manifest/message/manifestmessagefile.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestgroups.h"
#include "platform/database.h"
#include "platform/onerow.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// The two cars differ in their last digits. kOther stands in the tables as a neighbour of kCar, so
// a statement that forgets its car condition shows up as a changed or counted row of the other
// manifest.
const QString kCar = QStringLiteral("04030012345620240301000001");
const QString kOther = QStringLiteral("04030012345620240302000002");
// These are filled during static initialization, before main and before a TestHome exists, so
// ManifestTables::of must work here without an open database.
const ManifestTables kIn = ManifestTables::of(ManifestDirection::Inward);
const ManifestTables kOut = ManifestTables::of(ManifestDirection::Outward);

// nihil and lengkap start at -1 so that a test can see them written: adding a pos turns nihil to
// 0, and totals over no pos rows turn lengkap to 0. The default status "00" is one at which adding
// and deleting are admitted. The table name goes in through arg because SQL cannot bind an
// identifier.
void addHeader(TestHome& home, const QString& table, const QString& car, const QString& status = QStringLiteral("00"))
{
    home.exec(QStringLiteral("INSERT INTO %1 (car, status, nihil, lengkap) VALUES (?, ?, -1, -1)").arg(table), {car, status});
}

// Writes the row straight into the inward table, past the checks of SavePos, so a test can also
// store what SavePos would refuse, such as a second row of the same key. The amounts are fixed at
// 1, 0.1 and 0.2, which the totals tests rely on: four counted rows must give 4, 0.4 and 0.8.
void addPos(TestHome& home, const QString& car, const QString& group, const QString& nopos, const QString& subpos = QString(),
            double npecah = 0, const QString& subsubpos = QString())
{
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, npecah, jmlkemas, bruto, "
                             "volume, gjmbl) VALUES (?, ?, ?, ?, ?, ?, 1, 0.1, 0.2, 0)"),
              {car, group, nopos, subpos, subsubpos, npecah});
}

// A pos with one HS row, one container and one document, all under its key.
void addPosWithRows(TestHome& home, const QString& car, const QString& group, const QString& nopos,
                    const QString& subpos = QString(), double npecah = 0)
{
    addPos(home, car, group, nopos, subpos, npecah);
    // The HS table calls its number column pos where the other three tables say nopos. The mark is
    // built from the number the row was born with and is not touched by renumbering, so
    // "0003/=HS0004" reads as: the row made for 0004 now stands at 0003.
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs) VALUES (?, ?, ?, ?, '', ?)"),
              {car, group, nopos, subpos, QStringLiteral("HS") + nopos + subpos});
    home.exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
                             "VALUES (?, ?, ?, ?, '', ?)"),
              {car, group, nopos, subpos, QStringLiteral("CONT") + nopos + subpos});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokno) "
                             "VALUES (?, ?, ?, ?, '', ?)"),
              {car, group, nopos, subpos, QStringLiteral("DOK") + nopos + subpos});
}

// "nopos/subpos" of a table's rows of a group, in order, with the mark each
// row was made with (its HS code, container or document number).
QStringList rows(TestHome& /*home*/, const QString& table, const QString& posColumn, const QString& mark,
                 const QString& car = kCar, const QString& group = QStringLiteral("01I"))
{
    // The mark is put into the statement as SQL, not bound, so callers may pass an expression:
    // "''" for no mark at all, or "hs || ':' || description" for two columns in one. ifnull lets a
    // missing subpos print like an empty one. The order is by number and then subpos, which makes
    // the lists comparable as a whole.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT %2, ifnull(subpos, ''), %3 FROM %1 WHERE car = ? AND kdgrup = ? "
                                                "ORDER BY %2, subpos")
                                     .arg(table, posColumn, mark),
                                 {car, group});
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + u'/' + q.value(1).toString() + u'=' + q.value(2).toString();
    return out;
}

// Group and car come last and default to the same values as in rows(), so a plain key("0003") and
// a plain rows() call speak of the same group of the same manifest.
ManifestPosKey key(const QString& nopos, const QString& subpos = QString(), const QString& subsubpos = QString(),
                   const QString& group = QStringLiteral("01I"), const QString& car = kCar)
{
    return {car, group, nopos, subpos, subsubpos};
}
}

// Qt Test runs the private slots in the order they are declared and pairs a slot with the _data
// slot of the same name, which feeds it one row at a time. The class has no data members, so
// nothing carries over from one test to the next through it.
class TestManifestPosCore : public QObject
{
    Q_OBJECT
private slots:
    void containerTwinsAreTwoRows();
    void blankNewPosDefaults_data();
    void blankNewPosDefaults();
    void partialShipmentAndParties();
    void changeKeepsKeyAndWritesHistoryOnce();
    void saveRefusals();
    void saveWritesOnePosRowOrNone();
    void saveFailureWritesNothing();
    void nextNumber_data();
    void nextNumber();
    void nextNumberRefusedAfter9999();
    void nextNumberReadFailureThrows();
    void deleteClosesUpEveryTable();
    void deleteFailureKeepsAllRows();
    void deleteSplitParentTakesItsParts();
    void deletePartLowersParentOnly();
    void deleteRefusedByStoredStatus();
    void deleteByValueNotText();
    void deleteTakesTheRowsOfAPosStoredWithBlanks_data();
    void deleteTakesTheRowsOfAPosStoredWithBlanks();
    void hsWindowFindsCodesStoredUnderTheNumberWithBlanks_data();
    void hsWindowFindsCodesStoredUnderTheNumberWithBlanks();
    void totalsWithSplitPos();
    void totalsCountASplitPosOnce();
    void totalsOfEmptyManifest();
    void totalsBlCountWithout16BitOverflow();
    void containerCount();
    void containerTexts();
    void containerChangesAndHistory();
    void checkDigit_data();
    void checkDigit();
    void checkButtonAction_data();
    void checkButtonAction();
    void resetForResend_data();
    void resetForResend();
    void queuedMessageOutlivesDroppedAnswers_data();
    void queuedMessageOutlivesDroppedAnswers();
    void valueCollections();
    void sharedChildNodes();
};

// The direction travels as an int and is cast back after QFETCH, so the enum needs no metatype
// declaration. The same group 08X marks a different header column per direction, g06i inward and
// g08x outward; the third row covers a group for which no flag is expected.
void TestManifestPosCore::blankNewPosDefaults_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("flag");
    QTest::newRow("inward 08X sets g06i") << int(ManifestDirection::Inward) << "08X" << "g06i";
    QTest::newRow("outward 08X sets g08x") << int(ManifestDirection::Outward) << "08X" << "g08x";
    QTest::newRow("outward 01I sets none") << int(ManifestDirection::Outward) << "01I" << "";
}

// Saves an entry nobody has typed into. ManifestPos::columns turns the PosEntry into column
// values, defaults included, and SavePos writes them under the key; an empty return text means the
// row was saved.
void TestManifestPosCore::blankNewPosDefaults()
{
    QFETCH(int, direction);
    QFETCH(QString, group);
    QFETCH(QString, flag);
    TestHome home;
    const auto dir = ManifestDirection(direction);
    const ManifestTables t = ManifestTables::of(dir);
    // The header has to be there first: SavePos refuses a new pos of a car that has none, and
    // nihil, the group flag and the totals are all read from it below.
    addHeader(home, t.tblHeader, kCar);
    // A fixed day keeps the defaults predictable, and 13 cannot be a month, so a swap of day and
    // month in the stored dates could not go unnoticed.
    const QDate today(2026, 12, 13);
    const QString none = ManifestPos::SavePos(
        {dir, key(QStringLiteral("0001"), {}, {}, group), true, ManifestPos::columns(PosEntry{}, dir, today), "AG1", today});
    QCOMPARE(none, QString());

    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(t.tblDetil), {kCar});
    QVERIFY(q.next());
    // Reads from the row the query stands on, so it may be called only after next() has succeeded
    // and before finish().
    auto v = [&q](const char* c) { return q.value(QLatin1String(c)); };
    QCOMPARE(v("mothervessel").toString(), QStringLiteral("-"));
    QCOMPARE(v("tgbl").toString(), QStringLiteral("13/12/2026"));
    QCOMPARE(v("mtgbl").toString(), QStringLiteral("13/12/2026"));
    // Two kinds of blank default are told apart here: the party texts are stored as one blank, the
    // four columns after them as a dash. Neither is an empty text or Null, so a reader comparing
    // with '' would miss them.
    for (const char* c : {"dpelbkr", "nmshipper", "alshipper", "nmconsg", "alconsg", "nmnotify", "alnotify"})
        QCOMPARE(v(c).toString(), QStringLiteral(" "));
    for (const char* c : {"urbrg", "merkkemas", "console", "except"})
        QCOMPARE(v(c).toString(), QStringLiteral("-"));
    QCOMPARE(v("pjnskemas").toString(), QString());
    // Amounts left empty in the entry are stored so that they read as 0, and npecah 0 means the
    // new pos is not split.
    for (const char* c : {"mjmlkemas", "pjmlkemas", "pjmlcont", "mjmlcont", "jmlcont", "bruto", "volume", "npecah"})
        QCOMPARE(v(c).toDouble(), 0.0);
    QCOMPARE(v("subpos").toString(), QString());
    QCOMPARE(v("kdgrup").toString(), group);
    // Outward rows carry the customs document columns (empty); inward rows not.
    QCOMPARE(v("nodokasal").isNull(), dir == ManifestDirection::Inward);
    // The query was stepped just once, so its statement is still open; finish() ends the read
    // before the next statements run on the same database.
    q.finish();

    // addHeader wrote -1, so the 0 comes from the save itself: a manifest that has received a pos
    // is no longer nihil.
    QCOMPARE(home.scalar(QStringLiteral("SELECT nihil FROM %1").arg(t.tblHeader)).toInt(), 0);
    // The flag holds -1 for yes. The row without a flag name skips this check, as there would be
    // no column to select.
    if (!flag.isEmpty())
        QCOMPARE(home.scalar(QStringLiteral("SELECT %1 FROM %2").arg(flag, t.tblHeader)).toInt(), -1);
    // The totals follow at once: one pos row.
    QCOMPARE(home.scalar(QStringLiteral("SELECT hjmlbl FROM %1").arg(t.tblHeader)).toInt(), 1);
}

void TestManifestPosCore::partialShipmentAndParties()
{
    // Only the translation from typed texts to column values is tested here. columns gets all it
    // needs from the entry, the direction and the day, so no TestHome is made.
    PosEntry e;
    e.partial = true;
    // The comma groups thousands and the point marks decimals: "1,200" must come out as 1200 and
    // "1,234.5" further down as 1234.5. Reading the comma as a decimal sign would give 1.2.
    e.partialTot = QStringLiteral("1,200");
    e.partialCTot = QStringLiteral("1,003");
    e.pjnskemas = QStringLiteral("ct");
    // This 99 is a decoy while partial is ticked: the total from partialTot wins and jmlkemas
    // becomes 1200. The goods of this shipment, partialG, go to pjmlkemas as 400.
    e.jmlkemas = QStringLiteral("99");
    e.partialG = QStringLiteral("400");
    e.nmshipper = QStringLiteral("  PT KIRIM  ");
    e.alshipper = QStringLiteral("  JL SATU  ");
    e.nmconsg = QStringLiteral(" PT TERIMA ");
    // The dates are typed in two notations, eight digits without separators and single digits with
    // slashes. Both are read day first and stored as 05/03/2019, padded with zeros.
    e.tgbl = QStringLiteral("05032019");
    e.mtgbl = QStringLiteral("5/3/2019");
    e.bruto = QStringLiteral("1,234.5");
    const QVariantMap c = ManifestPos::columns(e, ManifestDirection::Inward, QDate(2026, 1, 1));
    QCOMPARE(c.value("jmlkemas").toDouble(), 1200.0);
    QCOMPARE(c.value("jmlcont").toDouble(), 1003.0);
    // One typed kind feeds two columns: jnkemas gets it in upper case, pjnskemas keeps it as
    // typed.
    QCOMPARE(c.value("jnkemas").toString(), QStringLiteral("CT"));
    QCOMPARE(c.value("pjnskemas").toString(), QStringLiteral("ct"));
    QCOMPARE(c.value("pjmlkemas").toDouble(), 400.0);
    QCOMPARE(c.value("except").toString(), QStringLiteral("E"));
    // nmshipper keeps its outer blanks while alshipper and nmconsg lose theirs. The difference is
    // fixed on purpose by these three lines, so a common trim for the party texts would fail here.
    QCOMPARE(c.value("nmshipper").toString(), QStringLiteral("  PT KIRIM  "));
    QCOMPARE(c.value("alshipper").toString(), QStringLiteral("JL SATU"));
    QCOMPARE(c.value("nmconsg").toString(), QStringLiteral("PT TERIMA"));
    QCOMPARE(c.value("tgbl").toString(), QStringLiteral("05/03/2019"));
    QCOMPARE(c.value("mtgbl").toString(), QStringLiteral("05/03/2019"));
    QCOMPARE(c.value("bruto").toDouble(), 1234.5);
    // For an inward manifest the key must be absent from the map, not merely empty. The outward
    // map below does contain it, with an empty value.
    QVERIFY(!c.contains("nodokasal"));

    // Without the tick the kind of the partial boxes is not kept, their counts are.
    e.partial = false;
    const QVariantMap whole = ManifestPos::columns(e, ManifestDirection::Outward, QDate(2026, 1, 1));
    QCOMPARE(whole.value("pjnskemas").toString(), QString());
    QCOMPARE(whole.value("pjmlkemas").toDouble(), 400.0);
    // partialTot still holds "1,200" at this point, yet the column now comes from the entry's own
    // jmlkemas, 99. The tick alone decides which of the two is used.
    QCOMPARE(whole.value("jmlkemas").toDouble(), 99.0);
    QCOMPARE(whole.value("nodokasal").toString(), QString());
}

void TestManifestPosCore::changeKeepsKeyAndWritesHistoryOnce()
{
    // Shows when a change leaves a copy of the old row in the history table. Two manifests hold
    // the same pos number at different statuses, and of three changes made to them just one may be
    // copied.
    TestHome home;
    // The status decides about the copy: the manifest at 21 gets one, the one at 31 is changed
    // without.
    addHeader(home, kIn.tblHeader, kCar, QStringLiteral("21"));
    addHeader(home, kIn.tblHeader, kOther, QStringLiteral("31"));
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"));
    addPos(home, kOther, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"));
    // Together with nobl and nmshipper, which addPos never fills, these Nulls give the copy
    // something to normalise; the quote() and typeof() check below tells a blank, a 0 and a Null
    // apart.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET npecah = NULL, gjmbl = NULL, jmlcont = NULL"));
    // Just one field is typed, but columns fills in the others with their defaults, so the saves
    // below rewrite the pos completely and not only its nobl.
    PosEntry e;
    e.nobl = QStringLiteral("BL-NEW");
    const QDate today(2026, 12, 13);
    const auto cols = ManifestPos::columns(e, ManifestDirection::Inward, today);
    // A change with nothing edited writes nothing and copies nothing.
    QCOMPARE(ManifestPos::SavePos({ManifestDirection::Inward, key("0001", "01"), false, {}, "AG1", today}), QString());
    QCOMPARE(home.scalar("SELECT count(*) FROM tblhisInmanDetil").toInt(), 0);
    QVERIFY(home.scalar("SELECT flagubah FROM tblInManDetil WHERE car = ?", {kCar}).isNull());
    // The same change is saved twice. The first save copies the row and sets flagubah to 1; the
    // second finds a row already changed and must not copy it again, or the history would show the
    // changed text as if it were the original.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(ManifestPos::SavePos({ManifestDirection::Inward, key("0001", "01"), false, cols, "AG1", today}), QString());
    QCOMPARE(ManifestPos::SavePos({ManifestDirection::Inward, key("0001", "01", {}, "01I", kOther), false, cols, "AG1", today}),
             QString());

    QCOMPARE(home.scalar("SELECT count(*) FROM tblhisInmanDetil").toInt(), 1);
    // The copy holds the row as it stood before the change, a missing npecah
    // as 0, a missing text as one blank; a missing number stays missing.
    QCOMPARE(home.scalar("SELECT \"Date\" || '|' || \"user\" || '|' || quote(nobl) || '|' || npecah || '|' || subpos || '|' "
                         "|| quote(nmshipper) || '|' || typeof(jmlcont) FROM tblhisInmanDetil")
                 .toString(),
             QStringLiteral("13122026|AG1|' '|0.0|01|' '|null"));
    // The earlier save with no columns left flagubah Null, so the 1 was set by the real change.
    QCOMPARE(home.scalar("SELECT flagubah FROM tblInManDetil WHERE car = ?", {kCar}).toString(), QStringLiteral("1"));
    // Joined, the text reads "BL-NEW" + "01" + "0001": the new nobl went in while subpos and
    // nopos, parts of the key, stayed as they were.
    QCOMPARE(home.scalar("SELECT nobl || subpos || nopos FROM tblInManDetil WHERE car = ?", {kCar}).toString(),
             QStringLiteral("BL-NEW010001"));
    // A change never touches nihil.
    QCOMPARE(home.scalar("SELECT nihil FROM tblInManHeader WHERE car = ?", {kCar}).toInt(), -1);
}

// Two rows under one pos key (an older database's, or an upload's): the
// page is one pos, and a save that would write over both is refused whole.
void TestManifestPosCore::saveWritesOnePosRowOrNone()
{
    // SavePos finds its row by the pos key, which cannot tell these two rows apart. The rule
    // tested is all or nothing: more than one match is an error, not a double update.
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"));
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"));
    // Gives the twins different texts, BL-1 and BL-2, so that an overwritten row could be
    // recognised.
    home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = 'BL-' || id"));
    PosEntry e;
    e.nobl = QStringLiteral("BL-NEW");
    const QDate today(2026, 12, 13);
    const auto cols = ManifestPos::columns(e, ManifestDirection::Inward, today);
    // A plain try block is used because the error number matters too: another KavError, a failing
    // statement for instance, must not pass for the refusal of two rows. QFAIL leaves the function
    // if the save returns.
    try {
        ManifestPos::SavePos({ManifestDirection::Inward, key("0001"), false, cols, "AG1", today});
        QFAIL("two rows written as one pos");
    } catch (const KavError& e) {
        QCOMPARE(e.number(), OneRow::kErrNotOneRow);
    }
    // The inner SELECT sorts by id first, because group_concat by itself promises no order.
    QCOMPARE(home.scalar("SELECT group_concat(nobl, ',') FROM (SELECT nobl FROM tblInManDetil ORDER BY id)").toString(),
             QStringLiteral("BL-1,BL-2"));
    // One row left: it is saved.
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE id = 2"));
    QCOMPARE(ManifestPos::SavePos({ManifestDirection::Inward, key("0001"), false, cols, "AG1", today}), QString());
    QCOMPARE(home.scalar("SELECT nobl FROM tblInManDetil").toString(), QStringLiteral("BL-NEW"));
}

// Walks through the rules that turn a save down without an exception. The answer is a text for the
// user, and an empty one means saved, so the checks look for a non-empty text and for an unchanged
// number of rows.
void TestManifestPosCore::saveRefusals()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"));
    const QDate today(2026, 12, 13);
    const auto cols = ManifestPos::columns(PosEntry{}, ManifestDirection::Inward, today);
    // The columns stay the same for all calls, so a different outcome can only come from the key,
    // the adding flag or what the tables hold at that moment.
    auto save = [&](const ManifestPosKey& k, bool adding) {
        return ManifestPos::SavePos({ManifestDirection::Inward, k, adding, cols, "AG1", today});
    };
    QVERIFY(save(key("0001"), true).contains(QStringLiteral("sudah ada")));
    // A new number has to lie between 0001 and 9999: the empty number, 0000 and the five-digit
    // 10000 are turned down.
    QVERIFY(!save(key(""), true).isEmpty());
    QVERIFY(!save(key("0000"), true).isEmpty());
    QVERIFY(!save(key("10000"), true).isEmpty());
    QVERIFY(!save(key("0009"), false).isEmpty());  // gone meanwhile
    QVERIFY(!save(key("0002", {}, {}, "01I", kOther), true).isEmpty());  // no header
    // Still the one row from the start, so none of the six refused saves wrote anything.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 1);
    // A number another installation stored with blanks around it is taken:
    // typed again, it would be a second pos of that number.
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral(" 0005"));
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0006 "));
    // The number typed has no blank, the stored ones have one in front or behind, and both must
    // count as the same number. An exact text comparison would let a second 0005 in.
    QVERIFY(save(key("0005"), true).contains(QStringLiteral("sudah ada")));
    QVERIFY(save(key("0006"), true).contains(QStringLiteral("sudah ada")));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 3);
    // Clears the two rows for the part that follows. The trim is needed here as well, since
    // neither is stored as plain '0005' or '0006'.
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE trim(nopos) IN ('0005', '0006')"));

    // Queued since it was shown: no new pos, no change of a whole pos, nor of
    // a part of a split pos (the message holds it as it was built).
    home.exec("UPDATE tblInManHeader SET status = '02'");
    // Inserted by SQL, because at status 02 SavePos would not let the part in.
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("01"));
    QCOMPARE(save(key("0002"), true), QStringLiteral("Data Tidak Bisa Diubah"));
    QCOMPARE(save(key("0001"), false), QStringLiteral("Data Tidak Bisa Diubah"));
    QCOMPARE(save(key("0001", "01"), false), QStringLiteral("Data Tidak Bisa Diubah"));

    // Rejected ("05", "47") or failed ("99"): a whole pos is changed for the
    // correction, but no pos is added. Rejected as outward ("48"): only a part
    // of a split pos, as for the toolbar's "Ubah".
    for (const char* taken : {"05", "47", "99"}) {
        // Sets the status anew for each pair of saves. The accepted change comes first and the
        // refused addition second, which also shows that a granted correction does not open the
        // manifest for new numbers.
        home.exec("UPDATE tblInManHeader SET status = ?", {QLatin1String(taken)});
        QCOMPARE(save(key("0001"), false), QString());
        QCOMPARE(save(key("0002"), true), QStringLiteral("Data Tidak Bisa Diubah"));
    }
    home.exec("UPDATE tblInManHeader SET status = '48'");
    QCOMPARE(save(key("0001"), false), QStringLiteral("Data Tidak Bisa Diubah"));
    QCOMPARE(save(key("0001", "01"), false), QString());
}

void TestManifestPosCore::saveFailureWritesNothing()
{
    // A save is one unit: the pos row, nihil, the group flag and the totals go in together or not
    // at all.
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    // The trigger breaks the write of the totals. SQLite fires an UPDATE OF trigger as soon as the
    // column is named in the SET list, even if its value would stay the same, so it is hit
    // although the header is otherwise fine.
    home.exec(QStringLiteral("CREATE TRIGGER failTotals BEFORE UPDATE OF hjmlbl ON tblInManHeader "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QDate today(2026, 12, 13);
    const auto cols = ManifestPos::columns(PosEntry{}, ManifestDirection::Inward, today);
    // A failed statement has to surface as KavError. Returned as a text it would look like one of
    // the refusals by rule.
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestPos::SavePos({ManifestDirection::Inward, key("0001"), true, cols, "AG1", today}));
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 0);
    // The -1 from addHeader is still there, so a header that already said "not nihil" did not
    // survive the rollback without its pos.
    QCOMPARE(home.scalar("SELECT nihil FROM tblInManHeader").toInt(), -1);
}

// Each row lists the numbers present in group 01I and the one expected next. The disturbing rows
// that must be ignored are added by the test itself for all of these cases.
void TestManifestPosCore::nextNumber_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty group") << QStringList{} << "0001";
    // The highest number counts, not the last one stored and not the number of rows. The gap from
    // 0003 to 0011 is not filled.
    QTest::newRow("after 0012") << QStringList{"0001", "0012", "0002"} << "0013";
    QTest::newRow("not digits") << QStringList{"ABCD"} << "0001";
    // As text "X001" sorts after "0003", so taking the greatest text would end at a value that is
    // no number. Only the digits are weighed, and 0003 leads to 0004.
    QTest::newRow("stray text among numbers") << QStringList{"0003", "X001"} << "0004";
    QTest::newRow("other group and recap rows ignored") << QStringList{} << "0001";
}

void TestManifestPosCore::nextNumber()
{
    QFETCH(QStringList, numbers);
    QFETCH(QString, expected);
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    for (const QString& n : numbers)
        addPos(home, kCar, QStringLiteral("01I"), n);
    // With the group condition missing the answer would become 0041, with the car condition
    // missing 0051.
    addPos(home, kCar, QStringLiteral("02I"), QStringLiteral("0040"));
    addPos(home, kOther, QStringLiteral("01I"), QStringLiteral("0050"));
    // This row belongs to the right car and group but carries a serirekap and no nopos. It must
    // neither raise the number nor make the read fail.
    home.exec("INSERT INTO tblInManDetil (car, kdgrup, serirekap) VALUES (?, '01I', '01')", {kCar});
    const auto next = ManifestPos::GetNextNoPos(kIn, kCar, QStringLiteral("01I"));
    QCOMPARE(next.number, expected);
    QVERIFY(next.refusal.isEmpty());
}

// Four digits are all a number may have, and 10000 is refused by SavePos too. The result then
// carries a refusal text and an empty number, so a caller has to look at the refusal before using
// the number.
void TestManifestPosCore::nextNumberRefusedAfter9999()
{
    TestHome home;
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("9999"));
    const auto next = ManifestPos::GetNextNoPos(kIn, kCar, QStringLiteral("01I"));
    QVERIFY(next.number.isEmpty());
    QVERIFY(next.refusal.contains(QStringLiteral("9999")));
}

void TestManifestPosCore::nextNumberReadFailureThrows()
{
    // Failing to read must not pass for an empty group. That would offer 0001, which is taken here
    // by the row just added.
    TestHome home;
    addPos(home, kCar, QStringLiteral("01I"), QStringLiteral("0001"));
    // A changed copy of kIn leads the query to a table that does not exist; the shared constant
    // stays as it is for the other tests.
    ManifestTables broken = kIn;
    broken.tblDetil = QStringLiteral("tblNoSuchTable");
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestPos::GetNextNoPos(broken, kCar, QStringLiteral("01I")));
}

// Numbers in a group run without gaps, so deleting a pos moves each later one down by one, in the
// detail, HS, container and document tables alike. If one table were left out, its rows would
// belong to the wrong pos from then on.
void TestManifestPosCore::deleteClosesUpEveryTable()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    for (int i = 1; i <= 5; ++i)
        addPosWithRows(home, kCar, QStringLiteral("01I"), QStringLiteral("000%1").arg(i));
    // These two rows also have the number 0004, but in another group and in another manifest. They
    // would slide to 0003 if the renumbering were not limited to both the group and the car.
    addPosWithRows(home, kCar, QStringLiteral("02I"), QStringLiteral("0004"));
    addPosWithRows(home, kOther, QStringLiteral("01I"), QStringLiteral("0004"));

    // Of the five pos 0003 goes, 0004 becomes 0003 and 0005 becomes 0004. The expected marks
    // therefore jump from 0002 to 0004: the codes and containers of the deleted pos are gone and
    // the later ones travelled with their pos.
    QCOMPARE(ManifestPos::DelPos(kIn, key("0003")), ManifestPos::DeleteResult::Deleted);
    // The detail rows are listed without a mark, so nothing stands after the equals sign.
    const QStringList expectDetil{"0001/=", "0002/=", "0003/=", "0004/="};
    QCOMPARE(rows(home, "tblInManDetil", "nopos", "''"), expectDetil);
    QCOMPARE(rows(home, "tblInManHS", "pos", "hs"), (QStringList{"0001/=HS0001", "0002/=HS0002", "0003/=HS0004", "0004/=HS0005"}));
    QCOMPARE(rows(home, "tblInManContainer", "nopos", "nocont"),
             (QStringList{"0001/=CONT0001", "0002/=CONT0002", "0003/=CONT0004", "0004/=CONT0005"}));
    QCOMPARE(rows(home, "tblInManDokumen", "nopos", "dokno"),
             (QStringList{"0001/=DOK0001", "0002/=DOK0002", "0003/=DOK0004", "0004/=DOK0005"}));
    // Other groups and other manifests keep their numbers.
    QCOMPARE(rows(home, "tblInManContainer", "nopos", "nocont", kCar, "02I"), QStringList{"0004/=CONT0004"});
    // What remains of kCar is four pos in 01I and one in 02I, which makes the 5 expected in its
    // header below.
    QCOMPARE(rows(home, "tblInManContainer", "nopos", "nocont", kOther), QStringList{"0004/=CONT0004"});
    // The header's totals follow.
    QCOMPARE(home.scalar("SELECT hjmlbl FROM tblInManHeader WHERE car = ?", {kCar}).toInt(), 5);

    // Deleting the only pos of a group leaves it empty, the next number
    // 0001, and clears the group's flag in the header with it; the flag of a
    // group that still holds pos rows stays.
    const QString flag01 = ManifestGroups::flagColumn("01I", ManifestDirection::Inward);
    const QString flag02 = ManifestGroups::flagColumn("02I", ManifestDirection::Inward);
    QVERIFY(!flag01.isEmpty() && !flag02.isEmpty());
    // The rows were inserted past SavePos, which would have set these flags, so both are set by
    // hand to give the deletion something to clear.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET %1 = -1, %2 = -1").arg(flag01, flag02));
    QCOMPARE(ManifestPos::DelPos(kIn, key("0004", {}, {}, "02I")), ManifestPos::DeleteResult::Deleted);
    QCOMPARE(ManifestPos::GetNextNoPos(kIn, kCar, "02I").number, QStringLiteral("0001"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT %1 || '/' || %2 FROM tblInManHeader WHERE car = ?").arg(flag01, flag02), {kCar})
                 .toString(),
             QStringLiteral("-1/0"));
}

void TestManifestPosCore::deleteFailureKeepsAllRows()
{
    // Deletion and renumbering over four tables form one transaction. If it stopped halfway, some
    // tables would hold the new numbers and others the old.
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    for (int i = 1; i <= 5; ++i)
        addPosWithRows(home, kCar, QStringLiteral("01I"), QStringLiteral("000%1").arg(i));
    // The last table to be closed up refuses.
    home.exec(QStringLiteral("CREATE TRIGGER failDok BEFORE UPDATE ON tblInManDokumen BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestPos::DelPos(kIn, key("0003")));
    // Checks the four tables alike. Five rows mean nothing was lost; the third still at 0003 and
    // the fifth at 0005 mean nothing was moved.
    for (const auto& [table, column, mark] :
         {std::tuple{"tblInManDetil", "nopos", "''"}, std::tuple{"tblInManHS", "pos", "hs"},
          std::tuple{"tblInManContainer", "nopos", "nocont"}, std::tuple{"tblInManDokumen", "nopos", "dokno"}}) {
        const QStringList r = rows(home, table, column, mark);
        QCOMPARE(r.size(), 5);
        QVERIFY(r.at(2).startsWith(QStringLiteral("0003/")));
        QVERIFY(r.at(4).startsWith(QStringLiteral("0005/")));
    }
}

// Deleting the number of a split pos takes its parts along, here three rows of each table. The
// next pos is split as well, which shows that its parts move together with it.
void TestManifestPosCore::deleteSplitParentTakesItsParts()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    addPosWithRows(home, kCar, "01I", "0001");
    addPosWithRows(home, kCar, "01I", "0002", "", 2);
    addPosWithRows(home, kCar, "01I", "0002", "01");
    addPosWithRows(home, kCar, "01I", "0002", "02");
    addPosWithRows(home, kCar, "01I", "0003", "", 1);
    addPosWithRows(home, kCar, "01I", "0003", "01");

    QCOMPARE(ManifestPos::DelPos(kIn, key("0002")), ManifestPos::DeleteResult::Deleted);
    // 0003 and its part 0003/01 became 0002 and 0002/01, and the npecah of 1 moved along. A part
    // left behind at 0003 would have lost its parent.
    QCOMPARE(rows(home, "tblInManDetil", "nopos", "npecah"), (QStringList{"0001/=0", "0002/=1", "0002/01=0"}));
    QCOMPARE(rows(home, "tblInManContainer", "nopos", "nocont"),
             (QStringList{"0001/=CONT0001", "0002/=CONT0003", "0002/01=CONT000301"}));
    QCOMPARE(rows(home, "tblInManHS", "pos", "hs"), (QStringList{"0001/=HS0001", "0002/=HS0003", "0002/01=HS000301"}));
}

// Deleting a part is the lighter case: the row goes and the npecah of its direct parent drops by
// one. Neither the remaining parts nor the later pos are renumbered.
void TestManifestPosCore::deletePartLowersParentOnly()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    // npecah 3 matches the three parts added next. The count is kept in the parent row, so the
    // rows and the count have to be seeded in agreement.
    addPosWithRows(home, kCar, "01I", "0001", "", 3);
    for (const char* s : {"01", "02", "03"})
        addPosWithRows(home, kCar, "01I", "0001", s);
    addPosWithRows(home, kCar, "01I", "0002", "", 1);
    addPosWithRows(home, kCar, "01I", "0002", "01");
    addPosWithRows(home, kCar, "01I", "0003");

    // Afterwards the parts are 01 and 03, with the gap left open, and the parent counts 2.
    // Contrast this with deleting a whole pos, which closes the gap.
    QCOMPARE(ManifestPos::DelPos(kIn, key("0001", "02")), ManifestPos::DeleteResult::Deleted);
    // No number moves; the next split pos keeps its count.
    QCOMPARE(rows(home, "tblInManDetil", "nopos", "npecah"),
             (QStringList{"0001/=2", "0001/01=0", "0001/03=0", "0002/=1", "0002/01=0", "0003/=0"}));
    // Seven containers were made, one for each pos and part, so exactly one may be missing.
    QCOMPARE(rows(home, "tblInManContainer", "nopos", "nocont").size(), 6);
    QVERIFY(!rows(home, "tblInManDokumen", "nopos", "dokno").contains(QStringLiteral("0001/02=DOK000102")));
    QCOMPARE(rows(home, "tblInManHS", "pos", "hs").size(), 6);

    // A part of a part lowers the part it came from.
    addPos(home, kCar, "01I", "0002", "01", 0, "01");
    // Makes 0002/01 a parent in its turn, with one part below it. The empty subsubpos in the
    // condition keeps the new row 0002/01/01 from getting the count too.
    home.exec("UPDATE tblInManDetil SET npecah = 1 WHERE nopos = '0002' AND subpos = '01' AND subsubpos = ''");
    QCOMPARE(ManifestPos::DelPos(kIn, key("0002", "01", "01")), ManifestPos::DeleteResult::Deleted);
    QCOMPARE(home.scalar("SELECT npecah FROM tblInManDetil WHERE nopos = '0002' AND subpos = '01'").toInt(), 0);
    // The count goes down one level only: 0002/01 drops to 0, while 0002 still has 0002/01 as its
    // part and stays at 1.
    QCOMPARE(home.scalar("SELECT npecah FROM tblInManDetil WHERE nopos = '0002' AND subpos = ''").toInt(), 1);

    // A part whose pos number another installation stored with a blank is
    // a part of that pos all the same.
    addPos(home, kCar, "01I", "0002 ", "02");
    // The parent is stored as '0002' and the new part as '0002 '. The count is set to 2 for the
    // parts 01 and 02, and finding the parent in spite of the blank must bring it to 1.
    home.exec("UPDATE tblInManDetil SET npecah = 2 WHERE nopos = '0002' AND subpos = ''");
    QCOMPARE(ManifestPos::DelPos(kIn, key("0002 ", "02")), ManifestPos::DeleteResult::Deleted);
    QCOMPARE(home.scalar("SELECT npecah FROM tblInManDetil WHERE nopos = '0002' AND subpos = ''").toInt(), 1);
}

void TestManifestPosCore::deleteRefusedByStoredStatus()
{
    // DelPos looks at the status stored in the header at that moment and tells two failures apart:
    // a manifest that may not be edited gives Refused, while one whose header and pos do not exist
    // gives Missing.
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar, QStringLiteral("02"));
    addPosWithRows(home, kCar, "01I", "0001");
    QCOMPARE(ManifestPos::DelPos(kIn, key("0001")), ManifestPos::DeleteResult::Refused);
    QCOMPARE(ManifestPos::DelPos(kIn, key("0001", {}, {}, "01I", kOther)), ManifestPos::DeleteResult::Missing);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManDetil").toInt(), 1);
}

void TestManifestPosCore::deleteByValueNotText()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    // The range crosses from two to three digits. arg pads with zeros to a width of four, so 97 is
    // written as 0097 and 101 as 0101.
    for (int i = 97; i <= 101; ++i)
        addPos(home, kCar, "01I", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
    QCOMPARE(ManifestPos::DelPos(kIn, key("0098")), ManifestPos::DeleteResult::Deleted);
    // The step from 0100 down to 0099 is the one that matters: the number is lowered by value and
    // then padded to four digits again. Without the padding it would be stored as 99 and drop out
    // of the order.
    QCOMPARE(rows(home, "tblInManDetil", "nopos", "''"), (QStringList{"0097/=", "0098/=", "0099/=", "0100/="}));
}

// A pos whose number another installation stored with a blank around it:
// the HS window stores its codes under the number without the blank, the
// container and document windows under the number as stored. Its delete
// takes all of them, and the later pos's rows move onto its number alone.
void TestManifestPosCore::deleteTakesTheRowsOfAPosStoredWithBlanks_data()
{
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    // The blank may stand on either side of the number, and in the third row it is in the number
    // of the parent while the part itself is deleted.
    QTest::newRow("blank after the pos") << QStringLiteral("0002 ") << QString();
    QTest::newRow("blank before the pos") << QStringLiteral(" 0002") << QString();
    QTest::newRow("part of a pos with a blank") << QStringLiteral("0002 ") << QStringLiteral("01");
}

void TestManifestPosCore::deleteTakesTheRowsOfAPosStoredWithBlanks()
{
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    addPosWithRows(home, kCar, "01I", "0001");
    // The pos above a part gets npecah 1, matching the single part added next; a pos deleted as a
    // whole gets 0. Its HS code and container are not seeded by SQL but stored below by the
    // functions the windows use, since the way each writes the number is what matters here.
    addPos(home, kCar, "01I", nopos, QString(), subpos.isEmpty() ? 0 : 1);
    if (!subpos.isEmpty())
        addPos(home, kCar, "01I", nopos, subpos);
    addPosWithRows(home, kCar, "01I", "0003");
    const ManifestPosKey deleted = key(nopos, subpos);
    QCOMPARE(ManifestHs::save(kIn, deleted, QStringLiteral("0101"), QStringLiteral("KUDA")), ManifestHs::SaveOutcome::Added);
    ManifestContainers::add(kIn, deleted, {QStringLiteral("ABCU1234560"), QStringLiteral("20"), QStringLiteral("F"), QString(), 0});
    // Taken after the code and the container were added, so that it describes the rows as they
    // stand when DelPos receives it as its last argument.
    const QString seen = ManifestPos::RowsDeletedWith(kIn, deleted);

    // The empty third argument means no particular stored row was picked. Further down a rowid
    // takes its place.
    QCOMPARE(ManifestPos::DelPos(kIn, deleted, {}, seen), ManifestPos::DeleteResult::Deleted);
    // With the whole pos gone, 0003 moves up to 0002; with only a part gone, 0002 still exists and
    // 0003 keeps its number. In both cases the code 0101 must have disappeared.
    const QString kept = subpos.isEmpty() ? QStringLiteral("0002/=HS0003") : QStringLiteral("0003/=HS0003");
    QCOMPARE(rows(home, "tblInManHS", "pos", "hs"), (QStringList{"0001/=HS0001", kept}));
    // The container was stored under the number with the blank, the HS code without it, so this
    // and the check before it cover the two spellings.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManContainer WHERE nocont = 'ABCU1234560'").toInt(), 0);

    // A second row of the number, stored without the blank, is another row
    // alike: the one chosen goes alone, and no number moves.
    addPos(home, kCar, "01I", nopos, subpos);
    addPos(home, kCar, "01I", QStringLiteral("0002"), subpos);
    // The row inserted last has the highest rowid, so this picks the one stored as 0002 without a
    // blank and not its twin.
    const QVariant chosen = home.scalar("SELECT max(rowid) FROM tblInManDetil");
    QStringList expected = rows(home, "tblInManDetil", "nopos", "''");
    // The expected list is the table as it stands now, less one entry. removeOne takes a single
    // match, which counts where 0003 has moved up and "0002/" is in the list twice; its result
    // also proves that the row was there.
    QVERIFY(expected.removeOne(QStringLiteral("0002/") + subpos + u'='));
    QCOMPARE(ManifestPos::DelPos(kIn, key("0002", subpos), chosen), ManifestPos::DeleteResult::Deleted);
    QCOMPARE(rows(home, "tblInManDetil", "nopos", "''"), expected);
}

// A pos whose numbers an older database stored with a blank around them,
// its HS codes and documents stored under the numbers as stored: the HS and
// documents windows, given the pos as the entry window hands it, list them,
// and saving the code again changes its description instead of adding the
// code a second time.
void TestManifestPosCore::hsWindowFindsCodesStoredUnderTheNumberWithBlanks_data()
{
    // The blank wanders through the three parts of the key and finally into the code itself, so
    // each comparison has to ignore blanks on its own account.
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    QTest::addColumn<QString>("subsubpos");
    QTest::addColumn<QString>("code");
    QTest::newRow("pos number") << QStringLiteral("0002 ") << QString() << QString() << QStringLiteral("0901");
    QTest::newRow("sub-pos number") << QStringLiteral("0002") << QStringLiteral("01 ") << QString() << QStringLiteral("0901");
    QTest::newRow("sub-sub-pos number") << QStringLiteral("0002") << QStringLiteral(" 01") << QStringLiteral("02 ")
                                        << QStringLiteral("0901");
    QTest::newRow("code with blanks") << QStringLiteral("0002") << QString() << QString() << QStringLiteral(" 0901 ");
}

void TestManifestPosCore::hsWindowFindsCodesStoredUnderTheNumberWithBlanks()
{
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    QFETCH(QString, subsubpos);
    QFETCH(QString, code);
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    addPos(home, kCar, "01I", nopos, subpos, 0, subsubpos);
    home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs) VALUES (?, '01I', ?, ?, ?, ?)"),
              {kCar, nopos, subpos, subsubpos, code});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokno) "
                             "VALUES (?, '01I', ?, ?, ?, '000077')"),
              {kCar, nopos, subpos, subsubpos});
    // The same pos is asked for twice, once with trimmed numbers and once as stored. Either
    // spelling must lead to the same single code and single document.
    for (const ManifestPosKey& shown : {key(nopos.trimmed(), subpos.trimmed(), subsubpos.trimmed()), key(nopos, subpos, subsubpos)}) {
        const QList<HsLine> listed = ManifestHs::posList(kIn, shown);
        QCOMPARE(listed.size(), 1);
        // The code comes back with its blanks, exactly as stored. Blanks are ignored for finding a
        // row, not removed from it.
        QCOMPARE(listed.at(0).hs, code);
        const QList<ManifestDocument> documents = ManifestDocuments::list(kIn, shown);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.at(0).dokno, QStringLiteral("000077"));
    }
    // The answer Changed, not Added, is the point: the typed 0901 is recognised in a row stored as
    // " 0901 ".
    QCOMPARE(ManifestHs::save(kIn, key(nopos, subpos, subsubpos), QStringLiteral("0901"), QStringLiteral("KOPI")),
             ManifestHs::SaveOutcome::Changed);
    // One row is left, with its old numbers and code text and the new description. An added
    // duplicate would make the list two entries long.
    QCOMPARE(rows(home, "tblInManHS", "pos", "hs || ':' || description"),
             QStringList{nopos + u'/' + subpos + u'=' + code + QStringLiteral(":KOPI")});
}

void TestManifestPosCore::totalsWithSplitPos()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    // A pos split into three sub-pos: the sub-pos count, the pos row does
    // not; a plain pos carrying a B/L count; a recap row that must not count.
    addPos(home, kCar, "01I", "0001", "", 3);
    // The three parts each count as one row and the parent not at all, so with the 08X pos four
    // rows are summed.
    for (const char* s : {"01", "02", "03"})
        addPos(home, kCar, "01I", "0001", s);
    addPos(home, kCar, "08X", "0001");
    home.exec("UPDATE tblInManDetil SET gjmbl = 2 WHERE kdgrup = '08X'");
    home.exec("INSERT INTO tblInManDetil (car, kdgrup, serirekap, gjmbl, jmlkemas, bruto) VALUES (?, '03I', '01', 7, 70, 700)",
              {kCar});
    // The same number under two groups, a second number, and two rows without one: the distinct
    // values are AAAU1234560, BBBU1234560 and Null, hence 3.
    home.exec("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0001', 'AAAU1234560'), "
              "(?, '08X', '0001', 'AAAU1234560'), (?, '01I', '0001', 'BBBU1234560'), (?, '01I', '0001', NULL), "
              "(?, '01I', '0001', NULL)",
              {kCar, kCar, kCar, kCar, kCar});
    // hjmlbl is the number of counted rows plus the sum of gjmbl: 4 + 2 = 6. The recap row would
    // have added its 7, 70 and 700. Amounts are summed as whole ten-thousandths, so a bruto of 0.4
    // is returned as 4000 and no rounding error can build up.
    const HeaderTotalsValues v = HeaderTotals::SumHeaderTotals(kIn, kCar);
    QCOMPARE(v.posRows, 4);
    QCOMPARE(v.hjmlbl, 6);
    QCOMPARE(v.hjmlkemas, std::optional<qint64>(4 * 10000));
    QCOMPARE(v.hbruto, std::optional<qint64>(4 * 1000));  // 0.1 four times, exactly 0.4
    QCOMPARE(v.hjmlcont, 3);  // two numbers and one Null
    QCOMPARE(home.scalar("SELECT hjmlbl || '|' || hjmlkemas || '|' || hbruto || '|' || hvolume || '|' || hjmlcont || '|' || "
                         "lengkap FROM tblInManHeader")
                 .toString(),
             QStringLiteral("6.0|4.0|0.4|0.8|3.0|-1"));
}

// A pos split into two parts, the parts filled in, then deleted one by one:
// the header counts every bill once. A split pos gives way to its parts (its
// own row no longer counts) and counts again when its last part is gone. The
// message carries the header's totals as stored.
void TestManifestPosCore::totalsCountASplitPosOnce()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar, QStringLiteral("21"));
    // Both rows are whole pos: 10 + 5 packages, 100 + 50 bruto, 2 + 1 volume. These sums of 15,
    // 150 and 3 must return once the split has been undone.
    home.exec("INSERT INTO tblInManDetil (car, kdgrup, nopos, npecah, jmlkemas, bruto, volume) VALUES "
              "(?, '01I', '0001', 0, 10, 100, 2), (?, '01I', '0002', 0, 5, 50, 1)",
              {kCar, kCar});
    // The rows came in by SQL, so the totals have to be started by hand this once. From the saves
    // onward they follow by themselves.
    HeaderTotals::SumHeaderTotals(kIn, kCar);
    auto stored = [&] {
        return home.scalar("SELECT hjmlbl || '|' || hjmlkemas || '|' || hbruto || '|' || hvolume FROM tblInManHeader")
            .toString();
    };
    QCOMPARE(stored(), QStringLiteral("2.0|15.0|150.0|3.0"));

    QCOMPARE(ManifestSplit::split(kIn, {kCar, "01I", "0001", "", ""}, 2), ManifestSplit::Outcome::Done);
    QCOMPARE(stored(), QStringLiteral("2.0|15.0|150.0|3.0"));  // the split itself leaves the totals

    // The parts add up to the pos they were split from: 6 + 4 packages, 60 + 40 bruto, 1.2 + 0.8
    // volume. If parent and parts were both counted, the packages would read 25 and not 15.
    const struct { const char* part; int packages; double bruto; double volume; } parts[] = {
        {"01", 6, 60, 1.2}, {"02", 4, 40, 0.8}};
    for (const auto& p : parts) {
        // Direction and the adding flag are left at the defaults of the request, with which these
        // saves reach the inward parts as changes of existing rows.
        ManifestPos::SaveRequest r;
        r.key = {kCar, "01I", "0001", p.part, ""};
        r.columns = {{"jmlkemas", p.packages}, {"bruto", p.bruto}, {"volume", p.volume}};
        r.user = QStringLiteral("AG1");
        r.today = QDate(2024, 3, 10);
        QCOMPARE(ManifestPos::SavePos(r), QString());
    }
    // Only the first figure has grown, from 2 to 3: the parts 01 and 02 and the pos 0002 are
    // counted, the split 0001 is not.
    QCOMPARE(stored(), QStringLiteral("3.0|15.0|150.0|3.0"));

    ManifestMessageFile::Data data;
    // value(0) takes the first row and yields an empty one if there is none, in which case the
    // lines compared below would not match.
    data.header = MessageRow::ReadAll(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kCar}).value(0);
    ManifestMessageFile::Options options;
    options.body = false;
    options.built = QDateTime(QDate(2024, 3, 10), QTime(9, 5));
    // Amounts are written without a point, as ten-thousandths filled up with zeros: 15 packages
    // appear as 150000 and a bruto of 150 as 1500000. They equal the stored header totals, so the
    // message does not add up the pos rows a second time.
    QCOMPARE(ManifestMessageFile::Lines(data, options).filter(QStringLiteral("HCAR0701")),
             (QStringList{"HCAR070110 00000000000030000", "HCAR070116 00000000000000000", "HCAR07017  00000000001500000",
                          "HCAR070190 00000000000030000", "HCAR070111 00000000000150000"}));

    // The parts go while the manifest is edited again.
    home.exec("UPDATE tblInManHeader SET status = '00'");
    QCOMPARE(ManifestPos::DelPos(kIn, {kCar, "01I", "0001", "02", ""}), ManifestPos::DeleteResult::Deleted);
    // Left are part 01 with 6, 60 and 1.2 and the pos 0002 with 5, 50 and 1, together 11, 110 and
    // 2.2. The split 0001 stays out of the sum as long as one part exists.
    QCOMPARE(stored(), QStringLiteral("2.0|11.0|110.0|2.2"));
    // With the last part gone 0001 is a whole pos again and its own 10, 100 and 2 count once more.
    // Its amounts must therefore survive the split untouched.
    QCOMPARE(ManifestPos::DelPos(kIn, {kCar, "01I", "0001", "01", ""}), ManifestPos::DeleteResult::Deleted);
    QCOMPARE(stored(), QStringLiteral("2.0|15.0|150.0|3.0"));
}

void TestManifestPosCore::totalsOfEmptyManifest()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    // The nines are stale totals. They have to be overwritten even though there is nothing to sum.
    home.exec("UPDATE tblInManHeader SET hjmlbl = 9, hjmlkemas = 9, hbruto = 9, hvolume = 9");
    home.exec("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0001', 'X')", {kCar});
    const HeaderTotalsValues v = HeaderTotals::SumHeaderTotals(kIn, kCar);
    QCOMPARE(v.posRows, 0);
    QCOMPARE(home.scalar("SELECT hjmlbl FROM tblInManHeader").toInt(), 0);
    // A sum over no rows is stored as Null, while the number of bills becomes 0. Readers of the
    // header must expect both forms.
    QVERIFY(home.scalar("SELECT hjmlkemas FROM tblInManHeader").isNull());
    QVERIFY(home.scalar("SELECT hbruto FROM tblInManHeader").isNull());
    // Containers are counted from their own table, so this one counts even without a pos row
    // behind it.
    QCOMPARE(home.scalar("SELECT hjmlcont FROM tblInManHeader").toInt(), 1);
    QCOMPARE(home.scalar("SELECT lengkap FROM tblInManHeader").toInt(), 0);
}

void TestManifestPosCore::totalsBlCountWithout16BitOverflow()
{
    TestHome home;
    addHeader(home, kOut.tblHeader, kCar);
    // Two times 30000 passes 32767, the limit of a signed 16-bit number, and each 3000000000 alone
    // passes that of a signed 32-bit one. The rows go in by SQL because addPos writes to the
    // inward table only.
    home.exec("INSERT INTO tblOutManDetil (car, kdgrup, nopos, gjmbl, jmlkemas) VALUES (?, '04E', '0001', 30000, 3000000000), "
              "(?, '04E', '0002', 30000, 3000000000)",
              {kCar, kCar});
    const HeaderTotalsValues v = HeaderTotals::SumHeaderTotals(kOut, kCar);
    // 30000 + 30000 from gjmbl plus one for each of the two rows gives 60002.
    QCOMPARE(v.hjmlbl, 60002);
    QCOMPARE(v.hjmlkemas, std::optional<qint64>(Q_INT64_C(6000000000) * 10000));
    QCOMPARE(home.scalar("SELECT hjmlbl FROM tblOutManHeader").toLongLong(), 60002);
    QCOMPARE(home.scalar("SELECT CAST(hjmlkemas AS INTEGER) FROM tblOutManHeader").toLongLong(), Q_INT64_C(6000000000));
}

void TestManifestPosCore::containerCount()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    // The placeholders are filled in order, so C belongs to kOther. For kCar that leaves A in two
    // pos and B, which makes 2 different numbers.
    home.exec("INSERT INTO tblInManContainer (car, kdgrup, nopos, nocont) VALUES (?, '01I', '0001', 'A'), "
              "(?, '01I', '0002', 'A'), (?, '02I', '0001', 'B'), (?, '01I', '0001', 'C')",
              {kCar, kCar, kCar, kOther});
    // The count is returned and also written to the header; the next line checks the stored side.
    QCOMPARE(HeaderTotals::UpdateContainerCount(kIn, kCar), 2);
    QCOMPARE(home.scalar("SELECT hjmlcont FROM tblInManHeader").toInt(), 2);
    // The same number deleted from one pos still counts once.
    home.exec("DELETE FROM tblInManContainer WHERE nopos = '0002'");
    QCOMPARE(HeaderTotals::UpdateContainerCount(kIn, kCar), 2);
}

// Plain text helpers, tested without a database. Unknown or empty input gives an empty text and no
// error.
void TestManifestPosCore::containerTexts()
{
    using namespace ManifestContainers;
    // The letters are brought to exactly four places, filled with blanks here and cut in the next
    // line. The digits are taken as given, so "1" is not padded.
    QCOMPARE(containerNumber("CS", "3054383"), QStringLiteral("CS  3054383"));
    QCOMPARE(containerNumber("CSQUX", "1"), QStringLiteral("CSQU1"));
    QCOMPARE(typeLetter("Empty"), QStringLiteral("E"));
    QCOMPARE(typeLetter(""), QString());
    QCOMPARE(typeText("L"), QStringLiteral("LCL"));
    QCOMPARE(typeText("X"), QString());
    // The seal is trimmed, put in upper case and cut to 14 characters, in such a way that the
    // leading blank does not use up one of them.
    QCOMPARE(sealNumber(" ab123456789012345"), QStringLiteral("AB123456789012"));
}

// Two containers of a pos alike in number, size and type (the same number
// typed twice, with two seals): a change or deletion of the one shown
// touches that one only, and one changed elsewhere since is refused.
void TestManifestPosCore::containerTwinsAreTwoRows()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    const QDate today(2026, 12, 13);
    const ManifestPosKey pos = key("0001");
    // The pair differs in the seal alone. Number, size and type therefore cannot serve to find the
    // row that is meant.
    ManifestContainers::add(kIn, pos, {"CSQU3054383", "20", "F", "S1"});
    ManifestContainers::add(kIn, pos, {"CSQU3054383", "20", "F", "S2"});
    const auto seals = [&home] {
        return home.scalar("SELECT group_concat(sealnum, ',') FROM (SELECT sealnum FROM tblInManContainer ORDER BY id)")
            .toString();
    };
    QList<ContainerRow> shown = ManifestContainers::ofPos(kIn, pos);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).sealnum, QStringLiteral("S2"));
    // Starting from a copy of the row shown keeps its other values, so the change handed over is
    // the seal and nothing else.
    ContainerRow now = shown.at(1);
    now.sealnum = QStringLiteral("S9");
    // The change gets both the row as it was shown and the row as it should be. The first one
    // selects what to write over, and S1, the twin, must stay as it is.
    ManifestContainers::change(kIn, pos, shown.at(1), now, true, "AG1", today);
    QCOMPARE(seals(), QStringLiteral("S1,S9"));
    // The second shown before the change is no longer what it was.
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestContainers::remove(kIn, pos, shown.at(1), "AG1", today));
    QCOMPARE(seals(), QStringLiteral("S1,S9"));
    // Reading the list again gives the current state of the row, S9, and with that the removal is
    // accepted.
    shown = ManifestContainers::ofPos(kIn, pos);
    ManifestContainers::remove(kIn, pos, shown.at(1), "AG1", today);
    QCOMPARE(seals(), QStringLiteral("S1"));
}

void TestManifestPosCore::containerChangesAndHistory()
{
    TestHome home;
    addHeader(home, kIn.tblHeader, kCar);
    addHeader(home, kOut.tblHeader, kOther, QStringLiteral("21"));
    const QDate today(2026, 12, 13);
    const ManifestPosKey pos = key("0001");
    const ContainerRow a{"CSQU3054383", "20", "F", "S1"};
    const ContainerRow b{"AAAU1111111", "40", "L", ""};
    // add returns the number of different containers of the whole manifest after the insert, the
    // same figure that is stored in hjmlcont.
    QCOMPARE(ManifestContainers::add(kIn, pos, a), 1);
    QCOMPARE(ManifestContainers::add(kIn, pos, a), 1);  // the same number twice counts once
    QCOMPARE(ManifestContainers::add(kIn, key("0002"), b), 2);
    QCOMPARE(home.scalar("SELECT hjmlcont FROM tblInManHeader").toInt(), 2);

    // Inward, still EDIT: the first change of a row is copied, a later one not.
    const ContainerRow a2{"CSQU3054383", "20", "F", "S2"};
    // The row a was built by hand and not read from a list, so it is found by its values. The
    // return value 2 is the container count again, CSQU3054383 and AAAU1111111.
    QCOMPARE(ManifestContainers::change(kIn, pos, a, a2, true, "AG1", today), 2);
    const ContainerRow a3{"CSQU3054383", "45", "F", "S3"};
    ManifestContainers::change(kIn, pos, a2, a3, true, "AG1", today);
    // Two changes were made to the same row, from S1 to S2 to S3, and one copy exists. The next
    // check shows that it is the state before the first change, S1.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblhisInmanContainer").toInt(), 1);
    QCOMPARE(home.scalar("SELECT sealnum || \"Date\" || \"user\" FROM tblhisInmanContainer").toString(),
             QStringLiteral("S113122026AG1"));
    // Only the first of the two identical rows changed.
    QCOMPARE(ManifestContainers::ofPos(kIn, pos).size(), 2);
    // One of the two twins became S3 and the other still has its S1, which is the row the removal
    // below goes for.
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManContainer WHERE sealnum = 'S1'").toInt(), 1);
    // Not at status 21: a deletion leaves no copy.
    QCOMPARE(ManifestContainers::remove(kIn, pos, a, "AG1", today), 2);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblhisInmanContainer").toInt(), 1);
    // A row that is gone fails, and nothing changes.
    QVERIFY_THROWS_EXCEPTION(KavError, ManifestContainers::remove(kIn, pos, a, "AG1", today));

    // Outward at status 21: a change writes no copy, a deletion does.
    const ManifestPosKey out = key("0001", {}, {}, "04E", kOther);
    ManifestContainers::add(kOut, out, b);
    // This turns the only outward container from b into a, so the removal two lines on has to name
    // a. Afterwards none is left and the count returned is 0.
    ManifestContainers::change(kOut, out, b, a, false, "AG1", today);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblhisOutmanContainer").toInt(), 0);
    QCOMPARE(ManifestContainers::remove(kOut, out, a, "AG1", today), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblhisOutmanContainer").toInt(), 1);
    QCOMPARE(home.scalar("SELECT hjmlcont FROM tblOutManHeader").toInt(), 0);
}

void TestManifestPosCore::checkDigit_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    // Worked through: C, S, Q, U count 13, 30, 28, 32 and the weights double from 1, so the
    // letters give 13 + 60 + 112 + 256 = 441 and the digits 305438 give 5744. The sum 6185 leaves
    // 3 when divided by 11, which is the last digit.
    QTest::newRow("standard") << "CSQU3054383" << true;
    QTest::newRow("last digit changed") << "CSQU3054384" << false;
    QTest::newRow("lower case") << "csqu3054383" << true;
    QTest::newRow("remainder 10 gives 0") << "ABCU0000070" << true;  // sum % 11 == 10
    // Without a value for the fourth letter the sum is 185 + 5744 = 5929, exactly 539 times 11, so
    // the check digit has to be 0.
    QTest::newRow("blank fourth letter counts 0") << "CSQ 3054380" << true;
    // The sum covers the first ten characters, giving 3 as above, and is compared with the last
    // character. The 9 in eleventh place plays no part. With ten characters, as in the next row,
    // the final 8 is summed and also compared with 3, so it fails.
    QTest::newRow("twelve characters: the 12th is checked") << "CSQU30543893" << true;
    QTest::newRow("ten characters: the 10th is both") << "CSQU305438" << false;
    QTest::newRow("point among the digits") << "CSQU30.4383" << false;
    QTest::newRow("comma as check digit") << "CSQU305438," << false;
    QTest::newRow("letters only") << "CSQU" << false;
    QTest::newRow("empty") << "" << false;
    // A letter only as its upper case is one of A to Z: it counts 0 as
    // any other character among the letters.
    QTest::newRow("dotless i is no letter") << QStringLiteral("CSQ\u0131") + QStringLiteral("3054380") << true;
    // Counted as an S the number would be valid. Counted as 0 the sum falls by 60 to 6125, which
    // leaves 9 and not 3.
    QTest::newRow("long s is no letter") << QStringLiteral("C\u017FQU3054383") << false;
    // Numbers of owners' containers, their check digits as printed; the
    // owner codes between them use every letter of the table.
    const char* owned[] = {"MSKU9070323", "TGHU4981566", "HLXU2147369", "ZIMU3056173", "YMLU8910660",
                           "WHLU0298344", "FCIU8743039", "JXLU4002104", "PONU7509130", "BMOU1231238",
                           "DFSU6173497", "APZU4210998", "VRLU0000016", "EGHU9054119", "KKFU7711056"};
    for (const char* number : owned) {
        QTest::newRow(number) << QString::fromLatin1(number) << true;
        QString wrong = QString::fromLatin1(number);
        // Raises the last digit by one and lets 9 go round to 0, so the text keeps its length and
        // its form and only the check itself can reject it.
        wrong.back() = QChar(u'0' + (wrong.back().digitValue() + 1) % 10);
        QTest::addRow("%s, last digit changed", number) << wrong << false;
    }
}

void TestManifestPosCore::checkDigit()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(IsContainerNumberValid(number), valid);
}

// The button's behaviour hangs on the status word shown. Only the three words with the action
// ResendQuestion have a question text; for the others it must be empty.
void TestManifestPosCore::checkButtonAction_data()
{
    using A = ManifestCheckButton::Action;
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("question");
    QTest::newRow("empty") << "" << int(A::Check) << "";
    QTest::newRow("EDIT") << "EDIT" << int(A::Check) << "";
    QTest::newRow("READY") << "READY" << int(A::Check) << "";
    QTest::newRow("QUEUED") << "QUEUED" << int(A::None) << "";
    QTest::newRow("DELIVERED") << "DELIVERED" << int(A::ResendQuestion)
                               << "Status Dokumen Delivered,anda ingin kirim ulang dokumen?";
    QTest::newRow("COMPLETED") << "COMPLETED" << int(A::ResendQuestion)
                               << "Status Dokumen Completed,anda ingin kirim ulang dokumen?";
    // The question says "Error" although the word is ERRORS, so the text cannot be built from the
    // word by changing its case alone.
    QTest::newRow("ERRORS") << "ERRORS" << int(A::ResendQuestion) << "Status Dokumen Error,anda ingin kirim ulang dokumen?";
    QTest::newRow("BC 1.1") << "BC 1.1" << int(A::PrintResponse) << "";
    QTest::newRow("REJECT") << "REJECT" << int(A::PrintResponse) << "";
    // Words are compared exactly. One that is not recognised falls back to Check, just as the
    // empty word does.
    QTest::newRow("word with a blank is no word") << "READY " << int(A::Check) << "";
}

void TestManifestPosCore::checkButtonAction()
{
    QFETCH(QString, word);
    QFETCH(int, action);
    QFETCH(QString, question);
    QCOMPARE(int(ManifestCheckButton::actionFor(word)), action);
    QCOMPARE(ManifestCheckButton::resendQuestion(word), question);
}

// The reset for sending again takes the message rows and answers of its
// own direction: an outward manifest of the same CAR keeps its own.
void TestManifestPosCore::resetForResend_data()
{
    QTest::addColumn<bool>("outwardHeader");  // an outward manifest shares the CAR
    QTest::addColumn<QString>("statusLeft");  // jndokumen/car of the message rows left
    QTest::addColumn<QString>("answersLeft"); // kdres of the response rows left
    // Of the four message rows S1 and S3 go, while S2 of the other car and the outward S4 stay. Of
    // the answers 21, 31, 47 and 90 only 31 is left here; with an outward header on the same car
    // 90 stays too, as the next row says.
    QTest::newRow("inward alone: every answer of the CAR") << false << "IN/" + kOther + " OUT/" + kCar << "31";
    QTest::newRow("shared CAR: the outward answers stay") << true << "IN/" + kOther + " OUT/" + kCar << "31 90";
}

void TestManifestPosCore::resetForResend()
{
    QFETCH(bool, outwardHeader);
    QFETCH(QString, statusLeft);
    QFETCH(QString, answersLeft);
    TestHome home;
    // S3 carries 'IN ' with a blank behind it and must still be recognised as inward, so the
    // comparison has to ignore that blank.
    home.exec("INSERT INTO tblStatusKom (snrf, car, status, jndokumen) VALUES ('S1', ?, '04', 'IN'), "
              "('S2', ?, '04', 'IN'), ('S3', ?, '21', 'IN '), ('S4', ?, '31', 'OUT')",
              {kCar, kOther, kCar, kCar});
    home.exec("INSERT INTO tblResponMan (car, kdres) VALUES (?, '21'), (?, '31'), (?, '90'), (?, '47')",
              {kCar, kCar, kCar, kCar});
    // The mere presence of this header makes the difference between the two cases; the message
    // rows and answers are the same in both.
    if (outwardHeader)
        home.exec("INSERT INTO tblOutManHeader (car, status) VALUES (?, '31')", {kCar});
    ManifestCheckButton::resetForResend(QStringLiteral("IN"), kCar);
    QCOMPARE(home.scalar("SELECT group_concat(TRIM(jndokumen) || '/' || car, ' ') FROM "
                         "(SELECT jndokumen, car FROM tblStatusKom ORDER BY snrf)")
                 .toString(),
             statusLeft);
    QCOMPARE(home.scalar("SELECT group_concat(kdres, ' ') FROM (SELECT kdres FROM tblResponMan ORDER BY kdres)").toString(),
             answersLeft);
}

// Dropping the answers of a rejected, failed or resent manifest keeps the
// row of a message still in the translator's queue (a change queued before
// the rejection of the original came): its reference is what the cancel and
// the translator's later status words find it by.
void TestManifestPosCore::queuedMessageOutlivesDroppedAnswers_data()
{
    QTest::addColumn<QString>("header");  // the header's status; empty: the resend
    QTest::newRow("change of a rejected manifest") << "47";
    QTest::newRow("change of a failed manifest") << "99";
    QTest::newRow("resend") << "";
}

void TestManifestPosCore::queuedMessageOutlivesDroppedAnswers()
{
    QFETCH(QString, header);
    TestHome home;
    home.exec("INSERT INTO tblInManHeader (car, status) VALUES (?, ?)", {kCar, header.isEmpty() ? QStringLiteral("04") : header});
    // Of the three messages only S2 has status 02 and is still queued. S1 and S3 have come to an
    // end with 47 and 99, and their rows may go.
    home.exec("INSERT INTO tblStatusKom (snrf, car, status, jndokumen, kodekirim) VALUES "
              "('S1', ?, '47', 'IN', 'Original'), ('S2', ?, '02', 'IN', 'Perubahan'), ('S3', ?, '99', 'IN', 'PecahPos')",
              {kCar, kCar, kCar});
    home.exec("INSERT INTO tblResponMan (car, kdres) VALUES (?, '47')", {kCar});
    // Two ways lead to the dropping of answers: the reset before sending again, and the admission
    // of a change to a rejected or failed manifest. Both must spare the queued message.
    if (header.isEmpty())
        ManifestCheckButton::resetForResend(QStringLiteral("IN"), kCar);
    else
        QCOMPARE(ManifestChange::Admit(QStringLiteral("tblInManHeader"), kCar, false),
                 ManifestChange::Admission::Admitted);
    QCOMPARE(home.scalar("SELECT group_concat(snrf || '/' || status, ' ') FROM tblStatusKom").toString(),
             QStringLiteral("S2/02"));
    // The answers themselves all go, so only the message row is protected, not what was received
    // for the car.
    QCOMPARE(home.scalar("SELECT COUNT(*) FROM tblResponMan").toInt(), 0);
}

void TestManifestPosCore::valueCollections()
{
    CKontainer list;
    // One object is used for two entries on purpose: the list has to store a copy at Add, or
    // renaming k would rename the first entry as well.
    Kontainer k;
    k.setNomor(QStringLiteral("CSQU3054383"));
    const auto first = list.Add(k);
    k.setNomor(QStringLiteral("AAAU1111111"));  // the stored copy keeps its number
    list.Add(k, QStringLiteral("b"));
    QCOMPARE(first->Nomor(), QStringLiteral("CSQU3054383"));
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.item(QStringLiteral("b"))->Nomor(), QStringLiteral("AAAU1111111"));
    // Keys are unique; a missing key or position fails and changes nothing.
    QVERIFY_THROWS_EXCEPTION(KavError, list.Add(k, QStringLiteral("b")));
    QVERIFY_THROWS_EXCEPTION(KavError, list.item(QStringLiteral("")));
    // Positions run from 1 to Count(), so with two entries 3 is already outside.
    QVERIFY_THROWS_EXCEPTION(KavError, list.Remove(3));
    QCOMPARE(list.Count(), 2);
    // Removing the first entry moves the second up to position 1. Its key does not hold it in
    // place.
    list.Remove(1);
    QCOMPARE(list.item(1)->Nomor(), QStringLiteral("AAAU1111111"));

    Cdetil1 lines;
    Detil1 d;
    QObject counter;
    // The field can hold either an object reference or a plain value. The reference must still be
    // known as one in the copy that Add makes, and a later setJmlKms replaces it with the number.
    d.setJmlKmsRef(&counter);
    QVERIFY(lines.Add(d)->JmlKmsIsReference());
    d.setJmlKms(12);
    QCOMPARE(lines.Add(d)->JmlKms().toInt(), 12);
}

// Here a copy behaves differently from the container entries above: the qualifier is copied, but
// both nodes keep pointing at one and the same list of children.
void TestManifestPosCore::sharedChildNodes()
{
    CDetil2 nodes;
    Detil2 a;
    a.setQualifier(QStringLiteral("AAA"));
    const auto b = nodes.Add(a);
    b->children()->Add(Detil2{});
    QCOMPARE(a.children()->Count(), 1);
    // The sharing works in both directions. After a child added through b and one added through a,
    // each of them sees two.
    a.children()->Add(Detil2{});
    QCOMPARE(b->children()->Count(), 2);
    QCOMPARE(b->Qualifier(), QStringLiteral("AAA"));
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because a class with Q_OBJECT declared in a .cpp file needs its generated code in the
// same translation unit.
QTEST_GUILESS_MAIN(TestManifestPosCore)
#include "test_manifest_pos_core.moc"
