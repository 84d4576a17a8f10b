#pragma once
#include <QWidget>

#include <memory>

#include "bayplan/windows/bayplanqueuewindow.h"

namespace Ui { class frmUnqBayplanBkr; }

// The QUEUED bay plans in reach; "&Proses" cancels the chosen one's message.
class frmUnqBayplanBkr : public BayplanQueueWindow
{
    Q_OBJECT

public:
    explicit frmUnqBayplanBkr(QWidget* parent = nullptr);
    ~frmUnqBayplanBkr() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmUnqBayplanBkr& widgets() const { return *ui; }

private:
    QString Intent() const override;
    QString RunName() const override;
    Notices Act(const QString& noaju, const QString& tgaju, const QString& snrf, const QString& asked) override;

    std::unique_ptr<Ui::frmUnqBayplanBkr> ui;
};
