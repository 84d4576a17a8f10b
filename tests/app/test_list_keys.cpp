// Every list of every registered window acts on the row it shows
// highlighted, whether the clerk moved there with the mouse or with the
// arrow keys. Each window is opened as the clerk opens it (by each menu
// command that opens it, else by its name), over one database with two rows
// or more in its lists; for each such list:
// - a click on row 2, and a click on row 1 followed by Down, leave the
//   window showing the same (the pos rows, the responses, the groups of the
//   highlighted row);
// - then each of the window's buttons, and Enter in the list, give the same
//   outcome either way: the same boxes asked (each answered with its first
//   button, so the action goes through), the same windows opened with the
//   same contents, the same window left behind, and the same database.
// Each way starts from the same database (copied back before it), with the
// files the other way wrote gone, and a window opened afresh. A list of
// ticks acts on its ticks and is left out. A list that still acts on the
// row clicked is listed below with its owner; the test tells which listed
// entries it no longer finds.
#include "../arrival_lists/listsfixture.h"
#include "../invoices/invoicefixture.h"
#include "../manifest/manifestfixture.h"
#include "../ppkb_messages/ppkbmessagefixture.h"
#include "guitest.h"
#include "shownmain.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "app/start/mdimain.h"
#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/typedinput.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/frmgetrksp.h"
#include "arrival/lists/rksppickercaller.h"
#include "arrival/lists/ui_frmgetbc10.h"
#include "arrival/lists/ui_frmgetrksp.h"
#include "bayplan/windows/frmbkrbayplan.h"
#include "bayplan/windows/frmdetilbayplan.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/upload/frmdepanpos.h"
#include "manifest/upload/frmdepanpos_dtl.h"
#include "manifest/upload/ui_frmdepanpos_dtl.h"
#include "ppkb/entry/frmlistppkb.h"
#include "ppkb/entry/frmppkbd.h"
#include "ppkb/entry/ui_frmlistppkb.h"
#include "common/data/sqllistmodel.h"
#include "reference/companies/frmshipper_list.h"
#include "reference/companies/ui_frmshipper_list.h"
#include "reports/reportpreview.h"
#include "reports/reporttextwriter.h"
#include "gateway/frmgateway.h"
#include "shell/editdispatch.h"
#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "transfer/diskette/frmangkattransfer.h"
#include "transfer/diskette/transferload.h"
#include "transfer/diskette/transfermanifest.h"
#include "transfer/diskette/ui_frmangkattransfer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>

#include <sqlite3.h>

namespace {
// Lists of other areas' windows that still act on the row clicked, by their
// owners' changes. "window.list[ -> button]: owner and fault".
const QStringList kKnownFaults = {
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool ownedByCompound(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(handle.constData());
    return nullptr;
}

// Copies one whole database over another through SQLite's backup.
bool copyDatabase(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b)
        return false;
    sqlite3_backup_step(b, -1);
    return sqlite3_backup_finish(b) == SQLITE_OK;
}

// The windows other than the main window that are shown now.
QSet<QWidget*> shownWindows(QWidget* main)
{
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible())
            out << w;
    if (QMdiArea* area = ChildFormArea())
        for (QMdiSubWindow* f : area->subWindowList())
            if (f->isVisible())
                out << f;
    return out;
}

QString rowText(const QAbstractItemModel* m, int row, const QModelIndex& parent = {})
{
    QStringList cells;
    for (int c = 0; c < m->columnCount(parent); ++c) {
        const QModelIndex i = m->index(row, c, parent);
        cells << i.data().toString();
        const QVariant check = i.data(Qt::CheckStateRole);
        if (check.isValid())
            cells << QString::number(check.toInt());
    }
    return cells.join(u'|');
}

// What a window shows: its caption, every box, label, option and list it
// shows (a list's rows and its highlighted row), but not the list `except`.
QString describe(QWidget* window, const QWidget* except = nullptr)
{
    QStringList out{QString::fromLatin1(window->metaObject()->className()) + u':' + window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == except || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || ownedByCompound(w) || !w->isVisibleTo(window))
            continue;
        const QString name = w->objectName() + u'=';
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out << name + e->text();
        else if (auto* e = qobject_cast<QTextEdit*>(w))
            out << name + e->toPlainText();
        else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            out << name + e->toPlainText();
        else if (auto* l = qobject_cast<QLabel*>(w))
            out << name + l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out << name + c->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << name + (b->isCheckable() ? QString::number(b->isChecked()) : QString()) + u'/'
                    + QString::number(b->isEnabled());
        else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            if (!v->model() || (except && except->isAncestorOf(v)))
                continue;
            QStringList rows;
            for (int r = 0; r < qMin(v->model()->rowCount(), 40); ++r)
                rows << rowText(v->model(), r);
            out << name + rows.join(u'\n') + QStringLiteral(" @") + QString::number(v->currentIndex().row());
        }
    }
    if (auto* preview = qobject_cast<ReportPreview*>(window))
        out << ReportTextWriter::text(preview->document());
    return out.join(u'\n');
}

// The lists of a window a clerk can move in, with two rows or more.
QStringList listsOf(QWidget* window)
{
    QStringList out;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (v->objectName().isEmpty() || v->objectName().startsWith(QLatin1String("qt_")) || ownedByCompound(v)
            || !v->isVisibleTo(window) || !v->isEnabled() || !v->model() || v->model()->rowCount() < 2
            || v->selectionMode() == QAbstractItemView::NoSelection || out.contains(v->objectName()))
            continue;
        // A list of ticks acts on the rows ticked, not on the one highlighted.
        const QAbstractItemModel* m = v->model();
        bool ticks = false;
        for (int c = 0; c < m->columnCount() && !ticks; ++c)
            ticks = m->index(0, c).data(Qt::CheckStateRole).isValid();
        if (!ticks)
            out << v->objectName();
    }
    return out;
}

// Every row of every table of the working database, as text: what an
// action wrote.
QString databaseText()
{
    QStringList out;
    QSqlQuery tables(Database::main());
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString& t : names) {
        QSqlQuery q(Database::main());
        if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(t)))
            continue;
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join(u'|');
        }
        rows.sort();
        out << t + u':' + rows.join(u'\n');
    }
    return out.join(u'\n');
}

// The Delete key pressed in the list, as an action.
const QString kDeleteKey = QStringLiteral("<Delete>");

// The window's buttons a clerk can press ("" stands for Enter in the list),
// and the Delete key.
QStringList actionsOf(QWidget* window)
{
    QStringList out{QString(), kDeleteKey};
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (!b->objectName().isEmpty() && b->isVisibleTo(window) && b->isEnabled() && !out.contains(b->objectName()))
            out << b->objectName();
    return out;
}

// Clicks a row of a list where it shows, as the mouse does (with the keys
// held that are given).
bool clickRow(QAbstractItemView* list, int row, Qt::KeyboardModifiers held = {})
{
    // A click brings its window forward, so the keys that follow go to the
    // list as they do for the clerk.
    QApplication::setActiveWindow(list->window());
    QAbstractItemModel* m = list->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        const QRect r = list->visualRect(m->index(row, c));
        if (r.isEmpty())
            continue;
        list->scrollTo(m->index(row, c));
        const QRect shown = list->visualRect(m->index(row, c));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, held, QPoint(shown.center().x(), shown.center().y()));
        return true;
    }
    return false;
}
// A press on a label that acts on a click (the manifest window's groups
// and containers).
void pressLabel(QLabel* label)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    settle();
}

// The two outcomes that differ, whole, into the folder KAV_LIST_KEYS_DUMP
// names (when set), to compare them line by line.
void dump(const QString& what, const QString& byMouse, const QString& byKeys)
{
    const QString folder = qEnvironmentVariable("KAV_LIST_KEYS_DUMP");
    if (folder.isEmpty())
        return;
    QString base = what;
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.]")), QStringLiteral("_"));
    for (const auto& [suffix, text] : {std::pair{".mouse", byMouse}, std::pair{".keys", byKeys}}) {
        QFile f(folder + u'/' + base + QLatin1String(suffix));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
}

// One way to open a window: by a menu command as the clerk opens it (in
// the mode the command asks), else by its name.
struct Opening
{
    QString window;
    QString command;  // empty: by its name
    // A window another window opens over a document it shows: how to get
    // there (then `window` and `command` only name it).
    std::function<QWidget*()> opener = {};
    QString label() const { return command.isEmpty() ? window : window + QStringLiteral(" (") + command + u')'; }
};
}  // namespace

class TestListKeys : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyListActsOnItsHighlightedRow();
    void pickersOpenedFromAWindowTakeTheHighlightedRow();
    void arrivalPickersTakeTheHighlightedRow();
    void noListActsOnARowItDoesNotShowHighlighted();
    void everyListTabbedIntoActsOnItsFirstLine();
    void listsOfWindowsOverADocument();
    void everyListKeepsItsChosenLineWithCtrl();
    void queueListsForgetALineThatLeftThem();
    void queueListsReadAgainAfterARefusal();
    void generationWaitsForTheEntryWindowsTyping();
    void everyWindowGoesByThisProgramsLogin();
    void oneAgentListsShowCodesStoredWithBlanks();
    void everyWindowTakesTheAgentsCodeWithItsBlanks();

private:
    // One way of choosing row 2 of a list: straight by the mouse, or a
    // click on row 1 and Down. Opens the window afresh over the database as
    // it was, chooses, and with an action presses it; returns what the
    // window shows then and what the action asked and opened.
    // How a row is chosen before the action: none (the list never had the
    // focus, or the clerk tabbed into it), row 1 or 2 by the mouse, or a
    // click on row 1 and Down.
    enum class Choice { None, TabIn, First, Second, FirstThenDown, TabBackIn };
    QString run(const Opening& opening, const QString& list, bool byKeys, const std::optional<QString>& action)
    {
        return run(opening, list, byKeys ? Choice::FirstThenDown : Choice::Second, action);
    }
    QString run(const Opening& opening, const QString& list, Choice choice, const std::optional<QString>& action);
    // The openings of every registered window: by each menu command that
    // opens it, else by its name.
    QList<Opening> openings() const;
    // The lists and buttons a window shows when opened.
    std::pair<QStringList, QStringList> listsAndActions(const Opening& opening);
    // The lists with two rows or more that show no line highlighted once
    // the window is open and row 2 of the list `chosen` (when named) is
    // clicked, and the buttons then.
    std::pair<QStringList, QStringList> unhighlightedAfter(const Opening& opening, const QString& chosen);
    // The manifest window of a menu command on a manifest with a group
    // open (by the group's label).
    frmManifest* manifestWithGroup(const QString& command, const QString& car, const QString& groupLabel);
    frmManifest* manifestA()
    {
        return manifestWithGroup(QStringLiteral("mnuPerekamanInman"), ManifestFixture::kCarA, QStringLiteral("lblI01I"));
    }
    // The windows a window opens over the document it shows.
    QList<Opening> windowsOverADocument();
    // A window opened by the command (by its name when none), an option
    // clicked when named, and manifest B clicked in its list.
    QWidget* clickedManifestB(const QString& command, const QString& window, const char* list, const char* option);
    // A list whose row 2 each run clicks first (a list that fills others).
    QString m_chosenFirst;
    // When set, each sweep writes it as setting 17 once the database is
    // back: the agent of a login in another program on the database.
    QString m_otherProgramsLogin;
    // When set, each sweep runs it once the database is back, before the
    // window opens.
    std::function<void()> m_afterRestore;
    // When set, each run presses its action a second time after this
    // choice, on the list as the first press left it; whether that list
    // then showed no line highlighted.
    std::optional<Choice> m_thenChoice;
    bool m_leftUnhighlighted = false;
    // Whether the list showed a line highlighted when the action was pressed.
    bool m_highlightedBeforeAction = false;
    // The row a choice of the first line clicks (a list opened with a line
    // chosen already frames that one when tabbed into).
    int m_firstRow = 0;
    // The list's current row once the choice is made.
    int m_framedRow = -1;
    // The row a later choice of the first line clicks, and the list's
    // current row once that later choice is made (-2: none was made).
    int m_thenRow = 0;
    int m_framedThen = -2;
    // Pressed with no line highlighted (the list never had the focus, or
    // the clerk tabbed into it and it highlighted none), the action does
    // what it does on row 1, and something else on row 2.
    bool takesFirstUnhighlighted(const Opening& opening, const QString& list, const std::optional<QString>& action)
    {
        const QString first = run(opening, list, Choice::First, action);
        bool same = false;
        for (Choice c : {Choice::None, Choice::TabIn})
            if (run(opening, list, c, action) == first && !m_highlightedBeforeAction)
                same = true;
        return same && first != run(opening, list, Choice::Second, action);
    }
    QWidget* open(const Opening& opening);
    // The outcomes of the two ways when they differ, twice in a row: a
    // clock that moved on between the two ways (a time printed or stored)
    // differs once, a row chosen wrongly every time.
    std::optional<std::pair<QString, QString>> differs(const Opening& opening, const QString& list,
                                                       const std::optional<QString>& action);
    void restoreDatabase();
    // Closes the window opened and every window shown since `before`.
    void closeOpened(QPointer<QWidget>& w, const QSet<QWidget*>& before);
    // A window a sweep opens on the database as it was, its questions
    // answered and no run asking; closed with every window it opened when
    // this goes.
    struct Swept
    {
        Swept(TestListKeys& test, const Opening& opening);
        ~Swept() { test.closeOpened(w, before); }
        TestListKeys& test;
        DialogScript script;
        UnattendedRun quiet;
        QSet<QWidget*> before;
        QPointer<QWidget> w;
    };

    std::unique_ptr<TestHome> home;
    mdiMain* main = nullptr;
    sqlite3* m_snapshot = nullptr;
    // A manifest transfer file holding both inward manifests.
    QString m_transferFile;
};

void TestListKeys::initTestCase()
{
    // The gateway window shows the clock to the second: two openings
    // compared would differ whenever a second ends between them.
    frmGateway::setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)); });
    home = homeOfAgentOne();
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) VALUES "
                              "('AG2', 'PT AGEN DUA', 'JL DUA 2', '040300', '654321', '0', '012345678901299')"));
    home->exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, flag, kdagen, isfree) VALUES "
                              "('YB4321', 'NUSA INDAH', 'ID', 'AG1', '00'), ('YB4322', 'NUSA JAYA', 'ID', 'AG1', '00')"));
    home->exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES "
                              "('040300', 'KPPBC TPK', 'EDI001'), ('040100', 'KPPBC DUA', 'EDI002')"));
    ManifestFixture::addManifests(*home);
    // Two manifests with their BC 1.1, each with pos rows and an answer.
    home->exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = '000777', status = '21'"));
    ManifestFixture::addPos(*home, QStringLiteral("tblInManDetil"), ManifestFixture::kCarB, QStringLiteral("01I"),
                            QStringLiteral("0001"), QStringLiteral("00"), 1, 1, 1, 0);
    ManifestFixture::addPos(*home, QStringLiteral("tblInManDetil"), ManifestFixture::kCarB, QStringLiteral("01I"),
                            QStringLiteral("0002"), QStringLiteral("00"), 1, 1, 1, 0);
    home->exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, kdkpbc, tgres, wkres, keterangan) VALUES "
                              "(?, '21', '040300', '2024-03-07', '0930', 'UNTUK A'), "
                              "(?, '21', '040300', '2024-03-08', '1000', 'UNTUK B'), "
                              "(?, '90', '040300', '2024-03-09', '1100', 'UMUM SATU'), "
                              "(?, '90', '040300', '2024-03-10', '1200', 'UMUM DUA')"),
               {ManifestFixture::kCarA, ManifestFixture::kCarB, ManifestFixture::kCarA, ManifestFixture::kCarB});
    home->exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf, kdgrup, nopos, subpos, "
                              "tgproses, jamproses, kdkpbc) VALUES "
                              "(?, 'Original', 'IN', '02', 'SNRF000001', '', '0000', '', '20240301', '0900', '040300'), "
                              "(?, 'Original', 'IN', '02', 'SNRF000002', '', '0000', '', '20240302', '0900', '040300')"),
               {ManifestFixture::kCarA, ManifestFixture::kCarB});
    ListsFixture::addStandardDocs(Database::main());
    InvoiceFixture::addThree(*home);
    // The agent's second invoice as an older installation stored its code:
    // the lists of one agent show it beside the first.
    home->exec(QStringLiteral("UPDATE tblHeaderInv SET KodeAgen = 'ag1 ' WHERE NoNota = 'N-001'"));
    // Two RKSPs queued, for the cancel of queued messages.
    home->exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, noaju, tgaju, kdagen, status, nmkapal, kdkpbc, snrf, "
                              "tgkirim, jamkirim) VALUES "
                              "('04030012345620110318000104', '781', '000104', '2011-03-18', 'AG1', '02', 'KM ANTRI', "
                              "'040300', 'R0000104', '2011-03-18', '0900'), "
                              "('04030012345620110319000105', '781', '000105', '2011-03-19', 'AG1', '02', 'KM ANTRI DUA', "
                              "'040300', 'R0000105', '2011-03-19', '0900')"));
    // PPKBs and bay plans of the agent, two ready and two queued.
    for (const auto& [noaju, status] : {std::pair{"AG1-000001", "01"}, std::pair{"AG1-000002", "02"},
                                        std::pair{"AG1-000003", "01"}, std::pair{"AG1-000004", "02"}}) {
        QVariantMap h = PpkbMessageFixture::header(QString::fromLatin1(noaju));
        h.insert(QStringLiteral("status"), QString::fromLatin1(status));
        h.insert(QStringLiteral("snrf"), QStringLiteral("P") + QString::fromLatin1(noaju).right(6));
        // The second ready one under the agent's code with blanks around it.
        if (QLatin1String(noaju) == QLatin1String("AG1-000003"))
            h.insert(QStringLiteral("kdagen"), QStringLiteral(" AG1 "));
        PpkbMessageFixture::insert(*home, h);
    }
    home->exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, nmkapal, kdagen, status, snrf) VALUES "
                              "('0000000041', '05-03-2026', 'KAPAL SATU', 'AG1', '01', ''), "
                              "('0000000042', '06-03-2026', 'KAPAL DUA', 'AG1', '02', 'B0000042'), "
                              "('0000000043', '07-03-2026', 'KAPAL TIGA', 'AG1', '01', ''), "
                              "('0000000044', '08-03-2026', 'KAPAL EMPAT', 'AG1', '02', 'B0000044')"));
    // Two communication runs, each with a line.
    home->exec(QStringLiteral("INSERT INTO tblHeaderKom (kom_id, tgkom, jamkom) VALUES (1, '2024-03-01', '09:00'), "
                              "(2, '2024-03-02', '10:00')"));
    home->exec(QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, status) VALUES "
                              "(1, '0', 'RKSP', '000101', 'SENT'), (2, '1', 'RKSP', '000102', 'DELIVERED')"));
    // Reference rows the pickers list.
    home->exec(QStringLiteral("INSERT OR REPLACE INTO tblTambat (kd_tambat, nm_tambat) VALUES "
                              "('JICT01', 'DERMAGA JICT'), ('KOJA02', 'DERMAGA KOJA')"));
    home->exec(QStringLiteral("INSERT OR REPLACE INTO tblPBM (kode, nama) VALUES ('PBM1', 'PT BONGKAR SATU'), "
                              "('PBM2', 'PT BONGKAR DUA')"));
    home->exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES "
                              "('PT KIRIM SATU', 'JL SATU', '1'), ('PT KIRIM DUA', 'JL DUA', '1')"));
    // Two RKSPs and a second JKSP ready to be sent, two complete outward
    // manifests ready for their message, and the port's calculation notes,
    // so that those lists have two rows too.
    ListsFixture::addDoc(Database::main(), {ListsFixture::car("20110320", "000106"), "781", "000106", "2011-03-20", "AG1",
                                            "01", "KM SIAP SATU", "R0001"});
    ListsFixture::addDoc(Database::main(), {ListsFixture::car("20110321", "000107"), "781", "000107", "2011-03-21", "AG1",
                                            "01", "KM SIAP DUA", "R0002"});
    ListsFixture::addDoc(Database::main(), {ListsFixture::car("20110322", "700003"), "957", "700003", "2011-03-22", "AG1",
                                            "01", "KM SIAP TIGA", "R0001"}, {});
    home->exec(QStringLiteral("INSERT INTO tblOutManHeader (car, status, kdmoang, nmangk, tgjalan, jamjalan, lengkap, kodeagen, "
                              "g04e) VALUES ('04030012345620240304000004', '01', '1', 'KM KELUAR DUA', '06/03/2024', '1800', -1, "
                              "'AG1', -1), ('04030012345620240305000005', '01', '1', 'KM KELUAR TIGA', '07/03/2024', '1900', -1, "
                              "'AG1', -1)"));
    // The first of them has two pos of group 04E, each with two customs
    // documents, for the documents window.
    for (const char* pos : {"0001", "0002"})
        ManifestFixture::addPos(*home, QStringLiteral("tblOutManDetil"), QStringLiteral("04030012345620240304000004"),
                                QStringLiteral("04E"), QString::fromLatin1(pos), QString(), 1, 1, 1, 0);
    home->exec(QStringLiteral("INSERT INTO tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg) "
                              "SELECT car, kdgrup, nopos, subpos, subsubpos, '1', 'DOK' || n || nopos, '01/03/2024' FROM "
                              "tblOutManDetil, (SELECT 1 AS n UNION SELECT 2) WHERE car = '04030012345620240304000004'"));
    for (const QString& table : {QStringLiteral("tblPUP15"), QStringLiteral("tblPUP68"), QStringLiteral("tblRambu")})
        home->exec(QStringLiteral("INSERT INTO %1 (nonota, tgnota, nmkapal, kdagen, total) VALUES "
                                  "('N0001', '2024-03-01', 'KM NOTA SATU', 'AG1', 100), "
                                  "('N0002', '2024-03-02', 'KM NOTA DUA', ' ag1', 200)").arg(table));
    // Two containers, two customs documents and two HS codes under every
    // pos of manifest A's group 01I, for the windows over a pos.
    home->exec(QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, ukcont) "
                              "SELECT car, kdgrup, nopos, subpos, subsubpos, n, 'CONT' || n || nopos, '20' FROM tblInManDetil, "
                              "(SELECT 1 AS n UNION SELECT 2) WHERE car = ? AND kdgrup = '01I'"),
               {ManifestFixture::kCarA});
    home->exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg) "
                              "SELECT car, kdgrup, nopos, subpos, subsubpos, '1', 'DOK' || n || nopos, '01/03/2024' FROM "
                              "tblInManDetil, (SELECT 1 AS n UNION SELECT 2) WHERE car = ? AND kdgrup = '01I'"),
               {ManifestFixture::kCarA});
    home->exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                              "SELECT car, kdgrup, nopos, subpos, subsubpos, '8471300' || n, 'BARANG ' || n FROM "
                              "tblInManDetil, (SELECT 1 AS n UNION SELECT 2) WHERE car = ? AND kdgrup = '01I'"),
               {ManifestFixture::kCarA});
    // Two codes of the HS code master list.
    home->exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('01011000', 'KUDA'), ('01012000', 'KELEDAI')"));
    // Two arrival rows of JKSP 700001 and two cargo rows of bay plan 41.
    home->exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, jamtiba, jamjalan) VALUES "
                              "(?, '000001', '2011-03-16', 'V1', '10:00', '12:00'), "
                              "(?, '000002', '2011-03-17', 'V2', '11:00', '13:00')"),
               {ListsFixture::car("20110316", "700001"), ListsFixture::car("20110316", "700001")});
    home->exec(QStringLiteral("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, nmbarang, brbarang) VALUES "
                              "('0000000041', '05-03-2026', '1', '010102', 'BARANG SATU', 10), "
                              "('0000000041', '05-03-2026', '1', '010104', 'BARANG DUA', 20)"));
    // Two transfer letters, each beside its flat file, in the diskette
    // folder, for the restore window's list of letters.
    const QDir diskette(DiskServices::defaultFolder());
    QVERIFY(diskette.mkpath(QStringLiteral(".")));
    for (const char* name : {"satu", "dua"}) {
        QFile letter(diskette.filePath(QString::fromLatin1(name) + QStringLiteral(".txt")));
        QFile flat(diskette.filePath(QString::fromLatin1(name) + QStringLiteral(".flt")));
        QVERIFY(letter.open(QIODevice::WriteOnly) && flat.open(QIODevice::WriteOnly));
        letter.write(QByteArray("SURAT PENGANTAR ") + QByteArray(name).toUpper() + "\r\n");
    }
    // A manifest transfer file holding both inward manifests: the file of A
    // with B's rows copied in from B's file.
    {
        const TransferManifest::Tables inward = TransferManifest::TablesOf(true);
        m_transferFile = home->file(QStringLiteral("Dua.TRF"));
        const QString fileOfB = home->file(QStringLiteral("B.TRF"));
        TransferManifest::BuildWorkFile(inward, ManifestFixture::kCarA);
        QVERIFY(QFile::rename(TransferManifest::WorkFile(), m_transferFile));
        TransferManifest::BuildWorkFile(inward, ManifestFixture::kCarB);
        QVERIFY(QFile::rename(TransferManifest::WorkFile(), fileOfB));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("two-manifests"));
            db.setDatabaseName(m_transferFile);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("ATTACH DATABASE '%1' AS b").arg(fileOfB)));
            for (const QString& table : inward.all())
                QVERIFY2(q.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM b.%1").arg(table)), qPrintable(table));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("two-manifests"));
    }
    // A breakbulk of bay plan 43 (READY) over three cells: the cargo window
    // lists the two further cells of its first cell.
    home->exec(QStringLiteral("INSERT INTO tblDetilBayplanBkr (noaju, tgaju, jnbarang, lokasi_sel, parent_sel, nmbarang, "
                              "brbarang) VALUES ('0000000043', '07-03-2026', '', '030102', '030102', 'PIPA', 30), "
                              "('0000000043', '07-03-2026', '', '030104', '030102', 'PIPA', 30), "
                              "('0000000043', '07-03-2026', '', '030106', '030102', 'PIPA', 30)"));
    // The database every way starts from.
    QVERIFY(sqlite3_open(":memory:", &m_snapshot) == SQLITE_OK);
    QVERIFY(copyDatabase(handleOf(Database::main()), m_snapshot));
    QVERIFY(showMainWindow());
    main = mdiMain::instance();
    // The keyboard rules the program installs at its start.
    InstallKeyboardRules();
}

void TestListKeys::cleanupTestCase()
{
    if (m_snapshot)
        sqlite3_close(m_snapshot);
}

TestListKeys::Swept::Swept(TestListKeys& t, const Opening& opening) : test(t)
{
    test.restoreDatabase();
    if (!test.m_otherProgramsLogin.isEmpty())
        WriteSetting(17, test.m_otherProgramsLogin);
    if (test.m_afterRestore)
        test.m_afterRestore();
    before = shownWindows(test.main);
    w = test.open(opening);
    settle();
}

void TestListKeys::closeOpened(QPointer<QWidget>& w, const QSet<QWidget*>& before)
{
    if (w)
        w->close();
    settle();
    if (w)
        delete w.data();
    for (QWidget* left : shownWindows(main) - before)
        left->close();
    settle();
}

void TestListKeys::restoreDatabase()
{
    QVERIFY(copyDatabase(m_snapshot, handleOf(Database::main())));
}

QWidget* TestListKeys::open(const Opening& opening)
{
    if (opening.opener)
        return opening.opener();
    if (opening.command.isEmpty())
        return WindowRegistry::instance().show(opening.window, true);
    MainMenus::trigger(main, opening.command);
    settle();
    return WindowRegistry::instance().window(opening.window);
}

// The files under a folder.
QSet<QString> filesUnder(const QString& folder)
{
    QSet<QString> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

QString TestListKeys::run(const Opening& opening, const QString& listName, Choice choice, const std::optional<QString>& action)
{
    restoreDatabase();
    // The files an action writes (a transfer file, a flat file) go again,
    // so that the other way finds the folder as this one did.
    const QSet<QString> files = filesUnder(home->path());
    const auto removeWritten = qScopeGuard([&] {
        for (const QString& f : filesUnder(home->path()) - files)
            if (!QFileInfo(f).fileName().startsWith(QLatin1String("zov.mdb"), Qt::CaseInsensitive))
                QFile::remove(f);
    });
    QString outcome;
    DialogScript script;
    const QSet<QWidget*> before = shownWindows(main);
    QPointer<QWidget> w = open(opening);
    settle();
    if (w && !m_chosenFirst.isEmpty()) {
        if (QAbstractItemView* first = w->findChild<QAbstractItemView*>(m_chosenFirst);
            first && first->model() && first->model()->rowCount() >= 2)
            clickRow(first, 1);
        settle();
    }
    QPointer<QAbstractItemView> list = w ? w->findChild<QAbstractItemView*>(listName) : nullptr;
    if (!w || !list || !list->model() || list->model()->rowCount() < 2) {
        outcome = QStringLiteral("(no list)");
    } else {
        script.clear();
        if (choice == Choice::FirstThenDown) {
            clickRow(list, 0);
            settle();
            if (list)
                QTest::keyClick(list, Qt::Key_Down);
        } else if (choice == Choice::TabIn) {
            // The clerk tabs into the list and chooses nothing.
            QApplication::setActiveWindow(list->window());
            list->setFocus(Qt::TabFocusReason);
        } else if (choice != Choice::None) {
            clickRow(list, choice == Choice::First ? m_firstRow : 1);
        }
        settle();
        m_framedRow = list ? list->currentIndex().row() : -1;
        // Presses the action; notes whether the list showed a line
        // highlighted then (a key's focus on the list first).
        const auto press = [&] {
            QAbstractButton* button = action->isEmpty() ? nullptr : w->findChild<QPushButton*>(*action);
            const bool key = action->isEmpty() || *action == kDeleteKey;
            if (key) {
                list->setFocus();
                settle();
            }
            m_highlightedBeforeAction = list && list->selectionModel() && list->selectionModel()->hasSelection();
            if (key && list)
                QTest::keyClick(list, action->isEmpty() ? Qt::Key_Return : Qt::Key_Delete);
            else if (button && button->isVisible() && button->isEnabled())
                button->click();
            settle();
        };
        if (action && w && list)
            press();
        // The same action again on the list as the first left it, after a
        // choice made then.
        m_leftUnhighlighted = false;
        m_framedThen = -2;
        if (m_thenChoice && action && w && list && list->model() && list->model()->rowCount() >= 2) {
            m_leftUnhighlighted = list->selectionModel() && !list->selectionModel()->hasSelection();
            if (*m_thenChoice == Choice::TabIn) {
                list->setFocus(Qt::TabFocusReason);
            } else if (*m_thenChoice == Choice::TabBackIn) {
                // The clerk leaves the list and tabs back into it.
                list->clearFocus();
                settle();
                if (list) {
                    QApplication::setActiveWindow(list->window());
                    list->setFocus(Qt::TabFocusReason);
                }
            } else if (*m_thenChoice != Choice::None) {
                clickRow(list, *m_thenChoice == Choice::First ? m_thenRow : 1);
            }
            settle();
            m_framedThen = list ? list->currentIndex().row() : -2;
            if (w && list)
                press();
        }
        QStringList asked;
        for (const DialogRequest& r : script.shown())
            asked << QString::number(r.kind) + u'|' + r.title + u'|' + r.prompt + u'|' + r.windowName;
        QStringList what{asked.join(u'\n'), databaseText()};
        if (w)
            what << describe(w, action ? nullptr : list.data());
        else
            what << QStringLiteral("(closed)");
        for (QWidget* opened : shownWindows(main) - before)
            if (opened != w && !(w && opened->isAncestorOf(w)))
                what << describe(opened);
        // The time a print is made ("Dicetak di : ..., 19:55:12") moves
        // on between the two ways.
        outcome = what.join(QStringLiteral("\n--\n"))
                      .replace(QRegularExpression(QStringLiteral("\\b\\d{1,2}:\\d{2}:\\d{2}\\b")), QStringLiteral("hh:mm:ss"));
    }
    closeOpened(w, before);
    return outcome;
}

std::optional<std::pair<QString, QString>> TestListKeys::differs(const Opening& opening, const QString& list,
                                                                 const std::optional<QString>& action)
{
    std::pair<QString, QString> outcomes;
    for (int attempt = 0; attempt < 2; ++attempt) {
        outcomes = {run(opening, list, false, action), run(opening, list, true, action)};
        if (outcomes.first == outcomes.second)
            return std::nullopt;
    }
    return outcomes;
}

QList<Opening> TestListKeys::openings() const
{
    QList<Opening> out;
    QSet<QString> byCommand;
    for (const QString& command : MainMenus::commandNames()) {
        const QString name = MainMenus::targetWindow(command);
        if (!name.isEmpty() && WindowRegistry::instance().isRegistered(name)) {
            out << Opening{name, command};
            byCommand << name;
        }
    }
    QStringList names = WindowRegistry::instance().registeredNames();
    names.sort();
    for (const QString& name : names)
        if (!byCommand.contains(name))
            out << Opening{name, QString()};
    return out;
}

std::pair<QStringList, QStringList> TestListKeys::listsAndActions(const Opening& opening)
{
    QStringList listNames, buttons;
    Swept swept(*this, opening);
    QPointer<QWidget>& w = swept.w;
    if (w && w->isVisible()) {
        listNames = listsOf(w);
        buttons = actionsOf(w);
        // Every list of the window with its rows, to tell which lists the
        // database leaves with fewer than two.
        if (qEnvironmentVariableIsSet("KAV_LIST_KEYS_VERBOSE"))
            for (const QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
                if (!v->objectName().isEmpty() && !v->objectName().startsWith(QLatin1String("qt_")) && v->model())
                    qInfo().noquote() << "  " << opening.label() << v->objectName() << v->model()->rowCount() << "rows";
    }
    return {listNames, buttons};
}

void TestListKeys::everyListActsOnItsHighlightedRow()
{
    QStringList found;
    QSet<QString> seen;
    int lists = 0;
    int actions = 0;
    for (const Opening& opening : openings()) {
        const auto [listNames, buttons] = listsAndActions(opening);
        if (qEnvironmentVariableIsSet("KAV_LIST_KEYS_VERBOSE"))
            qInfo().noquote() << opening.label() << listNames << buttons;
        for (const QString& list : listNames) {
            ++lists;
            const QString where = opening.window + u'.' + list;
            seen << where;
            if (const auto d = differs(opening, list, std::nullopt)) {
                found << where + QStringLiteral(": shows the row clicked");
                qInfo().noquote() << opening.label() << list << "by mouse:\n" << d->first.left(2000) << "\nby keys:\n"
                                  << d->second.left(2000);
                dump(where, d->first, d->second);
            }
            for (const QString& action : buttons) {
                ++actions;
                if (const auto d = differs(opening, list, action)) {
                    const QString entry = where + QStringLiteral(" -> ") + (action.isEmpty() ? QStringLiteral("Enter") : action);
                    found << entry + QStringLiteral(": acts on the row clicked");
                    qInfo().noquote() << opening.label() << entry << "by mouse:\n" << d->first.left(2000)
                                      << "\nby keys:\n" << d->second.left(2000);
                    dump(entry, d->first, d->second);
                }
            }
        }
    }
    found.removeDuplicates();
    qInfo().noquote() << lists << "lists," << actions << "actions:" << QStringList(seen.cbegin(), seen.cend()).join(u' ');
    // Not a test that passes on nothing.
    QVERIFY2(lists >= 20, qPrintable(QString::number(lists)));
    QStringList known;
    for (const QString& k : kKnownFaults)
        known << k.section(QStringLiteral(": "), 0, 0);
    QStringList fresh;
    for (const QString& f : found)
        if (!known.contains(f.section(QStringLiteral(": "), 0, 0)))
            fresh << f;
    for (const QString& k : known)
        if (!std::any_of(found.cbegin(), found.cend(),
                         [&k](const QString& f) { return f.section(QStringLiteral(": "), 0, 0) == k; }))
            qInfo().noquote() << "listed but no longer found:" << k;
    QVERIFY2(fresh.isEmpty(), qPrintable(fresh.join(u'\n')));
}

// The pickers a window opens for itself, which the sweep above does not
// open: a click on row 1, Down, "OK" hands back row 2.
void TestListKeys::pickersOpenedFromAWindowTakeTheHighlightedRow()
{
    restoreDatabase();
    DialogScript script;
    {
        // The parties of a manifest's pos page (sorted by name: DUA, SATU).
        frmshipper_list parties;
        QVERIFY(parties.Fill(QStringLiteral("1")));
        parties.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parties));
        QAbstractItemView* list = parties.widgets().lvList;
        QVERIFY(clickRow(list, 0));
        QTest::keyClick(list, Qt::Key_Down);
        parties.widgets().cmdOk->click();
        QCOMPARE(parties.Keynya, QStringLiteral("PT KIRIM SATU"));
    }
    {
        // The pos of the split target the upload picks.
        frmDepanPos target;
        frmdepanpos_dtl pos(&target, ManifestFixture::kCarB);
        pos.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pos));
        QAbstractItemView* list = pos.widgets().lst_dtl;
        QCOMPARE(list->model()->rowCount(), 2);
        QVERIFY(clickRow(list, 0));
        QTest::keyClick(list, Qt::Key_Down);
        pos.widgets().Command3->click();
        QCOMPARE(target.posText(), list->model()->index(1, 0).data().toString());
        QCOMPARE(target.posText().trimmed(), QStringLiteral("0002"));
    }
    {
        // The PPKB window's find list.
        frmListPPKB find(QStringLiteral("AG1"));
        find.show();
        QVERIFY(QTest::qWaitForWindowExposed(&find));
        QAbstractItemView* list = find.widgets().lvPPKB;
        QVERIFY(list->model()->rowCount() >= 2);
        QVERIFY(clickRow(list, 0));
        QTest::keyClick(list, Qt::Key_Down);
        find.widgets().cmdProses->click();
        QCOMPARE(find.myGetNoaju, find.model()->key(1));
        QVERIFY(find.myGetNoaju != find.model()->key(0));
    }
}

namespace {
// The upload window as the RKSP picker sees it: an outward upload.
struct OutwardUpload : QObject, RkspPickerCaller
{
    bool inwardOptionTicked() const override { return false; }
    void tickManualEntry() override {}
    void typeCustomsOffice(const QString&) override {}
    void closeWithPicker() override {}
};
}

// The two arrival pickers other windows open modally (the BC 1.0 number of
// the PPKB and bay plan windows, the manifest or RKSP of the upload): row 1
// clicked, then Down, then the choice (by "&Pilih", and by Enter) hands back
// row 2, never the row clicked.
void TestListKeys::arrivalPickersTakeTheHighlightedRow()
{
    restoreDatabase();
    const auto back = qScopeGuard([this] { restoreDatabase(); });
    home->exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '111111', tgbc = '2011-03-25' WHERE car = ? AND nodatang = '000001'"),
               {ListsFixture::car(QStringLiteral("20110314"), QStringLiteral("000101"))});
    home->exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '222222', tgbc = '2011-03-26' WHERE car = ?"),
               {ListsFixture::car(QStringLiteral("20110315"), QStringLiteral("000102"))});
    home->exec(QStringLiteral("INSERT INTO tblOutManHeader (car, nmangk, regkapal, tgjalan, kodeagen, lengkap) VALUES "
                              "('04030012345620240401000011', 'KM KELUAR SATU', 'R1', '2024-04-02', 'AG1', -1), "
                              "('04030012345620240402000012', 'KM KELUAR DUA', 'R2', '2024-04-03', 'AG1', 0)"));
    DialogScript script;
    // Shows the picker, clicks row 1, presses Down, then chooses.
    const auto chooseSecond = [](QAbstractItemView* list, QWidget* picker, const std::function<void()>& choose,
                                 QString* second) {
        picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        QVERIFY(list->model()->rowCount() >= 2);
        QVERIFY(clickRow(list, 0));
        QTest::keyClick(list, Qt::Key_Down);
        *second = list->model()->index(1, 0).data().toString();
        choose();
    };
    for (const bool byEnter : {false, true}) {
        QString second;
        script.act([&](QObject* w) {
            auto* picker = qobject_cast<frmGetBC10*>(w);
            QVERIFY(picker);
            QTreeView* list = picker->widgets().lvBC10;
            chooseSecond(list, picker, [&] {
                if (byEnter)
                    QTest::keyClick(list, Qt::Key_Return);
                else
                    picker->widgets().cmdPilih->click();
            }, &second);
        });
        const QString chosen = frmGetBC10::pick(QStringLiteral("ALL"));
        QCOMPARE(second, QStringLiteral("222222"));
        QVERIFY2(chosen.startsWith(second), qPrintable(chosen));
    }
    OutwardUpload upload;
    // "&Pilih", Return, and the keypad's Enter.
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter}) {
        frmGetRKSP::Request request{QStringLiteral("ALL"), true, true};
        QString second, first, secondCar;
        script.act([&](QObject* w) {
            auto* picker = qobject_cast<frmGetRKSP*>(w);
            QVERIFY(picker);
            QTreeView* list = picker->widgets().lvRKSP;
            const auto* model = qobject_cast<const SqlListModel*>(list->model());
            QVERIFY(model);
            chooseSecond(list, picker, [&] {
                first = model->key(0);
                secondCar = model->key(1);
                if (key == Qt::Key_unknown)
                    picker->widgets().cmdPilih->click();
                else
                    QTest::keyClick(list, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }, &second);
        });
        const frmGetRKSP::Choice chosen = frmGetRKSP::pick(request, &upload);
        QVERIFY(!second.isEmpty() && first != secondCar);
        QVERIFY(chosen.picked);
        QCOMPARE(chosen.car, secondCar);
    }
}

std::pair<QStringList, QStringList> TestListKeys::unhighlightedAfter(const Opening& opening, const QString& chosen)
{
    QStringList lists, buttons;
    Swept swept(*this, opening);
    QPointer<QWidget>& w = swept.w;
    if (w && w->isVisible()) {
        if (!chosen.isEmpty())
            if (QAbstractItemView* first = w->findChild<QAbstractItemView*>(chosen); first && first->model())
                clickRow(first, 1);
        settle();
        for (const QString& name : listsOf(w)) {
            const QAbstractItemView* list = w->findChild<QAbstractItemView*>(name);
            if (name != chosen && list->selectionModel() && !list->selectionModel()->hasSelection())
                lists << name;
        }
        buttons = actionsOf(w);
    }
    return {lists, buttons};
}

// A list shown with no line highlighted (when its window opens, or when
// another list's row filled it) gives its actions no row: pressed before
// any choice (the clerk tabbed into the list, or not), an action refuses or
// asks for a choice, never takes the first row as if the clerk had chosen
// it. An action that does the same whichever row is chosen is not a row's
// action and is left out.
void TestListKeys::noListActsOnARowItDoesNotShowHighlighted()
{
    QStringList found;
    int cases = 0;
    for (const Opening& opening : openings()) {
        const QStringList choosers = QStringList{QString()} + listsAndActions(opening).first;
        for (const QString& chosen : choosers) {
            const auto [lists, buttons] = unhighlightedAfter(opening, chosen);
            m_chosenFirst = chosen;
            for (const QString& list : lists) {
                ++cases;
                if (qEnvironmentVariableIsSet("KAV_LIST_KEYS_VERBOSE"))
                    qInfo().noquote() << opening.label() << chosen << list << "shows no line highlighted:" << buttons;
                for (const QString& action : buttons) {
                    bool takesFirst = true;
                    // Twice, so that a clock moving on between the runs (a
                    // time printed or stored) tells nothing.
                    for (int attempt = 0; attempt < 2 && takesFirst; ++attempt)
                        takesFirst = takesFirstUnhighlighted(opening, list, action);
                    if (takesFirst)
                        found << opening.window + u'.' + (chosen.isEmpty() ? QString() : chosen + QStringLiteral(" row 2, "))
                                     + list + QStringLiteral(" -> ") + (action.isEmpty() ? QStringLiteral("Enter") : action);
                }
            }
            m_chosenFirst.clear();
        }
    }
    found.removeDuplicates();
    qInfo().noquote() << cases << "lists shown with no line highlighted";
    QVERIFY2(cases >= 10, qPrintable(QString::number(cases)));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("takes the first row, none highlighted:\n") + found.join(u'\n')));
}

// Every list the clerk tabs into, also one that has the focus as its
// window opens, frames a line (its first, or the one its window chose as it
// opened), and every action then (Enter, Delete, each button, and what the
// window shows) does what a click on that line followed by the action does,
// or refuses with a box and changes nothing: never an action on another
// line, nor one that does nothing with no line shown.
void TestListKeys::everyListTabbedIntoActsOnItsFirstLine()
{
    QStringList found;
    int lists = 0;
    int actedTwice = 0;
    QList<Opening> all = openings();
    all += windowsOverADocument();
    for (const Opening& opening : all) {
        const auto [listNames, buttons] = listsAndActions(opening);
        for (const QString& list : listNames) {
            ++lists;
            const QString where = opening.label() + u'.' + list;
            // What the window holds with nothing pressed, to tell a refusal
            // (a box asked, nothing written) from an action; and the line
            // tabbing in frames (the first, or one the opening chose).
            const QString untouched = run(opening, list, Choice::TabIn, QStringLiteral("<none>"))
                                          .section(QStringLiteral("\n--\n"), 1, 1);
            const int framed = m_framedRow;
            if (framed < 0) {
                found << where + QStringLiteral(": tabbed into, no line framed");
                continue;
            }
            m_firstRow = framed;
            const auto resetFirst = qScopeGuard([this] { m_firstRow = 0; });
            QList<std::optional<QString>> actions{std::nullopt};
            for (const QString& b : buttons)
                actions << b;
            for (const std::optional<QString>& act : actions) {
                QString clicked, tabbed;
                // Twice, so that a clock moving on between the runs tells nothing.
                for (int attempt = 0; attempt < 2; ++attempt) {
                    clicked = run(opening, list, Choice::First, act);
                    tabbed = run(opening, list, Choice::TabIn, act);
                    if (clicked == tabbed)
                        break;
                }
                if (clicked == tabbed)
                    continue;
                const QString asked = tabbed.section(QStringLiteral("\n--\n"), 0, 0);
                if (act && !asked.isEmpty() && tabbed.section(QStringLiteral("\n--\n"), 1, 1) == untouched)
                    continue;
                const QString entry = where + QStringLiteral(" -> ")
                                      + (!act ? QStringLiteral("(shown)") : act->isEmpty() ? QStringLiteral("Enter") : *act);
                found << entry + QStringLiteral(": not what a click on the framed line gives");
                dump(entry, clicked, tabbed);
            }
            // Line 2 chosen and acted on, then the clerk tabs back into the
            // list and acts again: on the line framed then (what a click on
            // it gives), never on line 2 chosen before it; or refused with a
            // box and nothing more written.
            for (const QString& act : buttons) {
                const QString entry = where + QStringLiteral(" -> ") + (act.isEmpty() ? QStringLiteral("Enter") : act)
                                      + QStringLiteral(" twice");
                QString clickedAgain, tabbedAgain;
                bool compared = false;
                for (int attempt = 0; attempt < 2; ++attempt) {
                    m_thenChoice = Choice::TabBackIn;
                    tabbedAgain = run(opening, list, Choice::Second, act);
                    const int framedAgain = m_framedThen;
                    m_thenChoice.reset();
                    if (framedAgain == -2)
                        break;  // the first press left the list with fewer than two lines, or closed it
                    if (framedAgain < 0) {
                        found << entry + QStringLiteral(": tabbed back into, no line framed");
                        break;
                    }
                    m_thenChoice = Choice::First;
                    m_thenRow = framedAgain;
                    clickedAgain = run(opening, list, Choice::Second, act);
                    m_thenChoice.reset();
                    m_thenRow = 0;
                    if (!compared)
                        ++actedTwice;
                    compared = true;
                    if (clickedAgain == tabbedAgain)
                        break;
                }
                if (!compared || clickedAgain == tabbedAgain)
                    continue;
                const QString once = run(opening, list, Choice::Second, act);
                const QString askedOnce = once.section(QStringLiteral("\n--\n"), 0, 0);
                const QString askedAgain = tabbedAgain.section(QStringLiteral("\n--\n"), 0, 0);
                if (askedAgain.size() > askedOnce.size()
                    && tabbedAgain.section(QStringLiteral("\n--\n"), 1, 1) == once.section(QStringLiteral("\n--\n"), 1, 1))
                    continue;
                found << entry + QStringLiteral(": not what a click on the line framed then gives");
                dump(entry, clickedAgain, tabbedAgain);
            }
        }
    }
    found.removeDuplicates();
    qInfo().noquote() << lists << "lists tabbed into," << actedTwice << "actions pressed again after a tab back in";
    QVERIFY2(lists >= 20, qPrintable(QString::number(lists)));
    QVERIFY2(actedTwice >= 20, qPrintable(QString::number(actedTwice)));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

frmManifest* TestListKeys::manifestWithGroup(const QString& command, const QString& car, const QString& groupLabel)
{
    MainMenus::trigger(main, command);
    settle();
    auto* m = qobject_cast<frmManifest*>(WindowRegistry::instance().window(QStringLiteral("frmManifest")));
    if (!m || !m->rsHMan() || !m->rsHMan()->FindValue(QStringLiteral("car"), car))
        return nullptr;
    m->ShowFields();
    QLabel* label = m->findChild<QLabel*>(groupLabel);
    if (!label)
        return nullptr;
    pressLabel(label);
    return m;
}

QList<Opening> TestListKeys::windowsOverADocument()
{
    // The window last shown of a class, as the manifest window opens it.
    const auto shownOf = [](const char* className) -> QWidget* {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->inherits(className))
                return t;
        if (QMdiArea* area = ChildFormArea())
            for (QMdiSubWindow* f : area->subWindowList())
                if (f->isVisible() && f->widget() && f->widget()->inherits(className))
                    return f->widget();
        return nullptr;
    };
    return {
        {QStringLiteral("frmManifest"), QStringLiteral("manifest A, group 01I"), [this] { return manifestA(); }},
        {QStringLiteral("frmContainerV"), QStringLiteral("manifest A's first pos"),
         [this, shownOf] {
             frmManifest* m = manifestA();
             if (!m)
                 return static_cast<QWidget*>(nullptr);
             pressLabel(m->widgets().lblEditCont);
             return shownOf("frmContainerV");
         }},
        {QStringLiteral("frmDok"), QStringLiteral("an outward manifest's first pos of 04E"),
         [this, shownOf] {
             frmManifest* m = manifestWithGroup(QStringLiteral("mnuOutward"), QStringLiteral("04030012345620240304000004"),
                                                QStringLiteral("lblO09E"));
             if (!m)
                 return static_cast<QWidget*>(nullptr);
             m->widgets().CmdDok->click();
             settle();

             return shownOf("frmDok");
         }},
        {QStringLiteral("frmDetJKSP"), QStringLiteral("JKSP 700001"),
         [this] {
             MainMenus::trigger(main, QStringLiteral("mnuJKSP"));
             settle();
             auto* j = qobject_cast<frmJKSP*>(WindowRegistry::instance().window(QStringLiteral("frmJKSP")));
             if (!j)
                 return static_cast<QWidget*>(nullptr);
             j->ShowChosenDocument(ListsFixture::car("20110316", "700001"));
             settle();
             return static_cast<QWidget*>(j->openDetail());
         }},
        {QStringLiteral("frmBkrBayplan"), QStringLiteral("bay plan 41"),
         [this] {
             MainMenus::trigger(main, QStringLiteral("mnuBkrBayplan"));
             settle();
             auto* b = qobject_cast<frmBkrBayplan*>(WindowRegistry::instance().window(QStringLiteral("frmBkrBayplan")));
             if (!b || !b->ShowDocument(QStringLiteral("0000000041"), QStringLiteral("05-03-2026")))
                 return static_cast<QWidget*>(nullptr);
             settle();
             return static_cast<QWidget*>(b);
         }},
        {QStringLiteral("frmAngkatTransfer"), QStringLiteral("a transfer file of two manifests, loaded"),
         [this] {
             MainMenus::trigger(main, QStringLiteral("mnuAngkatDiskAP"));
             settle();
             auto* a = qobject_cast<frmAngkatTransfer*>(WindowRegistry::instance().window(QStringLiteral("frmAngkatTransfer")));
             if (!a)
                 return static_cast<QWidget*>(nullptr);
             // As "Load" leaves it (its question is not answered while a
             // sweep looks at the window): the file's manifests listed, the
             // first chosen.
             a->widgets().txtAsal->setText(m_transferFile);
             a->widgets().ListKiri->clear();
             a->widgets().ListKiri->addItems(TransferLoad::FileCars(m_transferFile, TransferManifest::TablesOf(true)));
             a->widgets().ListKiri->setCurrentRow(0);
             settle();
             return static_cast<QWidget*>(a);
         }},
        {QStringLiteral("frmDetilBayplan"), QStringLiteral("bay plan 43, cell 030102"),
         [this] {
             // Shown as the entry window shows it for a line, but not
             // modally, so that the sweep reaches its lists.
             auto* cargo = new frmDetilBayplan(main);
             cargo->setAttribute(Qt::WA_DeleteOnClose);
             cargo->strnoaju = QStringLiteral("0000000043");
             cargo->strtgaju = QStringLiteral("07-03-2026");
             cargo->strFirstSel = QStringLiteral("030102");
             cargo->LoadDetil(cargo->strnoaju, cargo->strtgaju, cargo->strFirstSel);
             cargo->show();
             settle();
             return static_cast<QWidget*>(cargo);
         }},
        {QStringLiteral("frmman_hs_cld"), QStringLiteral("manifest A's first pos"),
         [this, shownOf] {
             frmManifest* m = manifestA();
             if (!m)
                 return static_cast<QWidget*>(nullptr);
             m->widgets().cmd_hs->click();
             settle();
             return shownOf("frmman_hs_cld");
         }},
        // The pos lists a manifest chosen in another list fills: the pos
        // of manifest B, as the browse list hands it over, and as a click
        // on B in the message and split windows lists them.
        {QStringLiteral("frmListmanifDtl"), QStringLiteral("manifest B, handed over by the browse list"),
         [] {
             WindowRegistry& registry = WindowRegistry::instance();
             // The entry window its "Lihat" opens is opened afresh, so that
             // the sweep sees the pos it shows.
             if (!registry.unload(QStringLiteral("frmManifest")))
                 return static_cast<QWidget*>(nullptr);
             auto* list = qobject_cast<frmListmanifDtl*>(registry.load(QStringLiteral("frmListmanifDtl")));
             if (!list)
                 return static_cast<QWidget*>(nullptr);
             list->set_trans = QStringLiteral("In");
             list->to_detil = ManifestFixture::kCarB;
             registry.showLoaded(list);
             settle();
             return static_cast<QWidget*>(list);
         }},
        {QStringLiteral("FrmFlatmanfPerubahan"), QStringLiteral("pos split message, manifest B clicked"),
         [this] { return clickedManifestB(QStringLiteral("mnkipecah"), QStringLiteral("FrmFlatmanfPerubahan"),
                                          "ListManhReady", nullptr); }},
        {QStringLiteral("FrmFlatmanfPerubahan"), QStringLiteral("change message with its pos, manifest B clicked"),
         [this] { return clickedManifestB(QStringLiteral("mnkiperubahan"), QStringLiteral("FrmFlatmanfPerubahan"),
                                          "ListManhReady", "OptPos"); }},
        {QStringLiteral("frmManifestPecah"), QStringLiteral("manifest B clicked"),
         [this] { return clickedManifestB(QString(), QStringLiteral("frmManifestPecah"), "lst_hdr", nullptr); }},
    };
}

QWidget* TestListKeys::clickedManifestB(const QString& command, const QString& window, const char* list, const char* option)
{
    QWidget* w = nullptr;
    if (command.isEmpty()) {
        w = WindowRegistry::instance().show(window, true);
    } else {
        MainMenus::trigger(main, command);
        w = WindowRegistry::instance().window(window);
    }
    settle();
    if (!w)
        return nullptr;
    if (option)
        if (auto* b = w->findChild<QAbstractButton*>(QLatin1String(option)))
            b->click();
    QAbstractItemView* manifests = w->findChild<QAbstractItemView*>(QLatin1String(list));
    const QString agenda = ManifestFixture::kCarB.right(6);
    for (int r = 0; manifests && manifests->model() && r < manifests->model()->rowCount(); ++r)
        if (rowText(manifests->model(), r).contains(agenda)) {
            clickRow(manifests, r);
            settle();
            return w;
        }
    return nullptr;
}

// The lists of the windows a window opens over the document it shows (the
// pos of a manifest, its containers, documents and HS codes, the arrival
// rows of a JKSP, the cargo of a bay plan) keep both rules of the lists
// above: they act on the row shown highlighted, chosen by the mouse or the
// keys, and a list shown with no line highlighted (when opened, or read
// again after an action) gives its actions no row.
void TestListKeys::listsOfWindowsOverADocument()
{
    QStringList found;
    int lists = 0;
    for (const Opening& opening : windowsOverADocument()) {
        const auto [listNames, buttons] = listsAndActions(opening);
        if (qEnvironmentVariableIsSet("KAV_LIST_KEYS_VERBOSE"))
            qInfo().noquote() << opening.label() << listNames << buttons;
        QVERIFY2(!listNames.isEmpty(), qPrintable(opening.label() + QStringLiteral(": no list of two rows")));
        const auto [unhighlighted, _] = unhighlightedAfter(opening, QString());
        for (const QString& list : listNames) {
            ++lists;
            const QString where = opening.window + u'.' + list;
            QList<std::optional<QString>> actions{std::nullopt};
            for (const QString& b : buttons)
                actions << b;
            for (const std::optional<QString>& act : actions) {
                const QString entry = where + QStringLiteral(" -> ")
                                      + (!act ? QStringLiteral("(shown)") : act->isEmpty() ? QStringLiteral("Enter") : *act);
                if (const auto d = differs(opening, list, act)) {
                    found << entry + QStringLiteral(": acts on the row clicked");
                    dump(entry, d->first, d->second);
                }
                if (!act)
                    continue;
                if (unhighlighted.contains(list) && takesFirstUnhighlighted(opening, list, act))
                    found << entry + QStringLiteral(": takes the first row, none highlighted");
                // Pressed on row 2, the action reads the list again (a save,
                // a delete): pressed again before any new choice, it acts
                // on the line then highlighted or refuses.
                const auto again = [&](Choice then) {
                    m_thenChoice = then;
                    const QString out = run(opening, list, Choice::Second, act);
                    m_thenChoice.reset();
                    return out;
                };
                const QString none = again(Choice::None);
                const bool noneUnhighlighted = !m_highlightedBeforeAction;
                if (m_leftUnhighlighted) {
                    const QString first = again(Choice::First);
                    const QString tab = again(Choice::TabIn);
                    const bool tabUnhighlighted = !m_highlightedBeforeAction;
                    if (((noneUnhighlighted && none == first) || (tabUnhighlighted && tab == first))
                        && first != again(Choice::Second))
                        found << entry + QStringLiteral(" twice: takes the first row, none highlighted after the first");
                }
            }
        }
    }
    QVERIFY2(lists >= 7, qPrintable(QString::number(lists)));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}


// Every list, also those of the windows over a document, keeps the line
// chosen highlighted when the clerk holds Ctrl: a Ctrl+click on the chosen
// line, or Ctrl+Space, leaves it current and highlighted, so the actions
// that take the current line take the one shown chosen.
void TestListKeys::everyListKeepsItsChosenLineWithCtrl()
{
    QStringList found;
    int lists = 0;
    QList<Opening> all = openings();
    all += windowsOverADocument();
    for (const Opening& opening : all) {
        Swept swept(*this, opening);
        QPointer<QWidget>& w = swept.w;
        for (const QString& name : w && w->isVisible() ? listsOf(w) : QStringList()) {
            QPointer<QAbstractItemView> list = w ? w->findChild<QAbstractItemView*>(name) : nullptr;
            if (!list || !list->isVisible() || list->model()->rowCount() < 2)
                continue;
            ++lists;
            const auto chosen = [&list] {
                return list && list->currentIndex().row() == 1 && list->selectionModel()->isSelected(list->currentIndex());
            };
            clickRow(list, 1);
            settle();
            if (!chosen())
                continue;  // a click that does something else (opens a window)
            if (list) {
                clickRow(list, 1, Qt::ControlModifier);
                settle();
            }
            if (!chosen())
                found << opening.label() + u'.' + name + QStringLiteral(": Ctrl+click");
            if (list) {
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
                settle();
            }
            if (!chosen())
                found << opening.label() + u'.' + name + QStringLiteral(": Ctrl+Space");
        }
    }
    found.removeDuplicates();
    qInfo().noquote() << lists << "lists";
    QVERIFY2(lists >= 20, qPrintable(QString::number(lists)));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("the chosen line loses its highlight:\n") + found.join(u'\n')));
}


// The message windows' lists (generation, cancel, status) read themselves
// again when documents change elsewhere or when the window comes back to
// the front. Line 2 chosen, then taken out of the list's condition by
// another window: once the list is read again no line takes its place, and
// "Proses" acts on nothing (it asks for a new choice), so the document left
// in line 1 is neither asked about nor sent or cancelled.
void TestListKeys::queueListsForgetALineThatLeftThem()
{
    struct Case
    {
        const char* window;
        const char* list;
        const char* table;      // the documents' table, keyed by noaju
        const char* outStatus;  // the status that takes a document out of the list
        int noajuColumn = 0;    // the list's column showing noaju
    };
    const Case cases[] = {
        {"frmGenBayplanBkr", "lvBayplan", "tblHeaderBayplanBkr", "02"},  // queued elsewhere
        {"frmUnqBayplanBkr", "lvBayplan", "tblHeaderBayplanBkr", "01"},  // cancelled elsewhere
        {"frmGenEdiPPKB", "lvPPKB", "tblHeaderPPKB", "02"},
        {"frmPPKBunq", "lvQueued", "tblHeaderPPKB", "01"},
        {"frmPPKBStatus", "lvPPKB", "tblHeaderPPKB", nullptr},           // deleted elsewhere
        {"frmDokunq", "lvQueued", "tblHeaderPKK", "01", 1},
    };
    QStringList found;
    for (const Case& c : cases) {
        const QString where = QString::fromLatin1(c.window) + u'.' + QString::fromLatin1(c.list);
        // Questions answered "Ya": a run on line 1 would go through.
        restoreDatabase();
        const QSet<QString> files = filesUnder(home->path());
        DialogScript script;
        const QSet<QWidget*> before = shownWindows(main);
        QPointer<QWidget> w = open(Opening{QString::fromLatin1(c.window), QString()});
        settle();
        const auto cleanUp = qScopeGuard([&] {
            closeOpened(w, before);
            for (const QString& f : filesUnder(home->path()) - files)
                if (!QFileInfo(f).fileName().startsWith(QLatin1String("zov.mdb"), Qt::CaseInsensitive))
                    QFile::remove(f);
        });
        QVERIFY2(w, qPrintable(where + QStringLiteral(": not opened")));
        QPointer<QAbstractItemView> list = w->findChild<QAbstractItemView*>(QString::fromLatin1(c.list));
        QVERIFY2(list && list->model() && list->model()->rowCount() >= 2, qPrintable(where + QStringLiteral(": two rows")));
        const QString first = list->model()->index(0, c.noajuColumn).data().toString().trimmed();
        const QString second = list->model()->index(1, c.noajuColumn).data().toString().trimmed();
        clickRow(list, 1);
        settle();
        QSqlQuery out(Database::main());
        if (c.outStatus) {
            out.prepare(QStringLiteral("UPDATE %1 SET status = ? WHERE noaju = ?").arg(QLatin1String(c.table)));
            out.addBindValue(QString::fromLatin1(c.outStatus));
        } else {
            out.prepare(QStringLiteral("DELETE FROM %1 WHERE noaju = ?").arg(QLatin1String(c.table)));
        }
        out.addBindValue(second);
        QVERIFY2(out.exec() && out.numRowsAffected() == 1, qPrintable(where + QStringLiteral(": line 2 ") + second));
        // Told by the other window, and come back to.
        DocumentEvents::notify(DocumentEvents::all());
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        settle();
        const QString stored = databaseText();
        const bool highlighted = list && list->selectionModel() && list->selectionModel()->hasSelection()
                                 && list->currentIndex().isValid()
                                 && list->model()->index(list->currentIndex().row(), c.noajuColumn).data().toString().trimmed()
                                        == first;
        if (highlighted)
            found << where + QStringLiteral(": line 1 highlighted in place of line 2");
        script.clear();
        if (QPushButton* proses = w->findChild<QPushButton*>(QStringLiteral("cmdProses")))
            proses->click();
        settle();
        for (const DialogRequest& r : script.shown())
            if (r.prompt.contains(first))
                found << where + QStringLiteral(": \"Proses\" asks about line 1: ") + r.prompt;
        if (databaseText() != stored)
            found << where + QStringLiteral(": \"Proses\" changed the database");
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Another copy of the program on the database tells this one nothing: the
// line chosen is sent or cancelled there while the question is open, the
// action here is refused, and the list then shows what stands now (line 2
// gone, no other line chosen in its place), so that the clerk sees the
// stale line no more and a second press acts on nothing.
void TestListKeys::queueListsReadAgainAfterARefusal()
{
    struct Case
    {
        const char* window;
        const char* command;  // nullptr: by its name
        const char* list;
        const char* button;
        const char* takeOut;  // the other copy's change; ? is line 2's text
        int answer;           // "yes" to the question
        int textColumn = 0;
        // The list read after the window's own run chooses its first line
        // (the next question names that document); else none is chosen.
        bool firstAfterRun = false;
    };
    const Case cases[] = {
        {"FrmStatusDokumen", "mnuUnqueuedManifes", "ListStatusDokumen", "cmdbataledi",
         "UPDATE tblStatusKom SET status = '03' WHERE instr(?, snrf) > 0", MsgBoxResult::Yes},
        {"frmUnqBayplanBkr", nullptr, "lvBayplan", "cmdProses",
         "UPDATE tblHeaderBayplanBkr SET status = '03' WHERE noaju = ?", MBoxAnswer::Ya, 0, true},
        {"frmPPKBunq", nullptr, "lvQueued", "cmdProses", "UPDATE tblHeaderPPKB SET status = '03' WHERE noaju = ?",
         MBoxAnswer::Ya, 0, true},
        {"frmDokunq", nullptr, "lvQueued", "cmdProses", "UPDATE tblHeaderPKK SET status = '03' WHERE noaju = ?",
         MBoxAnswer::Ya, 1, true},
    };
    QStringList found;
    for (const Case& c : cases) {
        const QString where = QString::fromLatin1(c.window) + u'.' + QString::fromLatin1(c.list);
        restoreDatabase();
        const QSet<QString> files = filesUnder(home->path());
        DialogScript script;
        const QSet<QWidget*> before = shownWindows(main);
        QPointer<QWidget> w = open(Opening{QString::fromLatin1(c.window),
                                           c.command ? QString::fromLatin1(c.command) : QString()});
        settle();
        const auto cleanUp = qScopeGuard([&] {
            closeOpened(w, before);
            for (const QString& f : filesUnder(home->path()) - files)
                if (!QFileInfo(f).fileName().startsWith(QLatin1String("zov.mdb"), Qt::CaseInsensitive))
                    QFile::remove(f);
        });
        QVERIFY2(w, qPrintable(where + QStringLiteral(": not opened")));
        QPointer<QAbstractItemView> list = w->findChild<QAbstractItemView*>(QString::fromLatin1(c.list));
        QVERIFY2(list && list->model() && list->model()->rowCount() >= 2, qPrintable(where + QStringLiteral(": two rows")));
        const auto lineText = [&](int row) { return list->model()->index(row, c.textColumn).data().toString().trimmed(); };
        const QString second = lineText(1);
        clickRow(list, 1);
        settle();
        QString stored;
        script.clear();
        script.meanwhile([&] {
                  QSqlQuery out(Database::main());
                  out.prepare(QString::fromLatin1(c.takeOut));
                  out.addBindValue(second);
                  if (!out.exec() || out.numRowsAffected() < 1)
                      found << where + QStringLiteral(": line 2 not taken out: ") + second;
                  stored = databaseText();
              })
            .answer(c.answer);
        QPushButton* button = w->findChild<QPushButton*>(QString::fromLatin1(c.button));
        QVERIFY2(button, qPrintable(where + QStringLiteral(": no button")));
        button->click();
        settle();
        if (script.count() < 2)
            found << where + QStringLiteral(": no refusal told: ") + script.prompts().join(u'|');
        if (databaseText() != stored)
            found << where + QStringLiteral(": the refused action changed the database");
        QVERIFY2(list, qPrintable(where + QStringLiteral(": list gone")));
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (lineText(r) == second)
                found << where + QStringLiteral(": line 2 still shown after the refusal");
        if (list->currentIndex().isValid() && list->selectionModel()->isSelected(list->currentIndex())
            && !(c.firstAfterRun && list->currentIndex().row() == 0))
            found << where + QStringLiteral(": a line chosen in place of line 2: ") + lineText(list->currentIndex().row());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// A document whose entry window is open in "Ubah" with something typed is
// not queued from a generation window of the same program: the message
// would go without what is typed, and the entry's save would then be
// refused by the stored status. Every generation window refuses before its
// question, and nothing is stored.
void TestListKeys::generationWaitsForTheEntryWindowsTyping()
{
    const auto typeInto = [](QWidget* window, const char* box) {
        auto* b = window ? window->findChild<QLineEdit*>(QString::fromLatin1(box)) : nullptr;
        if (!b || b->isReadOnly())
            return false;
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, QStringLiteral("X9"));
        return true;
    };
    // The entry window of the command shown on a document, "Ubah" by its own
    // button, a box typed into.
    const auto byOwnButton = [this, typeInto](const char* command, const char* window, const char* box,
                                              std::function<void(QWidget*)> show) {
        return [=, this]() -> QWidget* {
            if (command)
                MainMenus::trigger(main, QString::fromLatin1(command));
            else
                WindowRegistry::instance().show(QString::fromLatin1(window), true);
            settle();
            QWidget* w = WindowRegistry::instance().window(QString::fromLatin1(window));
            if (!w)
                return nullptr;
            show(w);
            settle();
            auto* edit = w->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_5"));
            if (!edit)
                return nullptr;
            edit->click();
            settle();
            return typeInto(w, box) ? w : nullptr;
        };
    };
    const auto manifestA = [this, typeInto]() -> QWidget* {
        MainMenus::trigger(main, QStringLiteral("mnuPerekamanInman"));
        settle();
        auto* m = qobject_cast<frmManifest*>(WindowRegistry::instance().window(QStringLiteral("frmManifest")));
        if (!m || !m->rsHMan() || !m->rsHMan()->FindValue(QStringLiteral("car"), ManifestFixture::kCarA))
            return nullptr;
        m->ShowFields();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m, &activate);
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        settle();
        return typeInto(m, "txtJamTibaJalan") ? m : nullptr;
    };
    // A window the entry window opens over the document it shows, a button
    // pressed there (none: nothing) and a box typed into.
    const QList<Opening> over = windowsOverADocument();
    const auto overDocument = [&over, typeInto](const char* window, const char* button, const char* box) {
        return [=]() -> QWidget* {
            for (const Opening& o : over) {
                if (o.window != QLatin1String(window))
                    continue;
                QWidget* w = o.opener();
                auto* b = button && w ? w->findChild<QPushButton*>(QString::fromLatin1(button)) : nullptr;
                if (b)
                    b->click();
                settle();
                return (button && !b) || !typeInto(w, box) ? nullptr : w;
            }
            return nullptr;
        };
    };
    // The manifest READY, no message made of it yet.
    const QStringList readyManifest{
        QStringLiteral("UPDATE tblInManHeader SET status = '01', nobc11 = '', lengkap = -1 WHERE car = ?"),
        QStringLiteral("UPDATE tblOutManHeader SET status = '01', lengkap = -1 WHERE car = ?"),
        QStringLiteral("DELETE FROM tblStatusKom WHERE car = ?")};
    struct Case
    {
        const char* window;
        const char* command;  // nullptr: by its name
        const char* list;
        const char* button;
        QString line;  // a text of the document's line
        std::function<QWidget*()> enter;
        QStringList setUp = {};  // ? is the line's text
        bool ticks = false;      // a list of ticks: the line ticked by Space
        // Run once the window is open: the choice elsewhere in the window
        // that makes it list the documents.
        std::function<void(QWidget*)> fill = {};
    };
    // The consolidation window lists the manifests of the direction chosen.
    const auto inward = [](QWidget* w) {
        if (auto* in = w->findChild<QRadioButton*>(QStringLiteral("Option1")))
            in->click();
    };
    const Case cases[] = {
        {"frmGenBayplanBkr", nullptr, "lvBayplan", "cmdProses", QStringLiteral("0000000041"),
         byOwnButton("mnuBkrBayplan", "frmBkrBayplan", "txtNovoy",
                     [](QWidget* w) {
                         qobject_cast<frmBkrBayplan*>(w)->ShowDocument(QStringLiteral("0000000041"),
                                                                       QStringLiteral("05-03-2026"));
                     })},
        {"frmGenEdiPPKB", nullptr, "lvPPKB", "cmdProses", QStringLiteral("AG1-000001"),
         byOwnButton(nullptr, "frmPPKBD", "txtCatatan",
                     [](QWidget* w) { qobject_cast<frmPPKBD*>(w)->LocatePPKB(QStringLiteral("AG1-000001")); })},
        {"frmGenRKSP", nullptr, "lvRKSP", "cmdProses", QStringLiteral("000101"),
         byOwnButton("mnurksp", "frmRKSP", "txtNmnahkoda",
                     [](QWidget* w) {
                         qobject_cast<frmRKSP*>(w)->ShowChosenDocument(ListsFixture::car("20110314", "000101"));
                     }),
         {QStringLiteral("UPDATE tblHeaderPKK SET status = '01' WHERE noaju = ?")}},
        {"frmGenJKSP", nullptr, "lvJKSP", "cmdProses", QStringLiteral("700001"),
         byOwnButton("mnuJKSP", "frmJKSP", "txtNmnahkoda",
                     [](QWidget* w) {
                         qobject_cast<frmJKSP*>(w)->ShowChosenDocument(ListsFixture::car("20110316", "700001"));
                     })},
        {"FrmFlatmanf", "mnkio", "ListInManhReady", "cmdproses", ManifestFixture::kCarA, manifestA, readyManifest},
        // A pos window of the manifest entry holding typed input: a
        // container changed, a customs document added, an HS code typed.
        {"FrmFlatmanf", "mnkio", "ListInManhReady", "cmdproses", ManifestFixture::kCarA,
         overDocument("frmContainerV", "cmdUbah", "txtSealNum"), readyManifest},
        {"FrmFlatmanf", "mnkol", "ListInManhReady", "cmdproses", QStringLiteral("04030012345620240304000004"),
         overDocument("frmDok", "cmdNavigasi_0", "txtNoDok"), readyManifest},
        {"FrmFlatmanf", "mnkio", "ListInManhReady", "cmdproses", ManifestFixture::kCarA,
         overDocument("frmman_hs_cld", nullptr, "txt_hs_0"), readyManifest},
        // Registered, a change of it rejected: amended again.
        {"FrmFlatmanfPerubahan", "mnkiperubahan", "ListManhReady", "cmdproses", ManifestFixture::kCarA, manifestA,
         {QStringLiteral("UPDATE tblInManHeader SET status = '47' WHERE car = ?")}},
        // The transfers to diskette send the stored document as the
        // generation windows do: the same rule, before their question.
        {"frmTran2Disc", "mnurksptxt", "lvTran2Disc", "cmdProses", QStringLiteral("000101"),
         byOwnButton("mnurksp", "frmRKSP", "txtNmnahkoda",
                     [](QWidget* w) {
                         qobject_cast<frmRKSP*>(w)->ShowChosenDocument(ListsFixture::car("20110314", "000101"));
                     }),
         {QStringLiteral("UPDATE tblHeaderPKK SET status = '01' WHERE noaju = ?")}, true},
        {"frmTran2Disc", "mnurksptxt", "lvTran2Disc", "cmdProses", QStringLiteral("700001"),
         byOwnButton("mnuJKSP", "frmJKSP", "txtNmnahkoda",
                     [](QWidget* w) {
                         qobject_cast<frmJKSP*>(w)->ShowChosenDocument(ListsFixture::car("20110316", "700001"));
                     }),
         {}, true},
        {"frmTransMan", "mnuTransDiskAP", "lstMan", "cmdOK", ManifestFixture::kCarA, manifestA, readyManifest},
        {"frmTransMan", "mnuTransDiskAP", "lstMan", "cmdOK", ManifestFixture::kCarA,
         overDocument("frmContainerV", "cmdUbah", "txtSealNum"), readyManifest},
        // The manifest text file made from the browse list goes to the
        // diskette too.
        {"frmListmanif", "mndiskIn2", "lvRKSP", "cmd_flat", QStringLiteral("01-03-2024 | 000001"), manifestA,
         {QStringLiteral("UPDATE tblInManHeader SET status = '01', nobc11 = '', lengkap = -1 "
                         "WHERE ? LIKE '%' || substr(car, 13, 4) || ' | ' || substr(car, -6)")}},
        // The consolidation files are made of the stored manifest too.
        {"frmManifest_konsol", "mnuPrintManifestkonsol", "cbo_car", "cmn_flat", ManifestFixture::kCarA, manifestA,
         readyManifest, false, inward},
        {"frmManifest_konsol", "mnuPrintManifestkonsol", "cbo_car", "cmn_flat", ManifestFixture::kCarA,
         overDocument("frmContainerV", "cmdUbah", "txtSealNum"), readyManifest, false, inward},
        {"frmTrans2DiskPPKB", "mnuUploadPPKB", "lvPPKB", "cmdProses", QStringLiteral("AG1-000001"),
         byOwnButton(nullptr, "frmPPKBD", "txtCatatan",
                     [](QWidget* w) { qobject_cast<frmPPKBD*>(w)->LocatePPKB(QStringLiteral("AG1-000001")); }),
         {}, true},
        {"frmTrans2DiskBayplanBkr", "mnuUploadBayplanBkr", "lvBayplan", "cmdProses", QStringLiteral("0000000041"),
         byOwnButton("mnuBkrBayplan", "frmBkrBayplan", "txtNovoy",
                     [](QWidget* w) {
                         qobject_cast<frmBkrBayplan*>(w)->ShowDocument(QStringLiteral("0000000041"),
                                                                       QStringLiteral("05-03-2026"));
                     }),
         {}, true},
    };
    // The line chosen as the window's list takes it: highlighted, and
    // ticked by Space where the list acts on its ticks.
    const auto choose = [](QAbstractItemView* list, int row, bool ticks) {
        clickRow(list, row);
        settle();
        if (ticks) {
            QTest::keyClick(list, Qt::Key_Space);
            settle();
        }
    };
    QStringList found;
    for (const Case& c : cases) {
        const QString where = QString::fromLatin1(c.window) + u'/' + c.line;
        restoreDatabase();
        for (const QString& sql : c.setUp)
            home->exec(sql, {c.line});
        const QSet<QString> files = filesUnder(home->path());
        const QSet<QWidget*> before = shownWindows(main);
        QPointer<QWidget> entry, w;
        const auto cleanUp = qScopeGuard([&] {
            if (entry) {
                DialogScript leave;
                if (auto* cancel = entry->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_8")))
                    cancel->click();
                else
                    EditDispatch::EditingButtonClick(EditingButton::Cancel);
                settle();
                closeOpened(entry, before);
            }
            closeOpened(w, before);
            for (const QString& f : filesUnder(home->path()) - files)
                if (!QFileInfo(f).fileName().startsWith(QLatin1String("zov.mdb"), Qt::CaseInsensitive))
                    QFile::remove(f);
        });
        {
            DialogScript script;
            entry = c.enter();
            const auto* holder = dynamic_cast<const TypedInputHolder*>(entry.data());
            if (holder && !holder->holdsTypedInput())
                found << where + QStringLiteral(": the entry holds no typed input: ") + script.prompts().join(u'|');
        }
        if (!entry) {
            found << where + QStringLiteral(": the entry window not in \"Ubah\" with typed input");
            continue;
        }
        const QString stored = databaseText();
        UnattendedRun quiet;
        w = open(Opening{QString::fromLatin1(c.window), c.command ? QString::fromLatin1(c.command) : QString()});
        settle();
        if (w && c.fill) {
            c.fill(w);
            settle();
        }
        // The document is chosen in a list, or in a drop-down box of the
        // documents where the window has no list of them.
        QAbstractItemView* list = w ? w->findChild<QAbstractItemView*>(QString::fromLatin1(c.list)) : nullptr;
        QComboBox* box = w && !list ? w->findChild<QComboBox*>(QString::fromLatin1(c.list)) : nullptr;
        QAbstractItemModel* model = list ? list->model() : box ? box->model() : nullptr;
        const auto pick = [&](int r, bool ticks) {
            if (!box)
                return choose(list, r, ticks);
            box->setCurrentIndex(r);
            emit box->activated(r);
            settle();
        };
        int row = -1;
        for (int r = 0; model && r < model->rowCount() && row < 0; ++r)
            for (int col = 0; col < model->columnCount(); ++col)
                if (model->index(r, col).data().toString().contains(c.line))
                    row = r;
        if (row < 0) {
            found << where + QStringLiteral(": the document's line not listed");
            continue;
        }
        pick(row, c.ticks);
        const qsizetype shownBefore = quiet.messages().size();
        w->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        settle();
        const QStringList told = quiet.messages().mid(shownBefore);
        if (told != QStringList{SaveOrCancelFirstMessage()})
            found << where + u' ' + QString::fromLatin1(entry->metaObject()->className()) + QStringLiteral(": told ")
                      + told.join(u'|');
        if (databaseText() != stored)
            found << where + QStringLiteral(": the database changed");
        // Another document of the list (the same document may show on more
        // lines) is not held: its question is asked (and answered no by the
        // unattended run).
        for (int r = 0; model && r < model->rowCount(); ++r) {
            bool same = false;
            for (int col = 0; col < model->columnCount(); ++col)
                same = same || model->index(r, col).data().toString().contains(c.line);
            if (same)
                continue;
            if (c.ticks)
                pick(row, true);  // the held document unticked
            pick(r, c.ticks);
            const qsizetype shownThen = quiet.messages().size();
            w->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
            settle();
            if (quiet.messages().mid(shownThen).contains(SaveOrCancelFirstMessage()))
                found << where + QStringLiteral(": another document refused too");
            break;
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Setting 17 holds the agent of the last login in any program on the
// database. A window goes by the login of its own program: with the
// all-agents user "QAV" logged in elsewhere since, every window of an agent's
// clerk shows what it shows without that login (the lists of the agent's
// own rows, the agent's own boxes).
void TestListKeys::everyWindowGoesByThisProgramsLogin()
{
    const auto shown = [this](const Opening& opening) {
        Swept swept(*this, opening);
        return swept.w && swept.w->isVisible() ? describe(swept.w) : QString();
    };
    const auto guard = qScopeGuard([this] {
        m_otherProgramsLogin.clear();
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
    });
    QStringList followed, byAgent;
    for (const Opening& opening : openings()) {
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        m_otherProgramsLogin.clear();
        const QString own = shown(opening);
        m_otherProgramsLogin = QStringLiteral("QAV");
        if (shown(opening) != own)
            followed << opening.label();
        // The windows that show something else to the all-agents user: the
        // ones the check above has teeth for.
        m_otherProgramsLogin.clear();
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("QAV");
        if (shown(opening) != own)
            byAgent << opening.label();
    }
    qInfo().noquote() << "windows that go by the agent:" << byAgent.join(QStringLiteral(", "));
    QVERIFY2(followed.isEmpty(), qPrintable(followed.join(u'\n')));
    QVERIFY2(byAgent.size() >= 3, qPrintable(byAgent.join(u' ')));
}

// The lists of one agent show the agent's rows also where another
// installation or an older database stored its code with blanks around it or
// in other letters (the fixture's second ready PPKB, second invoice and
// second notes), and so have two rows for the sweeps above: for the
// installation's agent, and for a login whose code was stored so.
void TestListKeys::oneAgentListsShowCodesStoredWithBlanks()
{
    struct Shown
    {
        const char* window;
        const char* list;
        int asInstallation;  // rows for the login "AG1"
        int asOtherLogin;    // rows for the login " ag1 "
    };
    const Shown shown[] = {
        {"frmTrans2DiskPPKB", "lvPPKB", 2, 2},
        // The installation's agent sees every agent's invoices here, also
        // where the login's code was stored with blanks or in other letters.
        {"frmPrintNota", "lvNota", 3, 3},
        {"frmPrintPUP15", "lvNota", 2, 2},
        {"frmPrintPUP68", "lvNota", 2, 2},
        {"frmPrintRambu", "lvNota", 2, 2},
    };
    const auto loginBack = qScopeGuard([] { LogInAs(QStringLiteral("AG1")); });
    for (const char* login : {"AG1", " ag1 "}) {
        LogInAs(QString::fromLatin1(login));
        for (const Shown& s : shown) {
            Swept swept(*this, Opening{QString::fromLatin1(s.window), QString()});
            QVERIFY2(swept.w, s.window);
            const auto* list = swept.w->findChild<QAbstractItemView*>(QString::fromLatin1(s.list));
            QVERIFY2(list && list->model(), s.window);
            const int expected = QLatin1String(login) == QLatin1String("AG1") ? s.asInstallation : s.asOtherLogin;
            QVERIFY2(list->model()->rowCount() == expected,
                     qPrintable(QStringLiteral("%1 as \"%2\": %3 rows")
                                    .arg(QLatin1String(s.window), QLatin1String(login))
                                    .arg(list->model()->rowCount())));
        }
    }
}

// An agent's code another installation or an older database stored with
// blanks around it or in other letters names the agent: in the rows of
// every table that holds an agent's code (its documents, ships, users,
// agents), as the logged-in user's code, as the installation's own code,
// and the all-agents code "QAV" with blanks as a login. Every window shows
// with such codes what it shows with the codes as typed, the codes' own
// texts aside: the same rows in its lists, the same document in its boxes,
// the same rights.
void TestListKeys::everyWindowTakesTheAgentsCodeWithItsBlanks()
{
    struct Stored
    {
        const char* name;
        QString rows;   // the agent's code in every row that holds one
        QString login;  // the logged-in user's code
        QString own;    // the installation's code (setting 0)
        QString typed;  // the login of the window it is compared with
    };
    const QList<Stored> cases = {
        {"rows ' AG1 '", " AG1 ", "AG1", "AG1", "AG1"},
        {"rows 'AG1 '", "AG1 ", "AG1", "AG1", "AG1"},
        {"rows 'ag1'", "ag1", "AG1", "AG1", "AG1"},
        {"login ' ag1 '", "AG1", " ag1 ", "AG1", "AG1"},
        {"installation ' ag1'", "AG1", "AG1", " ag1", "AG1"},
        {"all agents ' QAV '", "AG1", " QAV ", "AG1", "QAV"},
    };
    QStringList agentTables;
    {
        QSqlQuery t(Database::main());
        t.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        while (t.next())
            agentTables << t.value(0).toString();
    }
    const auto store = [&agentTables](const Stored& c) {
        for (const QString& table : agentTables) {
            const QSqlRecord columns = Database::main().record(table);
            for (const char* column : {"kdagen", "kodeagen"})
                if (columns.contains(QString::fromLatin1(column)) && table.compare(u"tblUser", Qt::CaseInsensitive) != 0)
                    Database::exec(QStringLiteral("UPDATE \"%1\" SET %2 = ? WHERE %2 = 'AG1'").arg(table, QLatin1String(column)),
                                   {c.rows});
        }
        // Two users of the agent, their codes stored shifted as every user's.
        for (const char* name : {"KASIR01", "KASIR02"})
            Database::exec(QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, '', ?)"),
                           {ShiftText(QString::fromLatin1(name)), ShiftText(c.rows)});
        WriteSetting(0, c.own);
        LogInAs(c.login);
    };
    // The codes' own texts, wherever a window shows them, read as typed.
    const auto codesAsTyped = [](QString text) {
        static const QRegularExpression agent(QStringLiteral("[ \\t]*\\b(?:[Aa][Gg]1)\\b[ \\t]*"));
        static const QRegularExpression all(QStringLiteral("[ \\t]*\\bQAV\\b[ \\t]*"));
        return text.replace(agent, QStringLiteral("AG1")).replace(all, QStringLiteral("QAV"));
    };
    const auto guard = qScopeGuard([this] {
        m_afterRestore = nullptr;
        restoreDatabase();
        LogInAs(QStringLiteral("AG1"));
    });
    QStringList found;
    for (const Opening& opening : openings()) {
        QHash<QString, QString> typed;
        for (const Stored& c : cases) {
            const auto shown = [&](const Stored& as) {
                m_afterRestore = [&] { store(as); };
                Swept swept(*this, opening);
                return swept.w && swept.w->isVisible() ? codesAsTyped(describe(swept.w)) : QString();
            };
            if (!typed.contains(c.typed))
                typed.insert(c.typed, shown({"typed", QStringLiteral("AG1"), c.typed, QStringLiteral("AG1"), c.typed}));
            const QString withBlanks = shown(c);
            if (withBlanks != typed.value(c.typed)) {
                const QString where = opening.label() + QStringLiteral(": ") + QLatin1String(c.name);
                found << where;
                dump(where, typed.value(c.typed), withBlanks);
            }
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestListKeys)
#include "test_list_keys.moc"
