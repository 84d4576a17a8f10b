#pragma once
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui { class frmListNota; }
class SqlListModel;

// The invoice search list: shown modally over the viewer, it lists the
// invoices within the agent scope, narrows them by a search text and hands
// back the chosen invoice number.
class frmListNota : public QDialog
{
    Q_OBJECT

public:
    explicit frmListNota(QWidget* parent = nullptr);
    ~frmListNota() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmListNota& widgets() const { return *ui; }

    QString myAgen;

    // Keeps the agent code, shows the list modally and returns the chosen
    // NoNota, or empty text when nothing was chosen.
    QString GetMyCar(const QString& agent);
    // Shows the first rows of the list; "All" lists everything in scope.
    // Throws KavError.
    void SearchNota(const QString& searchText, const QString& agent);

private:
    void load();
    void cari();
    void pilih();

    std::unique_ptr<Ui::frmListNota> ui;
    SqlListModel* m_model = nullptr;
    QString m_chosen;
};
