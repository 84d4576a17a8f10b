#pragma once
#include <QString>
#include <memory>

#include "arrival/lists/arrivalbrowselist.h"

namespace Ui { class frmListJKSP; }

// "Find JKSP": the JKSP documents, filtered by one of eight kinds, searched,
// sorted, opened in the JKSP entry window ("&Lihat") or printed ("&Cetak").
// The JKSP entry window opens it through GetMyCar and stays disabled while
// it is open. "QAV" as the agent lists every agent's JKSPs that have arrival
// rows; any other value the logged-in user's agent's JKSPs.
class frmListJKSP : public ArrivalBrowseList
{
    Q_OBJECT

public:
    explicit frmListJKSP(QWidget* parent = nullptr);
    ~frmListJKSP() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmListJKSP& widgets() const { return *ui; }

    void FillDocumentList(const QString& kddok, const QString& agent) override;
    void Filter() override;

protected:
    void load() override;
    // The JKSP print reads the selected row.
    void printChosen() override;

private:
    bool fill(const ListStatement& statement, bool filtered);
    void fitColumns();
    void showInputFor(const QString& kind);

    std::unique_ptr<Ui::frmListJKSP> ui;
    bool m_filtered = false;
    QString m_statusCode;  // the code the status filter used last
};
