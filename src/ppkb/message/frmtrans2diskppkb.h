#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class Report;
namespace Ui { class frmTrans2DiskPPKB; }

// "Transfer Data PPKB ke Disket": the READY PPKB documents in reach (the
// logged-in agent's, every agent's for "QAV"); "T&ransfer" writes the marked
// ones as EDIPPKB.FLT to the chosen drive folder with the cover list
// EDIPPKB.TXT beside it.
class frmTrans2DiskPPKB : public QWidget
{
    Q_OBJECT

public:
    explicit frmTrans2DiskPPKB(QWidget* parent = nullptr);
    ~frmTrans2DiskPPKB() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmTrans2DiskPPKB& widgets() const { return *ui; }

    // The refusal of a run whose marked lines show documents changed since
    // the list was read.
    static QString ChangedText(const QStringList& noajus);

private:
    void FillReadyPPKB();
    void ClearMarks();
    void cmdProses_Click();
    // Checks the drive and copies the transfer file there as EDIPPKB.FLT;
    // true only when the copy is complete.
    bool CopyToDisk(const QString& path);
    // Shows the cover list and exports it as EDIPPKB.TXT into folder (none
    // when folder is empty).
    void PrintPPKBTransferList(const Report& list, const QString& folder);
    QString drive() const;

    std::unique_ptr<Ui::frmTrans2DiskPPKB> ui;
    QString mKdagen;
};
