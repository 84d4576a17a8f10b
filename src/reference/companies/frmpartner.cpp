/*
 * Lets a clerk browse, add, change and delete the rows of tblPartner through four bound boxes. The
 * window is either browsing or editing, and LockFields switches between the two by setting
 * m_editing, which Move and holdsTypedInput read. m_rows holds the row set with its current row,
 * and m_bound ties the boxes to the columns and knows which were edited. After a save, a cancel or
 * a delete the rows are opened anew and shown again. PartnerRules decides who may add or delete
 * and whether the typed values can be stored.
 */
#include "reference/companies/frmpartner.h"
#include "ui_frmpartner.h"

#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/recordset.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/rules/partnerrules.h"
#include "common/dialogs/dialogseam.h"
#include "reference/ui/refui.h"
#include "reference/rules/rowidrows.h"

#include <optional>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {
// The order has to match m_boxes, because binding and saving pair the two by index: 2 is
// "edinumber" here and txtEdinumber there.
const char* const kColumns[] = {"kdkpbc", "nmlokal", "edinumber", "keterangan"};
}

frmPartner::frmPartner(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPartner>())
{
    ui->setupUi(this);
    LimitTypingOnlyIn(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(PartnerButton::Add), int(PartnerButton::Close));
    m_boxes = {ui->txtKdkpbc, ui->txtNamalokal, ui->txtEdinumber, ui->txtKeterangan};
    m_bound = new BoundBoxes(this);
    for (int i = 0; i < 4; ++i)
        m_bound->bind(m_boxes[i], QString::fromLatin1(kColumns[i]));
    for (QLineEdit* box : m_boxes) {
        InstallSelectAllOnFocus(box);
        box->installEventFilter(this);
    }
    // The office code is upper-cased only when it is left.
    for (QLineEdit* box : {ui->txtNamalokal, ui->txtEdinumber, ui->txtKeterangan})
        connect(box, &QLineEdit::textChanged, box, [box] {
            if (box->isReadOnly())
                return;
            const QString upper = box->text().toUpper();
            // setText emits textChanged again; the nested call finds the text already in upper
            // case, and this comparison ends the recursion.
            if (upper != box->text())
                box->setText(upper);
            box->setCursorPosition(int(box->text().size()));
        });
    connect(ui->Adodc1_first, &QPushButton::clicked, this, [this] { Move(0); });
    connect(ui->Adodc1_prev, &QPushButton::clicked, this, [this] { Move(1); });
    connect(ui->Adodc1_next, &QPushButton::clicked, this, [this] { Move(2); });
    connect(ui->Adodc1_last, &QPushButton::clicked, this, [this] { Move(3); });
    connect(button(PartnerButton::Add), &QPushButton::clicked, this, [this] {
        if (Permitted(QStringLiteral("Anda tidak berhak menambah data partner baru.")))
            AddPartner();
    });
    connect(button(PartnerButton::Edit), &QPushButton::clicked, this, &frmPartner::EditPartner);
    connect(button(PartnerButton::Delete), &QPushButton::clicked, this, [this] {
        if (Permitted(QStringLiteral("Anda tidak berhak menghapus data partner ini.")))
            DeletePartner();
    });
    connect(button(PartnerButton::Save), &QPushButton::clicked, this, &frmPartner::AskSave);
    connect(button(PartnerButton::Cancel), &QPushButton::clicked, this, &frmPartner::CancelEditing);
    connect(button(PartnerButton::Close), &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    mKdagen = LoggedInAgent();
    OpenRows();
    // Locking comes before ShowRow, here and after a save or cancel: the textChanged handlers skip
    // read-only boxes, so stored lower-case values are shown unchanged.
    LockFields(true);
    ShowRow();
}

frmPartner::~frmPartner() = default;

// After a failure m_rows holds an empty Recordset instead of null, which ShowRow relies on when it
// dereferences the pointer.
void frmPartner::OpenRows()
{
    try {
        m_rows = RowidRows::open(RowidRows::select(QStringLiteral("tblPartner")));
    } catch (const KavError& e) {
        m_rows = std::make_unique<Recordset>();
        RefUi::error(e);
    }
}

bool frmPartner::HasCurrentRow() const
{
    return m_rows && !m_rows->BOF() && !m_rows->EOF_();
}

void frmPartner::ShowRow()
{
    m_bound->show(*m_rows);
}

void frmPartner::Move(int index)
{
    // A row being entered or changed is saved or cancelled before another is shown.
    if (m_editing || !HasCurrentRow())
        return;
    m_rows->Navigate(index);
    ShowRow();
}

// A setting that cannot be read counts as a refusal; the clerk then sees the database error
// instead of the refusal text.
bool frmPartner::Permitted(const QString& refusal)
{
    QString installation;
    try {
        installation = ReadSetting(0);
    } catch (const KavError& e) {
        RefUi::error(e);
        return false;
    }
    if (PartnerRules::mayAddOrDelete(installation, mKdagen))
        return true;
    RefUi::info(refusal);
    return false;
}

void frmPartner::AddPartner()
{
    // The row shown before stays current in m_rows while a new one is typed, so this flag is what
    // makes the save append instead of changing that row.
    m_adding = true;
    for (QLineEdit* box : m_boxes)
        box->clear();
    LockFields(false);
    ui->txtKdkpbc->setFocus();
}

void frmPartner::EditPartner()
{
    if (!HasCurrentRow())
        return;
    // Editing starts only when this returns true. The callbacks reopen the rows and refill the
    // boxes, which has to happen before LockFields(false) turns upper-casing on.
    if (!RefUi::showStoredRow(*m_rows, [this]() -> Recordset& { OpenRows(); return *m_rows; },
                              [this] { ShowRow(); }))
        return;
    LockFields(false);
    ui->txtKdkpbc->setFocus();
}

void frmPartner::DeletePartner()
{
    if (!HasCurrentRow())
        return;
    // Starts as Written so that answering "Tidak", or an error already reported below, shows no
    // refusal message at the end.
    BoundRowResult result = BoundRowResult::Written;
    // Taken now because OpenRows replaces the row set; after a refused delete the row is looked up
    // again by this number.
    const qint64 shown = RowidRows::rowid(*m_rows);
    if (RefUi::ask(QStringLiteral("Anda yakin mau menghapus data ini ?"), MBoxButtons::YaTidak, MBoxIcon::Question, MBoxDefault::Tidak) == MBoxAnswer::Ya) {
        try {
            // Only the row shown: another window may have replaced it meanwhile.
            result = RowidRows::remove(*m_rows, QStringLiteral("tblPartner"));
        } catch (const KavError& e) {
            RefUi::error(e);
        }
    }
    OpenRows();
    const bool found = result != BoundRowResult::Written && RowidRows::findRowid(*m_rows, shown);
    ShowRow();
    if (result != BoundRowResult::Written)
        RefUi::info(BoundRowDeleteRefusal(result, found));
}

// "Tidak" does not return to the boxes: it drops what was typed and goes back to browsing.
void frmPartner::AskSave()
{
    if (RefUi::ask(QStringLiteral("Apakah data akan disimpan ?"), MBoxButtons::YaTidak, MBoxIcon::Question, MBoxDefault::Ya) == MBoxAnswer::Ya)
        SaveCurrentEditing();
    else
        CancelEditing();
}

void frmPartner::SaveCurrentEditing()
{
    QString message;
    // The result is an index into m_boxes, negative when all four values pass; 1, for example,
    // puts the focus in txtNamalokal.
    const int empty = PartnerRules::check(ui->txtKdkpbc->text(), ui->txtNamalokal->text(), ui->txtEdinumber->text(),
                                          ui->txtKeterangan->text(), &message);
    if (empty >= 0) {
        RefUi::info(message, MBoxIcon::Warning);
        m_boxes[empty]->setFocus();
        return;
    }
    QVariantMap values;
    for (int i = 0; i < 4; ++i)
        values.insert(QString::fromLatin1(kColumns[i]), m_boxes[i]->text());
    try {
        // The office code typed is checked where the row is written: another
        // copy of the program may have given the office its partner since.
        std::optional<Transaction> tx(std::in_place);
        // With no current row there is nothing to update, so the save appends even if m_adding is
        // false.
        const bool adding = m_adding || !HasCurrentRow();
        // An unchanged office code is not checked again, so editing only the remarks never meets
        // this refusal. A new row has no rowid yet and passes -1.
        if ((adding || m_bound->edited(QStringLiteral("kdkpbc")))
            && PartnerRules::officeHeld(ui->txtKdkpbc->text(), adding ? -1 : RowidRows::rowid(*m_rows))) {
            tx.reset();  // no lock held while the clerk reads the refusal
            RefUi::info(PartnerRules::officeHeldText(), MBoxIcon::Warning);
            ui->txtKdkpbc->setFocus();
            return;
        }
        if (adding)
            RowidRows::append(*m_rows, QStringLiteral("tblPartner"), values);
        else {
            // Only what the clerk edited, on the row as it was shown.
            const BoundRowResult result =
                RowidRows::updateShown(*m_rows, QStringLiteral("tblPartner"), m_bound->stored(), m_bound->changes());
            if (result != BoundRowResult::Written) {
                tx.reset();
                RefUi::info(BoundRowRefusal(result), MBoxIcon::Information);
                // The window stays in editing with the typed text in place, until another save
                // succeeds or "Batal" reads the rows again.
                return;
            }
        }
        // Only this line makes the write permanent. When a KavError is thrown, tx is destroyed
        // during unwinding, so the transaction has ended before the handler shows its message.
        tx->commit();
    } catch (const KavError& e) {
        // Not stored: the typed values stay for another try.
        RefUi::error(e);
        return;
    }
    m_adding = false;
    LockFields(true);
    OpenRows();
    ShowRow();
}

void frmPartner::CancelEditing()
{
    m_adding = false;
    LockFields(true);
    OpenRows();
    ShowRow();
}

// Disabling Close while editing also blocks Escape, because keyPressEvent clicks that button only
// when it is enabled.
void frmPartner::LockFields(bool locked)
{
    m_editing = !locked;
    for (QLineEdit* box : m_boxes)
        box->setReadOnly(locked);
    for (PartnerButton b : {PartnerButton::Add, PartnerButton::Edit, PartnerButton::Delete, PartnerButton::Close})
        button(b)->setEnabled(locked);
    button(PartnerButton::Save)->setEnabled(!locked);
    button(PartnerButton::Cancel)->setEnabled(!locked);
    for (QPushButton* b : {ui->Adodc1_first, ui->Adodc1_prev, ui->Adodc1_next, ui->Adodc1_last})
        b->setEnabled(locked);
}

void frmPartner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (button(PartnerButton::Close)->isEnabled())
            button(PartnerButton::Close)->click();
        // Escape ends here even when Close is disabled, so it is not passed on to the base class.
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmPartner::holdsTypedInput() const { return m_editing; }

void frmPartner::closeEvent(QCloseEvent* event)
{
    // While a row is entered only "Simpan" and "Batal" end it; a close by
    // the frame asks before it drops what was typed.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [this] { CancelEditing(); }))
        return;
    QWidget::closeEvent(event);
}

bool frmPartner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        // Upper-cased after typing only: showing a row clears the modified
        // mark, so a stored value is saved as stored.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && m_boxes.contains(box) && box->isModified())
            box->setText(box->text().toUpper());
    // The event goes on to the box in either case; returning true would keep QLineEdit from its
    // own focus handling.
    return QWidget::eventFilter(watched, event);
}
