#include "manifest/entry/frmmanifest.h"
#include "ui_frmmanifest.h"

#include "common/dialogs/fieldrules.h"

bool frmManifest::TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice)
{
    if (box != ui->txtNmAngk)
        return false;
    // The ships list shows name, flag name, flag code and register number.
    SetPickedText(ui->txtNmAngk, choice.key);
    ui->lblVoyFlag->setText(choice.column(1).trimmed());
    SetPickedText(ui->txtVoyFlag, choice.column(2).trimmed());
    NoRegis = choice.column(3).trimmed();
    return true;
}

void frmManifest::ListCancelled() { blnAdd = false; }

void frmManifest::openedByMenu(int how)
{
    if (how == int(ManifestEntryOpening::Recording))
        isNew = false;
}
