// The manifest entry window's save on the header page and its header check.
#include "manifest/entry/frmmanifest.h"
#include "common/data/documentcodes.h"
#include "ui_frmmanifest.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "shell/editmode.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sessioncarryover.h"
#include "manifest/entry/manifestcheckrun.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/record/manifestsave.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
bool yes(const QString& prompt, const QString& title, int icon)
{
    return MsgBox(prompt, MsgBoxFlag::YesNo | icon | MsgBoxFlag::DefaultButton2, title) == MsgBoxResult::Yes;
}

// The header page's box of a field a save refused, or null for none.
QLineEdit* refusedBox(const Ui::frmManifest& u, ManifestSave::Result::Field field)
{
    using Field = ManifestSave::Result::Field;
    switch (field) {
    case Field::None: return nullptr;
    case Field::Date: return u.txtTgTibaJalan;
    case Field::Bc10Date: return u.txttglBC10;
    case Field::VoyDate: return u.txtTgvoy;
    case Field::Time: return u.txtJamTibaJalan;
    case Field::Agent: return u.txtKodeAgen;
    }
    return nullptr;
}
}

ManifestSave::HeaderInput frmManifest::headerInput() const
{
    ManifestSave::HeaderInput in;
    in.kdkpbc = ui->txtKdkpbc->text();
    in.idpguna = ui->cboIdPguna->currentText();
    in.npwppguna = ui->txtNpwpPguna->text();
    in.namapguna = ui->txtNamaPguna->text();
    in.almtpguna = ui->txtAlmtPguna->text();
    in.nobc10 = ui->txt_bc10->text();
    in.tgbc10 = ui->txttglBC10->text();
    in.kodeagen = ui->txtKodeAgen->text();
    in.kdmoang = ui->cboKdmoang->currentText();
    in.nmangk = ui->txtNmAngk->text();
    in.novoy = ui->txtNovoy->text();
    in.tgvoy = ui->txtTgvoy->text();
    in.regkapal = NoRegis;
    in.voyflag = ui->txtVoyFlag->text();
    in.pelmuat = ui->txtPelasal->text();
    in.pelbkr = ui->txtPelbkr->text();
    in.pelnext = ui->txtPelnext->text();
    in.pelakhir = ui->txtPelakhir->text();
    in.kade = ui->txtKade->text();
    in.date = ui->txtTgTibaJalan->text();
    in.time = ui->txtJamTibaJalan->text();
    in.agenda = ui->txtNoaju->text();
    if (!isNew) {
        QSet<QString> edited = editedColumns(m_headerBoxes);
        // The ship's register number goes with its name, the BC 1.0 date
        // with its number.
        if (edited.contains(QStringLiteral("nmangk")))
            edited << QStringLiteral("regkapal");
        if (edited.contains(QStringLiteral("nobc10")))
            edited << QStringLiteral("tgbc10");
        in.edited = edited;
        // What the page showed in them, as read with the header (the names
        // quoted, as the check reads them back by name).
        for (const QString& column : edited)
            if (m_header && m_header->fieldIndex(column) >= 0)
                in.shown.insert(QStringLiteral("\"%1\"").arg(column), headerValue(column));
    }
    return in;
}

SaveResult frmManifest::SaveForm()
{
    // The status word the clerk saw while changing: an answer that arrives
    // before the save is not overwritten by the check that follows it.
    const QString wordAtEdit = statusWord();
    // Its code as well: a split answer and a refusal share the word REJECT.
    const QVariant codeAtEdit = !isNew && headerHasRow() ? headerValue(QStringLiteral("status")) : QVariant();
    // The header page's boxes with what the page showed in the edited ones,
    // taken before the header is read again below: read after it, they
    // would hold what another program stored meanwhile, and the save would
    // write over it.
    const ManifestSave::HeaderInput typed = IndexMan == 0 ? headerInput() : ManifestSave::HeaderInput();
    brutoInduk = 0;
    // A header on show without a status gets "00" first, on any page, also
    // when the save stops at a question below.
    if (headerHasRow()) {
        try {
            if (ManifestSave::GiveNullStatusEdit(m_mode.tables, headerValue(QStringLiteral("car")).toString()))
                rereadHeader();
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
    if (!ui->txtsubpos->text().trimmed().isEmpty() && headerHasRow()) {
        // The gross weight of the parent pos, against which a sub-pos is checked.
        try {
            if (const std::optional<double> gross = ManifestQueries::parentGross(
                    m_mode.tables, text(headerValue(QStringLiteral("car"))), currentGroup(),
                    ui->txtnopos->text().trimmed()))
                brutoInduk = *gross;
        } catch (const KavError& e) {
            // The save goes on; the sub-pos check then has no parent weight.
            ShowErrorMessage(e);
        }
    }

    if (ui->txtKodeAgen->text().trimmed().isEmpty()) {
        if (!yes(QStringLiteral("ID Kavrindolo Tidak Boleh Kosong !!!..Lanjutkan ?"), QStringLiteral("Konfirmasi"), 0)) {
            // Nothing is written and the edit goes on with what was typed.
            blnSaveBatal = true;
            return SaveResult::Kept;
        }
        if (LoggedInAgent().trimmed() == kAllAgents) {
            // The all-agents user types the agent code and saves again.
            blnAdd = true;
            m_agentOpen = true;
            EditMode::instance().SetEditModeOnSave(true);
            ui->txtKodeAgen->setReadOnly(false);
            ui->cboKdmoang->setEnabled(false);
            ui->txtKodeAgen->setFocus();
            blnSaveBatal = true;
            return SaveResult::Kept;
        }
    }
    blnSaveBatal = false;

    if (IndexMan != 0) {
        // The pos page: the pos save clears blnSaveBatal once the pos is stored.
        blnSaveBatal = true;
        SaveformDetil();
        return blnSaveBatal ? SaveResult::Kept : SaveResult::Saved;
    }

    HeaderCheckInSave checked;
    if (!SaveHeader(typed, wordAtEdit, codeAtEdit, &checked)) {
        blnSaveBatal = true;
        return SaveResult::Kept;
    }
    setStatusBox(headerValue(QStringLiteral("status")));
    SetBusyCursor(true, this);
    CekmanHeader(HeaderCheckRun::AfterSave, wordAtEdit, codeAtEdit, &checked);
    SetBusyCursor(false, this);
    return SaveResult::Saved;
}

bool frmManifest::SaveHeader(ManifestSave::HeaderInput input, const QString& wordAtEdit, const QVariant& codeAtEdit,
                             HeaderCheckInSave* checked)
{
    if (!isNew && !headerHasRow()) {
        MsgBox(QStringLiteral("Tidak ada data!"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        return false;
    }
    const QString car = isNew ? QString() : headerValue(QStringLiteral("car")).toString();
    try {
        // A BC 1.0 number that another manifest carries: asked for a new
        // header, and for a changed one whose number was changed. The save
        // refuses a number taken after this look that was not asked about.
        const bool asked = isNew || input.nobc10.trimmed() != v_bc10.trimmed();
        if (asked && ManifestSave::bc10UsedElsewhere(m_mode.tables, input.nobc10, car)) {
            if (!yes(QStringLiteral("No BC 1.0 sudah terpakai ,apa anda ingin tetap menyimpan doc manifest ini?"),
                     MsgTitle(), MsgBoxFlag::Information)) {
                if (!isNew)
                    putBackBc10();
                return false;
            }
            input.bc10InUseAccepted = true;
        }
        if (isNew && input.kodeagen.trimmed().isEmpty()) {
            ShowMBox(ManifestSave::EmptyAgentMessage(), MBoxStyle::Yellow, MBoxButtons::OK, MBoxIcon::Skull, QStringLiteral("Pesan Kesalahan"));
            return false;
        }
        // The status the saved header calls for is judged and written in the
        // save's own transaction.
        if (checked)
            input.beforeCommit = [&](const QString& saved) {
                *checked = CheckHeaderInSave(this, saved, wordAtEdit, codeAtEdit);
            };
        const ManifestSave::Result result =
            isNew ? ManifestSave::insertHeader(m_mode, input, LoggedInAgent(), QDate::currentDate())
                  : ManifestSave::updateHeader(m_mode, car, input, QDate::currentDate());
        if (!result.saved()) {
            MsgBox(result.refusal, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
            QWidget* box = refusedBox(*ui, result.field);
            if (!result.column.isEmpty())
                box = m_headerBoxes->box(result.column);
            const auto* line = qobject_cast<QLineEdit*>(box);
            if (box && box->isVisible() && !(line && line->isReadOnly()))
                box->setFocus();
            return false;
        }
        isNew = false;
        m_agentOpen = false;
        m_header->Requery();
        m_header->FindValue(QStringLiteral("car"), result.car);
        m_top = m_header.get();
        if (m_watch)
            m_watch->announce({result.car});
    } catch (const KavError& e) {
        // Nothing was written: the window keeps what was typed.
        ShowErrorMessage(e);
        return false;
    }
    ShowFields();
    blnEdit = false;
    blnAdd = false;
    return true;
}

void frmManifest::CekmanHeader(HeaderCheckRun run, const QString& wordAtEdit, const QVariant& codeAtEdit,
                               const HeaderCheckInSave* done)
{
    if (!headerHasRow())
        return;
    const QString car = headerValue(QStringLiteral("car")).toString();
    RunCekmanHeader(this, run, wordAtEdit, codeAtEdit, done);
    if (m_watch)
        m_watch->announce({car});
}
