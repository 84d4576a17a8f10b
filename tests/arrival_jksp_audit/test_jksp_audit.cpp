#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "guitest.h"
#include "jkspfixture.h"
#include "testhome.h"

#include "arrival/jksp/frmjksp.h"
#include "arrival/jksp/ui_frmjksp.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/entryrows.h"
#include "common/windows/frmlistview.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace JkspFixture;
using GuiTest::child;

namespace {
// A button of the window's bar, as every document entry window has it.
QPushButton* nav(QWidget* w, EntryButton b) { return child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(int(b))); }

void typeAndLeave(QLineEdit* b, const QString& text)
{
    b->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b, &out);
}

QString column(TestHome& home, const char* col, const QString& car)
{
    return home
        .scalar(QStringLiteral("SELECT ifnull(") + QString::fromLatin1(col)
                    + QStringLiteral(", '<null>') FROM tblHeaderPKK WHERE car = ?"),
                {car})
        .toString();
}
}

class TestJkspAudit : public WindowTest
{
    Q_OBJECT
private slots:
    void aircraftDocumentFromTheWindow();
};

// An air-transport installation: the aircraft panel from the start, the
// carrier from the list, the aircraft columns on insert and on update.
void TestJkspAudit::aircraftDocumentFromTheWindow()
{
    TestHome home;
    setUp(home);
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '003'"));
    DialogScript script;
    frmJKSP w;
    const auto& ui = w.widgets();
    QVERIFY(!ui.pic_Udara->isHidden());
    QVERIFY(ui.pic_laut->isHidden());
    QCOMPARE(ui.cboModa->currentText(), QString());

    nav(&w, AddButton)->click();
    QCOMPARE(ui.cboModa->currentText(), QStringLiteral("2 - Air Craft"));
    QVERIFY(!ui.pic_Udara->isHidden());
    QCOMPARE(ui.txtInformer->text(), QStringLiteral("BUDI"));
    ui.dtpTgaju->setDate(kTgaju);
    typeAndLeave(ui.txtKdkpbc, kOffice);
    typeAndLeave(ui.txtPelbkr, QStringLiteral("IDTPP"));
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        list->selectKey(QStringLiteral("R001"));
        list->Keynya = QStringLiteral("R001");
    });
    QTest::keyClick(ui.txtcarier, Qt::Key_K);
    QCOMPARE(ui.txt_flag->text(), QStringLiteral("ID"));

    script.answer(0).answer(0);  // save it, incomplete (no arrival rows yet)
    nav(&w, SaveButton)->click();
    const QString car = carOf(QStringLiteral("700041"));
    QCOMPARE(column(home, "moda", car), QStringLiteral("2"));
    QCOMPARE(column(home, "nmkapal", car), QStringLiteral("KAPAL CONTOH"));
    QCOMPARE(column(home, "regkapal", car), QStringLiteral("R001"));
    QCOMPARE(column(home, "flagvoy", car), QStringLiteral("ID"));
    QCOMPARE(column(home, "nmnahkoda", car), QStringLiteral("BUDI"));
    QCOMPARE(column(home, "status", car), QStringLiteral("00"));
    // The aircraft has no carrier items: only the arrival rows are missing.
    const QList<DialogRequest>& shown = script.shown();
    QCOMPARE(shown.last().kind, DialogRequest::StatusText);
    QCOMPARE(shown.last().prompt,
             QStringLiteral("Status dokumen = EDIT\r\n=====================\r\n\r\n- Detil kedatangan kapal belum diisi."));

    // The shown document, then an edit that clears the registration: empty, not "-", and the same car.
    QCOMPARE(ui.txtcariereg->text(), QStringLiteral("R001"));
    nav(&w, EditButton)->click();
    QVERIFY(w.entryFlag());
    // Keys in the box open the carrier list; the list's choice writes it.
    ui.txtcariereg->clear();
    MarkBoxEdited(ui.txtcariereg);
    script.answer(0).answer(0);
    nav(&w, SaveButton)->click();
    QVERIFY(!w.entryFlag());
    QCOMPARE(column(home, "regkapal", car), QString());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblHeaderPKK")).toInt(), 1);
}

QTEST_MAIN(TestJkspAudit)
#include "test_jksp_audit.moc"
