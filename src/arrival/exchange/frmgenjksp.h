#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmGenJKSP; }
class GenDocumentList;

// "Bentuk EDIFACT Dokumen JKSP": the READY JKSP documents of every agent;
// "Proses" turns the chosen one into a message and queues it.
class frmGenJKSP : public QWidget
{
    Q_OBJECT
public:
    explicit frmGenJKSP(QWidget* parent = nullptr);
    ~frmGenJKSP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmGenJKSP& widgets() const { return *ui; }

    void Proses();

private:
    std::unique_ptr<Ui::frmGenJKSP> ui;
    GenDocumentList* m_docs = nullptr;
};
