#pragma once
#include "common/data/liststatement.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class KavError;
class QWidget;
class SqlListModel;

// The manifest list of the manifest backup and restore windows, on the
// window's controls found by their names: the list "lstmnf", the agenda-date
// pickers "dt_manif_0" and "dt_manif_1" with "cmd_fil", and "Pilih Semua"
// "chk_all". The list reads a page at a time from the connection given
// (cnMain for the backup, the window's shlbkp.mdb connection for the restore).
class ManifestBackupPanel : public QObject
{
    Q_OBJECT
public:
    ManifestBackupPanel(QWidget* window, const QString& direction, const QString& connection, bool restoreWindow);

    // The direction's BC 1.1 manifests; "Data is empty" when there is none.
    // A list that cannot be read is told by `failure`, else the error box.
    void fillBc11(const std::function<void(const KavError&)>& failure = {});
    // "Filter": the manifests of the picked agenda-date range, of any status.
    void filter();
    void checkAll();
    // A click on the check-box column leaves the order; any other turns it.
    void sortBy(int column);
    // The cars of the checked rows, in list order.
    QStringList chosen() const;
    SqlListModel* model() const { return m_model; }

private:
    void show(const ListStatement& st, const std::function<void(const KavError&)>& failure = {});

    QWidget* m_window;
    QString m_direction;
    QString m_connection;
    SqlListModel* m_model;
    bool m_descendingNext = false;
};
