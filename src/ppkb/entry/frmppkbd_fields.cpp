// The PPKB entry window's field rules: hints, capitals, dates, numbers, the berth and its metres, the service requests.
#include "ppkb/entry/frmppkbd.h"
#include "ui_frmppkbd.h"

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSqlRecord>
#include <QStyle>

#include "arrival/lists/bc10pickerquery.h"
#include "arrival/lists/frmgetbc10.h"
#include "common/data/caridata.h"
#include "common/dialogs/shownotice.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/frmlistppkb.h"
#include "ppkb/entry/frmpenetapan.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbdelete.h"
#include "ppkb/record/ppkbdisplay.h"
#include "ppkb/record/ppkbestimate.h"
#include "ppkb/record/ppkbmaster.h"
#include "ppkb/record/ppkbnumbering.h"
#include "ppkb/record/ppkbsave.h"
#include "reference/places/frmgettambat.h"
#include "reference/companies/frmlistnamapbm.h"
#include "reference/places/frmlistpelabuhan.h"

#include "ppkb/entry/frmppkbd_local.h"

// --- Field rules

bool frmPPKBD::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(watched);
        break;
    case QEvent::FocusOut:
        if (auto* b = qobject_cast<QLineEdit*>(watched); b && LeavesField(event)) {
            try {
                leave(b);
            } catch (const KavError& e) {
                fieldError(e);
            }
        }
        break;
    case QEvent::KeyPress:
        // Enter moves on to the next field.
        if (qobject_cast<QLineEdit*>(watched)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
        break;
    case QEvent::KeyRelease:
        if (auto* b = qobject_cast<QLineEdit*>(watched)) {
            const auto* k = static_cast<QKeyEvent*>(event);
            // F1 opens a list on its release; any other key acts only when
            // it was typed in the box, not released there after a picker
            // closed (its "&Pilih" chosen by Alt and the letter).
            if (!k->isAutoRepeat() && (k->key() == Qt::Key_F1 || KeyTypedHere(b, k))) {
                try {
                    keyUp(b, k->key());
                } catch (const KavError& e) {
                    fieldError(e);
                }
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPPKBD::fieldError(const KavError& e)
{
    // An estimate the stored tariffs or dates cannot give is told in words;
    // the estimate shown stands.
    if (const auto* unpriced = dynamic_cast<const PpkbUnpriced*>(&e)) {
        info(unpriced->description(), MBoxIcon::Information);
        return;
    }
    ShowErrorMessage(e);
}

void frmPPKBD::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scrolled panel takes the height above the button bar; the bar
    // stays at the foot of the window.
    const int bar = 44;
    ui->Picture1->resize(ui->Picture1->width(), qMax(100, height() - bar));
    for (QPushButton* b : cmdNavigasi)
        b->move(b->x(), height() - bar + 10);
    ui->lblKeterangan->move(ui->lblKeterangan->x(), height() - bar + 7);
}

void frmPPKBD::focusIn(QObject* watched)
{
    if (auto* b = qobject_cast<QLineEdit*>(watched)) {
        // The boxes the window fills from its lists show the hint without
        // selecting the text.
        const QLineEdit* const hintOnly[] = {ui->txtAccAgen, ui->txtAlmAgen, ui->txtBendera, ui->txtFaxagen,
                                             ui->txtJnsMuat,  ui->txtNmAgen,  ui->txtNmkapal, ui->txtOwner,
                                             ui->txtRegkapal, ui->txtTlpAgen};
        if (std::find(std::begin(hintOnly), std::end(hintOnly), b) == std::end(hintOnly) && !b->isReadOnly()) {
            b->setCursorPosition(0);
            b->selectAll();
        }
        ShowHint(b);
    } else if (watched == ui->txtKeterangan) {
        if (!ui->txtKeterangan->isReadOnly())
            ui->txtKeterangan->selectAll();
        ui->lblKeterangan->clear();  // the remarks have no hint
    } else if (watched == ui->cboKepil || watched == ui->cboSatair) {
        const bool locked = watched == ui->cboSatair ? ComboLocked(ui->cboSatair) : !ui->cboKepil->isEnabled();
        if (!locked)
            ui->lblKeterangan->clear();
    } else if (watched == ui->optBahaya_0 || watched == ui->optBahaya_1) {
        ui->lblKeterangan->clear();
    }
}

// Typed or pasted text, and what a lookup or the BC 1.0 import brings
// into an open box: a stored value is only ever written while the boxes
// are locked, and stays as it is.
void frmPPKBD::upperCase(QLineEdit* b)
{
    if (m_upper || b->isReadOnly())
        return;
    const QString upper = b->text().toUpper();
    if (upper == b->text())
        return;
    m_upper = true;
    const int caret = b->cursorPosition();
    b->setText(upper);
    b->setCursorPosition(caret);
    m_upper = false;
}

void frmPPKBD::pickDate(QLineEdit* b)
{
    // It opens on the date the box holds; closed without a day, the box
    // keeps what it held.
    if (const QString chosen = frmGetDate::GetDate(this, b->text()); !chosen.isEmpty()) {
        b->setText(chosen);
        MarkBoxEdited(b);
    }
}

bool frmPPKBD::requestDate(const QLineEdit* b) const
{
    for (const Request& r : kRequests)
        if (b == boxOf(*ui, r.date))
            return true;
    return false;
}

void frmPPKBD::keyUp(QLineEdit* b, int key)
{
    if (b->isReadOnly())
        return;
    const bool f1 = key == Qt::Key_F1;
    // Keys that type nothing (moving between fields or in the box,
    // modifiers, function keys) are not entries: they neither clear a
    // picker-only box nor open a list.
    if (!f1 && KeyLeavesText(key))
        return;
    if (b == ui->txtNoBC10 || b == ui->txtTgBC10) {
        if (!f1) {
            b->clear();
            MarkBoxEdited(b);
            return;
        }
        frmGetBC10 picker(this);
        const QString choice = picker.GetBC10(ui->txtRegkapal->text());
        if (choice.isEmpty())
            return;
        // The list was read when the picker opened: the arrival may since
        // have been renumbered, deleted or moved to the backup in another
        // copy of the program, or its answer read again. A number whose
        // arrival data cannot come is not taken.
        if (!AmbilDataRKSP(choice, picker.myNodatang, picker.myCar))
            info(QStringLiteral("Data kedatangan BC 1.0 nomor %1 sudah berubah atau tidak ada lagi sejak daftar "
                                "ditampilkan.\r\nTekan F1 dan pilih nomor BC 1.0 lagi.")
                     .arg(Bc10Choice::split(choice, picker.myCar).nobc),
                 MBoxIcon::Information);
    } else if (b == ui->txtTgrtkop) {
        if (f1) {
            pickDate(b);
        } else {
            b->clear();
            MarkBoxEdited(b);
        }
    } else if (b == ui->txtTgtiba || b == ui->txtTgjalan || requestDate(b)) {
        if (f1)
            pickDate(b);
    } else if (b == ui->txtPelAsal || b == ui->txtPelTujuan) {
        if (!f1)
            return;
        frmListPelabuhan picker(this);
        // Closed without a choice: the box and its name label keep theirs.
        const QString port = picker.GetPortCode(QStringLiteral("ALL"));
        if (port.isEmpty())
            return;
        b->setText(port);
        upperCase(b);
        MarkBoxEdited(b);
        (b == ui->txtPelAsal ? ui->lblPelAsal : ui->lblPelTujuan)
            ->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), b->text()));
    } else if (b == ui->txtLokasi || b == ui->txtTujuan || b == ui->txtPosisiKapal) {
        if (!f1)
            return;
        frmGetTambat picker(this);
        // Closed without a choice: the box keeps what it held, as the metre
        // boxes keep theirs. The name is the chosen row's own, commas and all.
        if (!picker.GetTambatan().isEmpty()) {
            b->setText(picker.mRow.name);
            upperCase(b);
            MarkBoxEdited(b);
        }
    } else if (b == ui->txtPBM) {
        if (!f1)
            return;
        frmListNamaPBM picker(this);
        const QString company = picker.GetMyPBM();
        if (!company.isEmpty()) {
            b->setText(company);
            upperCase(b);
            MarkBoxEdited(b);
        }
    } else if (b == ui->txtJnsMuat) {
        if (!f1) {
            b->clear();
            MarkBoxEdited(b);
            ui->lblKemasan->clear();
            return;
        }
        // A list closed without "Ok": the box keeps its code.
        if (const std::optional<CariChoice> choice = ShowCariData(9, this); choice && !choice->code.isEmpty()) {
            b->setText(choice->code);
            MarkBoxEdited(b);
        }
    }
}

bool frmPPKBD::numericRule(QLineEdit* b)
{
    const QString unloading = QStringLiteral("Isian jumlah bongkar harus numerik.");
    const QString loading = QStringLiteral("Isian jumlah muat harus numerik.");
    // The cargo grid: the unloading rows (ton, metre, box, unit and the
    // hatch totals) and the loading rows.
    for (int row = 0; row < 10; ++row) {
        for (int hatch = 0; hatch < 6; ++hatch) {
            if (m_grid[row][hatch] != b)
                continue;
            const bool unloadingRow = row < 4 || row == 8;
            if (!IsNumeric(b->text())) {
                info(unloadingRow ? unloading : loading, 2);
                RefocusLater(b);
                return true;
            }
            // Stored as the number the clerk sees in it again.
            if (const QString cell = cargoCell(b->text()); cell != b->text())
                b->setText(cell);
            if (row >= 8)
                hatchUpdate(hatch, row == 8);
            return true;
        }
    }
    const std::pair<QLineEdit*, QString> rules[] = {
        {ui->txtBongkar, unloading},
        {ui->txtMuat, loading},
        {ui->txtABK, QStringLiteral("Isian jumlah ABK harus numerik.")},
        {ui->txtEmbar, QStringLiteral("Isian jumlah penumpang embarkasi harus numerik.")},
        {ui->txtDebar, QStringLiteral("Isian jumlah penumpang debarkasi harus numerik.")},
        {ui->txtDraftDpn, QStringLiteral("Isian panjang draft depan harus numerik.")},
        {ui->txtDraftBlk, QStringLiteral("Isian panjang draft belakang harus numerik.")},
    };
    for (const auto& [box, message] : rules) {
        if (box != b)
            continue;
        if (!IsNumeric(b->text())) {
            info(message, 3);
            RefocusLater(b);
            return true;
        }
        if (b == ui->txtBongkar || b == ui->txtMuat)
            b->setText(Format(CDbl(b->text()), QStringLiteral("#0.00")));
        return true;
    }
    return false;
}

void frmPPKBD::hatchUpdate(int hatch, bool unloading)
{
    QLineEdit* partner = m_grid[unloading ? 9 : 8][hatch];
    if (!IsNumeric(partner->text()))
        return;
    if (unloading)
        setJmlBongkar(PpkbDisplay::PlainNumber(GetJmlBongkar()));
    else
        setJmlMuat(PpkbDisplay::PlainNumber(GetJmlMuat()));
    m_jmlBM[hatch]->setText(PpkbDisplay::PlainNumber(CDbl(m_grid[8][hatch]->text()) + CDbl(m_grid[9][hatch]->text())));
}

void frmPPKBD::leave(QLineEdit* b)
{
    // The rules act on typed text: a box passed by Tab or a click keeps the
    // stored value it shows, and nothing follows from it.
    if (b->isReadOnly() || !BoxEdited(b))
        return;
    if (numericRule(b))
        return;
    for (int row = 0; row < 7; ++row) {
        if (b == boxOf(*ui, kRequests[row].date)) {
            requestDateLeft(row);
            return;
        }
        if (b == boxOf(*ui, kRequests[row].time)) {
            requestTimeLeft(row);
            return;
        }
    }
    if (b == ui->txtJnsMuat) {
        ui->lblKemasan->setText(PpkbMaster::GetUrKemas(b->text()));
    } else if (b == ui->txtJmlAir) {
        if (!IsNumeric(b->text())) {
            info(QStringLiteral("Isian jumlah air harus numerik."), MBoxIcon::NoEntry);
            RefocusLater(b);
            return;
        }
        if (ui->cboSatair->currentText().isEmpty() || CDbl(b->text()) == 0) {
            setUperAir(QStringLiteral("0"));
            return;
        }
        waterEstimateRefresh();
    } else if (b == ui->txtJamTiba || b == ui->txtJamJalan) {
        QString t = b->text();
        const bool ok = ValidateTimeText(t);
        b->setText(t);
        if (!ok)
            RefocusLater(b);
    } else if (b == ui->txtTgtiba || b == ui->txtTgjalan) {
        if (b->text().isEmpty())
            return;
        QString t = b->text();
        if (ValidateDateText(t)) {
            b->setText(t);
        } else {
            info(b == ui->txtTgtiba ? QStringLiteral("Isian tanggal kedatangan kapal belum benar.")
                                    : QStringLiteral("Isian tanggal keberangkatan kapal belum benar."),
                 MBoxIcon::NoEntry);
            RefocusLater(b);
        }
    } else if (b == ui->txtTgrtkop) {
        if (b->text().isEmpty())
            return;
        QString t = b->text();
        if (ValidateDateText(t))
            b->setText(t);
        else
            info(QStringLiteral("Pengisian tanggal RPK-OP belum sesuai. Gunakan tombol F1."), MBoxIcon::NoEntry);
    } else if (b == ui->txtPosisiKapal || b == ui->txtLokasi || b == ui->txtTujuan) {
        berthLeft(b);
    } else if (b == ui->txtLokMtr1) {
        startMetreLeft(b, ui->txtLokMtr2, ui->txtLokasi);
    } else if (b == ui->txtTujuanMtr1) {
        startMetreLeft(b, ui->txtTujuanMtr2, ui->txtTujuan);
    } else if (b == ui->txtLokMtr2 || b == ui->txtTujuanMtr2) {
        endMetreLeft(b);
    } else if (b == ui->txtPelAsal) {
        ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), b->text()));
    } else if (b == ui->txtPelTujuan) {
        ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), b->text()));
    } else if (b == ui->txtNoRTKOP) {
        if (!b->text().trimmed().isEmpty() && b->text().size() != 11) {
            info(QStringLiteral("Nomor RPK-OP harus 11 digits."), MBoxIcon::NoEntry);
            b->clear();
            RefocusLater(b);
        }
    }
}

void frmPPKBD::requestDateLeft(int row)
{
    const Request& r = kRequests[row];
    QLineEdit* date = boxOf(*ui, r.date);
    QLineEdit* time = boxOf(*ui, r.time);
    if (date->text().isEmpty())
        return;
    const QString word = QLatin1String(r.word);
    QString t = date->text();
    if (!ValidateDateText(t)) {
        info(QStringLiteral("Isian tanggal permintaan %1 belum benar.").arg(word), MBoxIcon::NoEntry);
        RefocusLater(date);
        return;
    }
    date->setText(t);
    // A time stored in another form beside it is the check's to name.
    if (!PpkbCheck::IsFilled(date->text()) || !PpkbCheck::IsFilled(time->text())
        || !IsCountableMoment(date->text(), time->text()))
        return;
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 0)) {
        info(QStringLiteral("Tanggal/jam permintaan %1 sudah lewat.").arg(word), MBoxIcon::NoEntry);
        RefocusLater(date);
        return;
    }
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 12)) {
        const int answer = ShowMBox(QStringLiteral("Tanggal/jam permintaan %1 kurang dari 12 jam. Lanjut ?").arg(word), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question,
                 QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
        if (answer == MBoxAnswer::Tidak)
            RefocusLater(date);
        return;
    }
    requestFollowUp(row, date);
}

void frmPPKBD::requestTimeLeft(int row)
{
    const Request& r = kRequests[row];
    QLineEdit* date = boxOf(*ui, r.date);
    QLineEdit* time = boxOf(*ui, r.time);
    QString t = time->text();
    const bool ok = ValidateTimeText(t);
    time->setText(t);
    if (!ok) {
        RefocusLater(time);
        return;
    }
    // A date stored in another form beside it is the check's to name.
    if (!PpkbCheck::IsFilled(date->text()) || !PpkbCheck::IsFilled(time->text())
        || !IsCountableMoment(date->text(), time->text()))
        return;
    const QString word = QLatin1String(r.word);
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 0)) {
        info(QStringLiteral("Tanggal/jam permintaan %1 sudah lewat.").arg(word), MBoxIcon::NoEntry);
        // Both go: a stored date does not stay behind without its time.
        date->clear();
        time->clear();
        MarkBoxEdited(date);
        RefocusLater(date);
        return;
    }
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 12)) {
        const int answer = ShowMBox(QStringLiteral("Tanggal/jam permintaan %1 kurang dari 12 jam. Lanjut ?").arg(word), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question,
                 QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
        if (answer == MBoxAnswer::Tidak)
            RefocusLater(time);
        return;
    }
    requestFollowUp(row, time);
}

void frmPPKBD::requestFollowUp(int row, QLineEdit* left)
{
    if (row == 0) {
        if (const Notices told = PpkbCheck::CekWaktuTambat(form()); !told.isEmpty()) {
            ShowNotices(told);
            RefocusLater(left);
        }
    } else if (row == 1) {
        if (const Notices told = PpkbCheck::CekWaktuTambat(form()); !told.isEmpty()) {
            ShowNotices(told);
            RefocusLater(left);
            return;
        }
        berthPeriodCheck(true, left);
    } else if (row == 2) {
        berthPeriodCheck(false, left);
    }
}

void frmPPKBD::berthPeriodCheck(bool fromStart, QLineEdit* left)
{
    const QString d1 = ui->txtTgtambat1->text(), t1 = ui->txtTambat1->text();
    const QString d2 = ui->txtTgtambat2->text(), t2 = ui->txtTambat2->text();
    const bool otherBlank = fromStart ? (!PpkbCheck::IsFilled(d2) || !PpkbCheck::IsFilled(t2))
                                      : (!PpkbCheck::IsFilled(d1) || !PpkbCheck::IsFilled(t1));
    // The other end stored in another form is the check's to name.
    if (otherBlank || !IsCountableMoment(d1, t1) || !IsCountableMoment(d2, t2))
        return;
    if (MinutesBetween(d1, t1, d2, t2) <= 0) {
        info(fromStart ? QStringLiteral("Tanggal/jam mulai tambat harus sebelum waktu selesai tambat.")
                       : QStringLiteral("Tanggal/jam selesai tambat harus setelah waktu mulai tambat."),
             MBoxIcon::Information);
        RefocusLater(left);
        return;
    }
    shipEstimateRefresh();
}

void frmPPKBD::shipEstimateRefresh()
{
    // An extension stored by another installation in other letters is an
    // extension all the same: its file tells the port so.
    if (PpkbEstimate::IsExtension(ui->cboJnsPPKB->currentText())) {
        PpkbForm f = form();
        PpkbEstimate::GetUperPerpanjangan(f);
        setUperKapal(f.lblUperKapal);
        return;
    }
    const qint16 days = PpkbEstimate::StayDays(ui->txtTgtambat1->text(), ui->txtTambat1->text(), ui->txtTgtambat2->text(),
                                    ui->txtTambat2->text());
    // A GT box without a number prices as GT 0.
    const double amount = PpkbEstimate::GetUperKapal(
        numberOf(ui->txtGT->text()), days, PpkbCodes::GetKodeJnsNavigasi(ui->lblJnsSodravemi->text()),
        PpkbCodes::GetKodeStsNavigasi(ui->lblStsSodravemi->text()), PpkbCodes::GetKodeJnsKapal(ui->lblJnskapal->text()));
    setUperKapal(PpkbEstimate::UperText(amount, ui->lblJnsSodravemi->text()));
}

void frmPPKBD::waterEstimateRefresh()
{
    const qint32 tons = CLng(numberOf(ui->txtJmlAir->text()));
    const double amount = PpkbEstimate::GetUperAir(PpkbCodes::GetKodeJnsNavigasi(ui->lblJnsSodravemi->text()),
                                                   ui->cboSatair->currentText(), tons, ui->txtLokasi->text(),
                                                   ui->lblStsSodravemi->text());
    setUperAir(PpkbEstimate::UperText(amount, ui->lblJnsSodravemi->text()));
}

void frmPPKBD::satairClicked()
{
    if (ComboLocked(ui->cboSatair))
        return;
    m_changed.insert(QStringLiteral("satair"));
    try {
        // A quantity box without a number counts as no quantity.
        const double quantity = numberOf(ui->txtJmlAir->text());
        if (ui->cboSatair->currentText().isEmpty()) {
            if (quantity > 0) {
                info(QStringLiteral("Pilih media Pipa atau Tongkang."), MBoxIcon::Information);
                ui->cboSatair->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        if (quantity <= 0) {
            setUperAir(QStringLiteral("0"));
            return;
        }
        waterEstimateRefresh();
    } catch (const KavError& e) {
        fieldError(e);
    }
}

void frmPPKBD::berthLeft(QLineEdit* b)
{
    if (b->text().isEmpty())
        return;
    const QString text = b->text().trimmed();
    // The kind and movement as shown are stored texts: another installation's
    // "KEDATANGAN " is an arrival all the same.
    const QString movement = ui->cboJnsGerakan->currentText();
    const bool initialArrival = PpkbNumbering::IsStoredWord(ui->cboJnsPPKB->currentText(), QLatin1String("Dokumen Awal"))
                                && PpkbNumbering::IsStoredWord(movement, QLatin1String("Kedatangan"));
    const bool sea = text == kSea || text == QLatin1String("LAUT");
    QString message;
    int icon = 2;
    if (!PpkbBerths::IsTambatAda(b->text())) {
        message = b == ui->txtTujuan ? QStringLiteral("Tujuan tersebut tidak terdaftar. Gunakan tombol F1.")
                                     : QStringLiteral("Lokasi tersebut tidak terdaftar. Gunakan tombol F1.");
        icon = 3;
    } else if (b == ui->txtPosisiKapal || b == ui->txtLokasi) {
        if (initialArrival && !text.isEmpty() && text != kSea)
            message = QStringLiteral("Untuk PPKB Awal Kedatangan posisi kapal harus L A U T.");
        else if (!initialArrival && sea)
            message = QStringLiteral("Selain PPKB Awal Kedatangan posisi kapal tidak boleh L A U T.");
    } else {
        if (PpkbNumbering::IsStoredWord(movement, QLatin1String("Keberangkatan")) && !ui->txtLokasi->text().trimmed().isEmpty()
            && text != kSea)
            message = QStringLiteral("Untuk PPKB keberangkatan tujuan harus L A U T.");
        else if (PpkbNumbering::IsStoredWord(movement, QLatin1String("Kedatangan")) && text == kSea)
            message = QStringLiteral("Untuk PPKB kedatangan tujuan tidak boleh L A U T.");
    }
    if (message.isEmpty())
        return;
    info(message, icon);
    b->clear();
    RefocusLater(b);
}

void frmPPKBD::startMetreLeft(QLineEdit* start, QLineEdit* end, QLineEdit* berth)
{
    if (start->text().isEmpty())
        return;
    // The end metre follows the start metre typed: the save stores it as
    // the clerk's own entry.
    if (berth->text() == kSea) {
        start->setText(QStringLiteral("0"));
        end->setText(QStringLiteral("0"));
        MarkBoxEdited(end);
        return;
    }
    double from = 0;
    if (start->text().trimmed().isEmpty()) {
        start->setText(QStringLiteral("0"));
    } else if (!IsNumeric(start->text())) {
        info(QStringLiteral("Isian kade meter awal (lokasi) harus numerik."), MBoxIcon::NoEntry);
        RefocusLater(start);
        return;
    } else {
        from = CDbl(start->text());
    }
    // A ship length that is no number counts as 0.
    end->setText(Format(from + numberOf(ui->txtLOA->text()) + 10, QStringLiteral("#0")));
    MarkBoxEdited(end);
}

void frmPPKBD::endMetreLeft(QLineEdit* end)
{
    if (end->text().isEmpty())
        return;
    if (end->text().trimmed().isEmpty()) {
        end->setText(QStringLiteral("0"));
    } else if (!IsNumeric(end->text())) {
        info(QStringLiteral("Isian kade meter akhir (lokasi) harus numerik."), MBoxIcon::NoEntry);
        RefocusLater(end);
    }
}
