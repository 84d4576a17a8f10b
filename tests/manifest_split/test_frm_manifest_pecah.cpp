// The pos split window offscreen: its lists, the filter, the pos search, the
// file choice and "Pecah Pos" with its refusals, through the dialog seam.
#include "shell/windowregistry.h"
#include "guitest.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "manifest/split/frmmanifestpecah.h"
#include "manifest/split/ui_frmmanifestpecah.h"
#include "manifest/entry/registermanifest.h"
#include "testhome.h"
#include "othercopyprocess.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {
const QString kCar = QStringLiteral("04030012345620240301000123");
const QString kOther = QStringLiteral("04030012345620240302000124");

// Two registered manifests and one that is not complete; the first has the
// plain pos 0001 and 0002 and a sub-pos of 0002, the B/L numbers of the
// second and third in lower case letters where the search must miss them.
void addManifests(TestHome& home)
{
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, nmangk, lengkap, nobc11, kodeagen) VALUES "
                             "(?, 'KM SINAR BAHARI', -1, '000321', 'AG1'), (?, 'MV LAUT', -1, '000999', 'AG2'), "
                             "('04030012345620240303000125', 'KM BELUM', 0, '000777', 'AG1')"),
              {kCar, kOther});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) VALUES "
                             "(?, '01I', '0001', '', '', 'BL-AAA'), (?, '01I', '0002', '', '', 'bl-aaa'), "
                             "(?, '01I', '0002', '01', '', 'BL-AAA2'), (?, '01I', '0001', '', '', 'BL-ZZZ')"),
              {kCar, kCar, kCar, kOther});
}

void click(QTreeView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    Q_EMIT view->clicked(index);
}

QStringList column(QTreeView* view, int col)
{
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, col).data().toString();
    return out;
}
} // namespace

class TestFrmManifestPecah : public WindowTest
{
    Q_OBJECT
private slots:
    void registeredByName();
    void listsFilterAndChoice();
    void searchesThePosList();
    void enterInTheSearchBoxSearches();
    void splitsFromTheChosenFile();
    void refusalsKeepTheWindowOpen();
    void keyboardChoosesThePos();
    void changedSinceChosen_data();
    void changedSinceChosen();
    void byKeyboardBesideTheOtherCopysChange_data();
    void byKeyboardBesideTheOtherCopysChange();
    void posNumbersAsTyped_data();
    void posNumbersAsTyped();
};

void TestFrmManifestPecah::registeredByName()
{
    WindowRegistry::instance().reset();
    registerManifestWindows();
    QVERIFY(WindowRegistry::instance().isRegistered(QStringLiteral("frmManifestPecah")));
    WindowRegistry::instance().reset();
}

void TestFrmManifestPecah::listsFilterAndChoice()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    auto* headers = ui.lst_hdr;
    auto* pos = ui.lst_dtl;
    QCOMPARE(headers->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("   Tgl, No Agenda"));
    QCOMPARE(column(headers, 0), (QStringList{QStringLiteral("01-03-2024 | 000123"), QStringLiteral("02-03-2024 | 000124")}));
    QCOMPARE(column(headers, 1), (QStringList{QStringLiteral("KM SINAR BAHARI"), QStringLiteral("MV LAUT")}));
    // The ship's name (40) and the B/L number (30) fit their columns whole.
    QVERIFY(headers->header()->sectionSize(1) > headers->fontMetrics().horizontalAdvance(QString(40, u'X')));
    QVERIFY(pos->header()->sectionSize(1) > pos->fontMetrics().horizontalAdvance(QString(30, u'X')));

    // Both boxes count; a box of blanks does not.
    ui.txt_src_0->setText(QStringLiteral("LAUT"));
    ui.txt_src_1->setText(QStringLiteral("321"));
    ui.cmd_cari->click();
    QCOMPARE(headers->model()->rowCount(), 0);
    ui.txt_src_0->setText(QStringLiteral("   "));
    ui.cmd_cari->click();
    QCOMPARE(column(headers, 2), QStringList{QStringLiteral("000321")});

    click(headers, 0);
    QCOMPARE(w.chosenCar(), kCar);
    QCOMPARE(column(pos, 2), (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0002")}));
    QCOMPARE(column(pos, 3), (QStringList{QString(), QString(), QStringLiteral("01")}));
    click(pos, 2);
    QCOMPARE(w.chosenGroup(), QStringLiteral("01I"));
    QCOMPARE(w.chosenPosKey(), QStringLiteral("000201"));

    // Refresh empties the pos list and lists every registered manifest.
    ui.cmdrfsh->click();
    QCOMPARE(pos->model()->rowCount(), 0);
    QCOMPARE(headers->model()->rowCount(), 2);
    QCOMPARE(script.count(), 0);
}

void TestFrmManifestPecah::searchesThePosList()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    click(ui.lst_hdr, 0);
    auto* pos = ui.lst_dtl;
    auto* box = ui.txtcari;
    auto* find = ui.cmd_src_dtl;

    // Typed in lower case, searched in capitals: "bl-aaa" of pos 0002 is missed.
    box->setText(QStringLiteral("bl-aaa"));
    QCOMPARE(box->text(), QStringLiteral("BL-AAA"));
    find->click();
    QCOMPARE(pos->currentIndex().row(), 0);
    QCOMPARE(find->text(), QStringLiteral("Next"));
    find->click();
    QCOMPARE(pos->currentIndex().row(), 2);
    // The row found is the row highlighted: it is the pos chosen.
    QCOMPARE(w.chosenPosKey(), QStringLiteral("000201"));
    find->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Tidak ditemukan data yang dicari."));
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(script.last().icon, 4);
    QCOMPARE(find->text(), QStringLiteral("Find"));
    QCOMPARE(box->text(), QString());
    // After a miss the next search starts at the first row again.
    box->setText(QStringLiteral("AAA2"));
    find->click();
    QCOMPARE(pos->currentIndex().row(), 2);
}

// Enter in the pos search box searches as "Cari" does and puts the found row
// in the focused list, highlighted (the pos chosen); it does not move on to
// the button.
void TestFrmManifestPecah::enterInTheSearchBoxSearches()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    InstallKeyboardRules();
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    click(ui.lst_hdr, 0);
    ui.txtcari->setFocus();
    QTest::keyClicks(ui.txtcari, QStringLiteral("aaa2"));
    QTest::keyClick(ui.txtcari, Qt::Key_Return);
    QCOMPARE(ui.lst_dtl->currentIndex().row(), 2);
    QCOMPARE(QApplication::focusWidget(), ui.lst_dtl);
    QCOMPARE(ui.cmd_src_dtl->text(), QStringLiteral("Next"));
    QCOMPARE(w.chosenPosKey(), QStringLiteral("000201"));
    QCOMPARE(script.count(), 0);
}

void TestFrmManifestPecah::splitsFromTheChosenFile()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    // An empty file box only moves the focus.
    ui.cmd_pcs->click();
    QCOMPARE(script.count(), 0);

    click(ui.lst_hdr, 0);
    click(ui.lst_dtl, 0);
    const QString fixture = QFINDTESTDATA("data/split_client.txt");
    script.answer(QString()).answer(fixture);
    ui.cmd_fl->click();
    QCOMPARE(ui.txt_file->text(), QString());
    ui.cmd_fl->click();
    QCOMPARE(script.last().kind, DialogRequest::OpenFile);
    QCOMPARE(script.last().title, QStringLiteral("Pilih File"));
    QCOMPARE(ui.txt_file->text(), fixture);

    ui.cmd_pcs->click();
    QCOMPARE(script.count(), 2);  // the two file dialogs; the split shows nothing
    QVERIFY(!w.isVisible());
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(subpos, ',') FROM tblInManDetil WHERE car = ? AND nopos = '0001' "
                                        "AND subpos <> ''"),
                         {kCar}).toString(),
             QStringLiteral("01,02,03"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE car = ? AND nopos = '0001' AND subpos = ''"), {kCar})
                 .toInt(),
             3);
    QVERIFY(QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

void TestFrmManifestPecah::refusalsKeepTheWindowOpen()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    ui.txt_file->setText(QFINDTESTDATA("data/split_client.txt"));
    // No pos chosen.
    click(ui.lst_hdr, 0);
    ui.cmd_pcs->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(script.last().prompt, QStringLiteral("Pos tidak dapat dipecah lagi ... "));
    QCOMPARE(script.last().title, QStringLiteral(".: Zezaz Kavrindolo 4.0.7"));
    QVERIFY(script.last().style & MsgBoxFlag::Information);
    QVERIFY(w.isVisible());

    // Another manifest highlighted: no pos of it is chosen, though the
    // first manifest's pos 0001 was (the second has a pos 0001 as well).
    click(ui.lst_dtl, 0);
    QCOMPARE(w.chosenPosKey(), QStringLiteral("0001"));
    click(ui.lst_hdr, 1);
    QCOMPARE(w.chosenPosKey(), QString());
    ui.cmd_pcs->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Pos tidak dapat dipecah lagi ... "));
    QVERIFY(w.isVisible());
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 4);
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

// The pos is the row highlighted, moved by the keys as well as the mouse.
void TestFrmManifestPecah::keyboardChoosesThePos()
{
    TestHome home;
    addManifests(home);
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    click(ui.lst_hdr, 1);
    QCOMPARE(w.chosenCar(), kOther);
    ui.lst_hdr->setFocus();
    QTest::keyClick(ui.lst_hdr, Qt::Key_Up);
    QCOMPARE(w.chosenCar(), kCar);
    click(ui.lst_dtl, 0);
    QTest::keyClick(ui.lst_dtl, Qt::Key_Down);
    QCOMPARE(w.chosenPosKey(), QStringLiteral("0002"));
    QCOMPARE(w.chosenPosBl(), QStringLiteral("bl-aaa"));
    ui.txt_file->setText(QFINDTESTDATA("data/split_client.txt"));
    ui.cmd_pcs->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(home.scalar(QStringLiteral("SELECT npecah FROM tblInManDetil WHERE car = ? AND nopos = '0002' AND subpos = ''"), {kCar})
                 .toInt(),
             3);
}

// Between the choice and "Pecah Pos" the pos is renumbered, deleted, or
// its manifest loses its registration or goes: the split refuses with the
// reason and writes nothing.
void TestFrmManifestPecah::changedSinceChosen_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QString>("refusal");
    const QString car = kCar;
    QTest::newRow("renumbered") << QStringList{QStringLiteral("DELETE FROM tblInManDetil WHERE car = '%1' AND nopos = '0001'").arg(car),
                                               QStringLiteral("UPDATE tblInManDetil SET nopos = '0001' WHERE car = '%1' AND nopos = '0002'").arg(car)}
                                << QStringLiteral("Pos 0001 sekarang berisi B/L bl-aaa, bukan B/L BL-AAA yang dipilih, pos tidak dipecah!\r\n"
                                                  "Tekan \"Refresh\", lalu pilih lagi manifest dan posnya.");
    QTest::newRow("renumbered, the same B/L in its place")
        << QStringList{QStringLiteral("UPDATE tblInManDetil SET nobl = 'BL-AAA' WHERE car = '%1' AND nopos = '0002' AND subpos = ''").arg(car),
                       QStringLiteral("DELETE FROM tblInManDetil WHERE car = '%1' AND nopos = '0001'").arg(car),
                       QStringLiteral("UPDATE tblInManDetil SET nopos = '0001' WHERE car = '%1' AND nopos = '0002'").arg(car)}
        << QStringLiteral("Pos 0001 (B/L BL-AAA) bukan lagi pos yang dipilih: pos dinomori ulang sejak dipilih, pos tidak dipecah!\r\n"
                          "Tekan \"Refresh\", lalu pilih lagi manifest dan posnya.");
    QTest::newRow("pos deleted") << QStringList{QStringLiteral("DELETE FROM tblInManDetil WHERE car = '%1' AND nopos = '0001'").arg(car)}
                                 << QStringLiteral("Tidak ada data!");
    QTest::newRow("manifest deleted") << QStringList{QStringLiteral("DELETE FROM tblInManHeader WHERE car = '%1'").arg(car)}
                                      << QString();
    QTest::newRow("registration gone") << QStringList{QStringLiteral("UPDATE tblInManHeader SET nobc11 = '' WHERE car = '%1'").arg(car)}
                                       << QString();
}

void TestFrmManifestPecah::changedSinceChosen()
{
    QFETCH(QStringList, change);
    QFETCH(QString, refusal);
    TestHome home;
    addManifests(home);
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    ui.txt_file->setText(QFINDTESTDATA("data/split_client.txt"));
    click(ui.lst_hdr, 0);
    click(ui.lst_dtl, 0);
    QCOMPARE(w.chosenPosBl(), QStringLiteral("BL-AAA"));
    for (const QString& sql : change)
        home.exec(sql);
    const QString before = home.scalar(QStringLiteral("SELECT group_concat(car || nopos || subpos || nobl || ifnull(npecah, ''), ',') "
                                                      "FROM tblInManDetil")).toString();
    ui.cmd_pcs->click();
    QVERIFY(w.isVisible());
    QCOMPARE(script.count(), 1);
    if (!refusal.isEmpty())
        QCOMPARE(script.last().prompt, refusal);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car || nopos || subpos || nobl || ifnull(npecah, ''), ',') "
                                        "FROM tblInManDetil")).toString(),
             before);
    QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
}

// The manifest and the pos chosen by the keyboard alone (the arrow keys in
// the lists, the file's path typed, the button by Tab and Space), then the
// manifest changed by another copy of the program: a pos deleted (the later
// numbers close up and the manifest goes back to EDIT), or the chosen pos
// split there into parts. The first is refused as the manifest stands now,
// with nothing written; the parts of the second are followed by the file's.
void TestFrmManifestPecah::byKeyboardBesideTheOtherCopysChange_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("chosenRow");
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("after");
    QTest::newRow("the chosen pos renumbered")
        << "01" << 1 << QStringList{"pos-delete", "IN", kCar, "01I", "0001"} << "Manifes belum mendapatkan respon BC 11" << QString();
    QTest::newRow("a later pos deleted")
        << "01" << 0 << QStringList{"pos-delete", "IN", kCar, "01I", "0002"} << "Manifes belum mendapatkan respon BC 11" << QString();
    QTest::newRow("the chosen pos split")
        << "21" << 0 << QStringList{"pos-split", "IN", kCar, "01I", "0001", "", "", "2"} << QString()
        << "0001//BL-AAA/5,0001/01//0,0001/02//0,0001/03/BL-001/0,0001/04/BL-002/0,0001/05/BL-003/0,0002//bl-aaa/0,"
           "0002/01/BL-AAA2/0";
}

void TestFrmManifestPecah::byKeyboardBesideTheOtherCopysChange()
{
    QFETCH(QString, status);
    QFETCH(int, chosenRow);
    QFETCH(QStringList, elsewhere);
    QFETCH(QString, refusal);
    QFETCH(QString, after);
    TestHome home;
    addManifests(home);
    // "01": numbered by hand and not yet sent, so its pos can still be
    // deleted; "21": answered, so its pos can be split.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"), {status, kCar});
    OtherCopyProcess other(home);
    DialogScript script;
    InstallKeyboardRules();
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ui.lst_hdr->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.lst_hdr, Qt::Key_Down);
    QTest::keyClick(ui.lst_hdr, Qt::Key_Up);
    QCOMPARE(w.chosenCar(), kCar);
    ui.lst_dtl->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.lst_dtl, Qt::Key_End);
    QTest::keyClick(ui.lst_dtl, Qt::Key_Home);
    for (int i = 0; i < chosenRow; ++i)
        QTest::keyClick(ui.lst_dtl, Qt::Key_Down);
    QCOMPARE(w.chosenPosKey(), chosenRow == 0 ? QStringLiteral("0001") : QStringLiteral("0002"));
    ui.txt_file->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui.txt_file, QFINDTESTDATA("data/split_client.txt"));
    QVERIFY2(other.run(elsewhere) == 0, qPrintable(other.error()));
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != ui.cmd_pcs; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.cmd_pcs);
    const auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT group_concat(nopos || '/' || ifnull(subpos, '') || '/' || ifnull(nobl, '') || '/' "
                                          "|| ifnull(CAST(npecah AS INTEGER), ''), ',') "
                                          "FROM (SELECT * FROM tblInManDetil WHERE car = ? ORDER BY nopos, subpos)"),
                           {kCar})
            .toString();
    };
    const QString before = rows();
    QTest::keyClick(ui.cmd_pcs, Qt::Key_Space);
    if (!refusal.isEmpty()) {
        QCOMPARE(script.prompts(), QStringList{refusal});
        QVERIFY(w.isVisible());
        QCOMPARE(rows(), before);
        QVERIFY(!QFile::exists(home.file(QStringLiteral("pecah.log"))));
        return;
    }
    QCOMPARE(script.count(), 0);
    QVERIFY(!w.isVisible());
    QCOMPARE(rows(), after);
}

// A pos whose numbers were typed in the entry window is stored as typed: a
// sub-pos "2", a pos "12". Chosen in the list, it is split at its own level
// below its own numbers, not refused as one that cannot be split, nor taken
// for another pos by the length of its joined numbers ("12" and "01" are
// not pos 1201).
void TestFrmManifestPecah::posNumbersAsTyped_data()
{
    QTest::addColumn<QString>("nopos");
    QTest::addColumn<QString>("subpos");
    QTest::addColumn<QString>("parts");  // the new rows: nopos/subpos/subsubpos
    QTest::newRow("sub-pos typed 2") << "0002" << "2" << "0002/2/01,0002/2/02,0002/2/03";
    QTest::newRow("pos typed 12") << "12" << "" << "12/01/,12/02/,12/03/";
    QTest::newRow("sub-pos 01 of pos typed 12") << "12" << "01" << "12/01/01,12/01/02,12/01/03";
}

void TestFrmManifestPecah::posNumbersAsTyped()
{
    QFETCH(QString, nopos);
    QFETCH(QString, subpos);
    QFETCH(QString, parts);
    TestHome home;
    addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                             "VALUES (?, '01I', ?, ?, '', 'BL-TYPED')"),
              {kCar, nopos, subpos});
    // A pos 1201 beside it, which the joined numbers "1201" would name.
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                             "VALUES (?, '01I', '1201', '', '', 'BL-1201')"),
              {kCar});
    DialogScript script;
    frmManifestPecah w;
    const auto& ui = w.widgets();
    w.show();
    click(ui.lst_hdr, 0);
    const int row = int(column(ui.lst_dtl, 1).indexOf(QStringLiteral("BL-TYPED")));
    QVERIFY(row >= 0);
    click(ui.lst_dtl, row);
    ui.txt_file->setText(QFINDTESTDATA("data/split_client.txt"));
    ui.cmd_pcs->click();
    QCOMPARE(script.prompts(), QStringList());
    QVERIFY(!w.isVisible());
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nopos || '/' || ifnull(subpos, '') || '/' || ifnull(subsubpos, ''), ',') "
                                        "FROM (SELECT * FROM tblInManDetil WHERE car = ? AND nobl LIKE 'BL-00%' ORDER BY rowid)"),
                         {kCar})
                 .toString(),
             parts);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nobl || '=' || ifnull(CAST(npecah AS INTEGER), ''), ',') FROM tblInManDetil "
                                        "WHERE car = ? AND nobl IN ('BL-TYPED', 'BL-1201')"),
                         {kCar})
                 .toString(),
             QStringLiteral("BL-TYPED=3,BL-1201=0"));
}

QTEST_MAIN(TestFrmManifestPecah)
#include "test_frm_manifest_pecah.moc"
