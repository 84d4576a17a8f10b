/*
 * Connects a list view and two buttons to a GenDocumentList, which fills the list and carries out
 * the processing. The button and a double click on a row lead to the same Proses.
 */
#include "edi/comm/frmgenrksp.h"
#include "ui_frmgenrksp.h"

#include <QAction>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "edi/comm/gendocumentlist.h"
#include "platform/kaverror.h"

frmGenRKSP::frmGenRKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGenRKSP>())
{
    ui->setupUi(this);
    m_docs = new GenDocumentList(GenDocumentList::Family::Rksp, ui->lvRKSP, this);
    const int widths[] = {76, 86, 136, 90, 70, 60, 70};
    for (int i = 0; i < 7; ++i)
        ui->lvRKSP->setColumnWidth(i, widths[i]);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmGenRKSP::Proses);
    connect(ui->lvRKSP, &QTreeView::doubleClicked, this, &frmGenRKSP::Proses);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    // The shortcut works while the focus is in this window or a child of it, so Escape pressed
    // elsewhere does not close it.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    PlaceChildForm(this);
    // Caught here so that a failed read is shown and the window still opens.
    try {
        m_docs->FillReadyList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmGenRKSP::~frmGenRKSP() = default;

void frmGenRKSP::Proses()
{
    m_docs->Proses();
}
