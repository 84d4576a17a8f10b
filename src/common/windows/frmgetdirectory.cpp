/*
 * Lets the user pick an existing folder by walking a folder list and a drive list. The
 * constructor, an activated folder and a chosen drive all go through setPath(), which rebuilds the
 * list, the label and the drive selection together so that they agree. cmdSelect_Click() copies
 * the label to mDir and sets mClick, and GetDirectory() reads both after the modal run.
 */
#include "common/windows/frmgetdirectory.h"
#include "ui_frmgetdirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"

namespace {
// Holds each item's full path, because the visible text is only an indented folder name.
constexpr int kPathRole = Qt::UserRole;

QStringList driveRoots()
{
    QStringList roots;
    for (const QFileInfo& d : QDir::drives())
        roots << QDir::cleanPath(d.absoluteFilePath());
    // Removable and other mounted volumes are the other "drives".
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (!v.isValid() || roots.contains(root))
            continue;
        // The closing slash in each prefix means a volume must be mounted below these folders:
        // "/media/usb" is listed, "/media" is not.
        if (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/mnt/"))
            || root.startsWith(QStringLiteral("/run/media/")))
            roots << root;
    }
    return roots;
}
}

frmGetDirectory::frmGetDirectory(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmGetDirectory>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    connect(ui->Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(kPathRole).toString()); });
    // activated comes only from the user's choice, so the setCurrentIndex() calls in setPath() and
    // Drive1_Change() do not lead back here.
    connect(ui->Drive1, &QComboBox::activated, this, &frmGetDirectory::Drive1_Change);
    connect(ui->cmdSelect, &QPushButton::clicked, this, &frmGetDirectory::cmdSelect_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    PlaceChildForm(this);
    mDir = QString();
    mClick = false;
    // The drives must be in the box before setPath() runs, as it looks among them for the one to
    // select.
    ui->Drive1->addItems(driveRoots());
    setPath(QDir::currentPath());
}

frmGetDirectory::~frmGetDirectory() = default;

QListWidget* frmGetDirectory::Dir1() const { return ui->Dir1; }
QComboBox* frmGetDirectory::Drive1() const { return ui->Drive1; }
QLabel* frmGetDirectory::lblDirectory() const { return ui->lblDirectory; }

bool frmGetDirectory::setPath(const QString& path)
{
    const QFileInfo info(path);
    // All checks stand before the first change; Drive1_Change() relies on this when it puts the
    // old drive back.
    if (path.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    QDir dir(clean);
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);

    m_path = clean;
    ui->Dir1->clear();
    // The folder's ancestors from the root down, then its subfolders, each
    // indented by its depth, as a folder list shows them.
    QStringList chain;
    // Climbs to the root, putting each folder in front: "/srv/data" gives "/", "/srv",
    // "/srv/data". If cdUp() fails, the chain begins at the last folder reached.
    for (QDir up(clean);; ) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        // A root has no file name, so its path is shown instead. For "/srv/data" the indents are
        // 0, 2 and 4 spaces, and the subfolders get 6.
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, ui->Dir1);
        item->setData(kPathRole, p);
        ++depth;
    }
    // The last row of the chain is the opened folder itself; it is set before the subfolders are
    // added below it.
    ui->Dir1->setCurrentRow(int(chain.size()) - 1);
    for (const QString& s : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + s, ui->Dir1);
        item->setData(kPathRole, dir.filePath(s));
    }
    ui->lblDirectory->setText(QDir::toNativeSeparators(clean));

    // The drive that holds the folder: the longest root that begins its path.
    int best = -1;
    for (int i = 0; i < ui->Drive1->count(); ++i) {
        const QString root = ui->Drive1->itemText(i);
        // The added slash keeps "/mnt/a" from claiming "/mnt/ab". "/" needs its own case, as "//"
        // would begin no clean path. For "/media/usb/x" both "/" and "/media/usb" hold, and the
        // longer wins.
        const bool holds = root == QStringLiteral("/") || clean == root || clean.startsWith(root + u'/');
        if (holds && (best < 0 || root.size() > ui->Drive1->itemText(best).size()))
            best = i;
    }
    // Kept for Drive1_Change() to return to; -1, when no root holds the folder, leaves the box
    // without a selection.
    m_driveIndex = best;
    ui->Drive1->setCurrentIndex(best);
    return true;
}

void frmGetDirectory::Drive1_Change(int index)
{
    // A drive that cannot be read keeps the previous drive and folder.
    if (!setPath(ui->Drive1->itemText(index)))
        ui->Drive1->setCurrentIndex(m_driveIndex);
}

void frmGetDirectory::cmdSelect_Click()
{
    mClick = true;
    mDir = ui->lblDirectory->text();
    accept();
}

QString frmGetDirectory::GetDirectory(QWidget* parent)
{
    frmGetDirectory picker(parent ? parent : MainWindowWidget());
    DialogSeam::runModal(&picker, [&picker] { picker.exec(); });
    if (!picker.mClick)
        return QString();
    QString folder = picker.mDir;
    // Both separators are tested because the label shows the native form. "/srv/data" becomes
    // "/srv/data/", while "/" stays as it is.
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder;
}
