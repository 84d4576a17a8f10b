#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmGateway_res; }

// "Get Status" on a gateway client: shown, it reads the status files of its
// installation from the gateway outbox into this database and says what it
// found; the menu closes it at once.
class frmGateway_res : public QWidget
{
    Q_OBJECT
public:
    explicit frmGateway_res(QWidget* parent = nullptr);
    ~frmGateway_res() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::frmGateway_res> ui;
    bool m_done = false;
};
