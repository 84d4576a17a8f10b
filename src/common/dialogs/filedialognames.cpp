/*
 * Puts Indonesian type names, filter names and dates into Qt's own file dialog and sizes its
 * columns to fit them. The type names come from one table, used by the filter texts, the icon
 * provider and the proxy model alike, so a filter and the Type column agree. The proxy stands
 * before the dialog's file model and answers just the shown text of two columns.
 * DontUseNativeDialog must be set before dress is called, otherwise it changes nothing.
 */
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

#include <algorithm>

QString FileDialogNames::typeName(const QString& suffix)
{
    const QString s = suffix.toLower();
    if (s.isEmpty())
        return QStringLiteral("File");
    struct Known
    {
        const char* suffix;
        const char* name;
    };
    // Suffixes are compared in lower case, so they must be written that way here. A name longer
    // than the present ones also needs its suffix in the list that dress measures, or the Type
    // column starts too narrow.
    static const Known known[] = {
        {"mdb", "File database"},           {"mdb-shm", "File sementara database"},
        {"mdb-wal", "File sementara database"}, {"mdb-journal", "File sementara database"},
        {"shm", "File sementara database"}, {"wal", "File sementara database"},
        {"flt", "Flat file EDI"},           {"edi", "File EDI"},
        {"txt", "File teks"},               {"log", "File catatan"},
        {"ini", "File pengaturan"},         {"lock", "File kunci"},
        {"esp", "Skrip penerjemah"},        {"trf", "File transfer"},
        {"cln", "File gateway"},            {"rcln", "File gateway"},
        {"pdf", "Dokumen PDF"},             {"bak", "File cadangan"},
        {"exe", "Program"},                 {"tmp", "File sementara"},
    };
    for (const Known& k : known)
        if (s == QLatin1String(k.suffix))
            return QLatin1String(k.name);
    // An unknown suffix names itself: "xyz" gives "File XYZ".
    return QStringLiteral("File ") + suffix.toUpper();
}

QString FileDialogNames::typeName(const QFileInfo& info)
{
    // Folders are settled before the suffix is looked at, so a folder called "data.mdb" is not
    // taken for a database.
    if (info.isDir())
        return info.isRoot() ? QStringLiteral("Drive") : QStringLiteral("Folder");
    // The suffix after the last dot: "mdb-shm" of "zov.mdb-shm".
    return typeName(info.suffix());
}

QString FileDialogNames::filterNames(const QString& qtFilter)
{
    if (qtFilter.trimmed().isEmpty())
        return QStringLiteral("Semua file (*)");
    QStringList out;
    for (const QString& part : qtFilter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        // The last pair of parentheses holds the patterns, so a name may have its own: "Data
        // (lama) (*.mdb)" yields "*.mdb".
        const int open = part.lastIndexOf(u'(');
        const int close = part.lastIndexOf(u')');
        // A missing closing parenthesis gives -1, which is below open, so this test covers it too.
        // Such a part is kept as it is.
        if (open < 0 || close < open) {
            out << part;
            continue;
        }
        const QString patterns = part.mid(open + 1, close - open - 1).trimmed();
        const QStringList each = patterns.split(u' ', Qt::SkipEmptyParts);
        QString name;
        // One pattern for all files outweighs the others beside it: "*.txt *" is still "Semua
        // file".
        if (each.isEmpty() || each.contains(QStringLiteral("*")) || each.contains(QStringLiteral("*.*"))) {
            name = QStringLiteral("Semua file");
        } else if (std::all_of(each.cbegin(), each.cend(), [](const QString& p) { return p.startsWith(QStringLiteral("*.")); })) {
            // Named by the type of its files when they are all of one.
            const QString first = typeName(each.first().mid(2));
            bool one = true;
            // Names are compared, not suffixes: "*.shm *.wal" share "File sementara database" and
            // take that name, while "*.mdb *.txt" differ and the filter keeps its own words.
            for (const QString& p : each)
                one = one && typeName(p.mid(2)) == first;
            if (one)
                name = first;
        }
        // A filter of named files ("Transfer PPKB (EDIPPKB.FLT)") keeps its own words.
        out << (name.isEmpty() ? part : name + QStringLiteral(" (") + patterns + u')');
    }
    return out.join(QStringLiteral(";;"));
}

// The same words as in the proxy's Type column, for callers that ask the icon provider and not the
// model.
QString FileTypeNames::type(const QFileInfo& info) const { return FileDialogNames::typeName(info); }

QString FileDialogNames::dateText(const QDateTime& when)
{
    return when.isValid() ? DateNamesLocale().toString(when, QStringLiteral("d MMM yyyy HH:mm")) : QString();
}

QVariant FileDialogNames::data(const QModelIndex& index, int role) const
{
    // Other columns and roles, such as icons and alignment, come from the base class. Sorting is
    // passed to the source model, so dates sort by time and not by their text.
    if (role == Qt::DisplayRole && (index.column() == Type || index.column() == Date)) {
        if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
            // The file model knows only its own indexes, so the proxy's index is translated before
            // it is asked.
            const QModelIndex source = mapToSource(index);
            const QFileInfo info = files->fileInfo(source);
            if (index.column() == Date)
                return dateText(files->lastModified(source));
            return typeName(info);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

void FileDialogNames::dress(QFileDialog* dialog)
{
    // A native dialog is drawn by the platform and has none of the child widgets looked up below.
    if (!dialog || !dialog->testOption(QFileDialog::DontUseNativeDialog))
        return;
    // One provider for every dialog, for as long as the program runs: a
    // dialog does not own its provider, and its list may ask after it closes.
    static FileTypeNames* const types = new FileTypeNames;
    dialog->setIconProvider(types);
    // The proxy is a child of the dialog and is deleted with it, unlike the shared provider.
    dialog->setProxyModel(new FileDialogNames(dialog));
    const QFontMetrics fm(dialog->font());
    constexpr int kPadding = 28;
    // A day of two digits gives the long form of dateText, so shorter dates fit as well.
    const int dateWidth = fm.horizontalAdvance(dateText(QDateTime(QDate(2026, 12, 30), QTime(23, 59)))) + kPadding;
    int typeWidth = fm.horizontalAdvance(QStringLiteral("Folder")) + kPadding;
    for (const char* s : {"mdb", "mdb-shm", "flt", "txt", "ini", "esp", "log", "lock"})
        typeWidth = qMax(typeWidth, fm.horizontalAdvance(typeName(QString::fromLatin1(s))) + kPadding);
    const int sizeWidth = fm.horizontalAdvance(QStringLiteral("1023,9 KiB")) + kPadding;
    const int nameWidth = fm.horizontalAdvance(QStringLiteral("DOKMANIF.FLT.backup-20261214")) + kPadding;
    // The views are found by the object names Qt gives them. If one is not found, its step is
    // skipped and the rest still applies.
    if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        // A stretched last section would take whatever width is left and override the one set for
        // Date below.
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
    // The dialog only grows: a size already larger than needed is kept. The centre was read before
    // this, as resizing moves it.
    dialog->resize(qMax(dialog->width(), sideWidth + listWidth + 40), qMax(dialog->height(), 420));
    // With the centre at x 500 and a new width of 900, the left edge goes to 500 - 450 = 50.
    dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
    // Comes after the resize, because the splitter shares out the width it has at that moment in
    // the proportion of these two sizes.
    if (auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({sideWidth, listWidth});
}
