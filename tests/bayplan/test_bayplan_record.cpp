/*
 * Checks the rules around stored bay plans: status words, the agenda counter, the header check,
 * which agent sees which plans, storing and deleting cargo by cell, and filling a header from a
 * ship's arrival. Tests that need data open a TestHome with its own database, call the record
 * functions and then read the tables back with SQL, so both the answer and the stored row are
 * compared. Rows as another installation would leave them, with blanks, other letter case or other
 * date forms, are written by plain SQL, because their exact text is the point of the test.
 */
#include "bayplanfixture.h"
#include "testhome.h"

#include "bayplan/record/bayplancargo.h"
#include "bayplan/record/bayplanlist.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanrefusal.h"
#include "bayplan/record/bayplanstatus.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>

using namespace BayplanFixture;

// Test slots run in the order they are declared, and those that store anything build their own
// TestHome, so no test depends on rows of another.
class TestBayplanRecord : public QObject
{
    Q_OBJECT

    int count(TestHome& home, const char* sql, const QVariantList& binds = {})
    {
        // A missing or null value converts to 0, so this helper suits count(*) queries, which
        // return a number even when no row matches.
        return home.scalar(QString::fromLatin1(sql), binds).toInt();
    }

private slots:
    void statusWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::newRow("00") << "00" << "EDIT";
        QTest::newRow("01") << "01" << "READY";
        QTest::newRow("02") << "02" << "QUEUED";
        QTest::newRow("03") << "03" << "DELIVERED";
        QTest::newRow("04") << "04" << "COMPLETED";
        QTest::newRow("99") << "99" << "ERRORS";
        QTest::newRow("05") << "05" << "";
        QTest::newRow("empty") << "" << "";
        // Codes are matched as they stand: unlike agent codes and agenda numbers, a status code is
        // not trimmed first.
        QTest::newRow("blank-padded") << " 01" << "";
    }
    void statusWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QCOMPARE(GetStatusBayplan(code), word);
        // The way back is tested just for codes that have a word, since the unknown ones share the
        // empty word.
        if (!word.isEmpty())
            QCOMPARE(GetKodeStatusBayplan(word), code);
    }

    // Two words lead to 03 but that code reads back as DELIVERED, so SENT does not survive a round
    // trip. Letter case counts: "Ready" finds no code although "READY" does.
    void statusCodesOfWords()
    {
        QCOMPARE(GetKodeStatusBayplan("SENT"), QString("03"));
        QCOMPARE(GetKodeStatusBayplan("DELIVERED"), QString("03"));
        QCOMPARE(GetKodeStatusBayplan("Ready"), QString());
        QCOMPARE(GetKodeStatusBayplan("TRANSLATED"), QString());
    }

    // The gates take status words, not codes. The empty word, which GetStatusBayplan gives for an
    // unknown code, closes both of them.
    void gates()
    {
        QVERIFY(BayplanRecord::CanDelete("COMPLETED"));
        for (const char* w : {"QUEUED", "DELIVERED", "ERRORS", ""})
            QVERIFY2(!BayplanRecord::CanDelete(w), w);
        for (const char* w : {"QUEUED", "DELIVERED", "ERRORS", "COMPLETED", ""})
            QVERIFY2(!BayplanRecord::CanEdit(w), w);
        QVERIFY(BayplanRecord::CanEdit("EDIT") && BayplanRecord::CanEdit("READY"));
    }

    // The counter offers its number without the blanks another
    // installation stored around it, passing over the numbers a bay plan of
    // the date holds in any stored form.
    void agendaCounter_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("held");  // a statement storing a holder
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("next");
        // A null text splits into no statements, so these rows run with no holder stored.
        const QString none;
        QTest::newRow("plain") << "0000000041" << none << "0000000041" << "0000000042";
        // The largest ten-digit number is still offered; the counter then starts again at 1, not
        // at 0.
        QTest::newRow("wrap") << "9999999999" << none << "9999999999" << "0000000001";
        QTest::newRow("empty") << "" << none << "" << "0000000001";
        QTest::newRow("carry") << "0000000999" << none << "0000000999" << "0000001000";
        // Text that is no number is offered as it was stored, and counting resumes at 1, as it
        // does for an empty counter.
        QTest::newRow("garbage") << "AB12" << none << "AB12" << "0000000001";
        QTest::newRow("blanks around") << " 0000000041  " << none << "0000000041" << "0000000042";
        QTest::newRow("wrap, blanks around") << "9999999999 " << none << "9999999999" << "0000000001";
        // The quotes belong to the arguments, so a row can place blanks inside them and store a
        // number such as ' 0000000041 '.
        const QString header = "INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, status) VALUES (%1, %2, '01')";
        // 41 is taken, so 42 is offered and the counter moves on to 43. Skipping a held number
        // therefore shifts the stored value by two.
        QTest::newRow("held") << "0000000041" << header.arg("'0000000041'", "'05-03-2026'") << "0000000042"
                              << "0000000043";
        QTest::newRow("held with blanks") << " 0000000041" << header.arg("' 0000000041 '", "'05-03-2026 '")
                                          << "0000000042" << "0000000043";
        QTest::newRow("held by cargo rows only")
            << "0000000041"
            << "INSERT INTO tblDetilBayplanBkr (noaju, tgaju, lokasi_sel) VALUES ('0000000041 ', ' 05-03-2026', '0010203')"
            << "0000000042" << "0000000043";
        // Two statements joined by a semicolon, which agendaCounter splits again. With 41 and 42
        // both held, 43 is offered and 44 stored.
        QTest::newRow("held, the next too") << "0000000041"
                                            << header.arg("'0000000041'", "'05-03-2026'") + ";"
                                                   + header.arg("'0000000042 '", "'05-03-2026'")
                                            << "0000000043" << "0000000044";
        // Number and date together make the key, so the same number under 6 March does not hold it
        // for 5 March.
        QTest::newRow("held under another date") << "0000000041" << header.arg("'0000000041'", "'06-03-2026'")
                                                 << "0000000041" << "0000000042";
    }
    void agendaCounter()
    {
        QFETCH(QString, stored);
        QFETCH(QString, held);
        QFETCH(QString, offered);
        QFETCH(QString, next);
        TestHome home;
        home.addSettingsRow();
        // Setting 12 is the counter; it is written raw here, blanks included, and read back below.
        WriteSetting(12, stored);
        for (const QString& statement : held.split(';', Qt::SkipEmptyParts))
            home.exec(statement);
        QCOMPARE(BayplanRecord::OfferAgendaNumber("05-03-2026"), offered);
        // Offering a number already moves the counter, although no bay plan has been stored. The
        // setting must be read after the offer, never before it.
        QCOMPARE(ReadSetting(12), next);
    }

    void zeroFilled()
    {
        QCOMPARE(BayplanRecord::ZeroFilled("123", 6), QString("000123"));
        QCOMPARE(BayplanRecord::ZeroFilled("", 6), QString("000000"));
        // Digits are taken from the front up to the first other character: "12AB" gives 12, padded
        // to "012", while "X9" starts with a letter and gives zeros alone.
        QCOMPARE(BayplanRecord::ZeroFilled("12AB", 3), QString("012"));
        QCOMPARE(BayplanRecord::ZeroFilled("X9", 3), QString("000"));
        QCOMPARE(BayplanRecord::ZeroFilled("41", 10), QString("0000000041"));
    }

    void checkListsMissingAndUnknownCodes()
    {
        TestHome home;
        addReference(home);
        Notices notices;
        QVERIFY(BayplanRecord::CheckBayplan(completeHeader(), notices).isEmpty());
        QVERIFY(notices.isEmpty());

        BayplanHeader h = completeHeader();
        // An empty terminal code is reported twice, as missing and as not registered, whereas the
        // unknown flag XX gives one line. A time of two blanks counts as missing. QCOMPARE
        // compares the lists in order, so the sequence of the messages is fixed too.
        h.kdto.clear();
        h.bendera = QStringLiteral("XX");
        h.jamjalan = QStringLiteral("  ");
        QCOMPARE(BayplanRecord::CheckBayplan(h, notices),
                 QStringList({"- Kode Terminal Operasi (TO) belum diisi.",
                              "- Kode Terminal Operasi (TO) tidak terdaftar.",
                              "- Kode negara bendera kapal tidak terdaftar.",
                              "- Jam keberangkatan kapal belum diisi."}));
        // Faults in the header come back as the returned list; notices stay empty unless a lookup
        // itself runs into an error.
        QVERIFY(notices.isEmpty());

        // A flag whose country has no name: the lookup's error is left for
        // the window to show, and the flag counts as not registered.
        home.exec("UPDATE tblCountry SET nmcountry = NULL WHERE kdcountry = ?", {completeHeader().bendera});
        QCOMPARE(BayplanRecord::CheckBayplan(completeHeader(), notices),
                 QStringList({"- Kode negara bendera kapal tidak terdaftar."}));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().box, Notice::Box::MsgBox);
        QCOMPARE(notices.first().text, QStringLiteral("94 - Nilai kosong tidak dapat dipakai"));
        QCOMPARE(notices.first().title, AppTitle());
        // The 21 sets the length of the rule of equals signs; it matches the 21 characters of the
        // status line above it.
        QCOMPARE(BayplanRecord::StatusReport({"- a"}, 21, "Status dokumen = EDIT"),
                 QString("Status dokumen = EDIT\r\n=====================\r\n- a"));
    }

    void browseScope()
    {
        QVariantList binds;
        // An agent equal to the installation's own code gets an unfiltered statement, and then
        // nothing may be bound to it.
        QVERIFY(!BayplanRecord::BrowseStatement("AG1", "AG1", binds).contains("WHERE"));
        QVERIFY(binds.isEmpty());
        // BrowseStatement compares the two codes and makes no exception for QAV: against AG1 it
        // gets a WHERE and one bound code. Whether a login sees every agent is asked of
        // SeesAllAgents.
        QVERIFY(BayplanRecord::BrowseStatement("QAV", "AG1", binds).contains("WHERE"));
        QCOMPARE(binds, QVariantList{"QAV"});
        // "QAV" with its case is every agent, also stored with blanks.
        QVERIFY(BayplanRecord::SeesAllAgents("QAV"));
        QVERIFY(BayplanRecord::SeesAllAgents(" QAV "));
        QVERIFY(!BayplanRecord::SeesAllAgents("qav"));
    }

    // Bay plans another installation stored under the agent's code with
    // blanks around it or in other letters are the agent's in every list of
    // one agent, whatever blanks the login's code carries; a code that only
    // begins alike is another agent's. Each list reads through an index on
    // the code without its blanks.
    void agentListsTakeTheCodeStoredWithBlanks()
    {
        TestHome home;
        addReference(home);
        // Four forms of AG1 and one code that merely begins alike, with two statuses for each
        // form, make ten headers. Hence 8 of them for the agent and 4 for each status, with the
        // two of AG12 left out.
        const QStringList forms{"AG1", " AG1 ", "AG1 ", "ag1", "AG12"};
        // Running number that gives each header its own key, since the date is the same
        // throughout.
        int n = 0;
        for (const QString& form : forms)
            for (const char* status : {"01", "02"})
                home.exec("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, kdagen, status) VALUES (?, '05-03-2026', ?, ?)",
                          {QString::number(++n).rightJustified(10, u'0'), form, QString::fromLatin1(status)});
        for (const QString& agent : {QStringLiteral("AG1"), QStringLiteral(" AG1"), QStringLiteral("ag1 ")}) {
            QCOMPARE(BayplanList::rows(BayplanList::Kind::All, agent).size(), 8);
            QCOMPARE(BayplanList::rows(BayplanList::Kind::Ready, agent).size(), 4);
            QCOMPARE(BayplanList::rows(BayplanList::Kind::Queued, agent).size(), 4);
            QCOMPARE(BayplanRecord::BrowseRows(agent, "AG2").size(), 8);
            // The installation's own agent, its code stored otherwise, sees all.
            QCOMPARE(BayplanRecord::BrowseRows(agent, " ag1").size(), 10);
        }
        QCOMPARE(BayplanList::rows(BayplanList::Kind::All, " QAV ").size(), 10);
        // An agent coded "qav" is no all-agents user, also where the
        // installation's own code is "QAV".
        home.exec("UPDATE tblHeaderBayplanBkr SET kdagen = 'QAV' WHERE kdagen = 'AG12'");
        // The two headers renamed just before match "qav" because codes are compared without
        // regard to case. Getting 2 and not 10 shows that the login was filtered like an ordinary
        // agent.
        QCOMPARE(BayplanRecord::BrowseRows("qav", "QAV").size(), 2);
        QCOMPARE(BayplanRecord::BrowseRows(" QAV", "QAV").size(), 10);
        QCOMPARE(BayplanList::rows(BayplanList::Kind::All, "qav").size(), 2);

        // Returns the text of SQLite's query plan, one line per step; the fourth column of EXPLAIN
        // QUERY PLAN holds the description.
        const auto plan = [&home](const QString& sql, const QVariantList& binds) {
            QSqlQuery q = Database::exec(home.db(), "EXPLAIN QUERY PLAN " + sql, binds);
            QStringList lines;
            while (q.next())
                lines << q.value(3).toString();
            return lines.join(u'\n');
        };
        // SEARCH is required because a SCAN would read the whole table. SQLite uses an index on an
        // expression only when the query contains that same expression, so changing how the code
        // is trimmed on one side alone makes this fail.
        static const QRegularExpression byTrimmedAgent("SEARCH tblHeaderBayplanBkr USING (COVERING )?INDEX "
                                                        "idxBayplanAgentTrim");
        for (BayplanList::Kind kind : {BayplanList::Kind::All, BayplanList::Kind::Ready, BayplanList::Kind::Queued}) {
            SqlListModel model;
            // The model is wanted for the SQL it builds. No row is fetched, so the function that
            // makes the cell texts can return nothing.
            model.setColumns(BayplanList::columns(true), [](const QSqlRecord&) { return QStringList(); });
            const ListStatement st = BayplanList::statement(kind, "AG1");
            model.setStatement(home.db().connectionName(), st);
            // The page SQL has two parameters of its own after those of the statement, so their
            // values must be appended behind st.binds.
            const QString lines = plan(model.pageSql(), QVariantList(st.binds) << 101 << 0);
            QVERIFY2(lines.contains(byTrimmedAgent), qPrintable(lines));
        }
        QVariantList binds;
        // This call fills binds, so it has to come before the plan is asked for.
        const QString browse = BayplanRecord::BrowseStatement("AG1", "AG2", binds);
        QVERIFY2(plan(browse, binds).contains(byTrimmedAgent), qPrintable(plan(browse, binds)));
    }

    // A new bay plan is not stored under a number and date held with blanks
    // around them, or held only by cargo rows an older database left
    // without their header: it would take those rows over.
    void numberHeldWithBlanksOrByCargoAloneIsRefused()
    {
        TestHome home;
        addReference(home);
        home.exec("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, status) VALUES ('0000000077 ', ' 05-03-2026', '00')");
        // Cargo without a header: the number counts as held although tblHeaderBayplanBkr knows
        // nothing of it.
        home.exec("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, lokasi_sel, parent_sel) "
                  "VALUES ('0000000078', '05-03-2026', '0010203', '0010203')");
        for (const QString n : {"0000000077", "0000000078"}) {
            QVERIFY_THROWS_EXCEPTION(BayplanRefusal, BayplanRecord::Insert(completeHeader(n), "00"));
            // The comparison is exact, so the header stored as '0000000077 ' is not counted and 0
            // proves that the refused plan was not written.
            QCOMPARE(count(home, "SELECT count(*) FROM tblHeaderBayplanBkr WHERE noaju = ?", {n}), 0);
        }
        BayplanRecord::Insert(completeHeader("0000000079"), "00");
        // The header with blanks and the new 79; the number held by cargo alone has no header to
        // count.
        QCOMPARE(count(home, "SELECT count(*) FROM tblHeaderBayplanBkr"), 2);
    }

    void saveUpdateAndDeleteWithCargo()
    {
        TestHome home;
        addReference(home);
        BayplanHeader h = completeHeader();
        h.nmkapal = QStringLiteral("O'BRIEN");  // a quote is a value, never SQL
        BayplanRecord::Insert(h, "00");
        QCOMPARE(home.scalar("SELECT nmkapal FROM tblHeaderBayplanBkr").toString(), QString("O'BRIEN"));
        QVERIFY(home.scalar("SELECT snrf FROM tblHeaderBayplanBkr").isNull());
        // The same number and date cannot be stored twice.
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanRecord::Insert(h, "00"));

        h.tgbc10 = QStringLiteral("02-03-2026");
        // The row is found by number and date, which stay as they are. The new status comes in as
        // an argument, not from the header.
        BayplanRecord::Update(h, "01");
        QCOMPARE(home.scalar("SELECT tgbc10 || status || tgaju FROM tblHeaderBayplanBkr").toString(),
                 QString("02-03-202601") + h.tgaju);

        BayplanCargoForm f;
        f.kind = QStringLiteral("Breakbulk");
        f.cell = QStringLiteral("0010203");
        f.nama = QStringLiteral("STEEL");
        f.berat = QStringLiteral("1234.6");
        QVERIFY(BayplanCargo::InsertFirst(h.noaju, h.tgaju, f));
        BayplanCargo::InsertFurtherCell(h.noaju, h.tgaju, f, QStringLiteral("0010205"));
        // Another plan's rows stay.
        addPlanWithCargo("00", f, completeHeader(QStringLiteral("0000000099")));
        // Two cells of this plan and one of plan 99, so the deletion below must take two and leave
        // one.
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr"), 3);

        BayplanRecord::Delete(h.noaju, h.tgaju);
        QCOMPARE(count(home, "SELECT count(*) FROM tblHeaderBayplanBkr WHERE noaju = ?", {h.noaju}), 0);
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr WHERE noaju = ?", {h.noaju}), 0);
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr"), 1);
    }

    void cargoRowShapes()
    {
        TestHome home;
        addReference(home);
        const QString n = "0000000041", d = "05-03-2026";
        addBareHeader(home, n, d);
        BayplanCargoForm c;
        c.kind = "Container";
        c.cell = "0100102";
        c.container = "ABCU1234567";
        c.berat = "2200";
        c.mode = "EMPTY";
        c.iso = "22g1";
        // A container row keeps no goods name, so this text must not turn up: nmbarang is expected
        // to be null.
        c.nama = "IGNORED";
        QVERIFY(BayplanCargo::InsertFirst(n, d, c));
        auto row = BayplanCargo::Load(n, d, "0100102");
        QVERIFY(row);
        QCOMPARE((*row)["jnbarang"].toString(), QString("4"));
        QVERIFY((*row)["nmbarang"].isNull());
        // For a container the typed weight is stored as the container's weight. The ISO code keeps
        // the small letters it was typed in.
        QCOMPARE((*row)["brcont"].toDouble(), 2200.0);
        QCOMPARE((*row)["kdiso"].toString(), QString("22g1"));
        // A first cell names itself as its parent. That is how a group is held together, and
        // further cells carry the same value.
        QCOMPARE((*row)["parent_sel"].toString(), QString("0100102"));

        BayplanCargoForm b;
        b.kind = "Breakbulk dalam container";
        b.cell = "0200102";
        b.nama = "RICE";
        b.berat = "100";
        b.panjang = "2.5";  // halves go to the even neighbour
        b.lebar = "3.5";
        b.temperatur = "-18";
        // The first row of breakbulk in a container is stored as FULL whatever was typed, while
        // the further container made from the same form keeps EMPTY.
        b.mode = "EMPTY";
        b.overremark = "- Pilih Keterangan -";
        b.iso = "45R1";
        // Read for further containers: InsertFurtherContainer stores this number in nocont.
        b.nomor = "XYZU7654321";
        QVERIFY(BayplanCargo::InsertFirst(n, d, b));
        row = BayplanCargo::Load(n, d, "0200102");
        QCOMPARE((*row)["mode"].toString(), QString("FULL"));
        QCOMPARE((*row)["pjbarang"].toInt(), 2);
        QCOMPARE((*row)["lbbarang"].toInt(), 4);
        QCOMPARE((*row)["temperatur"].toInt(), -18);
        QCOMPARE((*row)["overremark"].toString(), QString("- Pilih Keterangan -"));

        // The form still holds the first cell, 0200102, which becomes the parent; the new cell is
        // the last argument.
        BayplanCargo::InsertFurtherContainer(n, d, b, "0200104");
        row = BayplanCargo::Load(n, d, "0200104");
        // The further container gets the typed 100 both as goods weight and as container weight,
        // but the temperature is not carried over to it.
        QCOMPARE((*row)["brbarang"].toDouble(), 100.0);
        QCOMPARE((*row)["brcont"].toDouble(), 100.0);
        QCOMPARE((*row)["mode"].toString(), QString("EMPTY"));
        QCOMPARE((*row)["nocont"].toString(), QString("XYZU7654321"));
        QVERIFY((*row)["temperatur"].isNull());
        QCOMPARE((*row)["parent_sel"].toString(), QString("0200102"));

        // The first cell is not part of this list, so one row is expected where the group has two.
        const auto further = BayplanCargo::FurtherRows(n, d, "0200102");
        QCOMPARE(further.size(), 1);
        QCOMPARE(further[0].cell, QString("0200104"));

        const auto lines = BayplanRecord::CargoLines(n, d);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].goods, QString("CONTAINER: ABCU1234567"));
        QCOMPARE(lines[1].goods, QString("RICE"));

        // An unknown kind ("container" in lower case) writes nothing.
        c.kind = "container";
        c.cell = "0300102";
        QVERIFY(!BayplanCargo::InsertFirst(n, d, c));

        // Deleting a first cell removes its further cells too.
        BayplanRecord::DeleteCell(n, d, "0200102");
        // The container in 0100102 is what remains of three rows.
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr"), 1);
    }

    // A cell is one cell whatever the case of its letters, as the store's
    // key holds it. A cell stored in small letters (by another installation)
    // typed again in capitals is refused in words, not by the key; it is
    // opened, listed and deleted with its further cells by either spelling.
    void cellInAnotherCaseIsTheSameCell()
    {
        TestHome home;
        addReference(home);
        const QString n = "0000000041", d = "05-03-2026";
        addBareHeader(home, n, d);
        // Written by SQL so that the small letters are certain to be stored. The second row is a
        // further cell of the first through its parent.
        home.exec("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, parent_sel, nmbarang) VALUES "
                  "(?, ?, '', '01a0203', '01a0203', 'STEEL'), (?, ?, '', '01a0205', '01a0203', 'STEEL')",
                  {n, d, n, d});
        // Gives the words of a refusal, or empty text when the insert went through. It catches
        // BayplanRefusal and nothing else, so an error raised by the table's key would escape and
        // fail the test.
        const auto refusal = [](const std::function<void()>& insert) {
            try {
                insert();
            } catch (const BayplanRefusal& r) {
                return r.description();
            }
            return QString();
        };
        // The message names the cell as it was typed, in capitals, and not as it is stored.
        QCOMPARE(refusal([&] { BayplanCargo::InsertFirst(n, d, cargoRow("Container", "01A0203")); }),
                 QString("Lokasi sel 01A0203 sudah ada di bayplan ini.\r\nIsi Lokasi Awal dengan lokasi lain, atau "
                         "hapus dulu detil lokasi itu di layar Bayplan."));
        // The first cell here is a new one, so the clash is with a cell of another group: a cell
        // may occur once in the plan, not once per first cell.
        QVERIFY(refusal([&] {
                    BayplanCargo::InsertFurtherCell(n, d, cargoRow("Breakbulk", "09A0101"), "01A0205");
                }).startsWith("Lokasi sel 01A0205 sudah ada"));
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr"), 2);

        QVERIFY(BayplanCargo::Load(n, d, "01A0203"));
        const auto further = BayplanCargo::FurtherRows(n, d, "01A0203");
        QCOMPARE(further.size(), 1);
        // Found by the other spelling, the cell is still returned as stored.
        QCOMPARE(further.at(0).cell, QString("01a0205"));
        // With a cell given, one line comes back although the plan holds two rows.
        QCOMPARE(BayplanRecord::CargoLines(n, d, QString("01A0203")).size(), 1);
        QVERIFY(BayplanRecord::DeleteCell(n, d, "01A0203"));
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr"), 0);
    }

    void cargoNumbersRefusedBeforeWriting()
    {
        TestHome home;
        addReference(home);
        BayplanCargoForm b;
        b.kind = "Breakbulk";
        b.cell = "0010203";
        b.berat = "ABC";
        addBareHeader(home);
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanCargo::InsertFirst("1", "d", b));
        // Cleared so that the bad weight can no longer be the reason for the refusal that follows.
        b.berat = "";
        // The largest signed 16-bit value is 32767.
        b.temperatur = "40000";  // beyond a 16-bit temperature
        QVERIFY_THROWS_EXCEPTION(KavError, BayplanCargo::InsertFirst("1", "d", b));
        QCOMPARE(count(home, "SELECT count(*) FROM tblDetilBayplanBkr"), 0);
        QCOMPARE(BayplanCargo::WholeText(1234.6), QString("1235"));
        // No value gives empty text rather than "0", so a weight that was never given stays
        // distinct from zero.
        QCOMPARE(BayplanCargo::WholeText(QVariant()), QString());
    }

    void cargoWeightsByRegionalRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        // The comma groups thousands and the point marks decimals: "22,000" is twenty-two
        // thousand, not 22. Blanks around the number are ignored.
        QTest::newRow("thousands") << "22,000" << 22000.0;
        QTest::newRow("thousands and decimals") << " 1,234.5 " << 1234.5;
        QTest::newRow("plain") << "22000" << 22000.0;
        QTest::newRow("decimals") << "12.75" << 12.75;
    }

    void cargoWeightsByRegionalRule()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        TestHome home;
        addReference(home);
        BayplanCargoForm c = cargoRow();
        c.berat = typed;
        addBareHeaderWithCargo(home, c);
        QCOMPARE(home.scalar("SELECT brcont FROM tblDetilBayplanBkr").toDouble(), stored);
    }

    void fillFromArrival()
    {
        TestHome home;
        addReference(home);
        const QString car = QStringLiteral("04030000000120260301000041");
        home.exec("INSERT INTO tblHeaderPKK (car, kdagen, regkapal, nmkapal, flagvoy, pelasal, pelnext) "
                  "VALUES (?, 'AG1', 'R001', 'KAPAL A', 'ID', 'SGSIN', 'IDTPP')",
                  {car});
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy, nobc, tgbc, tgtiba, jamtiba, tgjalan, jamjalan) "
                  "VALUES (?, '1', 'V1', '000123', '2026-03-01', '2026-03-06', '08:30', '2026-03-07', '17:45')",
                  {car});
        // Same car, BC number and BC date as the arrival before it; nodatang tells the two apart.
        // Its departure is null, to show what the header gets then.
        home.exec("INSERT INTO tblDetilPKK (car, nodatang, novoy, nobc, tgbc, tgtiba, jamtiba, tgjalan, jamjalan) "
                  "VALUES (?, '2', 'V2', '000123', '2026-03-01', '2026-03-08', '09:00', NULL, NULL)",
                  {car});
        BayplanHeader h;
        // Set before filling and expected unchanged after it, since an arrival does not say which
        // terminal the plan is for.
        h.kdto = QStringLiteral("TO001");
        h.nobc10 = QStringLiteral("000123");
        h.tgbc10 = QStringLiteral("01-03-2026");
        Notices notices;
        // The choice is one text: BC number, car and BC date joined without separators, the date
        // in the day-first form of the header.
        QVERIFY(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices));
        QVERIFY(notices.isEmpty());
        QCOMPARE(h.novoy, QString("V2"));  // the row read last wins
        QCOMPARE(h.tgtiba, QString("08-03-2026"));
        // A null departure becomes empty text, not a date.
        QCOMPARE(h.tgjalan, QString());
        // The arrival rows hold just the code AG1, so the name has to come from the reference
        // data.
        QCOMPARE(h.nmagen, QString("AGEN SATU"));
        QCOMPARE(h.kdto, QString("TO001"));
        // The picker's row named by its arrival number: that arrival, not the last.
        QVERIFY(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices, QStringLiteral("1")));
        QCOMPARE(h.novoy, QString("V1"));
        QCOMPARE(h.tgtiba, QString("06-03-2026"));
        QCOMPARE(h.tgjalan, QString("07-03-2026"));
        // A number typed shorter at the RKSP: the choice names the arrival all the same.
        home.exec("UPDATE tblDetilPKK SET nobc = '77'");
        // With two digits in place of six, the parts of the joined text no longer stand at the
        // same positions.
        h.nobc10 = QStringLiteral("77");
        QVERIFY(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices));
        // The BC 1.0 date in a form another installation stored, shown by
        // the picker as "01-03-2026": the choice names the arrival too.
        for (const char* stored : {"01-03-2026", "1/3/2026", "20260301", "2026-03-01 00:00:00"}) {
            // Only the stored form changes; the choice keeps naming 01-03-2026, so the match must
            // be made on the day and not on the text.
            home.exec("UPDATE tblDetilPKK SET tgbc = ?", {QString::fromLatin1(stored)});
            QVERIFY2(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices), stored);
        }
        // The arrival's own dates in those forms are the days they name.
        home.exec("UPDATE tblDetilPKK SET tgbc = '2026-03-01'");
        // Slashed dates are read day first: 08/03/2026 is 8 March, not 3 August.
        for (const char* stored : {"08/03/2026", "20260308", "2026-03-08 00:00:00"}) {
            home.exec("UPDATE tblDetilPKK SET tgtiba = ?, tgjalan = ?", {QString::fromLatin1(stored), QString::fromLatin1(stored)});
            QVERIFY2(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices), stored);
            QCOMPARE(h.tgtiba, QString("08-03-2026"));
            QCOMPARE(h.tgjalan, QString("08-03-2026"));
        }
        // The arrival's times in the forms a time column holds are the times
        // they name, as "HH:mm": the message file cuts hours and minutes
        // from the stored text.
        const std::pair<const char*, const char*> times[] = {
            {"9:30:00", "09:30"}, {"14:30:00", "14:30"}, {"9:05", "09:05"}, {"0930", "09:30"}, {"17:45", "17:45"}};
        // Seconds are dropped, a missing leading zero is added, and four digits without a colon
        // are split in the middle, so "0930" becomes "09:30".
        for (const auto& [stored, shown] : times) {
            home.exec("UPDATE tblDetilPKK SET jamtiba = ?, jamjalan = ?", {QString::fromLatin1(stored), QString::fromLatin1(stored)});
            QVERIFY2(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices), stored);
            QCOMPARE(h.jamtiba, QString::fromLatin1(shown));
            QCOMPARE(h.jamjalan, QString::fromLatin1(shown));
        }
        // The last pass left 17:45 in the header, so the empty text below shows that a null clears
        // the old time instead of leaving it.
        home.exec("UPDATE tblDetilPKK SET jamtiba = NULL");
        QVERIFY(BayplanRecord::FillFromBC10(h.nobc10 + car + h.tgbc10, h, notices));
        QCOMPARE(h.jamtiba, QString());
        // A car another installation stored with a blank after it, named by
        // the picker's row: its arrival is taken.
        home.exec("UPDATE tblDetilPKK SET car = car || ' '");
        // Changed in both tables, so that arrival and ship still share the same car.
        home.exec("UPDATE tblHeaderPKK SET car = car || ' '");
        // Emptied first, so that the V1 found afterwards can only come from this call.
        h.novoy.clear();
        // The car is also passed by itself, blank included, next to the arrival number "1" that
        // picks the first of the two arrivals.
        QVERIFY(BayplanRecord::FillFromBC10(h.nobc10 + car + u' ' + h.tgbc10, h, notices, QStringLiteral("1"), car + u' '));
        QCOMPARE(h.novoy, QString("V1"));
    }
};

// Runs on a QCoreApplication, so nothing tested here may open a window. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBayplanRecord)
#include "test_bayplan_record.moc"
