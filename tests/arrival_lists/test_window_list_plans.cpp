// How the exchange, print, picker, invoice and bay plan lists read: each
// statement the paged model runs for them (its first page, and for a list
// with sortable headings every order a click gives) reads a growing table
// through an index, never whole. A list that did would show its first page
// later the more documents an office has. A list that reads a table in the
// table's own key order stops after its page, and is let through only
// without a sort of its own.
#include "listsfixture.h"
#include "testhome.h"

#include "arrival/print/printliststatement.h"
#include "bayplan/record/bayplanlist.h"
#include "common/data/caridata.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "edi/comm/edilists.h"
#include "invoices/calcnotes/calcnotelist.h"
#include "invoices/record/calcnote.h"
#include "invoices/record/invoicelistquery.h"
#include "invoices/record/invoicerecord.h"
#include "manifest/entry/frmman_hs.h"
#include "manifest/lists/consolidation.h"
#include "manifest/message/frmshowrespon.h"
#include "manifest/message/frmstatusdokumen.h"
#include "manifest/record/manifestrows.h"
#include "ppkb/message/ppkbmessagelist.h"
#include "ppkb/record/ppkbdisplay.h"
#include "ppkb/record/ppkbqueries.h"
#include "platform/database.h"
#include "reference/companies/frmlistagen.h"
#include "reference/companies/ui_frmlistagen.h"
#include "reference/vessels/frmlistkapal.h"
#include "reference/places/frmlistpelabuhan.h"
#include "reference/rules/referencequeries.h"
#include "reference/companies/frmshipper_list.h"
#include "reference/companies/ui_frmshipper_list.h"

#include "bayplan/windows/frmgenbayplanbkr.h"
#include "bayplan/windows/ui_frmgenbayplanbkr.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "guitest.h"

#include <QCoreApplication>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

Q_DECLARE_METATYPE(SqlListModel::Column)
Q_DECLARE_METATYPE(ListStatement)

namespace {
// The growing tables by their names and the aliases the lists give them.
const QStringList kTables = {
    QStringLiteral("tblheaderpkk"), QStringLiteral("tbldetilpkk"), QStringLiteral("h"), QStringLiteral("d"),
    QStringLiteral("tblheaderkom"), QStringLiteral("tbldetilkom"), QStringLiteral("tblkapal"),
    QStringLiteral("tblheaderinv"), QStringLiteral("tblpup15"), QStringLiteral("tblpup68"), QStringLiteral("tblrambu"),
    QStringLiteral("tblheaderbayplanbkr"), QStringLiteral("tblpelabuhan"), QStringLiteral("tblshipping"),
    QStringLiteral("tblparties"), QStringLiteral("tbl_hs"), QStringLiteral("tblstatuskom"),
    QStringLiteral("tblresponman"), QStringLiteral("tblheaderppkb"), QStringLiteral("tblinmandetil"),
    QStringLiteral("tbloutmandetil")};

struct Plan
{
    QStringList scans;  // the lines that read a growing table whole
    bool sorts = false; // a temporary b-tree orders the rows
};

Plan planOf(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, binds);
    Plan plan;
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    while (q.next()) {
        const QString detail = q.value(3).toString();
        const QRegularExpressionMatch m = scan.match(detail);
        if (m.hasMatch() && m.captured(2).isEmpty() && kTables.contains(m.captured(1).toLower()))
            plan.scans << detail;
        if (detail.startsWith(QLatin1String("USE TEMP B-TREE FOR")) && detail.contains(QLatin1String("ORDER BY")))
            plan.sorts = true;
    }
    return plan;
}
}

class TestWindowListPlans : public WindowTest
{
    Q_OBJECT
private slots:
    void listsReadThroughIndexes_data();
    void listsReadThroughIndexes();
    void codeSearchFindsRowsNotYetRead();
    void bayplanListKeepsChosenRowPastFirstPage();
    void ticksAreKeptByKeyInListOrder();
    void partyAndAgentPickersReadPages();
    void manifestGroupReadsByKeys();
    void oneAgentListsTakeCodesStoredWithBlanks();
    void agentWindowTakesItsAgentStoredWithBlanks();
};

void TestWindowListPlans::listsReadThroughIndexes_data()
{
    QTest::addColumn<ListStatement>("statement");
    QTest::addColumn<QList<SqlListModel::Column>>("columns");
    // The table the list may read in its key order, stopping after a page.
    QTest::addColumn<QString>("inKeyOrder");

    QTest::newRow("ready rksp") << EdiLists::readyStatement(true) << EdiLists::readyColumns() << QString();
    QTest::newRow("ready jksp") << EdiLists::readyStatement(false) << EdiLists::readyColumns() << QString();
    QTest::newRow("queued arrivals") << EdiLists::queuedStatement() << EdiLists::queuedColumns() << QString();
    QTest::newRow("log entries") << EdiLists::logEntriesStatement() << EdiLists::logEntryColumns()
                                 << QStringLiteral("SCAN tblHeaderKom");
    // The print lists of every agent and of one agent (the setting is read
    // by the statement, so the rows are made under a home of their own).
    TestHome settings;
    for (const bool rksp : {true, false}) {
        const QByteArray kind = rksp ? "rksp" : "jksp";
        const QString own = ReadSetting(0);
        QTest::newRow(("print list every agent " + kind).constData())
            << (rksp ? PrintListStatement::rksp(own) : PrintListStatement::jksp(own))
            << PrintListStatement::columns(rksp) << QString();
        QTest::newRow(("print list one agent " + kind).constData())
            << (rksp ? PrintListStatement::rksp(own + QStringLiteral("X")) : PrintListStatement::jksp(own + QStringLiteral("X")))
            << PrintListStatement::columns(rksp) << QString();
    }
    QTest::newRow("invoice print list every agent")
        << InvoiceListQuery::printList(QStringLiteral("AG1"), QStringLiteral("AG1")) << InvoiceListQuery::printColumns()
        << QStringLiteral("SCAN tblHeaderInv");
    QTest::newRow("invoice print list one agent")
        << InvoiceListQuery::printList(QStringLiteral("AG1"), QStringLiteral("AG9")) << InvoiceListQuery::printColumns()
        << QString();
    for (const char* agent : {"QAV", "AG1"}) {
        const QString a = QString::fromLatin1(agent);
        QTest::newRow(("invoices " + QByteArray(agent)).constData())
            << InvoiceListQuery::paged(QStringLiteral("All"), a) << InvoiceListQuery::columns() << QString();
        QTest::newRow(("invoice search " + QByteArray(agent)).constData())
            << InvoiceListQuery::paged(QStringLiteral("KM"), a) << InvoiceListQuery::columns() << QString();
        for (CalcNote::Kind kind : {CalcNote::Kind::PUP15, CalcNote::Kind::PUP68, CalcNote::Kind::Rambu})
            QTest::newRow(("calculation notes " + CalcNote::table(kind).toLatin1() + ' ' + agent).constData())
                << CalcNoteList::statement(kind, a) << CalcNoteList::columns() << QString();
    }
    for (const char* agent : {"QAV", "AG1"})
        for (const auto& [name, kind] : {std::pair{"ready", BayplanList::Kind::Ready},
                                         std::pair{"queued", BayplanList::Kind::Queued},
                                         std::pair{"every status", BayplanList::Kind::All}})
            QTest::newRow(("bay plans " + QByteArray(name) + ' ' + agent).constData())
                << BayplanList::statement(kind, QString::fromLatin1(agent)) << BayplanList::columns(true) << QString();
    for (const char* agent : {"QAV", "AG1"})
        for (const char* text : {"", "SINAR"})
            QTest::newRow(("ships " + QByteArray(agent) + ' ' + text).constData())
                << frmListKapal::statement(QString::fromLatin1(agent), QString::fromLatin1(text))
                << frmListKapal::columns() << QString();
    for (const char* kind : {"ALL", "DN", "LN"})
        for (const char* filter : {"ALL", "SING"})
            QTest::newRow(("ports " + QByteArray(kind) + ' ' + filter).constData())
                << frmListPelabuhan::statement(QString::fromLatin1(kind), QString::fromLatin1(filter))
                << frmListPelabuhan::columns() << QString();
    for (int kind : {0, 1, 2, 5, 6, 10, 11}) {
        const CariDataKind k = CariDataQuery(kind, QStringLiteral("AG1"));
        // Every ship's name reads the ships in the order stored.
        QTest::newRow(qPrintable(QStringLiteral("code search ") + k.caption))
            << ListStatement{k.sql, k.binds, k.order, k.tieBreak} << QList<SqlListModel::Column>{}
            << (kind == 5 ? QStringLiteral("SCAN tblKapal") : QString());
    }
    QTest::newRow("log lines") << EdiLists::logLinesStatement(7) << EdiLists::logLineColumns() << QString();
    // The agents in the order stored, or the one agent of a single-agent user.
    QTest::newRow("agents every agent") << frmListAgen::statement(QString()) << frmListAgen::columns()
                                        << QStringLiteral("SCAN tblShipping");
    QTest::newRow("agents one agent") << frmListAgen::statement(QStringLiteral("AG1")) << frmListAgen::columns()
                                      << QString();
    for (const char* kind : {"1", "2", "3"})
        QTest::newRow(("parties " + QByteArray(kind)).constData())
            << frmshipper_list::statement(QString::fromLatin1(kind)) << frmshipper_list::columns() << QString();
    // The manifest and PPKB lists.
    QTest::newRow("hs master") << frmman_hs::MasterStatement() << QList<SqlListModel::Column>{} << QString();
    QTest::newRow("message status") << FrmStatusDokumen::Statement(false) << QList<SqlListModel::Column>{} << QString();
    QTest::newRow("queued messages") << FrmStatusDokumen::Statement(true) << QList<SqlListModel::Column>{} << QString();
    QTest::newRow("manifests with responses") << FrmShowRespon::ManifestStatement(false, QStringLiteral("9"))
                                              << QList<SqlListModel::Column>{} << QString();
    QTest::newRow("own manifests with responses") << FrmShowRespon::ManifestStatement(true, QStringLiteral("9"))
                                                  << QList<SqlListModel::Column>{} << QString();
    QTest::newRow("ppkb status") << PpkbMessageList::AllStatement() << QList<SqlListModel::Column>{} << QString();
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward})
        QTest::newRow(d == ManifestDirection::Inward ? "pos list inward" : "pos list outward")
            << ManifestRows::groupList(ManifestTables::of(d), QStringLiteral("C1"), QStringLiteral("01I"))
            << QList<SqlListModel::Column>{} << QString();
}

// The entry window holds a group's rows by their keys, read in the pos
// index's order, and reads a row by its place: no statement reads the pos
// rows whole or sorts them.
void TestWindowListPlans::manifestGroupReadsByKeys()
{
    TestHome home;
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward}) {
        const ManifestTables t = ManifestTables::of(d);
        const ManifestQuery keys = ManifestRows::groupKeys(t, QStringLiteral("C1"), QStringLiteral("01I"));
        const ManifestQuery find = ManifestRows::groupRowOfKey(
            t, {QStringLiteral("C1"), QStringLiteral("01I"), QStringLiteral("0001"), QString(), QString()});
        const struct
        {
            QString sql;
            QVariantList binds;
        } statements[] = {{keys.sql, keys.binds},
                          {ManifestRows::groupRowByKey(t), {QStringLiteral("0001"), QVariant(), QVariant(), 1}},
                          {find.sql, find.binds}};
        for (const auto& st : statements) {
            const Plan plan = planOf(home.db(), st.sql, st.binds);
            QVERIFY2(plan.scans.isEmpty() && !plan.sorts, qPrintable(st.sql + u' ' + plan.scans.join(u'/')));
        }
    }
}

void TestWindowListPlans::listsReadThroughIndexes()
{
    QFETCH(ListStatement, statement);
    QFETCH(QList<SqlListModel::Column>, columns);
    QFETCH(QString, inKeyOrder);
    TestHome home;
    ListsFixture::addStandardDocs(home.db());
    SqlListModel model;
    model.setColumns(columns, [](const QSqlRecord&) { return QStringList(); });
    model.setStatement(home.db().connectionName(), statement);
    QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
    const QVariantList page = statement.binds + QVariantList{101, 0};
    auto check = [&](const char* what) {
        const Plan plan = planOf(home.db(), model.pageSql(), page);
        QStringList scans = plan.scans;
        if (!inKeyOrder.isEmpty() && !plan.sorts)
            scans.removeAll(inKeyOrder);
        QVERIFY2(scans.isEmpty(), qPrintable(QString::fromLatin1(what) + u' ' + scans.join(u'/')));
    };
    check("own order");
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].sort.isEmpty())
            continue;
        for (Qt::SortOrder o : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(c, o);
            QVERIFY2(model.lastError().isEmpty(), qPrintable(model.lastError()));
            check(qPrintable(columns[c].caption));
        }
    }
}

void TestWindowListPlans::codeSearchFindsRowsNotYetRead()
{
    // The search finds by the beginning of the first column in SQL, also a
    // row far past the first page, and "Ok" takes it.
    TestHome home;
    home.exec(QStringLiteral("DELETE FROM tblPelabuhan"));
    for (int i = 0; i < 250; ++i)
        home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES (?, ?)"),
                  {QStringLiteral("XX%1").arg(i, 3, 10, QLatin1Char('0')),
                   QStringLiteral("PORT %1").arg(i, 3, 10, QLatin1Char('0'))});
    home.exec(QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('SGSIN', 'SINGAPORE'), "
                             "('XXPCT', 'PORT_100%')"));
    frmCariData d;
    d.Fill(0, QStringLiteral("Cari Data Pelabuhan"), CariDataQuery(0));
    auto* list = d.widgets().lvData;
    // Not every row is read at opening.
    QVERIFY(list->model()->rowCount() < 250);
    auto* box = d.widgets().txtData;
    auto find = [&](const QString& text) {
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
        return list->currentIndex().data().toString();
    };
    QCOMPARE(find(QStringLiteral("sing")), QStringLiteral("SINGAPORE"));
    QVERIFY(list->model()->rowCount() > 250);
    // "_" and "%" are found as they stand.
    QCOMPARE(find(QStringLiteral("PORT_1")), QStringLiteral("PORT_100%"));
    QCOMPARE(find(QStringLiteral("PORT 2")), QStringLiteral("PORT 200"));
    d.widgets().Command1->click();
    QCOMPARE(d.choice().value().code, QStringLiteral("XX200"));
    QCOMPARE(d.choice().value().name, QStringLiteral("PORT 200"));
}

void TestWindowListPlans::bayplanListKeepsChosenRowPastFirstPage()
{
    TestHome home;
    home.addSettingsRow();
    LogInAs(QStringLiteral("QAV"));
    for (int i = 0; i < 150; ++i)
        home.exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, kdagen, status) VALUES (?, '01-02-2026', "
                                 "'AG1', '01')"),
                  {QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'))});
    DialogScript script;
    frmGenBayplanBkr g;
    QVERIFY2(script.count() == 0, qPrintable(script.prompts().join(u'/')));
    auto* list = g.widgets().lvBayplan;
    QCOMPARE(list->model()->rowCount(), SqlListModel::kPageRows);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(qobject_cast<SqlListModel*>(list->model())->fetchTo(120));
    list->setCurrentIndex(list->model()->index(120, 0));
    // Another window queued the row before it: the chosen one stays chosen.
    home.exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET status = '02' WHERE noaju = '0000000003'"));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&g, &activate);
    QCOMPARE(list->currentIndex().row(), 119);
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("0000000120"));
    // A chosen row no longer listed leaves none chosen: no other bay plan
    // takes its place.
    home.exec(QStringLiteral("UPDATE tblHeaderBayplanBkr SET status = '02' WHERE noaju = '0000000120'"));
    QCoreApplication::sendEvent(&g, &activate);
    QCOMPARE(list->currentIndex().row(), -1);
}

void TestWindowListPlans::ticksAreKeptByKeyInListOrder()
{
    TestHome home;
    for (int i = 0; i < 150; ++i)
        home.exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, kdagen, status) VALUES (?, '01-02-2026', "
                                 "'AG1', '01')"),
                  {QStringLiteral("%1").arg(149 - i, 10, 10, QLatin1Char('0'))});
    SqlListModel model;
    model.setColumns(BayplanList::columns(false), [](const QSqlRecord& r) { return BayplanList::cells(r, false); },
                     QStringLiteral("k"));
    const ListStatement st = BayplanList::statement(BayplanList::Kind::Ready, QStringLiteral("QAV"));
    model.setStatement(home.db().connectionName(), st);
    // Without tick boxes a tick is refused.
    QVERIFY(!model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    model.setCheckable(true);
    QVERIFY(model.fetchTo(120));
    QVERIFY(model.setData(model.index(120, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(3, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!model.setData(model.index(3, 1), Qt::Checked, Qt::CheckStateRole));
    const QStringList ticked{QStringLiteral("0000000146|01-02-2026"), QStringLiteral("0000000029|01-02-2026")};
    QCOMPARE(model.checkedKeys(), ticked);
    // Read again (another window queued nothing): the ticks stay on their rows,
    // also a row not read again yet counts.
    model.refresh();
    QCOMPARE(model.checkedKeys(), ticked);
    model.refresh();
    QVERIFY(model.fetchTo(120));
    QCOMPARE(model.index(120, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.checkedKeys(), ticked);
    model.clearChecks();
    QVERIFY(model.checkedKeys().isEmpty());
    model.setChecked(5, true);
    model.setStatement(home.db().connectionName(), st);
    QVERIFY(model.checkedKeys().isEmpty());
}

void TestWindowListPlans::partyAndAgentPickersReadPages()
{
    TestHome home;
    // More consignees than one page, in no order, and a shipper among them.
    for (int i = 0; i < 150; ++i)
        home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES (?, ?, '2')"),
                  {QStringLiteral("PT %1  ").arg((i * 37) % 150, 3, 10, QLatin1Char('0')), QStringLiteral(" JL %1").arg(i)});
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES ('PT 000 SHIPPER', 'JL', '1')"));
    frmshipper_list parties;
    QVERIFY(parties.Fill(QStringLiteral("2")));
    auto* list = parties.widgets().lvList;
    auto* model = qobject_cast<SqlListModel*>(list->model());
    QCOMPARE(model->rowCount(), SqlListModel::kPageRows);
    QCOMPARE(model->totalRows(), 150);
    QVERIFY(model->fetchTo(149));
    QCOMPARE(model->text(0, 1), QStringLiteral("PT 000"));
    QCOMPARE(model->text(149, 1), QStringLiteral("PT 149"));
    // "OK" on a line far down takes its name, without its blanks.
    list->setCurrentIndex(model->index(120, 2));
    parties.widgets().cmdOk->click();
    QCOMPARE(parties.Keynya, QStringLiteral("PT 120"));
    QTest::keyClick(&parties, Qt::Key_Escape);
    QCOMPARE(parties.Keynya, QString());

    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, npwp) VALUES ('AG2', 'PT DUA', 'JL', 'P2'), "
                             "('AG1', 'PT SATU', 'JL', 'P1')"));
    for (const auto& [only, rows] : {std::pair{QString(), 2}, std::pair{QStringLiteral("AG1"), 1}}) {
        frmListAgen agents;
        QVERIFY(agents.Fill(only));
        auto* view = agents.widgets().lvAgen;
        QCOMPARE(view->model()->rowCount(), rows);
        // The rows as stored; the first is chosen, and "&Pilih" hands it back.
        QVERIFY(!agents.chosen());
        agents.widgets().cmdPilih->click();
        QCOMPARE(agents.chosen().value_or(QString()), only.isEmpty() ? QStringLiteral("AG2") : only);
    }
}

// The PPKB, invoice and calculation note lists of one agent, the viewers'
// rows, the PPKB entry window's keys and a manifest's consolidation list of
// one partner take the agent's rows also where
// another installation or an older database stored its code with blanks
// around it or in other letters (an agent whose code only begins alike is
// another agent), and read them through an index on the trimmed code.
void TestWindowListPlans::oneAgentListsTakeCodesStoredWithBlanks()
{
    TestHome home;
    const QString kConsolidatedCar = QStringLiteral("04030012345620260305000001");
    const char* const stored[] = {"AG1", " AG1 ", "AG1 ", "ag1", "AG12", "AG2"};
    for (int i = 0; i < 6; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const QString agent = QString::fromLatin1(stored[i]);
        home.exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, kdagen, status, tgentry, nmkapal) "
                                 "VALUES (?, ?, '01', '05-03-2026', 'KM A')"),
                  {QStringLiteral("AG1-") + n, agent});
        home.exec(QStringLiteral("INSERT INTO tblHeaderInv (NoNota, KodeAgen, TJNota) VALUES (?, ?, '2026-03-05')"),
                  {QStringLiteral("N-") + n, agent});
        for (const QString& table : {QStringLiteral("tblPUP15"), QStringLiteral("tblPUP68"), QStringLiteral("tblRambu")})
            home.exec(QStringLiteral("INSERT INTO %1 (nonota, kdagen, tgnota) VALUES (?, ?, '2026-03-05')").arg(table),
                      {QStringLiteral("N-") + n, agent});
        // A manifest's pos rows of each partner, and the partner's pos in
        // another manifest, which its list of this one leaves out.
        for (const QString& table : {QStringLiteral("tblInManDetil"), QStringLiteral("tblOutManDetil")})
            home.exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, nobl, kodeagen) VALUES (?, '01I', ?, ?, ?), "
                                     "('OTHER', '01I', ?, 'X-999', ?)")
                          .arg(table),
                      {kConsolidatedCar, n.right(4), QStringLiteral("N-") + n, agent, n.right(4), agent});
    }
    using Of = std::function<ListStatement(const QString&)>;
    auto plain = [](const auto& st) { return ListStatement(st.sql, st.binds); };
    struct OneAgent
    {
        QString name;
        Of of;
        QString key;    // the column naming the row
        QString index;  // the index the agent's rows are read through
        bool qavSeesAll;
    };
    QList<OneAgent> lists = {
        {QStringLiteral("ppkb find list"), [](const QString& a) { return PpkbDisplay::FindListStatement(a, QString()); },
         QStringLiteral("noaju"), QStringLiteral("idxHeaderPPKBAgentTrim"), true},
        {QStringLiteral("ppkb find list searched"),
         [](const QString& a) { return PpkbDisplay::FindListStatement(a, QStringLiteral("KM")); },
         QStringLiteral("noaju"), QStringLiteral("idxHeaderPPKBAgentTrim"), true},
        {QStringLiteral("ppkb entry window"),
         [](const QString& a) {
             const PpkbQueries::KeyStatement k = PpkbQueries::rowKeys(false, a);
             return ListStatement(k.sql, k.binds, SortTerm::ascending({QStringLiteral("noaju")}));
         },
         QStringLiteral("noaju"), QStringLiteral("idxHeaderPPKBAgentTrim"), false},
        {QStringLiteral("ppkb ready to transfer"), [](const QString& a) { return PpkbMessageList::ReadyStatement(a); },
         QStringLiteral("noaju"), QStringLiteral("idxHeaderPPKBAgentTrim"), true},
        {QStringLiteral("invoice viewer"), [&](const QString& a) { return plain(InvoiceRecord::viewerStatement(a)); },
         QStringLiteral("NoNota"), QStringLiteral("idxHeaderInvAgentTrimDate"), true},
        {QStringLiteral("invoice list"), [](const QString& a) { return InvoiceListQuery::paged(QStringLiteral("All"), a); },
         QStringLiteral("NoNota"), QStringLiteral("idxHeaderInvAgentTrimDate"), true},
        {QStringLiteral("invoice search"), [](const QString& a) { return InvoiceListQuery::paged(QStringLiteral("N-"), a); },
         QStringLiteral("NoNota"), QStringLiteral("idxHeaderInvAgentTrimDate"), true},
        {QStringLiteral("invoice print list"),
         [](const QString& a) { return InvoiceListQuery::printList(a, QStringLiteral("AG9")); },
         QStringLiteral("nonota"), QStringLiteral("idxHeaderInvAgentTrimDate"), false},
    };
    // The consolidation list of one partner, its entry made of the partner's
    // code as the partners table may hold it.
    for (const bool inward : {true, false})
        lists.append({QStringLiteral("consolidation partner ") + Consolidation::detailTable(inward),
                      [=](const QString& a) {
                          return Consolidation::partnerList(Consolidation::detailTable(inward), kConsolidatedCar,
                                                            a + QStringLiteral(" - PT MITRA"));
                      },
                      QStringLiteral("nobl"),
                      inward ? QStringLiteral("idxInManDetilAgentTrim") : QStringLiteral("idxOutManDetilAgentTrim"), false});
    for (CalcNote::Kind kind : {CalcNote::Kind::PUP15, CalcNote::Kind::PUP68, CalcNote::Kind::Rambu}) {
        const QString table = CalcNote::table(kind);
        const QString index = QStringLiteral("idx%1AgentTrimDate").arg(table.mid(3));
        lists.append({table + QStringLiteral(" viewer"),
                      [=](const QString& a) { return plain(CalcNote::viewerStatement(kind, a)); },
                      QStringLiteral("nonota"), index, true});
        lists.append({table + QStringLiteral(" list"), [=](const QString& a) { return CalcNote::listStatement(kind, a); },
                      QStringLiteral("nonota"), index, true});
    }
    const auto keysOf = [&](const ListStatement& st, const QString& key) {
        QSqlQuery q = Database::exec(home.db(), st.ordered(), st.binds);
        QStringList keys;
        while (q.next())
            keys << q.value(key).toString().right(3);
        keys.sort();
        return keys;
    };
    const QStringList agentOne{"001", "002", "003", "004"};
    for (const OneAgent& l : lists) {
        const QByteArray name = l.name.toUtf8();
        // The user's own code as another installation may have stored it.
        for (const char* user : {"AG1", " AG1", "ag1 "})
            QVERIFY2(keysOf(l.of(QString::fromLatin1(user)), l.key) == agentOne, name.constData());
        QVERIFY2(keysOf(l.of(QStringLiteral("AG2")), l.key) == QStringList{"006"}, name.constData());
        if (l.qavSeesAll)
            QVERIFY2(keysOf(l.of(QStringLiteral(" QAV ")), l.key).size() == 6, name.constData());
        // Read through the index on the trimmed code, not through every row.
        const ListStatement st = l.of(QStringLiteral("AG1"));
        QSqlQuery q = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ") + st.ordered(), st.binds);
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        const QRegularExpression search(QStringLiteral("^SEARCH \\S+ USING (COVERING )?INDEX %1 \\(<expr>=\\?")
                                            .arg(l.index));
        QVERIFY2(!plan.filter(search).isEmpty(), qPrintable(l.name + QStringLiteral(": ") + plan.join(u'\n')));
    }
}

// The agents window and the agent picker of a user other than "QAV" hold
// the user's own agent also where the agents table or the user's setting
// holds its code with blanks around it or in other letters, and no agent
// whose code only begins alike; the picker reads it through the index on
// the trimmed code.
void TestWindowListPlans::agentWindowTakesItsAgentStoredWithBlanks()
{
    TestHome home;
    const auto codesOf = [&](const QString& sql, const QVariantList& binds) {
        QSqlQuery q = Database::exec(home.db(), sql, binds);
        QStringList codes;
        while (q.next())
            codes << q.value(QStringLiteral("kodeagen")).toString();
        return codes;
    };
    for (const char* stored : {"AG1", " AG1 ", "ag1", "AG1 "}) {
        home.exec(QStringLiteral("DELETE FROM tblShipping"));
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG12', 'PT DUABELAS'), (?, 'PT SATU'), "
                                 "('AG2', 'PT DUA')"),
                  {QString::fromLatin1(stored)});
        const QStringList own{QString::fromLatin1(stored)};
        for (const char* user : {"AG1", " AG1", "ag1 "}) {
            const QString u = QString::fromLatin1(user);
            const QByteArray what = QByteArray(stored) + '/' + user;
            const ListStatement picker = ReferenceQueries::agentList(u);
            QVERIFY2(codesOf(picker.ordered(), picker.binds) == own, what.constData());
            QVERIFY2(codesOf(ReferenceQueries::shippingRows(false), {u}) == own, what.constData());
        }
        QCOMPARE(codesOf(ReferenceQueries::shippingRows(true), {}).size(), 3);
    }
    const ListStatement st = ReferenceQueries::agentList(QStringLiteral("AG1"));
    QSqlQuery q = Database::exec(home.db(), QStringLiteral("EXPLAIN QUERY PLAN ") + st.ordered(), st.binds);
    QStringList plan;
    while (q.next())
        plan << q.value(3).toString();
    QVERIFY2(!plan.filter(QRegularExpression(QStringLiteral("^SEARCH \\S+ USING (COVERING )?INDEX idxShippingAgentTrim \\(<expr>=\\?")))
                  .isEmpty(),
             qPrintable(plan.join(u'\n')));
}

QTEST_MAIN(TestWindowListPlans)
#include "test_window_list_plans.moc"
