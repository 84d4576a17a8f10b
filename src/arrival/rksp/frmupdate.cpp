#include "arrival/rksp/frmupdate.h"
#include "ui_frmupdate.h"

#include "common/data/documentcodes.h"
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>

#include "arrival/rksp/agendarenumber.h"
#include "common/data/caridata.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"

frmUpdate::frmUpdate(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmUpdate>())
{
    ui->setupUi(this);
    // The boxes' limits hold typing only: a stored value is shown and kept
    // whole. The agent code is upper-cased as typed; the user's own code and
    // one chosen in the agents search are shown as they are.
    FilterTypingOnly(ui->txtKode, ui->txtKode->maxLength(), UpperCaseFilter);
    LimitTypingOnlyIn(this);
    connect(ui->cmdUbah, &QPushButton::clicked, this, &frmUpdate::cmdUbah_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);
    ui->txtKode->installEventFilter(this);

    PlaceChildForm(this);
    m_user = LoggedInAgent();
    if (m_user.trimmed() == kAllAgents) {
        ui->txtKode->setReadOnly(false);
        ui->txtKode->clear();
        ui->lblNmagen->clear();
    } else {
        ui->txtKode->setReadOnly(true);
        ui->txtKode->setText(m_user);
        ui->lblNmagen->setText(GetLookupValue(QStringLiteral("Name"), m_user));
    }
    ui->txtNolama->clear();
    ui->txtNobaru->clear();
    ui->dtpTglama->setDate(QDate::currentDate());
    ui->dtpTgbaru->setDate(QDate::currentDate());
}

frmUpdate::~frmUpdate() = default;

void frmUpdate::showAgentName()
{
    ui->lblNmagen->setText(GetLookupValue(QStringLiteral("Name"), ui->txtKode->text()));
}

void frmUpdate::cmdUbah_Click()
{
    const AgendaRenumber::Outcome out = AgendaRenumber::Renumber(
        ui->txtKode->text(), ui->txtNolama->text(), ui->dtpTglama->date(), ui->txtNobaru->text(), ui->dtpTgbaru->date(),
        [](const QString& car) { return RefuseWhileEnteredElsewhere(DocumentEvents::arrival(), car); });
    ShowNotices(out.notices);
    if (out.renumbered) {
        // The document has a new number: an entry window showing the old
        // one reads its list again.
        DocumentEvents::notify(DocumentEvents::arrival());
        close();
        return;
    }
    switch (out.focus) {
    case AgendaRenumber::Field::Agent:
        ui->txtKode->setFocus();
        break;
    case AgendaRenumber::Field::NewNumber:
        ui->txtNobaru->setFocus();
        break;
    case AgendaRenumber::Field::None:
        break;
    }
}

bool frmUpdate::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->txtKode) {
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                showAgentName();
        } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1
                   && !ui->txtKode->isReadOnly()) {
            // The agents search, offered while the agent box is open for typing.
            // Only an agent chosen in this search is written.
            if (const std::optional<CariChoice> choice = ShowCariData(8, this); choice && !choice->code.isEmpty()) {
                ui->txtKode->setText(choice->code);
                showAgentName();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
