/*
 * Shows the queued messages of the document families and starts a communication run when the user
 * confirms. The run itself shows nothing: it returns its notices, which are shown here afterwards.
 * Then the other windows are told of possible changes and the queue is read anew.
 */
#include "edi/comm/frmkom.h"
#include "ui_frmkom.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "edi/comm/commrun.h"
#include "edi/comm/edilists.h"
#include "platform/kaverror.h"
#include "common/dialogs/workguard.h"

frmKom::frmKom(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmKom>())
{
    ui->setupUi(this);
    const int widths[] = {84, 70, 86, 136, 74, 86, 80};
    for (int i = 0; i < 7; ++i)
        ui->lvQueued->setColumnWidth(i, widths[i]);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmKom::Proses);
    connect(ui->lvQueued, &QTreeWidget::itemDoubleClicked, this, &frmKom::Proses);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    try {
        RefreshQueue();
    } catch (const KavError& e) {
        setEnabled(true);
        ShowErrorMessage(e);
    }
}

frmKom::~frmKom() = default;

void frmKom::RefreshQueue()
{
    // The tree owns its items, so clearing deletes the old ones. It happens before the read, so a
    // failed read leaves an empty list.
    ui->lvQueued->clear();
    for (const EdiLists::ConsoleRow& r : EdiLists::Queue()) {
        new QTreeWidgetItem(ui->lvQueued,
                            {r.docName, r.agendaNo, r.agendaDate, r.carrier, r.partner, r.snrf, r.status});
    }
}

void frmKom::Proses()
{
    const int answer = ShowMBox(QStringLiteral("Anda ingin melakukan komunikasi ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer == MBoxAnswer::Ya) {
        // Disabled during the run so that no second one can be started from here; each way out
        // must enable the window again.
        setEnabled(false);
        Notices told;
        {
            // The inner block ends the guard before the notices are shown. When the guard is not
            // granted, no run takes place.
            const WorkGuard work(QStringLiteral("Komunikasi"));
            if (!work) {
                setEnabled(true);
                return;
            }
            told = CommRun::RunCommunication();
        }
        ShowNotices(told);
        // Statuses and responses may have changed under any open entry window.
        DocumentEvents::notify(DocumentEvents::all());
        try {
            RefreshQueue();
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
    setEnabled(true);
}
