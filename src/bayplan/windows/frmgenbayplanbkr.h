#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmGenBayplanBkr; }
class SqlListModel;

// The READY bay plans in reach; "&Proses" writes and queues the chosen one.
class frmGenBayplanBkr : public QWidget
{
    Q_OBJECT

public:
    explicit frmGenBayplanBkr(QWidget* parent = nullptr);
    ~frmGenBayplanBkr() override;

    QString mKdagen;

private:
    void RefreshList();
    void cmdProses_Click();

    std::unique_ptr<Ui::frmGenBayplanBkr> ui;
    SqlListModel* m_model = nullptr;
};
