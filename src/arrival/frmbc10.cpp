/*
 * Fills a list of documents once and, for the one chosen, a second list of arrival rows, from
 * which a printed notice can be previewed. Each document row carries its car as hidden item data;
 * ShowResponses passes that and the row's status text to Bc10Response, and PrintRequest pairs the
 * same car with the number of the current arrival row. The two lists therefore have to stay in
 * step: the arrival rows are rebuilt whenever the current document changes. A KavError ends only
 * the step that raised it, and the window stays open.
 */
#include "arrival/frmbc10.h"
#include "ui_frmbc10.h"

#include "arrival/arrivalprint.h"
#include "arrival/bc10response.h"
#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QTreeWidgetItem>

namespace {
// These values index the columns in setText and the width arrays in the constructor, so order and
// count have to stay in line with both.
enum DocColumn { DocNo, DocDate, DocKpbc, DocAgent, DocStatus };
enum ResColumn { ResNo, ResDate, ResNobc, ResTgbc, ResKeterangan };
constexpr int kCarRole = Qt::UserRole;
}

frmBC10::frmBC10(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::frmBC10>())
{
    ui->setupUi(this);
    const int docWidths[] = {50, 70, 50, 40, 70};
    for (int i = 0; i < 5; ++i)
        ui->lvDocument->setColumnWidth(i, docWidths[i]);
    const int resWidths[] = {50, 70, 60, 70, 200};
    for (int i = 0; i < 5; ++i)
        ui->lvRespon->setColumnWidth(i, resWidths[i]);

    // Both signals are needed: a click on the row that is already current changes nothing and
    // emits only itemClicked, while moving by keyboard emits only currentItemChanged. A click on
    // another row runs ShowResponses twice, with the same result, as it rebuilds the list.
    connect(ui->lvDocument, &QTreeWidget::itemClicked, this, [this] { ShowResponses(); });
    connect(ui->lvDocument, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current)
            ShowResponses();
    });
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmBC10::PrintRequest);
    connect(ui->lvRespon, &QTreeWidget::itemDoubleClicked, this, [this] { PrintRequest(); });
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    // The key works while the focus is in this window or a child of it, and only because addAction
    // attaches the action to the widget.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    PlaceChildForm(this);
    ShowDocuments();
}

frmBC10::~frmBC10() = default;

void frmBC10::ShowDocuments()
{
    // Filling the list selects nothing: the arrival rows wait for a choice.
    const QSignalBlocker block(ui->lvDocument);
    ui->lvDocument->clear();
    try {
        for (const Bc10Response::Document& d : Bc10Response::documents()) {
            auto* item = new QTreeWidgetItem(ui->lvDocument);
            item->setText(DocNo, d.noaju);
            item->setData(DocNo, kCarRole, d.car);
            item->setText(DocDate, d.tgaju);
            item->setText(DocKpbc, d.kdkpbc);
            item->setText(DocAgent, d.kdagen);
            item->setText(DocStatus, d.status);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

QString frmBC10::selectedCar() const
{
    const QTreeWidgetItem* item = ui->lvDocument->currentItem();
    return item ? item->data(DocNo, kCarRole).toString() : QString();
}

void frmBC10::ShowResponses()
{
    // Without a current document the arrival list stays as it is.
    const QTreeWidgetItem* doc = ui->lvDocument->currentItem();
    if (!doc)
        return;
    ui->lvRespon->clear();
    try {
        for (const Bc10Response::Arrival& a : Bc10Response::arrivals(selectedCar(), doc->text(DocStatus))) {
            auto* item = new QTreeWidgetItem(ui->lvRespon);
            item->setText(ResNo, a.nodatang);
            item->setText(ResDate, a.tgdatang);
            item->setText(ResNobc, a.nobc);
            item->setText(ResTgbc, a.tgbc);
            item->setText(ResKeterangan, a.keterangan);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // Making the first row current gives the print button a target before any click.
    if (ui->lvRespon->topLevelItemCount() > 0)
        ui->lvRespon->setCurrentItem(ui->lvRespon->topLevelItem(0));
}

void frmBC10::PrintRequest()
{
    // The list is also empty when no document has been chosen yet, so that case gets the same
    // message.
    if (ui->lvRespon->topLevelItemCount() == 0) {
        ShowMBox(Bc10Response::noResponseMessage(), 7, 0, 3, QStringLiteral("Informasi"));
        return;
    }
    const QTreeWidgetItem* arrival = ui->lvRespon->currentItem();
    if (!arrival)
        arrival = ui->lvRespon->topLevelItem(0);
    try {
        // An empty optional opens no preview and shows no message here.
        if (const std::optional<Report> notice = Bc10Response::notice(selectedCar(), arrival->text(ResNo)))
            ArrivalPrint::showPreview(*notice);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
