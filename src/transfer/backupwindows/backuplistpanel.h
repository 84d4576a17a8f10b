#pragma once
#include "transfer/backup/backuplist.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ArrivalListFinder;
class QWidget;
class SqlListModel;

// The list of the RKSP and JKSP backup windows with its filter, find, check
// marks and sorting, on the window's controls found by their names:
// "cbo_filter" with the inputs "pic_txt"/"txt_fil", "pic_dt"/"dt_awl_0",
// "dt_awl_1" and "pic_sts"/"cbo_sts", the button "cmd_fil"; "txtCari",
// "cmdCari", "cmd_clear"; the list "lvRKSP" and "Pilih Semua" "chk_all".
// The list reads a page at a time (SqlListModel) from the connection given.
class BackupListPanel : public QObject
{
    Q_OBJECT
public:
    BackupListPanel(QWidget* window, const QString& kddok, const QString& connection);
    ~BackupListPanel() override;

    // Every document of the window's kind and the installation's agent
    // (setting 0). Throws KavError.
    void fill();
    // "Re&fresh": fill, every row unchecked, "Pilih Semua" cleared; errors
    // shown in the error box.
    void refresh();
    // The fill of the window's load and after a run: every row unchecked,
    // "Pilih Semua" as it stands; errors shown in the error box.
    void reload();
    void filter();
    void find();
    void clearFind();
    void checkAll();
    void sortBy(int column);

    int countChecked() const;
    // The checked rows' car and arrival number, in list order.
    QList<std::pair<QString, QString>> chosen() const;
    SqlListModel* model() const { return m_model; }
    QString agent() const { return m_agent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInput(const QString& kind);
    void run(const ListStatement& st);

    QWidget* m_window;
    QString m_kddok;
    QString m_connection;
    QString m_agent;
    QString m_lastStatusCode = QStringLiteral("");
    ListStatement m_current;
    SqlListModel* m_model;
    std::unique_ptr<ArrivalListFinder> m_finder;
};
