#include "common/dialogs/filedialognames.h"

#include "common/text/typeddate.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QTreeView>

QString FileDialogNames::typeName(const QString& suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("mdb"))
        return QStringLiteral("File database");
    if (s == QLatin1String("flt"))
        return QStringLiteral("Flat file EDI");
    if (s == QLatin1String("txt"))
        return QStringLiteral("File teks");
    return QString();
}

QString FileDialogNames::dateText(const QDateTime& when)
{
    return when.isValid() ? DateNamesLocale().toString(when, QStringLiteral("d MMM yyyy HH:mm")) : QString();
}

QVariant FileDialogNames::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole && (index.column() == Type || index.column() == Date)) {
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            const QModelIndex source = mapToSource(index);
            const QFileInfo info = files->fileInfo(source);
            if (index.column() == Date)
                return dateText(files->lastModified(source));
            if (!files->isDir(source)) {
                const QString name = typeName(info.suffix());
                if (!name.isEmpty())
                    return name;
            }
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void FileDialogNames::dress(QFileDialog* dialog)
{
    if (!dialog || !dialog->testOption(QFileDialog::DontUseNativeDialog))
        return;
    dialog->setProxyModel(new FileDialogNames(dialog));
    const QFontMetrics fm(dialog->font());
    constexpr int kPadding = 28;
    const int dateWidth = fm.horizontalAdvance(dateText(QDateTime(QDate(2026, 12, 30), QTime(23, 59)))) + kPadding;
    int typeWidth = fm.horizontalAdvance(QStringLiteral("Folder")) + kPadding;
    for (const char* s : {"mdb", "flt", "txt"})
        typeWidth = qMax(typeWidth, fm.horizontalAdvance(typeName(QString::fromLatin1(s))) + kPadding);
    const int sizeWidth = fm.horizontalAdvance(QStringLiteral("1023,9 KiB")) + kPadding;
    const int nameWidth = fm.horizontalAdvance(QStringLiteral("DOKMANIF.FLT.backup-20261214")) + kPadding;
    if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->resizeSection(Name, nameWidth);
        header->resizeSection(Size, sizeWidth);
        header->resizeSection(Type, typeWidth);
        header->resizeSection(Date, dateWidth);
    }
    // The side panel wide enough for its folder names, the list beside it
    // for its four columns.
    const int sideWidth = fm.horizontalAdvance(QStringLiteral("Komputer Saya  ")) + 60;
    const int listWidth = nameWidth + sizeWidth + typeWidth + dateWidth + 24;
    if (auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar")))
        sidebar->setMinimumWidth(sideWidth);
    // Where it stood, centred as before.
    const QPoint centre = dialog->geometry().center();
    dialog->resize(qMax(dialog->width(), sideWidth + listWidth + 40), qMax(dialog->height(), 420));
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
    if (auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({sideWidth, listWidth});
}
