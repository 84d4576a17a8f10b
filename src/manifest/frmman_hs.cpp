/*
 * Keeps the master list of HS codes: the list shows the stored codes, the two boxes hold the one
 * being typed. A double click copies a row into the boxes, the save button stores them, and the
 * Delete key removes the current row. Saving and deleting go through ManifestHs and then read the
 * whole list again, so the list shows what is stored. A KavError from the store is shown to the
 * user and goes no further.
 */
#include "manifest/frmman_hs.h"
#include "ui_frmman_hs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "manifest/manifesths.h"
#include "platform/kaverror.h"

frmman_hs::frmman_hs(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmman_hs>())
{
    ui->setupUi(this);
    connect(ui->cmd_isi, &QPushButton::clicked, this, &frmman_hs::cmd_isi_Click);
    connect(ui->Command2, &QPushButton::clicked, this, [this] {
        ui->txt_hs_0->clear();
        ui->txt_hs_1->clear();
    });
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lst_hs, &QTreeWidget::itemDoubleClicked, this, &frmman_hs::copySelected);
    connect(ui->txt_hs_1, &QPlainTextEdit::textChanged, this, [this] {
        // The box takes at most 2000 characters.
        const QString t = ui->txt_hs_1->toPlainText();
        // setPlainText raises textChanged again, so the handler runs a second time. With 2005
        // characters the first run cuts to 2000, and the second finds nothing over the limit and
        // stops.
        if (t.size() > 2000)
            ui->txt_hs_1->setPlainText(t.left(2000));
    });
    // The list has the focus when Delete is pressed on a row, so the key is caught by a filter on
    // the list; eventFilter does nothing special for other watched objects.
    ui->lst_hs->installEventFilter(this);
    ui->lst_hs->setColumnWidth(0, 100);
    PlaceChildForm(this);
    LoadHsList();
}

frmman_hs::~frmman_hs() = default;

void frmman_hs::LoadHsList()
{
    // The rows are cleared before the read, so a failed read leaves no old rows behind.
    ui->lst_hs->clear();
    try {
        for (const HsLine& line : ManifestHs::masterList()) {
            auto* item = new QTreeWidgetItem(ui->lst_hs);
            item->setText(0, line.hs);
            item->setText(1, line.description);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmman_hs::cmd_isi_Click()
{
    const QString code = ui->txt_hs_0->text().trimmed();
    const QString description = ui->txt_hs_1->toPlainText().trimmed();
    // Both values are needed, and blanks alone count as empty; the button then does nothing.
    if (code.isEmpty() || description.isEmpty())
        return;
    try {
        // A code already stored is overwritten only after a Yes, and the second button, No, is the
        // default. The question is skipped for a new code.
        if (ManifestHs::masterExists(code)
            && MsgBox(QStringLiteral("HS No sudah ada"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle())
                   != MsgBoxResult::Yes)
            return;
        ManifestHs::saveMaster(code, description);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        // A failed save returns before the reload, and the typed values stay in the boxes for
        // another try.
        return;
    }
    LoadHsList();
}

void frmman_hs::copySelected()
{
    const QTreeWidgetItem* item = ui->lst_hs->currentItem();
    if (!item)
        return;
    ui->txt_hs_0->setText(item->text(0).trimmed());
    ui->txt_hs_1->setPlainText(item->text(1).trimmed());
}

void frmman_hs::deleteSelected()
{
    const QTreeWidgetItem* item = ui->lst_hs->currentItem();
    if (ui->lst_hs->topLevelItemCount() == 0 || !item)
        return;
    // The code is copied out of the item, because LoadHsList below destroys the items. It is
    // passed untrimmed, as the list holds it.
    const QString code = item->text(0);
    if (MsgBox(QStringLiteral("Hapus Hs ") + code + QStringLiteral(" ?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2,
               AppTitle())
        != MsgBoxResult::Yes) {
        ui->lst_hs->setFocus();
        return;
    }
    try {
        ManifestHs::deleteMaster(code);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The list is read again after a failed delete too.
    LoadHsList();
}

bool frmman_hs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lst_hs && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelected();
        // True ends the key here, so the list does not handle Delete as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmman_hs::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
