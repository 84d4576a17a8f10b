// The SSPCP window offscreen: opened by its registered name, its manifest
// list by kind and search, and the print of the chosen number.
#include "shell/editmode.h"
#include "shell/mainmenus.h"
#include "shell/maintoolbar.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/workguard.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "guitest.h"
#include "manifest/print/frmcetakmanifes.h"
#include "manifest/print/ui_frmcetakmanifes.h"
#include "manifest/print/frmcetaksspcp.h"
#include "manifest/print/ui_frmcetaksspcp.h"
#include "manifest/print/frmmanifescetak.h"
#include "manifest/print/ui_frmmanifescetak.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/ui_frmlistmanif.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/lists/ui_frmlistmanifdtl.h"
#include "manifest/print/manifestprint.h"
#include "manifest/print/manifestprintparams.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "manifestfixture.h"
#include "reports/reportoutput.h"
#include "reports/reportpreview.h"
#include "reports/ui_reportpreview.h"
#include "othercopyprocess.h"
#include "testhome.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QPointer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QScrollArea>
#include <QStyle>
#include <QScrollBar>
#include <QSqlQuery>
#include <QHeaderView>
#include <QTreeWidget>
#include <memory>

using GuiTest::child;
using ManifestFixture::kCarA;
using ManifestFixture::kCarB;
using ManifestFixture::kCarC;

class TestManifestPrintWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void sspcpWindow();
    void printDialogFromMenus();
    void printDialogPrints();
    void printDialogFollowsTheKeyboard();
    void printDialogTakesTheNumberAsStored();
    void nilPrintOfAManifestGivenPosWhileAsked();
    void printFromEntryWindow();
    void printButtonGoesByWindowMode_data();
    void printButtonGoesByWindowMode();
    void printPreviewFormsTheRestBehindPageOne();
    void printFromLists();
};

namespace {
// Two complete inward manifests (A with groups, B nil), the outward one
// incomplete; a main window with its menus and toolbars and the manifest
// windows registered.
struct PrintFixture
{
    TestHome home;
    DialogScript script;
    std::unique_ptr<QMainWindow> main;

    PrintFixture()
    {
        home.addSettingsRow(QStringLiteral("AG1"));
        LogInAs(QStringLiteral("AG1"));
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                                 "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', '040300', '123456', '0', '012345678901234')"));
        ManifestFixture::addManifests(home);
        home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, kodeagen = 'AG1'"));
        home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, jndokumen, status) VALUES (?, 'IN', '01'), (?, 'IN', '77')"),
                  {ManifestFixture::kCarB, ManifestFixture::kCarA});
        main = std::make_unique<QMainWindow>();
        MainMenus::install(main.get());
        MainToolbar::install(main.get());
        registerManifestWindows();
        MainMenus::refresh(main.get());
    }
    ~PrintFixture()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* p = qobject_cast<ReportPreview*>(w))
                p->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EditMode::instance().setActiveWindowProvider({});
        main.reset();
        WindowRegistry::instance().reset();
    }
    FrmCetakManifes* open(const char* command)
    {
        MainMenus::trigger(main.get(), QLatin1String(command));
        return qobject_cast<FrmCetakManifes*>(WindowRegistry::instance().window(QStringLiteral("FrmCetakManifes")));
    }
    static QStringList lines(QListWidget* l)
    {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    static int previews()
    {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<ReportPreview*>(w) && w->isVisible();
        return n;
    }
};
}

void TestManifestPrintWindows::sspcpWindow()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    registerManifestWindows();
    auto* w = qobject_cast<frmCetakSSPCP*>(WindowRegistry::instance().show(QStringLiteral("frmCetakSSPCP"), true));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Percetakan SSPCP"));
    auto* lv = w->widgets().lvManifest;
    QCOMPARE(lv->topLevelItemCount(), 2);  // the inward headers, by number
    QCOMPARE(lv->topLevelItem(0)->text(0), kCarA);
    QCOMPARE(lv->topLevelItem(0)->text(1), QStringLiteral("KM CONTOH"));
    QCOMPARE(lv->topLevelItem(0)->text(2), QStringLiteral("EDIT"));
    QCOMPARE(lv->topLevelItem(1)->text(2), QStringLiteral("READY"));
    // The three columns stand in view, the ship's name of 40 whole, with room
    // kept for a scroll bar.
    QTRY_VERIFY(lv->isVisible());
    QHeaderView* header = lv->header();
    int width = lv->viewport()->width();
    if (!lv->verticalScrollBar()->isVisible())
        width -= lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lv->verticalScrollBar());
    QVERIFY2(header->sectionPosition(2) + header->sectionSizeHint(2) <= width,
             qPrintable(QStringLiteral("%1 > %2").arg(header->sectionPosition(2) + header->sectionSizeHint(2)).arg(width)));
    QVERIFY(header->sectionSize(1) >= lv->fontMetrics().horizontalAdvance(QString(40, u'X')));
    QVERIFY(w->rect().contains(w->widgets().cmdExit->geometry()));

    auto* txt = w->widgets().txtCar;
    txt->setText(QStringLiteral("0302"));
    w->SearchManifestList();
    QCOMPARE(lv->topLevelItemCount(), 1);
    QCOMPARE(lv->topLevelItem(0)->text(0), kCarB);
    // A number holding letters is found whatever their case.
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nmangk) VALUES ('040300ABC12320240304000004', '00', 'KM HURUF')"));
    txt->setText(QStringLiteral("abc123"));
    w->SearchManifestList();
    QCOMPARE(lv->topLevelItemCount(), 1);
    QCOMPARE(lv->topLevelItem(0)->text(0), QStringLiteral("040300ABC12320240304000004"));
    home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE nmangk = 'KM HURUF'"));
    txt->clear();
    w->SearchManifestList();
    QCOMPARE(lv->topLevelItemCount(), 2);

    auto* combo = w->widgets().cmbJnsManif;
    combo->setCurrentIndex(1);
    w->FillManifestList();
    QCOMPARE(lv->topLevelItemCount(), 1);
    QCOMPARE(lv->topLevelItem(0)->text(0), kCarC);
    QCOMPARE(lv->topLevelItem(0)->text(2), QStringLiteral("QUEUED"));
    Q_EMIT lv->itemDoubleClicked(lv->topLevelItem(0), 0);
    QCOMPARE(txt->text(), kCarC);
    QVERIFY(w->PrintSlip());
    txt->setText(kCarA);  // an inward number while outward is chosen
    {
        DialogScript script;
        QVERIFY(!w->PrintSlip());
        QCOMPARE(script.prompts(), QStringList{QStringLiteral("Nomor aju %1 tidak ada pada Outward Manifest.").arg(kCarA)});
    }
    // A read that fails is told in the error box and the window stays:
    // neither "Cetak SSPCP" nor the list lets it end the program.
    home.exec(QStringLiteral("ALTER TABLE tblpnbp RENAME TO tblpnbp_gone"));
    txt->setText(kCarC);
    {
        DialogScript script;
        QVERIFY(!w->PrintSlip());
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Error"));
    }
    home.exec(QStringLiteral("ALTER TABLE tblOutManHeader RENAME TO tblOutManHeader_gone"));
    {
        DialogScript script;
        w->FillManifestList();
        QCOMPARE(script.count(), 1);
        QCOMPARE(script.last().title, QStringLiteral("Error"));
        QCOMPARE(lv->topLevelItemCount(), 0);
    }
    w->close();
}

void TestManifestPrintWindows::printDialogFromMenus()
{
    PrintFixture f;
    const struct { const char* command; const char* title; bool boxes; int lines; } items[] = {
        {"mnuPrintManifest", "Pencetakan Inward Manifes", false, 2},
        {"mnprintimpos", "Pencetakan Inward Manifes", true, 2},
        {"mnuPrintOutward", "Pencetakan Outward Manifest", false, 0},
    };
    for (const auto& item : items) {
        QVERIFY2(MainMenus::command(f.main.get(), QLatin1String(item.command))->isEnabled(), item.command);
        FrmCetakManifes* w = f.open(item.command);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QLatin1String(item.title));
        QCOMPARE(w->widgets().Label7->text(), QStringLiteral("Manifes Document Print"));
        QCOMPARE(w->widgets().txtnopos->isHidden(), !item.boxes);
        QCOMPARE(w->widgets().ListManhReady->count(), item.lines);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The outward manifest is not complete.
    QCOMPARE(f.script.prompts(), QStringList{"Data siap cetak (telah berstatus Ready) tidak ada"});
    QCOMPARE(f.script.last().icon, int(MsgBoxFlag::Information));

    // The open dialog follows the next print item: it opens anew in that
    // item's direction and pos-range mode (never shown in its old one).
    QPointer<FrmCetakManifes> w = f.open("mnuPrintOutward");
    QCOMPARE(w->windowTitle(), QStringLiteral("Pencetakan Outward Manifest"));
    w = f.open("mnprintimpos");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pencetakan Inward Manifes"));
    QCOMPARE(w->widgets().ListManhReady->count(), 2);
    QVERIFY(!w->widgets().txtnopos->isHidden());
    w = f.open("mnuPrintManifest");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pencetakan Inward Manifes"));
    QVERIFY(w->widgets().txtnopos->isHidden());
    w->close();
}

void TestManifestPrintWindows::printDialogPrints()
{
    PrintFixture f;
    FrmCetakManifes* w = f.open("mnprintimpos");
    auto* manifests = w->widgets().ListManhReady;
    auto* groups = w->widgets().ListGrupinManifes;
    QCOMPARE(w->widgets().Text1->text(),
             QStringLiteral(" No.Aju Tgl.Aju        Nama kapal       KPBC   Status "));
    // The status text by code whatever its table, "?" for an unknown code.
    QCOMPARE(f.lines(manifests),
             (QStringList{QStringLiteral("000001 01-03-2024 KM CONTOH            040300 ?") + QString(25, u' ') + ManifestFixture::kCarA,
                          QStringLiteral("000002 02-03-2024 KM DUA                READY") + QString(20, u' ') +
                              QStringLiteral("Nihil") + ManifestFixture::kCarB}));

    manifests->setCurrentRow(1);
    w->ChooseManifest();
    QCOMPARE(f.lines(groups), QStringList{"(Cetak Manifes Nihil)"});
    QVERIFY(w->bNihil);
    manifests->setCurrentRow(0);
    w->ChooseManifest();
    QVERIFY(!w->bNihil);
    QCOMPARE(groups->count(), 3);
    QCOMPARE(groups->item(0)->text(), QStringLiteral("01I Barang Import Untuk Diselesaikan di Kantor Pabean Setempat"));

    // A recap group hides the pos boxes; a pos group shows them again.
    groups->setCurrentRow(1);
    w->PressGroup();
    QCOMPARE(w->strKdgrup, QStringLiteral("03I"));
    QVERIFY(w->widgets().txtnopos->isHidden());
    groups->setCurrentRow(0);
    w->PressGroup();
    QVERIFY(!w->widgets().txtnopos->isHidden());
    QCOMPARE(w->widgets().txtkdgrup->text(), QStringLiteral("01I"));

    // All boxes empty: nothing is asked.
    w->widgets().txtkdgrup->clear();
    f.script.clear();
    w->widgets().cmdproses->click();
    QCOMPARE(f.script.count(), 0);

    // Cancel at the question touches nothing.
    w->widgets().txtnopos->setText(QStringLiteral("0001"));
    f.home.exec(QStringLiteral("INSERT INTO tbltmpdatasourceman (car) VALUES ('OLD')"));
    f.script.answer(MsgBoxResult::Cancel);
    w->widgets().cmdproses->click();
    QCOMPARE(f.script.prompts(), QStringList{"Apakah Manifes kelompok 01I akan dicetak? "});
    QCOMPARE(f.script.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT car FROM tbltmpdatasourceman")).toString(), QStringLiteral("OLD"));
    QCOMPARE(f.previews(), 0);

    // OK: pos 0001 and its sub-pos print; the dialog comes back.
    f.script.answer(MsgBoxResult::OK);
    w->widgets().cmdproses->click();
    QCOMPARE(w->LevelCetak, QStringLiteral("Nopos"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman WHERE nopos = '0001'")).toInt(), 2);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toInt(), 2);
    QCOMPARE(f.previews(), 1);
    QVERIFY(w->isVisible() && w->isEnabled());

    // The nil manifest prints its page whatever the boxes hold.
    manifests->setCurrentRow(1);
    w->ChooseManifest();
    f.script.clear();
    f.script.answer(MsgBoxResult::OK);
    w->widgets().cmdproses->click();
    QCOMPARE(f.script.prompts().value(0), QStringLiteral("Apakah Manifes kelompok Nihil akan dicetak? "));
    QCOMPARE(f.previews(), 2);

    // A pos stored under it meanwhile (the entry window): no nil page of a
    // manifest that now carries cargo; the groups are shown again.
    f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, nobl) VALUES (?, '01I', '0001', 'BLBARU')"),
                {ManifestFixture::kCarB});
    f.script.clear();
    f.script.answer(MsgBoxResult::OK);
    w->widgets().cmdproses->click();
    QVERIFY2(!f.script.prompts().contains(QStringLiteral("Apakah Manifes kelompok Nihil akan dicetak? ")),
             qPrintable(f.script.prompts().join(QStringLiteral(" | "))));
    QCOMPARE(f.previews(), 2);
    QVERIFY(!w->bNihil);
    QCOMPARE(groups->item(0)->text().left(3), QStringLiteral("01I"));
    w->close();
}

// The nil manifest chosen, and another copy of the program stores a pos
// under it while the question is open: the answer prints no nil page of a
// manifest that now carries cargo; the groups are shown again. The print
// dialog in both modes and the entry window's print dialog.
void TestManifestPrintWindows::nilPrintOfAManifestGivenPosWhileAsked()
{
    PrintFixture f;
    OtherCopyProcess other(f.home);
    WindowRegistry& registry = WindowRegistry::instance();
    auto* entry = qobject_cast<frmManifest*>(
        registry.load(QStringLiteral("frmManifest"), QVariant::fromValue(ManifestEntryMode::Inward)));
    QVERIFY(entry);
    EditMode::instance().setActiveWindowProvider([entry] { return static_cast<QObject*>(entry); });
    for (const char* command : {"mnuPrintManifest", "mnprintimpos", "entry window"}) {
        f.home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE car = ?"), {kCarB});
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET nihil = -1, lengkap = -1 WHERE car = ?"), {kCarB});
        ManifestPrintDialog* w = nullptr;
        if (QLatin1String(command) == QLatin1String("entry window")) {
            entry->showManifest(kCarB);
            entry->widgets().cmd_print->click();
            w = qobject_cast<FrmManifesCetak*>(registry.window(QStringLiteral("FrmManifesCetak")));
        } else {
            w = f.open(command);
            child<QListWidget>(w, QStringLiteral("ListManhReady"))->setCurrentRow(1);
            w->ChooseManifest();
        }
        QVERIFY2(w && w->bNihil, command);
        auto* groups = child<QListWidget>(w, QStringLiteral("ListGrupinManifes"));
        f.home.exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
        f.home.exec(QStringLiteral("INSERT INTO tbltmpdatasourceman (car) VALUES ('OLD')"));
        f.script.clear();
        int stored = -1;
        f.script.answer(MsgBoxResult::OK).meanwhile([&] {
            stored = other.run({QStringLiteral("pos-add"), QStringLiteral("IN"), kCarB, QStringLiteral("01I"),
                                QStringLiteral("0001"), QStringLiteral("nobl=BLBARU")});
        });
        child<QPushButton>(w, QStringLiteral("cmdproses"))->click();
        QVERIFY2(stored == 0, qPrintable(other.error()));
        QCOMPARE(f.script.prompts().value(0), QStringLiteral("Apakah Manifes kelompok Nihil akan dicetak? "));
        QCOMPARE(f.script.prompts().value(1),
                 QStringLiteral("Manifes ini sekarang sudah berisi pos, tidak dicetak sebagai manifes nihil.\r\n"
                                "Pilih kelompoknya, lalu cetak lagi."));
        QCOMPARE(f.previews(), 0);
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT car FROM tbltmpdatasourceman")).toString(), QStringLiteral("OLD"));
        QVERIFY(w->isVisible() && w->isEnabled());
        QVERIFY(!w->bNihil);
        QCOMPARE(f.lines(groups).value(0).left(3), QStringLiteral("01I"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    entry->close();
}

// A manifest whose number is stored with a blank after it (an older
// database): its line shows the number cut to 26 characters, but its
// groups are listed and its pos printed.
void TestManifestPrintWindows::printDialogTakesTheNumberAsStored()
{
    PrintFixture f;
    for (const char* table : {"tblInManHeader", "tblInManDetil"})
        f.home.exec(QStringLiteral("UPDATE %1 SET car = car || ' ' WHERE car = ?").arg(QLatin1String(table)),
                    {ManifestFixture::kCarA});
    FrmCetakManifes* w = f.open("mnprintimpos");
    auto* manifests = w->widgets().ListManhReady;
    QVERIFY(manifests->item(0)->text().endsWith(ManifestFixture::kCarA));
    manifests->setCurrentRow(0);
    w->ChooseManifest();
    QCOMPARE(w->widgets().ListGrupinManifes->count(), 3);
    w->widgets().ListGrupinManifes->setCurrentRow(0);
    w->PressGroup();
    w->widgets().txtnopos->setText(QStringLiteral("0001"));
    f.script.answer(MsgBoxResult::OK);
    w->widgets().cmdproses->click();
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman WHERE nopos = '0001'")).toInt(), 2);
    QCOMPARE(f.previews(), 1);
    w->close();
}

// The manifest and the group highlighted by the arrow keys are the ones
// chosen: the groups follow the manifest, the group box the group.
void TestManifestPrintWindows::printDialogFollowsTheKeyboard()
{
    PrintFixture f;
    FrmCetakManifes* w = f.open("mnprintimpos");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* manifests = w->widgets().ListManhReady;
    auto* groups = w->widgets().ListGrupinManifes;
    QTest::mouseClick(manifests->viewport(), Qt::LeftButton, {}, manifests->visualItemRect(manifests->item(1)).center());
    QCOMPARE(f.lines(groups), QStringList{"(Cetak Manifes Nihil)"});
    QTest::keyClick(manifests, Qt::Key_Up);
    QCOMPARE(groups->count(), 3);
    QVERIFY(!w->bNihil);
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(groups->item(0)).center());
    QCOMPARE(w->widgets().txtkdgrup->text(), QStringLiteral("01I"));
    QTest::keyClick(groups, Qt::Key_Down);
    QCOMPARE(w->strKdgrup, QStringLiteral("03I"));
    QCOMPARE(w->widgets().txtkdgrup->text(), QStringLiteral("03I"));
    QVERIFY(w->widgets().txtnopos->isHidden());
    w->close();
}

void TestManifestPrintWindows::printFromEntryWindow()
{
    PrintFixture f;
    WindowRegistry& registry = WindowRegistry::instance();
    auto* m = qobject_cast<frmManifest*>(registry.load(QStringLiteral("frmManifest"), QVariant::fromValue(ManifestEntryMode::Inward)));
    EditMode::instance().setActiveWindowProvider([m] { return static_cast<QObject*>(m); });
    QVERIFY(m);
    m->showManifest(ManifestFixture::kCarA);
    QCOMPARE(m->windowTitle(), QStringLiteral("Inward Manifest - Header"));
    m->widgets().cmd_print->click();
    auto* d = qobject_cast<FrmManifesCetak*>(registry.window(QStringLiteral("FrmManifesCetak")));
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->opening().direction, ManifestDirection::Inward);
    QVERIFY(!d->opening().posRange);
    QCOMPARE(d->carCtk(), ManifestFixture::kCarA);
    QCOMPARE(d->widgets().Label7->text(), QStringLiteral("Cetak Dokumen Manifes"));
    // Only its manifest, chosen at once, its groups listed.
    auto* manifests = d->widgets().ListManhReady;
    auto* groups = d->widgets().ListGrupinManifes;
    QCOMPARE(manifests->count(), 1);
    QCOMPARE(manifests->currentRow(), 0);
    QCOMPARE(groups->count(), 3);
    QVERIFY(!d->widgets().txtnopos->isHidden());

    groups->setCurrentRow(2);
    f.script.answer(MsgBoxResult::OK);
    d->widgets().cmdproses->click();
    QCOMPARE(f.script.prompts(),
             (QStringList{"Apakah Manifes kelompok 08X akan dicetak? ", "Data RKSP/JKSP tidak ditemukan"}));
    // The print's notice as the platform box with OK alone and its own title.
    QCOMPARE(f.script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(f.script.last().buttons.size(), 1);
    QCOMPARE(f.script.last().icon, 0);
    QCOMPARE(f.script.last().title, AppTitle());
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman WHERE kdgrup = '08X'")).toInt(), 1);
    QCOMPARE(f.previews(), 1);

    // Another manifest while the dialog is open is followed.
    m->showManifest(ManifestFixture::kCarB);
    m->widgets().cmd_print->click();
    QCOMPARE(manifests->count(), 1);
    QVERIFY(manifests->item(0)->text().endsWith(ManifestFixture::kCarB));
    QCOMPARE(f.lines(groups), QStringList{"(Cetak Manifes Nihil)"});

    // The pos-range mode is the menu's print window's, while it is open.
    QPointer<FrmCetakManifes> menuPrint = f.open("mnprintimpos");
    QVERIFY(menuPrint);
    m->widgets().cmd_print->click();
    QVERIFY(d->opening().posRange);
    menuPrint->close();
    m->widgets().cmd_print->click();
    QVERIFY(!d->opening().posRange);
    d->close();
    m->close();
}

void TestManifestPrintWindows::printButtonGoesByWindowMode_data()
{
    QTest::addColumn<ManifestEntryMode>("mode");
    QTest::addColumn<bool>("detailPage");
    QTest::addColumn<QString>("caption");  // set over the mode's own; empty keeps it
    QTest::addColumn<bool>("opens");
    QTest::newRow("inward header") << ManifestEntryMode::Inward << false << QString() << true;
    // The caption is the window's to show; another wording changes nothing.
    QTest::newRow("inward, other caption") << ManifestEntryMode::Inward << false
                                           << QStringLiteral("Inward Manifest - Header (sedang dicek)") << true;
    QTest::newRow("inward detail page") << ManifestEntryMode::Inward << true << QString() << false;
    QTest::newRow("pos split") << ManifestEntryMode::PosSplit << false << QString() << false;
    QTest::newRow("pos split, inward caption") << ManifestEntryMode::PosSplit << false
                                               << QStringLiteral("Inward Manifest - Header") << false;
    QTest::newRow("outward") << ManifestEntryMode::Outward << false << QStringLiteral("Inward Manifest - Header") << false;
}

// The entry window's print button prints the inward manifest on its header
// page: the window's mode and page decide, not the words of its caption.
void TestManifestPrintWindows::printButtonGoesByWindowMode()
{
    QFETCH(ManifestEntryMode, mode);
    QFETCH(bool, detailPage);
    QFETCH(QString, caption);
    QFETCH(bool, opens);
    PrintFixture f;
    WindowRegistry& registry = WindowRegistry::instance();
    auto* m = qobject_cast<frmManifest*>(registry.load(QStringLiteral("frmManifest"), QVariant::fromValue(mode)));
    QVERIFY(m);
    EditMode::instance().setActiveWindowProvider([m] { return static_cast<QObject*>(m); });
    m->showManifest(ManifestFixture::kCarA);
    if (detailPage) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m->widgets().lblI01I, &press);
        QCOMPARE(m->indexMan(), 1);
    }
    if (!caption.isEmpty())
        m->setWindowTitle(caption);
    m->widgets().cmd_print->click();
    auto* d = qobject_cast<FrmManifesCetak*>(registry.window(QStringLiteral("FrmManifesCetak")));
    QCOMPARE(d != nullptr && d->isVisible(), opens);
    if (opens)
        QCOMPARE(d->carCtk(), ManifestFixture::kCarA);
    if (d)
        d->close();
    m->close();
}

namespace {
// More pos rows in group 01I of manifest A, copies of its first pos
// numbered 0100 on: a print of several pages.
void addManyPos(TestHome& home, int count)
{
    home.exec(QStringLiteral("CREATE TEMP TABLE onepos AS SELECT * FROM tblInManDetil "
                             "WHERE car = ? AND kdgrup = '01I' ORDER BY rowid LIMIT 1"),
              {kCarA});
    for (int i = 0; i < count; ++i) {
        home.exec(QStringLiteral("UPDATE onepos SET id = NULL, nopos = ?, nmshipper = ?, alshipper = 'JL PANJANG SEKALI 1'"),
                  {QStringLiteral("%1").arg(100 + i, 4, 10, QLatin1Char('0')), QStringLiteral("PT PENGIRIM %1").arg(i)});
        home.exec(QStringLiteral("INSERT INTO tblInManDetil SELECT * FROM onepos"));
    }
    home.exec(QStringLiteral("DROP TABLE onepos"));
}

ReportPreview* shownPreview()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible())
            return p;
    return nullptr;
}
}  // namespace

// The print dialog's print shows its preview's first page while the rest of
// the rows are still to be formed, "1 / ..." until the pages are counted;
// paging to the end, printing or exporting first forms the whole report,
// and its pages are those of the report read back from the scratch table
// that the rows were formed into whole.
void TestManifestPrintWindows::printPreviewFormsTheRestBehindPageOne()
{
    PrintFixture f;
    addManyPos(f.home, 120);
    const int rows =
        f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ? AND kdgrup = '01I'"), {kCarA}).toInt();
    FrmCetakManifes* w = f.open("mnprintimpos");
    w->widgets().ListManhReady->setCurrentRow(0);
    w->ChooseManifest();
    w->widgets().ListGrupinManifes->setCurrentRow(0);
    w->PressGroup();
    QCOMPARE(w->widgets().txtkdgrup->text(), QStringLiteral("01I"));

    const auto old = [&] {
        return f.home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman WHERE car = 'OLD'")).toInt();
    };
    const auto print = [&]() -> ReportPreview* {
        f.home.exec(QStringLiteral("INSERT INTO tbltmpdatasourceman (car) VALUES ('OLD')"));
        f.script.clear();
        f.script.answer(MsgBoxResult::OK);
        w->widgets().cmdproses->click();
        return shownPreview();
    };
    // Page 1 is shown with the rest still to come; the scratch table keeps
    // the last print's rows until the last row is formed.
    const auto pageOneOnly = [&](ReportPreview* p) {
        return p && p->pagesLaidOut() == 1 && p->widgets().lblPage->text() == QLatin1String("1 / ...") && old() == 1;
    };

    ReportPreview* preview = print();
    QVERIFY(pageOneOnly(preview));
    // The last page at once: every row formed, the pages counted.
    preview->widgets().cmdLast->click();
    const int pages = preview->document().pageCount();
    QVERIFY(pages > 3);
    QCOMPARE(preview->page(), pages);
    QCOMPARE(preview->widgets().lblPage->text(), QStringLiteral("%1 / %1").arg(pages));
    QCOMPARE(old(), 0);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tbltmpdatasourceman")).toInt(), rows);

    // The report as the table holds it, laid out and drawn.
    Report readBack = preview->document().layout ? Report(*preview->document().layout) : Report();
    readBack.setQuery(QStringLiteral("SELECT * FROM tbltmpdatasourceman ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid"));
    const ReportDocument expected = ReportOutput::paginate(readBack);
    const ReportDocument& shown = preview->document();
    QCOMPARE(shown.pageCount(), expected.pageCount());
    for (int p = 0; p < pages; ++p) {
        QCOMPARE(shown.texts(p), expected.texts(p));
        QCOMPARE(shown.pages[p].items.size(), expected.pages[p].items.size());
        for (int i = 0; i < expected.pages[p].items.size(); ++i)
            QCOMPARE(shown.pages[p].items[i].rect, expected.pages[p].items[i].rect);
        QCOMPARE(ReportOutput::renderPage(shown, p, 40), ReportOutput::renderPage(expected, p, 40));
    }
    preview->close();

    // The text export before the rest is formed exports the whole report.
    preview = print();
    QVERIFY(pageOneOnly(preview));
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("manifes.txt"));
    f.script.answer(text);
    preview->widgets().cmdExportText->click();
    QCOMPARE(old(), 0);
    readBack.exportText(dir.filePath(QStringLiteral("readback.txt")));
    QFile a(text), b(dir.filePath(QStringLiteral("readback.txt")));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
    QCOMPARE(preview->document().pageCount(), pages);
    preview->close();

    // So does the PDF export, and the rest is formed behind the page while
    // the window is open.
    preview = print();
    QVERIFY(pageOneOnly(preview));
    const QString pdf = dir.filePath(QStringLiteral("manifes.pdf"));
    f.script.answer(pdf);
    preview->widgets().cmdExportPdf->click();
    QCOMPARE(old(), 0);
    QVERIFY(QFileInfo(pdf).size() > 0);
    preview->close();
    preview = print();
    QVERIFY(pageOneOnly(preview));
    QTRY_COMPARE(preview->widgets().lblPage->text(), QStringLiteral("1 / %1").arg(pages));
    QCOMPARE(old(), 0);
    preview->close();
    w->close();
}

void TestManifestPrintWindows::printFromLists()
{
    // The browse list's "Cetak" and the pos list's "&Cetak" print the rows
    // the manifest print takes for the same request handed over by hand.
    PrintFixture f;
    WindowRegistry& registry = WindowRegistry::instance();
    auto printed = [] {
        QStringList rows;
        QSqlQuery q = Database::exec(QStringLiteral(
            "SELECT car, kdgrup, nopos, subpos, xnobl FROM tbltmpdatasourceman ORDER BY kdgrup, nopos, subpos"));
        while (q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString().trimmed()}
                        .join(u'|');
        return rows;
    };
    auto byHand = [&f, &printed](const QString& group, bool posList, const ManifestPrint::RowFilter& filter) {
        f.home.exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
        ManifestPrint::ListPrint p;
        p.group = group;
        p.direction = ManifestDirection::Inward;
        p.fromPosList = posList;
        p.car = kCarA;
        p.posListSql = filter;
        f.script.answer(MsgBoxResult::OK);
        ManifestPrint::CetakManifesGrup(p);
        return printed();
    };

    MainMenus::trigger(f.main.get(), QStringLiteral("bs_mnf_in"));
    QPointer<frmListmanif> list = qobject_cast<frmListmanif*>(registry.window(QStringLiteral("frmListmanif")));
    QVERIFY(list);
    int row = -1;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        if (list->model()->key(i) == kCarA)
            row = i;
    QVERIFY(row >= 0);
    list->widgets().lvRKSP->setCurrentIndex(list->model()->index(row, 0));
    QComboBox* group = list->widgets().cboKdGrup;
    group->setCurrentIndex(group->findText(QStringLiteral("01I"), Qt::MatchStartsWith));
    f.script.answer(MsgBoxResult::OK);
    list->widgets().cmd_ref->click();
    QCOMPARE(f.script.prompts().value(0), QStringLiteral("Apakah Manifes kelompok 01I akan dicetak? "));
    const QStringList fromBrowse = printed();
    QCOMPARE(fromBrowse.size(), 3);
    QVERIFY(fromBrowse.filter(kCarA).size() == 3);
    QCOMPARE(f.previews(), 1);
    QCOMPARE(byHand(QStringLiteral("01I"), false, {}), fromBrowse);

    // The pos list's last filter narrows the print, its values bound.
    list->widgets().cmd_detil->click();
    auto* pos = qobject_cast<frmListmanifDtl*>(registry.window(QStringLiteral("frmListmanifDtl")));
    QVERIFY(pos && pos->isVisible());
    QComboBox* posGroup = pos->widgets().cboKdGrup;
    posGroup->setCurrentIndex(posGroup->findText(QStringLiteral("01I"), Qt::MatchStartsWith));
    pos->widgets().txt_find_0->setText(QStringLiteral("BL0001"));
    pos->widgets().cmd_fil->click();
    QCOMPARE(pos->model()->rowCount(), 2);
    f.home.exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
    f.script.answer(MsgBoxResult::OK);
    pos->widgets().cmd_print->click();
    const QStringList fromPosList = printed();
    QCOMPARE(fromPosList.size(), 2);
    QVERIFY(fromPosList[0].startsWith(kCarA + QStringLiteral("|01I|0001|00|")));
    QVERIFY(fromPosList[0].contains(QStringLiteral("BL000100")));
    QVERIFY(fromPosList[1].startsWith(kCarA + QStringLiteral("|01I|0001|01|")));
    QCOMPARE(byHand(QStringLiteral("01I"), true,
                    {QStringLiteral("nobl like ? ESCAPE '!' and kdgrup = ?"),
                     {SqlListModel::containsPattern(QStringLiteral("BL0001")), QStringLiteral("01I")}}),
             fromPosList);

    // The print follows the list as shown: after "&Refresh", or after a group
    // chosen in the group box, a row of another group prints that group, not
    // the earlier filter's (which printed an empty report).
    auto printRowOf = [&f, &pos, &printed](const QString& group) {
        int at = -1;
        for (int i = 0; i < pos->model()->rowCount() && at < 0; ++i)
            if (pos->model()->text(i, 3) == group)
                at = i;
        pos->widgets().lst_dtl->setCurrentIndex(pos->model()->index(at, 0));
        f.home.exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
        f.script.answer(MsgBoxResult::OK);
        pos->widgets().cmd_print->click();
        return printed();
    };
    pos->widgets().Command2->click();
    QCOMPARE(pos->model()->rowCount(), 6);
    QCOMPARE(printRowOf(QStringLiteral("08X")), byHand(QStringLiteral("08X"), false, {}));
    QCOMPARE(printRowOf(QStringLiteral("08X")).size(), 1);
    pos->widgets().cmd_fil->click();
    QCOMPARE(pos->model()->rowCount(), 3);
    const int recap = posGroup->findText(QStringLiteral("03I"), Qt::MatchStartsWith);
    posGroup->setCurrentIndex(recap);
    emit posGroup->activated(recap);
    QCOMPARE(pos->model()->rowCount(), 2);
    const QStringList recapPrinted = printRowOf(QStringLiteral("03I"));
    QCOMPARE(recapPrinted.size(), 2);
    QCOMPARE(recapPrinted.filter(QStringLiteral("|03I|")).size(), 2);

    // The print is work of its own: while other work runs it is refused,
    // naming that work, and its scratch table is not touched.
    f.home.exec(QStringLiteral("DELETE FROM tbltmpdatasourceman"));
    {
        const WorkGuard other(QStringLiteral("Backup"));
        f.script.clear();
        f.script.answer(MsgBoxResult::OK);
        ManifestPrint::ListPrint p;
        p.group = QStringLiteral("01I");
        p.direction = ManifestDirection::Inward;
        p.car = kCarA;
        ManifestPrint::CetakManifesGrup(p);
        QCOMPARE(f.script.prompts().value(1), WorkGuard::RefusalText(QStringLiteral("Backup")));
        QVERIFY(printed().isEmpty());
    }
    pos->close();
    if (list)
        list->close();
}

QTEST_MAIN(TestManifestPrintWindows)
#include "test_manifest_print_windows.moc"
