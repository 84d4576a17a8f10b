#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmLihatTransfer; }

// "Lihat/Restore Hasil Transfer RKSP/JKSP Disket": browses a folder for the
// cover letters <name>.txt of RKSP/JKSP transfer pairs, shows a letter and
// loads the documents of its flat file <name>.flt that are not stored yet.
class frmLihatTransfer : public QWidget
{
    Q_OBJECT

public:
    explicit frmLihatTransfer(QWidget* parent = nullptr);
    ~frmLihatTransfer() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmLihatTransfer& widgets() const { return *ui; }

    QString file_name;

    // The restore form of the diskette window: no drive box and no "&Lihat";
    // the folder of the chosen flat file is shown with its letter chosen, and
    // a flat file without a letter is restored as it is.
    void openOn(const QString& flatFile);
    // Shown in that restore form: the menu's form is another one.
    bool openedOnFile() const { return !m_directFlat.isEmpty(); }
    // Shows a folder in the folder and file lists; false when it cannot be read.
    bool setFolder(const QString& folder);
    QString folder() const { return m_folder; }

    void cmdshow_Click();
    void cmdRestore_Click();

private:
    void Drive1_Change();
    void fillFiles();
    // The flat file paired with the chosen letter, or empty after telling why.
    QString pairedFlat(const QString& missingPrompt);

    std::unique_ptr<Ui::frmLihatTransfer> ui;
    QString m_folder;
    QString m_flatName;
    QString m_directFlat;
};
