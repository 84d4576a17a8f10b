#pragma once
#include <QWidget>

#include <memory>

namespace Ui { class frmPPKBStatus; }

// "Display Status Dokumen PPKB/D": every PPKB document of every agent with
// its kind, movement, ship, the port's numbers and its status word.
class frmPPKBStatus : public QWidget
{
    Q_OBJECT

public:
    explicit frmPPKBStatus(QWidget* parent = nullptr);
    ~frmPPKBStatus() override;

private:
    void FillStatusList();

    std::unique_ptr<Ui::frmPPKBStatus> ui;
};
