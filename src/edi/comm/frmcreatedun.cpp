/*
 * Lets the user choose a modem, an account name and a phone number, and writes them as a dial-up
 * phonebook entry. The constructor fills the device list through ListRasDevices; the create button
 * then checks the three inputs one after the other and hands a filled RasEntry to CreateDunEntry.
 * The dialog closes itself only after success, so after a refusal or an error the inputs are still
 * there to be corrected.
 */
#include "edi/comm/frmcreatedun.h"
#include "ui_frmcreatedun.h"

#include <QTimer>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/wininet.h"

const char* const frmCreateDUN::kDnsAddress = "192.0.2.53";
const char* const frmCreateDUN::kDnsAddressAlt = "192.0.2.54";

void ListRasDevices(QComboBox* combo)
{
    int error = 0;
    const QStringList devices = ListRasDeviceNames(&error);
    if (error != 0) {
        MsgBox(QString::number(error));
        return;
    }
    // A null combo is allowed: the devices are still read and an error still shown, but nothing is
    // added.
    if (combo)
        combo->addItems(devices);
}

frmCreateDUN::frmCreateDUN(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmCreateDUN>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->txtNamaDUN->installEventFilter(this);
    ui->txtPhone->installEventFilter(this);
    // Dialog buttons are auto-default in Qt, so Enter in a text box could otherwise press this
    // one.
    ui->cmdCreate->setAutoDefault(false);
    connect(ui->cmdCreate, &QPushButton::clicked, this, &frmCreateDUN::cmdCreate_Click);

    PlaceChildForm(this);
    ui->cboDevices->clear();
    ListRasDevices(ui->cboDevices);
    // With no device the combo shows a hint in place of a choice. The hint is not one of its
    // items, so cmdCreate_Click refuses it like other typed text.
    if (ui->cboDevices->count() > 0)
        ui->cboDevices->setCurrentIndex(0);
    else
        ui->cboDevices->setEditText(QStringLiteral("- Pilih Modem -"));
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
frmCreateDUN::~frmCreateDUN() = default;

// The event is passed on to the base class and not consumed, so the box still takes the focus in
// the usual way.
bool frmCreateDUN::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            SelectAllOnceFocused(box, [box] { SelectAllText(box); });
    return QDialog::eventFilter(watched, event);
}

void frmCreateDUN::cmdCreate_Click()
{
    // A text typed into the combo that is none of its devices is no choice.
    const QString device = ui->cboDevices->currentText();
    if (ui->cboDevices->findText(device, Qt::MatchExactly) < 0) {
        ShowMBox(QStringLiteral("Pilih nama modem terlebih dahulu."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    // Trimming serves only the test for emptiness; name and phone number are passed on as typed.
    if (ui->txtNamaDUN->text().trimmed().isEmpty()) {
        ShowMBox(QStringLiteral("Nama account DUN belum ada."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    if (ui->txtPhone->text().trimmed().isEmpty()) {
        ShowMBox(QStringLiteral("Nomor telepon dial-up belum diisi."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    RasEntry entry;
    // 540 is 512 + 16 + 8 + 4, one bit for each of the four options.
    entry.options = 540;  // specific name servers, IP header and software compression, remote gateway
    entry.countryId = 1;
    entry.countryCode = 62;
    entry.areaCode = QStringLiteral("021");
    entry.localPhoneNumber = ui->txtPhone->text();
    entry.dnsAddress = QString::fromLatin1(kDnsAddress);
    entry.dnsAddressAlt = QString::fromLatin1(kDnsAddressAlt);
    entry.winsAddress = QStringLiteral("0.0.0.0");
    entry.winsAddressAlt = QStringLiteral("0.0.0.0");
    entry.netProtocols = 4;     // IP
    entry.framingProtocol = 1;  // PPP
    entry.autodialFunc = QStringLiteral("0");
    entry.deviceType = QStringLiteral("Modem");
    entry.deviceName = device;

    // Zero means the entry was made; another result is an error number, which GetRasErrorText
    // turns into the text shown.
    const int result = CreateDunEntry(ui->txtNamaDUN->text(), entry);
    if (result == 0) {
        ShowMBox(QStringLiteral("Account DUN baru selesai dibuat."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        accept();
        return;
    }
    ShowMBox(GetRasErrorText(result), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Skull, QStringLiteral("Info Error"));
}
