#include "ppkb/message/frmgenedippkb.h"
#include "ui_frmgenedippkb.h"

#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "ppkb/message/ppkbqueue.h"
#include "edi/exchange/queuerows.h"
#include "platform/kaverror.h"
#include "ppkb/entry/ppkblook.h"
#include "ppkb/message/ppkblistview.h"

#include <QLabel>
#include "ppkb/message/ppkbmessage.h"
#include "ppkb/message/ppkbmessagelist.h"
#include "common/dialogs/askandrun.h"
#include "common/dialogs/shownchecks.h"
#include "arrival/lists/listchoice.h"

frmGenEdiPPKB::frmGenEdiPPKB(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmGenEdiPPKB>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->lvPPKB->setHeaderHidden(true);
    PpkbLook::ListWindow(this, ui->Shape1, {ui->cmdProses, ui->cmdKeluar});
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmGenEdiPPKB::cmdProses_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // A queue or cancel elsewhere changes what is READY.
    connect(&DocumentEvents::instance(), &DocumentEvents::documentsChanged, this, [this](const QString& family) {
        if (family == PpkbQueue::Family() || family == DocumentEvents::all())
            FillReadyList(PpkbListView::Gone::NoRow);
    });
    PlaceChildForm(this);
    FillReadyList();
}

frmGenEdiPPKB::~frmGenEdiPPKB() = default;

void frmGenEdiPPKB::FillReadyList(PpkbListView::Gone gone)
{
    try {
        PpkbListView::Fill(ui->lvPPKB, PpkbMessageList::Ready(), false, gone);
        PpkbListView::FitWidths(ui->lvPPKB, {1000, 1000, 2200, 1300, 800, 800},
                                {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}, {0, 2, 3, 4, 5});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmGenEdiPPKB::cmdProses_Click()
{
    if (ui->lvPPKB->topLevelItemCount() == 0) {
        ShowMBox(QStringLiteral("Tidak ada dokumen siap dikirim."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    // The chosen line went from the list meanwhile (queued elsewhere):
    // the clerk chooses again.
    const QTreeWidgetItem* item = ui->lvPPKB->currentItem();
    if (!item) {
        ListChoice::tellChooseAgain();
        return;
    }
    // The line as the clerk chose it: the document may have been changed,
    // or deleted and stored anew under its number, since the list was read.
    // The list is read again and the line acted on only while it shows the
    // same.
    const auto texts = [](const QTreeWidgetItem* i) {
        QStringList out;
        for (int c = 0; c < i->columnCount(); ++c)
            out << i->text(c);
        return out;
    };
    const QStringList shown = texts(item);
    FillReadyList(PpkbListView::Gone::NoRow);
    item = ui->lvPPKB->currentItem();
    if (!item || texts(item) != shown) {
        ListChoice::tellChooseAgain();
        return;
    }
    const QString noaju = item->text(0);
    if (RefuseWhileEnteredElsewhere(PpkbQueue::Family(), noaju))
        return;
    // The document as it is when the clerk is asked: another copy of the
    // program may change it, or delete it and store another under its
    // number, while the question is open.
    QString asked;
    try {
        asked = QueueRows::Fingerprint(PpkbQueue::MessageRows(noaju));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    AskAndRunOnDocument(QStringLiteral("Dokumen PPKB"), noaju, item->text(1), QStringLiteral(" akan dikirim."),
                        QStringLiteral("Pembentukan EDIFACT"), [&] { return PpkbMessage::MakePpkbFlatFile(noaju, asked); },
                        [this] { FillReadyList(); });
}
