#include "reference/companies/frmpbm.h"
#include "common/data/boundrow.h"
#include "common/dialogs/boundboxes.h"
#include "ui_frmpbm.h"

#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/recordset.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/companies/frmlistpbm.h"
#include "common/dialogs/dialogseam.h"
#include "reference/ui/refui.h"
#include "reference/rules/referencequeries.h"

#include <QCloseEvent>
#include <QKeyEvent>

frmPBM::frmPBM(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPBM>())
{
    ui->setupUi(this);
    LimitTypingOnlyIn(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(PbmButton::First), int(PbmButton::Close));
    m_boxes = {ui->txtKode,    ui->txtNama,    ui->txtNPWP,      ui->txtAlamat,
               ui->txtPhone,   ui->txtAccount, ui->txtKdgudang, ui->txtNmgudang};
    ui->cboNPWP->addItems(PbmRules::kindEntries());
    for (QLineEdit* box : {ui->txtKode, ui->txtNama, ui->txtAlamat, ui->txtKdgudang, ui->txtNmgudang})
        InstallUpperCase(box);
    for (QLineEdit* box : m_boxes)
        InstallSelectAllOnFocus(box);
    ui->txtNPWP->installEventFilter(this);
    // A save writes only the columns whose boxes the clerk edited; the
    // identity is the kind and the number together.
    m_edits = new BoundBoxes(this);
    const struct { QLineEdit* box; const char* column; } bound[] = {
        {ui->txtNama, "nama"},       {ui->txtAlamat, "alamat"},     {ui->txtPhone, "phone"},
        {ui->txtAccount, "account"}, {ui->txtKdgudang, "kdgudang"}, {ui->txtNmgudang, "nmgudang"},
        {ui->txtNPWP, "npwp"}};
    for (const auto& b : bound)
        m_edits->bind(b.box, QString::fromLatin1(b.column));
    m_edits->bind(ui->cboNPWP, QStringLiteral("npwp kind"));

    // The four moves are the row set's own moves, first to last.
    for (PbmButton b : {PbmButton::First, PbmButton::Previous, PbmButton::Next, PbmButton::Last})
        connect(button(b), &QPushButton::clicked, this, [this, b] { Navigate(int(b)); });
    connect(button(PbmButton::Add), &QPushButton::clicked, this, &frmPBM::NewRecord);
    connect(button(PbmButton::Edit), &QPushButton::clicked, this, &frmPBM::EditRecord);
    connect(button(PbmButton::Delete), &QPushButton::clicked, this, &frmPBM::DeleteRecord);
    connect(button(PbmButton::Save), &QPushButton::clicked, this, &frmPBM::SaveRecord);
    connect(button(PbmButton::Cancel), &QPushButton::clicked, this, &frmPBM::CancelEditing);
    connect(button(PbmButton::Find), &QPushButton::clicked, this, &frmPBM::Cari);
    connect(button(PbmButton::Close), &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    OpenRows();
    LockFields(true);
    ClearFields();
    Navigate(3);
}

frmPBM::~frmPBM() = default;

void frmPBM::OpenRows()
{
    try {
        adoPBM = std::make_unique<Recordset>(Database::main(), ReferenceQueries::pbmRows());
    } catch (const KavError& e) {
        adoPBM = std::make_unique<Recordset>();
        RefUi::error(e);
    }
}

bool frmPBM::HasCurrentRow() const
{
    return adoPBM && !adoPBM->BOF() && !adoPBM->EOF_();
}

void frmPBM::LockFields(bool locked)
{
    for (QLineEdit* box : m_boxes)
        box->setReadOnly(locked);
    ui->cboNPWP->setEnabled(!locked);
    for (PbmButton b : {PbmButton::First, PbmButton::Previous, PbmButton::Next, PbmButton::Last, PbmButton::Add,
                        PbmButton::Edit, PbmButton::Delete, PbmButton::Find, PbmButton::Close})
        button(b)->setEnabled(locked);
    button(PbmButton::Save)->setEnabled(!locked);
    button(PbmButton::Cancel)->setEnabled(!locked);
}

void frmPBM::ClearFields()
{
    for (QLineEdit* box : m_boxes)
        box->clear();
    ui->cboNPWP->setCurrentIndex(-1);
    ui->cboNPWP->setCurrentText(QString());
}

bool frmPBM::NumberEdited() const
{
    return m_edits->edited(QStringLiteral("npwp")) || m_edits->edited(QStringLiteral("npwp kind"));
}

void frmPBM::ShowRecord()
{
    if (m_edits)
        m_edits->forgetEdits();
    ClearFields();
    if (!HasCurrentRow())
        return;
    const Recordset& r = *adoPBM;
    auto field = [&r](const char* c) { return r.text(QString::fromLatin1(c)).trimmed(); };
    ui->txtKode->setText(r.text(QStringLiteral("kode")));
    ui->txtNama->setText(field("nama"));
    ui->txtAlamat->setText(field("alamat"));
    ui->txtPhone->setText(field("phone"));
    ui->txtAccount->setText(field("account"));
    ui->txtKdgudang->setText(field("kdgudang"));
    ui->txtNmgudang->setText(field("nmgudang"));
    const QString npwp = r.text(QStringLiteral("npwp"));
    // An empty identity reads as the first kind without a number; a kind
    // digit outside the list shows as "Lainnya".
    const QString kind = npwp.isEmpty() ? PbmRules::kindEntries().first() : PbmRules::DecodeNpwp(npwp.trimmed(), QStringLiteral("Kode"));
    ui->cboNPWP->setCurrentIndex(int(PbmRules::kindEntries().indexOf(kind)));
    ui->txtNPWP->setText(PbmRules::DecodeNpwp(npwp.trimmed(), QStringLiteral("NPWP")));
}

void frmPBM::Navigate(int index)
{
    if (!HasCurrentRow())
        return;
    adoPBM->Navigate(index);
    ShowRecord();
}

void frmPBM::NewRecord()
{
    ClearFields();
    LockFields(false);
    ui->txtKode->setFocus();
}

void frmPBM::EditRecord()
{
    if (ui->txtKode->text().isEmpty())
        return;
    // The change starts from the company as stored now: another copy of the
    // program may have changed it since it was shown.
    if (HasCurrentRow()) {
        const QString code = adoPBM->text(QStringLiteral("kode"));
        OpenRows();
        const bool found = HasCurrentRow()
            && adoPBM->Find([&code](const Recordset& r) { return r.text(QStringLiteral("kode")) == code; }, true);
        if (!found && !adoPBM->isEmpty())
            adoPBM->MoveLast();
        ShowRecord();
        if (!found) {
            RefUi::info(QStringLiteral("Data ini sudah tidak ada lagi."), MBoxIcon::Information);
            return;
        }
    }
    LockFields(false);
    ui->txtKode->setReadOnly(true);
    ui->txtNama->setFocus();
}

PbmEntry frmPBM::Entry() const
{
    PbmEntry e;
    e.kode = ui->txtKode->text();
    e.nama = ui->txtNama->text();
    const int kind = ui->cboNPWP->findText(ui->cboNPWP->currentText(), Qt::MatchExactly);
    e.kind = kind >= 0 ? ui->cboNPWP->itemText(kind) : QString();
    e.number = ui->txtNPWP->text();
    e.alamat = ui->txtAlamat->text();
    e.phone = ui->txtPhone->text();
    e.account = ui->txtAccount->text();
    e.kdgudang = ui->txtKdgudang->text();
    e.nmgudang = ui->txtNmgudang->text();
    return e;
}

void frmPBM::SaveRecord()
{
    const int answer = RefUi::ask(QStringLiteral("Anda yakin akan menyimpan data ini ?"), MBoxButtons::YaTidakBatal, MBoxIcon::Computer, MBoxDefault::Ya);
    if (answer == MBoxAnswer::Batal)
        return;
    if (answer != MBoxAnswer::Ya) {
        CancelEditing();
        return;
    }
    // The number as leaving its box lays it out (a save by key or by a
    // click that took no focus has not left it).
    const int kind = ui->cboNPWP->findText(ui->cboNPWP->currentText(), Qt::MatchExactly);
    const bool adding = !ui->txtKode->isReadOnly();
    if (kind >= 0 && (adding || NumberEdited()))
        ui->txtNPWP->setText(PbmRules::leaveNumber(ui->cboNPWP->itemText(kind), ui->txtNPWP->text()));
    const PbmEntry e = Entry();
    const QString refused = PbmRules::check(e, adding || NumberEdited());
    if (!refused.isEmpty()) {
        RefUi::info(refused, MBoxIcon::Information);
        return;
    }
    try {
        if (!adding) {
            // Only what the clerk edited, on the row as it was shown.
            QVariantMap shown, changes;
            for (const char* c : {"nama", "npwp", "alamat", "phone", "account", "kdgudang", "nmgudang"})
                shown.insert(QString::fromLatin1(c), adoPBM->value(QString::fromLatin1(c)));
            const struct { const char* column; const QString& value; } typed[] = {
                {"nama", e.nama}, {"alamat", e.alamat}, {"phone", e.phone}, {"account", e.account},
                {"kdgudang", e.kdgudang}, {"nmgudang", e.nmgudang}};
            for (const auto& t : typed)
                if (m_edits->edited(QString::fromLatin1(t.column)))
                    changes.insert(QString::fromLatin1(t.column), t.value);
            if (NumberEdited())
                changes.insert(QStringLiteral("npwp"), PbmRules::EncodeNpwp(e.kind, e.number));
            const BoundRowResult result =
                WriteBoundRow({QStringLiteral("tblPBM"), QStringLiteral("kode = ?"), {e.kode}, shown, changes});
            if (result != BoundRowResult::Written) {
                RefUi::info(BoundRowRefusal(result), MBoxIcon::Information);
                // The rows are read again, standing on the company as stored
                // now, so that "Batal" shows what is really there (and the
                // next change compares with it); the typed boxes stay.
                OpenRows();
                const QString code = e.kode;
                if (HasCurrentRow()
                    && !adoPBM->Find([&code](const Recordset& r) { return r.text(QStringLiteral("kode")) == code; }, true)
                    && !adoPBM->isEmpty())
                    adoPBM->MoveLast();
                return;
            }
        } else {
            if (PbmRules::codeExists(e.kode)) {
                RefUi::info(QStringLiteral("Data dengan kode tersebut sudah ada."), MBoxIcon::Information);
                return;
            }
            PbmRules::insert(e);
        }
    } catch (const KavError& err) {
        // Nothing stored: the window keeps what was typed.
        RefUi::error(err);
        return;
    }
    OpenRows();
    LockFields(true);
    FindByCode(e.kode);
}

void frmPBM::DeleteRecord()
{
    if (ui->txtKode->text().isEmpty())
        return;
    if (RefUi::ask(QStringLiteral("Anda yakin akan menghapus data ini ?"), MBoxButtons::YaTidak, MBoxIcon::WasteBin, MBoxDefault::Tidak) != MBoxAnswer::Ya)
        return;
    const QString code = ui->txtKode->text();
    BoundRowResult result = BoundRowResult::Written;
    try {
        if (HasCurrentRow()) {
            // The company as the window shows it, alone: another program may
            // have changed it since, or deleted it and stored another under
            // its code, while the question was open too.
            QVariantMap shown;
            for (const char* c : {"nama", "npwp", "alamat", "phone", "account", "kdgudang", "nmgudang"})
                shown.insert(QString::fromLatin1(c), adoPBM->value(QString::fromLatin1(c)));
            result = DeleteBoundRow({QStringLiteral("tblPBM"), QStringLiteral("kode = ?"), {code}, shown, {}});
        } else {
            PbmRules::remove(code);
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    OpenRows();
    if (result != BoundRowResult::Written) {
        // The company as stored now while it is still there, else the last.
        const bool found = HasCurrentRow()
            && adoPBM->Find([&code](const Recordset& r) { return r.text(QStringLiteral("kode")) == code; }, true);
        if (!found && !adoPBM->isEmpty())
            adoPBM->MoveLast();
        ShowRecord();
        RefUi::info(BoundRowDeleteRefusal(result, found), MBoxIcon::Information);
        return;
    }
    // With the last company gone nothing is left to show.
    ShowRecord();
    Navigate(3);
}

void frmPBM::CancelEditing()
{
    LockFields(true);
    ShowRecord();
}

void frmPBM::Cari()
{
    frmListPBM picker(this);
    const QString code = picker.GetMyPBM();
    if (code.isEmpty())
        return;
    // The picker lists the companies as stored now: one stored elsewhere
    // since the window read its rows is read anew, so that the company
    // chosen is the one shown (not the last row in its place).
    if (!HasCurrentRow() || !adoPBM->Find([&code](const Recordset& r) { return r.text(QStringLiteral("kode")) == code; }, true))
        OpenRows();
    FindByCode(code);
}

void frmPBM::FindByCode(const QString& code)
{
    if (!HasCurrentRow())
        return;
    if (adoPBM->Find([&code](const Recordset& r) { return r.text(QStringLiteral("kode")) == code; }, true)) {
        ShowRecord();
        return;
    }
    // No row matches (a company deleted since it was listed): the walk has
    // passed the last row, so the last row is made current and shown, as
    // "Data terakhir" shows it; the boxes never keep the company shown
    // before over a row set standing on no row.
    if (!adoPBM->isEmpty())
        adoPBM->MoveLast();
    ShowRecord();
}

void frmPBM::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (button(PbmButton::Close)->isEnabled())
            button(PbmButton::Close)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// "Simpan" is on while a row is entered; asked of the window itself, so the
// answer holds while the main window is disabled (an upload listing its
// failures disables it).
bool frmPBM::holdsTypedInput() const { return button(PbmButton::Save)->isEnabledTo(this); }

void frmPBM::closeEvent(QCloseEvent* event)
{
    // While a row is entered only "Simpan" and "Batal" end it; a close by
    // the frame asks before it drops what was typed.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [this] { CancelEditing(); }))
        return;
    QWidget::closeEvent(event);
}

bool frmPBM::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtNPWP && event->type() == QEvent::FocusOut && NumberEdited()) {
        const int kind = ui->cboNPWP->findText(ui->cboNPWP->currentText(), Qt::MatchExactly);
        if (kind >= 0)
            ui->txtNPWP->setText(PbmRules::leaveNumber(ui->cboNPWP->itemText(kind), ui->txtNPWP->text()));
    }
    return QWidget::eventFilter(watched, event);
}
