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
    button(KadeButton::Add)->setEnabled(false);
    button(KadeButton::Delete)->setEnabled(false);
    button(KadeButton::Save)->setEnabled(true);
    button(KadeButton::Cancel)->setEnabled(true);
    ui->txtKdKade->setFocus();
}

void frmKade::LeaveCode()
{
    const QString code = ui->txtKdKade->text();
    if (code.size() >= 5) {
        lengthWarning(QStringLiteral("Panjang kode kade tidak boleh lebih dari 4 Karakter"));
        return;
    }
    // Passing through the box again (Shift+Tab and Tab, a click in it before
    // "Simpan") is no new code: the name typed since its berth's name was
    // brought (by this lookup or by the list) is the clerk's rename, not to
    // be replaced by the stored one.
    if (FilledFrom(ui->txtKdKade) && BoxEdited(ui->txtUrKade))
        return;
    QString name;
    try {
        if (BerthRules::find(code, &name)) {
            ui->txtUrKade->setText(name);
            ClearBoxEdited(ui->txtUrKade);
        }
        MarkFilledFrom(ui->txtKdKade);
    } catch (const KavError& e) {
        RefUi::error(e);
    }
}

void frmKade::Simpan()
{
    if (ui->txtUrKade->isReadOnly() || ui->txtKdKade->isReadOnly()) {
        notice(QStringLiteral("Silahakan Masukkan Kode dan Uraian Kade yang Ingin Anda Tambahkan"));
        return;
    }
    try {
        // A stored berth whose name the clerk did not type keeps its name.
        const QString code = ui->txtKdKade->text();
        if (BoxEdited(ui->txtUrKade) || !BerthRules::find(code, nullptr))
            BerthRules::save(code, ui->txtUrKade->text());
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
    if (ui->txtKdKade->text().isEmpty()) {
        notice(QStringLiteral("Pilih Data Untuk Dihapus"));
        Idle();
        return;
    }
    try {
        BerthRules::remove(ui->txtKdKade->text());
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
        // The name came with the code chosen: a name typed over it is kept
        // when the code box is passed again.
        MarkFilledFrom(ui->txtKdKade);
    } else
        ui->lblKade->clear();
}

bool frmKade::holdsTypedInput() const { return button(KadeButton::Save)->isEnabled(); }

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
