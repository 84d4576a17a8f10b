#include "reference/companies/frm_shipping.h"
#include "ui_frm_shipping.h"

#include "common/data/boundrow.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/enterkey.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/kaverror.h"
#include "reference/ui/refui.h"
#include "reference/rules/shippingpartnerrules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

frm_shipping::frm_shipping(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frm_shipping>())
{
    ui->setupUi(this);
    LimitTypingOnlyIn(this);
    for (QLineEdit* box : {ui->txt_shipp_0, ui->txt_shipp_1, ui->txt_shipp_2, ui->txt_shipp_3})
        InstallSelectAllOnFocus(box);
    ui->txt_shipp_4->installEventFilter(this);
    // The address shows selected on focus: Enter moves on rather than typing
    // a line break over it (Shift+Enter types one).
    SetEnterMovesOn(ui->txt_shipp_4);
    m_bound = new BoundBoxes(this);
    // Blanks typed around a code are no part of it.
    m_bound->bind(ui->txt_shipp_0, QStringLiteral("kode"), {}, [](const QString& text) { return QVariant(text.trimmed()); });
    m_bound->bind(ui->txt_shipp_1, QStringLiteral("partner"));
    m_bound->bind(ui->txt_shipp_2, QStringLiteral("alamat"));
    m_bound->bind(ui->txt_shipp_3, QStringLiteral("telpon"));
    m_bound->bind(ui->txt_shipp_4, QStringLiteral("keterangan"));
    ui->lv_sp->installEventFilter(this);
    connect(ui->cmd_save, &QPushButton::clicked, this, &frm_shipping::Save);
    connect(ui->Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lv_sp, &QTreeWidget::itemDoubleClicked, this, &frm_shipping::ChooseLine);
    PlaceChildForm(this);
    show_data();
    m_settled = boxTexts();
}

frm_shipping::~frm_shipping() = default;

QString frm_shipping::boxText(int index) const
{
    switch (index) {
    case 0: return ui->txt_shipp_0->text();
    case 1: return ui->txt_shipp_1->text();
    case 2: return ui->txt_shipp_2->text();
    case 3: return ui->txt_shipp_3->text();
    default: return ui->txt_shipp_4->toPlainText();
    }
}

QStringList frm_shipping::boxTexts() const
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << boxText(i);
    return texts;
}

bool frm_shipping::holdsTypedInput() const { return boxTexts() != m_settled; }

void frm_shipping::setBoxText(int index, const QString& text)
{
    switch (index) {
    case 0: ui->txt_shipp_0->setText(text); break;
    case 1: ui->txt_shipp_1->setText(text); break;
    case 2: ui->txt_shipp_2->setText(text); break;
    case 3: ui->txt_shipp_3->setText(text); break;
    default: ui->txt_shipp_4->setPlainText(text); break;
    }
}

void frm_shipping::show_data()
{
    ui->lv_sp->clear();
    try {
        for (const QStringList& row : ShippingPartnerRules::all()) {
            auto* item = new QTreeWidgetItem(ui->lv_sp);
            for (int c = 0; c < 5; ++c)
                item->setText(c, row.value(c));
        }
    } catch (const KavError& e) {
        RefUi::error(e);
    }
}

void frm_shipping::Save()
{
    QWidget* boxes[] = {ui->txt_shipp_0, ui->txt_shipp_1, ui->txt_shipp_2, ui->txt_shipp_3, ui->txt_shipp_4};
    // The chosen partner with its code as shown (untouched, or typed again
    // the same, whatever the case and the blanks around it: the code names
    // it so) is changed: only its edited boxes are judged and written. Any
    // other code is stored as typed, without blanks around it.
    const bool change = m_chosen && m_bound->hasStored()
                        && (!m_bound->edited(ui->txt_shipp_0)
                            || boxText(0).trimmed().compare(m_bound->stored(QStringLiteral("kode")).toString().trimmed(),
                                                            Qt::CaseInsensitive) == 0);
    QStringList fields;
    for (int i = 0; i < 5; ++i) {
        if (boxText(i).trimmed().isEmpty() && (!change || m_bound->edited(boxes[i]))) {
            boxes[i]->setFocus();
            return;
        }
        fields << (i == 0 ? boxText(i).trimmed() : boxText(i));
    }
    try {
        BoundRowResult result = BoundRowResult::Gone;
        if (change) {
            // The row of the line chosen: an older database may hold two
            // partners under its code.
            result = WriteBoundRow({QStringLiteral("tbl_shipping"), QStringLiteral("rowid = ?"), {m_rowid},
                                    m_bound->stored(), m_bound->changes()});
            // Deleted, and another partner stored under its code since: that
            // one is not written over unseen.
            if (result == BoundRowResult::Gone
                && !ShippingPartnerRules::row(m_bound->stored(QStringLiteral("kode")).toString()).isEmpty())
                result = BoundRowResult::ChangedElsewhere;
            if (result == BoundRowResult::ChangedElsewhere) {
                RefUi::info(BoundRowRefusal(result, BoundRowNext::ChooseAgain), MBoxIcon::Information);
                return;
            }
        }
        // A partner deleted since it was chosen (the Delete key in the list)
        // is stored again as the boxes show it: every box is needed then.
        if (result == BoundRowResult::Gone && change) {
            for (int i = 0; i < 5; ++i)
                if (boxText(i).trimmed().isEmpty()) {
                    boxes[i]->setFocus();
                    return;
                }
        }
        if (result == BoundRowResult::Written) {
            // The partner as stored now is shown again.
            m_bound->show(ShippingPartnerRules::rowAt(m_rowid));
        } else {
            // A code the list does not show is a new partner to the clerk.
            const bool listed = change
                || !ui->lv_sp->findItems(fields.value(0), Qt::MatchFixedString, 0).isEmpty();
            if (ShippingPartnerRules::saveTyped(fields, listed) != BoundRowResult::Written) {
                show_data();
                RefUi::info(BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ChooseAgain),
                            MBoxIcon::Information);
                return;
            }
            // The boxes keep what was typed.
            m_chosen = false;
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    m_settled = boxTexts();
    show_data();
}

void frm_shipping::ChooseLine()
{
    const QTreeWidgetItem* item = ui->lv_sp->currentItem();
    if (!item)
        return;
    // The stored row of the chosen line; a line whose partner has gone
    // shows as listed, to be stored anew.
    QStringList line;
    for (int c = 0; c < 5; ++c)
        line << item->text(c);
    QVariantMap row;
    try {
        row = ShippingPartnerRules::rowOfLine(line);
    } catch (const KavError& e) {
        RefUi::error(e);
    }
    m_rowid = row.take(QStringLiteral("rowid"));
    m_chosen = !row.isEmpty();
    if (row.isEmpty()) {
        m_bound->showNone();
        for (int i = 0; i < 5; ++i)
            setBoxText(i, item->text(i));
    } else {
        m_bound->show(row);
    }
    m_settled = boxTexts();
}

void frm_shipping::DeleteLine()
{
    if (ui->lv_sp->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* item = ui->lv_sp->currentItem();
    if (!item)
        return;
    if (MsgBox(QStringLiteral("Hapus Partner ?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Exclamation, MsgTitle()) != MsgBoxResult::Yes)
        return;
    // The partner as the line shows it, alone: another program may have
    // changed it since the list was read, or deleted it and stored another
    // under its code, while the question was open too.
    QStringList line;
    for (int c = 0; c < 5; ++c)
        line << item->text(c);
    BoundRowResult result = BoundRowResult::Written;
    try {
        result = ShippingPartnerRules::removeListed(line);
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    show_data();
    if (result != BoundRowResult::Written)
        RefUi::info(BoundRowDeleteRefusal(result), MBoxIcon::Information);
}

void frm_shipping::closeEvent(QCloseEvent* event)
{
    // What was typed and not stored goes only when the user says so.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [] {}))
        return;
    QWidget::closeEvent(event);
}

void frm_shipping::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ui->Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frm_shipping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lv_sp && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteLine();
        return true;
    }
    if (watched == ui->txt_shipp_4 && event->type() == QEvent::FocusIn)
        SelectAllOnceFocused(ui->txt_shipp_4, [this] { ui->txt_shipp_4->selectAll(); });
    return QWidget::eventFilter(watched, event);
}
