#pragma once
#include <QDialog>
#include <memory>
#include <optional>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

namespace Ui { class frmListAgen; }

// "List Agen Sodravemi": the agent picker of the agents window. "&Pilih"
// hands back the chosen agent's code; "&Tutup" hands back nothing.
class frmListAgen : public QDialog
{
    Q_OBJECT
public:
    explicit frmListAgen(QWidget* parent = nullptr);
    ~frmListAgen() override;

    // The form's list, boxes and buttons by their names (tests).
    const Ui::frmListAgen& widgets() const { return *ui; }

    // Lists the agents the agents window holds: every agent, or only the one
    // whose code is given. False when the database refused the list.
    bool Fill(const QString& onlyAgent = QString());
    // Shows the picker modally; the code chosen with "&Pilih", nothing when
    // it closed otherwise or without a selected line.
    std::optional<QString> ShowModal();
    // What "&Pilih" chose last; nothing before it.
    const std::optional<QString>& chosen() const { return m_chosen; }

    // One line per agent in the order stored: code, name, address, identity
    // number.
    static ListStatement statement(const QString& onlyAgent);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);

private:
    void Pilih();

    std::unique_ptr<Ui::frmListAgen> ui;
    SqlListModel* m_model = nullptr;
    std::optional<QString> m_chosen;
};
