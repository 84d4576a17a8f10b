#include "common/dialogs/boundboxes.h"
#include "common/data/boundrow.h"
#include "manifest/record/manifestchange.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/detail/manifestsplit.h"
#include <QPlainTextEdit>
#include "guitest.h"
#include "common/windows/frmlistview.h"
#include "manifestfixture.h"
#include "testhome.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/mainmenus.h"
#include "shell/maintoolbar.h"
#include "shell/navdispatch.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmman_hs_cld.h"
#include "manifest/entry/ui_frmman_hs_cld.h"
#include "common/data/documentevents.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/entry/ui_frmmanifest_memo.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/entry/registermanifestcheck.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/ui_frmlistmanif.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/lists/ui_frmlistmanifdtl.h"
#include "manifest/print/frmcetakmanifes.h"
#include "manifest/record/manifestsummary.h"
#include "platform/database.h"

#include <QAction>
#include <QScopeGuard>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QPointer>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <tuple>

using namespace ManifestFixture;
using GuiTest::child;


namespace {
// The clerk's typing into a box: its text, marked as the clerk's.
[[maybe_unused]] void typeInto(QLineEdit* box, const QString& text)
{
    box->setText(text);
    MarkBoxEdited(box);
}
[[maybe_unused]] void typeInto(QPlainTextEdit* box, const QString& text)
{
    box->setPlainText(text);
    MarkBoxEdited(box);
}
}

namespace {
// A program folder with the fixture's manifests, agent AG1 logged in on an
// installation whose own code is given, a main window with its toolbars,
// and the manifest window loaded in a mode, the window the toolbars act on.
struct Fixture
{
    TestHome home;
    DialogScript script;
    QMainWindow* main = nullptr;
    frmManifest* w = nullptr;

    explicit Fixture(ManifestEntryMode mode, const QString& installation = QStringLiteral("AG1"), bool manifests = true)
    {
        home.addSettingsRow(installation);
        LogInAs(QStringLiteral("AG1"));
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                                 "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', '040300', '123456', '0', '012345678901234')"));
        if (manifests)
            addManifests(home);
        main = new QMainWindow;
        MainToolbar::install(main);
        registerManifestWindows();
        EditMode::instance().setActiveWindowProvider([this] { return static_cast<QObject*>(w); });
        w = qobject_cast<frmManifest*>(WindowRegistry::instance().load(QStringLiteral("frmManifest"), QVariant::fromValue(mode)));
    }
    ~Fixture()
    {
        EditMode::instance().setActiveWindowProvider({});
        delete main;
        WindowRegistry::instance().reset();
    }

    // The manifest window's boxes, labels and buttons by their names.
    const Ui::frmManifest& ui() const { return w->widgets(); }
    void press(EditingButton button) { EditDispatch::EditingButtonClick(button); }
    void show(const QString& car)
    {
        w->showManifest(car);
    }
    void clickLabel(QLabel* label)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
    }
    void activate()
    {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &e);
    }
    QString lastPrompt() const { return script.count() ? script.last().prompt : QString(); }
};

const QString kRefused = QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan");

bool bold(QLabel* l) { return l->font().bold(); }
}

class TestManifestWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void opensInEachMode_data();
    void opensInEachMode();
    void menuItemsOpenTheWindowInItsModes();
    void posSplitButtonFromTheFirstPress();
    void headerPageLocks();
    void gatewayButtonHandsOnTheManifestShown();
    void headerPageLocksForAllAgents();
    void detailPageLocks();
    void typingReachesEveryOpenBox();
    void masterBillCaptions();
    void pageChangeRefusedWhileEditing();
    void closeRefusedWhileEditing();
    void handOversRefusedWhileEntering();
    void listChoiceShowsTheChosenManifestAndPos();
    void statusBox_data();
    void statusBox();
    void headerDisplay();
    void storedIdentityShownInEachMode_data();
    void storedIdentityShownInEachMode();
    void bc11PanelLeavesTheOfficeRow_data();
    void bc11PanelLeavesTheOfficeRow();
    void groupLabelsAndChooser();
    void posLabelsFollowTheTransportShown();
    void groupStoredInOtherLettersOpensAsItsGroup();
    void groupLabelWithoutManifest();
    void autoCheckOnTheWayBack();
    void posWindowsTakeThePosOnShow();
    void posListReadsPages();
    void groupChoosersCancelTypedKeys();
    void summaryWindowFigures();
    void summaryWithoutManifest();
    void notesWindow();
    void notesSavedOnlyWhenTyped();
    void notesWithoutManifest();
    void deleteFromToolbar();
    void deleteKeepsAManifestWhoseRowsChangedDuringTheQuestion_data();
    void deleteKeepsAManifestWhoseRowsChangedDuringTheQuestion();
    void headerSaveKeepsTotalsRecountedElsewhere();
    void newFromRkspAndUsedQuestion();
    void newFromRkspOfACarOfAnotherLengthToldItsReason_data();
    void newFromRkspOfACarOfAnotherLengthToldItsReason();
    void newFromRkspTakesTheArrivalChosen();
    void newFromRkspNumberedByItsUseAfterTheQuestion();
    void newFromRkspStoredWithBlanksIsAskedAbout_data();
    void newFromRkspStoredWithBlanksIsAskedAbout();
    void activationNeverAsks();
    void hsCodeFromTheF1List();
    void hsCodesKeptWhileAtGateway();
    void hsCodeAddedUnderAPosMovedIsRefused_data();
    void hsCodeAddedUnderAPosMovedIsRefused();
    void lastHsCodeRemovedTakesReadyBackToEdit();
    void hsLineRemovedOnlyWhileItsRowIsTheOneShown();
    void enterOnThePosPage();
    void arrowsInThePosListChooseThePos();
    void posSavedUntouchedAfterRenumberingElsewhere();
};

void TestManifestWindows::opensInEachMode_data()
{
    QTest::addColumn<ManifestEntryMode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("inward");
    QTest::addColumn<QStringList>("shortNames");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("agenda");
    QTest::addColumn<QString>("printed");  // the direction the main toolbar's print takes
    const QStringList in = {"Barang Import Untuk Diselesaikan di Kantor Pabean Setempat", "Barang Import Angkut Lanjut",
                            "Barang Import Angkut Terus", "Barang Ekspor Angkut lanjut", "Barang Ekspor Angkut Terus",
                            "Barang Diangkut Melalui Luar Daerah Pabean", "Kontainer Kosong"};
    const QStringList out = {"Barang Ekspor Angkut Lanjut",
                             "Barang Ekspor Yang Didaftar dan Dimuat di kantor Pabean Setempat",
                             "Barang Import Angkut Lanjut",
                             "Barang Import Angkut Terus",
                             "Barang Ekspor Angkut Terus",
                             "Barang Ekspor yang dimuat di Kantor Pabean setempat",
                             "Barang Diangkut Melalui Luar Daerah Pabean",
                             "Kontainer Kosong"};
    QTest::newRow("inward") << ManifestEntryMode::Inward << "Inward Manifest - Header" << true << in << "Tgl / Jam Tiba"
                            << "000002" << "IN";
    QTest::newRow("pos split") << ManifestEntryMode::PosSplit << "Pecah Pos Inward Manifest - Header" << true << in
                               << "Tgl / Jam Tiba" << "000002" << "OUT";
    QTest::newRow("outward") << ManifestEntryMode::Outward << "Outward Manifest - Header" << false << out << "Tgl / Jam Brgkt"
                             << "000003" << "OUT";
    QTest::newRow("other") << ManifestEntryMode::None << "Header Manifest" << true << QStringList() << "Tgl / Jam Tiba" << "000002"
                           << "OUT";
}

void TestManifestWindows::opensInEachMode()
{
    QFETCH(ManifestEntryMode, mode);
    QFETCH(QString, caption);
    QFETCH(bool, inward);
    QFETCH(QStringList, shortNames);
    QFETCH(QString, arrival);
    QFETCH(QString, agenda);
    QFETCH(QString, printed);
    Fixture f(mode);
    QVERIFY(f.w);
    QCOMPARE(f.w->windowTitle(), caption);
    QCOMPARE(f.ui().fraInward->isHidden(), !inward);
    QCOMPARE(f.ui().fraOutward->isHidden(), inward);
    QCOMPARE(f.ui().fraInward->title(), QStringLiteral("Kelompok Pos  Manifes "));
    QCOMPARE(f.ui().fraOutward->title(), QStringLiteral(" Kelompok Pos Manifest"));
    QCOMPARE(f.ui().frmDatangPergi->title(), QStringLiteral("Pelabuhan :"));
    QCOMPARE(f.ui().lblI05I->text(), QStringLiteral("Barang Ekspor Angkut Terus - 05E - "));
    QCOMPARE(f.ui().lblO09I->text(), QStringLiteral("Barang Ekspor yang dimuat di Kantor Pabean setempat - 10E - "));
    QCOMPARE(f.ui().lblI08I->toolTip(), QStringLiteral("Barang Kontainer kosong"));
    auto* chooser = f.ui().Combo1;
    QStringList names;
    for (int i = 0; i < chooser->count(); ++i)
        names << chooser->itemText(i);
    QCOMPARE(names, shortNames);
    QCOMPARE(f.ui().cboKdGrup->count(), shortNames.size());
    QCOMPARE(f.ui().txt_bc10->isHidden(), !inward);
    QCOMPARE(f.ui().lblBC10->isHidden(), !inward);
    QCOMPARE(f.ui().lblTibaJalan->text(), arrival);
    // The last header of the direction by agenda number is on show.
    QCOMPARE(f.ui().txtNoaju->text(), agenda);
    QCOMPARE(f.w->topRS(), f.w->rsHMan());
    // The main toolbar's print opens the manifest print of the window's direction.
    WindowRegistry::instance().registerWindow(QStringLiteral("FrmCetakManifes"),
                                              [](QWidget* parent) { return new FrmCetakManifes(parent); });
    MainToolbar::ButtonClick(MainToolbar::Button::Print);
    auto* print = qobject_cast<ManifestPrintDialog*>(WindowRegistry::instance().window(QStringLiteral("FrmCetakManifes")));
    QVERIFY(print);
    QCOMPARE(print->opening().direction,
             printed == QLatin1String("IN") ? ManifestDirection::Inward : ManifestDirection::Outward);
    QVERIFY(!print->opening().posRange);
    QCOMPARE(f.w->tblHeader(), inward ? QStringLiteral("tblInmanHeader") : QStringLiteral("tblOutmanHeader"));
    QCOMPARE(f.ui().cboKdmoang->currentText(), QStringLiteral("1 - Vessel"));

    // The toolbars follow the window; the pos split hands button 1 to the split.
    EditMode::instance().activated(f.w);
    QCOMPARE(EditMode::key(EditMode::instance().button(EditingButton::New)),
             mode == ManifestEntryMode::PosSplit ? QStringLiteral("PecahPos") : QStringLiteral("Baru"));
}

void TestManifestWindows::menuItemsOpenTheWindowInItsModes()
{
    TestHome home;
    DialogScript script;
    home.addSettingsRow();
    addManifests(home);
    auto main = std::make_unique<QMainWindow>();
    MainMenus::install(main.get());
    MainToolbar::install(main.get());
    registerManifestWindows();
    MainMenus::refresh(main.get());
    WindowRegistry& registry = WindowRegistry::instance();
    EditMode::instance().setActiveWindowProvider([&registry] {
        return static_cast<QObject*>(registry.window(QStringLiteral("frmManifest")));
    });
    const struct { const char* command; const char* caption; } items[] = {
        {"mnuPerekamanInman", "Inward Manifest - Header"},
        {"mnuPecahPosInman", "Pecah Pos Inward Manifest - Header"},
        {"mnuOutward", "Outward Manifest - Header"},
    };
    for (const auto& item : items) {
        QAction* action = MainMenus::command(main.get(), QLatin1String(item.command));
        QVERIFY(action);
        QVERIFY2(action->isEnabled(), item.command);
        MainMenus::trigger(main.get(), QLatin1String(item.command));
        QPointer<QWidget> w = registry.window(QStringLiteral("frmManifest"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QLatin1String(item.caption));
        QVERIFY(w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }
    EditMode::instance().setActiveWindowProvider({});
    main.reset();
    registry.reset();
}

// Opened in a main window's area as the clerk opens it, the pos split hands
// button 1 of the editing toolbar to the split at once: its first press is
// "PP", never a "Baru" that blanks the fields.
void TestManifestWindows::posSplitButtonFromTheFirstPress()
{
    TestHome home;
    DialogScript script;
    home.addSettingsRow();
    addManifests(home);
    auto main = std::make_unique<TestMainWindow>();
    MainMenus::install(main.get());
    MainToolbar::install(main.get());
    registerManifestWindows();
    MainMenus::refresh(main.get());
    main->resize(1280, 1000);
    main->show();
    QApplication::setActiveWindow(main.get());
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    WindowRegistry& registry = WindowRegistry::instance();
    MainMenus::trigger(main.get(), QStringLiteral("mnuPecahPosInman"));
    QCoreApplication::processEvents();
    QPointer<QWidget> w = registry.window(QStringLiteral("frmManifest"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pecah Pos Inward Manifest - Header"));
    QCOMPARE(EditMode::key(EditMode::instance().button(EditingButton::New)), QStringLiteral("PecahPos"));
    const QString agenda = qobject_cast<frmManifest*>(w.data())->widgets().txtNoaju->text();
    script.clear();
    EditMode::instance().button(EditingButton::New)->trigger();
    QVERIFY(!script.prompts().contains(QStringLiteral("Data Tidak Bisa Diubah!")));
    QCOMPARE(qobject_cast<frmManifest*>(w.data())->widgets().txtNoaju->text(), agenda);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    delete w.data();
    main.reset();
    registry.reset();
}

void TestManifestWindows::headerPageLocks()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    const QList<QLineEdit*> fields = {
        f.ui().txt_bc10, f.ui().txttglBC10, f.ui().txtKdkpbc, f.ui().txtNmAngk, f.ui().txtNovoy, f.ui().txtTgvoy,
        f.ui().txtVoyFlag, f.ui().txtPelasal, f.ui().txtPelbkr, f.ui().txtPelakhir, f.ui().txtPelnext,
        f.ui().txtTgTibaJalan, f.ui().txtJamTibaJalan, f.ui().txtKade};
    auto check = [&](bool editing) {
        for (QLineEdit* b : fields)
            QVERIFY2(b->isReadOnly() == !editing, qPrintable(b->objectName()));
        for (QLineEdit* b : {f.ui().txtKodeAgen, f.ui().txtNpwpPguna, f.ui().txtNamaPguna, f.ui().txtAlmtPguna})
            QVERIFY2(b->isReadOnly(), qPrintable(b->objectName()));
        QVERIFY(!f.ui().cboIdPguna->isEnabled());
        QVERIFY(!f.ui().cboKdmoang->isEnabled());
        for (QWidget* b : QList<QWidget*>{f.ui().cmd_memo, f.ui().Command1, f.ui().cmd_gate})
            QVERIFY2(b->isEnabled() == !editing, qPrintable(b->objectName()));
        // "Cek" follows the status word (EDIT here), not the editing state.
        QVERIFY(f.ui().cmdCek->isEnabled());
    };
    check(false);
    f.press(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    check(true);
    f.press(EditingButton::Cancel);
    QVERIFY(!f.w->blnEdit);
    check(false);
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM CONTOH"));
}

// The window knows nothing of the gateway: its send button hands the
// manifest shown, its direction and its status word to whatever the gateway
// installed, and does nothing without it.
void TestManifestWindows::gatewayButtonHandsOnTheManifestShown()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    QStringList sent;
    frmManifest::setGatewaySend([&sent](const QString& car, bool inward, const QString& status) {
        sent << car + (inward ? QStringLiteral("|IN|") : QStringLiteral("|OUT|")) + status;
    });
    f.ui().cmd_gate->click();
    frmManifest::setGatewaySend({});
    f.ui().cmd_gate->click();
    QCOMPARE(sent, QStringList{kCarA + QStringLiteral("|IN|EDIT")});
}

void TestManifestWindows::headerPageLocksForAllAgents()
{
    Fixture f(ManifestEntryMode::Inward, QStringLiteral("QAV"));
    f.show(kCarA);
    f.w->IsLock(true);
    for (QLineEdit* b : {f.ui().txtKodeAgen, f.ui().txtNpwpPguna, f.ui().txtNamaPguna})
        QVERIFY2(!b->isReadOnly(), qPrintable(b->objectName()));
    QVERIFY(f.ui().cboIdPguna->isEnabled());
    QVERIFY(f.ui().txtAlmtPguna->isReadOnly());
    QVERIFY(!f.ui().cboKdmoang->isEnabled());
}

void TestManifestWindows::detailPageLocks()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    f.clickLabel(f.ui().lblI01I);
    QCOMPARE(f.w->indexMan(), 1);
    const QList<QLineEdit*> fields = {
        f.ui().txtNoBL, f.ui().txt_moher_vsl, f.ui().txtKpbcMuat, f.ui().txtKpbcBkr, f.ui().txtdPelMuat,
        f.ui().txtdPelBkr, f.ui().txtJmlKemas, f.ui().txtJnKemas, f.ui().txtJmlCont,
        f.ui().txtBruto, f.ui().txtVolume, f.ui().txtPartialG, f.ui().txtPartialC, f.ui().txtPJnsKemas,
        f.ui().txtMJmlKemas, f.ui().txtMJnsKemas, f.ui().txtMJmlCont, f.ui().txtNoMasBl, f.ui().txttgMasBl};
    auto check = [&](bool editing) {
        for (QLineEdit* b : fields)
            QVERIFY2(b->isReadOnly() == !editing, qPrintable(b->objectName()));
        for (QPlainTextEdit* b : {f.ui().txtNmShipper, f.ui().txtAlShipper, f.ui().txtNmConsg, f.ui().txtAlConsg,
                                  f.ui().txtNmNotify, f.ui().txtAlNotify})
            QVERIFY2(b->isReadOnly() == !editing, qPrintable(b->objectName()));
        for (QWidget* b : QList<QWidget*>{f.ui().txt_tgBl, f.ui().pic_bl, f.ui().chkConsole, f.ui().chkExcept})
            QVERIFY2(b->isEnabled() == editing, qPrintable(b->objectName()));
        // The group can be chosen only while browsing.
        QCOMPARE(f.ui().Combo1->isEnabled(), !editing);
        QCOMPARE(f.ui().cboKdGrup->isEnabled(), !editing);
    };
    check(false);
    f.press(EditingButton::Edit);
    check(true);
    f.press(EditingButton::Cancel);
    check(false);
}

// Every box the page lock opens takes what is typed, key by key.
void TestManifestWindows::typingReachesEveryOpenBox()
{
    Fixture f(ManifestEntryMode::Inward);
    f.w->show();
    f.show(kCarA);
    f.press(EditingButton::Edit);
    auto typeInto = [](const QList<QLineEdit*>& boxes) {
        for (QLineEdit* box : boxes) {
            const QString n = box->objectName();
            QVERIFY2(box->isEnabled() && !box->isReadOnly(), qPrintable(n));
            box->clear();
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("1"));
            QVERIFY2(box->text().contains(u'1'), qPrintable(n));
        }
    };
    typeInto({f.ui().txt_bc10, f.ui().txttglBC10, f.ui().txtKdkpbc, f.ui().txtNmAngk, f.ui().txtNovoy,
              f.ui().txtTgvoy, f.ui().txtVoyFlag, f.ui().txtPelasal, f.ui().txtPelbkr, f.ui().txtPelakhir,
              f.ui().txtPelnext, f.ui().txtTgTibaJalan, f.ui().txtJamTibaJalan, f.ui().txtKade});
    f.press(EditingButton::Cancel);
    f.clickLabel(f.ui().lblI01I);
    f.press(EditingButton::Edit);
    typeInto({f.ui().txtNoBL, f.ui().txt_tgBl, f.ui().txt_moher_vsl, f.ui().txtKpbcMuat, f.ui().txtKpbcBkr,
              f.ui().txtdPelMuat, f.ui().txtdPelBkr, f.ui().txtJmlKemas, f.ui().txtJnKemas,
              f.ui().txtJmlCont, f.ui().txtBruto, f.ui().txtVolume});
    for (QPlainTextEdit* box : {f.ui().txtNmShipper, f.ui().txtAlShipper, f.ui().txtNmConsg, f.ui().txtAlConsg,
                                f.ui().txtNmNotify, f.ui().txtAlNotify}) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("1"));
        QVERIFY2(box->toPlainText().contains(u'1'), qPrintable(box->objectName()));
    }
    f.press(EditingButton::Cancel);
}

// The master bill's package and container counts, each captioned on its
// own row, left of its box.
void TestManifestWindows::masterBillCaptions()
{
    Fixture f(ManifestEntryMode::Inward);
    for (const auto& [l, b, caption] : {std::tuple{f.ui().Label48, f.ui().txtMJmlKemas, "Jumlah Kemas :"},
                                        std::tuple{f.ui().Label49, f.ui().txtMJmlCont, "Container :"}}) {
        QCOMPARE(l->text(), QString::fromLatin1(caption));
        QCOMPARE(l->parentWidget(), static_cast<QWidget*>(f.ui().fraMaster));
        QVERIFY(l->geometry().right() < b->x());
        QVERIFY(qAbs(l->geometry().center().y() - b->geometry().center().y()) <= 2);
    }
}

void TestManifestWindows::pageChangeRefusedWhileEditing()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    f.press(EditingButton::Edit);
    f.clickLabel(f.ui().lblI01I);
    QCOMPARE(f.lastPrompt(), kRefused);
    QCOMPARE(f.w->indexMan(), 0);
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Inward Manifest - Header"));
    f.press(EditingButton::Cancel);

    f.clickLabel(f.ui().lblI01I);
    QCOMPARE(f.w->indexMan(), 1);
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Inward Manifest - Detil"));
    f.press(EditingButton::Edit);
    f.script.clear();
    f.ui().cmdGoToHeaderr->click();
    QCOMPARE(f.lastPrompt(), kRefused);
    QCOMPARE(f.w->indexMan(), 1);
    // Nor is another pos taken from the list.
    auto* list = f.ui().lvPos;
    f.script.clear();
    Q_EMIT list->clicked(list->model()->index(2, 0));
    QCOMPARE(f.lastPrompt(), kRefused);
    QCOMPARE(f.w->rsDMan()->AbsolutePosition(), 0);
    QCOMPARE(f.ui().txtsubpos->text(), QStringLiteral("00"));

    f.press(EditingButton::Cancel);
    Q_EMIT list->clicked(list->model()->index(2, 0));
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    f.ui().cmdGoToHeaderr->click();
    QCOMPARE(f.w->indexMan(), 0);
    QCOMPARE(f.w->topRS(), f.w->rsHMan());
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Inward Manifest - Header"));
}

void TestManifestWindows::closeRefusedWhileEditing()
{
    Fixture f(ManifestEntryMode::Outward);
    f.w->IsLock(true);
    f.home.exec(QStringLiteral("UPDATE tblOutManHeader SET status = '00'"));
    f.activate();
    f.press(EditingButton::Edit);
    QVERIFY(!f.w->close());
    QCOMPARE(f.lastPrompt(), QStringLiteral("Status Dokumen sedang dalam Editing ! "));
    f.press(EditingButton::Cancel);
    QVERIFY(f.w->close());
    f.w = nullptr;
}

// While a header or a pos is being entered, nothing from the lists or the
// menus reaches the window: each is refused with the save-or-cancel message,
// the typed values stay, and "Simpan" stores them where they belong.
void TestManifestWindows::handOversRefusedWhileEntering()
{
    TestHome home;
    DialogScript script;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
    addManifests(home);
    auto main = std::make_unique<QMainWindow>();
    MainMenus::install(main.get());
    MainToolbar::install(main.get());
    registerManifestWindows();
    MainMenus::refresh(main.get());
    WindowRegistry& registry = WindowRegistry::instance();
    EditMode::instance().setActiveWindowProvider([&registry] {
        return static_cast<QObject*>(registry.window(QStringLiteral("frmManifest")));
    });
    const auto cleanup = qScopeGuard([&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != main.get() && (qobject_cast<frmListmanif*>(t) || qobject_cast<frmListmanifDtl*>(t)))
                t->hide();
        EditMode::instance().setActiveWindowProvider({});
        main.reset();
        registry.reset();
    });
    auto press = [](EditingButton b) { EditDispatch::EditingButtonClick(b); };
    MainMenus::trigger(main.get(), QStringLiteral("mnuPerekamanInman"));
    auto* w = qobject_cast<frmManifest*>(registry.window(QStringLiteral("frmManifest")));
    QVERIFY(w);
    const Ui::frmManifest& ui = w->widgets();
    // Browse ▸ Manifest with manifest A chosen.
    auto browse = [&]() -> frmListmanif* {
        MainMenus::trigger(main.get(), QStringLiteral("bs_mnf_in"));
        auto* list = qobject_cast<frmListmanif*>(registry.window(QStringLiteral("frmListmanif")));
        if (!list)
            return nullptr;
        QTreeView* view = list->widgets().lvRKSP;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            view->setCurrentIndex(view->model()->index(row, 0));
            if (list->selectedCar() == kCarA)
                break;
        }
        return list;
    };

    // A new header typed: "Lihat" of another manifest and the menu chosen
    // again are refused; the header stays new and typed.
    press(EditingButton::New);
    QVERIFY(w->newHeader());
    typeInto(ui.txtNmAngk, QStringLiteral("KM BARU KETIK"));
    frmListmanif* list = browse();
    QVERIFY(list);
    script.clear();
    list->widgets().cmdProses->click();
    QCOMPARE(script.prompts(), QStringList{kRefused});
    QCOMPARE(ui.txtNmAngk->text(), QStringLiteral("KM BARU KETIK"));
    QVERIFY(w->newHeader() && w->adding());
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    script.clear();
    MainMenus::trigger(main.get(), QStringLiteral("mnuPerekamanInman"));
    QCOMPARE(script.prompts(), QStringList{kRefused});
    QVERIFY(w->newHeader());
    QCOMPARE(ui.txtNmAngk->text(), QStringLiteral("KM BARU KETIK"));
    // The window answers for itself: its own close is refused too, whatever
    // the toolbar shows.
    EditMode::instance().button(EditingButton::New)->setEnabled(true);
    QVERIFY(!w->close());
    press(EditingButton::Cancel);
    const int headers = home.scalar("SELECT COUNT(*) FROM tblInManHeader").toInt();

    // Pos 0002 of A being changed: "Lihat" of A's first pos from the pos list
    // is refused, and "Simpan" writes pos 0002.
    w->showManifest(kCarA);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(ui.lblI01I, &click);
    QCOMPARE(w->indexMan(), 1);
    w->rsDMan()->setAbsolutePosition(2);
    w->ShowFields();
    QCOMPARE(ui.txtnopos->text(), QStringLiteral("0002"));
    press(EditingButton::Edit);
    QVERIFY(w->editing());
    typeInto(ui.txtNoBL, QStringLiteral("BLKETIK"));
    list = browse();
    QVERIFY(list);
    QCOMPARE(list->selectedCar(), kCarA);
    list->widgets().cmd_detil->click();
    auto* pos = qobject_cast<frmListmanifDtl*>(registry.window(QStringLiteral("frmListmanifDtl")));
    QVERIFY(pos);
    QTreeView* posView = pos->widgets().lst_dtl;
    QVERIFY2(posView->model()->rowCount() > 0, qPrintable(pos->to_detil));
    posView->setCurrentIndex(posView->model()->index(0, 0));
    script.clear();
    pos->widgets().cmd_pos->click();
    QCOMPARE(script.prompts(), QStringList{kRefused});
    QCOMPARE(ui.txtnopos->text(), QStringLiteral("0002"));
    QCOMPARE(ui.txtNoBL->text(), QStringLiteral("BLKETIK"));
    QVERIFY(w->editing());
    press(EditingButton::Save);
    QVERIFY(!w->editing());
    QCOMPARE(home.scalar("SELECT nobl FROM tblInManDetil WHERE car = ? AND kdgrup = '01I' AND nopos = '0002'", {kCarA})
                 .toString()
                 .trimmed(),
             QStringLiteral("BLKETIK"));
    QCOMPARE(home.scalar("SELECT COUNT(*) FROM tblInManDetil WHERE nobl = 'BLKETIK'").toInt(), 1);
    QCOMPARE(home.scalar("SELECT COUNT(*) FROM tblInManHeader").toInt(), headers);
}

// A list's "Lihat" while the window shows another manifest's pos page: the
// window shows exactly the manifest or pos chosen, or says why it cannot.
void TestManifestWindows::listChoiceShowsTheChosenManifestAndPos()
{
    TestHome home;
    DialogScript script;
    home.addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
    addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET g01i = -1, kodeagen = 'AG1' WHERE car = ?"), {kCarB});
    addPos(home, QStringLiteral("tblInManDetil"), kCarB, QStringLiteral("01I"), QStringLiteral("0001"), QString(), 1, 10,
           1, 0, 0, QStringLiteral("BLB"));
    auto main = std::make_unique<QMainWindow>();
    MainMenus::install(main.get());
    MainToolbar::install(main.get());
    registerManifestWindows();
    MainMenus::refresh(main.get());
    WindowRegistry& registry = WindowRegistry::instance();
    EditMode::instance().setActiveWindowProvider([&registry] {
        return static_cast<QObject*>(registry.window(QStringLiteral("frmManifest")));
    });
    const auto cleanup = qScopeGuard([&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != main.get() && (qobject_cast<frmListmanif*>(t) || qobject_cast<frmListmanifDtl*>(t)))
                t->hide();
        EditMode::instance().setActiveWindowProvider({});
        main.reset();
        registry.reset();
    });
    auto press = [](EditingButton b) { EditDispatch::EditingButtonClick(b); };
    auto browse = [&](const char* command, const QString& car) -> frmListmanif* {
        MainMenus::trigger(main.get(), QLatin1String(command));
        auto* list = qobject_cast<frmListmanif*>(registry.window(QStringLiteral("frmListmanif")));
        if (!list)
            return nullptr;
        QTreeView* view = list->widgets().lvRKSP;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            view->setCurrentIndex(view->model()->index(row, 0));
            if (list->selectedCar() == car)
                break;
        }
        return list->selectedCar() == car ? list : nullptr;
    };
    auto posList = [&](const QString& car) -> frmListmanifDtl* {
        frmListmanif* list = browse("bs_mnf_in", car);
        if (!list)
            return nullptr;
        list->widgets().cmd_detil->click();
        auto* pos = qobject_cast<frmListmanifDtl*>(registry.window(QStringLiteral("frmListmanifDtl")));
        if (pos)
            pos->widgets().lst_dtl->setCurrentIndex(pos->widgets().lst_dtl->model()->index(0, 0));
        return pos;
    };
    auto closeLists = [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmListmanif*>(t) || qobject_cast<frmListmanifDtl*>(t))
                t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    auto shownCar = [](frmManifest* w) { return w->rsHMan()->text(QStringLiteral("car")).trimmed(); };

    MainMenus::trigger(main.get(), QStringLiteral("mnuPerekamanInman"));
    auto* w = qobject_cast<frmManifest*>(registry.window(QStringLiteral("frmManifest")));
    QVERIFY(w);
    const Ui::frmManifest& ui = w->widgets();
    w->showManifest(kCarA);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(ui.lblI01I, &click);
    QCOMPARE(w->indexMan(), 1);

    // B's pos chosen from the pos list: B's pos is shown, and a change of it
    // is stored in B.
    frmListmanifDtl* pos = posList(kCarB);
    QVERIFY(pos);
    script.clear();
    pos->widgets().cmd_pos->click();
    QCOMPARE(script.prompts(), QStringList{});
    QCOMPARE(shownCar(w), kCarB);
    QCOMPARE(w->indexMan(), 1);
    QCOMPARE(ui.txtNoBL->text(), QStringLiteral("BLB0001"));
    press(EditingButton::Edit);
    typeInto(ui.txtNmConsg, QStringLiteral("PT B"));
    press(EditingButton::Save);
    QVERIFY2(!w->editing(), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(home.scalar("SELECT car FROM tblInManDetil WHERE nmconsg = 'PT B'").toString(), kCarB);
    QCOMPARE(home.scalar("SELECT COUNT(*) FROM tblInManDetil WHERE nmconsg = 'PT B'").toInt(), 1);
    closeLists();

    // A chosen in the browse list while B's pos page is on show: A's header.
    frmListmanif* list = browse("bs_mnf_in", kCarA);
    QVERIFY(list);
    script.clear();
    list->widgets().cmdProses->click();
    QCOMPARE(script.prompts(), QStringList{});
    QCOMPARE(w->indexMan(), 0);
    QCOMPARE(shownCar(w), kCarA);
    QCOMPARE(ui.txtNmAngk->text(), QStringLiteral("KM CONTOH"));
    closeLists();

    // B's pos deleted after the list showed it: refused in words, A stays.
    pos = posList(kCarB);
    QVERIFY(pos);
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE car = ?"), {kCarB});
    script.clear();
    pos->widgets().cmd_pos->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Pos yang dipilih tidak ada lagi")));
    QCOMPARE(w->indexMan(), 0);
    QCOMPARE(shownCar(w), kCarA);
    closeLists();

    // An outward manifest chosen while the window serves inward manifests.
    list = browse("bs_mnf_out", kCarC);
    QVERIFY(list);
    script.clear();
    list->widgets().cmdProses->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Jendela Manifest sedang terbuka untuk Inward Manifest")));
    QCOMPARE(shownCar(w), kCarA);
    closeLists();

    // Two pos rows alike in key and B/L (an older database's twins): the
    // second, reached by the arrow key, is the one shown.
    for (int i = 0; i < 2; ++i)
        addPos(home, QStringLiteral("tblInManDetil"), kCarB, QStringLiteral("01I"), QStringLiteral("0001"), QString(), 1,
               10, 1, 0, 0, QStringLiteral("BLB"));
    home.exec(QStringLiteral("UPDATE tblInManDetil SET nmconsg = 'PT TWIN ' || id WHERE car = ?"), {kCarB});
    pos = posList(kCarB);
    QVERIFY(pos);
    QCOMPARE(pos->widgets().lst_dtl->model()->rowCount(), 2);
    QTest::keyClick(pos->widgets().lst_dtl, Qt::Key_Down);
    QCOMPARE(pos->widgets().lst_dtl->currentIndex().row(), 1);
    script.clear();
    pos->widgets().cmd_pos->click();
    QCOMPARE(script.prompts(), QStringList{});
    QCOMPARE(shownCar(w), kCarB);
    QCOMPARE(ui.txtNmConsg->toPlainText(),
             home.scalar("SELECT nmconsg FROM tblInManDetil WHERE car = ? ORDER BY id DESC LIMIT 1", {kCarB}).toString());
    closeLists();

    // The chosen twin deleted after the list showed it: refused, not the
    // other twin shown in its place.
    pos = posList(kCarB);
    QVERIFY(pos);
    QTest::keyClick(pos->widgets().lst_dtl, Qt::Key_Down);
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE id = (SELECT max(id) FROM tblInManDetil WHERE car = ?)"),
              {kCarB});
    script.clear();
    pos->widgets().cmd_pos->click();
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Pos yang dipilih tidak ada lagi")));
    closeLists();

    // Pos 0001 deleted in another window after the list showed 0003 chosen
    // by the mouse: 0003 is renumbered 0002, and "Lihat" clicked refuses
    // rather than show what the number names now.
    const ManifestTables in = ManifestTables::of(ManifestDirection::Inward);
    home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE car = ?"), {kCarB});
    for (const char* nopos : {"0001", "0002", "0003"})
        addPos(home, QStringLiteral("tblInManDetil"), kCarB, QStringLiteral("01I"), QString::fromLatin1(nopos),
               QStringLiteral("00"), 1, 10, 1, 0, 0, QStringLiteral("BLR"));
    pos = posList(kCarB);
    QVERIFY(pos);
    pos->show();
    QApplication::setActiveWindow(pos);
    QTreeView* rows = pos->widgets().lst_dtl;
    QCOMPARE(rows->model()->rowCount(), 3);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(2, 0)).center());
    QCOMPARE(rows->currentIndex().row(), 2);
    QCOMPARE(ManifestPos::DelPos(in, {kCarB, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("00"),
                                     QStringLiteral("00")}),
             ManifestPos::DeleteResult::Deleted);
    script.clear();
    QTest::mouseClick(pos->widgets().cmd_pos, Qt::LeftButton);
    QCOMPARE(script.count(), 1);
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Pos yang dipilih tidak ada lagi")));
    QVERIFY(pos->isVisible());
    closeLists();

    // The chosen pos split in another window, chosen by the arrow key and
    // "Lihat" by Alt+L: the pos row stands as listed and is shown.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000888' WHERE car = ?"), {kCarB});
    pos = posList(kCarB);
    QVERIFY(pos);
    pos->window()->show();
    QApplication::setActiveWindow(pos->window());
    QVERIFY(QTest::qWaitForWindowActive(pos->window()));
    rows = pos->widgets().lst_dtl;
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentIndex().row(), 1);
    QCOMPARE(ManifestSplit::split(in, {kCarB, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("00"),
                                       QStringLiteral("00")},
                                  2),
             ManifestSplit::Outcome::Done);
    script.clear();
    const QPointer<frmListmanifDtl> chosenIn = pos;
    QTest::keyClick(rows, Qt::Key_L, Qt::AltModifier);
    // The button's shortcut clicks it a moment later; the list closes.
    QTRY_VERIFY(!chosenIn || !chosenIn->isVisible());
    // Only the header page's word for an answered manifest passed on the way.
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Auto Cek Non-Aktif,Lakukan pengecekan data dengan menekan button CEK")});
    QCOMPARE(shownCar(w), kCarB);
    QCOMPARE(ui.txtNoBL->text(), QStringLiteral("BLR000300"));
    closeLists();
}

void TestManifestWindows::statusBox_data()
{
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<QString>("word");
    const struct { const char* code; const char* word; } rows[] = {
        {"00", "EDIT"}, {"", "EDIT"}, {" ", "EDIT"}, {"01", "READY"}, {"02", "QUEUED"}, {"03", "DELIVERED"},
        {"04", "COMPLETED"}, {"05", "REJECT"}, {"06", "REJECT"}, {"00 ", "REJECT"}, {"1", "REJECT"},
        {"21", "BC 1.1"}, {"31", "BC 1.1"}, {"47", "REJECT"}, {"99", "ERRORS"},
    };
    for (const auto& r : rows)
        QTest::addRow("'%s'", r.code) << QVariant(QString::fromLatin1(r.code)) << QString::fromLatin1(r.word);
    QTest::addRow("Null") << QVariant() << QString();
}

void TestManifestWindows::statusBox()
{
    QFETCH(QVariant, status);
    QFETCH(QString, word);
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    // The window reads its header again when it comes to the front.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"),
                {status.isValid() ? status : QVariant(QMetaType(QMetaType::QString)), kCarA});
    f.activate();
    QCOMPARE(f.ui().txtsts->text(), word);
    QCOMPARE(f.ui().cmdCek->isEnabled(), word != QLatin1String("QUEUED"));
}

void TestManifestWindows::headerDisplay()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000001"));
    QCOMPARE(f.ui().txtTgAju->text(), QStringLiteral("01-03-2024"));
    QCOMPARE(f.ui().txtKdkpbc->text(), QStringLiteral("040300"));
    QCOMPARE(f.ui().lblDesKPBC->text(), QStringLiteral("KPU BC TANJUNG PRIOK"));
    QCOMPARE(f.ui().txtTgvoy->text(), QStringLiteral("01-01-2024"));  // stored month 13
    QCOMPARE(f.ui().txtTgTibaJalan->text(), QStringLiteral("02/03/2024"));
    QCOMPARE(f.ui().txtJamTibaJalan->text(), QStringLiteral("10:30"));
    QCOMPARE(f.ui().txtNpwpPguna->text(), QStringLiteral("012345678901234"));
    QCOMPARE(f.ui().lblJmBL->text(), QStringLiteral("1,234"));
    QCOMPARE(f.w->shipRegisterNumber(), QStringLiteral("R0001"));
    QCOMPARE(f.w->bc10AsRead(), QStringLiteral("000123"));
    QVERIFY(f.ui().Shape2->isHidden());

    f.show(kCarB);
    QCOMPARE(f.ui().txtKdkpbc->text(), QString());
    QCOMPARE(f.ui().lblJmBL->text(), QString());
    QCOMPARE(f.ui().txtKodeAgen->text(), QStringLiteral("AG1"));  // the user's agent, from the clearing
    QCOMPARE(f.ui().cboIdPguna->currentText(), QStringLiteral("0-NPWP (15 digit)"));
    // A car that is not among the headers leaves the page as it was.
    f.show(QStringLiteral("X"));
    QVERIFY(f.w->rsHMan()->EOF_());
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000002"));
}

void TestManifestWindows::storedIdentityShownInEachMode_data()
{
    QTest::addColumn<ManifestEntryMode>("mode");
    QTest::newRow("inward") << ManifestEntryMode::Inward;
    QTest::newRow("pos split") << ManifestEntryMode::PosSplit;
}

void TestManifestWindows::storedIdentityShownInEachMode()
{
    QFETCH(ManifestEntryMode, mode);
    Fixture f(mode);
    // The last header is on show as the window opens.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET idpguna = '3', npwppguna = '098765432109876' WHERE car = ?"), {kCarB});
    delete f.w;
    WindowRegistry::instance().reset();
    registerManifestWindows();
    f.w = qobject_cast<frmManifest*>(WindowRegistry::instance().load(QStringLiteral("frmManifest")));
    auto* kind = f.ui().cboIdPguna;
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000002"));
    QCOMPARE(kind->currentText(), QStringLiteral("3-PASSPORT"));
    f.activate();
    QCOMPARE(kind->currentText(), QStringLiteral("3-PASSPORT"));
    f.show(kCarA);
    QCOMPARE(kind->currentText(), QStringLiteral("0-NPWP (15 digit)"));
    f.show(kCarB);
    QCOMPARE(kind->currentText(), QStringLiteral("3-PASSPORT"));
}

void TestManifestWindows::bc11PanelLeavesTheOfficeRow_data()
{
    QTest::addColumn<ManifestEntryMode>("mode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("car");
    QTest::newRow("inward") << ManifestEntryMode::Inward << "tblInManHeader" << kCarA;
    QTest::newRow("pos split") << ManifestEntryMode::PosSplit << "tblInManHeader" << kCarA;
    QTest::newRow("outward") << ManifestEntryMode::Outward << "tblOutManHeader" << kCarC;
}

void TestManifestWindows::bc11PanelLeavesTheOfficeRow()
{
    QFETCH(ManifestEntryMode, mode);
    QFETCH(QString, table);
    QFETCH(QString, car);
    Fixture f(mode);
    f.home.exec(QStringLiteral("UPDATE %1 SET nobc11 = '000456', tgbc11 = '04/03/2024' WHERE car = ?").arg(table), {car});
    f.w->show();
    f.activate();
    f.show(car);
    QCOMPARE(f.ui().lblNobc11->text(), QStringLiteral("000456"));
    QCOMPARE(f.ui().lblTgbc11->text(), QStringLiteral("04-03-2024"));
    QVERIFY(f.ui().Shape2->isVisible());
    QList<QWidget*> rows = {f.ui().Label6, f.ui().txtKdkpbc, f.ui().lblDesKPBC};
    if (f.ui().txt_bc10->isVisible())
        rows << f.ui().lblBC10 << f.ui().txt_bc10 << f.ui().txttglBC10;
    for (QWidget* panel : QList<QWidget*>{f.ui().Shape2, f.ui().Label20, f.ui().lblNobc11, f.ui().lblTgbc11})
        for (QWidget* other : rows)
            QVERIFY2(!panel->geometry().intersects(other->geometry()),
                     qPrintable(panel->objectName() + " covers " + other->objectName()));
    for (QWidget* inside : QList<QWidget*>{f.ui().Label20, f.ui().lblNobc11, f.ui().lblTgbc11})
        QVERIFY2(f.ui().Shape2->geometry().contains(inside->geometry()), qPrintable(inside->objectName()));
    // The office code takes a click where the frame used to lie.
    QCOMPARE(f.ui().fraRespon->childAt(f.ui().txtKdkpbc->geometry().bottomLeft() + QPoint(5, -2)), f.ui().txtKdkpbc);
}

// "Auto Cek" ticked: the way back to the header page checks an EDIT or
// READY manifest, but not one registered meanwhile by a run the window did
// not hear of: its status stays.
void TestManifestWindows::autoCheckOnTheWayBack()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    f.ui().chk_cek->setChecked(true);
    auto stored = [&f] { return f.home.scalar(QStringLiteral("SELECT status FROM tblInManHeader WHERE car = ?"), {kCarA}); };
    f.clickLabel(f.ui().lblI01I);
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = NULL WHERE car = ?"), {kCarA});
    f.ui().cmdGoToHeaderr->click();
    QVERIFY(!f.home.scalar(QStringLiteral("SELECT lengkap FROM tblInManHeader WHERE car = ?"), {kCarA}).isNull());

    f.clickLabel(f.ui().lblI01I);
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000555' WHERE car = ?"), {kCarA});
    f.script.clear();
    f.ui().cmdGoToHeaderr->click();
    QCOMPARE(stored().toString(), QStringLiteral("21"));
    QCOMPARE(f.ui().txtsts->text(), QStringLiteral("BC 1.1"));
    QVERIFY2(f.script.prompts().join(u'|').contains(QStringLiteral("sudah berubah menjadi BC 1.1")),
             qPrintable(f.script.prompts().join(u'|')));
}

// The labels of the mother vessel and the loading port name what the pos
// page holds for the manifest shown: an aircraft's pos page opened before a
// ship's leaves the ship's page with its own labels.
void TestManifestWindows::posLabelsFollowTheTransportShown()
{
    Fixture f(ManifestEntryMode::Inward);
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET kdmoang = '2' WHERE car = ?"), {kCarB});
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.w, &activate);
    f.show(kCarB);
    f.clickLabel(f.ui().lblI01I);
    QCOMPARE(f.ui().lblMotherVessel->text(), QStringLiteral("Origin Kavrindolo"));
    QCOMPARE(f.ui().lblBongkarMuat->text(), QStringLiteral("Destination"));
    f.w->cmdGoToHeaderr_Click();
    f.show(kCarA);
    f.clickLabel(f.ui().lblI01I);
    QCOMPARE(f.ui().lblMotherVessel->text(), QStringLiteral("Mother Vessel"));
    QCOMPARE(f.ui().lblBongkarMuat->text(), QStringLiteral("Bongkar / Muat"));
}

// A pos whose group code another installation stored in small letters,
// chosen in a list: the page opens on that group as the chooser names it
// (the container window goes by the chooser), with no second entry for it.
void TestManifestWindows::groupStoredInOtherLettersOpensAsItsGroup()
{
    Fixture f(ManifestEntryMode::Inward);
    f.home.exec(QStringLiteral("UPDATE tblInManDetil SET kdgrup = '08x' WHERE kdgrup = '08X'"));
    f.show(kCarA);
    f.clickLabel(f.ui().lblI01I);
    const int keys = f.ui().cboKdGrup->count();
    QVERIFY(f.w->showChosenPos(true, {kCarA, QStringLiteral("08x"), QStringLiteral("0001"), QStringLiteral("00"), QStringLiteral("00")},
                               QStringLiteral("BL000100"), QVariant()));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL000100"));
    QCOMPARE(f.ui().Combo1->currentText(), QStringLiteral("Kontainer Kosong"));
    QCOMPARE(f.ui().cboKdGrup->currentText(), QStringLiteral("08X - D"));
    QCOMPARE(f.ui().cboKdGrup->count(), keys);
    // Changed, the pos keeps its stored key.
    f.press(EditingButton::Edit);
    typeInto(f.ui().txtNmConsg, QStringLiteral("PT TERIMA"));
    f.press(EditingButton::Save);
    QCOMPARE(f.home.scalar("SELECT kdgrup || '/' || nopos FROM tblInManDetil WHERE nmconsg = 'PT TERIMA'").toString(),
             QStringLiteral("08x/0001"));
}

void TestManifestWindows::groupLabelsAndChooser()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    for (QLabel* l : {f.ui().lblI01I, f.ui().lblI02I, f.ui().lblI03I, f.ui().lblI08I})
        QVERIFY2(bold(l), qPrintable(l->objectName()));
    for (QLabel* l : {f.ui().lblI04I, f.ui().lblI05I, f.ui().lblI07I})
        QVERIFY2(!bold(l), qPrintable(l->objectName()));
    QVERIFY(f.ui().lblNihilI->isHidden());
    f.show(kCarB);
    QVERIFY(!f.ui().lblNihilI->isHidden());
    QVERIFY(!bold(f.ui().lblI01I));
    f.show(kCarA);

    f.clickLabel(f.ui().lblI08I);
    QCOMPARE(f.ui().cboKdGrup->currentText(), QStringLiteral("08X - D"));
    QCOMPARE(f.ui().Combo1->currentText(), QStringLiteral("Kontainer Kosong"));
    QCOMPARE(f.w->currentGroup(), QStringLiteral("08X"));
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    QVERIFY(f.ui().CmdDok->isHidden());
    QVERIFY(!f.w->manifHdr());
    QCOMPARE(f.w->topRS(), f.w->rsDMan());
    QCOMPARE(f.ui().txtNoAjuD->text(), QStringLiteral("000001"));

    // A pos chosen in a list opens its group: the chooser names that group,
    // not the one opened before (the container window goes by it).
    QVERIFY(f.w->showChosenPos(true, {kCarA, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("00"), QStringLiteral("00")},
                               QStringLiteral("BL000200"), QVariant()));
    QCOMPARE(f.w->currentGroup(), QStringLiteral("01I"));
    QCOMPARE(f.ui().txtNoBL->text(), QStringLiteral("BL000200"));
    QCOMPARE(f.ui().Combo1->currentText(), QStringLiteral("Barang Import Untuk Diselesaikan di Kantor Pabean Setempat"));

    // The chooser opens another group; the toolbar moves through its rows.
    auto* chooser = f.ui().Combo1;
    chooser->setCurrentIndex(0);
    Q_EMIT chooser->activated(0);
    QCOMPARE(f.w->currentGroup(), QStringLiteral("01I"));
    QCOMPARE(f.w->rsDMan()->RecordCount(), 3);
    QCOMPARE(f.ui().lvPos->model()->rowCount(), 3);
    QVERIFY(f.ui().txtsubpos->isHidden());
    NavDispatch::NavigationButtonClick(QStringLiteral("Next"));
    QCOMPARE(f.ui().txtsubpos->text(), QStringLiteral("01"));
    QVERIFY(!f.ui().txtsubpos->isHidden());
    QCOMPARE(f.ui().lvPos->currentIndex().row(), 1);
    QCOMPARE(f.ui().txtBruto->text(), QStringLiteral("150.0000"));

    // A group without rows opens an empty pos page; an export group offers
    // its customs documents.
    chooser->setCurrentIndex(4);
    Q_EMIT chooser->activated(4);
    QCOMPARE(f.w->currentGroup(), QStringLiteral("05E"));
    QVERIFY(f.w->rsDMan()->EOF_());
    QCOMPARE(f.ui().txtnopos->text(), QString());
}

// A group of hundreds of pos: the list beside the pos page reads its first
// page only, and a move to the last pos, or a click far down the list,
// shows the pos of the same place in both.
void TestManifestWindows::posListReadsPages()
{
    Fixture f(ManifestEntryMode::Inward);
    {
        Transaction tx;
        for (int i = 3; i <= 252; ++i)
            f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                       "VALUES (?, '01I', ?, '00', '00', ?)"),
                        {kCarA, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BL%1").arg(i)});
        tx.commit();
    }
    f.show(kCarA);
    f.clickLabel(f.ui().lblI01I);
    auto* list = f.ui().lvPos;
    QCOMPARE(f.w->rsDMan()->RecordCount(), 253);
    QCOMPARE(list->model()->rowCount(), SqlListModel::kPageRows);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
    NavDispatch::NavigationButtonClick(QStringLiteral("Bottom"));
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0252"));
    QCOMPARE(list->currentIndex().row(), 252);
    QCOMPARE(list->model()->index(252, 3).data().toString(), QStringLiteral("BL252"));
    Q_EMIT list->clicked(list->model()->index(150, 0));
    QCOMPARE(f.ui().txtnopos->text(), list->model()->index(150, 0).data().toString());
    QCOMPARE(f.ui().txtNoBL->text(), list->model()->index(150, 3).data().toString());
}

// The documents and HS code windows find the open entry window by what it
// offers them and take the pos it shows; without a pos row the HS window
// says so and is not shown.
void TestManifestWindows::posWindowsTakeThePosOnShow()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    {
        frmman_hs_cld hs;
        QCOMPARE(f.script.prompts(), QStringList{QStringLiteral("Error ........ ")});
        QVERIFY(hs.posFailed());
        QVERIFY(f.w->isEnabled());
        frmDok documents;
        documents.show();
        QCOMPARE(documents.pos().car, QString());
    }

    f.clickLabel(f.ui().lblI08I);
    QCOMPARE(f.w->indexMan(), 1);
    const ManifestPosKey shown{kCarA, QStringLiteral("08X"), QStringLiteral("0001"), QStringLiteral("00"),
                               QStringLiteral("00")};
    auto same = [](const ManifestPosKey& a, const ManifestPosKey& b) {
        return a.car == b.car && a.kdgrup == b.kdgrup && a.nopos == b.nopos && a.subpos == b.subpos
            && a.subsubpos == b.subsubpos;
    };
    {
        frmman_hs_cld hs;
        QCOMPARE(f.script.count(), 1);
        QVERIFY(!hs.posFailed());
        QVERIFY(same(hs.pos(), shown));
        // The entry window waits while the codes are kept.
        QVERIFY(!f.w->isEnabled());
        frmDok documents;
        documents.show();
        QVERIFY(same(documents.pos(), shown));
    }
    QVERIFY(f.w->isEnabled());
}

void TestManifestWindows::groupLabelWithoutManifest()
{
    // With no manifest on show a label says so and opens nothing.
    Fixture empty(ManifestEntryMode::Inward, QStringLiteral("AG1"), false);
    empty.clickLabel(empty.ui().lblI01I);
    QCOMPARE(empty.lastPrompt(), QStringLiteral("Data Kosong"));
    QCOMPARE(empty.w->indexMan(), 0);
    QCOMPARE(empty.ui().Combo1->currentIndex(), -1);
}

void TestManifestWindows::groupChoosersCancelTypedKeys()
{
    Fixture f(ManifestEntryMode::Outward);
    f.clickLabel(f.ui().lblO09I);
    QCOMPARE(f.w->currentGroup(), QStringLiteral("10E"));
    QVERIFY(!f.ui().CmdDok->isHidden());
    auto* chooser = f.ui().Combo1;
    auto* keys = f.ui().cboKdGrup;
    QVERIFY(chooser->isEnabled());
    for (QComboBox* combo : {chooser, keys}) {
        for (Qt::Key key : {Qt::Key_B, Qt::Key_K, Qt::Key_0, Qt::Key_5, Qt::Key_Backspace, Qt::Key_Space})
            QTest::keyClick(combo, key);
        QTest::keyClicks(combo, QStringLiteral("Kontainer"));
    }
    QCOMPARE(chooser->currentIndex(), 5);
    QCOMPARE(keys->currentText(), QStringLiteral("10E - D"));
    QCOMPARE(f.w->currentGroup(), QStringLiteral("10E"));
}

void TestManifestWindows::summaryWindowFigures()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    QStringList shown;
    bool cancelHidden = false;
    f.script.act([&](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        QVERIFY(list);
        for (int i = 0; i < list->lstData()->count(); ++i)
            shown << list->lstData()->item(i)->text();
        cancelHidden = list->cmdCancel()->isHidden();
    });
    f.ui().Command1->click();
    QVERIFY(cancelHidden);
    QSqlQuery header = Database::exec(QStringLiteral("SELECT * FROM tblInManHeader WHERE car = ?"), {kCarA});
    QVERIFY(header.next());
    QCOMPARE(shown, ManifestSummary::lines(QStringLiteral("tblInmanHeader"), header.record()));
    const int group01 = int(shown.indexOf(QStringLiteral("Barang Import Untuk Diselesaikan di Kantor Pabean Setempat")));
    QCOMPARE(group01, 14);
    QCOMPARE(shown.mid(group01 + 1, 2),
             QStringList({"   - Jumlah BL/Pos    : 2", "   - Bruto            : 250 Kgm"}));
    QVERIFY(shown.contains(QStringLiteral("   - Jumlah BL/Pos    : 7")));  // recap group 03I
    QCOMPARE(shown.count(QStringLiteral("   - Jumlah BL/Pos    : 1")), 1);  // 08X
}

void TestManifestWindows::summaryWithoutManifest()
{
    Fixture f(ManifestEntryMode::Outward, QStringLiteral("AG1"), false);
    f.ui().Command1->click();
    QCOMPARE(f.lastPrompt(), QStringLiteral("Tidak ada data !"));
    QCOMPARE(f.script.last().kind, DialogRequest::MsgBox);
}

void TestManifestWindows::notesWindow()
{
    Fixture f(ManifestEntryMode::Outward);
    // Not queued: a queued manifest's notes wait for its answer.
    f.home.exec(QStringLiteral("UPDATE tblOutManHeader SET description = 'LAMA', status = '00'"));
    const QString notes = QStringLiteral("Muatan 'curah' O'Neil\nbaris dua");
    QString carShown;
    QString beforeEdit;
    f.script.act([&](QObject* window) {
        auto* memo = qobject_cast<frmManifest_memo*>(window);
        QVERIFY(memo);
        carShown = memo->widgets().lbl_car->text();
        auto* box = memo->widgets().txt_memo;
        QTest::keyClicks(box, QStringLiteral("XYZ"));
        beforeEdit = box->toPlainText();
        memo->widgets().cmd_edt->click();
        QVERIFY(memo->editing());
        box->setPlainText(notes);
        MarkBoxEdited(box);
        memo->widgets().cmd_sv->click();
        QVERIFY(!memo->editing());
        // Typed after the save and closed: not stored.
        box->setPlainText(QStringLiteral("hilang"));
        memo->widgets().cmd_ext->click();
        QCOMPARE(memo->car_memo.toInt(), 0);
    });
    f.ui().cmd_memo->click();
    QCOMPARE(carShown, kCarC);
    QCOMPARE(beforeEdit, QStringLiteral("LAMA"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT description FROM tblOutManHeader WHERE car = ?"), {kCarC}).toString(),
             notes);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE description IS NOT NULL")).toInt(), 0);
}

// Notes an older installation stored with CR LF, saved untouched, stay
// byte for byte; notes changed elsewhere since they were shown are not
// written over.
void TestManifestWindows::notesSavedOnlyWhenTyped()
{
    Fixture f(ManifestEntryMode::Outward);
    const QString stored = QStringLiteral("muatan\r\ncurah ");
    f.home.exec(QStringLiteral("UPDATE tblOutManHeader SET description = ?, status = '00' WHERE car = ?"), {stored, kCarC});
    const auto notes = [&f] {
        return f.home.scalar(QStringLiteral("SELECT description FROM tblOutManHeader WHERE car = ?"), {kCarC});
    };
    QStringList prompts;
    f.script.act([&](QObject* window) {
        auto* memo = qobject_cast<frmManifest_memo*>(window);
        QVERIFY(memo);
        auto* box = memo->widgets().txt_memo;
        memo->widgets().cmd_edt->click();
        memo->widgets().cmd_sv->click();
        QVERIFY(!memo->editing());
        QCOMPARE(notes().toString(), stored);
        // Changed elsewhere while typed into: refused, the typing kept.
        memo->widgets().cmd_edt->click();
        f.home.exec(QStringLiteral("UPDATE tblOutManHeader SET description = 'LAIN' WHERE car = ?"), {kCarC});
        box->setPlainText(QStringLiteral("BARU"));
        MarkBoxEdited(box);
        memo->widgets().cmd_sv->click();
        QVERIFY(memo->editing());
        QCOMPARE(box->toPlainText(), QStringLiteral("BARU"));
        memo->widgets().cmd_ext->click();
    });
    f.ui().cmd_memo->click();
    QVERIFY(f.script.prompts().last().startsWith(QStringLiteral("Catatan manifest ini telah diubah")));
    QCOMPARE(notes().toString(), QStringLiteral("LAIN"));
}

void TestManifestWindows::notesWithoutManifest()
{
    // No manifest on show: the error box.
    Fixture empty(ManifestEntryMode::Outward, QStringLiteral("AG1"), false);
    empty.ui().cmd_memo->click();
    QCOMPARE(empty.lastPrompt(), QStringLiteral("E r r o r ! "));
}

void TestManifestWindows::deleteFromToolbar()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    // No: nothing goes.
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::Delete);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), 6);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000001"));

    // Queued meanwhile by another window: kept, and said so.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02' WHERE car = ?"), {kCarA});
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.lastPrompt(), QStringLiteral("Data Tidak Bisa Dihapus"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {kCarA}).toInt(), 1);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000001"));

    // Yes on an editable manifest: every row of it goes, the last header shows.
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01' WHERE car = ?"), {kCarA});
    f.activate();
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), 0);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 1);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000002"));
    QCOMPARE(f.w->topRS(), f.w->rsHMan());

    // The manifest asked about goes while the question is open and the
    // window, told, stands on another one: "Ya" deletes nothing the clerk
    // was not asked about.
    const QString other = f.home.scalar(QStringLiteral("SELECT car FROM tblInManHeader")).toString();
    const QString third = other.left(other.size() - 6) + QStringLiteral("000003");
    f.home.exec(QStringLiteral("CREATE TEMP TABLE copiedHeader AS SELECT * FROM tblInManHeader"));
    f.home.exec(QStringLiteral("UPDATE copiedHeader SET car = ?"), {third});
    f.home.exec(QStringLiteral("INSERT INTO tblInManHeader SELECT * FROM copiedHeader"));
    f.activate();
    f.show(third);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000003"));
    f.script.clear();
    f.script.meanwhile([&f, third] {
        f.home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE car = ?"), {third});
        DocumentEvents::notify(ManifestFamily(), {third});
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    });
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.lastPrompt(), QStringLiteral("Data Tidak Bisa Dihapus"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {other}).toInt(), 1);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000002"));
}

// Another copy of the program changes a row of the manifest shown while the
// question of "Hapus" is open, its header untouched: the manifest is not
// deleted with rows the clerk was not asked about, and the clerk is told.
void TestManifestWindows::deleteKeepsAManifestWhoseRowsChangedDuringTheQuestion_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("pos's values changed") << "UPDATE tblInManDetil SET nmconsg = 'PT LAIN' WHERE car = ?";
    QTest::newRow("container row added")
        << "INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont) "
           "SELECT car, kdgrup, nopos, subpos, subsubpos, 'ABCU1234567' FROM tblInManDetil WHERE car = ? LIMIT 1";
}

void TestManifestWindows::deleteKeepsAManifestWhoseRowsChangedDuringTheQuestion()
{
    QFETCH(QString, elsewhere);
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    f.script.clear();
    f.script.meanwhile([&f, elsewhere] { f.home.exec(elsewhere, {kCarA}); });
    f.script.answer(MsgBoxResult::Yes);
    f.press(EditingButton::Delete);
    QCOMPARE(f.script.shown().first().prompt, QStringLiteral("Yakin akan menghapus data ?"));
    QCOMPARE(f.lastPrompt(), BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader WHERE car = ?"), {kCarA}).toInt(), 1);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), 6);
    QCOMPARE(f.ui().txtNoaju->text(), QStringLiteral("000001"));
}

// A second entry window removes a pos of the manifest shown here: the header
// totals it recounted stay when this window's header is saved untouched.
void TestManifestWindows::headerSaveKeepsTotalsRecountedElsewhere()
{
    Fixture f(ManifestEntryMode::Inward);
    f.show(kCarA);
    const QString totals = QStringLiteral("SELECT hjmlbl || '/' || hjmlkemas || '/' || hbruto || '/' || hvolume || '/' || hjmlcont "
                                          "FROM tblInManHeader WHERE car = ?");
    const QString before = f.home.scalar(totals, {kCarA}).toString();
    const ManifestTables tables = ManifestTables::of(ManifestDirection::Inward);
    QCOMPARE(ManifestPos::DelPos(tables, {kCarA, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("00"),
                                          QStringLiteral("00")}),
             ManifestPos::DeleteResult::Deleted);
    const QString recounted = f.home.scalar(totals, {kCarA}).toString();
    QVERIFY2(recounted != before, qPrintable(before + u' ' + recounted));
    f.press(EditingButton::Edit);
    QVERIFY(f.w->holdsTypedInput());
    f.script.answer(MsgBoxResult::OK).answer(MsgBoxResult::OK).answer(MsgBoxResult::OK);
    f.press(EditingButton::Save);
    QVERIFY2(!f.w->holdsTypedInput(), qPrintable(f.script.prompts().join(u'|')));
    QCOMPARE(f.home.scalar(totals, {kCarA}).toString(), recounted);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCarA}).toInt(), 5);
}

void TestManifestWindows::newFromRkspAndUsedQuestion()
{
    Fixture f(ManifestEntryMode::Inward);
    const QString rksp = QStringLiteral("040300XYZ78920110314000123");
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdkpbc, nmkapal) VALUES (?, '781', '040300', 'KM RKSP')"),
                {rksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba) VALUES (?, '1', '2011-03-16')"), {rksp});
    WriteSetting(8, QStringLiteral("000041"));
    auto choose = [](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        QCOMPARE(list->windowTitle(), QStringLiteral("Pilih data RKSP yang akan dibuat Manifestnya."));
        list->lstData()->setCurrentRow(0);
        list->cmdOK()->click();
    };
    const QString car = QStringLiteral("040300XYZ789") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    f.script.act(choose);
    f.press(EditingButton::LoadRksp);
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT carrksp FROM tblInManHeader WHERE car = ?"), {car + "000042"}).toString(), rksp);
    QCOMPARE(f.ui().txtNmAngk->text(), QStringLiteral("KM RKSP"));
    QVERIFY(!f.w->blnAdd);

    // Used now: the question; No writes nothing, Yes takes the installation's registration.
    f.script.clear();
    f.script.act(choose).answer(MsgBoxResult::No);
    f.press(EditingButton::LoadRksp);
    QCOMPARE(f.lastPrompt(), QStringLiteral("RKSP anda sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"));
    QCOMPARE(ReadSetting(8), QStringLiteral("000042"));
    QVERIFY(!f.w->blnAdd);
    f.script.act(choose).answer(MsgBoxResult::Yes);
    f.press(EditingButton::LoadRksp);
    QCOMPARE(ReadSetting(8), QStringLiteral("000043"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT carrksp FROM tblInManHeader WHERE car = ?"),
                           {QStringLiteral("040300ABC123") + car.mid(12) + "000043"}).toString(), rksp);
    QCOMPARE(f.ui().txtsts->text(), QStringLiteral("EDIT"));

    // A list closed without a choice ends the adding too: the group labels
    // open their pages again.
    f.script.act([](QObject* window) { qobject_cast<frmList*>(window)->close(); });
    f.press(EditingButton::LoadRksp);
    QVERIFY(!f.w->blnAdd);
    f.script.clear();
    f.clickLabel(f.ui().lblI01I);
    QVERIFY(!f.script.prompts().contains(kRefused));
    QCOMPARE(f.w->indexMan(), 1);
    // The new header takes its first pos.
    f.press(EditingButton::New);
    QVERIFY(!f.script.prompts().contains(QStringLiteral("Data Tidak Bisa Diubah!")));
    QVERIFY(f.w->blnAdd);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));
}

// An RKSP of an older database whose CAR is not 26 characters: its line's
// first 26 characters are no CAR (they lose a character or take the blank
// after it), and "loadrksp" told the RKSP not found. The line keeps its CAR:
// the clerk is told the CAR is no manifest's base, nothing is written and
// the counter stays.
void TestManifestWindows::newFromRkspOfACarOfAnotherLengthToldItsReason_data()
{
    QTest::addColumn<QString>("rksp");
    QTest::newRow("25 characters") << QStringLiteral("040300XYZ7892011031400012");
    QTest::newRow("27 characters") << QStringLiteral("040300XYZ789201103140001234");
}

void TestManifestWindows::newFromRkspOfACarOfAnotherLengthToldItsReason()
{
    QFETCH(QString, rksp);
    Fixture f(ManifestEntryMode::Inward);
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdkpbc, nmkapal) VALUES (?, '781', '040300', 'KM RKSP')"),
                {rksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba) VALUES (?, '1', '2011-03-16')"), {rksp});
    WriteSetting(8, QStringLiteral("000041"));
    const int headers = f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt();
    f.script.act([](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        list->lstData()->setCurrentRow(0);
        list->cmdOK()->click();
    });
    f.press(EditingButton::LoadRksp);
    QCOMPARE(f.lastPrompt(), QStringLiteral("Nomor CAR tidak dapat dibuat: CAR RKSP %1 tidak 26 karakter (kode kantor pabean 6, nomor "
                                                 "registrasi agen 6, tanggal 8, nomor 6).")
                                  .arg(rksp));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), headers);
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
}

// The clerk answers Yes to the RKSP in use while another copy deletes the
// manifest that used it: the number is made as for an RKSP no manifest uses,
// with the RKSP's own registration number.
void TestManifestWindows::newFromRkspNumberedByItsUseAfterTheQuestion()
{
    Fixture f(ManifestEntryMode::Inward);
    const QString rksp = QStringLiteral("040300XYZ78920110314000123");
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdkpbc, nmkapal) VALUES (?, '781', '040300', 'KM RKSP')"),
                {rksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba) VALUES (?, '1', '2011-03-16')"), {rksp});
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET carrksp = ? WHERE car = ?"), {rksp, kCarA});
    WriteSetting(8, QStringLiteral("000041"));
    f.script.act([](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        list->lstData()->setCurrentRow(0);
        list->cmdOK()->click();
    });
    f.script.meanwhile([&f] {
        f.home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE car = ?"), {kCarA});
    }).answer(MsgBoxResult::Yes);
    f.press(EditingButton::LoadRksp);
    QCOMPARE(f.lastPrompt(), QStringLiteral("RKSP anda sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"));
    const QString car = QStringLiteral("040300XYZ789") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + "000042";
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT carrksp FROM tblInManHeader WHERE car = ?"), {car}).toString(), rksp);
}

// A manifest of an older database names its RKSP with blanks around the
// number: the RKSP is in use all the same, so "loadrksp" asks before it
// makes a second manifest of it, and "Tidak" writes nothing.
void TestManifestWindows::newFromRkspStoredWithBlanksIsAskedAbout_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("blank after") << QStringLiteral("040300XYZ78920110314000123 ");
    QTest::newRow("blank before") << QStringLiteral(" 040300XYZ78920110314000123");
}

void TestManifestWindows::newFromRkspStoredWithBlanksIsAskedAbout()
{
    QFETCH(QString, stored);
    Fixture f(ManifestEntryMode::Inward);
    const QString rksp = QStringLiteral("040300XYZ78920110314000123");
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdkpbc, nmkapal) VALUES (?, '781', '040300', 'KM RKSP')"),
                {rksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba) VALUES (?, '1', '2011-03-16')"), {rksp});
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET carrksp = ? WHERE car = ?"), {stored, kCarA});
    WriteSetting(8, QStringLiteral("000041"));
    const int headers = f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt();
    f.script.act([](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        list->lstData()->setCurrentRow(0);
        list->cmdOK()->click();
    });
    f.script.answer(MsgBoxResult::No);
    f.press(EditingButton::LoadRksp);
    QCOMPARE(f.lastPrompt(), QStringLiteral("RKSP anda sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"));
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), headers);
    QCOMPARE(ReadSetting(8), QStringLiteral("000041"));
}

// An RKSP with two arrivals shows a line for each, alike in the RKSP's
// number; the second line chosen by keyboard (a click on the first, Down,
// Enter) makes the header from the second arrival: its voyage and BC 1.0.
void TestManifestWindows::newFromRkspTakesTheArrivalChosen()
{
    Fixture f(ManifestEntryMode::Inward);
    const QString rksp = QStringLiteral("040300XYZ78920110314000123");
    f.home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, kddok, kdkpbc, nmkapal) VALUES (?, '781', '040300', 'KM RKSP')"),
                {rksp});
    f.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgtiba, nobc, tgbc, novoy) VALUES "
                               "(?, '1', '2011-03-16', '000111', '2011-03-15', 'V1'), "
                               "(?, '2', '2011-03-20', '000222', '2011-03-19', 'V2')"),
                {rksp, rksp});
    WriteSetting(8, QStringLiteral("000041"));
    QString chosenLine;
    f.script.act([&chosenLine](QObject* window) {
        auto* list = qobject_cast<frmList*>(window);
        QVERIFY(list);
        list->show();
        QListWidget* lines = list->lstData();
        QCOMPARE(lines->count(), 2);
        QApplication::setActiveWindow(list);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(0)).center());
        QCOMPARE(lines->currentRow(), 0);
        QTest::keyClick(lines, Qt::Key_Down);
        chosenLine = lines->currentItem()->text();
        QTest::keyClick(lines, Qt::Key_Return);
    });
    f.press(EditingButton::LoadRksp);
    QVERIFY2(chosenLine.contains(QStringLiteral("000222")), qPrintable(chosenLine));
    const QString car = QStringLiteral("040300XYZ789") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + "000042";
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT carrksp || '|' || nobc10 || '|' || tgbc10 || '|' || novoy FROM tblInManHeader "
                                          "WHERE car = ?"),
                           {car})
                 .toString(),
             rksp + QStringLiteral("|000222|19/03/2011|V2"));
}

namespace {
// The manifest window as the program shows it: in the MDI area of a main
// window with its toolbars, beside other child windows, on the pos page of
// manifest A, with no stand-in for the window in front.
struct MdiFixture
{
    TestHome home;
    TestMainWindow main;
    QMdiArea* area = main.area;
    frmManifest* w = nullptr;

    MdiFixture()
    {
        home.addSettingsRow(QStringLiteral("AG1"));
        SessionCarryOver::instance().var_mKdagen = QStringLiteral("AG1");
        addManifests(home);
        MainToolbar::install(&main);
        registerManifestWindows();
        registerManifestCheckWindows();
        WindowRegistry::instance().registerWindow(QStringLiteral("frmOther"),
                                                  [](QWidget* parent) { return new QWidget(parent); });
        main.resize(1200, 900);
        main.show();
        QApplication::setActiveWindow(&main);
    }
    ~MdiFixture()
    {
        SessionCarryOver::instance().var_mKdagen.clear();
        WindowRegistry::instance().reset();
    }
    // The manifest window's boxes, labels and buttons by their names.
    const Ui::frmManifest& ui() const { return w->widgets(); }
    bool open()
    {
        WindowRegistry& registry = WindowRegistry::instance();
        registry.load(QStringLiteral("frmManifest"), QVariant::fromValue(ManifestEntryMode::Inward));
        w = qobject_cast<frmManifest*>(registry.show(QStringLiteral("frmManifest"), true));
        if (!w)
            return false;
        w->showManifest(kCarA);
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w->widgets().lblI01I, &click);
        return w->indexMan() == 1;
    }
    // The main window comes to the front again (after a box or another program).
    void frontAgain()
    {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main, &e);
    }
};
}

// Whatever window is in front and however often the main window comes back
// to the front, activation never shows a box, and the HS window's own
// message is the one that shows.
void TestManifestWindows::activationNeverAsks()
{
    MdiFixture f;
    WindowRegistry& registry = WindowRegistry::instance();
    DialogScript script;
    // The manifest window opens after another child window closed.
    QVERIFY(registry.show(QStringLiteral("frmOther"), true)->close());
    QVERIFY(f.open());
    QCOMPARE(registry.activeChild(), static_cast<QWidget*>(f.w));

    // Another child window in front, the main window activated again and again.
    registry.show(QStringLiteral("frmOther"), true);
    for (int i = 0; i < 3; ++i)
        f.frontAgain();
    QCOMPARE(script.prompts(), QStringList());

    // The HS window over the pos: an unknown code gives its own message, once.
    f.ui().cmd_hs->click();
    auto* hs = qobject_cast<frmman_hs_cld*>(registry.window(QStringLiteral("frmman_hs_cld")));
    QVERIFY(hs && hs->isVisible());
    QCOMPARE(registry.activeChild(), hs);
    // Over its codes, the car of the pos the entry window shows.
    QVERIFY(!f.w->rsDMan()->text(QStringLiteral("car")).trimmed().isEmpty());
    QCOMPARE(hs->widgets().lbl_hs->text(), f.w->rsDMan()->text(QStringLiteral("car")).trimmed());
    hs->widgets().txt_hs_0->setText(QStringLiteral("99999999"));
    MarkBoxEdited(hs->widgets().txt_hs_0);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(hs->widgets().txt_hs_0, &out);
    f.frontAgain();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("HS No tidak terdaftar . ")});

    // Back to the manifest window (the unknown code given up first, or the
    // close would ask): its browse state is put on the toolbars without a word.
    hs->widgets().Command2->click();
    QVERIFY(hs->close());
    f.area->setActiveSubWindow(ChildFormFrame(f.w));
    f.frontAgain();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("HS No tidak terdaftar . ")});
    QVERIFY(EditMode::instance().button(EditingButton::New)->isEnabled());
    QVERIFY(!EditMode::instance().button(EditingButton::Save)->isEnabled());
}

// F1 in the HS window's code box: the chosen code and its description go
// into the HS window's own boxes.
void TestManifestWindows::hsCodeFromTheF1List()
{
    MdiFixture f;
    DialogScript script;
    f.home.exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('8471300000', 'LAPTOP COMPUTERS'), "
                               "('0101', 'KUDA')"));
    QVERIFY(f.open());
    f.ui().cmd_hs->click();
    auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
    QVERIFY(hs);
    script.act([](QObject* window) {
        auto* list = qobject_cast<frmListView*>(window);
        QVERIFY(list && list->selectKey(QStringLiteral("8471300000")));
        list->Keynya = list->currentText(0);
    });
    auto* code = hs->widgets().txt_hs_0;
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(code, &f1);
    QCOMPARE(code->text(), QStringLiteral("8471300000"));
    QCOMPARE(hs->widgets().txt_hs_m->toPlainText(), QStringLiteral("LAPTOP COMPUTERS"));
    QCOMPARE(script.count(), 1);  // the list, and no message
    QCOMPARE(script.last().kind, DialogRequest::Modal);
    hs->close();
}

// The HS codes of a pos are neither added nor removed while the manifest's
// file waits in the gateway's outbox.
void TestManifestWindows::hsCodesKeptWhileAtGateway()
{
    MdiFixture f;
    DialogScript script;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {kCarA});
    f.home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                               "VALUES (?, '01I', '0001', '00', '00', '0101', 'KUDA')"),
                {kCarA});
    QVERIFY(f.open());
    f.ui().cmd_hs->click();
    auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
    QVERIFY(hs);
    const auto codes = [&f] { return f.home.scalar(QStringLiteral("SELECT group_concat(hs) FROM tblInManHS")).toString(); };
    ManifestChange::setWaitingAtGateway([](const QString& car, bool inward) { return inward && car == kCarA; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    hs->widgets().txt_hs_0->setText(QStringLiteral("8471300000"));
    hs->widgets().txt_hs_m->setPlainText(QStringLiteral("LAPTOP"));
    script.clear();
    hs->widgets().cmd_isi->click();
    QVERIFY(script.prompts().join(u'|').contains(QStringLiteral("masih menunggu di outbox")));
    QCOMPARE(codes(), QStringLiteral("0101"));
    QCOMPARE(hs->widgets().txt_hs_0->text(), QStringLiteral("8471300000"));
    hs->close();
}

// The HS window opened on a pos whose B/L another window then moves (a
// renumbering, a split): a code saved after that goes to no other B/L, nor
// to another row that came under the pos's number with the same B/L.
void TestManifestWindows::hsCodeAddedUnderAPosMovedIsRefused_data()
{
    QTest::addColumn<bool>("sameBl");
    QTest::newRow("another B/L under the number") << false;
    QTest::newRow("another row of the same B/L under the number") << true;
}

void TestManifestWindows::hsCodeAddedUnderAPosMovedIsRefused()
{
    QFETCH(bool, sameBl);
    MdiFixture f;
    DialogScript script;
    f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {kCarA});
    QVERIFY(f.open());
    const QString nopos = f.w->rsDMan()->text(QStringLiteral("nopos")).trimmed();
    const QString bl = f.w->rsDMan()->text(QStringLiteral("nobl")).trimmed();
    f.ui().cmd_hs->click();
    auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
    QVERIFY(hs);
    if (sameBl) {
        const Recordset* shown = f.w->rsDMan();
        const QVariantList key{kCarA, shown->text(QStringLiteral("kdgrup")), nopos, shown->text(QStringLiteral("subpos")),
                               shown->text(QStringLiteral("subsubpos"))};
        f.home.exec(QStringLiteral("UPDATE tblInManDetil SET nopos = '9999' WHERE car = ? AND nopos = ?"), {kCarA, nopos});
        f.home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    key + QVariantList{bl});
    } else {
        f.home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = 'HBL9' WHERE car = ? AND nopos = ?"), {kCarA, nopos});
    }
    hs->widgets().txt_hs_0->setText(QStringLiteral("8471300000"));
    hs->widgets().txt_hs_m->setPlainText(QStringLiteral("LAPTOP"));
    MarkBoxEdited(hs->widgets().txt_hs_0);
    MarkBoxEdited(hs->widgets().txt_hs_m);
    script.clear();
    hs->widgets().cmd_isi->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Pos %1 (B/L %2) sudah tidak ada atau sudah diubah di tempat lain. "
                                        "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi.")
                             .arg(nopos, bl)});
    QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHS WHERE hs = '8471300000'")).toInt(), 0);
    QCOMPARE(hs->widgets().txt_hs_0->text(), QStringLiteral("8471300000"));
    hs->close();
}

// "Cek" finds a manifest without any HS row incomplete: removing the last
// one (Delete in the list, answered Yes) takes a READY manifest back to EDIT;
// a row removed while another stays, or at another status, changes no status.
// A message queued while the question waits keeps the row: the status is
// read again after the answer.
void TestManifestWindows::lastHsCodeRemovedTakesReadyBackToEdit()
{
    const struct
    {
        const char* status;
        int rows;
        const char* after;
        const char* meanwhile;
    } cases[] = {{"01", 1, "00|0", nullptr},  {"01", 2, "01|-1", nullptr}, {"00", 1, "00|-1", nullptr},
                 {"21", 1, "21|-1", nullptr}, {"01", 1, "02|-1", "02"},    {"21", 1, "03|-1", "03"}};
    for (const auto& c : cases) {
        MdiFixture f;
        DialogScript script;
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ?, lengkap = -1 WHERE car = ?"),
                    {QLatin1String(c.status), kCarA});
        QVERIFY(f.open());
        const QString nopos = f.w->rsDMan()->text(QStringLiteral("nopos")).trimmed();
        f.home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                                   "VALUES (?, '01I', ?, '00', '00', '0101', 'KUDA')"),
                    {kCarA, nopos});
        if (c.rows == 2)
            f.home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) "
                                       "VALUES (?, '01I', '9999', '0102', 'SAPI')"),
                        {kCarA});
        f.ui().cmd_hs->click();
        auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hs);
        auto* list = hs->widgets().lst_hs;
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        script.clear();
        if (c.meanwhile)
            script.meanwhile([&f, &c] {
                f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = ? WHERE car = ?"),
                            {QLatin1String(c.meanwhile), kCarA});
            });
        script.answer(MsgBoxResult::Yes);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &del);
        QStringList told{QStringLiteral("Hapus HS Code ? 0101")};
        if (c.meanwhile)
            told << QStringLiteral("Cek Status !");
        QCOMPARE(script.prompts(), told);
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHS WHERE hs = '0101'")).toInt(),
                 c.meanwhile ? 1 : 0);
        QCOMPARE(f.home.scalar(QStringLiteral("SELECT status || '|' || lengkap FROM tblInManHeader WHERE car = ?"), {kCarA})
                     .toString(),
                 QLatin1String(c.after));
        hs->close();
    }
}

// An HS line of the list, removed after the question: only while its row
// is still the line shown. Deleted elsewhere, its key can go to the next row
// added (another manifest's code); its code changed elsewhere, it is another
// line. Either way that row stays and the clerk is told.
void TestManifestWindows::hsLineRemovedOnlyWhileItsRowIsTheOneShown()
{
    const struct
    {
        const char* name;
        const char* meanwhile;
        const char* told;
    } cases[] = {
        {"key taken by another manifest's code",
         "DELETE FROM tblInManHS WHERE hs = '0101'; "
         "INSERT INTO tblInManHS (car, kdgrup, pos, hs, description) VALUES ('%1', '01I', '0001', '8471', 'LAPTOP')",
         "Kode HS ini sudah tidak ada; tidak dihapus."},
        {"code changed elsewhere", "UPDATE tblInManHS SET hs = '8471', description = 'LAPTOP' WHERE hs = '0101'",
         "Kode HS ini telah diubah di tempat lain sejak ditampilkan; tidak dihapus."},
    };
    for (const auto& c : cases) {
        MdiFixture f;
        DialogScript script;
        f.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '00' WHERE car = ?"), {kCarA});
        QVERIFY(f.open());
        const QString nopos = f.w->rsDMan()->text(QStringLiteral("nopos")).trimmed();
        f.home.exec(QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                                   "VALUES (?, '01I', ?, '00', '00', '0101', 'KUDA')"),
                    {kCarA, nopos});
        f.ui().cmd_hs->click();
        auto* hs = qobject_cast<frmman_hs_cld*>(WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld")));
        QVERIFY(hs);
        auto* list = hs->widgets().lst_hs;
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        script.clear();
        script.meanwhile([&f, &c] {
            for (const QString& statement : QString::fromLatin1(c.meanwhile).split(QStringLiteral("; ")))
                f.home.exec(QString(statement).replace(QStringLiteral("%1"), kCarB));
        });
        script.answer(MsgBoxResult::Yes);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &del);
        QCOMPARE(script.prompts(), (QStringList{QStringLiteral("Hapus HS Code ? 0101"), QLatin1String(c.told)}));
        QVERIFY2(f.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHS WHERE hs = '8471'")).toInt() == 1, c.name);
        hs->close();
    }
}

// Enter on the pos page moves from box to box, the window being a child
// window of the main window.
void TestManifestWindows::enterOnThePosPage()
{
    MdiFixture f;
    InstallKeyboardRules();
    DialogScript script;
    QVERIFY(f.open());
    QVERIFY(QTest::qWaitForWindowActive(&f.main));
    EditDispatch::EditingButtonClick(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    auto* bl = f.ui().txtNoBL;
    bl->setFocus();
    QCOMPARE(QApplication::focusWidget(), bl);
    bl->selectAll();
    QTest::keyClicks(bl, QStringLiteral("BLSIN0001"));
    QTest::keyClick(bl, Qt::Key_Return);
    QWidget* next = QApplication::focusWidget();
    QVERIFY(next && next != bl);
    QCOMPARE(bl->text(), QStringLiteral("BLSIN0001"));
    QTest::keyClick(next, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != next);
    QCOMPARE(bl->text(), QStringLiteral("BLSIN0001"));
    EditDispatch::EditingButtonClick(EditingButton::Cancel);
}

// Moving through the pos list with the keyboard shows the pos of the row
// the list shows chosen, as a click does; while a pos is being edited the
// move is refused once and the list goes back to the pos on the page.
void TestManifestWindows::arrowsInThePosListChooseThePos()
{
    MdiFixture f;
    InstallKeyboardRules();
    DialogScript script;
    QVERIFY(f.open());
    QVERIFY(QTest::qWaitForWindowActive(&f.main));
    auto* list = f.ui().lvPos;
    list->setFocus();
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0001"));

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QTRY_COMPARE(f.w->rsDMan()->AbsolutePosition(), 1);
    QCOMPARE(f.ui().txtsubpos->text(), QStringLiteral("01"));
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(list->currentIndex().row(), 2);
    QTRY_COMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    QCOMPARE(f.ui().txtsubpos->text(), QStringLiteral("00"));
    QVERIFY(script.prompts().isEmpty());

    EditDispatch::EditingButtonClick(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QTRY_COMPARE(script.prompts(), QStringList{kRefused});
    QCOMPARE(f.w->rsDMan()->AbsolutePosition(), 2);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    EditDispatch::EditingButtonClick(EditingButton::Cancel);
}

// The pos shown here is renumbered by a second entry window (the pos before
// it removed): "Simpan" with nothing typed writes none of the rows.
void TestManifestWindows::posSavedUntouchedAfterRenumberingElsewhere()
{
    MdiFixture f;
    InstallKeyboardRules();
    DialogScript script;
    QVERIFY(f.open());
    QVERIFY(QTest::qWaitForWindowActive(&f.main));
    auto* list = f.ui().lvPos;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(f.ui().txtnopos->text(), QStringLiteral("0002"));
    const QString rows = QStringLiteral("SELECT group_concat(id || ':' || nopos || ':' || subpos || ':' || nobl || ':' || "
                                        "ifnull(jmlkemas, '') || ':' || ifnull(bruto, ''), '|') FROM "
                                        "(SELECT * FROM tblInManDetil WHERE car = ? ORDER BY id)");
    EditDispatch::EditingButtonClick(EditingButton::Edit);
    QVERIFY(f.w->blnEdit);
    const ManifestTables tables = ManifestTables::of(ManifestDirection::Inward);
    QCOMPARE(ManifestPos::DelPos(tables, {kCarA, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("00"),
                                          QStringLiteral("00")}),
             ManifestPos::DeleteResult::Deleted);
    const QString stored = f.home.scalar(rows, {kCarA}).toString();
    for (int i = 0; i < 4; ++i)
        script.answer(MsgBoxResult::OK);
    EditDispatch::EditingButtonClick(EditingButton::Save);
    QCOMPARE(f.home.scalar(rows, {kCarA}).toString(), stored);
    QVERIFY2(!script.prompts().isEmpty() && script.prompts().last().startsWith(QStringLiteral("Data Pos ini sudah berubah")),
             qPrintable(script.prompts().join(u'|')));
    if (f.w->blnEdit)
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
}

QTEST_MAIN(TestManifestWindows)
#include "test_manifest_windows.moc"
