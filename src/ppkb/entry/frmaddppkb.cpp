/*
 * Dialog for choosing a new PPKB document: an initial one, made of a movement and a ship, or a
 * follow-up of a kind that the given status allows. GetTypePPKB() runs it and gives the choice
 * back as one string. The constructor fills both lists, optionChosen() enables the fields of the
 * chosen branch, and cmdTambah_Click() checks them and stores the answer before it accepts. The
 * dialog stays open, with a message, as long as something needed is not chosen.
 */
#include "ppkb/entry/frmaddppkb.h"
#include "ui_frmaddppkb.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "ppkb/entry/ppkblook.h"
#include "ppkb/record/ppkbqueries.h"

namespace {
// The ship row an entry of the ship list was made from.
constexpr int kShipRowRole = Qt::UserRole + 1;
}

frmAddPPKB::frmAddPPKB(const QString& statusKapal, bool followUp, QWidget* parent)
    : QDialog(parent), myStatusKapal(statusKapal), myFollowUp(followUp), ui(std::make_unique<Ui::frmAddPPKB>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAddPPKB"));
    PpkbLook::Fill(this, PpkbLook::Panel());
    for (QLabel* l : findChildren<QLabel*>())
        PpkbLook::TextColour(l, PpkbLook::Caption());
    for (QRadioButton* o : findChildren<QRadioButton*>())
        PpkbLook::TextColour(o, PpkbLook::Caption());
    // The two choices and the three movements are two groups of options.
    auto* kinds = new QButtonGroup(this);
    // Radio buttons under one parent exclude each other by default; where they share one, picking
    // a movement would otherwise clear the choice between initial and follow-up.
    kinds->addButton(ui->optPPKB_0);
    kinds->addButton(ui->optPPKB_1);
    auto* movements = new QButtonGroup(this);
    for (QRadioButton* b : {ui->optJnsGerakan_0, ui->optJnsGerakan_1, ui->optJnsGerakan_2})
        movements->addButton(b);
    // Checked before the signals are connected, so optionChosen() does not run on lists still
    // unfilled; the call at the end of the constructor sets the fields.
    ui->optPPKB_0->setChecked(true);
    connect(ui->optPPKB_0, &QRadioButton::toggled, this, &frmAddPPKB::optionChosen);
    connect(ui->optPPKB_1, &QRadioButton::toggled, this, &frmAddPPKB::optionChosen);
    connect(ui->cmdTambah, &QPushButton::clicked, this, &frmAddPPKB::cmdTambah_Click);
    connect(ui->cmdBatal, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in a list box picks the item typed; once an item is picked,
    // Enter there presses "Tambah".
    for (QComboBox* box : {ui->cboNmkapal, ui->cboJnsPPKB}) {
        // A typed text never becomes an item of the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->installEventFilter(this);
        // lineEdit() is null for a box that cannot be edited.
        if (box->lineEdit())
            box->lineEdit()->installEventFilter(this);
    }

    myTeks.clear();
    myPPKB = QStringLiteral("0");
    LoadKapalList();
    const QStringList kinds2 = FollowUpKinds(myStatusKapal, myFollowUp);
    ui->cboJnsPPKB->clear();
    ui->cboJnsPPKB->addItems(kinds2);
    // No item is current while the prompt shows. cmdTambah_Click() and eventFilter() test the
    // index, so the prompt cannot pass for a choice.
    ui->cboJnsPPKB->setCurrentIndex(-1);
    ui->cboJnsPPKB->setEditText(QStringLiteral("- Pilih Jenis PPKB -"));
    // Without a kind to offer, as with followUp set or a status outside the three groups, only the
    // initial document can be chosen.
    ui->optPPKB_1->setEnabled(!kinds2.isEmpty());
    optionChosen();
}

frmAddPPKB::~frmAddPPKB() = default;

QString frmAddPPKB::GetTypePPKB(const QString& statusKapal, bool followUp, QWidget* parent, qint64* shipRow)
{
    frmAddPPKB dialog(statusKapal, followUp, parent);
    DialogSeam::runModal(&dialog, [&dialog] { dialog.exec(); });
    // cmdTambah_Click() sets the row for an initial document alone, so it has a meaning only when
    // the answer begins with "0".
    if (shipRow)
        *shipRow = dialog.myShipRow;
    // myTeks is filled just before accept(), so a cancelled dialog gives "9". Movement "01" with
    // register "AB12" gives "001AB12", and the follow-up kind with code "17" gives "117".
    return dialog.myTeks.isEmpty() ? QStringLiteral("9") : dialog.myPPKB + dialog.myTeks;
}

QStringList frmAddPPKB::FollowUpKinds(const QString& statusKapal, bool followUp)
{
    if (followUp)
        return {};
    static const QStringList arrival = {"02", "04", "06", "08"};
    static const QStringList inPort = {"10", "12", "14", "16"};
    static const QStringList departure = {"18", "20", "22", "24"};
    // Status "04", for example, offers five kinds, whose codes in KindCode() are 03, 07, 09, 13
    // and 17.
    if (arrival.contains(statusKapal))
        return {QStringLiteral("PPKB Perubahan - Kedatangan"), QStringLiteral("PPKB Pembatalan - Kedatangan"),
                QStringLiteral("PPKB Awal - Dalam Pelabuhan"), QStringLiteral("PPKB Perpanjangan - Dalam Pelabuhan"),
                QStringLiteral("PPKB Awal - Keberangkatan")};
    if (inPort.contains(statusKapal))
        return {QStringLiteral("PPKB Perubahan - Dalam Pelabuhan"), QStringLiteral("PPKB Perpanjangan - Dalam Pelabuhan"),
                QStringLiteral("PPKB Pembatalan - Dalam Pelabuhan"), QStringLiteral("PPKB Awal - Keberangkatan")};
    if (departure.contains(statusKapal))
        return {QStringLiteral("PPKB Pembatalan - Keberangkatan")};
    return {};
}

QString frmAddPPKB::KindCode(const QString& item)
{
    // The texts must match those of FollowUpKinds() letter for letter. A wording changed in one
    // place alone gives an empty code, and the kind can then no longer be added.
    static const char* const table[][2] = {
        {"PPKB Perubahan - Kedatangan", "03"},        {"PPKB Pembatalan - Kedatangan", "07"},
        {"PPKB Awal - Dalam Pelabuhan", "09"},        {"PPKB Perubahan - Dalam Pelabuhan", "11"},
        {"PPKB Perpanjangan - Dalam Pelabuhan", "13"}, {"PPKB Pembatalan - Dalam Pelabuhan", "15"},
        {"PPKB Awal - Keberangkatan", "17"},          {"PPKB Pembatalan - Keberangkatan", "23"}};
    for (const auto& row : table)
        if (item == QLatin1String(row[0]))
            return QString::fromLatin1(row[1]);
    return QString();
}

bool frmAddPPKB::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries the keypad modifier, which is masked out so that it
        // counts as plain; Enter with Shift, Ctrl or Alt goes on to the base class.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        for (QComboBox* box : {ui->cboNmkapal, ui->cboJnsPPKB}) {
            if (!enter || !plain || (watched != box && watched != box->lineEdit()))
                continue;
            if (box->view() && box->view()->isVisible())
                break;  // the open list takes its own Enter
            const int index = box->currentIndex();
            // The index may still point to an item after its text was edited, so the text is
            // compared too. When they differ, the key goes on to the box.
            if (index >= 0 && box->currentText() == box->itemText(index)) {
                ui->cmdTambah->click();
                // The key ends here, so the box and the dialog do not act on it a second time.
                return true;
            }
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddPPKB::LoadKapalList()
{
    const QList<QSqlRecord> ships = PpkbQueries::freeShips();
    ui->cboNmkapal->clear();
    for (const QSqlRecord& q : ships) {
        // The item shows name and register as "NAME [REG]", and the register is also kept as item
        // data so that nobody has to cut it out of the text.
        ui->cboNmkapal->addItem(q.value(0).toString() + QStringLiteral(" [") + q.value(1).toString()
                                + QLatin1Char(']'),
                                q.value(1).toString());
        // An older database may hold one register for several ships (of
        // two agents): the entry names its own row.
        ui->cboNmkapal->setItemData(ui->cboNmkapal->count() - 1, q.value(2), kShipRowRole);
    }
    // Qt can make the first item added to an empty box current, which would preselect a ship.
    ui->cboNmkapal->setCurrentIndex(-1);
    ui->cboNmkapal->setEditText(QStringLiteral("- Pilih Nama Kapal -"));
}

// Changing the choice toggles both buttons and so calls this twice; it works from the present
// state alone, so the second call changes nothing.
void frmAddPPKB::optionChosen()
{
    const bool initial = ui->optPPKB_0->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->lblJnsGerakan), static_cast<QWidget*>(ui->optJnsGerakan_0),
                       static_cast<QWidget*>(ui->optJnsGerakan_1), static_cast<QWidget*>(ui->optJnsGerakan_2),
                       static_cast<QWidget*>(ui->lblNmkapal), static_cast<QWidget*>(ui->cboNmkapal)})
        w->setEnabled(initial);
    ui->lblJnsPPKB->setEnabled(!initial);
    ui->cboJnsPPKB->setEnabled(!initial);
}

void frmAddPPKB::cmdTambah_Click()
{
    auto info = [](const char* text) { ShowMBox(QString::fromLatin1(text), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi")); };
    if (ui->optPPKB_0->isChecked()) {
        QString movement;
        // 09 and 17 are also the codes KindCode() gives for the initial documents in port and at
        // departure; here the leading "0" sets them apart.
        if (ui->optJnsGerakan_0->isChecked())
            movement = QStringLiteral("01");
        else if (ui->optJnsGerakan_1->isChecked())
            movement = QStringLiteral("09");
        else if (ui->optJnsGerakan_2->isChecked())
            movement = QStringLiteral("17");
        if (movement.isEmpty()) {
            info("Pilih jenis gerakan terlebih dahulu.");
            return;
        }
        // Only an item of the list counts, not a typed text.
        const int index = ui->cboNmkapal->currentIndex();
        if (index < 0 || ui->cboNmkapal->currentText() != ui->cboNmkapal->itemText(index)) {
            info("Pilih nama kapal terlebih dahulu.");
            return;
        }
        // The register code the item was made from: a ship's name may hold
        // brackets of its own.
        myPPKB = QStringLiteral("0");
        myTeks = movement + ui->cboNmkapal->itemData(index).toString();
        myShipRow = ui->cboNmkapal->itemData(index, kShipRowRole).toLongLong();
        accept();
        return;
    }
    const int index = ui->cboJnsPPKB->currentIndex();
    // Without a current item the text is not even looked up, and a text that is no known kind
    // gives an empty code; both end in the message below.
    const QString code = index < 0 ? QString() : KindCode(ui->cboJnsPPKB->currentText());
    if (code.isEmpty()) {
        info("Pilih jenis dokumen PPKB terlebih dulu.");
        return;
    }
    myPPKB = QStringLiteral("1");
    myTeks = code;
    accept();
}
