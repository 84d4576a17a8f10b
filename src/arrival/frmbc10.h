#pragma once
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class frmBC10; }

// "Display / Cetak Respon BC 1.0": every RKSP and JKSP, the arrival rows of
// the chosen one with their BC 1.0 numbers (or the notes of a rejection),
// and the printed notice of one arrival row's response. The document list
// is read once, at load; the arrival rows at every choice of a document.
class frmBC10 : public QWidget
{
    Q_OBJECT
public:
    explicit frmBC10(QWidget* parent = nullptr);
    ~frmBC10() override;

    void ShowDocuments();
    // The arrival rows of the selected document.
    void ShowResponses();
    // The notice of the selected arrival row ("Cetak", a double-click).
    void PrintRequest();

private:
    std::unique_ptr<Ui::frmBC10> ui;
    QString selectedCar() const;
};
