#pragma once
#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
namespace Ui { class frmGetDirectory; }

// The folder picker: a drive list and a folder list; the folder shown in
// lblDirectory is the answer of "Select". Here a "drive" is the root of the
// file system or a mounted removable volume.
class frmGetDirectory : public QDialog
{
    Q_OBJECT
public:
    explicit frmGetDirectory(QWidget* parent = nullptr);
    ~frmGetDirectory() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmGetDirectory& widgets() const { return *ui; }

    // Shows the picker modally; the chosen folder with a trailing separator
    // after "Select", else empty text.
    static QString GetDirectory(QWidget* parent = nullptr);

    bool mClick = false;
    QString mDir;

    // Opens a folder in the folder list (what a double click does); false,
    // with the list unchanged, when it cannot be read.
    bool setPath(const QString& path);
    QString path() const { return m_path; }
    QListWidget* Dir1() const;
    QComboBox* Drive1() const;
    QLabel* lblDirectory() const;

private:
    void Drive1_Change(int index);
    void cmdSelect_Click();

    std::unique_ptr<Ui::frmGetDirectory> ui;
    QString m_path;
    int m_driveIndex = -1;
};
