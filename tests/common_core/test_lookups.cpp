/*
 * Checks the lookup, field reading, recordset and row saving functions against a database filled
 * afresh for each case. init builds a TestHome with three agents whose Null columns differ on
 * purpose, and cleanup destroys it. The tests reach the same data in two ways, through m_home and
 * through the main connection of Database, so a home must be alive whenever a lookup runs. Some
 * functions turn an error into a Notice and others throw it with a number, and the cases pin down
 * which does what.
 */
#include "testcases.h"
#include "testhome.h"

#include "common/text/flatfields.h"
#include "common/data/boundrow.h"
#include "common/data/lookups.h"
#include "common/data/recordset.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestLookups : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so a row that
    // deletes or edits agents cannot disturb the next.
    void init();
    void cleanup();

    // Qt Test does not run a slot ending in _data as a test. It calls it first to fill the table,
    // then runs the slot of the same name without the suffix once for each row.
    void lookupKinds_data();
    void lookupKinds();
    void lookupErrorsAreShown_data();
    void lookupErrorsAreShown();
    void valuesAreBound();
    void fieldValue();
    void namesMustBeIdentifiers_data();
    void namesMustBeIdentifiers();
    void uraian();
    void fieldText();
    void execSqlAndEscapeQuote();
    void referenceTables();
    void stripLineBreaksStoresEmptyText();
    void recordsetNavigationStaysOnTheRows();
    void requeryKeepsTheRowByItsKey();
    void boundRowWritesOnlyEditedColumnsOfTheRowShown();

private:
    // Holds the home of the running case only; it is empty between cleanup and the next init.
    std::unique_ptr<TestHome> m_home;
};

// The Nulls matter to the tests below. AG1 has no address, AG2 has a kind of number but no number,
// and O'B has neither of the two. Filling one of these columns would make the error cases for 94
// pass as ordinary lookups.
void TestLookups::init()
{
    m_home = std::make_unique<TestHome>();
    const QString sql = QStringLiteral(
        "INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) VALUES (?,?,?,?,?,?,?)");
    m_home->exec(sql, {QStringLiteral("AG1"), QStringLiteral("PT SATU"), QVariant(), QStringLiteral("040300"),
                       QStringLiteral("000123"), QStringLiteral("0"), QStringLiteral("123456789012345")});
    m_home->exec(sql, {QStringLiteral("AG2"), QStringLiteral("PT DUA"), QStringLiteral("JL DUA"),
                       QStringLiteral("040000"), QStringLiteral("000456"), QStringLiteral("0"), QVariant()});
    m_home->exec(sql, {QStringLiteral("O'B"), QStringLiteral("PT O'BRIEN"), QStringLiteral("JL 3"),
                       QStringLiteral("040300"), QStringLiteral("000789"), QVariant(), QVariant()});
    m_home->exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300','KPBCPRIOK','EDI0403')"));
    // Codes another installation stored with blanks around them.
    m_home->exec(QStringLiteral("INSERT INTO tblPelabuhan (kdport, nmport) VALUES (' QQTST ', 'PELABUHAN UJI')"));
    m_home->exec(QStringLiteral("INSERT INTO tblCountry (kdcountry, nmcountry) VALUES ('QQ ', 'NEGERI UJI')"));
}

// The assignment in init builds the new home before it lets go of the old one. Without this reset
// two homes would be alive at the same time.
void TestLookups::cleanup() { m_home.reset(); }

void TestLookups::lookupKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // The kind "0" is put in front of the 15 digits, which gives 16 characters: "0" and
    // "123456789012345".
    QTest::newRow("ID: kind and 15 digits") << "ID" << "AG1" << "0123456789012345";
    // One Null of the two is taken as empty text, so only the kind "0" is left. Both Null is an
    // error, as the row for O'B in lookupErrorsAreShown_data shows.
    QTest::newRow("ID: number Null") << "ID" << "AG2" << "0";
    QTest::newRow("Name") << "Name" << "AG1" << "PT SATU";
    // A code that is not found is an ordinary empty answer. The test also demands that no notice
    // is added for it.
    QTest::newRow("Name, no such agent") << "Name" << "XXX" << "";
    QTest::newRow("Name, code in other case") << "Name" << "ag2" << "PT DUA";
    QTest::newRow("Address") << "Address" << "AG2" << "JL DUA";
    QTest::newRow("OffCode") << "OffCode" << "AG1" << "040300";
    QTest::newRow("Noreg") << "Noreg" << "AG2" << "000456";
    QTest::newRow("Bendera") << "Bendera" << "SG" << "SINGAPORE";
    QTest::newRow("Pelabuhan") << "Pelabuhan" << "IDTPP" << "TANJUNG PRIOK";
    // Blanks are ignored on both sides for flags and ports: the stored 'QQ ' is found by "qq", and
    // the typed " SG " finds the row stored for SG.
    QTest::newRow("Bendera, code stored with blanks") << "Bendera" << "qq" << "NEGERI UJI";
    QTest::newRow("Bendera, code read with blanks") << "Bendera" << " SG " << "SINGAPORE";
    QTest::newRow("Pelabuhan, code stored with blanks") << "Pelabuhan" << "QQTST" << "PELABUHAN UJI";
    QTest::newRow("Pelabuhan, code read with blanks") << "Pelabuhan" << "idtpp " << "TANJUNG PRIOK";
    QTest::newRow("Partner") << "Partner" << "040300" << "KPBCPRIOK";
    QTest::newRow("code with a quote") << "Name" << "O'B" << "PT O'BRIEN";
}

void TestLookups::lookupKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    Notices notices;
    QCOMPARE(GetLookupValue(kind, code, notices), expected);
    QVERIFY(notices.isEmpty());
    if (kind == u"ID" && code == u"AG1")
        QCOMPARE(FormatNPWP(GetLookupValue(kind, code, notices)), QStringLiteral("12.345.678.9-012.345"));
}

void TestLookups::lookupErrorsAreShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prompt");
    // The kind is compared with regard to case, unlike the code: "name" is unknown, while the
    // agent "ag2" is found as AG2.
    QTest::newRow("kind in other case") << "name" << "AG1" << "5 - Jenis lookup tidak dikenal: \"name\"";
    QTest::newRow("Null address") << "Address" << "AG1" << "94 - Nilai kosong tidak dapat dipakai";
    // With kind and number both Null there is nothing to show, so the lookup reports 94 rather
    // than an empty ID.
    QTest::newRow("ID both Null") << "ID" << "O'B" << "94 - Nilai kosong tidak dapat dipakai";
}

// The call stands outside errorNumberOf, so an exception would fail the test. The error must come
// back as one message box whose text is the number, " - " and the description, with an empty
// result beside it.
void TestLookups::lookupErrorsAreShown()
{
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, prompt);
    Notices notices;
    QCOMPARE(GetLookupValue(kind, code, notices), QString());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.last().box, Notice::Box::MsgBox);
    QCOMPARE(notices.last().text, prompt);
    QCOMPARE(notices.last().title, AppTitle());
    QCOMPARE(notices.last().flags, int(MsgBoxFlag::OKOnly));
}

void TestLookups::valuesAreBound()
{
    // A code that would rewrite a statement built as text finds nothing.
    Notices notices;
    // Pasted into the text, the condition would read kodeagen = 'x' OR '1'='1', hold for each
    // agent and return some name. Bound as one value it equals no code.
    QCOMPARE(GetLookupValue(QStringLiteral("Name"), QStringLiteral("x' OR '1'='1"), notices), QString());
    QVERIFY(notices.isEmpty());
    QCOMPARE(GetFieldValue(QStringLiteral("x' OR '1'='1"), QStringLiteral("tblShipping"), QStringLiteral("kodeagen"),
                           QStringLiteral("namaagen")),
             QString());
    QCOMPARE(GetUraian(QStringLiteral("01' OR '1'='1"), QStringLiteral("00")), QString());
}

void TestLookups::fieldValue()
{
    QCOMPARE(GetFieldValue(QStringLiteral("040300"), QStringLiteral("tblKpbc"), QStringLiteral("kdKpbc"),
                           QStringLiteral("urkdKpbc")),
             QStringLiteral("KPU BC TANJUNG PRIOK"));
    // No such office: the answer is empty and nothing is thrown. The names are in lower case here,
    // which must not matter.
    QCOMPARE(GetFieldValue(QStringLiteral("999999"), QStringLiteral("tblkpbc"), QStringLiteral("kdkpbc"),
                           QStringLiteral("urkdkpbc")),
             QString());
    QCOMPARE(GetFieldValue(QStringLiteral("O'B"), QStringLiteral("tblShipping"), QStringLiteral("kodeagen"),
                           QStringLiteral("namaagen")),
             QStringLiteral("PT O'BRIEN"));
    // A Null in the found column and a missing column reach the caller.
    QCOMPARE(errorNumberOf([] {
                 GetFieldValue(QStringLiteral("AG1"), QStringLiteral("tblShipping"), QStringLiteral("kodeagen"),
                               QStringLiteral("alamat"));
             }),
             94);
    // This name has the form of an identifier, so it passes the check on names and fails only in
    // the database. The number is then the database's own, and the test asks only that there is
    // one.
    QVERIFY(errorNumberOf([] {
                GetFieldValue(QStringLiteral("AG1"), QStringLiteral("tblShipping"), QStringLiteral("kodeagen"),
                              QStringLiteral("nosuchcolumn"));
            }) != 0);
}

// Table and column names cannot be bound like values, so they become part of the statement text.
// Each row puts something other than a plain name in one of the three places. A quoted name is
// refused too, though SQL itself would take it.
void TestLookups::namesMustBeIdentifiers_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column");
    QTest::newRow("statement in the table") << "tblKpbc; DROP TABLE tblKpbc" << "kdKpbc" << "urkdKpbc";
    QTest::newRow("condition in the key") << "tblKpbc" << "kdKpbc = kdKpbc OR kdKpbc" << "urkdKpbc";
    QTest::newRow("subquery in the column") << "tblKpbc" << "kdKpbc" << "(SELECT 1)";
    QTest::newRow("quoted name") << "\"tblKpbc\"" << "kdKpbc" << "urkdKpbc";
    QTest::newRow("empty column") << "tblKpbc" << "kdKpbc" << "";
}

void TestLookups::namesMustBeIdentifiers()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, column);
    // All rows give the same number, 5, which tells a refused name from a failure inside the
    // database.
    QCOMPARE(errorNumberOf([&] { GetFieldValue(QStringLiteral("040300"), table, key, column); }), 5);
    // The row must still be there, which shows that the DROP TABLE in the first case was not run.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT count(*) FROM tblKpbc WHERE kdKpbc = '040300'")).toInt(), 1);
}

void TestLookups::uraian()
{
    QCOMPARE(GetUraian(QStringLiteral("01"), QStringLiteral("03")), QStringLiteral("DELIVERED"));
    QCOMPARE(GetUraian(QStringLiteral("05"), QStringLiteral("0")), QStringLiteral("NPWP (15 digit)"));
    // Group 01 exists but has no code 77: the answer is empty, not an error.
    QCOMPARE(GetUraian(QStringLiteral("01"), QStringLiteral("77")), QString());
    // No trimming: a code with a blank is another code.
    QCOMPARE(GetUraian(QStringLiteral("01"), QStringLiteral("03 ")), QString());
}

// Blanks go from both ends only, so the two between A and B stay. Null and text of blanks alone
// both become empty text.
void TestLookups::fieldText()
{
    QCOMPARE(FieldText(QStringLiteral("  A  B  ")), QStringLiteral("A  B"));
    QCOMPARE(FieldText(QStringLiteral("   ")), QString());
    QCOMPARE(FieldText(QVariant()), QString());
    QCOMPARE(FieldText(12.5), QStringLiteral("12.5"));
}

void TestLookups::execSqlAndEscapeQuote()
{
    // The quote in the address needs no doubling because the value is bound. AG1 had a Null
    // address until now, so the lookup that follows also shows that the update was stored.
    ExecSQL(QStringLiteral("UPDATE tblShipping SET alamat = ? WHERE kodeagen = ?"),
            {QStringLiteral("JL. D'ARTAGNAN"), QStringLiteral("AG1")});
    Notices notices;
    QCOMPARE(GetLookupValue(QStringLiteral("Address"), QStringLiteral("AG1"), notices), QStringLiteral("JL. D'ARTAGNAN"));
    QVERIFY(notices.isEmpty());
    // Unlike GetLookupValue, ExecSQL lets the failure reach its caller.
    QVERIFY(errorNumberOf([] { ExecSQL(QStringLiteral("UPDATE nosuchtable SET x = 1")); }) != 0);
    // It runs on a connection of its own: beside a read-only transaction,
    // which keeps reading what it read before and whose end leaves it.
    {
        Transaction t(Transaction::ReadOnly);
        const auto agents = [] {
            QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM tblShipping WHERE kodeagen = 'AG2'"));
            // The -1 keeps a query without a row apart from a true count of 0.
            return q.next() ? q.value(0).toInt() : -1;
        };
        // This count comes before the delete so that the transaction has already read the table.
        // The same count after the delete must still be 1, although the row is gone for others.
        QCOMPARE(agents(), 1);
        ExecSQL(QStringLiteral("DELETE FROM tblShipping WHERE kodeagen = ?"), {QStringLiteral("AG2")});
        QCOMPARE(agents(), 1);
    }
    // Counted after the block has ended the transaction: the delete was stored on its own and was
    // not undone with it.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT count(*) FROM tblShipping WHERE kodeagen = 'AG2'")).toInt(), 0);
    // A writing transaction holds the write lock from its start: the
    // statement is refused at once with the busy code, before the caller's
    // first write and after it, never waited for; the caller's work goes on.
    {
        Transaction t;
        // Puts three outcomes into one text, so that a single comparison checks them all: "run"
        // when the statement went through, the number and description when it was refused, and the
        // same with "waited: " in front when the refusal took two seconds or longer.
        const auto refused = [] {
            QElapsedTimer clock;
            clock.start();
            QString description;
            try {
                ExecSQL(QStringLiteral("UPDATE tblShipping SET alamat = 'X' WHERE kodeagen = 'AG1'"));
                return QStringLiteral("run");
            } catch (const KavError& e) {
                description = QString::number(e.number()) + QLatin1Char(' ') + e.description();
            }
            return clock.elapsed() < 2000 ? description : QStringLiteral("waited: ") + description;
        };
        const QString refusal = QString::number(Database::kErrLocked)
            + QStringLiteral(" Database sedang diubah oleh proses yang belum selesai; perintah tidak dijalankan. "
                             "Ulangi setelah proses itu selesai.");
        // The transaction has written nothing yet, so a refusal here shows that the lock is taken
        // when it opens and not at the first write.
        QCOMPARE(refused(), refusal);
        Database::exec(QStringLiteral("UPDATE tblShipping SET namaagen = 'DIUBAH' WHERE kodeagen = 'AG1'"));
        QCOMPARE(refused(), refusal);
        t.commit();
    }
    // The caller's own change is stored, and the address is still the one from the start of the
    // test and not 'X', so neither refused update was run later.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT namaagen || '|' || alamat FROM tblShipping WHERE kodeagen = 'AG1'"))
                 .toString(),
             QStringLiteral("DIUBAH|JL. D'ARTAGNAN"));

    QCOMPARE(EscapeQuote(QStringLiteral("O'B")), QStringLiteral("O''B"));
    // Each quote is doubled by itself, so two become four. A pair is not taken as already escaped.
    QCOMPARE(EscapeQuote(QStringLiteral("''")), QStringLiteral("''''"));
    QCOMPARE(EscapeQuote(QString()), QString());
    QCOMPARE(EscapeQuote(QStringLiteral("ABC")), QStringLiteral("ABC"));
    // Digits and the underscore are allowed in a name, a blank is not.
    QVERIFY(IsSqlIdentifier(QStringLiteral("tbl_shipping2")));
    QVERIFY(!IsSqlIdentifier(QStringLiteral("tbl shipping")));
}

void TestLookups::referenceTables()
{
    // Domestic and foreign ports part the port table between them.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT nmport FROM PortDN WHERE kdport = 'IDTPP'")).toString(),
             QStringLiteral("TANJUNG PRIOK"));
    QVERIFY(m_home->scalar(QStringLiteral("SELECT nmport FROM PortDN WHERE kdport = 'SGSIN'")).isNull());
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT nmport FROM PortLN WHERE kdport = 'sgsin'")).toString(),
             QStringLiteral("SINGAPORE"));
    // The sum of the two parts less the whole must be 0. A port found in neither part would lower
    // it by one, a port in both would raise it. The port with blanks around its code, added in
    // init, is counted as well.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT (SELECT count(*) FROM PortDN) + (SELECT count(*) FROM PortLN) "
                                           "- (SELECT count(*) FROM tblPelabuhan)"))
                 .toInt(),
             0);
    // Codes compare without regard to case, as the older Jet database did.
    Notices notices;
    QCOMPARE(GetLookupValue(QStringLiteral("Bendera"), QStringLiteral("id"), notices), QStringLiteral("DODERAZOZN"));
    QVERIFY(notices.isEmpty());
    QCOMPARE(GetFieldValue(QStringLiteral("pk"), QStringLiteral("tblKemasan1"), QStringLiteral("kdEdi"),
                           QStringLiteral("urEdi")),
             QStringLiteral("PACKAGE"));
    QCOMPARE(GetFieldValue(QStringLiteral("040000"), QStringLiteral("tblKpbc"), QStringLiteral("kdKpbc"),
                           QStringLiteral("urkdKpbc")),
             QStringLiteral("KANTOR PELAYANAN VOVUDEV ARUZE"));
    // The berth insert writes its numbers as quoted text.
    m_home->exec(QStringLiteral("INSERT INTO tbltambat (kd_tambat, nm_tambat, kd_kade, nm_pemilik, jn_plb, jn_derm, "
                                "kd_pangkalan, mt_awal, mt_akhir, kd_lokasi, kd_teknik) "
                                "VALUES ('K12','KADE 12','0',' ','0','0',' ','0','0','0',' ')"));
    // The insert gave '0' as text, and the column's type must turn it into a number. A column
    // without a numeric type would keep it and answer "text". The code is stored as K12 and asked
    // for as k12.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT typeof(mt_awal) FROM tblTambat WHERE kd_tambat = 'k12'")).toString(),
             QStringLiteral("real"));
    // The party list reads name and address as the first two columns.
    Recordset parties(Database::main(), QStringLiteral("SELECT * FROM tblParties"));
    QCOMPARE(parties.fieldNames().mid(0, 2), (QStringList{QStringLiteral("NamaParties"), QStringLiteral("AlmtParties")}));
}

void TestLookups::stripLineBreaksStoresEmptyText()
{
    // The address of AG1 is Null at the start, which is the case at issue: a field without a value
    // goes in and empty text must come out.
    Recordset rs(Database::main(), QStringLiteral("SELECT kodeagen, alamat FROM tblShipping WHERE kodeagen = ?"),
                 {QStringLiteral("AG1")});
    QCOMPARE(StripLineBreaks(rs, QStringLiteral("alamat")), QString());
    // Asked separately because QString compares a null string equal to an empty one, so the text
    // comparison alone would not notice a Null.
    QVERIFY(!rs.value(QStringLiteral("alamat")).isNull());
    QCOMPARE(rs.value(QStringLiteral("alamat")).toString(), QString());
}

// The rows are AG1, AG2 and O'B in this order. The checks fix the meaning of the numbers: 0 goes
// to the first row, 1 one back, 2 one on and 3 to the last.
void TestLookups::recordsetNavigationStaysOnTheRows()
{
    Recordset rs(Database::main(), QStringLiteral("SELECT kodeagen FROM tblShipping ORDER BY kodeagen"));
    auto at = [&rs] { return rs.text(QStringLiteral("kodeagen")); };
    rs.Navigate(3);
    QCOMPARE(at(), QStringLiteral("O'B"));
    // One step on from the last row stays there instead of leaving the set without a current row.
    rs.Navigate(2);
    QCOMPARE(at(), QStringLiteral("O'B"));
    rs.Navigate(1);
    QCOMPARE(at(), QStringLiteral("AG2"));
    // Two steps back from AG2: the first reaches AG1, the second would go before it and must
    // change nothing.
    rs.Navigate(1);
    rs.Navigate(1);
    QCOMPARE(at(), QStringLiteral("AG1"));
    rs.Navigate(2);
    QCOMPARE(at(), QStringLiteral("AG2"));
    rs.Navigate(0);
    QCOMPARE(at(), QStringLiteral("AG1"));

    // A recordset without rows stays without a current row.
    Recordset none(Database::main(), QStringLiteral("SELECT kodeagen FROM tblShipping WHERE 0"));
    // With no rows, BOF and EOF_ are both true, and no button may change that or throw.
    for (int button : {0, 1, 2, 3}) {
        none.Navigate(button);
        QVERIFY(none.BOF() && none.EOF_());
    }
}

// Read again, a set stands on the row it stood on, found by its key (key
// columns, a keyed set's keys, or a row identity), whatever was added or
// deleted before it, and tells whether it found it; a set without any key
// cannot tell.
void TestLookups::requeryKeepsTheRowByItsKey()
{
    // The first three kinds each know a row in another way; None is the set that has nothing to go
    // by.
    enum Kind { WriteKey, Identity, Keyed, None };
    for (const Kind kind : {WriteKey, Identity, Keyed, None}) {
        // Each kind starts again from A, B and C, because the round before leaves other rows in
        // the table.
        Database::exec(QStringLiteral("DELETE FROM tblParties"));
        for (const char* name : {"A", "B", "C"})
            Database::exec(QStringLiteral("INSERT INTO tblParties (NamaParties, KodeParties) VALUES (?, '1')"),
                           {QString::fromLatin1(name)});
        const QString sql = QStringLiteral("SELECT rowid AS id, NamaParties FROM tblParties ORDER BY NamaParties");
        // A keyed set takes two statements: the first lists the keys in order, the second reads
        // one row by its key. The other kinds read all their columns with one statement and are
        // told their key afterwards.
        Recordset rs = kind == Keyed
            ? Recordset::keyed(Database::main(), QStringLiteral("SELECT NamaParties FROM tblParties ORDER BY NamaParties"),
                               {}, QStringLiteral("SELECT rowid AS id, NamaParties FROM tblParties WHERE NamaParties = ?"))
            : Recordset(Database::main(), sql);
        if (kind == WriteKey)
            rs.setTable(QStringLiteral("tblParties"), {QStringLiteral("NamaParties")});
        if (kind == Identity)
            rs.setRowIdentity(QStringLiteral("id"));
        QCOMPARE(rs.keepsRowsByKey(), kind != None);
        rs.MoveNext();
        QCOMPARE(rs.text(QStringLiteral("NamaParties")), QStringLiteral("B"));
        // One row goes and two come in before B, so B moves from second place to third. A set that
        // went back to its old position would stand on '1' and fail the check.
        Database::exec(QStringLiteral("DELETE FROM tblParties WHERE NamaParties = 'A'"));
        Database::exec(QStringLiteral("INSERT INTO tblParties (NamaParties, KodeParties) VALUES ('0', '1'), ('1', '1')"));
        QCOMPARE(rs.Requery(), kind != None);
        // Without a key the set stands on the first row after reading again, which is now '0'.
        QCOMPARE(rs.text(QStringLiteral("NamaParties")), kind == None ? QStringLiteral("0") : QStringLiteral("B"));
        Database::exec(QStringLiteral("DELETE FROM tblParties WHERE NamaParties = 'B'"));
        // The row itself is gone, so each kind must answer false, those with a key included.
        QVERIFY(!rs.Requery());
    }
}

// The save of a row a window showed: the edited columns only, and nothing
// when the row changed or went meanwhile, or the condition names two rows.
void TestLookups::boundRowWritesOnlyEditedColumnsOfTheRowShown()
{
    // What the window showed when the row was read, with Null kept as Null. The saved column
    // kdkpbc is not among these values, so only a change of name or address counts as one made
    // elsewhere.
    const QVariantMap shown = {{QStringLiteral("namaagen"), QStringLiteral("PT SATU")}, {QStringLiteral("alamat"), QVariant()}};
    // Writes a Null address as the word NULL, so that it can be told from an empty one: "PT
    // SATU/NULL/040100" against "PT SATU//040100".
    const auto stored = [this] {
        return m_home->scalar(QStringLiteral("SELECT namaagen || '/' || ifnull(alamat, 'NULL') || '/' || kdkpbc "
                                             "FROM tblShipping WHERE kodeagen = 'AG1'")).toString();
    };
    BoundRowWrite w{QStringLiteral("tblShipping"), QStringLiteral("kodeagen = ?"), {QStringLiteral("AG1")}, shown,
                    {{QStringLiteral("kdkpbc"), QStringLiteral("040100")}}};
    QCOMPARE(WriteBoundRow(w), BoundRowResult::Written);
    QCOMPARE(stored(), QStringLiteral("PT SATU/NULL/040100"));

    // Another hand wrote a shown column: nothing is written.
    m_home->exec(QStringLiteral("UPDATE tblShipping SET alamat = '' WHERE kodeagen = 'AG1'"));
    w.changes = {{QStringLiteral("kdkpbc"), QStringLiteral("040200")}};
    // The address went from Null to empty text, which looks the same on screen but is a change all
    // the same. The new code 040200 must not be stored.
    QCOMPARE(WriteBoundRow(w), BoundRowResult::ChangedElsewhere);
    QCOMPARE(stored(), QStringLiteral("PT SATU//040100"));
    QVERIFY(!BoundRowRefusal(BoundRowResult::ChangedElsewhere).isEmpty());

    // The row went.
    w.whereBinds = {QStringLiteral("AG9")};
    // No row answers to AG9. This has a result of its own, so the user can be told that the row is
    // gone rather than changed.
    QCOMPARE(WriteBoundRow(w), BoundRowResult::Gone);

    // A condition that names two rows writes neither.
    m_home->exec(QStringLiteral("UPDATE tblShipping SET namaagen = 'PT SATU', alamat = NULL"));
    // The update above gave every agent the name and address in shown, so the refusal cannot come
    // from changed values. The pattern fits all three agents, whose codes are 040100, 040000 and
    // 040300.
    w.where = QStringLiteral("kdkpbc LIKE ?");
    w.whereBinds = {QStringLiteral("040%")};
    QVERIFY(errorNumberOf([&w] { WriteBoundRow(w); }) != 0);
    // The pending change would set 040200, so a count of 0 shows that no row was written before
    // the error came.
    QCOMPARE(m_home->scalar(QStringLiteral("SELECT count(*) FROM tblShipping WHERE kdkpbc = '040200'")).toInt(), 0);
}

// The class is defined in this source file only, so other code gets the test as a plain QObject
// from here. It has no parent, and the receiver must see to its deletion.
QObject* newLookupsTest() { return new TestLookups; }

#include "test_lookups.moc"
