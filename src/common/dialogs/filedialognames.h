#pragma once
#include <QFileIconProvider>
#include <QIdentityProxyModel>

class QFileDialog;

// What Qt's own file dialog shows of each file, in the program's language:
// the date a file was changed with Indonesian month names ("14 Des 2026
// 16:05"), and every file named for what it is ("File database" for .mdb,
// "Flat file EDI" for .FLT, "File teks" for .txt, "File ESP" for a suffix
// without a name of its own) rather than the desktop's English type names
// ("plain text document", "application log", "unknown").
class FileDialogNames : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of Qt's file list.
    enum Column { Name = 0, Size = 1, Type = 2, Date = 3 };

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The type name of a file by its suffix (any case): the program's own
    // files and the common ones by name, another "File <SUFFIX>", a file
    // without a suffix "File".
    static QString typeName(const QString& suffix);
    // The type name of a file or folder.
    static QString typeName(const QFileInfo& info);
    // Turns the file types of a filter into the program's words
    // ("EDI Flat|*.flt" shows "Flat file EDI (*.flt)"); a filter for no type
    // in particular shows "Semua file (*)". Takes and gives Qt's form
    // ("name (patterns);;name (patterns)").
    static QString filterNames(const QString& qtFilter);
    // The date and time of a file as the dialog shows them.
    static QString dateText(const QDateTime& when);

    // Gives a dialog these names, columns wide enough for them, and room
    // for its side panel and its list.
    static void dress(QFileDialog* dialog);
};

// The icons of the desktop, the type names of FileDialogNames: Qt's file list
// sorts and shows types by its provider, which would answer with the
// desktop's English names.
class FileTypeNames : public QFileIconProvider
{
public:
    QString type(const QFileInfo& info) const override;
};
