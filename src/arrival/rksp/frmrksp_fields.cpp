// The RKSP entry window's field rules: the transport panels, the ship choice, the boxes' rules as they are left, F1 lookups.
#include "arrival/rksp/frmrksp.h"
#include "ui_frmrksp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStyle>
#include <QTime>
#include <QTimer>

#include "shell/windowregistry.h"
#include "arrival/rksp/arrivalfields.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "arrival/rksp/rkspgetdata.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/caridata.h"
#include "common/windows/frmcaridata.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include "arrival/rksp/frmrksp_local.h"

// --- Field rules

void frmRKSP::ShowSeaPanel(bool visible)
{
    ui->pic_laut->setVisible(visible);
    // Hiding also empties the panel's boxes, so hiding an already hidden panel empties them again.
    // Showing it leaves their contents alone.
    if (!visible)
        ClearSeaFields();
}

void frmRKSP::ShowAirPanel(bool visible)
{
    ui->pic_Udara->setVisible(visible);
    if (!visible)
        ClearAirFields();
}

void frmRKSP::ClearSeaFields()
{
    // The flag is used up here: txtNmnahkoda is emptied by the first clearing of a new document
    // only. Later clearings, such as another change of transport mode, keep the text until
    // something sets blnNewDoc again.
    if (blnNewDoc) {
        blnNewDoc = false;
        ui->txtNmnahkoda->clear();
    }
    // No signal is blocked here. If this brings cboNmkapal_Change to run, it stops at its test for
    // an empty ship, so no message comes up.
    ui->cboNmkapal->setEditText(QString());
    for (QLineEdit* box : {ui->txtRegkapal, ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan, ui->txtKade,
                           ui->txtNovoy, ui->txtnovoy_dep, ui->txtFlagvoy})
        box->clear();
    ui->lblCountry->clear();
    ui->lblKade->clear();
}

void frmRKSP::ClearAirFields()
{
    for (QLineEdit* box : {ui->txtInformer, ui->txtkapalmabur, ui->txtcariereg, ui->txt_arv, ui->txt_dep,
                           ui->txt_flag})
        box->clear();
    ui->lblflg->clear();
}

// Chooses the panel from the first character of the mode text. One panel at most stays visible,
// and the one hidden loses its contents, so switching from 1 to 2 and back does not bring the sea
// data back.
void frmRKSP::cbomoda_Change()
{
    const QString text = ui->cbomoda->currentText();
    const QString code = text.left(1).trimmed();
    if (code == QLatin1String("1")) {
        ShowSeaPanel(true);
        ShowAirPanel(false);
    } else if (code == QLatin1String("2")) {
        ShowAirPanel(true);
        ShowSeaPanel(false);
    } else {
        // Any other code, an empty text included, hides and empties both panels.
        ShowSeaPanel(false);
        ShowAirPanel(false);
    }
    // The name starts after a four-character prefix: "1 - Laut" gives "Laut". A text of four
    // characters or fewer gives an empty label.
    ui->lbl_moa->setText(text.mid(4));
}

// A chosen ship is kept only when an agent is entered and owns it. Each other case in entry mode
// ends at the bottom, where the ship and its data are reset.
void frmRKSP::cboNmkapal_Click()
{
    if (!blnEntryMode)
        return;
    const QString ship = ui->cboNmkapal->currentText();
    if (!ui->txtKode->text().trimmed().isEmpty() && !ship.trimmed().isEmpty()) {
        if (IsAgentShip(ui->txtKode->text(), ship)) {
            FillShipData(ship);
            return;
        }
        ShowMBox(QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kInfo);
    }
    // Reached without a message when the agent or the ship is empty, and after the warning when
    // the ship is not the agent's.
    ui->cboNmkapal->setEditText(QString());
    // An empty text has no register, so FillShipData takes its reset branch: the measures become
    // "0", and the register and flag are emptied.
    FillShipData(QString());
}

void frmRKSP::cboNmkapal_Change()
{
    // isHidden() tells only whether the panel itself was hidden, so the test also works before the
    // window is on screen, when isVisible() would be false for every panel. m_inShipRule stops the
    // rule from starting again when FillShipData writes the combo text itself.
    if (!blnEntryMode || !ui->pic_Udara->isHidden() || m_inShipRule)
        return;
    const QString ship = ui->cboNmkapal->currentText();
    // Half-filled input is not judged: without an agent there is no owner to test against, and an
    // emptied ship must not raise the warning.
    if (ui->txtKode->text().trimmed().isEmpty() || ship.trimmed().isEmpty())
        return;
    if (IsAgentShip(ui->txtKode->text(), ship)) {
        FillShipData(ship);
    } else {
        ShowMBox(QStringLiteral("Kapal yang dipilih bukan milik agen tersebut."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kInfo);
        // The clerk was told: the emptied ship is stored so.
        ui->cboNmkapal->setEditText(QString());
        MarkBoxEdited(ui->cboNmkapal);
    }
}

// Loads the agent's ships and leaves none chosen. With no ships, or after a failed read, the combo
// stays empty. A caller that wants to keep the ship text must read it before this call.
void frmRKSP::FillAgentShipList(const QString& agent)
{
    // Clearing and refilling the list changes the combo text several times. Without the blocker
    // each change could start the ship rule on a half-built list.
    QSignalBlocker block(ui->cboNmkapal);
    ui->cboNmkapal->clear();
    ui->cboNmkapal->setEditText(QString());
    try {
        const QStringList items = ShipChoices(agent.isNull() ? QStringLiteral("") : agent, true);
        if (items.isEmpty()) {
            MsgBox(QStringLiteral("Data kapal untuk agen ini belum ada"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information,
                   MsgTitle());
            return;
        }
        ui->cboNmkapal->addItems(items);
        // QComboBox selects the first row by itself when items enter an empty list. This takes
        // that choice back, so that no ship is picked without the clerk.
        ui->cboNmkapal->setCurrentIndex(-1);
        ui->cboNmkapal->setEditText(QString());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Turns a failed read into a plain no. cboNmkapal_Click and cboNmkapal_Change then go on as for
// another agent's ship, so the clerk sees the error first and their warning after it.
bool frmRKSP::IsAgentShip(const QString& agent, const QString& shipText)
{
    try {
        return RkspRecord::IsAgentShip(agent, shipText);
    } catch (const KavError& e) {
        // A ship whose owner cannot be read counts as not the agent's.
        ShowErrorMessage(e);
        return false;
    }
}

// Fills the ship boxes from the register number held in the ship text. There are three outcomes:
// no register resets the measures to "0", an unknown register empties the boxes, and a found ship
// fills them. A failed read shows the error.
void frmRKSP::FillShipData(const QString& shipText)
{
    m_inShipRule = true;
    // The guard drops the flag on every way out, early returns and exceptions included. A flag
    // left set would switch cboNmkapal_Change off for good.
    const auto done = qScopeGuard([this] { m_inShipRule = false; });
    auto setShipText = [this](const QString& t) {
        // Writing the same text again would still move the cursor to the end of the editor and
        // clear its modified mark, which disturbs a clerk who is typing.
        if (ui->cboNmkapal->currentText() != t)
            ui->cboNmkapal->setEditText(t);
    };
    const RkspRecord::ShipText st = RkspRecord::ParseShipText(shipText);
    // A name without a register is emptied here even if the agent owns a ship of that name.
    // agentLeft works around this for stored documents.
    if (!st.hasRegister) {
        setShipText(QString());
        ui->txtRegkapal->clear();
        for (QLineEdit* box : {ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan})
            box->setText(QStringLiteral("0"));
        ui->txtFlagvoy->clear();
        ui->lblCountry->clear();
        return;
    }
    try {
        // The lookup takes the agent code along with the register number.
        const RkspRecord::ShipRow ship = RkspRecord::ShipByRegister(st.registerNo, ui->txtKode->text());
        if (ship.found) {
            setShipText(shipText);
            ui->txtRegkapal->setText(ship.regkapal.toString());
            // This pattern has no thousands comma, so 1050 shows as 1050.00, unlike the fore
            // draft's "#,##0.00". The two draft boxes are not touched for a found ship.
            ui->txtGrt->setText(Format(ship.grt, QStringLiteral("#0.00")));
            ui->txtLOA->setText(Format(ship.loa, QStringLiteral("#0.00")));
            ui->txtFlagvoy->setText(ship.flag.toString());
            ui->lblCountry->setText(GetData(QStringLiteral("Country"), ship.flag.toString()));
        } else {
            setShipText(QString());
            // Here the measures become blank, not "0", and both drafts go with them.
            for (QLineEdit* box : {ui->txtRegkapal, ui->txtGrt, ui->txtLOA, ui->txtHaluan, ui->txtBuritan,
                                   ui->txtFlagvoy})
                box->clear();
            ui->lblCountry->clear();
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// The agent's name is looked up each time the box is left. The notifier and the ship list follow
// only when the code was edited and has not been used to fill them yet.
void frmRKSP::agentLeft()
{
    describe(ui->txtKode, "tblshipping", "kodeagen", "namaagen", ui->lblNmAgen);
    // A stored agent passed by Tab keeps its notifier and ship.
    // An agent whose notifier and ship were brought already, passed again,
    // keeps what the clerk typed or chose in them since.
    if (ui->txtKode->isReadOnly() || ui->txtKode->text().trimmed().isEmpty() || !BoxEdited(ui->txtKode)
        || FilledFrom(ui->txtKode))
        return;
    try {
        // The notifier follows the agent the clerk typed, and is stored with it.
        ui->txtNmnahkoda->setText(GetData(QStringLiteral("Pemberitahu"), ui->txtKode->text()));
        MarkBoxEdited(ui->txtNmnahkoda);
        // Set only after the notifier was read. If GetData throws, the agent stays unmarked, so
        // leaving the box again tries once more. The ship list below is loaded either way.
        MarkFilledFrom(ui->txtKode);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // Read before the list is filled, because FillAgentShipList empties the combo text.
    const QString remembered = ui->cboNmkapal->currentText();
    FillAgentShipList(ui->txtKode->text());
    // A stored document shows its ship by name alone. When the agent owns a
    // ship of that name, the name stays with the ship's data beside it, as
    // the save keeps them: the ship rule would empty a name without its
    // register and the check would then judge an empty ship.
    if (!RkspRecord::ParseShipText(remembered).hasRegister && !remembered.trimmed().isEmpty()
        && IsAgentShip(ui->txtKode->text(), remembered)) {
        // The blocker keeps cboNmkapal_Change from running on the bare name.
        QSignalBlocker block(ui->cboNmkapal);
        ui->cboNmkapal->setEditText(remembered);
        return;
    }
    // Putting the ship back tests it against the new agent (ship rule).
    ui->cboNmkapal->setEditText(remembered);
}

void frmRKSP::agendaLeft()
{
    if (blnEntryMode)
        AgendaNumberLeft(ui->txtNoaju);
}

// Reads the draft, rewrites it if it is the fore one, then tests it against the ship's stored
// maximum. fore says both which maximum is asked for and whether the box is rewritten.
void frmRKSP::draftLeft(QLineEdit* box, bool fore)
{
    // A stored draft is neither rewritten nor judged again.
    if (!typedIn(box))
        return;
    // Read as the save reads it: a comma typed alone is the decimal point
    // (12,5 is 12.5, neither 125 nor 12); the box's own "1,050.00", left
    // again, stays 1050.
    const double typed = Val(RkspRecord::BoxNumberText(box->text()));
    // A typed 12,5 is shown as 12.50. The aft draft keeps its text as typed, though its value is
    // tested in the same way.
    if (fore)
        box->setText(Format(typed, QStringLiteral("#,##0.00")));
    const RkspRecord::ShipText st = RkspRecord::ParseShipText(ui->cboNmkapal->currentText());
    // The maximum is looked up by name and agent, yet only a ship text that carries a register is
    // tested.
    if (!st.hasRegister)
        return;
    try {
        // A ship without a stored maximum is not tested.
        const QVariant maximum = RkspRecord::ShipDraftMaximum(st.name, ui->txtKode->text(), fore);
        if (maximum.isNull())
            return;
        // A draft equal to the maximum passes: with 12.5 stored, 12.5 is accepted and 12.6 is
        // refused. The refused number stays in the box, and the focus goes back to it.
        if (typed > Val(CStr(maximum))) {
            ShowMBox(QStringLiteral("Draft melebihi draft maksimum kapal.\r\nDraft maksimum : ") + CStr(maximum), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::NoEntry, kInfo);
            RefocusLater(box);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Tells the clerk's own input from stored values. An agenda number box open for typing stands for
// a new document; otherwise the edited mark of the box decides.
bool frmRKSP::typedIn(const QWidget* box) const
{
    // Every box of a new document is the clerk's.
    return !ui->txtNoaju->isReadOnly() || BoxEdited(box);
}

void frmRKSP::timeLeft(QLineEdit* box)
{
    // A stored time stays as stored; the check names one it cannot read.
    if (!typedIn(box))
        return;
    QString text = box->text();
    // The check may rewrite the copy it is given. The box is written back only when the text
    // changed, and this happens before the verdict is looked at.
    const bool accepted = ValidateTimeText(text);
    if (text != box->text())
        box->setText(text);
    if (!accepted) {
        RefocusLater(box);
        return;
    }
    // Only leaving the departure time starts the comparison, and only once that time was accepted.
    if (box == ui->txtJamjalan)
        departureTimeRule();
}

void frmRKSP::departureTimeRule()
{
    // Times are compared on one known day only: a date the stored row lacks
    // (its box shows today) is no day.
    const QDate day = heldDate(true);
    // On different days an earlier clock time is no error, so both dates must be known and equal.
    if (!day.isValid() || day != heldDate(false))
        return;
    const QString arrival = Format(ui->txtJamtiba->text(), QStringLiteral("hh:mm"));
    const QString departure = Format(ui->txtJamjalan->text(), QStringLiteral("hh:mm"));
    // The times are compared as text, which works because "hh:mm" pads the hour: "09:30" sorts
    // before "14:05", while "9:30" would sort after it. Equal times pass.
    if (departure < arrival) {
        MsgBox(QStringLiteral("Maaf Jam Jalan Kurang Dari Jam Tiba, cek Pengisian"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
        ui->txtJamjalan->clear();
        // Emptying a box from code is not typing, so it is marked by hand to count as edited.
        MarkBoxEdited(ui->txtJamjalan);
        RefocusLater(ui->txtJamjalan);
    }
}

void frmRKSP::departureDateRule()
{
    // Judges dates the clerk changed; stored ones stay as stored.
    if (!typedIn(ui->dtpTgtiba) && !typedIn(ui->dtpTgjalan))
        return;
    // A date still being corrected is refused by its own check first; a
    // date the stored row lacks (its box shows today) is not judged.
    const QDate arrival = heldDate(true);
    const QDate departure = heldDate(false);
    if (!arrival.isValid() || !departure.isValid())
        return;
    // The same day passes; the order within a day is departureTimeRule's matter. With arrival on
    // the 12th and departure on the 10th, the departure is replaced by today's date.
    if (arrival > departure) {
        MsgBox(QStringLiteral("Tanggal Jalan Kurang Dari Tanggal Tiba, cek Pengisian"),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Critical, MsgTitle());
        ui->dtpTgjalan->setDate(QDate::currentDate());
        MarkBoxEdited(ui->dtpTgjalan);
    }
}

void frmRKSP::flagLeft()
{
    // While the search window is open the focus loss may come from that window, so neither the
    // lookup nor the jump is made in this branch.
    if (blnEntryMode && !IsCariDataOpen()) {
        // Only what the clerk typed: a stored flag is shown and saved as
        // stored (showing a row clears the box's modified mark).
        if (ui->txt_flag->isModified())
            ui->txt_flag->setText(ui->txt_flag->text().toUpper());
        try {
            ui->lblflg->setText(GetData(QStringLiteral("Country"), ui->txt_flag->text()));
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        RefocusLater(ui->txtPelasal);
    }
    // Moves on outside entry mode as well. toolbarEnabled() is also true when there is no main
    // toolbar; both jumps may then be asked for, with the same target.
    if (toolbarEnabled())
        RefocusLater(ui->txtPelasal);
}

void frmRKSP::openCarrierList()
{
    OpenCarrierList(ui->txtkapalmabur, ui->txtcariereg);
}

// Looks up a code's description and shows it in the label. leaving() calls this from inside
// eventFilter, and Qt does not support exceptions passing through its event handling, so a
// database error has to end here.
void frmRKSP::describe(QLineEdit* box, const char* table, const char* key, const char* desc, QLabel* label)
{
    try {
        GetDescription(QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(desc), box, label);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Picks the rule by comparing pointers, so w must be the control itself and not the editor inside
// a combo; eventFilter sees to that. A control not named here has no rule on leaving.
void frmRKSP::leaving(QObject* w)
{
    if (w == ui->txtNoaju)
        agendaLeft();
    else if (w == ui->txtKdkpbc)
        describe(ui->txtKdkpbc, "tblkpbc", "kdkpbc", "urkdkpbc", ui->lblDesKPBC);
    else if (w == ui->txtKode)
        agentLeft();
    else if (w == ui->cbomoda) {
        // For air transport the focus jumps to the aircraft box; for other modes it goes where the
        // clerk sent it.
        if (ui->cbomoda->currentText().left(1).trimmed() == QLatin1String("2"))
            RefocusLater(ui->txtkapalmabur);
    } else if (w == ui->txtRegkapal || w == ui->txtNmnahkoda) {
        // Upper-cased after typing only; a stored value stays as stored.
        auto* box = static_cast<QLineEdit*>(w);
        // The text is written only when upper-casing changes it, so the cursor and undo history of
        // an already upper-case value are kept.
        if (box->isModified() && box->text() != box->text().toUpper())
            box->setText(box->text().toUpper());
    } else if (w == ui->txtLOA)
        RefocusLater(ui->txtHaluan);
    else if (w == ui->txtHaluan)
        draftLeft(ui->txtHaluan, true);
    else if (w == ui->txtBuritan)
        draftLeft(ui->txtBuritan, false);
    else if (w == ui->txtKade)
        describe(ui->txtKade, "tbltambat", "kd_tambat", "nm_tambat", ui->lblKade);
    else if (w == ui->txtFlagvoy)
        describe(ui->txtFlagvoy, "tblcountry", "kdcountry", "nmcountry", ui->lblCountry);
    else if (w == ui->txtPelasal)
        describe(ui->txtPelasal, "tblpelabuhan", "kdport", "nmport", ui->lblPelasal);
    else if (w == ui->txtPelakhir)
        describe(ui->txtPelakhir, "tblpelabuhan", "kdport", "nmport", ui->lblPelakhir);
    else if (w == ui->txtPelbkr)
        describe(ui->txtPelbkr, "tblpelabuhan", "kdport", "nmport", ui->lblPelBkr);
    else if (w == ui->txtPelnext)
        describe(ui->txtPelnext, "tblpelabuhan", "kdport", "nmport", ui->lblPelnext);
    else if (w == ui->txtJamtiba || w == ui->txtJamjalan)
        timeLeft(static_cast<QLineEdit*>(w));
    else if (w == ui->dtpTgjalan)
        departureDateRule();
    else if (w == ui->txt_flag)
        flagLeft();
}

// Sends the events of the watched controls to three uses: a hint when focus comes in, the field's
// rule when it leaves, and the lookup on F1. Focus events are still passed on afterwards.
bool frmRKSP::eventFilter(QObject* watched, QEvent* e)
{
    // The editor inside a combo box stands for the combo box.
    QObject* control = watched;
    if (watched->parent() == ui->cbomoda || watched->parent() == ui->cboNmkapal)
        control = watched->parent();
    switch (e->type()) {
    case QEvent::FocusIn: {
        // Built once and keyed by object name: renaming a control in the form drops its hint
        // without any error.
        static const QHash<QString, QString> hints = {
            {QStringLiteral("txtNoaju"), QStringLiteral("Nomor pengajuan dokumen")},
            {QStringLiteral("dtpTgaju"), QStringLiteral("Tanggal pengajuan dokumen (dd-mm-yyyy)")},
            {QStringLiteral("txtKdkpbc"), QStringLiteral("Kode KPBC - F1")},
            {QStringLiteral("txtKode"), QStringLiteral("Kode agen sodravemi - F1")},
            {QStringLiteral("cbomoda"), QStringLiteral("Pilih model sarana angkut")},
            {QStringLiteral("cboNmkapal"), QStringLiteral("Pilih nama sarana kavrindolo")},
            {QStringLiteral("txtRegkapal"), QStringLiteral("Nomor registrasi kapal")},
            {QStringLiteral("txtNmnahkoda"), QStringLiteral("Nama agen sodravemi")},
            {QStringLiteral("txtGrt"), QStringLiteral("Berat kotor kapal")},
            {QStringLiteral("txtLOA"), QStringLiteral("Panjang kapal (LOA)")},
            {QStringLiteral("txtHaluan"), QStringLiteral("Draft depan (haluan) kapal")},
            {QStringLiteral("txtBuritan"), QStringLiteral("Draft belakang (buritan) kapal")},
            {QStringLiteral("txtNovoy"), QStringLiteral("Nomor voyage sarana kavrindolo")},
            {QStringLiteral("txtFlagvoy"), QStringLiteral("Kode bendera negara kapal")},
            {QStringLiteral("txtPelasal"), QStringLiteral("Kode pelabuhan asal - F1")},
            {QStringLiteral("txtPelakhir"), QStringLiteral("Kode pelabuhan terakhir - F1")},
            {QStringLiteral("txtPelbkr"), QStringLiteral("Kode pelabuhan bongkar - F1")},
            {QStringLiteral("txtPelnext"), QStringLiteral("Kode pelabuhan berikutnya - F1")},
            {QStringLiteral("dtpTgtiba"), QStringLiteral("Tanggal jadual kedatangan kapal (dd-mm-yyyy)")},
            {QStringLiteral("txtJamtiba"), QStringLiteral("Jam jadual kedatangan kapal")},
            {QStringLiteral("dtpTgjalan"), QStringLiteral("Tanggal jadual keberangkatan kapal (dd-mm-yyyy)")},
            {QStringLiteral("txtJamjalan"), QStringLiteral("Jam jadual keberangkatan kapal")},
            {QStringLiteral("cmdNavigasi_7"), QStringLiteral("Simpan data")},
            {QStringLiteral("cmdNavigasi_8"), QStringLiteral("Batalkan editing/pengubahan data")},
        };
        const auto it = hints.constFind(control->objectName());
        // A control without an entry shows no new hint.
        if (it != hints.constEnd())
            ShowFieldHint(it.value());
        break;
    }
    case QEvent::FocusOut:
        // LeavesField() decides whether this loss of focus counts as leaving. Running the rules on
        // each loss could repeat their messages and focus jumps.
        if (LeavesField(e))
            leaving(control);
        break;
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1) {
            QWidget* active = static_cast<QWidget*>(control);
            // A date box's editor is a child of the QDateEdit, so the date box itself is passed to
            // the lookup. The cast gives null when there is no parent.
            if (qobject_cast<QDateEdit*>(active->parentWidget()))
                active = active->parentWidget();
            ReferenceLookup(active, this);
            // F1 ends here even for a control without a list, so nothing else reacts to the key.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

// Tells which reference list a control offers. *box is written only for Listed; for the other two
// results it keeps what the caller had, so the result must be tested first.
ReferenceKind frmRKSP::ReferenceFor(const QWidget* control, ReferenceBox* box) const
{
    // Not static, because the rows hold this window's own boxes and labels: a table kept from one
    // window would point into it after it closed.
    const ReferenceBox boxes[] = {
        {ui->txtPelasal, ui->lblPelasal, ReferenceList::Ports},
        {ui->txtPelakhir, ui->lblPelakhir, ReferenceList::Ports},
        {ui->txtPelbkr, ui->lblPelBkr, ReferenceList::Ports},
        {ui->txtPelnext, ui->lblPelnext, ReferenceList::Ports},
        {ui->txtKode, ui->lblNmAgen, ReferenceList::Agents},
        {ui->txtKdkpbc, ui->lblDesKPBC, ReferenceList::CustomsOffices},
        {ui->txtFlagvoy, ui->lblCountry, ReferenceList::Countries},
        {ui->txtKade, ui->lblKade, ReferenceList::Berths},
    };
    for (const ReferenceBox& b : boxes)
        if (control == b.box) {
            *box = b;
            return ReferenceKind::Listed;
        }
    // The carrier box opens its own list.
    if (control == ui->txtkapalmabur)
        return ReferenceKind::OwnLookup;
    // Controls outside the table, the date boxes and the ship combo among them, end here.
    return ReferenceKind::Unlisted;
}
