#pragma once
#include <QString>
#include <memory>

#include "arrival/lists/arrivalbrowselist.h"

class QLineEdit;
namespace Ui { class frmListPKK; }

// "Browse RKSP": the RKSP documents, one row per arrival row, narrowed by
// five find boxes and a status box, searched, sorted, opened in the RKSP
// entry window ("&Lihat") or printed ("&Cetak "). Modeless: GetMyCar shows it
// and returns at once; the choice reaches the entry window through the
// ChosenDocumentTarget it implements.
class frmListPKK : public ArrivalBrowseList
{
    Q_OBJECT

public:
    explicit frmListPKK(QWidget* parent = nullptr);
    ~frmListPKK() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmListPKK& widgets() const { return *ui; }

    // True when the RKSP entry window opened the list: it stays disabled
    // while the list is open, and is enabled again when the list closes,
    // whatever opened the list since.
    bool rksp_chl = false;

    void setOpenedByEntry(bool byEntry) override { rksp_chl = byEntry; }

    void FillDocumentList(const QString& kddok, const QString& agent) override;
    void Filter() override;

protected:
    void load() override;
    void printChosen() override;
    bool openedByEntry() const override { return rksp_chl; }

private:
    void fill(const ListStatement& statement, bool withVoyage);

    std::unique_ptr<Ui::frmListPKK> ui;
    bool m_withVoyage = true;
    QLineEdit* m_find[5] = {};
};
