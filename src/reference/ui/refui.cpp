/*
 * Shared helpers for windows that edit or pick rows: they dress buttons, ask and tell the user
 * things, size list columns and re-read a row before it is changed. The functions are static and
 * keep no state here; what differs between windows comes in as callbacks. The close check and the
 * stored-row check both return a bool that the caller must act on, since neither stops the caller
 * by itself.
 */
#include "reference/ui/refui.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/data/recordset.h"
#include "reference/rules/rowidrows.h"
#include "platform/kaverror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <QPushButton>
#include <QStyle>

QList<QPushButton*> RefUi::navigationButtons(QWidget* window, int first, int last)
{
    QList<QPushButton*> out;
    for (int i = first; i <= last; ++i) {
        auto* b = window->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_") + QString::number(i));
        if (b)
            decorate(b);
        // A missing button is appended as null, so position i - first always belongs to number i.
        // With first 2, cmdNavigasi_5 sits at position 3 even if cmdNavigasi_4 does not exist.
        out << b;
    }
    return out;
}

void RefUi::decorate(QPushButton* button)
{
    struct Picture { const char* tip; QStyle::StandardPixmap pixmap; };
    static const Picture pictures[] = {
        {"Data pertama", QStyle::SP_MediaSkipBackward},   {"Data sebelumnya", QStyle::SP_MediaSeekBackward},
        {"Data berikutnya", QStyle::SP_MediaSeekForward}, {"Data terakhir", QStyle::SP_MediaSkipForward},
        {"Tambah", QStyle::SP_FileIcon},                  {"Tambah Baru", QStyle::SP_FileIcon},
        {"Ubah", QStyle::SP_FileDialogDetailedView},      {"Edit", QStyle::SP_FileDialogDetailedView},
        {"Hapus", QStyle::SP_TrashIcon},                  {"Simpan", QStyle::SP_DialogSaveButton},
        {"Batal", QStyle::SP_DialogCancelButton},         {"Keluar", QStyle::SP_DialogCloseButton},
    };
    // The tooltip is the lookup key and must match a table entry exactly, so it has to be set
    // before this call, and a reworded tooltip falls back to the default picture.
    const QString tip = button->toolTip();
    QStyle::StandardPixmap pixmap = QStyle::SP_FileDialogContentsView;  // the lists and searches
    for (const Picture& p : pictures)
        if (tip == QLatin1String(p.tip))
            pixmap = p.pixmap;
    button->setIcon(QApplication::style()->standardIcon(pixmap));
}

void RefUi::info(const QString& text, int icon)
{
    ShowMBox(text, MBoxStyle::System, MBoxButtons::OK, icon, QStringLiteral("Informasi"));
}

int RefUi::ask(const QString& text, int buttonSet, int icon, int enterButton)
{
    return ShowMBox(text, MBoxStyle::System, buttonSet, icon, QStringLiteral("Konfirmasi"), enterButton);
}

bool RefUi::refuseCloseWhileEditing(QCloseEvent* event, bool editing, const std::function<void()>& cancel)
{
    if (!editing)
        return false;
    // Any answer other than "Ya" keeps the window open, not just "Tidak".
    if (ask(QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"), MBoxButtons::YaTidak, MBoxIcon::Question,
            MBoxDefault::Tidak)
        != MBoxAnswer::Ya) {
        event->ignore();
        return true;
    }
    cancel();
    return false;
}

void RefUi::error(const KavError& e)
{
    ShowErrorMessage(e.number(), e.description(), e.description(), e.source());
}

void RefUi::fitColumns(QTreeView* view)
{
    const auto fit = [view] {
        QHeaderView* header = view->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column) || header->visualIndex(column) == header->count() - 1)
                continue;
            // QTreeView makes sizeHintForColumn protected while its base class has it public,
            // hence the cast; the call is virtual, so the tree's own version still runs.
            const int want = qMax(header->sectionSizeHint(column),
                                  static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column));
            if (want > header->sectionSize(column))
                header->resizeSection(column, want);
        }
    };
    // After the rows are laid out: the widths are those of the rows shown.
    const auto soon = [view, fit] { QTimer::singleShot(0, view, fit); };
    // The signals are taken from the model set at this moment, so call this after setModel; a
    // model set later is not followed.
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    QObject::connect(model, &QAbstractItemModel::modelReset, view, soon);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, soon);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, soon);
    // Rows already in the model send no signal, so the first fit is requested here.
    soon();
}

bool RefUi::showStoredRow(const Recordset& rows, const std::function<Recordset&()>& reopen,
                          const std::function<void()>& show)
{
    // The row id is read first because reopen may destroy the set that rows refers to; rows must
    // not be used after that call.
    const qint64 shown = RowidRows::rowid(rows);
    Recordset& stored = reopen();
    const bool found = RowidRows::findRowid(stored, shown);
    if (!found && !stored.isEmpty())
        stored.MoveLast();
    // The boxes are refreshed before the notice, also when the set came back empty, so the user
    // reads the message over current data.
    show();
    if (!found)
        info(QStringLiteral("Data ini sudah tidak ada lagi."));
    return found;
}
