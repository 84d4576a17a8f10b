#pragma once
#include <QIdentityProxyModel>

class QFileDialog;

// What Qt's own file dialog shows of each file, in the program's language:
// the date a file was changed with Indonesian month names ("14 Des 2026
// 16:05"), and the program's own files named for what they are ("File
// database" for .mdb, "Flat file EDI" for .FLT, "File teks" for .txt) rather
// than the desktop's cut English ("JET …base", "plai…ment").
class FileDialogNames : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of Qt's file list.
    enum Column { Name = 0, Size = 1, Type = 2, Date = 3 };

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The type name of the program's own files by their suffix (any case);
    // empty for another file.
    static QString typeName(const QString& suffix);
    // The date and time of a file as the dialog shows them.
    static QString dateText(const QDateTime& when);

    // Gives a dialog these names, columns wide enough for them, and room
    // for its side panel and its list.
    static void dress(QFileDialog* dialog);
};
