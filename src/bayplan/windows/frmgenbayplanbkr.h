#pragma once
#include <QWidget>

#include <memory>

#include "bayplan/windows/bayplanqueuewindow.h"

namespace Ui { class frmGenBayplanBkr; }

// The READY bay plans in reach; "&Proses" writes and queues the chosen one.
class frmGenBayplanBkr : public BayplanQueueWindow
{
    Q_OBJECT

public:
    explicit frmGenBayplanBkr(QWidget* parent = nullptr);
    ~frmGenBayplanBkr() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmGenBayplanBkr& widgets() const { return *ui; }

private:
    QString Intent() const override;
    QString RunName() const override;
    Notices Act(const QString& noaju, const QString& tgaju, const QString& snrf, const QString& asked) override;

    std::unique_ptr<Ui::frmGenBayplanBkr> ui;
};
