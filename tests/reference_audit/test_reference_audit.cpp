#include "guitest.h"
#include "testhome.h"

#include "common/dialogs/dialogseam.h"
#include "reference/companies/frm_shipping.h"
#include "common/windows/frmlistview.h"
#include "common/data/settings.h"
#include "reference/places/frmkade.h"
#include "reference/vessels/frmkapal.h"
#include "reference/vessels/frmpesawat.h"
#include "reference/companies/frmshipper.h"
#include "reference/companies/frmshipper_list.h"
#include "reference/companies/ui_frmshipper_list.h"
#include "reference/companies/ui_frm_shipping.h"
#include "reference/companies/ui_frmshipper.h"
#include "reference/places/ui_frmkade.h"
#include "reference/vessels/ui_frmkapal.h"
#include "reference/vessels/ui_frmpesawat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using GuiTest::child;

namespace {
// A button of the window's own bar, by its name there (KadeButton, ...).
template <class Window, class Button>
QPushButton* nav(Window* w, Button b)
{
    return w->button(b);
}

void leave(QWidget* b)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b, &out);
}
}

class TestReferenceAudit : public WindowTest
{
    Q_OBJECT
private slots:
    void shippingPartnersWindow();
    void shipperListButton();
    void berthMessages();
    void f1Lookups();
};

void TestReferenceAudit::shippingPartnersWindow()
{
    TestHome home;
    DialogScript script;
    frm_shipping w;
    const auto& ui = w.widgets();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* list = ui.lv_sp;
    auto* remark = ui.txt_shipp_4;

    // A box of blanks stops the save with the focus on it; nothing is asked or written.
    ui.txt_shipp_0->setText(QStringLiteral("SP1"));
    ui.txt_shipp_1->setText(QStringLiteral("   "));
    ui.cmd_save->click();
    QCOMPARE(QApplication::focusWidget(), ui.txt_shipp_1);
    QCOMPARE(script.count(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_shipping")).toInt(), 0);

    // Two partners, one name holding a quote and a remark of two lines; the list goes by name.
    const auto save = [&](const QString& code, const QString& name) {
        ui.txt_shipp_0->setText(code);
        ui.txt_shipp_1->setText(name);
        ui.txt_shipp_2->setText(QStringLiteral("Jl. Laut"));
        ui.txt_shipp_3->setText(QStringLiteral("021"));
        remark->setPlainText(QStringLiteral("baris satu\nbaris dua"));
        ui.cmd_save->click();
    };
    save(QStringLiteral("SP2"), QStringLiteral("Zeta Lines"));
    save(QStringLiteral("SP1"), QStringLiteral("Alpha O'Brien"));
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Alpha O'Brien"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT keterangan FROM tbl_shipping WHERE kode = 'SP1'")).toString(),
             QStringLiteral("baris satu\nbaris dua"));
    // The same code again changes that partner; the boxes keep their texts.
    save(QStringLiteral("SP1"), QStringLiteral("Alpha Baru"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) || partner FROM tbl_shipping WHERE kode = 'SP1'")).toString(),
             QStringLiteral("1Alpha Baru"));
    QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("Alpha Baru"));

    // A double-click copies the line into the boxes.
    list->setCurrentItem(list->topLevelItem(1));
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(1), 0);
    QCOMPARE(ui.txt_shipp_0->text(), QStringLiteral("SP2"));
    QCOMPARE(ui.txt_shipp_1->text(), QStringLiteral("Zeta Lines"));

    // Delete in the list asks; "No" keeps the partner, "Yes" removes only it.
    script.answer(int(MsgBoxResult::No));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(script.last().prompt, QStringLiteral("Hapus Partner ?"));
    QCOMPARE(script.last().buttons.value(script.last().defaultButton), QStringLiteral("No"));  // Enter keeps it
    QCOMPARE(list->topLevelItemCount(), 2);
    script.answer(int(MsgBoxResult::Yes));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(home.scalar(QStringLiteral("SELECT kode FROM tbl_shipping")).toString(), QStringLiteral("SP1"));
}

void TestReferenceAudit::shipperListButton()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES "
                             "('PT A','JL A','1'), ('PT B''S','JL B','1'), ('PT C','JL C','1')"));
    DialogScript script;
    frmShipper w;
    const auto& ui = w.widgets();
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT A"));
    // A chosen name, quote included, brings its row.
    script.act([](QObject* window) {
        auto* picker = qobject_cast<frmshipper_list*>(window);
        QVERIFY(picker);
        QAbstractItemView* list = picker->widgets().lvList;
        QCOMPARE(list->model()->rowCount(), 3);
        const QModelIndex item = list->model()->index(1, 1);
        list->setCurrentIndex(item);
        Q_EMIT list->clicked(item);
        picker->widgets().cmdOk->click();
    });
    ui.cmd_list->click();
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT B'S"));
    QVERIFY(w.isEnabled());
    // "&Batal" keeps the row that was shown.
    script.act([](QObject* window) { qobject_cast<frmshipper_list*>(window)->widgets().cmdBatal->click(); });
    ui.cmd_list->click();
    QCOMPARE(ui.txtNamaParties->text(), QStringLiteral("PT B'S"));
    QCOMPARE(ui.txtAlmtParties->text(), QStringLiteral("JL B"));
}

void TestReferenceAudit::berthMessages()
{
    TestHome home;
    DialogScript script;
    frmKade w;
    const auto& ui = w.widgets();
    const QStringList expected = {QStringLiteral("Pilih Data Untuk Dihapus"),
                                  QStringLiteral("Panjang Nama kade tidak boleh lebih dari 20 Karakter"),
                                  QStringLiteral("Data Telah Tersimpan"),
                                  QStringLiteral("Panjang kode kade tidak boleh lebih dari 4 Karakter"),
                                  QStringLiteral("Data Telah Terhapus")};
    // "Hapus" without a code asks for one.
    nav(&w, KadeButton::Delete)->click();
    // A long name is only a warning: it is stored, with the defaults.
    nav(&w, KadeButton::Add)->click();
    ui.txtKdKade->setText(QStringLiteral("K1"));
    leave(ui.txtKdKade);
    ui.txtUrKade->setText(QStringLiteral("DERMAGA DENGAN NAMA PANJANG"));
    leave(ui.txtUrKade);
    nav(&w, KadeButton::Save)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT nm_tambat || '|' || kd_kade || '|' || nm_pemilik || '|' || mt_awal "
                                        "FROM tblTambat WHERE kd_tambat = 'K1'")).toString(),
             QStringLiteral("DERMAGA DENGAN NAMA PANJANG|0| |0.0"));
    // A five-character code (as the list can bring one) is only warned about.
    ui.txtKdKade->setMaxLength(32767);
    ui.txtKdKade->setText(QStringLiteral("K1234"));
    leave(ui.txtKdKade);
    // "Hapus" of a code that no row has still reports the delete, without a question.
    ui.txtKdKade->setText(QStringLiteral("ZZ"));
    nav(&w, KadeButton::Delete)->click();
    QCOMPARE(script.prompts(), expected);
    // The two length warnings carry the application's title, the others the
    // message box title.
    QStringList titles;
    for (int i = 0; i < script.count(); ++i)
        titles << script.shown().at(i).title;
    QCOMPARE(titles, (QStringList{MsgTitle(), AppTitle(), MsgTitle(), AppTitle(), MsgTitle()}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblTambat")).toInt(), 1);
}

// F1 opens the agents or the countries where the ship master allows it; the
// aircraft window's agent list only on an all-agents installation.
void TestReferenceAudit::f1Lookups()
{
    TestHome home;
    home.addSettingsRow(QStringLiteral("AG0"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'PT SATU'), ('AG2', 'PT DUA')"));
    LogInAs(QStringLiteral("QAV"));
    QWidget mainWindow;  // the lookups act only beside the main window
    DialogScript script;
    // F1 acts on the field that has the focus.
    const auto f1 = [](QLineEdit* b) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_F1);
    };
    const auto pick = [](const QString& code) {
        return [code](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            list->selectKey(code);
            list->Keynya = code;
        };
    };
    {
        frmKapal w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        nav(&w, KapalButton::Add)->click();
        script.act(pick(QStringLiteral("AG2")));
        f1(ui.txtKode);
        QCOMPARE(ui.txtKode->text(), QStringLiteral("AG2"));
        QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT DUA"));
        script.act(pick(QStringLiteral("SG")));
        f1(ui.txtVoyFlag);
        QCOMPARE(ui.txtVoyFlag->text(), QStringLiteral("SG"));
        QCOMPARE(ui.lblVoyFlag->text(), QStringLiteral("SINGAPORE"));
        script.clear();
        f1(ui.txtNmkapal);
        QCOMPARE(script.prompts(), QStringList{"Tidak ada tabel bantuan"});
        nav(&w, KapalButton::Cancel)->click();
    }
    LogInAs(QStringLiteral("AG1"));
    {
        frmKapal w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        nav(&w, KapalButton::Add)->click();
        QVERIFY(ui.txtKode->isReadOnly());
        script.clear();
        f1(ui.txtNmkapal);  // nothing while the agent is fixed
        QCOMPARE(script.count(), 0);
        script.act(pick(QStringLiteral("MY")));
        f1(ui.txtVoyFlag);
        QCOMPARE(ui.txtVoyFlag->text(), QStringLiteral("MY"));
        nav(&w, KapalButton::Cancel)->click();
    }
    {
        frmPesawat w;
        const auto& ui = w.widgets();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        script.clear();
        f1(ui.txtKdAgen);  // the installation is not "QAV"
        QCOMPARE(script.count(), 0);
        home.exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
        script.act(pick(QStringLiteral("AG1")));
        f1(ui.txtKdAgen);
        QCOMPARE(ui.txtKdAgen->text(), QStringLiteral("AG1"));
        QCOMPARE(ui.lblNmAgen->text(), QStringLiteral("PT SATU"));
    }
}

QTEST_MAIN(TestReferenceAudit)
#include "test_reference_audit.moc"
