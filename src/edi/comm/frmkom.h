#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class frmKom; }

// "Komunikasi": every message waiting in the translator's queue, of every
// family; "Proses" runs the communication and lists the queue again.
class frmKom : public QWidget
{
    Q_OBJECT
public:
    explicit frmKom(QWidget* parent = nullptr);
    ~frmKom() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmKom& widgets() const { return *ui; }

    // Asks, runs the communication and lists the queue again.
    void Proses();

private:
    // Rebuilds the list. Throws KavError.
    void RefreshQueue();

    std::unique_ptr<Ui::frmKom> ui;
};
