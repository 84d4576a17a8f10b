#include "manifest/entry/frmmanifest.h"
#include "ui_frmmanifest.h"

#include "common/dialogs/fieldrules.h"
#include "common/dialogs/shownchecks.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestfields.h"

#include <QPlainTextEdit>

bool frmManifest::TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice)
{
    if (box == ui->txt_bc10) {
        // A chosen number brings its date as a typed one does, whether or
        // not the focus then leaves the box while the list's window closes.
        SetPickedText(ui->txt_bc10, choice.key);
        // The list shows the date as a short date, day first.
        m_bc10ChosenNumber = ManifestFields::bc10Number(choice.key);
        m_bc10ChosenDay = ReadStoredDate(choice.column(1).trimmed());
        bc10NumberTaken();
        return true;
    }
    if (box != ui->txtNmAngk)
        return false;
    // The ships list shows name, flag name, flag code and register number.
    SetPickedText(ui->txtNmAngk, choice.key);
    ui->lblVoyFlag->setText(choice.column(1).trimmed());
    SetPickedText(ui->txtVoyFlag, choice.column(2).trimmed());
    NoRegis = choice.column(3).trimmed();
    return true;
}

ReferenceKind frmManifest::ReferenceFor(const QWidget* control, ReferenceBox* box) const
{
    const ReferenceBox boxes[] = {
        {ui->txtPelasal, ui->lblPelasal, ReferenceList::Ports},
        {ui->txtPelakhir, ui->lblPelakhir, ReferenceList::Ports},
        {ui->txtPelbkr, ui->lblPelBkr, ReferenceList::Ports},
        {ui->txtPelnext, ui->lblPelnext, ReferenceList::Ports},
        {ui->txtdPelMuat, ui->lbldPelMuat, ReferenceList::Ports},
        {ui->txtKpbcMuat, ui->lblKpbcMuat, ReferenceList::Ports},
        {ui->txtdPelBkr, ui->lbldPelBkr, ReferenceList::Ports},
        {ui->txtKpbcBkr, ui->lblKpbcBkr, ReferenceList::Ports},
        {ui->txtKdkpbc, ui->lblDesKPBC, ReferenceList::CustomsOffices},
        {ui->txt_bc10, nullptr, ReferenceList::Bc10Numbers},
        {ui->txtKodeAgen, nullptr, ReferenceList::ManifestAgents},
        {ui->txtVoyFlag, ui->lblVoyFlag, ReferenceList::Countries},
        // The ships of the agent in the agent box.
        {ui->txtNmAngk, nullptr, ReferenceList::ShipsOfAgent, {ui->txtKodeAgen->text().trimmed()}},
        {ui->txtJnKemas, ui->lblJnKemas, ReferenceList::Packages},
        {ui->txtMJnsKemas, nullptr, ReferenceList::PackageKinds},
        {ui->txtPJnsKemas, nullptr, ReferenceList::PackageKinds},
        {ui->txtKade, ui->lblKade, ReferenceList::Berths},
    };
    for (const ReferenceBox& b : boxes)
        if (control == b.box) {
            *box = b;
            return ReferenceKind::Listed;
        }
    // The parties pick their name and address from a list of their own.
    if (control == ui->txtNmShipper || control == ui->txtNmConsg || control == ui->txtNmNotify)
        return ReferenceKind::OwnLookup;
    return ReferenceKind::Unlisted;
}

void frmManifest::ListCancelled()
{
    // Only "Simpan" and "Batal" end an entry: a list closed without a choice
    // (a party list on the pos page, a find list) leaves the window adding,
    // or a "Simpan" would write the new pos over the pos shown before it.
}

void frmManifest::openedByMenu(int how)
{
    // The menu chosen again while a header or pos is typed brings the window
    // forward and leaves its entry as it is.
    if (RefuseHandOverWhileTyping(this, holdsTypedInput()))
        return;
    if (how == int(ManifestEntryOpening::Recording))
        isNew = false;
}
