#pragma once
#include <QDialog>
#include <memory>

namespace Ui { class frmListPBM; }

// "List Data Perusahaan Bongkar Muat": the stevedoring companies, narrowed by
// a search text. GetMyPBM returns the chosen company's code; the name picker
// frmListNamaPBM, of the same design, returns its name.
class frmListPBM : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString myKode MEMBER myKode)
public:
    explicit frmListPBM(QWidget* parent = nullptr);
    ~frmListPBM() override;

    QString myKode;

    // Shows the picker modally (all companies, an empty search box) and
    // returns the value of the row chosen with "&Pilih", empty text otherwise.
    Q_INVOKABLE QString GetMyPBM();
    // Fills the list for the search text; false when the database refused it.
    bool FillList();

protected:
    // The list column a choice returns: 0 the code, 1 the name.
    frmListPBM(int returnColumn, const QString& objectName, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pilih();
    void Tutup();

    std::unique_ptr<Ui::frmListPBM> ui;
    int m_column = 0;
};
