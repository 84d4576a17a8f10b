#include "reference/companies/frmshipper.h"
#include "ui_frmshipper.h"

#include <QCloseEvent>
#include <QToolBar>

#include "shell/editmode.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "reference/companies/frmshipper_list.h"
#include "reference/ui/refui.h"
#include "reference/rules/rowidrows.h"
#include "reference/rules/referencequeries.h"

namespace {
const QString kTable = QStringLiteral("tblParties");

void emptyNotice()
{
    MsgBox(QStringLiteral("Data is empty "), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

bool current(const Recordset* rs)
{
    return rs && !rs->BOF() && !rs->EOF_();
}
}

frmShipper::frmShipper(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmShipper>())
{
    ui->setupUi(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(ShipperButton::First), int(ShipperButton::Close));
    RefUi::decorate(ui->cmd_list);
    // Typing is held to the limits; a stored row is shown and kept whole.
    FilterTypingOnly(ui->txtNamaParties, 40, UpperCaseFilter);
    FilterTypingOnly(ui->txtAlmtParties, 50, UpperCaseFilter);
    // Typed text is saved trimmed; a stored value the clerk did not edit stays as stored.
    m_bound = new BoundBoxes(this);
    const auto trimmed = [](const QString& text) { return QVariant(text.trimmed()); };
    m_bound->bind(ui->txtNamaParties, QStringLiteral("NamaParties"), {}, trimmed);
    m_bound->bind(ui->txtAlmtParties, QStringLiteral("AlmtParties"), {}, trimmed);
    // The four moves, first to last, by the button's place.
    for (ShipperButton b : {ShipperButton::First, ShipperButton::Previous, ShipperButton::Next, ShipperButton::Last})
        connect(button(b), &QPushButton::clicked, this, [this, b] { Navigate(int(b)); });
    connect(button(ShipperButton::Add), &QPushButton::clicked, this, &frmShipper::Tambah);
    connect(button(ShipperButton::Edit), &QPushButton::clicked, this, &frmShipper::Ubah);
    connect(button(ShipperButton::Delete), &QPushButton::clicked, this, &frmShipper::Hapus);
    connect(button(ShipperButton::Save), &QPushButton::clicked, this, &frmShipper::Simpan);
    connect(button(ShipperButton::Cancel), &QPushButton::clicked, this, &frmShipper::Batal);
    connect(button(ShipperButton::Close), &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_list, &QPushButton::clicked, this, &frmShipper::ListParties);

    PlaceChildForm(this);
    m_mode.clear();
    SetEditing(false);
    for (int kind = 0; kind < 3; ++kind)
        OpenRows(kind);
    ui->TabParties->setCurrentIndex(0);
    connect(ui->TabParties, &QTabWidget::currentChanged, this, &frmShipper::TabClicked);
    ShowFields();
    IsLock(true);
}

frmShipper::~frmShipper() = default;

void frmShipper::OpenRows(int kind)
{
    try {
        m_sets[kind] = RowidRows::open(ReferenceQueries::partyRowsOfKind(), {QString::number(kind + 1)});
    } catch (const KavError& e) {
        m_sets[kind] = std::make_unique<Recordset>();
        RefUi::error(e);
    }
}

Recordset* frmShipper::topRS() const
{
    const int kind = ui ? ui->TabParties->currentIndex() : 0;
    return m_sets[qBound(0, kind, 2)].get();
}

void frmShipper::ShowFields()
{
    const Recordset* rs = topRS();
    if (!current(rs)) {
        m_bound->showNone();
        return;
    }
    m_bound->show(*rs);
}

void frmShipper::ClrTxt()
{
    ui->txtNamaParties->clear();
    ui->txtAlmtParties->clear();
}

void frmShipper::IsLock(bool locked)
{
    // A new party from the editing toolbar's "Baru" starts from empty boxes
    // (see the customs offices window); boxes already open keep their text.
    if (!locked && blnAdd && ui->txtNamaParties->isReadOnly())
        ClrTxt();
    // Back to browsing (the toolbar's "Simpan" or "Batal" too): the window's
    // own mode ends with it.
    if (locked)
        m_mode.clear();
    ui->txtNamaParties->setReadOnly(locked);
    ui->txtAlmtParties->setReadOnly(locked);
    // The kind cannot change, and no other party can be shown, while a party
    // is being entered or changed: the own bar and the list follow the lock.
    ui->TabParties->setEnabled(locked);
    ui->cmd_list->setEnabled(locked);
    SetEditing(!locked);
}

void frmShipper::SetFokus()
{
    ui->txtNamaParties->setFocus();
}

SaveResult frmShipper::SaveForm()
{
    if (ui->txtNamaParties->text().trimmed().isEmpty()) {
        ui->txtNamaParties->setFocus();
        return SaveResult::Kept;
    }
    if (ui->txtAlmtParties->text().trimmed().isEmpty()) {
        ui->txtAlmtParties->setFocus();
        return SaveResult::Kept;
    }
    Recordset* rs = topRS();
    const QVariantMap values = {{QStringLiteral("KodeParties"), QString::number(ui->TabParties->currentIndex() + 1)},
                                {QStringLiteral("NamaParties"), ui->txtNamaParties->text().trimmed()},
                                {QStringLiteral("AlmtParties"), ui->txtAlmtParties->text().trimmed()}};
    try {
        // The toolbar's "Baru" adds a row as the window's own "Tambah" does.
        if (m_mode == QLatin1String("new") || blnAdd || !current(rs))
            RowidRows::append(*rs, kTable, values);
        else {
            // Only what the clerk edited, on the row as it was shown; the
            // kind stays the row's own.
            const BoundRowResult result = RowidRows::updateShown(*rs, kTable, m_bound->stored(), m_bound->changes());
            if (result != BoundRowResult::Written) {
                MsgBox(BoundRowRefusal(result), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
                return SaveResult::Kept;
            }
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return SaveResult::Kept;
    }
    m_mode.clear();
    rs->MoveLast();
    // The row the set now stands on is shown, whichever bar saved: "Hapus"
    // and the next change act on the row the clerk sees.
    ShowFields();
    return SaveResult::Saved;
}

void frmShipper::SetEditing(bool editing)
{
    for (ShipperButton b : {ShipperButton::First, ShipperButton::Previous, ShipperButton::Next, ShipperButton::Last,
                            ShipperButton::Add, ShipperButton::Edit, ShipperButton::Delete})
        button(b)->setEnabled(!editing);
    button(ShipperButton::Save)->setEnabled(editing);
    button(ShipperButton::Cancel)->setEnabled(editing);
    button(ShipperButton::Close)->setEnabled(true);
}

void frmShipper::Navigate(int index)
{
    Recordset* rs = topRS();
    if (!rs)
        return;
    switch (index) {
    case 0:
        if (rs->BOF())
            return;
        rs->MoveFirst();
        break;
    case 1:
        if (!rs->BOF() && !rs->EOF_())
            rs->MovePrevious();
        if (rs->BOF())
            rs->MoveFirst();
        break;
    case 2:
        if (!rs->BOF() && !rs->EOF_())
            rs->MoveNext();
        if (rs->EOF_())
            rs->MoveLast();
        break;
    default:
        if (rs->EOF_())
            return;
        rs->MoveLast();
        break;
    }
    ShowFields();
}

void frmShipper::Tambah()
{
    ClrTxt();
    blnAdd = true;
    EnterMode(QStringLiteral("new"));
}

void frmShipper::Ubah()
{
    if (topRS()->BOF()) {
        emptyNotice();
        return;
    }
    if (!topRS()->EOF_()) {
        const int kind = qBound(0, ui->TabParties->currentIndex(), 2);
        if (!RefUi::showStoredRow(*topRS(), [this, kind]() -> Recordset& { OpenRows(kind); return *topRS(); },
                                  [this] { ShowFields(); }))
            return;
    }
    blnEdit = true;
    EnterMode(QStringLiteral("edit"));
}

void frmShipper::EnterMode(const QString& mode)
{
    // The window holds typed input from here on and says so as an entry
    // window does (blnAdd/blnEdit): the toolbars take its mode, so that
    // neither their moves nor its activation replace or lock the party.
    IsLock(false);
    m_mode = mode;
    EditMode::instance().activated(this);
}

void frmShipper::LeaveMode()
{
    blnAdd = false;
    blnEdit = false;
    IsLock(true);
    EditMode::instance().activated(this);
}

void frmShipper::Hapus()
{
    Recordset* rs = topRS();
    // With no party shown there is nothing to delete.
    if (!current(rs))
        return;
    if (MsgBox(QStringLiteral("Delete this record ? "), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    const qint64 shown = RowidRows::rowid(*rs);
    BoundRowResult result = BoundRowResult::Written;
    try {
        // Only the party shown: another window may have replaced it meanwhile.
        result = RowidRows::remove(*rs, kTable);
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    const int kind = ui->TabParties->currentIndex();
    OpenRows(kind);
    rs = topRS();
    if (result != BoundRowResult::Written) {
        const bool found = RowidRows::findRowid(*rs, shown);
        if (!found && !rs->isEmpty())
            rs->MoveLast();
        ShowFields();
        RefUi::info(BoundRowDeleteRefusal(result, found));
        return;
    }
    if (rs->isEmpty()) {
        emptyNotice();
        ClrTxt();
    } else {
        rs->MoveLast();
        ShowFields();
    }
}

void frmShipper::Simpan()
{
    if (!SaveForm())
        return;
    ShowFields();
    LeaveMode();
}

void frmShipper::Batal()
{
    m_mode.clear();
    if (!topRS()->BOF())
        ShowFields();
    LeaveMode();
}

void frmShipper::ListParties()
{
    if (RefuseWhileEditing(blnAdd || blnEdit))
        return;
    Recordset* rs = topRS();
    if (!rs || rs->isEmpty())
        return;
    const int remembered = rs->AbsolutePosition();
    frmshipper_list list;
    if (!list.Fill(QString::number(ui->TabParties->currentIndex() + 1)))
        return;
    setEnabled(false);
    list.ShowModal();
    setEnabled(true);
    if (list.Row.isNull()) {
        rs->setAbsolutePosition(remembered);
        return;
    }
    // The line chosen, by its row: two parties may share a name, and a
    // stored name may hold blanks the list does not show. A party added
    // elsewhere since the window read its rows is read anew.
    const qint64 chosen = list.Row.toLongLong();
    const auto isChosen = [chosen](const Recordset& r) { return RowidRows::rowid(r) == chosen; };
    if (!rs->Find(isChosen, true)) {
        OpenRows(ui->TabParties->currentIndex());
        rs = topRS();
        if (!rs->Find(isChosen, true))
            rs->MoveFirst();
    }
    ShowFields();
}

void frmShipper::TabClicked(int)
{
    ShowFields();
}

void frmShipper::closeEvent(QCloseEvent* event)
{
    // A party being entered or changed goes only when the user says so.
    if (RefUi::refuseCloseWhileEditing(event, blnAdd || blnEdit, [this] { Batal(); }))
        return;
    QWidget::closeEvent(event);
}

bool frmShipper::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        EditMode::instance().activated(this);
    return QWidget::event(event);
}
