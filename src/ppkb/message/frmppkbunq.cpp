#include "ppkb/message/frmppkbunq.h"
#include "ui_frmppkbunq.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "ppkb/message/ppkbqueue.h"
#include "platform/kaverror.h"
#include "ppkb/entry/ppkblook.h"
#include "ppkb/message/ppkblistview.h"

#include <QLabel>
#include "ppkb/message/ppkbmessagelist.h"
#include "common/dialogs/askandrun.h"
#include "arrival/lists/listchoice.h"

frmPPKBunq::frmPPKBunq(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPPKBunq>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->lvQueued->setHeaderHidden(true);
    PpkbLook::ListWindow(this, ui->Shape1, {ui->cmdProses, ui->cmdKeluar});
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmPPKBunq::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, this, [this](const QString& family) {
        if (family == PpkbQueue::Family() || family == DocumentEvents::all())
            FillQueuedList(PpkbListView::Gone::NoRow);
    });
    PlaceChildForm(this);
    FillQueuedList();
}

frmPPKBunq::~frmPPKBunq() = default;

void frmPPKBunq::FillQueuedList(PpkbListView::Gone gone)
{
    try {
        PpkbListView::Fill(ui->lvQueued, PpkbMessageList::Queued(), false, gone);
        PpkbListView::FitWidths(ui->lvQueued, {1000, 1100, 2500, 1200, 800, 700, 1000},
                                {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6},
                                {0, 2, 3, 4, 5, 6});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPPKBunq::cmdProses_Click()
{
    if (ui->lvQueued->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen siap kirim."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // The chosen line went from the list meanwhile (cancelled or answered
    // elsewhere): the clerk chooses again.
    const QTreeWidgetItem* item = ui->lvQueued->currentItem();
    if (!item) {
        ListChoice::tellChooseAgain();
        return;
    }
    // The reference goes to the translator as an argument of its own; an
    // empty one is refused there.
    const QString snrf = item->text(5);
    // The document of the line: another one queued under the same reference
    // (another translator's message) is not the one asked about.
    const QString noaju = item->text(0);
    AskAndRunOnDocument(QStringLiteral("Dokumen"), noaju, item->text(1), QStringLiteral(" batal dikirim."),
                        QStringLiteral("Pembatalan"), [&] { return PpkbQueue::Unq_BERMAN(snrf, noaju); },
                        [this] { FillQueuedList(); });
}
