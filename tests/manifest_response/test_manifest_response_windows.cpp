// The windows of manifest messages and responses, offscreen through the
// dialog seam: the cancel of queued messages, the captions and lists of the
// message windows, the response browser's lines and the general responses.
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/shownchecks.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/workguard.h"
#include "guitest.h"
#include "common/windows/frma_bar.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/kaverror.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "edi/comm/commrun.h"
#include "edi/exchange/queuerows.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/ui_frmflatmanf.h"
#include "manifest/message/manifestcomm.h"
#include "manifest/message/frmflatmanfperubahan.h"
#include "manifest/message/ui_frmflatmanfperubahan.h"
#include "manifest/message/frmresumum.h"
#include "manifest/message/ui_frmresumum.h"
#include "manifest/message/frmshowrespon.h"
#include "manifest/message/ui_frmshowrespon.h"
#include "manifest/message/frmstatusdokumen.h"
#include "manifest/message/ui_frmstatusdokumen.h"
#include "manifest/message/manifestresponseprint.h"
#include "manifest/message/manifestresponseregister.h"
#include "manifest/message/resmanifreader.h"
#include "manifest/record/manifestchange.h"
#include "manifest/detail/manifestsplit.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/record/manifestmode.h"
#include "manifestfixture.h"
#include "platform/database.h"
#include "testhome.h"
#include "othercopyprocess.h"
#include "reports/reportpreview.h"
#include "reports/ui_reportpreview.h"

#include <QLineEdit>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QLabel>
#include <QSqlQuery>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using ManifestFixture::kCarA;
using ManifestFixture::kCarB;
using ManifestFixture::kCarC;

namespace {
// The lines of a list, whether it holds its items or reads them from a model.
QStringList lines(const QAbstractItemView* l)
{
    QStringList out;
    QAbstractItemModel* m = l ? l->model() : nullptr;
    for (int i = 0; m && i < m->rowCount(); ++i)
        out << m->index(i, 0).data().toString();
    return out;
}

void select(QAbstractItemView* l, int row)
{
    QVERIFY(l && l->model() && row < l->model()->rowCount());
    const QModelIndex index = l->model()->index(row, 0);
    l->setCurrentIndex(index);
    l->selectionModel()->select(index, QItemSelectionModel::Select);
}

void click(QAbstractItemView* l, int row)
{
    select(l, row);
    Q_EMIT l->clicked(l->model()->index(row, 0));
}

QString status(TestHome& home, const QString& table, const QString& car)
{
    return home.scalar(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(table), {car}).toString();
}

// Manifest A complete and READY, its agent and its office's trading partner
// known, and the stand-in translator (kind 1) installed in the home.
bool readyForMessages(TestHome& home)
{
    ManifestFixture::addManifests(home);
    home.addSettingsRow();
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01', lengkap = -1 WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'EDI001')"));
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, pemberitahu) VALUES ('AG1', 'PT AGEN SATU', 'BUDI')"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '1' WHERE code = '004'"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '0' WHERE code = '006'"));
    LoadConfigMarks();
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), home.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// Has the original inward message of manifest A built and queued through
// the message window and the builder the program registers.
void buildThroughWindow(TestHome& home, DialogScript& script)
{
    registerManifestResponses();
    FrmFlatmanf w;
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
    select(w.widgets().ListInManhReady, 0);
    script.answer(MsgBoxResult::Yes);
    w.Proses();
    QVERIFY(QFile::exists(home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"))));
    QCOMPARE(script.last().prompt, QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
    QCOMPARE(script.last().title, MsgTitle());
    // Queued: no longer offered for an original message.
    QVERIFY(lines(w.widgets().ListInManhReady).isEmpty());
}
// Manifest A's acceptance (BC 1.1 000777) read from the program folder, as
// the communication run reads a response that arrived.
void acceptanceOfAArrives(TestHome& home)
{
    const QString path = home.file(QStringLiteral("RESMANIF.FLT"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/RESMANIF_accept21.FLT"), path));
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(ResManifReader::ReadFile(path).ok);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestManifestResponseWindows : public WindowTest
{
    Q_OBJECT

private slots:
    void statusWindow_cancelKeepsRowDataAndResetsItsHeader();
    void statusWindow_cancelTakesTheChosenRowOfASharedReference();
    void statusWindow_cancelTakesTheChosenOfTwoRowsAlike();
    void statusWindow_cancelRefusedWithoutTranslatorFolder_data();
    void statusWindow_cancelRefusedWithoutTranslatorFolder();
    void statusWindow_statusModeListsAll();
    void statusWindow_responseBeforeTheAnswerCancelsNothing();
    void statusWindow_byKeyboardBesideTheOtherCopysCancel_data();
    void statusWindow_byKeyboardBesideTheOtherCopysCancel();
    void captions_data();
    void captions();
    void menuItemsOpenTheirMessage_data();
    void menuItemsOpenTheirMessage();
    void flatmanf_listsAndBuilds();
    void perubahan_posListAndProses();
    void messageWindowsTakeTheCarListed_data();
    void messageWindowsTakeTheCarListed();
    void browserListsTheResponsesOfTheCarListed();
    void perubahan_buildLetsNoOtherWorkStart();
    void perubahan_buildsTheHighlightedManifestAndPos();
    void perubahan_keyboardAloneChoosesTheManifest();
    void perubahan_byKeyboardBesideTheOtherCopysSplit_data();
    void perubahan_byKeyboardBesideTheOtherCopysSplit();
    void perubahan_posRenumberedSinceListedIsRefused_data();
    void perubahan_posRenumberedSinceListedIsRefused();
    void perubahan_posChangedAfterTheWindowsCheckIsRefusedByTheBuilder_data();
    void perubahan_posChangedAfterTheWindowsCheckIsRefusedByTheBuilder();
    void pecahPos_offersSplitPosAndAsksForTheDisketteFile();
    void pecahPos_partOfAPosStoredBlankCarriesThatPartAlone();
    void flatmanf_buildsAndQueuesTheRealMessage();
    void flatmanf_answerAfterTheManifestMovedOnBuildsNothing_data();
    void flatmanf_answerAfterTheManifestMovedOnBuildsNothing();
    void endToEnd_queuedManifestGetsItsBc11();
    void browser_linesAndPrintPositions();
    void browser_gatewayClientReadsTheGatewaysResponses();
    void browser_listsTheHighlightedManifestsResponses();
    void browser_printsTheChosenResponseWhateverItsLineHolds();
    void generalResponses();
    void escapeClosesTheMessageWindows_data();
    void escapeClosesTheMessageWindows();
    void captionBoxesHandTheFocusToTheirLists_data();
    void captionBoxesHandTheFocusToTheirLists();
    void buildShowsProgressAndRestores_data();
    void buildShowsProgressAndRestores();
    void whileTheOtherCopyHoldsAWrite_data();
    void whileTheOtherCopyHoldsAWrite();
    void flatmanf_manifestChangedJustBeforeItsQueueIsNotQueued();
    void manifestChangedWhileAskedIsNotSent_data();
    void manifestChangedWhileAskedIsNotSent();
    void cancelledChangeOfARegisteredManifestKeepsItRegistered();
};

namespace {
// The manifests, the settings and the customs office's partner row a cancel
// in the status window needs, with no translator run.
void addCancelHome(TestHome& home)
{
    ManifestFixture::addManifests(home);
    home.addSettingsRow();
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '3' WHERE code = '004'"));
    LoadConfigMarks();
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', 'KPPBC TPK', 'X1')"));
}
}  // namespace

void TestManifestResponseWindows::statusWindow_cancelKeepsRowDataAndResetsItsHeader()
{
    TestHome home;
    addCancelHome(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21' WHERE car = ?"), {kCarA});
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, "
                                       "jamproses, status, kdgrup, nopos) VALUES (?, ?, ?, '040300', ?, ?, ?, ?, '', '0000')");
    home.exec(row, {kCarA, "Perubahan", "IN", "SNRF000010", "20240301", "0900", "02"});
    // Another installation stored the kind and direction in small letters
    // between blanks: the line shows them as the row means them.
    home.exec(row, {kCarC, " original", " out ", "SNRF00002", "20240302", "1015", "02"});
    home.exec(row, {kCarB, "Original", "IN", "SNRF00003", "20240303", "1100", "04"});

    DialogScript script;
    FrmStatusDokumen w;
    const auto& ui = w.widgets();
    w.openedByMenu(int(FrmStatusDokumen::Job::Unqueue));
    QVERIFY(w.cancelMode());
    QVERIFY(!ui.cmdbataledi->isHidden());
    // Only the queued rows; a ten-character reference runs into the date.
    QCOMPARE(lines(w.widgets().ListStatusDokumen),
             QStringList({QStringLiteral("IM Perubahan000001 01/03/2024 040300 SNRF00001020240301,09:00   QUEUED"),
                          QStringLiteral("OM original 000003 03/03/2024 040300 SNRF00002 20240302,10:15   QUEUED")}));

    // The button asks first; No cancels nothing.
    select(w.widgets().ListStatusDokumen, 1);
    script.answer(MsgBoxResult::No);
    w.CancelByButton();
    QCOMPARE(script.last().prompt, QStringLiteral("Cancel Manifes Document?"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStatusKom")).toInt(), 3);

    script.clear();
    script.answer(MsgBoxResult::Yes);
    w.CancelByButton();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Cancel Manifes Document?"),
                                            QStringLiteral("Pembatalan Status Queued berhasil")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStatusKom WHERE snrf = 'SNRF00002'")).toInt(), 0);
    QCOMPARE(status(home, QStringLiteral("tblOutManHeader"), kCarC), QStringLiteral("01"));
    QCOMPARE(lines(w.widgets().ListStatusDokumen).size(), 1);

    // A double click cancels without asking, by the row's own reference; the
    // change message of a registered manifest leaves its BC 1.1 status.
    script.clear();
    select(w.widgets().ListStatusDokumen, 0);
    w.CancelSelectedMessage();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Pembatalan Status Queued berhasil")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStatusKom WHERE snrf = 'SNRF000010'")).toInt(), 0);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("21"));
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarB), QStringLiteral("01"));
    QVERIFY(lines(w.widgets().ListStatusDokumen).isEmpty());
}

// Two installations' translators number their messages apart: a manifest
// queued here and another queued at the gateway can hold one reference.
// The cancel takes the row chosen, with its manifest and direction; the
// other manifest keeps its queued row and its header.
void TestManifestResponseWindows::statusWindow_cancelTakesTheChosenRowOfASharedReference()
{
    TestHome home;
    addCancelHome(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02' WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblOutManHeader SET status = '02' WHERE car = ?"), {kCarC});
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, "
                                       "jamproses, status, kdgrup, nopos) VALUES (?, 'Original', ?, '040300', 'SNRF00007', "
                                       "?, '0900', '02', '', '0000')");
    home.exec(row, {kCarA, "IN", "20240301"});
    home.exec(row, {kCarC, "OUT", "20240302"});

    DialogScript script;
    FrmStatusDokumen w;
    w.open(FrmStatusDokumen::Job::Unqueue);
    QCOMPARE(lines(w.widgets().ListStatusDokumen).size(), 2);
    QVERIFY(lines(w.widgets().ListStatusDokumen).at(1).startsWith(QStringLiteral("OM Original 000003")));
    select(w.widgets().ListStatusDokumen, 1);
    w.CancelSelectedMessage();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Pembatalan Status Queued berhasil")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(car || ' ' || jndokumen) FROM tblStatusKom")).toString(),
             kCarA + QStringLiteral(" IN"));
    QCOMPARE(status(home, QStringLiteral("tblOutManHeader"), kCarC), QStringLiteral("01"));
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));
}

// Two change messages of one manifest queued by two installations whose
// translators gave them one reference: the rows are alike in reference,
// manifest and direction. The cancel takes the line chosen (by the arrow
// key here); the other message stays queued, and so does the header.
void TestManifestResponseWindows::statusWindow_cancelTakesTheChosenOfTwoRowsAlike()
{
    TestHome home;
    addCancelHome(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02', nobc11 = '000777' WHERE car = ?"), {kCarA});
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, "
                                       "jamproses, status, kdgrup, nopos) VALUES (?, 'Perubahan', 'IN', '040300', "
                                       "'SNRF00007', ?, ?, '02', '', '0000')");
    home.exec(row, {kCarA, "20240301", "0900"});
    home.exec(row, {kCarA, "20240301", "0915"});

    DialogScript script;
    FrmStatusDokumen w;
    w.open(FrmStatusDokumen::Job::Unqueue);
    QListView* list = w.widgets().ListStatusDokumen;
    QCOMPARE(lines(list).size(), 2);
    click(list, 0);
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(lines(list).at(1).contains(QStringLiteral(",09:15")));
    w.CancelSelectedMessage();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Pembatalan Status Queued berhasil")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(jamproses || ' ' || status) FROM tblStatusKom")).toString(),
             QStringLiteral("0900 02"));
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));
    QCOMPARE(lines(list).size(), 1);
}

void TestManifestResponseWindows::statusWindow_cancelRefusedWithoutTranslatorFolder_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no settings row") << QString() << QStringLiteral("Seting Aplikasi belum ada");
    QTest::newRow("empty folder") << QStringLiteral("''") << QStringLiteral("Seting direktory KORVU tidak benar");
    QTest::newRow("blank folder") << QStringLiteral("'  '") << QStringLiteral("Seting direktory KORVU tidak benar");
    QTest::newRow("no folder") << QStringLiteral("NULL") << QStringLiteral("Seting direktory KORVU tidak benar");
}

// Without a translator folder the cancel refuses and cancels nothing, even
// where a translator folder of its own would be found; the please-wait window
// is gone before the refusal is told.
void TestManifestResponseWindows::statusWindow_cancelRefusedWithoutTranslatorFolder()
{
    QFETCH(QString, settings);
    QFETCH(QString, refusal);
    TestHome home;
    QVERIFY(readyForMessages(home));
    if (settings.isEmpty())
        home.exec(QStringLiteral("DELETE FROM tblSetting"));
    else
        home.exec(QStringLiteral("UPDATE tblSetting SET korvudir = ") + settings);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02' WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, jamproses, "
                             "status, kdgrup, nopos) VALUES (?, 'Original', 'IN', '040300', 'SNRF00001', '20240301', "
                             "'0900', '02', '', '0000')"),
              {kCarA});

    QStringList prompts;
    bool waitShown = false;
    DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
        prompts << r.prompt;
        if (r.prompt == refusal)
            waitShown = frmA_bar::openInstance() && frmA_bar::openInstance()->isVisible();
        return r.prompt == QLatin1String("Cancel Manifes Document?") ? MsgBoxResult::Yes : MsgBoxResult::OK;
    });
    const auto restore = qScopeGuard([] { DialogSeam::setBackend({}); });
    FrmStatusDokumen w;
    w.open(FrmStatusDokumen::Job::Unqueue);
    select(w.widgets().ListStatusDokumen, 0);
    w.CancelByButton();
    QCOMPARE(prompts, QStringList({QStringLiteral("Cancel Manifes Document?"), refusal}));
    // The refusal is told once the please-wait window has gone.
    QVERIFY(!waitShown);
    QVERIFY(!frmA_bar::openInstance());
    QCOMPARE(home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStatusKom")).toInt(), 1);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("DOKMANIF_unq.log"))));
}

void TestManifestResponseWindows::statusWindow_statusModeListsAll()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, jamproses, "
                             "status) VALUES (?, 'Original', 'IN', '040300', 'R1', '20240301', '09:00', '21'), "
                             "(?, 'Original', 'IN', '040300', 'R2', '20240302', '0900', '77'), "
                             "(?, 'Original', 'OUT', '040300', 'R3', '20240303', '0900', '02')"),
              {kCarA, kCarB, kCarC});
    DialogScript script;
    FrmStatusDokumen w;
    const auto& ui = w.widgets();
    w.openedByMenu(int(FrmStatusDokumen::Job::Display));
    QVERIFY(!w.cancelMode());
    QVERIFY(ui.cmdbataledi->isHidden());
    QCOMPARE(ui.lbl_jdl->text(), QStringLiteral("Manifes Document Status"));
    // A status without a status word is not shown.
    const QStringList l = lines(w.widgets().ListStatusDokumen);
    QCOMPARE(l.size(), 2);
    QVERIFY(l[0].endsWith(QStringLiteral("   BC 1.1")));
    QCOMPARE(script.count(), 0);

    home.exec(QStringLiteral("DELETE FROM tblStatusKom"));
    w.LoadStatusList();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Data status komunikasi tidak ada")}));
}

// Each menu item of the two message windows opens the window on its own
// direction, channel, kind and group 09I flag, whatever another item chose.
void TestManifestResponseWindows::menuItemsOpenTheirMessage_data()
{
    QTest::addColumn<ManifestMessageOpening>("how");
    QTest::addColumn<bool>("change");  // FrmFlatmanfPerubahan
    QTest::addColumn<ManifestMessageMode>("mode");
    QTest::addColumn<QString>("caption");
    using D = ManifestDirection;
    using C = ManifestMessageChannel;
    using K = ManifestMessageKind;
    const QString ldp = QStringLiteral("Barang Impor Angkut Lanjut Tujuan LDP");
    QTest::newRow("mnkio") << ManifestMessageOpening::MessageInward << false
                           << ManifestMessageMode{D::Inward, C::Edi, K::Original, false}
                           << "Pembentukan EDIFACT Inward Manifest (Original)";
    QTest::newRow("mnkol") << ManifestMessageOpening::MessageOutward << false
                           << ManifestMessageMode{D::Outward, C::Edi, K::Original, false}
                           << "Pembentukan EDIFACT Outward Manifest (Original)";
    QTest::newRow("mnuKo9i") << ManifestMessageOpening::MessageOutward09I << false
                             << ManifestMessageMode{D::Outward, C::Edi, K::Original, true}
                             << "Pembentukan EDIFACT Outward Manifest " + ldp + " (Original)";
    QTest::newRow("mndiskIn") << ManifestMessageOpening::DisketteInward << false
                              << ManifestMessageMode{D::Inward, C::Disket, K::Original, false}
                              << "Pembentukan Disket Inward Manifest  (Original)";
    QTest::newRow("mndiskOut") << ManifestMessageOpening::DisketteOutward << false
                               << ManifestMessageMode{D::Outward, C::Disket, K::Original, true}
                               << "Pembentukan Disket Outward Manifest " + ldp + " (Original)";
    QTest::newRow("mnkp") << ManifestMessageOpening::ChangeOutward << true
                          << ManifestMessageMode{D::Outward, C::Edi, K::Perubahan, false}
                          << "Pembentukan EDIFACT Outward Manifest (Perubahan)";
    QTest::newRow("mnkiperubahan") << ManifestMessageOpening::ChangeInward << true
                                   << ManifestMessageMode{D::Inward, C::Edi, K::Perubahan, false}
                                   << FrmFlatmanfPerubahan::Caption("EDI", "IN", "Perubahan");
    QTest::newRow("mnkipecah") << ManifestMessageOpening::PosSplitInward << true
                               << ManifestMessageMode{D::Inward, C::Edi, K::PecahPos, false}
                               << FrmFlatmanfPerubahan::Caption("EDI", "IN", "PecahPos");
}

void TestManifestResponseWindows::menuItemsOpenTheirMessage()
{
    QFETCH(ManifestMessageOpening, how);
    QFETCH(bool, change);
    QFETCH(ManifestMessageMode, mode);
    QFETCH(QString, caption);
    TestHome home;
    DialogScript script;
    std::unique_ptr<QWidget> w;
    const ManifestMessageMode* told = nullptr;
    QString table;
    if (change) {
        auto p = std::make_unique<FrmFlatmanfPerubahan>();
        p->openedAs(how);
        told = &p->mode();
        table = p->tblManh;
        w = std::move(p);
    } else {
        auto o = std::make_unique<FrmFlatmanf>();
        o->openedAs(how);
        told = &o->mode();
        table = o->tblManh;
        w = std::move(o);
    }
    QVERIFY(*told == mode);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(table, mode.outward() ? QStringLiteral("tblOutManHeader") : QStringLiteral("tblInManHeader"));
    // The order a build gets carries the texts the message file and the
    // status table hold.
    const ManifestMessageOrder order =
        FrmFlatmanf::NewOrder(*told, kCarA, FrmFlatmanf::Tables(mode.directionText()), {});
    QCOMPARE(order.direction, mode.outward() ? QStringLiteral("OUT") : QStringLiteral("IN"));
    QCOMPARE(order.channel, mode.diskette() ? QStringLiteral("DISKET") : QStringLiteral("EDI"));
    QCOMPARE(order.kind, mode.kind == ManifestMessageKind::PecahPos    ? QStringLiteral("PecahPos")
                         : mode.kind == ManifestMessageKind::Perubahan ? QStringLiteral("Perubahan")
                                                                       : QStringLiteral("Original"));
    QCOMPARE(order.pis09i, mode.group09i);

    // Another item for the open window brings it forward as it is: nothing
    // listed again (no second "nothing to build"), and its builds keep the
    // mode its caption and list show.
    auto* opened = dynamic_cast<MenuOpenedWindow*>(w.get());
    QVERIFY(opened);
    QCOMPARE(script.prompts(), QStringList{"Data siap dibentuk EDIFACT tidak ada"});
    const ManifestMessageOpening other = change ? (how == ManifestMessageOpening::ChangeOutward ? ManifestMessageOpening::ChangeInward
                                                                                  : ManifestMessageOpening::ChangeOutward)
                                     : (how == ManifestMessageOpening::MessageInward ? ManifestMessageOpening::MessageOutward
                                                                                  : ManifestMessageOpening::MessageInward);
    opened->openedByMenu(int(other));
    QCOMPARE(script.count(), 1);
    QVERIFY(*told == mode);
    QCOMPARE(w->windowTitle(), caption);
}

// The cancel window driven by the keyboard alone (the line by the arrow
// key, "&Proses" by Alt+P) while another copy of the program cancels a
// queued message between the choice and the cancel, or while the question
// is open. The chosen message cancelled there is refused with its reason and
// nothing else is touched; another message cancelled there leaves the chosen
// one to be cancelled.
void TestManifestResponseWindows::statusWindow_byKeyboardBesideTheOtherCopysCancel_data()
{
    QTest::addColumn<bool>("otherCancelsTheChosen");
    QTest::addColumn<bool>("whileAsked");
    QTest::newRow("the chosen message") << true << false;
    QTest::newRow("the chosen message while asked") << true << true;
    QTest::newRow("another message") << false << false;
}

void TestManifestResponseWindows::statusWindow_byKeyboardBesideTheOtherCopysCancel()
{
    QFETCH(bool, otherCancelsTheChosen);
    QFETCH(bool, whileAsked);
    TestHome home;
    addCancelHome(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02', lengkap = -1 WHERE car = ?"), {kCarA});
    const QString row = QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, "
                                       "jamproses, status, kdgrup, nopos) VALUES (?, 'Original', ?, '040300', ?, "
                                       "'20240301', '0900', '02', '', '0000')");
    home.exec(row, {kCarA, "IN", "SNRF00001"});
    home.exec(row, {kCarC, "OUT", "SNRF00002"});
    OtherCopyProcess other(home);
    const auto cancelElsewhere = [&] {
        const QStringList action = otherCancelsTheChosen
            ? QStringList{QStringLiteral("message-cancel"), QStringLiteral("OUT"), kCarC, QStringLiteral("SNRF00002")}
            : QStringList{QStringLiteral("message-cancel"), QStringLiteral("IN"), kCarA, QStringLiteral("SNRF00001")};
        QVERIFY2(other.run(action) == 0, qPrintable(other.error()));
    };
    DialogScript script;
    FrmStatusDokumen w;
    const auto& ui = w.widgets();
    w.openedByMenu(int(FrmStatusDokumen::Job::Unqueue));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    QListView* list = ui.ListStatusDokumen;
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
    QVERIFY(list->currentIndex().data().toString().startsWith(QStringLiteral("OM ")));
    if (whileAsked)
        script.meanwhile(cancelElsewhere);
    else
        cancelElsewhere();
    script.answer(MsgBoxResult::Yes);
    // The button's shortcut clicks it a moment later.
    QTest::keyClick(list, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(script.prompts().size() >= 2);
    QCOMPARE(script.prompts().first(), QStringLiteral("Cancel Manifes Document?"));
    const auto rows = [&] {
        return home.scalar(QStringLiteral("SELECT ifnull(group_concat(snrf, ','), '') FROM tblStatusKom")).toString();
    };
    if (otherCancelsTheChosen) {
        QVERIFY2(script.prompts().last().startsWith(QStringLiteral("Pesan dengan nomor referensi SNRF00002")),
                 qPrintable(script.prompts().join(u'|')));
        QCOMPARE(rows(), QStringLiteral("SNRF00001"));
        QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));
        QCOMPARE(lines(list).size(), 1);
        QVERIFY(lines(list).first().startsWith(QStringLiteral("IM ")));
    } else {
        // The list read again holds no status row at all.
        QCOMPARE(script.prompts().mid(1), QStringList({QStringLiteral("Pembatalan Status Queued berhasil"),
                                                       QStringLiteral("Data status komunikasi tidak ada")}));
        QCOMPARE(rows(), QString());
        QVERIFY(lines(list).isEmpty());
    }
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), otherCancelsTheChosen ? QStringLiteral("02") : QStringLiteral("01"));
    QCOMPARE(status(home, QStringLiteral("tblOutManHeader"), kCarC), QStringLiteral("01"));
}

void TestManifestResponseWindows::captions_data()
{
    QTest::addColumn<bool>("pis09i");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("banner");
    QTest::newRow("09I EDI") << true << "EDI" << "OUT" << "Original"
                             << "Pembentukan EDIFACT Outward Manifest Barang Impor Angkut Lanjut Tujuan LDP (Original)"
                             << "MANIFEST EDIFACT";
    QTest::newRow("09I DISKET") << true << "DISKET" << "OUT" << "Original"
                                << "Pembentukan Disket Outward Manifest Barang Impor Angkut Lanjut Tujuan LDP (Original)"
                                << "MANIFEST EDIFACT";
    QTest::newRow("out EDI") << false << "EDI" << "OUT" << "Original"
                             << "Pembentukan EDIFACT Outward Manifest (Original)" << "MANIFEST EDIFACT";
    QTest::newRow("in DISKET") << false << "DISKET" << "IN" << "Original"
                               << "Pembentukan Disket Inward Manifest  (Original)" << "Transfer Inward Manifest ";
    QTest::newRow("other channel") << false << "FTP" << "IN" << "Original"
                                   << "Pembentukan FlatFile Manifest (Original)" << "MANIFEST EDIFACT";
}

void TestManifestResponseWindows::captions()
{
    QFETCH(bool, pis09i);
    QFETCH(QString, channel);
    QFETCH(QString, direction);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, banner);
    TestHome home;
    DialogScript script;
    // A channel no menu item opens the window on: the caption and banner
    // the window would give it.
    QCOMPARE(FrmFlatmanf::Caption(pis09i, channel, direction, kind), caption);
    if (channel != QLatin1String("EDI") && channel != QLatin1String("DISKET")) {
        QVERIFY(FrmFlatmanf::Banner(pis09i, channel, direction).isEmpty());
        return;
    }
    FrmFlatmanf w;
    const auto& ui = w.widgets();
    w.open({direction == QLatin1String("OUT") ? ManifestDirection::Outward : ManifestDirection::Inward,
            channel == QLatin1String("DISKET") ? ManifestMessageChannel::Disket : ManifestMessageChannel::Edi,
            ManifestMessageKind::Original, pis09i});
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(ui.Label7->text(), banner);
    QCOMPARE(w.size(), QSize(6285 / 15, 4005 / 15));
    QVERIFY(w.rect().contains(ui.cmdtutup->geometry()) && w.rect().contains(ui.ListInManhReady->geometry()));
    QCOMPARE(w.tblManh, direction == QLatin1String("OUT") ? QStringLiteral("tblOutManHeader")
                                                           : QStringLiteral("tblInManHeader"));
    QCOMPARE(FrmFlatmanfPerubahan::Caption(QStringLiteral("EDI"), QStringLiteral("OUT"), QStringLiteral("Perubahan")),
             QStringLiteral("Pembentukan EDIFACT Outward Manifest (Perubahan)"));
    QCOMPARE(FrmFlatmanfPerubahan::Caption(QStringLiteral("DISKET"), QStringLiteral("IN"), QStringLiteral("PecahPos")),
             QStringLiteral("Pembentukan Inward Manifest Disket (PecahPos)"));
}

void TestManifestResponseWindows::flatmanf_listsAndBuilds()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    const QString d = QStringLiteral("04030012345620240304000004");
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nmangk, kdkpbc, nobc11) VALUES (?, '21', 'KM BC', "
                             "'040300', '000777')"),
              {d});
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1"));
    // A's original message was rejected, B's is queued: A is offered again, B
    // not. B's row came from another installation, its kind and direction
    // in small letters between blanks.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status) VALUES "
                             "(?, 'Original', 'IN', '05'), (?, ' original ', ' in ', '02'), (?, 'Original', 'OUT', '02')"),
              {kCarA, kCarB, kCarC});
    QList<ManifestMessageOrder> built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o;
        return Notices{};
    });
    ManifestMessageMode mode{ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original,
                             false};
    DialogScript script;
    {
        FrmFlatmanf w;
        w.open(mode);
        QCOMPARE(lines(w.widgets().ListInManhReady),
                 QStringList({QStringLiteral("000001 01/03/2024 KM CONTOH            040300 Ready  ") + QString(20, u' ')
                              + kCarA}));
        // Nothing chosen.
        w.Proses();
        QCOMPARE(script.last().prompt, QStringLiteral("Data Is empty .. "));
        select(w.widgets().ListInManhReady, 0);
        script.answer(MsgBoxResult::Yes);
        w.Proses();
        QCOMPARE(built.size(), 1);
        QCOMPARE(built[0].car, kCarA);
        QCOMPARE(built[0].kind, QStringLiteral("Original"));
        QCOMPARE(built[0].tblMand, QStringLiteral("tblInManDetil"));
        QVERIFY(built[0].target.isEmpty());
    }
    // On the diskette every complete manifest is listed; a cancelled Save dialog builds nothing.
    mode.channel = ManifestMessageChannel::Disket;
    script.clear();
    FrmFlatmanf w;
    w.open(mode);
    QCOMPARE(lines(w.widgets().ListInManhReady).size(), 3);
    select(w.widgets().ListInManhReady, 0);
    script.answer(QString());
    w.Proses();
    QCOMPARE(script.last().kind, DialogRequest::SaveFile);
    QCOMPARE(built.size(), 1);
    script.answer(home.file(QStringLiteral("disk.flt"))).answer(MsgBoxResult::Yes);
    w.Proses();
    QCOMPARE(built.size(), 2);
    QCOMPARE(built[1].target, home.file(QStringLiteral("disk.flt")));
    FrmFlatmanf::setBuilder({});
}

void TestManifestResponseWindows::messageWindowsTakeTheCarListed_data()
{
    QTest::addColumn<QString>("car");
    QTest::addColumn<bool>("change");  // FrmFlatmanfPerubahan
    for (const bool change : {false, true}) {
        const char* window = change ? "change" : "original";
        QTest::addRow("%s, 25 characters", window) << kCarA.left(25) << change;
        QTest::addRow("%s, 27 characters", window) << kCarA + QStringLiteral("9") << change;
    }
}

// A manifest of an older database whose CAR is not 26 characters: the
// line's last 26 characters are no CAR (they take the blank before it, or
// lose its first character), so the message was built for a CAR no
// manifest has, or another manifest's. The line keeps its CAR: the message
// is built for the manifest listed.
void TestManifestResponseWindows::messageWindowsTakeTheCarListed()
{
    QFETCH(QString, car);
    QFETCH(bool, change);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("DELETE FROM tblInManHeader WHERE car <> ?"), {kCarA});
    home.exec(QStringLiteral("UPDATE tblInManHeader SET car = ?, lengkap = -1"), {car});
    if (change) {
        home.exec(QStringLiteral("UPDATE tblInManHeader SET nobc11 = '000777'"));
        home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, kdgrup, nopos, subpos) "
                                 "VALUES (?, 'Original', 'IN', '21', '', '0000', '')"),
                  {car});
    }
    QStringList built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o.car;
        return Notices{};
    });
    const auto noBuilder = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    DialogScript script;
    script.answer(change ? MsgBoxResult::OK : MsgBoxResult::Yes);
    if (change) {
        FrmFlatmanfPerubahan w;
        w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
        QCOMPARE(lines(w.widgets().ListManhReady).size(), 1);
        click(w.widgets().ListManhReady, 0);
        QCOMPARE(w.strCarDipilih, car);
        w.Proses();
    } else {
        FrmFlatmanf w;
        w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
        QCOMPARE(lines(w.widgets().ListInManhReady).size(), 1);
        select(w.widgets().ListInManhReady, 0);
        w.Proses();
    }
    QVERIFY2(built == QStringList{car}, qPrintable(built.join(u'|') + QStringLiteral(" / ") + script.prompts().join(u'|')));
}

void TestManifestResponseWindows::perubahan_posListAndProses()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = '000777' WHERE car = ?"), {kCarA});
    // The queue writes the whole-manifest message with the pos "0000"; a
    // group's message (09I) queued before it is not the manifest's word.
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, kdgrup, nopos, subpos) VALUES "
                             "(?, 'Original', 'IN', '02', '09I', '0000', ''), "
                             "(?, 'Original', 'IN', '21', '', '0000', '')"),
              {kCarA, kCarA});
    QList<ManifestMessageOrder> built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o;
        return Notices{};
    });
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
    QCOMPARE(lines(w.widgets().ListManhReady),
             QStringList({QStringLiteral("000001 01-03-2024 KM CONTOH            040300 BC 1.1") + QString(10, u' ') + kCarA}));
    click(w.widgets().ListManhReady, 0);
    QVERIFY(lines(w.widgets().ListPosDalamManifes).isEmpty());  // header only
    ui.OptPos->click();
    // The split pos 0001 is not offered for a change, nor are the recap rows of 03I.
    QCOMPARE(lines(w.widgets().ListPosDalamManifes),
             QStringList({QStringLiteral("01I 0001 01 00"), QStringLiteral("01I 0002 00 00"), QStringLiteral("08X 0001 00 00")}));
    w.Proses();  // no pos line chosen: nothing, no message
    QCOMPARE(script.count(), 0);
    click(w.widgets().ListPosDalamManifes, 1);
    script.answer(MsgBoxResult::OK);
    w.Proses();
    QCOMPARE(built.size(), 1);
    QCOMPARE(built[0].kdmsg, QStringLiteral("36"));
    QCOMPARE(built[0].posLine, QStringLiteral("01I 0002 00 00"));
    QVERIFY(built[0].withPos);
    QCOMPARE(built[0].posIndex, 2);
    QCOMPARE(built[0].posLines.size(), 3);
    QCOMPARE(built[0].currentPos, 1);
    QVERIFY(w.strPosDipilih.isEmpty());
    FrmFlatmanf::setBuilder({});
}

// While A's message is built the window stays shown: the clerk's click on
// manifest B and "&Proses" reach nothing (B is neither chosen nor built
// inside A's build), and a start that comes another way is refused.
void TestManifestResponseWindows::perubahan_buildLetsNoOtherWorkStart()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = '000777' WHERE car IN (?, ?)"), {kCarA, kCarB});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, kdgrup, nopos, subpos) VALUES "
                             "(?, 'Original', 'IN', '21', '', '0000', ''), (?, 'Original', 'IN', '21', '', '0000', '')"),
              {kCarA, kCarB});
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(lines(ui.ListManhReady).size(), 2);
    const int rowB = lines(ui.ListManhReady).indexOf(QRegularExpression(QStringLiteral(".*") + kCarB));
    QVERIFY(rowB >= 0);
    QStringList built;
    FrmFlatmanf::setBuilder([&](const ManifestMessageOrder& o) {
        built << o.car;
        if (built.size() == 1) {
            QListWidget* list = ui.ListManhReady;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(rowB)).center());
            QTest::mouseClick(ui.cmdproses, Qt::LeftButton);
            LetEventsThrough();
            // Started another way (a timer, a menu): refused in words.
            script.answer(MsgBoxResult::OK);
            w.Proses();
        }
        return Notices{};
    });
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    click(ui.ListManhReady, rowB == 0 ? 1 : 0);
    script.answer(MsgBoxResult::OK);
    w.Proses();
    QCOMPARE(built, QStringList{kCarA});
    QVERIFY(!ui.ListManhReady->currentItem()->text().endsWith(kCarB));
    QVERIFY2(script.prompts().contains(WorkGuard::RefusalText(QStringLiteral("Pembentukan EDIFACT"))),
             qPrintable(script.prompts().join(u'|')));
    QVERIFY(!WorkGuard::Running());
}

// The manifest and the pos built are the ones highlighted when "&Proses" is
// pressed, moved by mouse or by the arrow keys: a click on A, Down to B,
// a click on B's first pos, Down to its second builds B's second pos. A pos
// whose split count is blank text was not split: it is offered.
void TestManifestResponseWindows::perubahan_buildsTheHighlightedManifestAndPos()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = '000777' WHERE car IN (?, ?)"), {kCarA, kCarB});
    const QString in = QStringLiteral("tblInManDetil");
    ManifestFixture::addPos(home, in, kCarB, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("00"), 1, 1, 1, 0);
    ManifestFixture::addPos(home, in, kCarB, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("00"), 1, 1, 1, 0);
    home.exec(QStringLiteral("UPDATE tblInManDetil SET npecah = '' WHERE car = ? AND nopos = '0002'"), {kCarB});
    QList<ManifestMessageOrder> built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o;
        return Notices{};
    });
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ui.OptPos->click();
    QListWidget* manifests = ui.ListManhReady;
    QVERIFY(manifests->item(0)->text().endsWith(kCarA) && manifests->item(1)->text().endsWith(kCarB));
    QTest::mouseClick(manifests->viewport(), Qt::LeftButton, {}, manifests->visualItemRect(manifests->item(0)).center());
    QCOMPARE(lines(ui.ListPosDalamManifes).size(), 3);
    QTest::keyClick(manifests, Qt::Key_Down);
    QCOMPARE(lines(ui.ListPosDalamManifes), QStringList({QStringLiteral("01I 0001 00 00"), QStringLiteral("01I 0002 00 00")}));
    QListWidget* pos = ui.ListPosDalamManifes;
    QTest::mouseClick(pos->viewport(), Qt::LeftButton, {}, pos->visualItemRect(pos->item(0)).center());
    QTest::keyClick(pos, Qt::Key_Down);
    script.answer(MsgBoxResult::OK);
    QTest::mouseClick(ui.cmdproses, Qt::LeftButton);
    QCOMPARE(built.size(), 1);
    QCOMPARE(built[0].car, kCarB);
    QCOMPARE(built[0].posLine, QStringLiteral("01I 0002 00 00"));
    QCOMPARE(built[0].currentPos, 1);
}

// A manifest chosen by the keyboard alone is built, not refused as empty.
// A pos line chosen, then the pos changed in another window: pos 0001
// deleted, which renumbers the later pos (the line "0002" now names the B/L
// that was 0003), or the chosen pos split, which a change no longer names.
// The build is refused and the pos list read again; chosen anew, the pos is
// built.
void TestManifestResponseWindows::perubahan_posRenumberedSinceListedIsRefused_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("splitElsewhere");
    QTest::addColumn<QStringList>("listedAgain");
    QTest::addColumn<bool>("whileAsked");
    const QString p1 = QStringLiteral("01I 0001 00 00"), p2 = QStringLiteral("01I 0002 00 00");
    QTest::newRow("change of a pos, renumbered") << false << 1 << false << QStringList{p1, p2} << false;
    QTest::newRow("pos split, renumbered") << true << 1 << false << QStringList{p1, p2} << false;
    QTest::newRow("change of a pos, split since")
        << false << 1 << true
        << QStringList{p1, QStringLiteral("01I 0002 00 01"), QStringLiteral("01I 0002 00 02"), QStringLiteral("01I 0003 00 00")}
        << false;
    // The entry window's delete made while the question is open.
    QTest::newRow("change of a pos, renumbered while asked") << false << 1 << false << QStringList{p1, p2} << true;
    QTest::newRow("pos split, renumbered while asked") << true << 1 << false << QStringList{p1, p2} << true;
}

void TestManifestResponseWindows::perubahan_posRenumberedSinceListedIsRefused()
{
    QFETCH(bool, split);
    QFETCH(int, chosen);
    QFETCH(bool, splitElsewhere);
    QFETCH(QStringList, listedAgain);
    QFETCH(bool, whileAsked);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = '000777' WHERE car = ?"), {kCarB});
    const QString in = QStringLiteral("tblInManDetil");
    for (const char* nopos : {"0001", "0002", "0003"})
        ManifestFixture::addPos(home, in, kCarB, QStringLiteral("01I"), QString::fromLatin1(nopos), QStringLiteral("00"),
                                1, 1, 1, 0);
    QList<ManifestMessageOrder> built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o;
        return Notices{};
    });
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi,
            split ? ManifestMessageKind::PecahPos : ManifestMessageKind::Perubahan, false});
    if (!split)
        ui.OptPos->click();
    click(ui.ListManhReady, 0);
    QCOMPARE(lines(ui.ListPosDalamManifes),
             QStringList({QStringLiteral("01I 0001 00 00"), QStringLiteral("01I 0002 00 00"), QStringLiteral("01I 0003 00 00")}));
    click(ui.ListPosDalamManifes, chosen);
    const ManifestTables tables = ManifestTables::of(ManifestDirection::Inward);
    const auto elsewhere = [&] {
    if (splitElsewhere) {
        // A pos is split once the manifest is answered.
        home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21' WHERE car = ?"), {kCarB});
        QCOMPARE(ManifestSplit::split(tables, {kCarB, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("00"),
                                               QStringLiteral("00")},
                                      2),
                 ManifestSplit::Outcome::Done);
    } else {
        QCOMPARE(ManifestPos::DelPos(tables, {kCarB, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("00"),
                                              QStringLiteral("00")}),
                 ManifestPos::DeleteResult::Deleted);
        QCOMPARE(home.scalar(QStringLiteral("SELECT nobl FROM tblInManDetil WHERE car = ? AND nopos = '0002'"), {kCarB})
                     .toString(),
                 QStringLiteral("BL000300"));
    }
    };
    if (whileAsked)
        script.meanwhile(elsewhere);
    else
        elsewhere();
    script.answer(MsgBoxResult::OK).answer(MsgBoxResult::OK);
    w.Proses();
    QVERIFY(built.isEmpty());
    QVERIFY2(script.prompts().last().startsWith(QStringLiteral("Pos yang dipilih sudah berubah")),
             qPrintable(script.prompts().join(u'|')));
    QCOMPARE(lines(ui.ListPosDalamManifes), listedAgain);
    // Chosen again from the list read anew: built.
    const int again = int(listedAgain.size()) - 1;
    click(ui.ListPosDalamManifes, again);
    script.answer(MsgBoxResult::OK);
    w.Proses();
    QCOMPARE(built.size(), 1);
    QCOMPARE(built[0].posLine, listedAgain.at(again));
}

// The pos line checked by the window after its question, then changed by
// another copy of the program before the builder reads the rows (the change
// made as the build begins): for a change message the chosen pos split, for
// a pos split message the chosen part's B/L changed. The builder refuses in
// the window's words: nothing written or queued, the manifest as it was, the
// list read again. A line that still stands, chosen anew, is built of what
// it names now.
void TestManifestResponseWindows::perubahan_posChangedAfterTheWindowsCheckIsRefusedByTheBuilder_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("change of a pos, split since") << false << "01I 0002 00 00";
    QTest::newRow("pos split message, the part's B/L changed since") << true << "01I 0001 01 00";
}

void TestManifestResponseWindows::perubahan_posChangedAfterTheWindowsCheckIsRefusedByTheBuilder()
{
    QFETCH(bool, split);
    QFETCH(QString, chosen);
    TestHome home;
    QVERIFY(readyForMessages(home));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000777', tgbc11 = '03/03/2024' "
                             "WHERE car = ?"),
              {kCarA});
    registerManifestResponses();
    const FrmFlatmanf::Builder real = FrmFlatmanf::builder();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    const ManifestTables tables = ManifestTables::of(ManifestDirection::Inward);
    const QStringList key = chosen.split(u' ');
    bool changeElsewhere = true, changed = false;
    FrmFlatmanf::setBuilder([&](const ManifestMessageOrder& o) {
        if (std::exchange(changeElsewhere, false)) {
            if (split) {
                home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = 'BLBARU' WHERE car = ? AND kdgrup = ? "
                                         "AND nopos = ? AND subpos = ?"),
                          {kCarA, key[0], key[1], key[2]});
                changed = home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE nobl = 'BLBARU'")).toInt() == 1;
            } else {
                changed = ManifestSplit::split(tables, {kCarA, key[0], key[1], key[2], key[3]}, 2)
                    == ManifestSplit::Outcome::Done;
            }
        }
        return real(o);
    });
    const QString flat = home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"));
    QFile::remove(flat);
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi,
            split ? ManifestMessageKind::PecahPos : ManifestMessageKind::Perubahan, false});
    if (!split)
        ui.OptPos->click();
    click(ui.ListManhReady, 0);
    const QStringList listed = lines(ui.ListPosDalamManifes);
    QVERIFY2(listed.contains(chosen), qPrintable(listed.join(u'|')));
    click(ui.ListPosDalamManifes, int(listed.indexOf(chosen)));
    script.answer(MsgBoxResult::OK).answer(MsgBoxResult::OK);
    w.Proses();
    QVERIFY(changed);
    QVERIFY2(script.prompts().last().startsWith(QStringLiteral("Pos yang dipilih sudah berubah")),
             qPrintable(script.prompts().join(u'|')));
    QVERIFY(!QFile::exists(flat));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {kCarA}).toInt(), 0);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("21"));
    // Read again: the split pos is offered no more; the part with its new B/L is.
    const QStringList again = lines(ui.ListPosDalamManifes);
    QCOMPARE(again.contains(chosen), split);
    if (!split)
        return;
    click(ui.ListPosDalamManifes, int(again.indexOf(chosen)));
    script.clear();
    script.answer(MsgBoxResult::OK).answer(MsgBoxResult::OK);
    w.Proses();
    QCOMPARE(script.prompts().last(), QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    QFile f(flat);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("BLBARU"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '/' || kodekirim FROM tblStatusKom WHERE car = ?"), {kCarA})
                 .toString(),
             QStringLiteral("02/PecahPos"));
}

void TestManifestResponseWindows::perubahan_keyboardAloneChoosesTheManifest()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = '000777' WHERE car IN (?, ?)"), {kCarA, kCarB});
    QStringList built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o.car;
        return Notices{};
    });
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    ui.ListManhReady->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.ListManhReady, Qt::Key_End);
    QVERIFY(ui.ListManhReady->currentItem()->text().endsWith(kCarB));
    script.answer(MsgBoxResult::OK);
    QTest::mouseClick(ui.cmdproses, Qt::LeftButton);
    QVERIFY2(!script.prompts().contains(QStringLiteral("Data Is empty .. ")), qPrintable(script.prompts().join(u'|')));
    QCOMPARE(built, QStringList{kCarB});
}

// A change message with its pos chosen by the keyboard alone (the option by
// an arrow key, the lists by Tab and the arrows, "&Proses" by Alt+P), while
// another copy of the program splits a pos of the manifest between the
// choice and the build, or while the question is open. The chosen pos split
// is refused in the window's words with nothing written, queued or changed,
// and the list read again; another pos split leaves the chosen one to be
// built of its own rows alone.
void TestManifestResponseWindows::perubahan_byKeyboardBesideTheOtherCopysSplit_data()
{
    QTest::addColumn<QString>("splitPos");
    QTest::addColumn<bool>("whileAsked");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the chosen pos split") << "01I 0002 00 00" << false << true;
    QTest::newRow("the chosen pos split while asked") << "01I 0002 00 00" << true << true;
    QTest::newRow("another pos split") << "08X 0001 00 00" << false << false;
}

void TestManifestResponseWindows::perubahan_byKeyboardBesideTheOtherCopysSplit()
{
    QFETCH(QString, splitPos);
    QFETCH(bool, whileAsked);
    QFETCH(bool, refused);
    TestHome home;
    QVERIFY(readyForMessages(home));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000777', tgbc11 = '03/03/2024' "
                             "WHERE car = ?"),
              {kCarA});
    registerManifestResponses();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    OtherCopyProcess other(home);
    const QStringList key = splitPos.split(u' ');
    const auto splitElsewhere = [&] {
        QCOMPARE(other.run({QStringLiteral("pos-split"), QStringLiteral("IN"), kCarA, key[0], key[1], key[2], key[3],
                            QStringLiteral("2")}),
                 0);
    };
    const QString flat = home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"));
    QFile::remove(flat);
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    ui.OptHeader->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.OptHeader, Qt::Key_Right);
    QVERIFY(ui.OptPos->isChecked());
    QVERIFY(ui.ListPosDalamManifes->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.ListManhReady);
    // The list takes the focus on its first line; Space highlights it.
    QTest::keyClick(ui.ListManhReady, Qt::Key_Space);
    QVERIFY2(ui.ListManhReady->currentItem() && ui.ListManhReady->currentItem()->isSelected()
                 && ui.ListManhReady->currentItem()->text().endsWith(kCarA),
             qPrintable(lines(ui.ListManhReady).join(u'|')));
    const QStringList listed = lines(ui.ListPosDalamManifes);
    QCOMPARE(listed, QStringList({QStringLiteral("01I 0001 01 00"), QStringLiteral("01I 0002 00 00"),
                                  QStringLiteral("08X 0001 00 00")}));
    for (int tabs = 0; tabs < 8 && QApplication::focusWidget() != ui.ListPosDalamManifes; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.ListPosDalamManifes);
    QTest::keyClick(ui.ListPosDalamManifes, Qt::Key_Home);
    QTest::keyClick(ui.ListPosDalamManifes, Qt::Key_Down);
    QVERIFY(ui.ListPosDalamManifes->currentItem());
    QCOMPARE(ui.ListPosDalamManifes->currentItem()->text(), QStringLiteral("01I 0002 00 00"));
    if (whileAsked)
        script.meanwhile(splitElsewhere);
    else
        splitElsewhere();
    script.answer(MsgBoxResult::OK).answer(MsgBoxResult::OK).answer(MsgBoxResult::OK);
    // The button's shortcut clicks it a moment later.
    QTest::keyClick(ui.ListPosDalamManifes, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!script.prompts().isEmpty());
    QCOMPARE(script.prompts().first(), QStringLiteral("Benarkah dokumen ini akan dibuat Flatfile EDI?"));
    if (refused) {
        QVERIFY2(script.prompts().last().startsWith(QStringLiteral("Pos yang dipilih sudah berubah")),
                 qPrintable(script.prompts().join(u'|')));
        QVERIFY(!QFile::exists(flat));
        QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {kCarA}).toInt(), 0);
        QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("21"));
        QCOMPARE(lines(ui.ListPosDalamManifes),
                 QStringList({QStringLiteral("01I 0001 01 00"), QStringLiteral("01I 0002 00 01"),
                              QStringLiteral("01I 0002 00 02"), QStringLiteral("08X 0001 00 00")}));
        return;
    }
    QCOMPARE(script.prompts().last(), QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '/' || kodekirim FROM tblStatusKom WHERE car = ?"), {kCarA})
                 .toString(),
             QStringLiteral("02/Perubahan"));
    // The chosen pos alone: its B/L, and none of another pos or of the parts
    // split meanwhile.
    const QByteArray written = bytesOf(flat);
    QVERIFY(written.contains("BL000200"));
    QVERIFY(!written.contains("BL000100"));
    QVERIFY(!written.contains("BL000101"));
}

void TestManifestResponseWindows::pecahPos_offersSplitPosAndAsksForTheDisketteFile()
{
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1 WHERE car = ?"), {kCarA});
    QList<ManifestMessageOrder> built;
    FrmFlatmanf::setBuilder([&built](const ManifestMessageOrder& o) {
        built << o;
        return Notices{};
    });
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Disket, ManifestMessageKind::PecahPos, false});
    QVERIFY(ui.OptPos->isHidden());
    QCOMPARE(ui.Label6->text(),
             QStringLiteral("Pos/SubPos dalam Manifest yang telah dipecah"));
    QVERIFY(lines(w.widgets().ListManhReady).first().contains(QStringLiteral("Ready  ")));
    click(w.widgets().ListManhReady, 0);
    QCOMPARE(lines(w.widgets().ListPosDalamManifes).first(), QStringLiteral("01I 0001 00 00"));
    click(w.widgets().ListPosDalamManifes, 0);
    // The diskette copy goes only to a file chosen for this build: none chosen, nothing built.
    script.answer(MsgBoxResult::OK).answer(QString());
    w.Proses();
    QCOMPARE(script.last().kind, DialogRequest::SaveFile);
    QVERIFY(built.isEmpty());
    script.answer(MsgBoxResult::OK).answer(home.file(QStringLiteral("pecah.flt")));
    w.Proses();
    QCOMPARE(built.size(), 1);
    QCOMPARE(built[0].kdmsg, QStringLiteral("33"));
    QCOMPARE(built[0].posLine, QStringLiteral("01I 0001 00 00"));
    QCOMPARE(built[0].target, home.file(QStringLiteral("pecah.flt")));
    FrmFlatmanf::setBuilder({});
}

// A part of a pos stored with its sub-pos as blanks ("  ") is chosen by the
// keyboard in the pos split message window: the message carries that part
// alone, as it does for a part of a pos stored with "00", not the pos with
// every part of it.
void TestManifestResponseWindows::pecahPos_partOfAPosStoredBlankCarriesThatPartAlone()
{
    TestHome home;
    QVERIFY(readyForMessages(home));
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000777', tgbc11 = '03/03/2024' "
                             "WHERE car = ?"),
              {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, nmshipper, jmlkemas, "
                             "bruto, volume, jmlcont, jnkemas) VALUES (?, '01I', '0003', '  ', NULL, 'BLINDUK', 'PT KIRIM', "
                             "3, 30, 1, 0, 'CT')"),
              {kCarA});
    const ManifestTables tables = ManifestTables::of(ManifestDirection::Inward);
    QCOMPARE(ManifestSplit::split(tables, {kCarA, QStringLiteral("01I"), QStringLiteral("0003"), QStringLiteral("  "),
                                           QString()},
                                  2),
             ManifestSplit::Outcome::Done);
    home.exec(QStringLiteral("UPDATE tblInManDetil SET nobl = 'BLPECAH' || subsubpos WHERE car = ? AND nopos = '0003' "
                             "AND subsubpos IN ('01', '02')"),
              {kCarA});
    registerManifestResponses();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    const QString flat = home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"));
    DialogScript script;
    FrmFlatmanfPerubahan w;
    const auto& ui = w.widgets();
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::PecahPos, false});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    click(ui.ListManhReady, 0);
    QListWidget* pos = ui.ListPosDalamManifes;
    const QStringList listed = lines(pos);
    const int first = int(listed.indexOf(QStringLiteral("01I 0003    01")));
    QVERIFY2(first >= 0 && listed.value(first + 1) == QStringLiteral("01I 0003    02"), qPrintable(listed.join(u'|')));
    QTest::mouseClick(pos->viewport(), Qt::LeftButton, {}, pos->visualItemRect(pos->item(first)).center());
    QTest::keyClick(pos, Qt::Key_Down);
    script.answer(MsgBoxResult::OK).answer(MsgBoxResult::OK);
    QTest::mouseClick(ui.cmdproses, Qt::LeftButton);
    QCOMPARE(script.prompts().last(), QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    QFile f(flat);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("BLPECAH02"));
    for (const char* other : {"BLPECAH01", "BLINDUK", "BL0001", "BL0002"})
        QVERIFY2(!bytes.contains(other), other);
}

void TestManifestResponseWindows::flatmanf_buildsAndQueuesTheRealMessage()
{
    TestHome home;
    QVERIFY(readyForMessages(home));
    DialogScript script;
    buildThroughWindow(home, script);
    if (QTest::currentTestFailed())
        return;
    const QByteArray flat = [&] {
        QFile f(home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(flat.startsWith("ENV00101"));
    QVERIFY(flat.contains(kCarA.toLatin1()));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '/' || kodekirim || '/' || jndokumen || '/' || length(snrf) "
                                        "FROM tblStatusKom WHERE car = ?"),
                         {kCarA})
                 .toString(),
             QStringLiteral("02/Original/IN/8"));
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));
    FrmFlatmanf::setBuilder({});
}

// A READY inward manifest: its message built and queued through the window
// and the stand-in translator, the communication run sends it and extracts
// the authorities' answer, and the answer's BC 1.1 lands on the manifest.
void TestManifestResponseWindows::endToEnd_queuedManifestGetsItsBc11()
{
    TestHome home;
    QVERIFY(readyForMessages(home));
    ManifestComm::registerCommHandler();
    DialogScript script;
    buildThroughWindow(home, script);
    if (QTest::currentTestFailed())
        return;
    const QString snrf =
        home.scalar(QStringLiteral("SELECT snrf FROM tblStatusKom WHERE car = ?"), {kCarA}).toString();
    QVERIFY(!snrf.isEmpty());

    script.clear();
    ShowNotices(CommRun::RunCommunication());
    QVERIFY2(script.prompts().contains(QStringLiteral("Ada respon manifes diterima.")),
             qPrintable(script.prompts().join(u'|')));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status FROM tblStatusKom WHERE snrf = ?"), {snrf}).toString(),
             QStringLiteral("21"));
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("21"));
    const QString nobc11 =
        home.scalar(QStringLiteral("SELECT nobc11 FROM tblInManHeader WHERE car = ?"), {kCarA}).toString();
    QCOMPARE(nobc11.size(), 6);
    QVERIFY(!home.scalar(QStringLiteral("SELECT tgbc11 FROM tblInManHeader WHERE car = ?"), {kCarA})
                 .toString()
                 .trimmed()
                 .isEmpty());
    // The response file was read and taken away; a second run finds nothing new.
    QVERIFY(!QFile::exists(home.file(QStringLiteral("TRENVIK/RESMANIF.FLT"))));
    FrmFlatmanf::setBuilder({});
}

// A manifest of an older database whose CAR is not 26 characters: its
// line's last 26 characters are no CAR, and its responses were not listed
// (or another manifest's were). The line keeps its CAR.
void TestManifestResponseWindows::browserListsTheResponsesOfTheCarListed()
{
    for (const QString& car : {kCarC.left(25), kCarC + QStringLiteral("9")}) {
        TestHome home;
        home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, kdkpbc, tgres, wkres, keterangan) VALUES "
                                 "(?, '48', '040300', '2024-03-07', '093000', 'DITOLAK'), "
                                 "(?, '48', '040300', '2024-03-07', '093000', 'LAIN')"),
                  {car, kCarC});
        DialogScript script;
        FrmShowRespon w;
        const int row =
            lines(w.widgets().ListStatusDokumen).indexOf(QRegularExpression(QStringLiteral("^") + car.right(6) + QStringLiteral(" .*")));
        QVERIFY2(row >= 0, qPrintable(lines(w.widgets().ListStatusDokumen).join(u'|')));
        click(w.widgets().ListStatusDokumen, row);
        const QStringList r = lines(w.widgets().ListResponManifes);
        QVERIFY2(r.size() == 1 && r[0].contains(QStringLiteral("DITOLAK")), qPrintable(car + u' ' + r.join(u'|')));
    }
}

void TestManifestResponseWindows::browser_linesAndPrintPositions()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, kdkpbc, tgres, wkres, keterangan) VALUES "
                             "(?, '48', '040300', '2024-03-07', '093000', 'DITOLAK'), "
                             "(?, '99', '040300', '2024-03-08', '1000', 'TANPA TEKS'), "
                             "(?, '21', '040300', NULL, '', '')"),
              {kCarC, kCarC, kCarA});
    DialogScript script;
    FrmShowRespon w;
    QCOMPARE(lines(w.widgets().ListStatusDokumen),
             QStringList({QStringLiteral("000001 01/03/2024") + QString(11, u' ') + kCarA,
                          QStringLiteral("000003 03/03/2024") + QString(11, u' ') + kCarC}));
    click(w.widgets().ListStatusDokumen, 1);
    // The code 99 has no text of list "20": left out.
    const QStringList r = lines(w.widgets().ListResponManifes);
    QCOMPARE(r.size(), 1);
    QVERIFY(r[0].startsWith(QStringLiteral("PENOLAKAN MANIFEST OUTWARD    040300 07/03/2024,09:30 DITOLAK")));
    // The heads stand over their columns, shown from their start.
    QLineEdit* heads = w.widgets().Text2;
    QCOMPARE(heads->text().indexOf(QStringLiteral("Respon Manifes")), 0);
    QCOMPARE(heads->text().indexOf(QStringLiteral("KPBC")), r[0].indexOf(QStringLiteral("040300")));
    QCOMPARE(heads->text().indexOf(QStringLiteral("Waktu Respon")), r[0].indexOf(QStringLiteral("07/03/2024")));
    QCOMPARE(heads->text().indexOf(QStringLiteral("Keterangan")), r[0].indexOf(QStringLiteral("DITOLAK")));
    QCOMPARE(heads->cursorPosition(), 0);
    QCOMPARE(heads->font().family(), w.widgets().ListResponManifes->font().family());
    const ManifestResponsePrint::Request p = ManifestResponsePrint::FromListedLine(r[0]);
    QCOMPARE(p.kdres, QStringLiteral("48"));
    QCOMPARE(p.car, kCarC);
    QCOMPARE(p.wkres, QStringLiteral("0930"));
    // A date an older installation stored as yyyymmdd is its day.
    QCOMPARE(FrmShowRespon::ResponseLine(QStringLiteral("X"), QStringLiteral("040300"), QStringLiteral("20110320"),
                                         QStringLiteral("0930"), QString(), QStringLiteral("21"), kCarA)
                 .left(54),
             QStringLiteral("X                             040300 20/03/2011,09:30 "));
    // An empty date and time.
    QCOMPARE(FrmShowRespon::ResponseLine(QStringLiteral("X"), QStringLiteral("040300"), QVariant(), QString(), QString(),
                                         QStringLiteral("21"), kCarA)
                 .left(42),
             QStringLiteral("X                             040300 ,  : "));
}

void TestManifestResponseWindows::browser_gatewayClientReadsTheGatewaysResponses()
{
    TestHome home;
    home.addSettingsRow();
    home.exec(QStringLiteral("UPDATE tblSetting SET nomanif = '900010'"));
    const QString folder = home.file(QStringLiteral("gateway"));
    QVERIFY(QDir().mkpath(folder));
    const QString gatewayDb = QDir(folder).filePath(QStringLiteral("zov.mdb"));
    Database::createFromSchema(gatewayDb, Database::passwordFor(gatewayDb));
    {
        QSqlDatabase g = Database::openFile(gatewayDb, QStringLiteral("gwfill"));
        QSqlQuery q(g);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, kdkpbc, tgres, wkres, keterangan) VALUES "
                                      "('04030012345620240301900011', '21', '040300', '2024-03-05', '1405', 'OK'), "
                                      "('04030012345620240301000012', '21', '040300', '2024-03-05', '1405', 'LAIN')")));
        g.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gwfill"));
    // The local database has a response of its own, which a client does not list.
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres) VALUES ('04030012345620240301900099', '21')"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {QDir(folder).filePath(QStringLiteral("kavrindolo"))});
    DialogScript script;
    {
        FrmShowRespon w;
        QCOMPARE(lines(w.widgets().ListStatusDokumen),
                 QStringList({QStringLiteral("900011 01/03/2024") + QString(11, u' ')
                              + QStringLiteral("04030012345620240301900011")}));
        click(w.widgets().ListStatusDokumen, 0);
        QCOMPARE(lines(w.widgets().ListResponManifes).size(), 1);
        QVERIFY(lines(w.widgets().ListResponManifes).first().contains(QStringLiteral(",14:05 OK")));
    }
    QCOMPARE(script.count(), 0);
    if (QSqlDatabase::contains(QStringLiteral("cnGatewayRespon"))) {
        QSqlDatabase::database(QStringLiteral("cnGatewayRespon"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("cnGatewayRespon"));
    }
}

// The responses shown are the highlighted manifest's: a click on the
// first, Down to the second lists the second's; "&Cetak" prints from them.
void TestManifestResponseWindows::browser_listsTheHighlightedManifestsResponses()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, kdkpbc, tgres, wkres, keterangan) VALUES "
                             "(?, '21', '040300', '2024-03-07', '0930', 'UNTUK A'), "
                             "(?, '48', '040300', '2024-03-08', '1000', 'UNTUK C')"),
              {kCarA, kCarC});
    DialogScript script;
    FrmShowRespon w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QListView* list = w.widgets().ListStatusDokumen;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(lines(w.widgets().ListResponManifes).value(0).contains(QStringLiteral("UNTUK A")));
    QTest::keyClick(list, Qt::Key_Down);
    const QStringList shown = lines(w.widgets().ListResponManifes);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QStringLiteral("UNTUK C")) && shown[0].contains(kCarC), qPrintable(shown[0]));
}

// "&Cetak" prints the response of the line chosen, from the row the line
// was made of: an office code of another length, or a response text with a
// comma, does not move the code, the car or the time the print takes.
void TestManifestResponseWindows::browser_printsTheChosenResponseWhateverItsLineHolds()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, kdkpbc, nmangk, status, nobc11) VALUES (?, '040300', 'KM SATU', '21', "
                             "'000777')"),
              {kCarA});
    home.exec(QStringLiteral("UPDATE tblTabel SET Uraian = 'BC 1.1, INWARD MANIFES' WHERE KdTab = '20' AND KdRec = '21'"));
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, kdkpbc, tgres, wkres, keterangan) VALUES "
                             "(?, '21', NULL, '2024-03-07', '0930', 'TERIMA')"),
              {kCarA});
    DialogScript script;
    FrmShowRespon w;
    click(w.widgets().ListStatusDokumen, 0);
    QCOMPARE(lines(w.widgets().ListResponManifes).size(), 1);
    w.widgets().ListResponManifes->setCurrentRow(0);
    const auto previews = [] {
        QList<ReportPreview*> out;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ReportPreview*>(t); p && p->isVisible())
                out << p;
        return out;
    };
    w.widgets().cmdprint->click();
    QCOMPARE(script.prompts(), QStringList());
    QCOMPARE(previews().size(), 1);
    ReportPreview* preview = previews().first();
    const QString exported = home.file(QStringLiteral("respon.txt"));
    script.answer(exported);
    preview->widgets().cmdExportText->click();
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString printed = QString::fromLatin1(text.readAll());
    QVERIFY2(printed.contains(QStringLiteral("09:30")) && printed.contains(QStringLiteral("000777")), qPrintable(printed));
    preview->close();
}

void TestManifestResponseWindows::generalResponses()
{
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblResponMan (car, kdres, tgres, keterangan) VALUES "
                             "(?, '90', '2024-03-07', 'PENGUMUMAN SATU'), (?, '90', NULL, 'TANPA TANGGAL'), "
                             "(?, '90', '2024-03-09', NULL), (?, '21', '2024-03-09', 'BUKAN UMUM'), "
                             "(?, '90', ' ', 'TANGGAL KOSONG'), (?, '90', '20110320', 'DARI INSTALASI LAMA'), "
                             "(?, '90', 'kemarin', 'TANGGAL BUKAN TANGGAL')"),
              {kCarA, kCarA, kCarB, kCarC, kCarA, kCarB, kCarC});
    DialogScript script;
    frmResUmum w;
    const auto& ui = w.widgets();
    QTreeWidget* list = ui.lstRes;
    // Left out only without a date: the yyyymmdd an older installation
    // stored is its day, a text that is no date is shown as stored.
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("20-03-2011"));
    QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("DARI INSTALASI LAMA"));
    QCOMPARE(list->topLevelItem(3)->text(0), QStringLiteral("kemarin"));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("07-03-2024"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("PENGUMUMAN SATU"));
    QCOMPARE(list->topLevelItem(1)->text(1), QString());
    list->setCurrentItem(list->topLevelItem(0));
    w.ShowSelectedText();
    list->setCurrentItem(list->topLevelItem(1));
    w.ShowSelectedText();
    QVERIFY(w.textList());
    QCOMPARE(w.textList()->lstData()->count(), 2);
    QCOMPARE(w.textList()->lstData()->item(0)->text(), QStringLiteral("PENGUMUMAN SATU"));
    QCOMPARE(script.count(), 0);
    w.textList()->close();

    // At a gateway client the list is still read from the installation's own
    // database: a general response stored only in the gateway's is not shown.
    const QString folder = home.file(QStringLiteral("gateway"));
    QVERIFY(QDir().mkpath(folder));
    const QString gatewayDb = QDir(folder).filePath(QStringLiteral("zov.mdb"));
    Database::createFromSchema(gatewayDb, Database::passwordFor(gatewayDb));
    {
        QSqlDatabase g = Database::openFile(gatewayDb, QStringLiteral("gwfill"));
        QSqlQuery q(g);
        q.prepare(QStringLiteral("INSERT INTO tblResponMan (car, kdres, tgres, keterangan) "
                                 "VALUES (?, '90', '2024-03-10', 'DARI GATEWAY')"));
        q.addBindValue(kCarA);
        QVERIFY(q.exec());
        g.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gwfill"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '001'"));
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '002'"),
              {QDir(folder).filePath(QStringLiteral("kavrindolo"))});
    QVERIFY(GatewayClientFlag());
    frmResUmum atClient;
    QTreeWidget* clientList = atClient.widgets().lstRes;
    QCOMPARE(clientList->topLevelItemCount(), 4);
    for (int i = 0; i < clientList->topLevelItemCount(); ++i)
        QVERIFY(clientList->topLevelItem(i)->text(1) != QLatin1String("DARI GATEWAY"));
}

// Each message window names "&Tutup" its cancel button: Escape closes it,
// shown as a child window of the main window (no dialog) as in the program,
// also when the key comes from its list.
void TestManifestResponseWindows::escapeClosesTheMessageWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("original message") << "FrmFlatmanf";
    QTest::newRow("change message") << "FrmFlatmanfPerubahan";
    QTest::newRow("document status") << "FrmStatusDokumen";
    QTest::newRow("response browser") << "FrmShowRespon";
}

void TestManifestResponseWindows::escapeClosesTheMessageWindows()
{
    QFETCH(QString, window);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1"));
    const ManifestMessageMode mode{ManifestDirection::Inward, ManifestMessageChannel::Disket,
                                   window == QLatin1String("FrmFlatmanf") ? ManifestMessageKind::Original
                                                                          : ManifestMessageKind::Perubahan,
                                   false};
    InstallKeyboardRules();
    DialogScript script;
    for (bool fromList : {false, true}) {
        std::unique_ptr<QWidget> w;
        QWidget* list = nullptr;  // the window's list of documents
        if (window == QLatin1String("FrmFlatmanf")) {
            auto o = std::make_unique<FrmFlatmanf>();
            o->open(mode);
            list = o->widgets().ListInManhReady;
            w = std::move(o);
        } else if (window == QLatin1String("FrmFlatmanfPerubahan")) {
            auto p = std::make_unique<FrmFlatmanfPerubahan>();
            p->open(mode);
            list = p->widgets().ListManhReady;
            w = std::move(p);
        } else if (window == QLatin1String("FrmStatusDokumen")) {
            auto d = std::make_unique<FrmStatusDokumen>();
            d->open(FrmStatusDokumen::Job::Display);
            list = d->widgets().ListStatusDokumen;
            w = std::move(d);
        } else {
            auto r = std::make_unique<FrmShowRespon>();
            list = r->widgets().ListStatusDokumen;
            w = std::move(r);
        }
        QVERIFY(!qobject_cast<QDialog*>(w.get()));
        w->show();
        QWidget* target = w.get();
        if (fromList) {
            target = list;
            target->setFocus();
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY2(!w->isVisible(), fromList ? "from the list" : "on the window");
    }
}

// The column captions above a list never keep the focus: a click into them
// puts it into their list, in each message window shown as in the program.
void TestManifestResponseWindows::captionBoxesHandTheFocusToTheirLists_data()
{
    escapeClosesTheMessageWindows_data();
}

void TestManifestResponseWindows::captionBoxesHandTheFocusToTheirLists()
{
    QFETCH(QString, window);
    TestHome home;
    ManifestFixture::addManifests(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1"));
    const ManifestMessageMode mode{ManifestDirection::Inward, ManifestMessageChannel::Edi,
                                   window == QLatin1String("FrmFlatmanf") ? ManifestMessageKind::Original
                                                                          : ManifestMessageKind::PecahPos,
                                   false};
    DialogScript script;
    std::unique_ptr<QWidget> w;
    QList<std::pair<QWidget*, QWidget*>> captions;  // caption box, its list
    if (window == QLatin1String("FrmFlatmanf")) {
        auto o = std::make_unique<FrmFlatmanf>();
        o->open(mode);
        captions = {{o->widgets().Text1, o->widgets().ListInManhReady}};
        w = std::move(o);
    } else if (window == QLatin1String("FrmFlatmanfPerubahan")) {
        auto p = std::make_unique<FrmFlatmanfPerubahan>();
        p->open(mode);
        captions = {{p->widgets().Text1, p->widgets().ListManhReady}, {p->widgets().Text2, p->widgets().ListPosDalamManifes}};
        w = std::move(p);
    } else if (window == QLatin1String("FrmStatusDokumen")) {
        auto d = std::make_unique<FrmStatusDokumen>();
        d->open(FrmStatusDokumen::Job::Display);
        captions = {{d->widgets().Text1, d->widgets().ListStatusDokumen}};
        w = std::move(d);
    } else {
        auto r = std::make_unique<FrmShowRespon>();
        captions = {{r->widgets().Text1, r->widgets().ListStatusDokumen}, {r->widgets().Text2, r->widgets().ListResponManifes}};
        w = std::move(r);
    }
    w->show();
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    for (const auto& [caption, list] : captions) {
        QVERIFY2(caption->isVisible(), qPrintable(caption->objectName()));
        w->setFocus();
        QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY2(QApplication::focusWidget() == list, qPrintable(caption->objectName()));
    }
}

// The please-wait window and the hourglass while a message is built, gone
// afterwards however the build ended; the original message's window hides
// meanwhile and shows again, the change message's window stays shown.
void TestManifestResponseWindows::buildShowsProgressAndRestores_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("fails");
    QTest::newRow("original") << false << false;
    QTest::newRow("original, failing") << false << true;
    QTest::newRow("change") << true << false;
    QTest::newRow("change, failing") << true << true;
}

void TestManifestResponseWindows::buildShowsProgressAndRestores()
{
    QFETCH(bool, change);
    QFETCH(bool, fails);
    TestHome home;
    ManifestFixture::addManifests(home);
    // A change is offered once the manifest has its BC 1.1, an original before.
    home.exec(QStringLiteral("UPDATE tblInManHeader SET lengkap = -1, nobc11 = ? WHERE car = ?"),
              {change ? QStringLiteral("000777") : QString(), kCarA});
    const ManifestMessageMode mode{ManifestDirection::Inward, ManifestMessageChannel::Edi,
                                   change ? ManifestMessageKind::Perubahan : ManifestMessageKind::Original, false};
    bool barShown = false, hourglass = false, windowShown = true;
    QWidget* current = nullptr;
    FrmFlatmanf::setBuilder([&](const ManifestMessageOrder&) {
        const frmA_bar* bar = frmA_bar::openInstance();
        barShown = bar && bar->isVisible();
        hourglass = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        windowShown = current->isVisible();
        if (fails)
            throw KavError::runtime(3021);
        return Notices{Notice::msgBox(QStringLiteral("Pembentukan Edifact / Add Queued berhasil"), MsgBoxFlag::Information,
                                      MsgTitle())};
    });
    const auto guard = qScopeGuard([] {
        FrmFlatmanf::setBuilder({});
        DialogSeam::setBackend({});
    });
    // Every box, with what stood on the screen while it was up.
    struct Told
    {
        QString prompt;
        bool barUp, hourglass, windowShown;
    };
    QList<Told> told;
    DialogSeam::setBackend([&](DialogRequest& r) -> QVariant {
        told << Told{r.prompt, frmA_bar::openInstance() && frmA_bar::openInstance()->isVisible(),
                     QApplication::overrideCursor() != nullptr, current && current->isVisible()};
        return r.kind == DialogRequest::MsgBox ? QVariant(int(change ? MsgBoxResult::OK : MsgBoxResult::Yes)) : QVariant(0);
    });
    std::unique_ptr<QWidget> w;
    if (change) {
        auto* p = new FrmFlatmanfPerubahan;
        p->open(mode);
        w.reset(p);
        p->show();
        current = p;
        click(p->widgets().ListManhReady, 0);
        p->Proses();
    } else {
        auto* o = new FrmFlatmanf;
        o->open(mode);
        w.reset(o);
        o->show();
        current = o;
        select(o->widgets().ListInManhReady, 0);
        o->Proses();
    }
    QVERIFY(barShown);
    QVERIFY(hourglass);
    QCOMPARE(windowShown, change);
    QVERIFY(!frmA_bar::openInstance());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(w->isVisible());
    // The result is told once the progress window, the hourglass and the
    // hidden window are gone; the question before it was asked with none up.
    QCOMPARE(told.size(), 2);
    const QString result = fails ? RuntimeError::text(3021) : QStringLiteral("Pembentukan Edifact / Add Queued berhasil");
    QVERIFY2(told.last().prompt.contains(result), qPrintable(told.last().prompt));
    QVERIFY(!told.last().barUp);
    QVERIFY(!told.last().hourglass);
    QVERIFY(told.last().windowShown);
}


// The cancel asked, and before the answer the manifest's acceptance arrives:
// the message was sent, its row and the header stay as the response left
// them.
void TestManifestResponseWindows::statusWindow_responseBeforeTheAnswerCancelsNothing()
{
    TestHome home;
    addCancelHome(home);
    home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02', lengkap = -1 WHERE car = ?"), {kCarA});
    home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, kdkpbc, snrf, tgproses, jamproses, "
                             "status, kdgrup, nopos) VALUES (?, 'Original', 'IN', '040300', 'SNRF000010', '20240301', "
                             "'0900', '02', '', '0000')"),
              {kCarA});
    DialogScript script;
    FrmStatusDokumen w;
    w.open(FrmStatusDokumen::Job::Unqueue);
    select(w.widgets().ListStatusDokumen, 0);
    script.meanwhile([&home] { acceptanceOfAArrives(home); }).answer(MsgBoxResult::Yes);
    w.CancelByButton();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Cancel Manifes Document?"),
                                            QStringLiteral("Pesan dengan nomor referensi SNRF000010 tidak berstatus "
                                                           "QUEUED lagi.\r\nPembatalan Edifact tidak dapat diproses.")}));
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(snrf || ' ' || status) FROM tblStatusKom")).toString(),
             QStringLiteral("SNRF000010 21"));
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || ' ' || nobc11 FROM tblInManHeader WHERE car = ?"), {kCarA})
                 .toString(),
             QStringLiteral("21 000777"));
}

// Manifest A chosen and the question asked; before the answer a second
// message window queues A, or (A's first message rejected) its acceptance
// arrives. The answer builds nothing: the translator's file stays as the
// other build wrote it, and A has its one status row.
void TestManifestResponseWindows::flatmanf_answerAfterTheManifestMovedOnBuildsNothing_data()
{
    QTest::addColumn<bool>("rejectedThenAccepted");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("row");
    QTest::newRow("queued by another window") << false << QStringLiteral("Status dokumen : QUEUED") << QStringLiteral("02");
    QTest::newRow("accepted meanwhile") << true << QStringLiteral("Status dokumen : 21 BC 1.1") << QStringLiteral("21");
}

void TestManifestResponseWindows::flatmanf_answerAfterTheManifestMovedOnBuildsNothing()
{
    QFETCH(bool, rejectedThenAccepted);
    QFETCH(QString, refusal);
    QFETCH(QString, row);
    TestHome home;
    QVERIFY(readyForMessages(home));
    registerManifestResponses();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    if (rejectedThenAccepted)
        home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, kodekirim, jndokumen, status, snrf, kdgrup, nopos) "
                                 "VALUES (?, 'Original', 'IN', '05', 'SNRF000009', '', '0000')"),
                  {kCarA});
    const ManifestMessageMode mode{ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original,
                                   false};
    const QString flat = home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"));
    DialogScript script;
    FrmFlatmanf w, other;
    w.open(mode);
    other.open(mode);
    select(w.widgets().ListInManhReady, 0);
    QByteArray written;
    script.meanwhile([&] {
        if (rejectedThenAccepted) {
            acceptanceOfAArrives(home);
            return;
        }
        select(other.widgets().ListInManhReady, 0);
        script.answer(MsgBoxResult::Yes);
        other.Proses();
        written = bytesOf(flat);
        QVERIFY(written.startsWith("ENV00101"));
    });
    script.answer(MsgBoxResult::Yes);
    w.Proses();
    // The question, the other window's build if any, then the refusal.
    const QStringList told = script.prompts();
    QVERIFY2(told.size() >= 2 && told.at(rejectedThenAccepted ? 1 : 3).startsWith(refusal), qPrintable(told.join(u'|')));
    QCOMPARE(bytesOf(flat), written);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(status) FROM tblStatusKom WHERE car = ?"), {kCarA}).toString(),
             row);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), row);
}

namespace {
// The messages waiting in the stand-in translator's own queue.
int translatorQueued(TestHome& home)
{
    return int(QDir(home.file(QStringLiteral("TRENVIK/queue"))).entryList({QStringLiteral("*.msg")},
                                                                           QDir::Files)
                   .size());
}
}  // namespace

// Another copy of the program (a process of its own, another program folder
// on the same database) holds a write while manifest A's original message is
// built and queued, while its queued message is cancelled, or while its
// acceptance is read. Held for a moment, the action waits and is done; held
// on, it is refused in words before the translator is run (the response
// waits in its file): the translator's queue and the status rows agree (no
// message queued without its status row, no status row QUEUED whose message
// left the queue), and the action again after the other copy's commit is
// done once.
void TestManifestResponseWindows::whileTheOtherCopyHoldsAWrite_data()
{
    QTest::addColumn<int>("action");  // 0 build, 1 cancel, 2 the acceptance read
    QTest::addColumn<int>("holdMs");  // 0: held until released
    QTest::newRow("build, a moment") << 0 << 1000;
    QTest::newRow("build, held on") << 0 << 0;
    // The other copy begins a write of 8 s while the translator queues the
    // message: it waits for the build's status row instead.
    QTest::newRow("build, begun while the translator runs") << 0 << -1;
    QTest::newRow("cancel, a moment") << 1 << 1000;
    QTest::newRow("cancel, held on") << 1 << 0;
    QTest::newRow("response, a moment") << 2 << 1000;
    QTest::newRow("response, held on") << 2 << 0;
}

void TestManifestResponseWindows::whileTheOtherCopyHoldsAWrite()
{
    QFETCH(int, action);
    QFETCH(int, holdMs);
    const bool cancel = action == 1;
    const bool response = action == 2;
    TestHome home;
    QVERIFY(readyForMessages(home));
    registerManifestResponses();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    DialogScript script;
    if (cancel || response) {
        buildThroughWindow(home, script);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(translatorQueued(home), 1);
    }
    const auto statusRows = [&home] {
        return home.scalar(QStringLiteral("SELECT ifnull(group_concat(status), '') FROM tblStatusKom WHERE car = ?"), {kCarA})
            .toString();
    };
    const QString responseFile = home.file(QStringLiteral("RESMANIF.FLT"));
    if (response) {
        QVERIFY(QFile::copy(QFINDTESTDATA("data/RESMANIF_accept21.FLT"), responseFile));
        QFile(responseFile).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool read = false;
    const auto act = [&] {
        script.clear();
        if (response) {
            const ResManifReader::Result r = ResManifReader::ReadFile(responseFile);
            // Applied and done with: the communication run then takes the file away.
            read = r.ok && r.consumed;
            return;
        }
        script.answer(MsgBoxResult::Yes);
        if (cancel) {
            FrmStatusDokumen w;
            w.open(FrmStatusDokumen::Job::Unqueue);
            select(w.widgets().ListStatusDokumen, 0);
            w.CancelByButton();
        } else {
            FrmFlatmanf w;
            w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
            select(w.widgets().ListInManhReady, 0);
            w.Proses();
        }
    };
    const QString done = cancel ? QStringLiteral("Pembatalan Status Queued berhasil")
                                : QStringLiteral("Pembentukan Edifact / Add Queued berhasil");
    // Done: A's status row and the translator's queue as the action leaves them.
    const auto checkDone = [&] {
        if (response) {
            QVERIFY(read);
            QCOMPARE(statusRows(), QStringLiteral("21"));
            QCOMPARE(home.scalar(QStringLiteral("SELECT status || ' ' || nobc11 FROM tblInManHeader WHERE car = ?"), {kCarA})
                         .toString(),
                     QStringLiteral("21 000777"));
            return;
        }
        QVERIFY2(script.prompts().contains(done), qPrintable(script.prompts().join(u'|')));
        QCOMPARE(statusRows(), cancel ? QString() : QStringLiteral("02"));
        QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), cancel ? QStringLiteral("01") : QStringLiteral("02"));
        QCOMPARE(translatorQueued(home), cancel ? 0 : 1);
    };
    OtherCopyProcess other(home);
    if (holdMs < 0) {
        // The translator starts the other copy's write and, a second later,
        // goes on as itself; the other copy notes when it has ended.
        const QString esp = home.file(QStringLiteral("TRENVIK/esp"));
        QVERIFY(QFile::rename(esp, esp + QStringLiteral(".real")));
        QFile wrapper(esp);
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write("#!/bin/sh\n(\"" + QByteArray(OTHER_COPY) + "\" \"" + other.folder().toUtf8() + "\" hold IN "
                      + kCarB.toUtf8() + " 'nmangk=KM DUA' 8000 > /dev/null 2>&1; touch \"" + other.folder().toUtf8()
                      + "/ended\") &\nsleep 1\nexec \"$(dirname \"$0\")/esp.real\" \"$@\"\n");
        wrapper.close();
        QVERIFY(wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        act();
        checkDone();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(other.folder() + QStringLiteral("/ended")), 20000);
        QCOMPARE(home.scalar(QStringLiteral("SELECT nmangk FROM tblInManHeader WHERE car = ?"), {kCarB}).toString(),
                 QStringLiteral("KM DUA"));
        return;
    }
    QVERIFY(other.hold(QStringLiteral("IN"), kCarB, QStringLiteral("nmangk=KM DUA"), holdMs));
    if (holdMs == 0 && action == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^queue not started")));
    act();
    if (holdMs > 0) {
        QVERIFY(other.release(true));
        checkDone();
        return;
    }
    if (response) {
        QVERIFY(!read);
        QCOMPARE(statusRows(), QStringLiteral("02"));
        QVERIFY(QFile::exists(responseFile));
    } else {
        QVERIFY2(script.prompts().join(u'|').contains(QStringLiteral("terkunci")), qPrintable(script.prompts().join(u'|')));
        QVERIFY2(!script.prompts().contains(done), qPrintable(script.prompts().join(u'|')));
        QCOMPARE(statusRows(), cancel ? QStringLiteral("02") : QString());
        QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), cancel ? QStringLiteral("02") : QStringLiteral("01"));
        QCOMPARE(translatorQueued(home), cancel ? 1 : 0);
    }
    QVERIFY(other.release(true));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmangk FROM tblInManHeader WHERE car = ?"), {kCarB}).toString(),
             QStringLiteral("KM DUA"));
    act();
    checkDone();
}

// Another copy of the program saves manifest A while its original message
// is being built here (a write of a moment that ends before the queue takes
// the database): the message built of the rows as they were is not handed
// to the translator. Nothing is queued, A stays READY and offered, and
// built again the message carries what is stored now.
void TestManifestResponseWindows::flatmanf_manifestChangedJustBeforeItsQueueIsNotQueued()
{
    TestHome home;
    QVERIFY(readyForMessages(home));
    registerManifestResponses();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    DialogScript script;
    FrmFlatmanf w;
    w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
    select(w.widgets().ListInManhReady, 0);
    OtherCopyProcess other(home);
    QVERIFY(other.hold(QStringLiteral("IN"), kCarA, QStringLiteral("nmangk=KM DUA"), 2500));
    script.answer(MsgBoxResult::Yes);
    w.Proses();
    QVERIFY(other.release(true));
    QCOMPARE(home.scalar(QStringLiteral("SELECT nmangk FROM tblInManHeader WHERE car = ?"), {kCarA}).toString(),
             QStringLiteral("KM DUA"));
    QVERIFY2(script.prompts().last().startsWith(QStringLiteral("Dokumen ini diubah selama pesannya dibentuk")),
             qPrintable(script.prompts().join(u'|')));
    QCOMPARE(translatorQueued(home), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {kCarA}).toInt(), 0);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("01"));
    QCOMPARE(lines(w.widgets().ListInManhReady).size(), 1);
    select(w.widgets().ListInManhReady, 0);
    script.clear();
    script.answer(MsgBoxResult::Yes);
    w.Proses();
    QCOMPARE(script.last().prompt, QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    QCOMPARE(translatorQueued(home), 1);
    QVERIFY(bytesOf(home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"))).contains("KM DUA"));
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));
}

// While a message window's question is open another copy of the program
// changes the manifest (saves its header, splits a pos): "Ya" sends
// nothing, the clerk is told, and the manifest keeps its status.
void TestManifestResponseWindows::manifestChangedWhileAskedIsNotSent_data()
{
    QTest::addColumn<bool>("change");  // FrmFlatmanfPerubahan, header only
    QTest::addColumn<QStringList>("elsewhere");
    QTest::newRow("first sending, header saved")
        << false << QStringList{"header-save", "IN", kCarA, "nmangk=KAPAL LAIN"};
    QTest::newRow("change message, a pos split")
        << true << QStringList{"pos-split", "IN", kCarA, "01I", "0002", "00", "00", "2"};
}

void TestManifestResponseWindows::manifestChangedWhileAskedIsNotSent()
{
    QFETCH(bool, change);
    QFETCH(QStringList, elsewhere);
    TestHome home;
    QVERIFY(readyForMessages(home));
    if (change)
        home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000777', tgbc11 = '03/03/2024' "
                                 "WHERE car = ?"),
                  {kCarA});
    const QString before = status(home, QStringLiteral("tblInManHeader"), kCarA);
    registerManifestResponses();
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });
    OtherCopyProcess other(home);
    DialogScript script;
    script.meanwhile([&] { QVERIFY2(other.run(elsewhere) == 0, qPrintable(other.error())); });
    if (change) {
        FrmFlatmanfPerubahan w;
        w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
        click(w.widgets().ListManhReady, 0);
        script.answer(MsgBoxResult::OK);
        w.Proses();
    } else {
        FrmFlatmanf w;
        w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Original, false});
        select(w.widgets().ListInManhReady, 0);
        script.answer(MsgBoxResult::Yes);
        w.Proses();
    }
    QCOMPARE(script.prompts().size(), 2);
    QCOMPARE(script.prompts().last(), QueueRows::ChangedSinceAsked());
    QVERIFY(!QFile::exists(home.file(QStringLiteral("TRENVIK/ipdata/DOKMANIF.FLT"))));
    QVERIFY(!QFile::exists(home.file(QStringLiteral("DOKMANIF_q.log"))));
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {kCarA}).toInt(), 0);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), before);
}

// A registered manifest (its BC 1.1 stored from the answer) whose change
// message is queued, then cancelled in the status window: the header goes
// back to its BC 1.1 status, not to READY, which would take it for a
// manifest never registered (no history of its later changes, a backup that
// keeps it in the working database).
void TestManifestResponseWindows::cancelledChangeOfARegisteredManifestKeepsItRegistered()
{
    TestHome home;
    QVERIFY(readyForMessages(home));
    ManifestComm::registerCommHandler();
    DialogScript script;
    buildThroughWindow(home, script);
    if (QTest::currentTestFailed())
        return;
    ShowNotices(CommRun::RunCommunication());
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("21"));
    const auto restore = qScopeGuard([] { FrmFlatmanf::setBuilder({}); });

    script.clear();
    {
        FrmFlatmanfPerubahan w;
        w.open({ManifestDirection::Inward, ManifestMessageChannel::Edi, ManifestMessageKind::Perubahan, false});
        click(w.widgets().ListManhReady, 0);
        script.answer(MsgBoxResult::OK);
        w.Proses();
    }
    QCOMPARE(script.last().prompt, QStringLiteral("Pembentukan Edifact / Add Queued berhasil"));
    // Queued, the header says so, as for every message.
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("02"));

    script.clear();
    FrmStatusDokumen w;
    w.openedByMenu(int(FrmStatusDokumen::Job::Unqueue));
    const QStringList listed = lines(w.widgets().ListStatusDokumen);
    QCOMPARE(listed.size(), 1);
    QVERIFY(listed[0].startsWith(QStringLiteral("IM Perubahan")));
    select(w.widgets().ListStatusDokumen, 0);
    w.CancelSelectedMessage();
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Pembatalan Status Queued berhasil")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblStatusKom WHERE car = ?"), {kCarA}).toInt(), 1);
    QCOMPARE(status(home, QStringLiteral("tblInManHeader"), kCarA), QStringLiteral("21"));
}

QTEST_MAIN(TestManifestResponseWindows)
#include "test_manifest_response_windows.moc"
