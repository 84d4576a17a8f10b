#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmDokunq; }
class SqlListModel;

// "Batal EDIFACT": the RKSPs and JKSPs of every agent whose message waits in
// the translator's queue; "Proses" cancels the chosen one's message.
class frmDokunq : public QWidget
{
    Q_OBJECT
public:
    explicit frmDokunq(QWidget* parent = nullptr);
    ~frmDokunq() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDokunq& widgets() const { return *ui; }

    void Proses();

private:
    // Reads the first queued documents into the list; the first row is selected.
    // Throws KavError.
    void FillQueuedList();

    std::unique_ptr<Ui::frmDokunq> ui;
    SqlListModel* m_model = nullptr;
};
