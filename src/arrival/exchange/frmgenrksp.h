#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmGenRKSP; }
class GenDocumentList;

// "Bentuk EDIFACT Dokumen RKSP": the READY RKSP documents of every agent;
// "Proses" turns the chosen one into a message and queues it.
class frmGenRKSP : public QWidget
{
    Q_OBJECT
public:
    explicit frmGenRKSP(QWidget* parent = nullptr);
    ~frmGenRKSP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmGenRKSP& widgets() const { return *ui; }

    void Proses();

private:
    std::unique_ptr<Ui::frmGenRKSP> ui;
    GenDocumentList* m_docs = nullptr;
};
