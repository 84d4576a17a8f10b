#pragma once
#include <QString>
#include <QWidget>
#include <memory>

class DocumentWatch;
class SqlListModel;
namespace Ui { class frmBC10; }

// "Display / Cetak Respon BC 1.0": every RKSP and JKSP, the arrival rows of
// the chosen one with their BC 1.0 numbers (or the notes of a rejection),
// and the printed notice of one arrival row's response. The document list
// is read a page at a time as it is scrolled; the arrival rows at every
// choice of a document.
class frmBC10 : public QWidget
{
    Q_OBJECT
public:
    explicit frmBC10(QWidget* parent = nullptr);
    ~frmBC10() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmBC10& widgets() const { return *ui; }

    void ShowDocuments();
    // The arrival rows of the selected document.
    void ShowResponses();
    // The notice of the selected arrival row ("Cetak", a double-click).
    void PrintRequest();
    SqlListModel* documents() const { return m_documents; }

private:
    std::unique_ptr<Ui::frmBC10> ui;
    SqlListModel* m_documents = nullptr;
    DocumentWatch* m_watch = nullptr;
    // Reads the list again and shows the stored arrival rows of the document
    // that was selected.
    void reread();
    QString selectedCar() const;
};
