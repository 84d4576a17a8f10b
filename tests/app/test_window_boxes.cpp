// Every registered window, opened in the main window as the user opens it:
// every text box that is enabled takes what is typed into it (a box filled
// only from a list opens its list instead, on a key or on F1), no box is
// read-only where its window lets the user type, and every "..." button
// opens a window or a dialog. A box that its window keeps read-only in
// every mode is listed below with its reason, and must stay read-only; a
// window that still fails is listed with the fault, and taken off its list
// when it is put right (the test tells which listed entries it no longer
// finds).
#include "../manifest/manifestfixture.h"
#include "guitest.h"
#include "shownmain.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "app/start/mdimain.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/enterkey.h"
#include "common/dialogs/guibackend.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "bayplan/windows/frmdetilbayplan.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/ui_frmcontainerv.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/ui_frmaddppkb.h"
#include "transfer/diskette/frmlihattransfer.h"
#include "transfer/diskette/ui_frmlihattransfer.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "shell/editdispatch.h"
#include "shell/entryform.h"
#include "shell/mainmenus.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "platform/database.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>

namespace {
// The reason of the agent boxes that only the all-agents user "QAV" types.
constexpr char kAgentOfOneAgent[] = "the agent of a user of one agent";

// Boxes that stay read-only when their window opens and after a new record
// is started, because the window's own rules say so (a name looked up from a
// code, a status, a count; an agent code the user may not change), for the
// user of this test, whose agent is "AG1" (the all-agents user "QAV" types
// the agent boxes). "window.box: reason". A listed box that takes typing
// fails the test: the window no longer follows its rule.
const QStringList kReadOnlyByRule = {
    QStringLiteral("frmKapal.txtKode: the agent of a user of one agent"),
    QStringLiteral("frmPesawat.txtKdAgen: the agent of a user of one agent"),
    QStringLiteral("frmUser.txtKode: the agent of a user of one agent"),
    // Column headings above a list: they pass the focus on to their list.
    QStringLiteral("FrmCetakManifes.Text1: a column heading"),
    QStringLiteral("FrmCetakManifes.Text2: a column heading"),
    QStringLiteral("FrmFlatmanf.Text1: a column heading"),
    QStringLiteral("FrmFlatmanfPerubahan.Text1: a column heading"),
    QStringLiteral("FrmManifesCetak.Text1: a column heading"),
    QStringLiteral("FrmManifesCetak.Text2: a column heading"),
    QStringLiteral("FrmShowRespon.Text1: a column heading"),
    QStringLiteral("FrmShowRespon.Text2: a column heading"),
    QStringLiteral("FrmStatusDokumen.Text1: a column heading"),
    // The bay plan: the agent boxes are filled with the user's agent and locked.
    QStringLiteral("frmBkrBayplan.txtKdagen: the agent of a user of one agent"),
    QStringLiteral("frmBkrBayplan.txtNmagen: the agent of a user of one agent"),
    // The upload window.
    QStringLiteral("frmDepan.txtNoaju: always locked; the program fills it"),
    QStringLiteral("frmDepan.txtKodeAgen: the agent of a user of one agent"),
    QStringLiteral("frmDepan.txtNpwpPguna: the agent of a user of one agent"),
    QStringLiteral("frmDepan.txtNamaPguna: the agent of a user of one agent"),
    QStringLiteral("frmDepan.txtAlmtPguna: the agent of a user of one agent"),
    QStringLiteral("frmDepan.txt_fl_3: filled by its \"...\" button only"),
    // A pos's customs documents: "Tambah" unlocks them only while a pos of an
    // EDIT or READY manifest is shown, which a window opened alone has not.
    QStringLiteral("frmDok.txtKdKantor: locked while browsing; Tambah needs a pos shown"),
    QStringLiteral("frmDok.txtNoDok: locked while browsing; Tambah needs a pos shown"),
    QStringLiteral("frmDok.txtTgDok: locked while browsing; Tambah needs a pos shown"),
    // The JKSP: the ship's registration, measures and drafts come from the
    // ship master or the stored row, never typed.
    QStringLiteral("frmJKSP.txtKode: the agent of a user of one agent"),
    QStringLiteral("frmJKSP.txtStatus: the status word"),
    QStringLiteral("frmJKSP.txtRegkapal: from the ship master"),
    QStringLiteral("frmJKSP.txtGrt: from the ship master"),
    QStringLiteral("frmJKSP.txtLOA: from the ship master"),
    QStringLiteral("frmJKSP.txtHaluan: from the stored row; a new JKSP stores 0"),
    QStringLiteral("frmJKSP.txtBuritan: from the stored row; a new JKSP stores 0"),
    // Diskette restore windows: the area shows the chosen file.
    QStringLiteral("frmLihatTransfer.RTxtReport: a viewer"),
    QStringLiteral("frmLihatTransferBayplanBkr.RTxtReport: a viewer"),
    QStringLiteral("frmLihatTransferPPKB.RTxtReport: a viewer"),
    // The manifest header.
    QStringLiteral("frmManifest.txtsts: the status word"),
    QStringLiteral("frmManifest.txtKodeAgen: the agent of a user of one agent"),
    QStringLiteral("frmManifest.txtNpwpPguna: the agent of a user of one agent"),
    QStringLiteral("frmManifest.txtNamaPguna: the agent of a user of one agent"),
    QStringLiteral("frmManifest.txtAlmtPguna: always locked; from the agent"),
    QStringLiteral("frmManifest.txtjenis: shows the transport mode's kind; the header keeps nothing of it"),
    // The pos split window: as the header's, and its first key splits a pos
    // (it starts no new header), so the header boxes stay locked.
    QStringLiteral("frmManifest (pos split).txtsts: the status word"),
    QStringLiteral("frmManifest (pos split).txtKodeAgen: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtNpwpPguna: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtNamaPguna: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtAlmtPguna: always locked; from the agent"),
    QStringLiteral("frmManifest (pos split).txtjenis: shows the transport mode's kind; the header keeps nothing of it"),
    QStringLiteral("frmManifest (pos split).txtKdkpbc: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txt_bc10: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txttglBC10: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtNmAngk: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtNovoy: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtVoyFlag: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtTgTibaJalan: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtJamTibaJalan: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtKade: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtPelasal: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtPelbkr: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtPelnext: the pos split window adds no header"),
    QStringLiteral("frmManifest (pos split).txtPelakhir: the pos split window adds no header"),
    // The RKSP.
    QStringLiteral("frmRKSP.txtStatus: the status word"),
    QStringLiteral("frmRKSP.txtKode: the agent of a user of one agent"),
    // The upload of a two-file manifest: the names come from their buttons.
    QStringLiteral("frmTransferFlat.txtDirectory2: filled by its \"...\" button only"),
    QStringLiteral("frmTransferFlat.txtDirectory3: filled by its \"...\" button only"),
    QStringLiteral("frmUpdate.txtKode: the agent of a user of one agent"),
    // The port invoice and the calculation notes: viewers; no operation
    // enters a note, every box is locked.
    QStringLiteral("frmNota.txtTotUangLabuh: a viewer"),
    QStringLiteral("frmNota.txtTotUangTambat: a viewer"),
    QStringLiteral("frmNota.txtTotUangAir: a viewer"),
    QStringLiteral("frmNota.txtTotPandu: a viewer"),
    QStringLiteral("frmNota.txtUangTunda: a viewer"),
    QStringLiteral("frmNota.txtUangKepil: a viewer"),
    QStringLiteral("frmNota.txtUangTelp: a viewer"),
    QStringLiteral("frmNota.txtUangLainnya: a viewer"),
    QStringLiteral("frmNota.txtJumPerhitungan_0: a viewer"),
    QStringLiteral("frmNota.txtPKPP2_Jumpajak: a viewer"),
    QStringLiteral("frmNota.txtPPN2_JumPajak: a viewer"),
    QStringLiteral("frmNota.txtBeaForm: a viewer"),
    QStringLiteral("frmNota.txtJumPerhitungan_1: a viewer"),
    QStringLiteral("frmNota.txtPPN_JumPajak: a viewer"),
    QStringLiteral("frmNota.txtUangJaminan: a viewer"),
    QStringLiteral("frmNota.txtPiutang: a viewer"),
    QStringLiteral("frmNotaPUP15.txtNoPUP: a viewer"),
    QStringLiteral("frmNotaPUP15.txtTgPUP: a viewer"),
    QStringLiteral("frmNotaPUP15.txtNoKassa: a viewer"),
    QStringLiteral("frmNotaPUP15.txtNoRegkeu: a viewer"),
    QStringLiteral("frmNotaPUP15.txtNmkapal: a viewer"),
    QStringLiteral("frmNotaPUP15.txtRegkapal: a viewer"),
    QStringLiteral("frmNotaPUP15.txtBendera: a viewer"),
    QStringLiteral("frmNotaPUP15.txtGRT: a viewer"),
    QStringLiteral("frmNotaPUP15.txtNmagen: a viewer"),
    QStringLiteral("frmNotaPUP15.txtSeksi: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPelasal: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPeltujuan: a viewer"),
    QStringLiteral("frmNotaPUP15.txtKetPUP1: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPUP1: a viewer"),
    QStringLiteral("frmNotaPUP15.txtKetPUP2: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPUP2: a viewer"),
    QStringLiteral("frmNotaPUP15.txtKetPUP3: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPUP3: a viewer"),
    QStringLiteral("frmNotaPUP15.txtKetPUP4: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPUP4: a viewer"),
    QStringLiteral("frmNotaPUP15.txtKetPUP5: a viewer"),
    QStringLiteral("frmNotaPUP15.txtPUP5: a viewer"),
    QStringLiteral("frmNotaPUP15.txtJumlah: a viewer"),
    QStringLiteral("frmNotaPUP68.txtNoPUP: a viewer"),
    QStringLiteral("frmNotaPUP68.txtTgPUP: a viewer"),
    QStringLiteral("frmNotaPUP68.txtNoKassa: a viewer"),
    QStringLiteral("frmNotaPUP68.txtNoRegkeu: a viewer"),
    QStringLiteral("frmNotaPUP68.txtNmkapal: a viewer"),
    QStringLiteral("frmNotaPUP68.txtRegkapal: a viewer"),
    QStringLiteral("frmNotaPUP68.txtBendera: a viewer"),
    QStringLiteral("frmNotaPUP68.txtGRT: a viewer"),
    QStringLiteral("frmNotaPUP68.txtNmagen: a viewer"),
    QStringLiteral("frmNotaPUP68.txtSeksi: a viewer"),
    QStringLiteral("frmNotaPUP68.txtKetPUP6: a viewer"),
    QStringLiteral("frmNotaPUP68.txtPUP6: a viewer"),
    QStringLiteral("frmNotaPUP68.txtKetPUP7: a viewer"),
    QStringLiteral("frmNotaPUP68.txtPUP7: a viewer"),
    QStringLiteral("frmNotaPUP68.txtKetPUP8: a viewer"),
    QStringLiteral("frmNotaPUP68.txtPUP8: a viewer"),
    QStringLiteral("frmNotaPUP68.txtJumlah: a viewer"),
    QStringLiteral("frmNotaRambu.txtNoRambu: a viewer"),
    QStringLiteral("frmNotaRambu.txtTgRambu: a viewer"),
    QStringLiteral("frmNotaRambu.txtNoKassa: a viewer"),
    QStringLiteral("frmNotaRambu.txtNoRegkeu: a viewer"),
    QStringLiteral("frmNotaRambu.txtNmkapal: a viewer"),
    QStringLiteral("frmNotaRambu.txtRegkapal: a viewer"),
    QStringLiteral("frmNotaRambu.txtBendera: a viewer"),
    QStringLiteral("frmNotaRambu.txtGRT: a viewer"),
    QStringLiteral("frmNotaRambu.txtNmagen: a viewer"),
    QStringLiteral("frmNotaRambu.txtSeksi: a viewer"),
    QStringLiteral("frmNotaRambu.txtPelasal: a viewer"),
    QStringLiteral("frmNotaRambu.txtPeltujuan: a viewer"),
    QStringLiteral("frmNotaRambu.txtKetRambu: a viewer"),
    QStringLiteral("frmNotaRambu.txtRambu: a viewer"),
    // The PPKB in entry mode: ship, agent, measures and the port of origin
    // come from the ship and agent master, the BC 1.0 import or the stored
    // row, never typed.
    QStringLiteral("frmPPKBD.txtNmkapal: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtRegkapal: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtBendera: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtOwner: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtNmAgen: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtAccAgen: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtAlmAgen: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtTlpAgen: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtFaxagen: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtGT: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtDWT: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtLOA: display only, filled by the program"),
    QStringLiteral("frmPPKBD.txtPelAsal: display only, filled by the program"),
};

// Boxes of other areas' windows that are read-only where the user should be
// able to type; the owners put them right. "window.box: reason".
const QStringList kReadOnlyKnownFaults = {
};

// Boxes that take no typed character and open nothing, in other areas'
// windows. "window.box: reason".
const QStringList kTypingKnownFaults = {
};

// Windows whose boxes take typing that is no record being added or changed
// (a list's search, an action's parameters): the program's end, a menu or a
// list may drop it. Every other window that takes typing says it holds it
// (HoldsTypedInput), so the exit question names it and nothing from outside
// replaces it. "window: reason".
const QStringList kTypedNotHeld = {
    // Lists: their boxes narrow and search the rows.
    QStringLiteral("frmListJKSP: a list's filter and search"),
    QStringLiteral("frmListKapal: a list's search"),
    QStringLiteral("frmListNamaPBM: a list's search"),
    QStringLiteral("frmListPBM: a list's search"),
    QStringLiteral("frmListPKK: a list's filters and search"),
    QStringLiteral("frmListPelabuhan: a list's search"),
    QStringLiteral("frmListmanif: a list's filters and search"),
    QStringLiteral("frmListmanifDtl: a list's filters and search"),
    QStringLiteral("frmExtImptJKSP: the backup list's filter and search"),
    QStringLiteral("frmExtImptPKK: the backup list's filter and search"),
    QStringLiteral("frmExtImptPKKImp: the restore list's filter and search"),
    // Actions: their boxes name what the action takes; nothing is kept.
    QStringLiteral("FrmManifesCetak: the pos range of a print"),
    QStringLiteral("frmCetakSSPCP: the manifest of a print"),
    QStringLiteral("frmAngkatTransfer: the transfer file to read"),
    QStringLiteral("frmManifestPecah: the manifest, pos and file of a pos split"),
    QStringLiteral("frmPindah2: the folder of an older installation"),
    QStringLiteral("frmPindahBC10: the folder of an older installation"),
    QStringLiteral("frmUpdate: the document and new number of a renumbering"),
};

// "..." buttons of other areas' windows that open nothing. "window.button: reason".
const QStringList kEllipsisKnownFaults = {
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool ownedByCompound(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

QString keyOf(const QString& window, const QWidget* w) { return window + u'.' + w->objectName(); }

// The typed-into list boxes of a window that would add a typed text to their
// list (Qt's default on Enter), shown or hidden: an entry made of typed text
// has no code behind it, and the list offers it later beside the real ones.
QStringList listBoxesThatInsert(const QString& window, QWidget* w)
{
    QStringList out;
    for (const QComboBox* box : w->findChildren<QComboBox*>())
        if (box->isEditable() && box->insertPolicy() != QComboBox::NoInsert)
            out << keyOf(window, box) + QStringLiteral(": adds typed text to its list");
    return out;
}

// Whether a window acts on Enter in a list box itself, beside the box's own
// handling of the key.
bool windowActsOnEnter(const QComboBox* box)
{
    struct Peek : QObject
    {
        static int receiversOf(const QObject* o, const char* signal) { return (o->*(&Peek::receivers))(signal); }
    };
    return box->lineEdit() && Peek::receiversOf(box->lineEdit(), SIGNAL(returnPressed())) > 1;
}

// The entries of a list without their reasons.
QStringList keys(const QStringList& entries)
{
    QStringList out;
    for (const QString& e : entries)
        out << e.section(QStringLiteral(": "), 0, 0);
    return out;
}

// The text boxes of a window the user sees and can reach.
QList<QWidget*> textBoxes(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || ownedByCompound(w))
            continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QTextEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
            continue;
        if (w->isVisibleTo(window) && w->isEnabled())
            out << w;
    }
    return out;
}

// Answers the PPKB window's kind dialog, which its "Tambah" opens: an
// initial arrival document of the first free ship. Any other window shown
// in its place is left closed, as an unanswered script leaves it.
void answerNewDocumentDialog(QObject* dialog)
{
    auto* d = qobject_cast<frmAddPPKB*>(dialog);
    if (!d)
        return;
    QAbstractButton* arrival = d->widgets().optJnsGerakan_0;
    QComboBox* ship = d->widgets().cboNmkapal;
    QAbstractButton* add = d->widgets().cmdTambah;
    QVERIFY(ship->count() > 0);
    arrival->setChecked(true);
    ship->setCurrentIndex(0);
    add->click();
}

// Puts a window into the mode in which the user types a new record: the
// editing toolbar's "Baru" for a window that follows it, else the window's
// own "Tambah" button (a dialog it opens is answered). Returns whether it
// found one.
bool startNewRecord(QWidget* window, DialogScript& script)
{
    if (EntryForm::of(window)) {
        EditDispatch::EditingButtonClick(EditingButton::New);
        return true;
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString text = QString(b->text()).remove(u'&').trimmed();
        const QString tip = b->toolTip().trimmed();
        for (const QString& word : {QStringLiteral("Tambah"), QStringLiteral("Tambah Baru"), QStringLiteral("Baru")})
            if ((text == word || tip == word) && b->isEnabled() && b->isVisibleTo(window)) {
                script.act(answerNewDocumentDialog);
                b->click();
                return true;
            }
    }
    return false;
}

bool readOnly(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly();
    return static_cast<const QPlainTextEdit*>(w)->isReadOnly();
}

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->toPlainText();
    return static_cast<const QPlainTextEdit*>(w)->toPlainText();
}

// The windows other than the main window and its frames that are shown now.
QSet<QWidget*> shownWindows(QWidget* main)
{
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible())
            out << w;
    if (QMdiArea* area = ChildFormArea())
        for (QMdiSubWindow* f : area->subWindowList())
            if (f->isVisible())
                out << f;
    return out;
}

// Compares what a sweep found with a list of known entries: a found entry
// that is not known is a fault.
void compare(const QString& what, const QStringList& found, const QStringList& known)
{
    const QStringList knownKeys = keys(known);
    QStringList fresh, stale;
    for (const QString& f : found)
        if (!knownKeys.contains(f.section(QStringLiteral(": "), 0, 0)))
            fresh << f;
    const QStringList foundKeys = keys(found);
    for (const QString& k : knownKeys)
        if (!foundKeys.contains(k))
            stale << k;
    for (const QString& f : fresh)
        qInfo().noquote() << what << f;
    // A listed entry that is put right is only told: its list is cleared
    // when its owner's change lands.
    for (const QString& s : stale)
        qInfo().noquote() << what << "listed but no longer found:" << s;
    QVERIFY2(fresh.isEmpty(), qPrintable(QStringLiteral("%1: %2 new, listed above").arg(what).arg(fresh.size())));
}
}

class TestWindowBoxes : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyBoxTakesTyping();
    void documentBoxesTakeTypingOnAPos_data();
    void documentBoxesTakeTypingOnAPos();
    void agentBoxesOpenForTheAllAgentsUser();
    void everyEllipsisButtonOpensSomething();
    void everyWindowTellsADamagedDatabase();
    void f1BoxesOpenTheListsTheyOpenedByName();
    void f1InALockedBoxOpensNothing();
    void leavingAListBoxChoosesNothing();
    void enterAddsNothingToAListBox();
    void enterLeavesAMemoThatSelectedItsText();
    void typedFolderIsShownOnceAndJoinsNoList();
    void enterFromAFieldStopsOnNoButtonBeforeTheNextField();

private:
    // What typing into the boxes of windows found.
    struct BoxSweep {
        QStringList readOnlyFound, deaf, byRuleFound, typedKeys;
        // Windows whose box took typing but which do not say they hold it.
        QStringList typedNotHeld;
        int typed = 0;
    };
    // Types into every text box of a window, after starting a new record
    // where a box is locked.
    static void typeIntoBoxes(const QString& name, QWidget* window, DialogScript& script, BoxSweep& sweep);
    // Opens each registered window, runs the check on it and closes it.
    void eachWindow(const std::function<void(const QString& name, QWidget* window, DialogScript& script)>& check);

    std::unique_ptr<TestHome> home;
    mdiMain* main = nullptr;
    int m_opened = 0;
};

void TestWindowBoxes::initTestCase()
{
    home = homeOfAgentOne();
    // A free ship, so that a new PPKB can be started.
    home->exec(QStringLiteral("INSERT INTO tblKapal (regkapal, nmkapal, flag, kdagen, isfree) "
                              "VALUES ('YB4321', 'NUSA INDAH', 'ID', 'AG1', '00')"));
    ManifestFixture::addManifests(*home);
    QVERIFY(showMainWindow());
    main = mdiMain::instance();
}

void TestWindowBoxes::eachWindow(const std::function<void(const QString&, QWidget*, DialogScript&)>& check)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QStringList names = registry.registeredNames();
    names.sort();
    // The manifest entry window also as its menu items open it, in each of
    // its modes (its group choosers, the outward boxes and the pos split).
    // An opening is named by its window; the pos split, whose boxes follow
    // rules of their own, by its mode too.
    struct Opening
    {
        QString window;
        QVariant given;
        QString name;
    };
    QList<Opening> openings;
    for (const QString& name : names) {
        openings.append({name, QVariant(), name});
        if (name == QLatin1String(WindowNames::frmManifest))
            for (const auto& [mode, word] : {std::pair{ManifestEntryMode::Inward, ""},
                                             std::pair{ManifestEntryMode::Outward, ""},
                                             std::pair{ManifestEntryMode::PosSplit, " (pos split)"}})
                openings.append({name, QVariant::fromValue(mode), name + QLatin1String(word)});
    }
    for (const auto& [window, given, name] : openings) {
        DialogScript script;
        QPointer<QWidget> w;
        if (given.isValid()) {
            w = registry.load(window, given);
            if (w)
                registry.showLoaded(w);
        } else {
            w = registry.show(window, true);
        }
        settle();
        if (w && w->isVisible()) {
            ++m_opened;
            script.clear();
            check(name, w, script);
        }
        settle();
        if (w)
            w->close();
        settle();
        if (w)
            delete w.data();
        // Whatever a check left open goes too.
        for (QWidget* left : shownWindows(main))
            if (!qobject_cast<QMdiSubWindow*>(left))
                left->close();
        settle();
    }
}

void TestWindowBoxes::typeIntoBoxes(const QString& name, QWidget* window, DialogScript& script, BoxSweep& sweep)
{
    // A box the window keeps locked while browsing is unlocked by a new
    // record; what stays read-only then is read-only in every mode.
    const QStringList byRule = keys(kReadOnlyByRule);
    QList<QPointer<QWidget>> boxes;
    for (QWidget* box : textBoxes(window))
        boxes << box;
    QList<QPointer<QWidget>> locked;
    for (const QPointer<QWidget>& box : boxes)
        if (readOnly(box))
            locked << box;
    if (!locked.isEmpty() && startNewRecord(window, script)) {
        settle();
        script.clear();
    }
    for (const QPointer<QWidget>& box : boxes) {
        if (!box || !window->isVisible() || !box->isVisibleTo(window) || !box->isEnabled())
            continue;
        if (readOnly(box)) {
            if (byRule.contains(keyOf(name, box)))
                sweep.byRuleFound << keyOf(name, box);
            else
                sweep.readOnlyFound << keyOf(name, box) + QStringLiteral(": read-only");
            continue;
        }
        const QString before = textOf(box);
        const int shown = script.count();
        box->setFocus();
        // Typed over what the box holds, as the user replaces a value
        // (a full agenda number takes no further digit).
        if (auto* line = qobject_cast<QLineEdit*>(box.data()))
            line->selectAll();
        ++sweep.typed;
        sweep.typedKeys << keyOf(name, box);
        QTest::keyClicks(box, QStringLiteral("1"));
        settle();
        if (!box)
            continue;
        if (textOf(box) != before && window->isVisible() && !HoldsTypedInput(window)
            && !sweep.typedNotHeld.contains(name))
            sweep.typedNotHeld << name;
        if (textOf(box) == before && script.count() == shown) {
            // A box filled from its picker only (the date boxes) opens it
            // with F1 instead.
            QTest::keyClick(box, Qt::Key_F1);
            settle();
            if (box && script.count() == shown)
                sweep.deaf << keyOf(name, box) + QStringLiteral(": takes no typing");
        }
    }
}

void TestWindowBoxes::everyBoxTakesTyping()
{
    BoxSweep sweep;
    eachWindow([&](const QString& name, QWidget* window, DialogScript& script) {
        typeIntoBoxes(name, window, script, sweep);
    });
    // The sweep reached the windows: not a test that passes on nothing.
    QVERIFY2(m_opened > 60 && sweep.typed > 100,
             qPrintable(QStringLiteral("%1 windows, %2 boxes").arg(m_opened).arg(sweep.typed)));
    compare(QStringLiteral("read-only box:"), sweep.readOnlyFound, kReadOnlyKnownFaults);
    // A box read-only by its window's rule that now takes typing (or is
    // gone) breaks the rule, or the list lost track of a rename.
    QStringList typable;
    for (const QString& k : keys(kReadOnlyByRule))
        if (!sweep.byRuleFound.contains(k))
            typable << k;
    QVERIFY2(typable.isEmpty(), qPrintable(QStringLiteral("read-only by rule, but not found read-only: ") + typable.join(u' ')));
    compare(QStringLiteral("box deaf to typing:"), sweep.deaf, kTypingKnownFaults);
    compare(QStringLiteral("typed, not held:"), sweep.typedNotHeld, kTypedNotHeld);
}

// The customs documents of a pos of a manifest being entered (EDIT): the
// window opened alone has no pos and stays locked; given one, "Tambah"
// unlocks every box.
// The windows another window opens over the document it shows, which the
// registry does not open alone: the customs documents of a pos, the
// containers of a pos (their boxes shown by "Tambah"), and the cargo of one
// cell of a bay plan (a new cell: every box open until a kind is chosen).
void TestWindowBoxes::documentBoxesTakeTypingOnAPos_data()
{
    QTest::addColumn<int>("typed");
    QTest::newRow("frmDok") << 3;
    QTest::newRow("frmContainerV") << 3;
    QTest::newRow("frmDetilBayplan") << 24;
}

void TestWindowBoxes::documentBoxesTakeTypingOnAPos()
{
    QFETCH(int, typed);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    DialogScript script;
    std::unique_ptr<QWidget> window;
    if (name == u"frmDok") {
        auto documents = std::make_unique<frmDok>();
        documents->setPos(ManifestTables::of(ManifestDirection::Inward),
                          {ManifestFixture::kCarA, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QString()});
        window = std::move(documents);
    } else if (name == u"frmContainerV") {
        ContainerWindowContext ctx;
        ctx.tables = ManifestTables::of(ManifestDirection::Inward);
        ctx.pos = {ManifestFixture::kCarA, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QString()};
        ctx.kdmoang = QStringLiteral("1");
        ctx.limitText = [] { return QStringLiteral("5"); };
        auto containers = std::make_unique<frmContainerV>(std::move(ctx));
        containers->widgets().cmdTambah->click();
        window = std::move(containers);
    } else {
        auto cargo = std::make_unique<frmDetilBayplan>();
        cargo->strnoaju = QStringLiteral("0000000041");
        cargo->strtgaju = QStringLiteral("05-03-2026");
        window = std::move(cargo);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    BoxSweep sweep;
    typeIntoBoxes(name, window.get(), script, sweep);
    QCOMPARE(sweep.readOnlyFound, QStringList());
    QCOMPARE(sweep.byRuleFound, QStringList());
    QCOMPARE(sweep.deaf, QStringList());
    QCOMPARE(sweep.typed, typed);
    QCOMPARE(listBoxesThatInsert(name, window.get()), QStringList());
}

// The agent boxes that a user of one agent may not change are typed by the
// all-agents user "QAV", who chooses the agent of each document.
void TestWindowBoxes::agentBoxesOpenForTheAllAgentsUser()
{
    QStringList agentBoxes;
    QSet<QString> windows;
    for (const QString& entry : kReadOnlyByRule)
        if (entry.section(QStringLiteral(": "), 1) == QLatin1String(kAgentOfOneAgent)) {
            agentBoxes << entry.section(QStringLiteral(": "), 0, 0);
            windows << agentBoxes.last().section(u'.', 0, 0);
        }
    QVERIFY(agentBoxes.size() >= 10);
    LogInAs(QStringLiteral("QAV"));
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'QAV'"));
    BoxSweep sweep;
    eachWindow([&](const QString& name, QWidget* window, DialogScript& script) {
        if (windows.contains(name))
            typeIntoBoxes(name, window, script, sweep);
    });
    LogInAs(QStringLiteral("AG1"));
    home->exec(QStringLiteral("UPDATE tblSetting SET code = 'AG1'"));
    QStringList shut;
    for (const QString& box : agentBoxes)
        if (!sweep.typedKeys.contains(box) || keys(sweep.deaf).contains(box))
            shut << box;
    QVERIFY2(shut.isEmpty(), qPrintable(QStringLiteral("agent boxes the all-agents user cannot type: ") + shut.join(u' ')));
}

void TestWindowBoxes::everyEllipsisButtonOpensSomething()
{
    QStringList dead;
    int clicked = 0;
    const auto clickEach = [&](const QString& name, QWidget* window, DialogScript& script) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            const QString text = b->text().trimmed();
            if (text != QLatin1String("...") && text != QStringLiteral("\u2026"))
                continue;
            if (!b->isVisibleTo(window) || !b->isEnabled() || !window->isVisible())
                continue;
            const QSet<QWidget*> before = shownWindows(main);
            const int shown = script.count();
            ++clicked;
            b->click();
            settle();
            const QSet<QWidget*> after = shownWindows(main);
            const bool opened = script.count() > shown || !(after - before).isEmpty();
            if (!opened)
                dead << keyOf(name, b) + QStringLiteral(": opens nothing");
            for (QWidget* w : after - before)
                w->close();
            settle();
        }
    };
    eachWindow(clickEach);
    // The manifest's pos page, where the B/L date has its button.
    {
        DialogScript script;
        QPointer<QWidget> w = WindowRegistry::instance().show(QStringLiteral("frmManifest"), true);
        settle();
        QVERIFY(w);
        auto* manifest = qobject_cast<frmManifest*>(w.data());
        QVERIFY(manifest);
        manifest->showManifest(ManifestFixture::kCarA);
        manifest->ToDetil(QStringLiteral("01I - D"), QString());
        settle();
        // The date buttons answer while a pos is being changed.
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        settle();
        QAbstractButton* bl = manifest->widgets().pic_bl;
        QVERIFY(bl->isVisibleTo(w) && bl->isEnabled());
        script.clear();
        clickEach(QStringLiteral("frmManifest"), w, script);
        EditDispatch::EditingButtonClick(EditingButton::Cancel);
        settle();
        if (w)
            w->close();
        settle();
        if (w)
            delete w.data();
    }
    QVERIFY2(clicked >= 5, qPrintable(QStringLiteral("%1 buttons").arg(clicked)));
    compare(QStringLiteral("\"...\" button:"), dead, kEllipsisKnownFaults);
}

namespace {
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool putFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
}

// Windows that read nothing from the working database when they open
// (by their menu command, else by their name): nothing to tell over a
// damaged one. "window: why". Pickers and detail windows read when their
// caller asks with its value; the damage is told there.
const QStringList kReadsNothingOnOpen = {
    QStringLiteral("frmDepan_bgt: the upload's method chooser"),
    QStringLiteral("frmDetJKSP: the arrival rows of the JKSP its window hands it"),
    QStringLiteral("frmExtImptManifestimp: reads the backup file shlbkp.mdb"),
    QStringLiteral("frmGateway: reads when a run starts"),
    QStringLiteral("frmGetBC10: a picker"),
    QStringLiteral("frmGetRKSP: a picker"),
    QStringLiteral("frmGetTambat: a picker"),
    QStringLiteral("frmKade: reads the code typed"),
    QStringLiteral("frmLihatTransfer: reads the folder chosen"),
    QStringLiteral("frmLihatTransferBayplanBkr: reads the folder chosen"),
    QStringLiteral("frmLihatTransferPPKB: reads the folder chosen"),
    QStringLiteral("frmListAgen: a picker"),
    QStringLiteral("frmListJKSP: a picker of the JKSP window"),
    QStringLiteral("frmListKapal: a picker"),
    QStringLiteral("frmListNamaPBM: a picker"),
    QStringLiteral("frmListPBM: a picker"),
    QStringLiteral("frmListPelabuhan: a picker"),
    QStringLiteral("frmListmanifDtl: the pos rows of the manifest its list hands it"),
    QStringLiteral("frmPesawat: reads the aircraft searched for (the agent is the login's own)"),
    QStringLiteral("frmPindah2: reads the older database chosen"),
    QStringLiteral("frmPindahBC10: reads the older database chosen"),
    QStringLiteral("frmTransferFlat: picks text files"),
    QStringLiteral("frmman_hs_cld: the HS codes of the pos its window hands it"),
    QStringLiteral("frmshipper_list: a picker"),
};

namespace {
// Notes the pages read from the working database file, in a layer over the
// disk's own file layer: what an opening really reads, not only what its
// statements name (a statement whose key is Null reads no row of its table).
struct PageReads
{
    sqlite3_vfs* disk = nullptr;
    sqlite3_vfs layer{};
    const sqlite3_io_methods* diskMethods = nullptr;
    sqlite3_io_methods noting{};
    QSet<int>* into = nullptr;
    int pageSize = 4096;
};

PageReads& pageReads()
{
    static PageReads p;
    return p;
}

int notedRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    PageReads& p = pageReads();
    if (p.into)
        p.into->insert(int(offset / p.pageSize) + 1);
    return p.diskMethods->xRead(f, buffer, amount, offset);
}

// The disk's own open, with the reads of zov.mdb noted.
int notingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    PageReads& p = pageReads();
    const int rc = p.disk->xOpen(p.disk, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_DB) || !name || !QByteArray(name).endsWith("/zov.mdb")
        || !file->pMethods)
        return rc;
    if (!p.diskMethods) {
        p.diskMethods = file->pMethods;
        p.noting = *file->pMethods;
        p.noting.xRead = notedRead;
    }
    if (file->pMethods == p.diskMethods)
        file->pMethods = &p.noting;
    return rc;
}

// Database files opened from now on go through the noting layer (or, off,
// straight to the disk again).
void notePageReads(bool on)
{
    PageReads& p = pageReads();
    if (!p.disk) {
        p.disk = sqlite3_vfs_find(nullptr);
        p.layer = *p.disk;
        p.layer.zName = "kav-noted-reads";
        p.layer.pNext = nullptr;
        p.layer.xOpen = notingOpen;
    }
    sqlite3_vfs_register(on ? &p.layer : p.disk, 1);
}

// Moves the log's pages into the file and lets go of the pages cnMain holds,
// so that the next read of each page comes from the file.
void forgetCachedPages()
{
    QSqlQuery(Database::main()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QVariant handle = Database::main().driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3* db = *static_cast<sqlite3* const*>(handle.constData()))
            sqlite3_db_release_memory(db);
}
}  // namespace

// Every registered window opened over a damaged database, by its menu
// commands as the clerk opens it (else by its name): the window tells "File
// database rusak", naming the file and what to do, as a save tells it, once,
// and is not opened (no empty window to type into); and nothing crashes.
// First every window is opened over the whole database, noting the tables
// each opening reads; then the pages a table and its indexes start on are
// overwritten (as a disk fault leaves one page of tblKapal), one table at a
// time and once every table together, and each opening that reads a damaged
// table is opened over it. The database is put back whole after each.
void TestWindowBoxes::everyWindowTellsADamagedDatabase()
{
    const QString file = home->file(QStringLiteral("zov.mdb"));
    WindowRegistry& registry = WindowRegistry::instance();
    const QString told = QStringLiteral("File database rusak: ") + QDir::toNativeSeparators(file);

    // The pages each table starts on: its own and its indexes' (an index
    // may name its table in other letters). The database's own bookkeeping,
    // which the open itself reads, stays whole.
    QHash<QString, QList<int>> pagesOf;
    {
        QSqlQuery q(Database::main());
        QVERIFY(q.exec(QStringLiteral("SELECT tbl_name, rootpage FROM sqlite_master "
                                      "WHERE rootpage > 1 AND tbl_name <> 'kav_meta'")));
        while (q.next())
            pagesOf[q.value(0).toString().toLower()] << q.value(1).toInt();
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageReads().pageSize = q.value(0).toInt();
    }
    const int page = pageReads().pageSize;

    // One way to open a window, and the tables it read over the whole database.
    struct Opening
    {
        QString window;
        QString command;  // empty: by its name
        QStringList tables;
        QString label() const { return command.isEmpty() ? window : window + QStringLiteral(" (") + command + u')'; }
    };
    struct Outcome
    {
        QString thrown;
        int tells = 0;
        bool leftOpen = false;
    };
    // Opens a window and closes it again, noting the pages its opening reads.
    const auto openOnce = [&](const Opening& opening, QSet<int>* pages = nullptr) {
        Outcome out;
        DialogScript script;
        pageReads().into = pages;
        try {
            if (opening.command.isEmpty())
                registry.show(opening.window, true);
            else
                MainMenus::trigger(main, opening.command);
            settle();
        } catch (const std::exception& e) {
            // In the program the error would end it.
            out.thrown = QString::fromUtf8(e.what());
        }
        pageReads().into = nullptr;
        for (const DialogRequest& r : script.shown())
            if (r.prompt.contains(told)) {
                ++out.tells;
                [&] {
                    QVERIFY2(r.prompt.contains(QStringLiteral("cadangan (backup)")), qPrintable(r.prompt));
                    QVERIFY2(!r.prompt.contains(QStringLiteral("malformed")), qPrintable(r.prompt));
                }();
            }
        QPointer<QWidget> w = registry.window(opening.window);
        out.leftOpen = w && w->isVisible();
        if (w)
            w->close();
        settle();
        if (w)
            delete w.data();
        for (QWidget* left : shownWindows(main))
            if (!qobject_cast<QMdiSubWindow*>(left))
                left->close();
        settle();
        return out;
    };

    // Over the whole database, noting what each opening reads.
    QStringList thrown;
    QList<Opening> openings;
    Database::closeMain();
    notePageReads(true);
    Database::openMain();
    const auto record = [&](Opening opening) {
        QSet<int> pages;
        forgetCachedPages();
        const Outcome out = openOnce(opening, &pages);
        for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it)
            if (std::any_of(it->cbegin(), it->cend(), [&](int p) { return pages.contains(p); }))
                opening.tables << it.key();
        opening.tables.sort();
        if (!out.thrown.isEmpty())
            thrown << opening.label() + QStringLiteral(": ") + out.thrown;
        QVERIFY2(out.tells == 0, qPrintable(opening.label() + QStringLiteral(" tells a whole database damaged")));
        openings << opening;
    };
    for (const QString& command : MainMenus::commandNames()) {
        const QString name = MainMenus::targetWindow(command);
        if (!name.isEmpty())
            record({name, command, {}});
    }
    QStringList names = registry.registeredNames();
    names.sort();
    QSet<QString> reading;
    for (const Opening& o : std::as_const(openings))
        if (!o.tables.isEmpty())
            reading << o.window;
    // A window no command opens, or none with a read, is opened by its name.
    for (const QString& name : names)
        if (!reading.contains(name)) {
            record({name, QString(), {}});
            if (!openings.last().tables.isEmpty())
                reading << name;
        }
    QStringList silent;
    for (const QString& name : names)
        if (!reading.contains(name))
            silent << name;
    QSqlQuery(Database::main()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    Database::closeMain();
    notePageReads(false);
    if (QTest::currentTestFailed())
        return;
    const QByteArray whole = fileBytes(file);
    QVERIFY(!whole.isEmpty());
    const auto putBack = [&](const QByteArray& bytes) {
        for (const char* beside : {"-wal", "-shm"})
            QFile::remove(file + QLatin1String(beside));
        QVERIFY(putFileBytes(file, bytes));
    };

    // Opens, over the given tables damaged, every opening that reads one.
    QStringList toldAgain, openedAnyway, quiet;
    int runs = 0;
    QSet<QString> toldOfKapal;
    const auto overDamaged = [&](const QStringList& tables, const QString& what) {
        QByteArray damaged = whole;
        for (const QString& t : tables)
            for (int root : pagesOf.value(t))
                damaged.replace(qsizetype(root - 1) * page, page, QByteArray(page, '\xA5'));
        putBack(damaged);
        Database::openMain();
        for (const Opening& o : std::as_const(openings)) {
            if (!std::any_of(tables.cbegin(), tables.cend(), [&](const QString& t) { return o.tables.contains(t); }))
                continue;
            ++runs;
            const Outcome out = openOnce(o);
            const QString where = o.label() + QStringLiteral(" over ") + what;
            if (!out.thrown.isEmpty())
                thrown << where + QStringLiteral(": ") + out.thrown;
            else if (out.tells == 0)
                quiet << where;
            if (out.tells > 1)
                toldAgain << QStringLiteral("%1 (%2 times)").arg(where).arg(out.tells);
            if (out.tells > 0 && out.leftOpen)
                openedAnyway << where;
            if (out.tells > 0 && tables.contains(QStringLiteral("tblkapal")))
                toldOfKapal << o.window;
        }
        Database::closeMain();
        putBack(whole);
    };
    QStringList reached;
    for (const Opening& o : std::as_const(openings))
        for (const QString& t : o.tables)
            if (!reached.contains(t))
                reached << t;
    reached.sort();
    // Every table at once: a window that goes on after the first failed read
    // would meet the next and tell again.
    overDamaged(reached, QStringLiteral("every table"));
    for (const QString& table : std::as_const(reached))
        overDamaged({table}, table);
    Database::openMain();

    qInfo().noquote() << openings.size() << "openings," << reached.size() << "tables read," << runs
                      << "openings over a damaged table";
    for (const QString& t : std::as_const(thrown))
        qInfo().noquote() << "throws:" << t;
    QVERIFY2(thrown.isEmpty(), qPrintable(QStringLiteral("%1 openings threw, listed above").arg(thrown.size())));
    QVERIFY2(quiet.isEmpty(), qPrintable(QStringLiteral("silent over a table it reads: ") + quiet.join(u',')));
    QVERIFY2(toldAgain.isEmpty(), qPrintable(QStringLiteral("told more than once: ") + toldAgain.join(u',')));
    QVERIFY2(openedAnyway.isEmpty(), qPrintable(QStringLiteral("opened anyway: ") + openedAnyway.join(u',')));
    QVERIFY(reached.size() > 20 && runs > reached.size());
    QVERIFY(toldOfKapal.contains(QStringLiteral("frmKapal")));
    compare(QStringLiteral("window that reads nothing when it opens:"), silent, kReadsNothingOnOpen);
}

// F1 in a code box opens the reference list its window names for the box.
// The lists are those that a table of box names used to give, for a box of
// that name in whatever window: the table below is that table, and every
// control of each window with F1 lists must get from its window what the
// table gave for its name (the box and label the table named, when the
// window has them).
// Every window as it opens: F1 in a box it keeps locked opens no list or
// picker and changes no box (a choice there would be saved with the row).
void TestWindowBoxes::f1InALockedBoxOpensNothing()
{
    QStringList found;
    int pressed = 0;
    // Browsing, then adding a record: what stays locked then.
    auto sweep = [&](const QString& name, QWidget* window, DialogScript& script) {
        const QList<QLineEdit*> lines = window->findChildren<QLineEdit*>();
        for (QWidget* box : textBoxes(window)) {
            auto* line = qobject_cast<QLineEdit*>(box);
            if (!line || !line->isReadOnly() || !window->isVisible())
                continue;
            QStringList before;
            for (const QLineEdit* l : lines)
                before << l->text();
            const int shown = script.count();
            line->setFocus();
            QTest::keyClick(line, Qt::Key_F1);
            settle();
            ++pressed;
            for (int i = shown; i < script.shown().size(); ++i)
                if (script.shown().at(i).kind == DialogRequest::Modal)
                    found << keyOf(name, line) + QStringLiteral(": opens ") + script.shown().at(i).windowName;
            for (int i = 0; i < lines.size(); ++i)
                if (lines.at(i)->text() != before.at(i))
                    found << keyOf(name, line) + QStringLiteral(": changes ") + lines.at(i)->objectName();
        }
    };
    eachWindow([&](const QString& name, QWidget* window, DialogScript& script) {
        sweep(name, window, script);
        if (window->isVisible() && startNewRecord(window, script)) {
            settle();
            script.clear();
            sweep(name, window, script);
        }
    });
    QVERIFY2(pressed > 50, qPrintable(QString::number(pressed)));
    compare(QStringLiteral("F1 in a locked box:"), found, {});
}

void TestWindowBoxes::f1BoxesOpenTheListsTheyOpenedByName()
{
    struct ByName
    {
        const char* name;
        const char* box;
        const char* label;
        const char* table;
        const char* key;
        const char* desc;
    };
    // The agent's ships, its code compared without blanks or case.
    const char* const shipsOfAgent = "tblkapal as a,tblcountry as b where a.flag=b.kdcountry and "
                                     "trim(kdagen) = trim(?) COLLATE NOCASE";
    const ByName byName[] = {
        {"TXTPELASAL", "txtPelasal", "lblPelasal", "tblpelabuhan", "kdport", "nmport"},
        {"TXTPELAKHIR", "txtPelakhir", "lblPelakhir", "tblpelabuhan", "kdport", "nmport"},
        {"TXTPELBKR", "txtPelbkr", "lblPelBkr", "tblpelabuhan", "kdport", "nmport"},
        {"TXTPELNEXT", "txtPelnext", "lblPelnext", "tblpelabuhan", "kdport", "nmport"},
        {"TXTDPELMUAT", "txtdPelMuat", "lbldPelMuat", "tblpelabuhan", "kdport", "nmport"},
        {"TXTKPBCMUAT", "txtKpbcMuat", "lblKpbcMuat", "tblpelabuhan", "kdport", "nmport"},
        {"TXTDPELBKR", "txtdPelBkr", "lbldPelBkr", "tblpelabuhan", "kdport", "nmport"},
        {"TXTKPBCBKR", "txtKpbcBkr", "lblKpbcBkr", "tblpelabuhan", "kdport", "nmport"},
        {"TXTKODE", "txtKode", "lblNmAgen", "tblshipping", "kodeagen", "namaagen"},
        {"TXTKDKPBC", "txtKdkpbc", "lblDesKPBC", "tblkpbc", "kdkpbc", "URKDKPBC"},
        {"TXTKODEKPBC", "txtKodeKPBC", "lblKPBC", "tblkpbc", "kdkpbc", "URKDKPBC"},
        {"TXTFLAGVOY", "txtFlagvoy", "lblCountry", "tblcountry", "kdcountry", "nmcountry"},
        {"TXT_BC10", "txt_bc10", "lblTemp",
         "tblDetilPkk AS D CROSS JOIN tblHEADERPkk AS H Where H.car = D.car and  h.kddok='781' and d.nobc > '' and "
         "d.nobc <>''",
         "NOBC", "TGBC"},
        {"TXTKODEAGEN", "txtKodeAgen", "lblTemp", "TblShipping", "kodeagen", "namaagen"},
        {"TXTVOYFLAG", "txtVoyFlag", "lblVoyFlag", "tblcountry", "kdcountry", "nmcountry"},
        {"TXTNMANGK", "txtNmAngk", "lblTemp", shipsOfAgent, "nmkapal", "regkapal"},
        {"TXTJNKEMAS", "txtJnKemas", "lblJnKemas", "tblKemasan1", "KdEdi", "UrEdi"},
        {"TXTMJNSKEMAS", "txtMJnsKemas", "lblPJnsKemas", "tblkemasan1", "kdedi", "uredi"},
        {"TXTPJNSKEMAS", "txtPJnsKemas", "lblPJnsKemas", "tblkemasan1", "kdedi", "uredi"},
        {"TXT_HS", "txt_hs_0", "lblTemp", "tbl_hs", "hs", "description"},
        {"TXTKADE", "txtKade", "lblKade", "tbltambat", "kd_tambat", "nm_tambat"},
    };
    const QStringList ownLookups = {QStringLiteral("TXTNMSHIPPER"), QStringLiteral("TXTNMCONSG"),
                                    QStringLiteral("TXTNMNOTIFY"), QStringLiteral("TXTKAPALMABUR")};
    const auto rowOf = [&byName](QString upper) -> const ByName* {
        for (int pass = 0; pass < 2; ++pass) {
            for (const ByName& r : byName)
                if (upper == QLatin1String(r.name))
                    return &r;
            // An element of a control array answers to the array's name.
            upper.remove(QRegularExpression(QStringLiteral("_\\d+$")));
        }
        return nullptr;
    };

    int listed = 0;
    for (const QString& name : {QString(WindowNames::frmManifest), QString(WindowNames::frmRKSP),
                                QString(WindowNames::frmKapal), QString(WindowNames::frmman_hs_cld)}) {
        DialogScript script;
        QPointer<QWidget> w = WindowRegistry::instance().show(name, true);
        settle();
        QVERIFY2(w, qPrintable(name));
        const auto* boxes = dynamic_cast<const ReferenceBoxes*>(w.data());
        QVERIFY2(boxes, qPrintable(name));
        if (auto* agent = w->findChild<QLineEdit*>(QStringLiteral("txtKodeAgen")))
            agent->setText(QStringLiteral("AG1 "));
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty())
                continue;
            const QString what = name + u'.' + control->objectName();
            const QString upper = control->objectName().toUpper();
            const ByName* row = rowOf(upper);
            ReferenceBox box;
            const ReferenceKind kind = boxes->ReferenceFor(control, &box);
            if (row) {
                QVERIFY2(kind == ReferenceKind::Listed, qPrintable(what));
                ++listed;
                QCOMPARE(box.box, w->findChild<QLineEdit*>(QLatin1String(row->box)));
                QCOMPARE(box.label, w->findChild<QLabel*>(QLatin1String(row->label)));
                const ReferenceTable table = ReferenceTableOf(box.list);
                QCOMPARE(table.table, QLatin1String(row->table));
                QCOMPARE(table.keyColumn, QLatin1String(row->key));
                QCOMPARE(table.descColumn, QLatin1String(row->desc));
                QCOMPARE(table.bindsAgent, row->table == shipsOfAgent);
                QCOMPARE(box.binds, table.bindsAgent ? QVariantList{QStringLiteral("AG1")} : QVariantList{});
            } else if (ownLookups.contains(upper)) {
                QVERIFY2(kind == ReferenceKind::OwnLookup, qPrintable(what));
            } else {
                QVERIFY2(kind == ReferenceKind::Unlisted, qPrintable(what));
            }
        }
        w->close();
        settle();
        if (w)
            delete w.data();
        settle();
    }
    // The manifest's 17 boxes, the RKSP's 8, the ship's 2 and the HS code's 1.
    QCOMPARE(listed, 28);
}


// A typed-into list box holding what the program wrote (a stored value, here
// an entry of its list in other letters), passed by Tab or by Enter (the key
// that moves on from a field): Qt picks the entry that text names as the box
// is left or Enter is pressed in it, and no window may take that pick as the
// clerk's input, nor ask or tell anything about it.
void TestWindowBoxes::leavingAListBoxChoosesNothing()
{
    QStringList claimed;
    int tried = 0;
    eachWindow([&](const QString& name, QWidget* window, DialogScript& script) {
        QList<QPointer<QComboBox>> boxes;
        for (QComboBox* box : window->findChildren<QComboBox*>())
            boxes << box;
        for (const QPointer<QComboBox>& box : boxes) {
            if (!box || !window->isVisible() || !box->isEditable() || !box->isVisibleTo(window) ||
                !box->isEnabled() || !box->lineEdit() || box->lineEdit()->isReadOnly() || HoldsTypedInput(window))
                continue;
            QString other;
            for (int i = 0; i < box->count() && other.isEmpty(); ++i)
                if (box->itemText(i).toLower() != box->itemText(i))
                    other = box->itemText(i).toLower();
            if (other.isEmpty())
                continue;
            ++tried;
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
                if (!box || !window->isVisible() || HoldsTypedInput(window))
                    break;
                // A box whose window acts on Enter itself (a folder box
                // that shows the folder typed) answers Enter as a command.
                if (key == Qt::Key_Return && windowActsOnEnter(box))
                    continue;
                const int shown = script.count();
                box->setFocus();
                settle();
                box->setCurrentIndex(-1);
                box->setEditText(other);
                QTest::keyClick(box, key);
                settle();
                if (HoldsTypedInput(window) || script.count() != shown)
                    claimed << keyOf(name, box) + (key == Qt::Key_Tab ? QStringLiteral(" (Tab): ") : QStringLiteral(" (Enter): "))
                                   + script.prompts().join(u'|');
            }
        }
    });
    QVERIFY2(tried > 5, qPrintable(QStringLiteral("%1 list boxes tried").arg(tried)));
    QVERIFY2(claimed.isEmpty(), qPrintable(QStringLiteral("Tab or Enter in a list box counted as input: ") + claimed.join(QStringLiteral("; "))));
}

// A list box the clerk types into keeps the typed text as typed: Enter adds
// no entry to its list, in every window (a text that names no entry is no
// choice of the list, and an entry made of it would be offered, and taken,
// later). The boxes the clerk reaches are typed into and left by Enter.
void TestWindowBoxes::enterAddsNothingToAListBox()
{
    QStringList inserting;
    int tried = 0;
    eachWindow([&](const QString& name, QWidget* window, DialogScript&) {
        inserting << listBoxesThatInsert(name, window);
        QList<QPointer<QComboBox>> boxes;
        for (QComboBox* box : window->findChildren<QComboBox*>())
            boxes << box;
        for (const QPointer<QComboBox>& box : boxes) {
            if (!box || !window->isVisible() || !box->isEditable() || !box->isVisibleTo(window) || !box->isEnabled()
                || !box->lineEdit() || box->lineEdit()->isReadOnly())
                continue;
            ++tried;
            const QString typed = QStringLiteral("ZQX9");
            const bool listed = box->findText(typed, Qt::MatchContains) >= 0;
            box->setFocus();
            settle();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            if (box && !listed && box->findText(typed, Qt::MatchContains) >= 0)
                inserting << keyOf(name, box) + QStringLiteral(": Enter added the typed text");
        }
    });
    QVERIFY2(tried > 12, qPrintable(QStringLiteral("%1 list boxes typed into").arg(tried)));
    inserting.removeDuplicates();
    for (const QString& box : inserting)
        qInfo().noquote() << box;
    QVERIFY2(inserting.isEmpty(), qPrintable(QStringLiteral("%1 list boxes add typed text, listed above").arg(inserting.size())));
}

// A box of several lines that selects its whole text when the focus enters
// it would lose that text to a line break typed by Enter: every such box of
// every window is left by Enter with its text as it was, and Shift+Enter
// still types a line break into it.
void TestWindowBoxes::enterLeavesAMemoThatSelectedItsText()
{
    InstallKeyboardRules();
    QStringList lost;
    QStringList tried;
    eachWindow([&](const QString& name, QWidget* window, DialogScript& script) {
        QList<QPointer<QPlainTextEdit>> memos;
        bool locked = false;
        for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
            if (memo->isVisibleTo(window)) {
                memos << memo;
                locked = locked || memo->isReadOnly();
            }
        if (memos.isEmpty())
            return;
        // The focus, and with it the selection, goes to a box of the active window.
        QApplication::setActiveWindow(window->window());
        if (!QTest::qWaitForWindowActive(window->window()))
            return;
        if (locked && startNewRecord(window, script)) {
            settle();
            script.clear();
        }
        for (const QPointer<QPlainTextEdit>& memo : memos) {
            if (!memo || !window->isVisible() || !memo->isEnabled() || memo->isReadOnly())
                continue;
            memo->setFocus();
            settle();
            QTest::keyClicks(memo, QStringLiteral("abc"));
            memo->clearFocus();
            settle();
            if (!memo || !window->isVisible())
                continue;
            memo->setFocus();
            settle();
            const QString text = memo->toPlainText();
            if (text.isEmpty() || memo->textCursor().selectedText() != text)
                continue;  // a box that keeps the caret takes Enter as a line break
            const QString key = name + u'.' + memo->objectName();
            tried << key;
            QTest::keyClick(memo, Qt::Key_Return);
            settle();
            if (!memo)
                continue;
            if (memo->toPlainText() != text || QApplication::focusWidget() == memo.data())
                lost << key + QStringLiteral(": Enter typed over the text");
            memo->setFocus();
            settle();
            memo->moveCursor(QTextCursor::End);
            QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
            settle();
            if (memo && memo->toPlainText() != text + u'\n')
                lost << key + QStringLiteral(": Shift+Enter typed no line break");
        }
    });
    // The sweep reached the boxes that select their text: a PPKB's remarks
    // and a shipping agent's address (the parties of a pos, on a page of
    // their own, are run by the manifest pos windows' test).
    QVERIFY2(tried.size() >= 2, qPrintable(tried.join(u' ')));
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
}

// The restore window's folder box acts on Enter itself. A folder typed there
// and Enter, with the program's own keys: the folder typed is the one shown,
// a missing one is told once, and the box's list keeps only its own folders.
void TestWindowBoxes::typedFolderIsShownOnceAndJoinsNoList()
{
    InstallKeyboardRules();
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("KIRIM")));
    const QString sent = QDir::toNativeSeparators(dir.path() + QStringLiteral("/KIRIM"));
    const QString missing = QDir::toNativeSeparators(dir.path() + QStringLiteral("/TIDAKADA"));
    DialogScript script;
    frmLihatTransfer r;
    r.show();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    QComboBox* drive = r.widgets().Drive1;
    const int listed = drive->count();
    for (const QString& folder : {sent, missing}) {
        drive->setFocus();
        drive->lineEdit()->selectAll();
        QTest::keyClicks(drive, folder);
        QTest::keyClick(drive, Qt::Key_Return);
    }
    QCOMPARE(r.widgets().lblFolder->text(), sent);
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Folder tidak ditemukan: ") + missing});
    QCOMPARE(drive->count(), listed);
    QCOMPARE(drive->currentText(), missing);
}


namespace {
// The controls of the window that Tab reaches, in the order it reaches them.
QList<QWidget*> tabChain(QWidget* window)
{
    QList<QWidget*> chain;
    QWidget* w = window;
    for (int guard = 0; guard < 2000; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == window)
            break;
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !ownedByCompound(w))
            chain << w;
    }
    return chain;
}
}

// A list's filter box leads to its "Filter" button: the text typed, Enter and
// Enter again filters, as a search box searches on Enter.
const QStringList kEnterOnToItsButton = {
    QStringLiteral("frmExtImptJKSP.txt_fil -> cmd_fil"),
    QStringLiteral("frmExtImptPKK.txt_fil -> cmd_fil"),
    QStringLiteral("frmExtImptPKKImp.txt_fil -> cmd_fil"),
    QStringLiteral("frmListJKSP.txt_fil -> cmd_fil"),
};

// Enter in a field moves on to the next field. A button standing between two
// fields in tab order stops it there, and a clerk's next field typed ahead
// is lost and its Enter presses the button ("Cek" beside the bay plan's BC
// 1.0 date did so): such a button is passed over on Enter (Tab still
// reaches it). The windows as they open and after their new record.
void TestWindowBoxes::enterFromAFieldStopsOnNoButtonBeforeTheNextField()
{
    QStringList found;
    auto sweep = [&found](const QString& name, QWidget* window) {
        const QList<QWidget*> chain = tabChain(window);
        for (int i = 0; i < chain.size(); ++i) {
            QWidget* field = chain.at(i);
            if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field)
                && !qobject_cast<QTextEdit*>(field))
                continue;
            if (!EnterMovesOn(field))
                continue;
            int at = i + 1;
            while (at < chain.size() && PassedOverOnEnter(chain.at(at)))
                ++at;
            if (at + 1 >= chain.size() || !qobject_cast<QAbstractButton*>(chain.at(at)))
                continue;
            QWidget* after = chain.at(at + 1);
            if (qobject_cast<QLineEdit*>(after) || qobject_cast<QPlainTextEdit*>(after) || qobject_cast<QTextEdit*>(after)) {
                const QString entry = keyOf(name, field) + QStringLiteral(" -> ") + chain.at(at)->objectName();
                if (!found.contains(entry) && !kEnterOnToItsButton.contains(entry))
                    found << entry;
            }
        }
    };
    eachWindow([&](const QString& name, QWidget* window, DialogScript& script) {
        sweep(name, window);
        if (startNewRecord(window, script)) {
            settle();
            sweep(name, window);
        }
    });
    QVERIFY2(m_opened > 60, qPrintable(QString::number(m_opened)));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestWindowBoxes)
#include "test_window_boxes.moc"
