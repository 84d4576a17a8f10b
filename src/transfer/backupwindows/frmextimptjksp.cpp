#include "transfer/backupwindows/frmextimptjksp.h"

#include "common/data/documentcodes.h"
#include "ui_frmextimptjksp.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/dialogs/shellservices.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"
#include "transfer/backupwindows/backuplistpanel.h"
#include "transfer/backupwindows/backuprun.h"
#include "transfer/backup/jkspbackup.h"
#include "transfer/backup/jkspbackupfile.h"

#include <QDir>

namespace {
QList<JkspChoice> jkspChoices(const BackupListPanel* panel)
{
    QList<JkspChoice> out;
    for (const BackupList::Chosen& c : panel->chosen())
        out << JkspChoice{c.car, c.nodatang, c.status};
    return out;
}
}

frmExtImptJKSP::frmExtImptJKSP(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmExtImptJKSP>())
{
    ui->setupUi(this);
    m_panel = new BackupListPanel(this, BackupListPanel::controlsOf(*ui), QString(DocumentCode::Jksp),
                                  QString::fromLatin1(Database::kMainConnection));
    // Placed at the width its list's columns gave it.
    CenterFormTop(this);
    connect(ui->cmd_ref, &QPushButton::clicked, this, &frmExtImptJKSP::cmd_ref_Click);
    connect(ui->cmdProses, &QPushButton::clicked, this, &frmExtImptJKSP::cmdProses_Click);
    connect(ui->cmd_Restore, &QPushButton::clicked, this, &frmExtImptJKSP::cmd_Restore_Click);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    try {
        m_panel->fill();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmExtImptJKSP::~frmExtImptJKSP() = default;

void frmExtImptJKSP::cmd_ref_Click() { m_panel->refresh(); }

int frmExtImptJKSP::CountCheckedRows() const { return m_panel->countChecked(); }

void frmExtImptJKSP::cmdProses_Click()
{
    const QList<JkspChoice> chosen = jkspChoices(m_panel);
    if (chosen.isEmpty()) {
        MsgBox(QStringLiteral("No data to Backup"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    // A document whose entry is open in another window is not taken away
    // from under what is typed there (its save would find nothing).
    QStringList cars;
    for (const JkspChoice& c : chosen)
        cars << c.car;
    if (RefuseWhileEnteredElsewhere(DocumentEvents::arrival(), cars))
        return;
    const QString name = AskSaveFile(QString(), ProgramFolder::path(), QString());
    if (name.isEmpty())
        return;
    // The file written is the chosen name with its suffix, which the dialog
    // never asked about: an earlier backup there may hold the only copy of
    // JKSPs deleted after it. No writes and deletes nothing.
    // The file as it stands when asked about is the one replaced: another
    // copy of the program may write its own backup under the name while the
    // question is open (ConfirmReplaceFile) or while the rows are read.
    const JkspBackup::SeenFile seen = JkspBackup::seeFile(JkspBackupFile::fileNameFor(name));
    if (!ConfirmReplaceFile(JkspBackupFile::fileNameFor(name)))
        return;
    QString written;
    JkspBackupContent content;
    // The file is whole before anything may be deleted: it is written first,
    // and the question comes after, outside every transaction.
    if (!BackupRun::run(this, ui->bar_bkup, int(chosen.size()), [&](const BackupRun::Step& step) {
            content = JkspBackup::collect(chosen, step);
            written = JkspBackup::writeFile(name, content, &seen);
            return QString();
        }))
        return;
    const int answer = MsgBox(QStringLiteral("Success create file \r\n") + QDir::toNativeSeparators(written)
                                  + QStringLiteral("\r\nDelete Data? "),
                              MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle());
    if (answer != MsgBoxResult::Yes)
        return;
    if (BackupRun::run(this, ui->bar_bkup, int(chosen.size()), [&] {
            JkspBackup::deleteBc10(chosen, content, written);
            return QString();
        }))
        cmd_ref_Click();
}

void frmExtImptJKSP::cmd_Restore_Click()
{
    // The file to read is chosen in an open dialog.
    const QString name = AskOpenFile(QString(), ProgramFolder::path(), QString());
    if (name.isEmpty())
        return;
    if (BackupRun::restoreTextFile(this, ui->bar_bkup, name, true))
        cmd_ref_Click();
}
