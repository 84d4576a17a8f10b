// The SSPCP window offscreen: opened by its registered name, its manifest
// list by kind and search, and the print of the chosen number.
#include "app/windowregistry.h"
#include "guitest.h"
#include "manifest/frmcetaksspcp.h"
#include "manifest/registermanifest.h"
#include "manifestfixture.h"
#include "testhome.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using GuiTest::child;
using ManifestFixture::kCarA;
using ManifestFixture::kCarB;
using ManifestFixture::kCarC;

class TestManifestPrintWindows : public QObject
{
    Q_OBJECT
private slots:
    void sspcpWindow();
};

void TestManifestPrintWindows::sspcpWindow()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    registerManifestWindows();
    auto* w = qobject_cast<frmCetakSSPCP*>(WindowRegistry::instance().show(QStringLiteral("frmCetakSSPCP"), true));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Percetakan SSPCP"));
    auto* lv = child<QTreeWidget>(w, QStringLiteral("lvManifest"));
    QCOMPARE(lv->topLevelItemCount(), 2);  // the inward headers, by number
    QCOMPARE(lv->topLevelItem(0)->text(0), kCarA);
    QCOMPARE(lv->topLevelItem(0)->text(1), QStringLiteral("KM CONTOH"));
    QCOMPARE(lv->topLevelItem(0)->text(2), QStringLiteral("EDIT"));
    QCOMPARE(lv->topLevelItem(1)->text(2), QStringLiteral("READY"));

    auto* txt = child<QLineEdit>(w, QStringLiteral("txtCar"));
    txt->setText(QStringLiteral("0302"));
    w->SearchManifestList();
    QCOMPARE(lv->topLevelItemCount(), 1);
    QCOMPARE(lv->topLevelItem(0)->text(0), kCarB);
    txt->clear();
    w->SearchManifestList();
    QCOMPARE(lv->topLevelItemCount(), 2);

    auto* combo = child<QComboBox>(w, QStringLiteral("cmbJnsManif"));
    combo->setCurrentIndex(1);
    w->FillManifestList();
    QCOMPARE(lv->topLevelItemCount(), 1);
    QCOMPARE(lv->topLevelItem(0)->text(0), kCarC);
    QCOMPARE(lv->topLevelItem(0)->text(2), QStringLiteral("QUEUED"));
    Q_EMIT lv->itemDoubleClicked(lv->topLevelItem(0), 0);
    QCOMPARE(txt->text(), kCarC);
    QVERIFY(w->PrintSlip());
    txt->setText(kCarA);  // an inward number while outward is chosen
    QVERIFY(!w->PrintSlip());
    w->close();
}

QTEST_MAIN(TestManifestPrintWindows)
#include "test_manifest_print_windows.moc"
