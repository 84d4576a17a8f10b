#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmStatusBayplanBkr; }
class SqlListModel;

// Every bay plan in reach with its reference and status word.
class frmStatusBayplanBkr : public QWidget
{
    Q_OBJECT

public:
    explicit frmStatusBayplanBkr(QWidget* parent = nullptr);
    ~frmStatusBayplanBkr() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmStatusBayplanBkr& widgets() const { return *ui; }

    QString mKdagen;

private:
    void RefreshList();


    std::unique_ptr<Ui::frmStatusBayplanBkr> ui;
    SqlListModel* m_model = nullptr;
};
