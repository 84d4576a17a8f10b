#pragma once
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class frmPrintNota; }
class SqlListModel;

// "Cetak Nota Tagihan Jasa Kapal": lists the invoices once at opening and
// prints the chosen one as "Nota 4A" or "Bentuk 3A" in the report preview.
class frmPrintNota : public QWidget
{
    Q_OBJECT

public:
    explicit frmPrintNota(QWidget* parent = nullptr);
    ~frmPrintNota() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPrintNota& widgets() const { return *ui; }

    // The name of a port ("Port") or a country ("Country") by its code.
    QString GetData(const QString& tData, const QString& tValue);
    void cmdCetak_Click();

private:
    void FillNotaList();
    void PrintNota4A(const QString& noNota);
    void PrintBentuk3A(const QString& noNota);

    std::unique_ptr<Ui::frmPrintNota> ui;
    SqlListModel* m_model = nullptr;
    QString mKdagen;
};
