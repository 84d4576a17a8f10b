#include "guitest.h"
#include "manifestfixture.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/sessioncarryover.h"
#include "common/data/sqllistmodel.h"
#include "transfer/backupwindows/frmextimptmanifest.h"
#include "transfer/backupwindows/ui_frmextimptmanifest.h"
#include "transfer/backupwindows/frmextimptmanifestimp.h"
#include "transfer/backupwindows/ui_frmextimptmanifestimp.h"
#include "transfer/backupwindows/manifestbackuppanel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QHeaderView>
#include <QTreeView>
#include <QtTest>

using namespace BackupFixture;
using namespace ManifestFixture;

namespace {
// What a run's progress bar showed: each value it took, and whether the
// hourglass stood over the window then.
struct BarWatch
{
    QList<int> values;
    bool busyThroughout = true;
    BarWatch(QWidget* window, QProgressBar* bar)
    {
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [this, window](int v) {
            values << v;
            if (v > 0 && window->cursor().shape() != Qt::WaitCursor)
                busyThroughout = false;
        });
    }
};

QStringList keys(SqlListModel* m)
{
    QStringList out;
    // A row's key is its car and the status the list read.
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->key(i).section(u'\t', 0, 0);
    return out;
}
}

class TestManifestBackupWindows : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void backupAndRestoreThroughTheWindows();
    void agendaDateFilterTakesBothEnds();
    void openingWithoutItsListSaysError();
    void backupRefusesAManifestQueuedSinceItWasTicked();
    void paddedCarIsTheManifestBackedUpAndRestored();
};

void TestManifestBackupWindows::backupAndRestoreThroughTheWindows()
{
    TestHome home;
    const QString c1 = car("20240305", 1), c2 = car("20240306", 2);
    addManifest(home, c1, "21", "Out");
    addManifest(home, c2, "31", "Out");
    addManifest(home, car("20240306", 3), "21", "In");  // the other direction
    const QStringList before = all(home.db(), "Out");
    DialogScript script;
    {
        frmExtImptManifest w;
        const auto& ui = w.widgets();
        w.openedAs(ManifestDirection::Outward);
        // Titled for the outward manifests it works on.
        QCOMPARE(w.windowTitle(), QString("Manifest (Outward) Export Data"));
        BarWatch watch(&w, w.widgets().bar_bkup);
        SqlListModel* m = w.panel()->model();
        QCOMPARE(keys(m), QStringList({c1, c2}));
        QCOMPARE(m->text(0, 1), QString("05-03-2024 | 000001"));
        // The agenda column holds its date and number and its heading whole.
        auto* header = ui.lstmnf->header();
        const QFontMetrics fm(header->font());
        QVERIFY(header->sectionSize(1) >= fm.horizontalAdvance(m->text(0, 1)) + 6);
        QVERIFY(header->sectionSize(1) >= header->sectionSizeHint(1));
        QCOMPARE(m->text(0, 7), QString("BC 1.1"));
        w.cmdProses_Click();
        QCOMPARE(script.prompts(), QStringList({"No data to Backup"}));
        ui.chk_all->setChecked(true);
        w.panel()->checkAll();
        script.clear();
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
        QCOMPARE(script.prompts(),
                 QStringList({"Hapus data setelah di Backup?", "Proses backup selesai ... ", "Data is empty"}));
        QVERIFY(ui.cmdProses->isEnabled());
        // One step per manifest, under the hourglass; empty again after.
        QCOMPARE(watch.values, QList<int>({1, 2, 0}));
        QVERIFY(watch.busyThroughout);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblOutManHeader").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 1);

    script.clear();
    frmExtImptManifestimp r;
    r.openedAs(ManifestDirection::Outward);
    QCOMPARE(r.windowTitle(), QString("Manifes (Outward) Impor Data"));
    SqlListModel* m = r.panel()->model();
    QCOMPARE(keys(m), QStringList({c1, c2}));
    r.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"No data to Restore"}));
    r.widgets().chk_all->setChecked(true);
    r.panel()->checkAll();

    // A run that fails is told by its description, OK only, under the
    // program's message title, and keeps nothing.
    home.exec("ALTER TABLE tblOutManContainer RENAME TO tblOutManContainerAway");
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().title, QString(".: Zezaz Kavrindolo 4.0.7"));
    QCOMPARE(script.last().buttons, QStringList({"OK"}));
    QCOMPARE(script.last().icon, 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblOutManHeader").toInt(), 0);
    QCOMPARE(r.widgets().bar_bkup->value(), 0);
    home.exec("ALTER TABLE tblOutManContainerAway RENAME TO tblOutManContainer");

    BarWatch watch(&r, r.widgets().bar_bkup);
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.prompts(),
             QStringList({"Hapus data setelah di Restore?", "Proses Restore selesai ... ", "Data is empty"}));
    // One step per manifest, under the hourglass; the bar keeps its last value.
    QCOMPARE(watch.values, QList<int>({1, 2}));
    QVERIFY(watch.busyThroughout);
    QCOMPARE(r.widgets().bar_bkup->value(), 2);
    // The message statuses never left the working database.
    QCOMPARE(all(home.db(), "Out"), before);
}

void TestManifestBackupWindows::agendaDateFilterTakesBothEnds()
{
    TestHome home;
    home.exec("UPDATE tblTabel SET Uraian = 'BC 1.1 DITERIMA' WHERE KdTab = '01' AND KdRec = '21'");
    const QString before = car("20231230", 1), first = car("20231231", 2), ready = car("20240101", 3),
                  last = car("20240201", 4), after = car("20240202", 5);
    for (const QString& c : {before, first, ready, last, after})
        addManifest(home, c, "21");
    home.exec("DELETE FROM tblStatusKom WHERE car = ?", {ready});
    home.exec("UPDATE tblInManHeader SET status = '01' WHERE car = ?", {ready});
    // The outward manifest of the same CAR has its answer; the inward one none.
    home.exec("INSERT INTO tblStatusKom (car, status, jndokumen) VALUES (?, '21', 'OUT')", {ready});
    DialogScript script;
    frmExtImptManifest w;
    const auto& ui = w.widgets();
    w.open(ManifestDirection::Inward);
    ui.dt_manif_0->setDate(QDate(2023, 12, 31));
    ui.dt_manif_1->setDate(QDate(2024, 2, 1));
    w.panel()->filter();
    SqlListModel* m = w.panel()->model();
    QCOMPARE(keys(m), QStringList({first, ready, last}));
    QCOMPARE(m->text(0, 7), QString("BC 1.1 DITERIMA"));
    QCOMPARE(m->text(1, 7), QString("READY"));
    // Sorting: the check-box column leaves the order, others alternate.
    w.panel()->sortBy(0);
    QCOMPARE(keys(m).value(0), first);
    w.panel()->sortBy(1);
    QCOMPARE(keys(m).value(0), first);
    w.panel()->sortBy(1);
    QCOMPARE(keys(m).value(0), last);
    // A range without a manifest.
    ui.dt_manif_0->setDate(QDate(2025, 1, 1));
    ui.dt_manif_1->setDate(QDate(2025, 1, 2));
    script.clear();
    w.panel()->filter();
    QCOMPARE(script.prompts(), QStringList({"Data is empty"}));
    QCOMPARE(m->rowCount(), 0);
}

// A list that cannot be read when the backup window opens: its description,
// exclamation icon, titled "ERROR".
void TestManifestBackupWindows::openingWithoutItsListSaysError()
{
    TestHome home;
    home.exec("ALTER TABLE tblInManHeader RENAME TO tblInManHeaderAway");
    DialogScript script;
    frmExtImptManifest w;
    w.open(ManifestDirection::Inward);
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().title, QString("ERROR"));
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Exclamation));
    QVERIFY(!script.last().prompt.isEmpty());
    QCOMPARE(w.windowTitle(), QString("Manifest (Inward) Export Data"));
    home.exec("ALTER TABLE tblInManHeaderAway RENAME TO tblInManHeader");
}

// The window hands the run the status its list showed: a manifest whose
// status changed after it was ticked is refused with the reason, and
// nothing is backed up or deleted.
void TestManifestBackupWindows::backupRefusesAManifestQueuedSinceItWasTicked()
{
    TestHome home;
    const QString c = car("20240305", 1);
    addManifest(home, c, "21");
    DialogScript script;
    frmExtImptManifest w;
    w.open(ManifestDirection::Inward);
    w.panel()->model()->setChecked(0, true);
    home.exec("UPDATE tblInManHeader SET status = '02' WHERE car = ?", {c});
    const QStringList before = all(home.db());
    script.clear();
    script.answer(MsgBoxResult::Yes);
    w.cmdProses_Click();
    QCOMPARE(script.count(), 2);
    QVERIFY2(script.last().prompt.contains("berubah dari BC 1.1 menjadi QUEUED"), qPrintable(script.last().prompt));
    QCOMPARE(all(home.db()), before);
    QCOMPARE(count(backup(), "tblInManHeader", c), 0);
}

// An older installation's manifest whose car carries a blank, beside one
// whose car is the same without it: each window takes the manifest ticked
// by its stored car, so the one shown is the one moved, whole and byte for
// byte, and the other stays where it was.
void TestManifestBackupWindows::paddedCarIsTheManifestBackedUpAndRestored()
{
    TestHome home;
    const QString c = car("20240305", 1), padded = c + u' ';
    addManifest(home, padded, "21");
    addManifest(home, c, "21");
    home.exec("UPDATE tblInManHeader SET namapguna = 'PT BERSPASI' WHERE car = ?", {padded});
    const QRegularExpression ofPadded(QStringLiteral("(^|\\|)") + QRegularExpression::escape(padded) + QStringLiteral("(\\||$)"));
    const auto rowsOf = [&ofPadded](QSqlDatabase db) {
        QStringList out;
        for (const QString& r : all(db))
            if (!r.startsWith(QLatin1String("tbl")) && r.contains(ofPadded))
                out << r;
        return out;
    };
    const auto tick = [](SqlListModel* m, const QString& chosen) {
        for (int i = 0; i < m->rowCount(); ++i)
            m->setChecked(i, m->key(i).section(u'\t', 0, 0) == chosen);
    };
    const QStringList moved = rowsOf(home.db());
    QCOMPARE(moved.size(), 9);
    DialogScript script;
    for (const QString& chosen : {padded, c}) {
        frmExtImptManifest w;
        w.open(ManifestDirection::Inward);
        tick(w.panel()->model(), chosen);
        script.clear();
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
        QCOMPARE(script.prompts().value(1), QString("Proses backup selesai ... "));
        if (chosen == padded) {
            // The padded one alone left; the other is still here.
            QCOMPARE(count(backup(), "tblInManHeader", padded), 1);
            QCOMPARE(count(backup(), "tblInManHeader", c), 0);
            QCOMPARE(count(home.db(), "tblInManHeader", padded), 0);
            QCOMPARE(count(home.db(), "tblInManDetil", c), 2);
        }
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 0);
    frmExtImptManifestimp r;
    r.openedAs(ManifestDirection::Inward);
    SqlListModel* m = r.panel()->model();
    QCOMPARE(keys(m), QStringList({c, padded}));
    tick(m, padded);
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.prompts().value(1), QString("Proses Restore selesai ... "));
    // Every row of it back as it was (the message statuses never left).
    QCOMPARE(rowsOf(home.db()), moved);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 1);
    for (const char* table : {"tblInManHeader", "tblInManDetil", "tblInManContainer", "tblInManHS", "tblInManDokumen"}) {
        QCOMPARE(count(backup(), table, padded), 0);
        QVERIFY(count(backup(), table, c) > 0);
    }
    QCOMPARE(keys(m), QStringList({c}));
}

QTEST_MAIN(TestManifestBackupWindows)
#include "test_manifest_backup_windows.moc"
