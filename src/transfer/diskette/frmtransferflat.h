#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmTransferFlat; }

// "Angkat Flat File": picks the detail and the container text files of a
// manifest and hands their names, with the header file name, to the manifest
// upload window (frmDepan.ShowProses).
class frmTransferFlat : public QWidget
{
    Q_OBJECT

public:
    explicit frmTransferFlat(QWidget* parent = nullptr);
    ~frmTransferFlat() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmTransferFlat& widgets() const { return *ui; }

    QString GetHeader() const;
    QString GetDetil() const;
    QString GetContainer() const;

    void cmdAngkat_Click();

protected:
    // Escape presses "&Batal", the window's cancel button.
    void keyPressEvent(class QKeyEvent* event) override;

private:
    void pick(class QLineEdit* box);

    std::unique_ptr<Ui::frmTransferFlat> ui;
};
