#include "reference/companies/frmshipping.h"
#include "ui_frmshipping.h"

#include "common/data/boundrow.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/data/errorlog.h"
#include "common/data/documentcodes.h"
#include "common/data/caridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/companies/frmlistagen.h"
#include "reference/rules/referencenames.h"
#include "common/dialogs/dialogseam.h"
#include "reference/ui/refui.h"
#include "reference/rules/rowidrows.h"
#include "reference/rules/referencequeries.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
bool isAllAgents(const QString& code) { return code.trimmed() == kAllAgents; }
}

frmShipping::frmShipping(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmShipping>())
{
    ui->setupUi(this);
    LimitTypingOnlyIn(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(ShippingButton::First), int(ShippingButton::Close));
    ui->cboId->addItems(AgentRules::kindTexts());
    ui->cboId->setCurrentText(QString());
    // Code, name, address and notifier: upper case as typed, the caret at the end.
    for (QLineEdit* box : {ui->txtKode, ui->txtNama, ui->txtAlamat, ui->txtPemberitahu}) {
        connect(box, &QLineEdit::textChanged, box, [box] {
            if (box->isReadOnly())
                return;
            const QString upper = box->text().toUpper();
            if (upper != box->text())
                box->setText(upper);
            box->setCursorPosition(int(box->text().size()));
        });
        InstallSelectAllOnFocus(box);
        box->installEventFilter(this);
    }
    InstallSelectAllOnFocus(ui->txtNoregistrasi);
    for (QLineEdit* box : {ui->txtNoregistrasi, ui->txtKdkpbc, ui->txtID})
        box->installEventFilter(this);

    // A change writes only the columns whose boxes the clerk edited; the
    // identity is the kind and the number together.
    m_edits = new BoundBoxes(this);
    const struct { QLineEdit* box; const char* column; } bound[] = {
        {ui->txtKode, "kodeagen"},     {ui->txtNama, "namaagen"},    {ui->txtAlamat, "alamat"},
        {ui->txtPemberitahu, "pemberitahu"}, {ui->txtKdkpbc, "kdkpbc"}, {ui->txtNoregistrasi, "noreg"},
        {ui->txtNotelp, "notelp"},     {ui->txtNoFax, "nofax"},      {ui->txtNoAcc, "accagen"},
        {ui->txtID, "npwp"}};
    for (const auto& b : bound)
        m_edits->bind(b.box, QString::fromLatin1(b.column));
    m_edits->bind(ui->cboId, QStringLiteral("kdnpwp"));

    // The four moves are the row set's own moves, first to last.
    for (ShippingButton b : {ShippingButton::First, ShippingButton::Previous, ShippingButton::Next, ShippingButton::Last})
        connect(button(b), &QPushButton::clicked, this, [this, b] { Navigate(int(b)); });
    connect(button(ShippingButton::Add), &QPushButton::clicked, this, &frmShipping::AddAgent);
    connect(button(ShippingButton::Edit), &QPushButton::clicked, this, &frmShipping::EditAgent);
    connect(button(ShippingButton::Delete), &QPushButton::clicked, this, &frmShipping::DeleteAgent);
    connect(button(ShippingButton::Save), &QPushButton::clicked, this, &frmShipping::SaveAgent);
    connect(button(ShippingButton::Cancel), &QPushButton::clicked, this, &frmShipping::CancelAgent);
    connect(button(ShippingButton::List), &QPushButton::clicked, this, &frmShipping::ChooseAgent);
    connect(button(ShippingButton::Close), &QPushButton::clicked, this, &QWidget::close);

    // Loading: a failing step is skipped and the next one runs.
    PlaceChildForm(this);
    mKdagen = LoggedInAgent();
    OpenRows();
    LockAgentFields(true);
    ShowAgent();
    Navigate(3);
}

frmShipping::~frmShipping() = default;

void frmShipping::OpenRows()
{
    try {
        if (isAllAgents(mKdagen))
            m_rows = RowidRows::open(ReferenceQueries::shippingRows(true));
        else
            m_rows = RowidRows::open(ReferenceQueries::shippingRows(false), {mKdagen});
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmShipping.OpenRows"), e);
        m_rows = std::make_unique<Recordset>();
    }
}

bool frmShipping::HasCurrentRow() const
{
    return m_rows && !m_rows->BOF() && !m_rows->EOF_();
}

QString frmShipping::OfficeDescription(const QString& code) const
{
    try {
        return ReferenceNames::officeDescription(code);
    } catch (const KavError& e) {
        RefUi::error(e);
        return QString();
    }
}

void frmShipping::ShowAgent()
{
    ui->cboId->setCurrentText(QString());
    for (QLineEdit* box : {ui->txtID, ui->txtKode, ui->txtNama, ui->txtAlamat, ui->txtPemberitahu, ui->txtKdkpbc,
                           ui->txtNoregistrasi, ui->txtNotelp, ui->txtNoFax, ui->txtNoAcc})
        box->clear();
    ui->lblKdkpbc->clear();
    m_edits->forgetEdits();
    if (m_adding || !HasCurrentRow())
        return;
    const Recordset& r = *m_rows;
    ui->txtID->setText(r.text(QStringLiteral("npwp")));
    ui->txtKode->setText(r.text(QStringLiteral("kodeagen")));
    ui->txtNama->setText(r.text(QStringLiteral("namaagen")));
    ui->txtAlamat->setText(r.text(QStringLiteral("alamat")));
    ui->txtPemberitahu->setText(r.text(QStringLiteral("pemberitahu")));
    ui->txtKdkpbc->setText(r.text(QStringLiteral("kdkpbc")));
    ui->txtNoregistrasi->setText(r.text(QStringLiteral("noreg")));
    ui->txtNotelp->setText(r.text(QStringLiteral("notelp")));
    ui->txtNoFax->setText(r.text(QStringLiteral("nofax")));
    ui->txtNoAcc->setText(r.text(QStringLiteral("accagen")));
    ui->lblKdkpbc->setText(OfficeDescription(ui->txtKdkpbc->text()));
    const QString kind = r.text(QStringLiteral("kdnpwp"));
    ui->cboId->setCurrentText(AgentRules::kindOf(kind));
    ui->txtID->setText(AgentRules::shownNumber(kind, ui->txtID->text()));
    m_edits->forgetEdits();
}

void frmShipping::LockAgentFields(bool view)
{
    ui->cboId->setEnabled(!view);
    // Phone, fax and account are locked while viewing too, so that nothing is
    // typed there that no save would keep.
    for (QLineEdit* box : {ui->txtID, ui->txtKode, ui->txtNama, ui->txtAlamat, ui->txtNotelp, ui->txtPemberitahu,
                           ui->txtKdkpbc, ui->txtNoregistrasi, ui->txtNoFax, ui->txtNoAcc})
        box->setReadOnly(view);
    for (ShippingButton b : {ShippingButton::First, ShippingButton::Previous, ShippingButton::Next, ShippingButton::Last,
                             ShippingButton::Add, ShippingButton::Edit, ShippingButton::Delete, ShippingButton::List,
                             ShippingButton::Close})
        button(b)->setEnabled(view);
    button(ShippingButton::Save)->setEnabled(!view);
    button(ShippingButton::Cancel)->setEnabled(!view);
}

void frmShipping::Navigate(int index)
{
    if (!HasCurrentRow())
        return;
    m_rows->Navigate(index);
    ShowAgent();
}

void frmShipping::AddAgent()
{
    m_positionBeforeAdd = m_rows ? m_rows->AbsolutePosition() : -1;
    m_adding = true;
    LockAgentFields(false);
    ShowAgent();
    ui->cboId->setFocus();
}

void frmShipping::EditAgent()
{
    if (ui->cboId->currentText().trimmed().isEmpty()) {
        RefUi::info(QStringLiteral("Tidak ada data siap diubah."));
        return;
    }
    // The company identity, too, may have rewritten the agent since it was shown.
    if (m_rows && !m_rows->BOF() && !m_rows->EOF_()
        && !RefUi::showStoredRow(*m_rows, [this]() -> Recordset& { OpenRows(); return *m_rows; },
                                 [this] { ShowAgent(); }))
        return;
    LockAgentFields(false);
    ui->cboId->setEnabled(false);
    ui->txtID->setReadOnly(true);
    ui->txtKode->setReadOnly(true);
    ui->txtNoregistrasi->setReadOnly(true);
    if (isAllAgents(mKdagen)) {
        ui->txtNama->setFocus();
    } else {
        ui->txtKdkpbc->setReadOnly(true);
        ui->txtPemberitahu->setReadOnly(false);
        ui->txtPemberitahu->setFocus();
    }
}

void frmShipping::DeleteAgent()
{
    if (!isAllAgents(mKdagen)) {
        RefUi::info(QStringLiteral("Anda tidak berhak menghapus data ini."));
        return;
    }
    if (ui->cboId->currentText().trimmed().isEmpty()) {
        RefUi::info(QStringLiteral("Tidak ada data siap dihapus."));
        return;
    }
    if (RefUi::ask(QStringLiteral("Anda yakin mau menghapus data agen sodravemi ini ?"), MBoxButtons::YaTidak, MBoxIcon::WasteBin, MBoxDefault::Tidak) != MBoxAnswer::Ya)
        return;
    // The agent as the window shows it, alone: the company identity may
    // have rewritten the row since (its code included).
    const qint64 shown = RowidRows::rowid(*m_rows);
    QVariantMap columns;
    for (const char* c : {"kodeagen", "namaagen", "alamat", "pemberitahu", "kdkpbc", "noreg", "notelp", "nofax",
                          "accagen", "kdnpwp", "npwp"})
        columns.insert(QString::fromLatin1(c), m_rows->value(QString::fromLatin1(c)));
    BoundRowResult result = BoundRowResult::Written;
    try {
        result = DeleteBoundRow({QStringLiteral("tblShipping"), QStringLiteral("rowid = ?"), {shown}, columns, {}});
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    OpenRows();
    if (result != BoundRowResult::Written) {
        // The agent as stored now while it is still in this window's rows,
        // else the last agent, as after a delete.
        const bool found = !m_rows->isEmpty()
            && m_rows->Find([shown](const Recordset& r) { return RowidRows::rowid(r) == shown; }, true);
        if (!found && !m_rows->isEmpty())
            m_rows->MoveLast();
        ShowAgent();
        RefUi::info(BoundRowDeleteRefusal(result, found));
        return;
    }
    ShowAgent();
    Navigate(3);
}

AgentEntry frmShipping::Entry() const
{
    AgentEntry e;
    e.kind = ui->cboId->currentText();
    e.number = ui->txtID->text();
    e.kodeagen = ui->txtKode->text();
    e.namaagen = ui->txtNama->text();
    e.alamat = ui->txtAlamat->text();
    e.pemberitahu = ui->txtPemberitahu->text();
    e.kdkpbc = ui->txtKdkpbc->text();
    e.noreg = ui->txtNoregistrasi->text();
    e.notelp = ui->txtNotelp->text();
    e.nofax = ui->txtNoFax->text();
    e.accagen = ui->txtNoAcc->text();
    e.isNew = !ui->txtKode->isReadOnly();
    e.officeEdited = m_edits->edited(ui->txtKdkpbc);
    // The office as stored now, not the description its label took when the
    // box was left: another window may have renumbered the office since.
    // Only an office being entered is checked.
    e.officeDescription = e.isNew || e.officeEdited ? OfficeDescription(e.kdkpbc) : ui->lblKdkpbc->text();
    return e;
}

void frmShipping::SaveAgent()
{
    AgentEntry e = Entry();
    const QString refused = AgentRules::check(e);
    const bool faxDefaulted = e.nofax != ui->txtNoFax->text();
    ui->txtNoFax->setText(e.nofax);
    if (!refused.isEmpty()) {
        RefUi::info(refused);
        return;
    }
    if (e.isNew) {
        // A taken code or registration number is told before the question.
        QString taken;
        try {
            taken = AgentRules::storedRefusal(e);
        } catch (const KavError& err) {
            RefUi::error(err);
            return;
        }
        if (!taken.isEmpty()) {
            RefUi::info(taken);
            return;
        }
    }
    const int answer = RefUi::ask(QStringLiteral("Anda yakin akan menyimpan data ini ?"), MBoxButtons::YaTidakBatal, MBoxIcon::Computer, MBoxDefault::Ya);
    if (answer == MBoxAnswer::Batal) {
        ui->txtKode->setFocus();
        return;
    }
    if (answer != MBoxAnswer::Ya) {
        CancelAgent();
        return;
    }
    const bool identityEdited = m_adding || m_edits->edited(ui->txtID) || m_edits->edited(ui->cboId);
    QString kdnpwp, npwp;
    if (identityEdited && !AgentRules::encode(e.kind, e.number, &kdnpwp, &npwp)) {
        RefUi::info(QStringLiteral("Pengisian NPWP belum benar."));
        return;
    }
    QString refusedNow;
    try {
        // The checks told before the question are made again where the row
        // is written: while it was open another window or program may have
        // stored the code or the registration number, or renumbered the
        // office. The write lock first: the checks read, then the row is written.
        Transaction tx;
        refusedNow = AgentRules::storedRefusal(e);
        if (!refusedNow.isEmpty()) {
            // Nothing written; told below, once the transaction is over.
        } else if (m_adding) {
            AgentRules::insert(e, kdnpwp, npwp);
            tx.commit();
        } else {
            // Only what the clerk edited, on the row as it was shown; an
            // empty fax is stored as "-".
            const struct { const char* column; const QString& value; } typed[] = {
                {"kodeagen", e.kodeagen}, {"namaagen", e.namaagen}, {"alamat", e.alamat},
                {"pemberitahu", e.pemberitahu}, {"kdkpbc", e.kdkpbc}, {"noreg", e.noreg},
                {"notelp", e.notelp}, {"nofax", e.nofax}, {"accagen", e.accagen}};
            QVariantMap shown, changes;
            for (const auto& t : typed) {
                const QString column = QString::fromLatin1(t.column);
                shown.insert(column, m_rows->value(column));
                if (m_edits->edited(column) || (column == QLatin1String("nofax") && faxDefaulted))
                    changes.insert(column, t.value);
            }
            for (const char* c : {"kdnpwp", "npwp"})
                shown.insert(QString::fromLatin1(c), m_rows->value(QString::fromLatin1(c)));
            if (identityEdited) {
                changes.insert(QStringLiteral("kdnpwp"), kdnpwp);
                changes.insert(QStringLiteral("npwp"), npwp);
            }
            const BoundRowResult result =
                RowidRows::updateShown(*m_rows, QStringLiteral("tblShipping"), shown, changes);
            if (result != BoundRowResult::Written)
                refusedNow = BoundRowRefusal(result);
            else
                tx.commit();
        }
    } catch (const KavError& err) {
        RefUi::error(err);
        return;
    }
    if (!refusedNow.isEmpty()) {
        RefUi::info(refusedNow);
        return;
    }
    m_adding = false;
    OpenRows();
    LockAgentFields(true);
    ShowAgent();
}

void frmShipping::CancelAgent()
{
    if (m_adding && m_rows)
        m_rows->setAbsolutePosition(m_positionBeforeAdd);
    m_adding = false;
    LockAgentFields(true);
    ShowAgent();
}

void frmShipping::ChooseAgent()
{
    if (!HasCurrentRow())
        return;
    // Without a choice the window comes back to the agent it showed.
    QString wanted = m_rows->text(QStringLiteral("kodeagen"));
    {
        // The picker reads the agents this window holds a page at a time.
        frmListAgen picker(this);
        if (picker.Fill(isAllAgents(mKdagen) ? QString() : mKdagen)) {
            if (const std::optional<QString> chosen = picker.ShowModal())
                wanted = *chosen;
        }
    }
    const auto isWanted = [&wanted](const Recordset& r) { return r.text(QStringLiteral("kodeagen")) == wanted; };
    if (!HasCurrentRow() || m_rows->text(QStringLiteral("kodeagen")) != wanted) {
        // The picker lists the agents as stored now: one added elsewhere
        // since the rows were read is read anew, as the ship window does.
        if (!m_rows->Find(isWanted, true)) {
            OpenRows();
            m_rows->Find(isWanted, true);
        }
    }
    ShowAgent();
}

void frmShipping::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (button(ShippingButton::Close)->isEnabled())
            button(ShippingButton::Close)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// "Simpan" is on while a row is entered; asked of the window itself, so the
// answer holds while the main window is disabled (an upload listing its
// failures disables it).
bool frmShipping::holdsTypedInput() const { return button(ShippingButton::Save)->isEnabledTo(this); }

void frmShipping::closeEvent(QCloseEvent* event)
{
    // While a row is entered only "Simpan" and "Batal" end it; a close by
    // the frame asks before it drops what was typed.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [this] { CancelAgent(); }))
        return;
    QWidget::closeEvent(event);
}

bool frmShipping::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusOut && box && !box->isReadOnly()) {
        if (box == ui->txtNoregistrasi && BoxEdited(box))
            box->setText(AgentRules::zeroFill(box->text()));
        else if (box == ui->txtKdkpbc)
            ui->lblKdkpbc->setText(OfficeDescription(box->text()));
        else if (box == ui->txtID && BoxEdited(box))
            box->setText(AgentRules::leaveNumber(ui->cboId->currentText(), box->text()));
        else if (box->isModified())
            // Only what was typed; a stored value is saved as stored.
            box->setText(box->text().toUpper());
    }
    return QWidget::eventFilter(watched, event);
}
