#pragma once
#include <QDialog>
#include <QSqlRecord>
#include <memory>

namespace Ui { class frmPenetapan; }

// "Tanggal/jam Penetapan PPKB": what the port determined for a PPKB
// document, read once from its header row. It writes nothing.
class frmPenetapan : public QDialog
{
    Q_OBJECT

public:
    frmPenetapan(const QSqlRecord& row, QWidget* parent = nullptr);
    ~frmPenetapan() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmPenetapan& widgets() const { return *ui; }
    void showModal();

private:
    std::unique_ptr<Ui::frmPenetapan> ui;
};
