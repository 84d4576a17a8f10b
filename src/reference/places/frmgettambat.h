#pragma once
#include <QDialog>
#include <memory>

#include "reference/rules/berthrules.h"

namespace Ui { class frmGetTambat; }
class SqlListModel;

// "Pilih Lokasi Tambatan": every berth; GetTambatan returns the chosen one as
// name, code, start and end metre joined by commas.
class frmGetTambat : public QDialog
{
    Q_OBJECT
public:
    explicit frmGetTambat(QWidget* parent = nullptr);
    ~frmGetTambat() override;

    // The form's list, boxes and buttons by their names (tests).
    const Ui::frmGetTambat& widgets() const { return *ui; }

    bool mClick = false;
    QString mReturn;
    // The chosen berth's own values: a name or code holding a comma cannot
    // be told apart in the joined text.
    BerthRow mRow;

    // Shows the picker modally; the chosen berth, or empty text when the
    // picker was closed without a choice.
    QString GetTambatan();

private:
    void FillList();
    void Pilih();

    std::unique_ptr<Ui::frmGetTambat> ui;
    SqlListModel* m_model = nullptr;
};
