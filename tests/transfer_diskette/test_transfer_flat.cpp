/*
 * Drives the flat-file transfer window through its widgets and click handlers, with a scripted
 * DialogScript answering the dialogs. One test walks the checks in order, from empty boxes over
 * missing files to two existing files, and ends with the names arriving in a fake upload window
 * found through WindowRegistry. The other closes the window by keyboard. Both hold the window in a
 * QPointer and set delete-on-close, so a null pointer proves that it closed.
 */
#include "guitest.h"
#include "testhome.h"

#include "manifest/upload/flatfileupload.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "transfer/diskette/frmtransferflat.h"
#include "transfer/diskette/ui_frmtransferflat.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Stands in for the manifest upload window: keeps the names it is handed.
class FakeUpload : public QWidget, public FlatFileUpload
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    void ShowProses(const QString& header, const QString& detil, const QString& container) override
    {
        handed = {header, detil, container};
    }
    // Static because the registry's factory creates the window and the test never holds that
    // instance.
    static inline QStringList handed;
};

class TestTransferFlat : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    // The program-wide keys, as the program runs with them.
    void initTestCase() { InstallKeyboardRules(); }
    void checksBothFilesThenHandsTheNamesOver();
    void escapePressesBatal();
};

void TestTransferFlat::checksBothFilesThenHandsTheNamesOver()
{
    TestHome home;
    // Opening for writing creates each file; empty ones are enough here.
    for (const char* n : {"detil.txt", "cont.txt"}) {
        QFile f(home.file(QLatin1String(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    WindowRegistry::instance().registerWindow("frmDepan", [](QWidget* parent) { return new FakeUpload(parent); });
    DialogScript script;
    QPointer<frmTransferFlat> w = new frmTransferFlat;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(w->widgets().txtDirectory1->isHidden());
    auto* detil = w->widgets().txtDirectory2;
    auto* cont = w->widgets().txtDirectory3;
    w->cmdAngkat_Click();
    detil->setText(home.file("none.txt"));
    w->cmdAngkat_Click();
    // The file dialog cancelled leaves the box; a chosen name fills it.
    script.answer(QString()).answer(home.file("detil.txt"));
    w->widgets().cmdGetDirectory2->click();
    QCOMPARE(detil->text(), home.file("none.txt"));
    w->widgets().cmdGetDirectory2->click();
    QCOMPARE(w->GetDetil(), home.file("detil.txt"));
    w->cmdAngkat_Click();
    cont->setText(home.file("gone.txt"));
    w->cmdAngkat_Click();
    // Prompts accumulate over all clicks, so their order matters: with both boxes empty, the first
    // click complains about the detail file alone. The two filter entries come from the two browse
    // clicks.
    QCOMPARE(script.prompts(), (QStringList{"Flatfile detil manifes belum diisi.", "Flatfile detil manifes tidak ada.",
                                            "Text files|*.txt", "Text files|*.txt",
                                            "Flatfile container manifes belum diisi.",
                                            "Flatfile container manifes tidak ada."}));
    cont->setText(home.file("cont.txt"));
    QCOMPARE(w->GetContainer(), home.file("cont.txt"));
    // Moved away first, so the later directory check can pass only if the click sets it to the
    // home path.
    QDir::setCurrent(QDir::tempPath());
    w->cmdAngkat_Click();
    QCOMPARE(FakeUpload::handed, (QStringList{QString(), home.file("detil.txt"), home.file("cont.txt")}));
    QCOMPARE(QDir::current().absolutePath(), QDir(home.path()).absolutePath());
    // Delete-on-close defers the deletion, so the event loop must run before the pointer turns
    // null.
    QTRY_VERIFY(w.isNull());
    WindowRegistry::instance().reset();
}

// Escape in the window, wherever the focus is, closes it as "&Batal" does.
void TestTransferFlat::escapePressesBatal()
{
    TestHome home;
    QPointer<frmTransferFlat> w = new frmTransferFlat;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* detil = w->widgets().txtDirectory2;
    detil->setText(QStringLiteral("x.txt"));
    detil->setFocus();
    // Sent to the focused line edit rather than the window, so the key has to take effect from
    // inside a child.
    QTest::keyClick(detil, Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
}

QTEST_MAIN(TestTransferFlat)
#include "test_transfer_flat.moc"
