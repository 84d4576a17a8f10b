#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmCetakSSPCP; }

// "Percetakan SSPCP": pick an inward or outward manifest by its number and
// print its SSPCP payment slip as a preview. Reads, never writes.
class frmCetakSSPCP : public QWidget
{
    Q_OBJECT
public:
    explicit frmCetakSSPCP(QWidget* parent = nullptr);
    ~frmCetakSSPCP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmCetakSSPCP& widgets() const { return *ui; }

    void FillManifestList();
    void SearchManifestList();
    // Prints the slip of the number in txtCar; false when no header has it.
    bool PrintSlip();

private:
    void showList(const QString& search);

    std::unique_ptr<Ui::frmCetakSSPCP> ui;
};
