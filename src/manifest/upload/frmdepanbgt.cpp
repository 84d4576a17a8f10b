#include "manifest/upload/frmdepanbgt.h"
#include "ui_frmdepanbgt.h"

#include "shell/entryform.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/shownchecks.h"
#include "manifest/upload/frmdepan.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

frmDepan_bgt::frmDepan_bgt(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmDepan_bgt>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDepan_bgt"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The fourth method is never offered; the three others stack at fixed tops.
    ui->cmd_pecah->hide();
    ui->cmd_rksp->move(ui->cmd_rksp->x(), 400 / 15);
    ui->cmd_addpos->move(ui->cmd_addpos->x(), 1200 / 15);
    ui->cmd_cbn->move(ui->cmd_cbn->x(), 1900 / 15);
    // Only the opener sets the direction; the window opens on "Inward".
    ui->opt_in->setChecked(true);
    // The frame of the direction and the cancel button lie outside the part
    // shown: they are kept hidden, so Tab never reaches them (the direction is
    // set by the opener, Escape closes the chooser).
    setFixedSize(300, 200);
    ui->fraType->hide();
    ui->Command2->hide();
    ui->Picture1->installEventFilter(this);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            p->setAutoDefault(false);
            p->setDefault(false);
        }
    connect(ui->cmd_rksp, &QPushButton::clicked, this, &frmDepan_bgt::cmd_rksp_Click);
    connect(ui->cmd_addpos, &QPushButton::clicked, this, &frmDepan_bgt::cmd_addpos_Click);
    connect(ui->cmd_cbn, &QPushButton::clicked, this, &frmDepan_bgt::cmd_cbn_Click);
    connect(ui->cmd_pecah, &QPushButton::clicked, this, &frmDepan_bgt::cmd_pecah_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &QWidget::close);
}

frmDepan_bgt::~frmDepan_bgt() = default;

frmDepan* frmDepan_bgt::ShowUploadWindow(ManifestUpload::Method method)
{
    WindowRegistry& reg = WindowRegistry::instance();
    // The upload window opens with this choice: one already open from an
    // earlier choice is closed first; one holding a typed header is kept and
    // comes forward, and the chooser stays for another try.
    if (QWidget* open = reg.window(WindowNames::frmDepan); RefuseHandOverWhileTyping(open, HoldsTypedInput(open)))
        return nullptr;
    if (!reg.unload(WindowNames::frmDepan))
        return nullptr;
    UploadOpening opening;
    opening.inward = ui->opt_in->isChecked();
    opening.oneFile = m_oneFile;
    opening.v_satuflt = m_lookupLists;
    opening.method = method;
    auto* depan = qobject_cast<frmDepan*>(reg.load(WindowNames::frmDepan, QVariant::fromValue(opening)));
    if (!depan)
        return nullptr;
    reg.show(WindowNames::frmDepan, true);
    QPointer<frmDepan> guard(depan);
    // The base picker lists the documents not yet used until "Add Pos" is
    // ticked.
    depan->modes().sts_tipe_up = false;
    const bool addPos = method == ManifestUpload::Method::AddPos;
    depan->modes().v_chk_gbg = addPos;
    depan->modes().sts_plus_satu = addPos;
    depan->modes().sts_combine = false;
    depan->modes().pickerKeepsWindow = method == ManifestUpload::Method::NewManifest;
    depan->tickManualEntry();
    close();
    if (!guard)
        return nullptr;
    reg.showLoaded(depan);
    depan->focusFileButton();
    depan->Activate();
    depan->showFilePanels(opening.oneFile);
    return depan;
}

void frmDepan_bgt::cmd_rksp_Click()
{
    ShowUploadWindow(ManifestUpload::Method::NewManifest);
}

void frmDepan_bgt::cmd_addpos_Click()
{
    QPointer<frmDepan> depan = ShowUploadWindow(ManifestUpload::Method::AddPos);
    // Returns when the manifest to add to has been chosen (or not): the
    // picker closes the window when none was.
    if (depan)
        depan->addPosBox()->setChecked(true);
    // The window gone with the picker keeps no mark.
    if (depan)
        depan->modes().sts_konsol = true;
}

void frmDepan_bgt::openedAs(UploadChooserOpening how)
{
    if (how == UploadChooserOpening::OneFileInward) {
        m_oneFile = true;
        ui->opt_in->setChecked(true);
        m_lookupLists = true;
    } else if (how == UploadChooserOpening::OneFileOutward) {
        ui->opt_out->setChecked(true);
        ui->cmd_cbn->setEnabled(false);
        ui->cmd_pecah->setEnabled(false);
        m_oneFile = true;
    }
}

void frmDepan_bgt::cmd_cbn_Click()
{
    QPointer<frmDepan> depan = ShowUploadWindow(ManifestUpload::Method::SplitPos);
    // Returns when the target and its pos were chosen, or the window closed.
    if (depan)
        depan->combineBox()->setChecked(true);
}

void frmDepan_bgt::cmd_pecah_Click()
{
    // The split works on inward manifests only; the chooser stays for another method.
    if (!ui->opt_in->isChecked())
        return;
    close();
    WindowRegistry::instance().show(WindowNames::frmManifestPecah, true);
}

void frmDepan_bgt::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the chooser and sets nothing.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmDepan_bgt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Picture1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
