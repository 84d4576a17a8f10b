#include "guitest.h"
#include "manifestfixture.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/mainstate.h"
#include "common/data/sqllistmodel.h"
#include "transfer/backupwindows/frmextimptmanifest.h"
#include "transfer/backupwindows/frmextimptmanifestimp.h"
#include "transfer/backupwindows/manifestbackuppanel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace BackupFixture;
using namespace ManifestFixture;

namespace {
QStringList keys(SqlListModel* m)
{
    QStringList out;
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->key(i);
    return out;
}
}

class TestManifestBackupWindows : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void backupAndRestoreThroughTheWindows();
    void agendaDateFilterTakesBothEnds();
};

void TestManifestBackupWindows::backupAndRestoreThroughTheWindows()
{
    TestHome home;
    MainState::instance().strPJnManf = "OUT";
    const QString c1 = car("20240305", 1), c2 = car("20240306", 2);
    addManifest(home, c1, "21", "Out");
    addManifest(home, c2, "31", "Out");
    addManifest(home, car("20240306", 3), "21", "In");  // the other direction
    const QStringList before = all(home.db(), "Out");
    DialogScript script;
    {
        frmExtImptManifest w;
        SqlListModel* m = w.panel()->model();
        QCOMPARE(keys(m), QStringList({c1, c2}));
        QCOMPARE(m->text(0, 1), QString("05-03-2024 | 000001"));
        QCOMPARE(m->text(0, 7), QString("BC 1.1"));
        w.cmdProses_Click();
        QCOMPARE(script.prompts(), QStringList({"No data to Backup"}));
        GuiTest::child<QCheckBox>(&w, "chk_all")->setChecked(true);
        w.panel()->checkAll();
        script.clear();
        script.answer(MsgBoxResult::Yes);
        w.cmdProses_Click();
        QCOMPARE(script.prompts(),
                 QStringList({"Hapus data setelah di Backup?", "Proses backup selesai ... ", "Data is empty"}));
        QVERIFY(GuiTest::child<QPushButton>(&w, "cmdProses")->isEnabled());
    }
    QCOMPARE(home.scalar("SELECT count(*) FROM tblOutManHeader").toInt(), 0);
    QCOMPARE(home.scalar("SELECT count(*) FROM tblInManHeader").toInt(), 1);

    script.clear();
    frmExtImptManifestimp r;
    SqlListModel* m = r.panel()->model();
    QCOMPARE(keys(m), QStringList({c1, c2}));
    r.cmdProses_Click();
    QCOMPARE(script.prompts(), QStringList({"No data to Restore"}));
    GuiTest::child<QCheckBox>(&r, "chk_all")->setChecked(true);
    r.panel()->checkAll();
    script.clear();
    script.answer(MsgBoxResult::Yes);
    r.cmdProses_Click();
    QCOMPARE(script.prompts(),
             QStringList({"Hapus data setelah di Restore?", "Proses Restore selesai ... ", "Data is empty"}));
    // The message statuses never left the working database.
    QCOMPARE(all(home.db(), "Out"), before);
}

void TestManifestBackupWindows::agendaDateFilterTakesBothEnds()
{
    TestHome home;
    MainState::instance().strPJnManf = "IN";
    home.exec("UPDATE tblTabel SET Uraian = 'BC 1.1 DITERIMA' WHERE KdTab = '01' AND KdRec = '21'");
    const QString before = car("20231230", 1), first = car("20231231", 2), ready = car("20240101", 3),
                  last = car("20240201", 4), after = car("20240202", 5);
    for (const QString& c : {before, first, ready, last, after})
        addManifest(home, c, "21");
    home.exec("DELETE FROM tblStatusKom WHERE car = ?", {ready});
    home.exec("UPDATE tblInManHeader SET status = '01' WHERE car = ?", {ready});
    DialogScript script;
    frmExtImptManifest w;
    GuiTest::child<QDateEdit>(&w, "dt_manif_0")->setDate(QDate(2023, 12, 31));
    GuiTest::child<QDateEdit>(&w, "dt_manif_1")->setDate(QDate(2024, 2, 1));
    w.panel()->filter();
    SqlListModel* m = w.panel()->model();
    QCOMPARE(keys(m), QStringList({first, ready, last}));
    QCOMPARE(m->text(0, 7), QString("BC 1.1 DITERIMA"));
    QCOMPARE(m->text(1, 7), QString("READY"));
    // Sorting: the check-box column leaves the order, others alternate.
    w.panel()->sortBy(0);
    QCOMPARE(m->key(0), first);
    w.panel()->sortBy(1);
    QCOMPARE(m->key(0), first);
    w.panel()->sortBy(1);
    QCOMPARE(m->key(0), last);
    // A range without a manifest.
    GuiTest::child<QDateEdit>(&w, "dt_manif_0")->setDate(QDate(2025, 1, 1));
    GuiTest::child<QDateEdit>(&w, "dt_manif_1")->setDate(QDate(2025, 1, 2));
    script.clear();
    w.panel()->filter();
    QCOMPARE(script.prompts(), QStringList({"Data is empty"}));
    QCOMPARE(m->rowCount(), 0);
}

QTEST_MAIN(TestManifestBackupWindows)
#include "test_manifest_backup_windows.moc"
