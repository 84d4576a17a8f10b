#pragma once
#include <QDialog>
#include <memory>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

namespace Ui { class frmListKapal; }

// "List Master Kapal": the ships of one agent (all for "QAV"), narrowed by a
// search text; GetMyShip returns the chosen register number.
class frmListKapal : public QDialog
{
    Q_OBJECT
public:
    explicit frmListKapal(QWidget* parent = nullptr);
    ~frmListKapal() override;

    // The form's list, boxes and buttons by their names (tests).
    const Ui::frmListKapal& widgets() const { return *ui; }

    // Shows the picker modally for the agent's ships; the chosen register
    // number, or empty text when the picker was closed without a choice.
    QString GetMyShip(const QString& agentCode);
    // The chosen line's row (its rowid), 0 without a choice: two agents'
    // rows may share a register number.
    qint64 chosenRow() const { return m_chosenRow; }

    // Shows the first rows of the list for the search box's text. Throws
    // KavError.
    void FillList();

    // The agent's ships ("QAV": every agent's, by agent), by name and
    // register number; a search text is found anywhere in the name, the
    // register number or the agent code, its wildcards taken as they stand.
    static ListStatement statement(const QString& agentCode, const QString& searchText);
    static QList<SqlListModel::Column> columns();
    static QStringList cells(const QSqlRecord& record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cari();
    void Pilih();

    std::unique_ptr<Ui::frmListKapal> ui;
    SqlListModel* m_model = nullptr;
    QString m_agent;
    QString m_chosen;
    qint64 m_chosenRow = 0;
};
