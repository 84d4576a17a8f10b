#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class frmUnqBayplanBkr; }
class SqlListModel;

// The QUEUED bay plans in reach; "&Proses" cancels the chosen one's message.
class frmUnqBayplanBkr : public QWidget
{
    Q_OBJECT

public:
    explicit frmUnqBayplanBkr(QWidget* parent = nullptr);
    ~frmUnqBayplanBkr() override;

    QString mKdagen;

private:
    void RefreshList();
    void cmdProses_Click();

    std::unique_ptr<Ui::frmUnqBayplanBkr> ui;
    SqlListModel* m_model = nullptr;
};
