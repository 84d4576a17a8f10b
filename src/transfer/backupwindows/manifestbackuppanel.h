#pragma once
#include "common/data/liststatement.h"
#include "transfer/backup/manifestbackup.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class KavError;
class QCheckBox;
class QDateEdit;
class QPushButton;
class QTreeView;
class QWidget;
class SqlListModel;

// The manifest list of the manifest backup and restore windows, on the
// window's controls handed in: the list, the agenda-date pickers with their
// "Filter" button, and "Pilih Semua". The list reads a page at a time from
// the connection given (cnMain for the backup, the window's shlbkp.mdb
// connection for the restore).
class ManifestBackupPanel : public QObject
{
    Q_OBJECT
public:
    // The window's own controls the panel works on (its ui's, so a renamed
    // control fails to compile).
    struct Controls
    {
        QTreeView* list;        // lstmnf
        QDateEdit* from;        // dt_manif_0
        QDateEdit* to;          // dt_manif_1
        QPushButton* filter;    // cmd_fil
        QCheckBox* checkAll;    // chk_all
    };

    ManifestBackupPanel(QWidget* window, const Controls& controls, const QString& direction, const QString& connection,
                        bool restoreWindow);

    // The direction's BC 1.1 manifests; "Data is empty" when there is none.
    // A list that cannot be read is told by `failure`, else the error box.
    void fillBc11(const std::function<void(const KavError&)>& failure = {});
    // "Filter": the manifests of the picked agenda-date range, of any status.
    void filter();
    void checkAll();
    // A click on the check-box column leaves the order; any other turns it.
    void sortBy(int column);
    // The checked manifests (car and status code), in list order.
    QList<ManifestBackup::Choice> chosen() const;
    SqlListModel* model() const { return m_model; }

private:
    void show(const ListStatement& st, const std::function<void(const KavError&)>& failure = {});

    Controls m_controls;
    QString m_direction;
    QString m_connection;
    SqlListModel* m_model;
    bool m_descendingNext = false;
};
