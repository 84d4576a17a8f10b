#include "arrival/jksp/frmdetjksp.h"
#include "common/data/boundrow.h"
#include "common/dialogs/boundboxes.h"
#include "ui_frmdetjksp.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>

#include "arrival/jksp/frmjksp.h"
#include "arrival/jksp/jkspdetailrecord.h"
#include "arrival/lists/listchoice.h"
#include "arrival/rksp/rksprecord.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"

namespace {
const QString kInfoTitle = QStringLiteral("Informasi");
const QString kConfirmTitle = QStringLiteral("Konfirmasi");
}

frmDetJKSP::frmDetJKSP(frmJKSP* header, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::frmDetJKSP>()), m_header(header)
{
    ui->setupUi(this);
    // The boxes' limits hold typing only: a stored value is shown and kept whole.
    LimitTypingOnlyIn(this);
    setObjectName(QStringLiteral("frmDetJKSP"));
    // Wide enough for the headings and for "dd-mm-yyyy-hh:mm", leaving the
    // BC 1.0 number with its date room in view.
    const int widths[] = {76, 86, 72, 95, 108};
    for (int i = 0; i < 5; ++i)
        ui->lst_detjksp->setColumnWidth(i, widths[i]);

    ui->cmdDetJKSP_4->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->cmdDetJKSP_7->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->cmdDetJKSP_8->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->cmdDetJKSP_10->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(ui->cmdDetJKSP_4, &QPushButton::clicked, this, &frmDetJKSP::AddDetail);
    connect(ui->cmdDetJKSP_7, &QPushButton::clicked, this, &frmDetJKSP::saveClicked);
    connect(ui->cmdDetJKSP_8, &QPushButton::clicked, this, [this] {
        CancelDetail(true);
        FillDetailList();
    });
    connect(ui->cmdDetJKSP_10, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmd_cls_edt, &QPushButton::clicked, this, &frmDetJKSP::closeEntry);
    // Another row opened abandons the open one (a new row keeps its number free).
    connect(ui->lst_detjksp, &QTreeWidget::itemDoubleClicked, this, &frmDetJKSP::EditDetail);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (ui->cmdDetJKSP_10->isEnabled())
            ui->cmdDetJKSP_10->click();
    });

    for (QLineEdit* box : {ui->txtNoaju, ui->txtTgaju, ui->txtNoref})
        box->setReadOnly(true);
    ui->txtNoBC->setEnabled(false);
    ui->txtTgBC->setEnabled(false);
    // What is typed is upper-cased; a stored row is shown (and saved) as stored.
    FilterTypingOnly(ui->txtNovoy, 7, UpperCaseFilter);
    m_edits = new BoundBoxes(this);
    m_edits->bind(ui->txtJamtiba, QStringLiteral("jamtiba"));
    m_edits->bind(ui->txtJamjalan, QStringLiteral("jamjalan"));
    m_edits->bind(ui->txtNovoy, QStringLiteral("novoy"));
    m_edits->bind(ui->dtpTgref, QStringLiteral("tgdatang"));
    m_edits->bind(ui->dtpTgvoy, QStringLiteral("tgvoy"));
    m_edits->bind(ui->dtpTgtiba, QStringLiteral("tgtiba"));
    m_edits->bind(ui->dtpTgjalan, QStringLiteral("tgjalan"));
    InstallSelectAllOnFocus(ui->txtNovoy);
    for (QWidget* w : {static_cast<QWidget*>(ui->dtpTgref), static_cast<QWidget*>(ui->txtNovoy),
                       static_cast<QWidget*>(ui->dtpTgvoy), static_cast<QWidget*>(ui->dtpTgtiba),
                       static_cast<QWidget*>(ui->txtJamtiba), static_cast<QWidget*>(ui->dtpTgjalan),
                       static_cast<QWidget*>(ui->txtJamjalan), static_cast<QWidget*>(ui->lst_detjksp)})
        w->installEventFilter(this);

    // Load.
    PlaceChildForm(this);
    if (m_header)
        HoldOpener(m_header, this);
    ui->dtpTgvoy->setVisible(!m_header || m_header->modaText().left(1) != QLatin1String("2"));
    ui->frm_edt->hide();
    ClearDetailEntry();
    LockDetailEntry(true);
    ui->txtNoaju->setText(m_header ? m_header->currentNoaju() : QString());
    const QDate tgaju = m_header ? m_header->currentTgaju() : QDate();
    ui->txtTgaju->setText(tgaju.isValid() ? tgaju.toString(QStringLiteral("dd-MM-yyyy")) : QString());
    ui->lblCar->setText(headerCar());
    blnEditing = false;
    blnNewRow = false;
    try {
        m_headerSeen = JkspDetailRecord::HeaderSeen(headerCar());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    FillDetailList();
}

QPushButton* frmDetJKSP::button(DetJkspButton b) const
{
    switch (b) {
    case DetJkspButton::Add: return ui->cmdDetJKSP_4;
    case DetJkspButton::Save: return ui->cmdDetJKSP_7;
    case DetJkspButton::Cancel: return ui->cmdDetJKSP_8;
    case DetJkspButton::Close: return ui->cmdDetJKSP_10;
    }
    return nullptr;
}

frmDetJKSP::~frmDetJKSP()
{
    releaseHeader();
}

void frmDetJKSP::releaseHeader()
{
    if (m_released)
        return;
    m_released = true;
    GiveBackOpener(m_header, this);
}

void frmDetJKSP::closeEvent(QCloseEvent* event)
{
    // The window closes in every state, asking nothing: an open row is
    // abandoned unsaved and the JKSP window is given back.
    closeEntry();
    releaseHeader();
    QWidget::closeEvent(event);
}

QString frmDetJKSP::headerCar() const
{
    return m_header ? m_header->currentCar() : QString();
}

QString frmDetJKSP::CheckFields() const
{
    return JkspDetailRecord::CheckFields(ui->txtNovoy->text(), ui->txtJamtiba->text(), ui->txtJamjalan->text());
}

bool frmDetJKSP::holdsTypedInput() const
{
    if (!blnEditing)
        return false;
    if (blnNewRow)
        return true;
    const QStringList columns = m_edits->columns();
    return std::any_of(columns.cbegin(), columns.cend(), [this](const QString& c) { return m_edits->edited(c); });
}

void frmDetJKSP::FillDetailList()
{
    // The Delete key takes the highlighted line: the line highlighted before
    // stays so while its row is there. When its row has gone (deleted here or
    // elsewhere) no other line takes its place, so that Delete never takes a
    // row the clerk did not choose; a list filled with nothing chosen yet
    // highlights its first line.
    const QTreeWidgetItem* before = ui->lst_detjksp->currentItem();
    const QString kept = before ? before->text(0) : QString();
    ui->lst_detjksp->clear();
    try {
        for (const QStringList& line : JkspDetailRecord::ListRows(headerCar()))
            ui->lst_detjksp->addTopLevelItem(new QTreeWidgetItem(line));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    QTreeWidgetItem* current = before ? nullptr : ui->lst_detjksp->topLevelItem(0);
    for (int i = 0; before && i < ui->lst_detjksp->topLevelItemCount(); ++i)
        if (ui->lst_detjksp->topLevelItem(i)->text(0) == kept)
            current = ui->lst_detjksp->topLevelItem(i);
    if (current) {
        ui->lst_detjksp->setCurrentItem(current);
    } else {
        ui->lst_detjksp->setCurrentItem(nullptr);
        ui->lst_detjksp->clearSelection();
    }
}

void frmDetJKSP::LockDetailEntry(bool locked)
{
    for (DateBox* d : {ui->dtpTgref, ui->dtpTgvoy, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setEnabled(!locked);
    for (QLineEdit* box : {ui->txtNovoy, ui->txtJamtiba, ui->txtJamjalan})
        box->setReadOnly(locked);
    ui->cmdDetJKSP_4->setEnabled(locked);
    ui->cmdDetJKSP_10->setEnabled(locked);
    ui->cmdDetJKSP_7->setEnabled(!locked);
    ui->cmdDetJKSP_8->setEnabled(!locked);
}

void frmDetJKSP::ClearDetailEntry()
{
    for (QLineEdit* box : {ui->txtNoref, ui->txtNovoy, ui->txtJamtiba, ui->txtJamjalan, ui->txtNoBC, ui->txtTgBC})
        box->clear();
    for (DateBox* d : {ui->dtpTgref, ui->dtpTgvoy, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setDate(QDate::currentDate());
}

void frmDetJKSP::ShowDetailHint(const QString& hint)
{
    if (blnEditing)
        ui->lblKeterangan->setText(hint);
}

void frmDetJKSP::ClearDetailHint()
{
    ui->lblKeterangan->clear();
}

bool frmDetJKSP::refusedAsSettled()
{
    // The stored status decides, not the word the entry window showed when
    // this window opened: a document queued meanwhile keeps its rows.
    try {
        if (JkspDetailRecord::Changeable(headerCar()))
            return false;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return true;
    }
    showSettled();
    return true;
}

void frmDetJKSP::showSettled()
{
    ShowMBox(QStringLiteral("Dokumen sudah tidak dapat diubah lagi."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, kInfoTitle);
}

void frmDetJKSP::AddDetail()
{
    if (refusedAsSettled())
        return;
    QString number;
    try {
        // Taken only when the row is saved: an abandoned row leaves it free.
        number = RkspRecord::CounterNumber(ReadSetting(10));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    blnEditing = true;
    blnNewRow = true;
    LockDetailEntry(false);
    ui->txtNoref->setText(number);
    for (DateBox* d : {ui->dtpTgref, ui->dtpTgvoy, ui->dtpTgtiba, ui->dtpTgjalan})
        d->setDate(QDate::currentDate());
    for (QLineEdit* box : {ui->txtNovoy, ui->txtJamtiba, ui->txtJamjalan})
        box->clear();
    ui->frm_edt->show();
    ui->dtpTgref->setFocus();
    FillDetailList();
}

void frmDetJKSP::EditDetail(QTreeWidgetItem* item)
{
    if (!item)
        return;
    std::optional<QSqlRecord> row;
    const QString number = item->text(0);
    try {
        row = JkspDetailRecord::ReadRow(headerCar(), number);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!row) {
        // Deleted since the list was filled (another program): there is no
        // row to change, and a save would store one without its number.
        ShowMBox(QStringLiteral("Data kedatangan %1 sudah tidak ada.").arg(number.trimmed()), MBoxStyle::System,
                 MBoxButtons::OK, MBoxIcon::Warning, kInfoTitle);
        FillDetailList();
        return;
    }
    const auto value = [&row](const char* name) {
        return row ? row->value(QString::fromLatin1(name)) : QVariant();
    };
    const auto str = [&value](const char* name) {
        const QVariant v = value(name);
        return v.isNull() ? QString() : v.toString();
    };
    const auto pick = [&value](DateBox* d, const char* name) {
        const QDate date = JkspDetailRecord::ReadDate(value(name));
        d->setDate(date.isValid() ? date : QDate::currentDate());
    };
    ui->txtNoref->setText(str("nodatang"));
    pick(ui->dtpTgref, "tgdatang");
    pick(ui->dtpTgvoy, "tgvoy");
    pick(ui->dtpTgtiba, "tgtiba");
    pick(ui->dtpTgjalan, "tgjalan");
    ui->txtNovoy->setText(str("novoy"));
    ui->txtJamtiba->setText(JkspDetailRecord::ShowTime(value("jamtiba")));
    ui->txtJamjalan->setText(JkspDetailRecord::ShowTime(value("jamjalan")));
    m_storedRow.clear();
    for (const char* c : {"tgdatang", "novoy", "tgvoy", "tgtiba", "jamtiba", "tgjalan", "jamjalan"})
        m_storedRow.insert(QString::fromLatin1(c), value(c));
    m_edits->forgetEdits();
    ui->txtNoBC->setText(str("nobc"));
    ui->txtTgBC->setText(JkspDetailRecord::ShowDate(value("tgbc")));
    ui->frm_edt->show();
    blnEditing = true;
    blnNewRow = false;
    LockDetailEntry(false);
    ui->dtpTgref->setFocus();
}

void frmDetJKSP::saveClicked()
{
    // A row of a document sent or answered is not stored; what was typed
    // stays in view until "Batal".
    if (refusedAsSettled())
        return;
    const int answer = ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer, kConfirmTitle, MBoxDefault::Ya);
    if (answer == MBoxAnswer::Ya)
        SaveDetail();
    else
        CancelDetail(false);
    FillDetailList();
}

bool frmDetJKSP::checkTimeBox(QLineEdit* box, const QString& column, const QString& message)
{
    // A time is checked as the clerk typed it. One a stored row holds and
    // nobody edited is not written, so a form another installation stored
    // (three minute digits, a word) stops no change of another box.
    if (box->text().isEmpty() || (!blnNewRow && !m_edits->edited(column)))
        return true;
    QString text = box->text();
    if (!JkspDetailRecord::AcceptTime(text)) {
        ShowMBox(message + QStringLiteral("\r\nFormat = HH:mm"), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, kInfoTitle);
        box->setFocus();
        return false;
    }
    box->setText(text);
    return true;
}

void frmDetJKSP::SaveDetail()
{
    if (!checkTimeBox(ui->txtJamtiba, QStringLiteral("jamtiba"), QStringLiteral("Pengisian jam tiba salah.")))
        return;
    if (!checkTimeBox(ui->txtJamjalan, QStringLiteral("jamjalan"), QStringLiteral("Pengisian jam keberangkatan salah.")))
        return;
    if (!CheckFields().isEmpty()) {
        ShowMBox(QStringLiteral("Detil JKSP belum lengkap."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, kConfirmTitle);
        ui->dtpTgref->setFocus();
        return;
    }
    JkspDetailRecord::Row row;
    row.car = headerCar();
    row.nodatang = ui->txtNoref->text();
    row.tgdatang = ui->dtpTgref->date();
    row.novoy = ui->txtNovoy->text();
    row.tgvoy = ui->dtpTgvoy->date();
    row.tgtiba = ui->dtpTgtiba->date();
    row.jamtiba = ui->txtJamtiba->text();
    row.tgjalan = ui->dtpTgjalan->date();
    row.jamjalan = ui->txtJamjalan->text();
    row.headerSeen = m_headerSeen;
    // A stored row keeps every column the clerk did not edit as stored.
    if (!blnNewRow) {
        for (auto it = m_storedRow.cbegin(); it != m_storedRow.cend(); ++it)
            if (!m_edits->edited(it.key()))
                row.stored.insert(it.key(), it.value());
            else
                row.shown.insert(it.key(), it.value());
    }
    try {
        switch (JkspDetailRecord::SaveRow(row, blnNewRow)) {
        case JkspDetailRecord::SaveResult::Duplicate:
            ShowMBox(QStringLiteral("Nomor referensi kedatangan ini sudah ada."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, kInfoTitle);
            return;
        case JkspDetailRecord::SaveResult::Settled:
            showSettled();
            return;
        case JkspDetailRecord::SaveResult::Gone:
            // No row is left to store it in: what was typed stays in view
            // until "Batal", as after any refused save.
            ShowMBox(QStringLiteral("Data kedatangan %1 sudah tidak ada.").arg(row.nodatang.trimmed()), MBoxStyle::System,
                     MBoxButtons::OK, MBoxIcon::Warning, kInfoTitle);
            return;
        case JkspDetailRecord::SaveResult::ChangedElsewhere:
            // What was typed stays in view until "Batal".
            ShowMBox(BoundRowRefusal(BoundRowResult::ChangedElsewhere), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::Information, kInfoTitle);
            return;
        case JkspDetailRecord::SaveResult::Renumbered: {
            // The row takes the counter's number now; the clerk saves again.
            const QString next = RkspRecord::CounterNumber(ReadSetting(10));
            ShowMBox(QStringLiteral("Nomor referensi kedatangan %1 sudah diberikan kepada dokumen lain.\r\n"
                                    "Nomor berikutnya, %2, dipakai. Tekan Simpan sekali lagi.")
                         .arg(row.nodatang, next),
                     MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, kInfoTitle);
            ui->txtNoref->setText(next);
            return;
        }
        case JkspDetailRecord::SaveResult::HeaderChanged:
            // What was typed stays in view until "Batal".
            ShowMBox(JkspDetailRecord::HeaderChangedText(ui->txtNoaju->text()), MBoxStyle::System, MBoxButtons::OK,
                     MBoxIcon::Information, kInfoTitle);
            return;
        case JkspDetailRecord::SaveResult::Stored:
            break;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    blnNewRow = false;
    LockDetailEntry(true);
    ClearDetailHint();
    blnEditing = false;
    ui->frm_edt->hide();
}

void frmDetJKSP::CancelDetail(bool closeFrame)
{
    LockDetailEntry(true);
    ClearDetailHint();
    blnEditing = false;
    blnNewRow = false;
    ClearDetailEntry();
    if (closeFrame)
        ui->frm_edt->hide();
}

void frmDetJKSP::closeEntry()
{
    ui->frm_edt->hide();
    LockDetailEntry(true);
    ClearDetailHint();
    blnEditing = false;
    blnNewRow = false;
}

void frmDetJKSP::deleteSelected()
{
    QTreeWidgetItem* item = ui->lst_detjksp->currentItem();
    if (!item) {
        // Rows listed but none chosen: the clerk chooses the row to delete.
        if (ui->lst_detjksp->topLevelItemCount() > 0)
            ListChoice::tellChooseAgain();
        return;
    }
    if (refusedAsSettled())
        return;
    // The line as the clerk saw it: the delete compares it with the row then.
    QStringList shownLine;
    for (int i = 0; i < item->columnCount(); ++i)
        shownLine << item->text(i);
    if (MsgBox(QStringLiteral("Delete Detil ? "), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Exclamation, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    QString refusal;
    try {
        switch (JkspDetailRecord::DeleteShownRow(headerCar(), shownLine, m_headerSeen)) {
        case JkspDetailRecord::ShownDelete::Deleted:
            break;
        case JkspDetailRecord::ShownDelete::Settled:
            showSettled();
            break;
        case JkspDetailRecord::ShownDelete::Gone:
            refusal = BoundRowDeleteRefusal(BoundRowResult::Gone);
            break;
        case JkspDetailRecord::ShownDelete::ChangedElsewhere:
            refusal = BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere);
            break;
        case JkspDetailRecord::ShownDelete::HeaderChanged:
            refusal = JkspDetailRecord::HeaderChangedText(ui->txtNoaju->text());
            break;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The rows as stored now, the row refused still highlighted.
    FillDetailList();
    closeEntry();
    if (!refusal.isEmpty())
        MsgBox(refusal, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle());
}

bool frmDetJKSP::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        static const QHash<QString, QString> hints = {
            {QStringLiteral("dtpTgref"), QStringLiteral("Tanggal referensi kedatangan (dd-mm-yyyy)")},
            {QStringLiteral("txtNovoy"), QStringLiteral("Nomor voyage sarana kavrindolo")},
            {QStringLiteral("dtpTgvoy"), QStringLiteral("Tanggal voyage sarana kavrindolo (dd-mm-yyyy)")},
            {QStringLiteral("dtpTgtiba"), QStringLiteral("Tanggal kedatangan kapal (dd-mm-yyyy)")},
            {QStringLiteral("txtJamtiba"), QStringLiteral("Jam kedatangan kapal (hh:mm)")},
            {QStringLiteral("dtpTgjalan"), QStringLiteral("Tanggal keberangkatan kapal (dd-mm-yyyy)")},
            {QStringLiteral("txtJamjalan"), QStringLiteral("Jam keberangkatan kapal (hh:mm)")},
        };
        const auto it = hints.constFind(watched->objectName());
        if (it != hints.constEnd())
            ShowDetailHint(it.value());
    } else if (LeavesField(e)) {
        if (watched == ui->txtNovoy && ui->txtNovoy->isModified()) {
            // Only after typing: showing a row clears the box's modified mark.
            const QString upper = ui->txtNovoy->text().toUpper();
            if (upper != ui->txtNovoy->text())
                ui->txtNovoy->setText(upper);
        } else if ((watched == ui->txtJamtiba || watched == ui->txtJamjalan) && blnEditing
                   && BoxEdited(static_cast<QLineEdit*>(watched))) {
            // Only a time the clerk typed gets its colon: a stored one stays.
            auto* box = static_cast<QLineEdit*>(watched);
            const QString withColon = JkspDetailRecord::InsertColon(box->text());
            if (withColon != box->text())
                box->setText(withColon);
        }
    } else if (e->type() == QEvent::KeyPress && watched == ui->lst_detjksp) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && ui->lst_detjksp->topLevelItemCount() > 0) {
            deleteSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
