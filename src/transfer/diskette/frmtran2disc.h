#pragma once
#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "shell/menuopenedwindow.h"
#include "platform/kaverror.h"
#include "transfer/diskette/transferarrival.h"

namespace Ui { class frmTran2Disc; }

// "Transfer ke Disket": the RKSP and JKSP documents in reach that are not
// EDIT; the ticked ones go into a transfer pair <name>.flt and <name>.txt
// (the cover letter) under the name chosen in the save dialog. In its
// restore form ("Import RKSP") the window picks a .flt file and opens the
// restore window on it.
// The menu's two forms of the window: "Generate Flat File" > "RKSP / JKSP"
// and "Restore dari Disket" > "RKSP / JKSP".
enum class DiskTransferOpening { Export, Import };

class frmTran2Disc : public QWidget, public MenuOpenedAs<DiskTransferOpening>
{
    Q_OBJECT

public:
    explicit frmTran2Disc(QWidget* parent = nullptr);
    ~frmTran2Disc() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmTran2Disc& widgets() const { return *ui; }

    QString mKdagen;
    QString strOutputfile;
    qint16 iTotalReady = 0;

    // Shows the count and size of TEMP.FLT and copies it to <name>.flt.
    // True when the copy is complete there.
    bool Simpan();
    // Unticks every row; the count and size go back to "0".
    void ClearSelection();
    // The cover letter of the documents the transfer file holds, made as
    // the file is written.
    void MakeLetter();
    // That letter, written as <name>.txt and shown. A letter that cannot be
    // made or written leaves no earlier one beside the new <name>.flt.
    void Cetak();

    void cmdProses_Click();
    void cmd_get_Click();
    // The menu's two forms: the transfer to a diskette (no file to pick) or
    // the restore ("Import RKSP", no transfer).
    void openedAs(DiskTransferOpening how) override;

private:
    void FillTransferList();
    QList<TransferArrival::Row> ticked() const;

    std::unique_ptr<Ui::frmTran2Disc> ui;
    QList<TransferArrival::Row> m_rows;
    QString m_name;  // the name chosen in the last save dialog
    QStringList m_written;  // the cars the last transfer's flat file holds
    // The last transfer's flat file as it was written: the work file lies in
    // the program folder, where another copy of the program writes its own.
    std::optional<QByteArray> m_workBytes;
    std::optional<Report> m_letter;  // its letter, made with it
    Notices m_letterNotices;
    std::optional<KavError> m_letterError;
};
