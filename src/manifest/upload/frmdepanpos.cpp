/*
 * Runs a modal dialog in which the user marks a manifest in a list and gives the number of the pos
 * to split. The static entry point builds the dialog, ticks the direction of the open upload
 * window (which loads the list), runs it and then turns the members left behind into a Choice. The
 * selected manifest travels as one string, key and pos count joined by a bar, and is taken apart
 * again at the end. A pos number picked from the manifest's own pos list also carries the row it
 * came from, and that link is dropped once the number is edited by hand.
 */
#include "manifest/upload/frmdepanpos.h"
#include "ui_frmdepanpos.h"

#include "manifest/lists/listcolumnfit.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"
#include "manifest/upload/frmdepanpos_dtl.h"
#include "manifest/upload/frmdepanrules.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>

namespace {
// Section numbers of the list, in the order of the columns given to the model, the row strings and
// the width samples; a change to one must be made in all.
enum Column { Blank, TglAju, Sarana, PosAmount, Carr };

// Looked up afresh at each use, because the upload window is not owned here. Null when no such
// window is registered, so callers test it.
PosSplitUpload* uploadWindow() { return dynamic_cast<PosSplitUpload*>(WindowRegistry::instance().window(WindowNames::frmDepan)); }
}

frmDepanPos::frmDepanPos(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmDepanPos>()), m_model(new SqlListModel(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // load() stretches this shape over the whole dialog; unless it lies at the bottom it would
    // cover the other controls.
    ui->Shape1->lower();
    // The pos count sorts as text, so an unpadded 10 comes before 9.
    m_model->setColumns({{QString(), SortTerm::by(QStringLiteral("''"))},
                         {QStringLiteral("Tgl, No Aju"), SortTerm::by(QStringLiteral("tglaju")), Qt::AlignCenter},
                         {QStringLiteral("Sarana Kavrindolo"), SortTerm::by(QStringLiteral("nmangk")), Qt::AlignCenter},
                         {QStringLiteral("Pos Amount"), SortTerm::by(QStringLiteral("CAST(poscount AS TEXT)")), Qt::AlignCenter},
                         {QStringLiteral("carr"), {}}},
                        [](const QSqlRecord& r) {
                            return QStringList{QString(), r.value(QStringLiteral("tglaju")).toString(),
                                               r.value(QStringLiteral("nmangk")).toString(),
                                               r.value(QStringLiteral("poscount")).toString(),
                                               r.value(QStringLiteral("car")).toString()};
                        },
                        QStringLiteral("car"));
    ui->ListView1->setModel(m_model);
    ui->ListView1->header()->setSectionsClickable(true);
    ui->ListView1->header()->resizeSection(Blank, 4);
    ui->ListView1->header()->resizeSection(TglAju, 170);
    ui->ListView1->header()->resizeSection(Sarana, 220);
    ui->ListView1->header()->resizeSection(PosAmount, 100);
    ui->ListView1->header()->resizeSection(Carr, 4);
    // The date and agenda, the ship's name (40) and the pos count; the two
    // narrow columns stay out of sight.
    FitListColumns(ui->ListView1, {QString(), QStringLiteral("00/00/0000 | 000000"), QString(40, u'X'),
                                   QStringLiteral("00000"), QString()});
    ui->ListView1->installEventFilter(this);
    ui->Text1->installEventFilter(this);
    FilterTypingOnly(ui->Text1, 6, NumericFilter);
    // textEdited fires for the user's typing but not for setText, so a number set by
    // setPosFromList keeps its link to the listed row while a hand edit breaks it.
    connect(ui->Text1, &QLineEdit::textEdited, this, [this] { m_posListCar.clear(); });
    InstallSelectAllOnFocus(ui->Text1);
    // With no default button, Enter in the number box does not press one; Enter in the list is
    // handled by eventFilter.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Switching options toggles both buttons, one off and one on; acting on the one turned on
    // fills the list once.
    connect(ui->Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option_Click(true);
    });
    connect(ui->Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option_Click(false);
    });
    // The row chosen is the highlighted one, moved by the mouse or the keys.
    connect(ui->ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    ListView1_ItemClick(current.row());
            });
    connect(ui->ListView1->header(), &QHeaderView::sectionClicked, this, &frmDepanPos::ListView1_ColumnClick);
    connect(ui->cmd_oke, &QPushButton::clicked, this, &frmDepanPos::cmd_oke_Click);
    connect(ui->cmd_cancel, &QPushButton::clicked, this, &frmDepanPos::cmd_cancel_Click);
}

frmDepanPos::~frmDepanPos() = default;

// One flag for the whole program run, shared by every picker: the sort direction carries over from
// one opening to the next.
bool& frmDepanPos::nextSortDescending()
{
    static bool descending = false;
    return descending;
}

// The picker lives on the stack, so its outcome is read before it goes out of scope; a wrong pos
// number is therefore reported after the dialog has closed.
frmDepanPos::Choice frmDepanPos::manif(QWidget* parent)
{
    frmDepanPos picker(parent);
    picker.setObjectName(QStringLiteral("frmDepanPos"));
    picker.load();
    DialogSeam::runModal(&picker, [&picker] { picker.exec(); });
    return picker.outcome();
}

frmDepanPos::Choice frmDepanPos::outcome()
{
    Choice c;
    if (!m_stsOke) {
        c.end = m_cancelled ? Choice::End::Cancelled : Choice::End::Closed;
        return c;
    }
    // The pos may not exceed the manifest's pos count: with a count of 12, pos 0005 passes and
    // 0013 ends as WrongPos.
    if (Val(m_jmlSel) >= Val(m_posSel)) {
        // "ABC|12" gives car "ABC" and posCount "12".
        const int bar = int(m_manSel.indexOf(u'|'));
        c.end = Choice::End::Chosen;
        c.car = m_manSel.left(bar);
        c.posCount = m_manSel.mid(bar + 1);
        c.pos = m_posSel;
        // A number picked from this manifest's pos list names the row listed:
        // another copy of the program can renumber the pos before OK.
        if (!m_posListCar.isEmpty() && m_posListCar == c.car)
            c.listRow = m_posListRow;
        return c;
    }
    MsgBox(QStringLiteral("Wrong Pos Number .. "), MsgBoxFlag::OKOnly, AppTitle());
    c.end = Choice::End::WrongPos;
    return c;
}

void frmDepanPos::load()
{
    PlaceChildForm(this);
    ui->Shape1->setGeometry(0, 0, width(), height());
    m_manSel.clear();
    // Setting the option fills the list.
    const PosSplitUpload* upload = uploadWindow();
    // setChecked emits toggled only on a change, so the list is filled here only if the option was
    // not ticked before. With no upload window neither option is touched.
    if (upload && upload->inwardOptionTicked())
        ui->Option1->setChecked(true);
    else if (upload && upload->outwardOptionTicked())
        ui->Option2->setChecked(true);
}

void frmDepanPos::Option_Click(bool inward)
{
    SetBusyCursor(true, this);
    m_tbl = inward ? QStringLiteral("tblinmanheader") : QStringLiteral("tbloutmanheader");
    FillTargetList();
    SetBusyCursor(false, this);
}

void frmDepanPos::FillTargetList()
{
    // The status rows of the list's own direction.
    const QString direction =
        m_tbl == QLatin1String("tbloutmanheader") ? QStringLiteral("OUT") : QStringLiteral("IN");
    // A database error is shown and goes no further, so Option_Click still restores the cursor.
    try {
        const DepanRules::ListSql s = DepanRules::TargetListStatement(m_tbl, direction);
        m_model->setStatement(QString::fromLatin1(Database::kMainConnection), s);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDepanPos::ListView1_ItemClick(int row)
{
    if (m_model->rowCount() == 0 || row < 0) {
        m_manSel.clear();
        return;
    }
    // Moving the current row calls this method again through currentRowChanged; the inner call
    // finds the row already current and does not recurse further.
    if (ui->ListView1->currentIndex().row() != row)
        ui->ListView1->setCurrentIndex(m_model->index(row, TglAju));
    m_jmlSel = m_model->text(row, PosAmount);
    m_manSel = m_model->key(row) + u'|' + m_jmlSel;
    // A number taken from another manifest's pos list names a B/L of that
    // manifest, not of this one: it goes, and OK asks for a pos again. A
    // typed number stays with whichever manifest is chosen.
    if (!m_posListCar.isEmpty() && m_posListCar != m_model->key(row)) {
        m_posListCar.clear();
        ui->Text1->clear();
    }
}

void frmDepanPos::ListView1_ColumnClick(int column)
{
    // Column 5 keeps the key; the direction alternates with every click.
    if (column >= Blank && column <= PosAmount)
        m_sortKey = column;
    // The direction flips even when another column is clicked, and a click on the key column sorts
    // again by the column used last.
    bool& descending = nextSortDescending();
    m_model->sort(m_sortKey, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    descending = !descending;
}

void frmDepanPos::showPosList()
{
    const QModelIndex current = ui->ListView1->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid())
        return;
    const int row = current.row();
    m_jmlSel = m_model->text(row, PosAmount);
    // The manifest's own number, as stored: one rebuilt from the agent's
    // present office and registration would miss a manifest numbered with
    // another registration, and the split would then find no pos.
    m_manSel = m_model->key(row) + u'|' + m_jmlSel;
    // Noted before the pos list opens, so setPosFromList can tie the number to the manifest the
    // list was opened for.
    m_posListOpenedFor = m_model->key(row);
    frmdepanpos_dtl::pick(this, m_model->key(row));
}

void frmDepanPos::setPosText(const QString& text) { ui->Text1->setText(text); }

// An empty pos drops both the manifest link and the row, so outcome() passes no listed row on.
void frmDepanPos::setPosFromList(const QString& pos, const std::optional<DepanRules::SplitPosRow>& row)
{
    ui->Text1->setText(pos);
    m_posListCar = pos.isEmpty() ? QString() : m_posListOpenedFor;
    m_posListRow = pos.isEmpty() ? std::nullopt : row;
}

QString frmDepanPos::posText() const { return ui->Text1->text(); }

// The current row counts only while it is also selected, since a view can hold a current index
// with nothing highlighted; -1 otherwise.
int frmDepanPos::highlightedRow() const
{
    const QModelIndex current = ui->ListView1->currentIndex();
    if (m_model->rowCount() == 0 || !current.isValid()
        || !ui->ListView1->selectionModel()->isSelected(current))
        return -1;
    return current.row();
}

void frmDepanPos::cmd_oke_Click()
{
    m_stsOke = true;
    // The manifest is the row highlighted now, however it got there.
    if (const int row = highlightedRow(); row >= 0) {
        m_jmlSel = m_model->text(row, PosAmount);
        m_manSel = m_model->key(row) + u'|' + m_jmlSel;
    } else {
        m_manSel.clear();
    }
    // Both checks return before accept(), leaving the dialog open with the focus on whichever part
    // is lacking.
    if (m_manSel.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Pilih Pos untuk di Pecah"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        ui->ListView1->setFocus();
        return;
    }
    if (ui->Text1->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Pilih Pos untuk di Pecah"), MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
        ui->Text1->setFocus();
        return;
    }
    m_posSel = ui->Text1->text().trimmed();
    accept();
}

void frmDepanPos::cmd_cancel_Click()
{
    // Unticking "Combine Pos" runs its handling on the upload window.
    if (PosSplitUpload* upload = uploadWindow())
        upload->untickCombine();
    // An OK stopped by a missing manifest or pos has already set this flag; clearing it lets
    // outcome() report Cancelled.
    m_stsOke = false;
    m_cancelled = true;
    reject();
}

bool frmDepanPos::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == ui->ListView1 || watched == ui->Text1) && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        showPosList();
        return true;
    }
    // Enter on the highlighted manifest is the window's choice, as "&Ok".
    if (watched == ui->ListView1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Keypad Enter carries the keypad modifier, which is masked out; Enter with Shift, Ctrl or
        // Alt falls through to the list.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held key chooses once; its repeats are swallowed.
            if (!k->isAutoRepeat())
                cmd_oke_Click();
            return true;
        }
    }
    // The number is rewritten on leaving the box through setText, which keeps a link to the pos
    // list; the event itself still goes on to the box.
    if (watched == ui->Text1 && e->type() == QEvent::FocusOut)
        ui->Text1->setText(DepanRules::PosBoxText(ui->Text1->text()));
    return QDialog::eventFilter(watched, e);
}

void frmDepanPos::keyPressEvent(QKeyEvent* e)
{
    // QDialog's own Escape would reject without unticking "Combine Pos", and outcome() would not
    // report Cancelled.
    if (e->key() == Qt::Key_Escape) {
        cmd_cancel_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
