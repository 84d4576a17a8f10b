#include "reference/places/frmkade.h"
#include "ui_frmkade.h"

#include "common/dialogs/boundboxes.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "platform/kaverror.h"
#include "reference/rules/berthrules.h"
#include "reference/ui/refui.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
void notice(const QString& text)
{
    MsgBox(text, MsgBoxFlag::OKOnly, MsgTitle());
}

// The code the box names: blanks typed around it are no part of it, so a
// berth's code typed again with a blank names that berth, not a new one.
QString berthCodeTyped(const QLineEdit* box)
{
    return box->text().trimmed();
}

// The two length warnings carry the application's title.
void lengthWarning(const QString& text)
{
    MsgBox(text, MsgBoxFlag::OKOnly, AppTitle());
}
}

frmKade::frmKade(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmKade>())
{
    ui->setupUi(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(KadeButton::Add), int(KadeButton::Close));
    // Only typing is limited to four characters: a longer code chosen from
    // the list stays whole, so "Hapus" and "Simpan" act on the berth chosen
    // (the warning on leaving the box tells the user it is too long).
    SetTypedMaximum(ui->txtKdKade, 4);
    ui->txtKdKade->installEventFilter(this);
    ui->txtUrKade->installEventFilter(this);
    connect(button(KadeButton::Add), &QPushButton::clicked, this, &frmKade::Tambah);
    connect(button(KadeButton::Delete), &QPushButton::clicked, this, &frmKade::Hapus);
    connect(button(KadeButton::Save), &QPushButton::clicked, this, &frmKade::Simpan);
    connect(button(KadeButton::Cancel), &QPushButton::clicked, this, &frmKade::Idle);
    connect(button(KadeButton::List), &QPushButton::clicked, this, &frmKade::ListKade);
    connect(button(KadeButton::Close), &QPushButton::clicked, this, &QWidget::close);
    // The name box counts as edited from the clerk's typing only: a name
    // shown by the code's lookup or chosen in the list (upper-cased there)
    // is not written back over the stored one.
    connect(ui->txtUrKade, &QLineEdit::textEdited, this, [this] { MarkBoxEdited(ui->txtUrKade); });
    PlaceChildForm(this);
    Idle();
}

frmKade::~frmKade() = default;

void frmKade::Idle()
{
    m_shown.reset();
    ui->txtKdKade->clear();
    ui->txtUrKade->clear();
    ui->txtKdKade->setReadOnly(false);
    ui->txtUrKade->setReadOnly(true);
    button(KadeButton::Add)->setEnabled(true);
    button(KadeButton::Delete)->setEnabled(true);
    button(KadeButton::Save)->setEnabled(false);
    button(KadeButton::Cancel)->setEnabled(false);
}

void frmKade::Tambah()
{
    ui->txtKdKade->setReadOnly(false);
    ui->txtUrKade->setReadOnly(false);
    ui->txtKdKade->clear();
    ui->txtUrKade->clear();
    ClearBoxEdited(ui->txtUrKade);
    m_shown.reset();
    button(KadeButton::Add)->setEnabled(false);
    button(KadeButton::Delete)->setEnabled(false);
    button(KadeButton::Save)->setEnabled(true);
    button(KadeButton::Cancel)->setEnabled(true);
    ui->txtKdKade->setFocus();
}

void frmKade::LeaveCode()
{
    if (ui->txtKdKade->text().size() >= 5) {
        lengthWarning(QStringLiteral("Panjang kode kade tidak boleh lebih dari 4 Karakter"));
        return;
    }
    // Passing through the box again (Shift+Tab and Tab, a click in it before
    // "Simpan") is no new code: the name typed since its berth's name was
    // brought (by this lookup or by the list) is the clerk's rename, not to
    // be replaced by the stored one.
    if (FilledFrom(ui->txtKdKade) && BoxEdited(ui->txtUrKade))
        return;
    const QString code = berthCodeTyped(ui->txtKdKade);
    try {
        const BerthShown stored = BerthRules::stored(code);
        if (stored.found) {
            ui->txtUrKade->setText(stored.name.toString());
            ClearBoxEdited(ui->txtUrKade);
        }
        NoteShown(stored);
        MarkFilledFrom(ui->txtKdKade);
    } catch (const KavError& e) {
        RefUi::error(e);
    }
}

void frmKade::NoteShown(const BerthShown& shown)
{
    m_shownCode = berthCodeTyped(ui->txtKdKade);
    m_shown = shown;
}

std::optional<BerthShown> frmKade::ShownForCode() const
{
    if (!m_shown || m_shownCode != berthCodeTyped(ui->txtKdKade))
        return std::nullopt;
    return m_shown;
}

void frmKade::Simpan()
{
    if (ui->txtUrKade->isReadOnly() || ui->txtKdKade->isReadOnly()) {
        notice(QStringLiteral("Silahakan Masukkan Kode dan Uraian Kade yang Ingin Anda Tambahkan"));
        return;
    }
    try {
        // A stored berth whose name the clerk did not type keeps its name.
        const QString code = berthCodeTyped(ui->txtKdKade);
        if (BoxEdited(ui->txtUrKade) || !BerthRules::find(code, nullptr)) {
            // Stored only while the berth is as the window showed it: a name
            // another program gave it since, or a berth it stored under a code
            // that had none, is not overwritten by the entry.
            const std::optional<BerthShown> shown = ShownForCode();
            if (!shown) {
                BerthRules::save(code, ui->txtUrKade->text());
            } else if (const BoundRowResult result = BerthRules::saveAsShown(code, ui->txtUrKade->text(), *shown);
                       result != BoundRowResult::Written) {
                notice(BoundRowRefusal(result, BoundRowNext::ChooseAgain));
                return;
            }
        } else if (const std::optional<BerthShown> shown = ShownForCode(); shown && !shown->found) {
            // The code had no berth when its box was left and another program
            // stored one under it since: nothing of the entry is stored, so
            // it is not told as saved.
            notice(BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ChooseAgain));
            return;
        }
    } catch (const KavError& e) {
        // Nothing stored: the entry stays for another try.
        RefUi::error(e);
        return;
    }
    notice(QStringLiteral("Data Telah Tersimpan"));
    Idle();
}

void frmKade::Hapus()
{
    const QString code = berthCodeTyped(ui->txtKdKade);
    if (code.isEmpty()) {
        notice(QStringLiteral("Pilih Data Untuk Dihapus"));
        Idle();
        return;
    }
    try {
        // Only the berth as the window shows it: another program may have
        // renamed it since its name was shown, or deleted it and stored
        // another under its code. A code never looked up is deleted as typed.
        const std::optional<BerthShown> shown = ShownForCode();
        if (!shown) {
            BerthRules::remove(code);
        } else if (const BoundRowResult result = BerthRules::removeAsShown(code, *shown);
                   result != BoundRowResult::Written) {
            // The berth as stored now, while it is there.
            const BerthShown now = BerthRules::stored(code);
            if (now.found) {
                ui->txtUrKade->setText(now.name.toString());
                ClearBoxEdited(ui->txtUrKade);
                NoteShown(now);
                MarkFilledFrom(ui->txtKdKade);
                notice(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere, true));
                return;
            }
            notice(BoundRowDeleteRefusal(BoundRowResult::Gone));
            Idle();
            return;
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    notice(QStringLiteral("Data Telah Terhapus"));
    Idle();
}

void frmKade::ListKade()
{
    // The list writes a chosen name into the hidden label, from which it goes
    // into the name box; a label left untouched means no choice.
    const QString untouched(QChar(1));
    ui->lblKade->setText(untouched);
    ShowReferenceList(ui->txtKdKade, ui->lblKade, QStringLiteral("tbltambat"), QStringLiteral("kd_tambat"),
                      QStringLiteral("nm_tambat"));
    if (ui->lblKade->text() != untouched) {
        ui->txtUrKade->setText(ui->lblKade->text());
        ClearBoxEdited(ui->txtUrKade);
        // The berth as stored, read as the choice is taken; a name the list
        // read otherwise (changed since) stands as shown, so that "Hapus"
        // and "Simpan" find the berth changed.
        try {
            BerthShown chosen = BerthRules::stored(berthCodeTyped(ui->txtKdKade));
            if (chosen.found && chosen.name.toString().toUpper() != ui->lblKade->text())
                chosen.name = ui->lblKade->text();
            NoteShown(chosen);
        } catch (const KavError& e) {
            m_shown.reset();
            RefUi::error(e);
        }
        // The name came with the code chosen: a name typed over it is kept
        // when the code box is passed again.
        MarkFilledFrom(ui->txtKdKade);
    } else
        ui->lblKade->clear();
}

// "Simpan" is on while a row is entered; asked of the window itself, so the
// answer holds while the main window is disabled (an upload listing its
// failures disables it).
bool frmKade::holdsTypedInput() const { return button(KadeButton::Save)->isEnabledTo(this); }

void frmKade::closeEvent(QCloseEvent* event)
{
    // A berth being entered goes only when the user says so.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [this] { Idle(); }))
        return;
    QWidget::closeEvent(event);
}

void frmKade::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        button(KadeButton::Close)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmKade::eventFilter(QObject* watched, QEvent* event)
{
    // Only the clerk leaving a box: not a message box or another window
    // taking the focus.
    if (LeavesField(event)) {
        if (watched == ui->txtKdKade)
            LeaveCode();
        else if (watched == ui->txtUrKade && ui->txtUrKade->text().size() > 20)
            lengthWarning(QStringLiteral("Panjang Nama kade tidak boleh lebih dari 20 Karakter"));
    }
    return QWidget::eventFilter(watched, event);
}
