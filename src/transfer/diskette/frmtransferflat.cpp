/*
 * Collects the names of the manifest's detail and container flat files and passes them to the
 * upload window. Each name is typed or picked into its box, and cmdAngkat_Click checks both before
 * it loads that window through WindowRegistry. The form does not read the files itself:
 * FlatFileUpload takes over with ShowProses, and this form then closes.
 */
#include "transfer/diskette/frmtransferflat.h"
#include "ui_frmtransferflat.h"

#include "manifest/upload/flatfileupload.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
void infoBox(const QString& prompt)
{
    ShowMBox(prompt, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
}
}

frmTransferFlat::frmTransferFlat(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTransferFlat>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The header file is not asked for: its box stays hidden.
    for (QWidget* w : {static_cast<QWidget*>(ui->Label1), static_cast<QWidget*>(ui->txtDirectory1),
                       static_cast<QWidget*>(ui->cmdGetDirectory1)})
        w->hide();
    connect(ui->cmdGetDirectory1, &QPushButton::clicked, this, [this] { pick(ui->txtDirectory1); });
    connect(ui->cmdGetDirectory2, &QPushButton::clicked, this, [this] { pick(ui->txtDirectory2); });
    connect(ui->cmdGetDirectory3, &QPushButton::clicked, this, [this] { pick(ui->txtDirectory3); });
    // A folder typed and Enter goes on to the next field, not to the folder
    // picker beside the box (whose Enter would choose over the typed folder).
    for (QWidget* picker : {ui->cmdGetDirectory1, ui->cmdGetDirectory2, ui->cmdGetDirectory3})
        PassOverOnEnter(picker);
    connect(ui->cmdAngkat, &QPushButton::clicked, this, &frmTransferFlat::cmdAngkat_Click);
    connect(ui->cmdBatal, &QPushButton::clicked, this, &QWidget::close);
    PlaceChildForm(this);
}

frmTransferFlat::~frmTransferFlat() = default;

void frmTransferFlat::keyPressEvent(QKeyEvent* event)
{
    // The window is no dialog: the program's Escape rule leaves it to the
    // window, whose cancel button is "&Batal".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // A held key sends repeats, which are ignored so that one press gives one click. Escape is
        // used up here even when the button is disabled; with a modifier it goes on to QWidget.
        if (!event->isAutoRepeat() && ui->cmdBatal->isEnabled())
            ui->cmdBatal->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The constructor hides this box and cmdAngkat_Click does not check its text, so the header name
// may be empty when it reaches ShowProses.
QString frmTransferFlat::GetHeader() const { return ui->txtDirectory1->text(); }
QString frmTransferFlat::GetDetil() const { return ui->txtDirectory2->text(); }
QString frmTransferFlat::GetContainer() const { return ui->txtDirectory3->text(); }

void frmTransferFlat::pick(QLineEdit* box)
{
    const QString name = AskOpenFile(QString(), QStringLiteral("*.txt"), QStringLiteral("Text files|*.txt"));
    // A cancelled dialog, or one left on its pattern, keeps the name already in the box.
    if (!name.isEmpty() && name != u"*.txt")
        box->setText(name);
}

void frmTransferFlat::cmdAngkat_Click()
{
    const QString detil = GetDetil();
    const QString container = GetContainer();
    // The checks stop at the first failure, so one box is shown per click and the form stays open
    // for correction. A name of blanks counts as not filled in.
    if (detil.trimmed().isEmpty()) {
        infoBox(QStringLiteral("Flatfile detil manifes belum diisi."));
        return;
    }
    // isFile is false for a folder as well as for a missing name, so both end here.
    if (!QFileInfo(detil).isFile()) {
        infoBox(QStringLiteral("Flatfile detil manifes tidak ada."));
        return;
    }
    if (container.trimmed().isEmpty()) {
        infoBox(QStringLiteral("Flatfile container manifes belum diisi."));
        return;
    }
    if (!QFileInfo(container).isFile()) {
        infoBox(QStringLiteral("Flatfile container manifes tidak ada."));
        return;
    }
    // The current folder belongs to the whole process, so this change lasts after the form has
    // closed.
    QDir::setCurrent(ProgramFolder::path());
    FlatFileUpload* upload = FlatFileUpload::of(WindowRegistry::instance().load(WindowNames::frmDepan));
    if (!upload) {
        // The upload window of this build cannot take the names.
        ShowMBox(QStringLiteral("Jendela upload manifest tidak tersedia."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        return;
    }
    upload->ShowProses(GetHeader(), detil, container);
    // Closing comes last, once the names are handed over; the returns above leave the form open
    // with its entries.
    close();
}
