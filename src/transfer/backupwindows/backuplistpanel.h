#pragma once
#include "transfer/backup/backuplist.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ArrivalListFinder;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeView;
class QWidget;
class SqlListModel;

// The list of the RKSP and JKSP backup windows with its filter, find, check
// marks and sorting, on the window's controls handed in: the filter kind
// with the inputs of each kind (a text, two dates, a status word) and
// "Filter"; the find box with its two buttons; the list and "Pilih Semua".
// The list reads a page at a time (SqlListModel) from the connection given.
class BackupListPanel : public QObject
{
    Q_OBJECT
public:
    // The window's own controls the panel works on.
    struct Controls
    {
        QComboBox* filterKind;  // cbo_filter
        QWidget* textPanel;     // pic_txt
        QLineEdit* text;        // txt_fil
        QWidget* datePanel;     // pic_dt
        QDateEdit* from;        // dt_awl_0
        QDateEdit* to;          // dt_awl_1
        QWidget* statusPanel;   // pic_sts
        QComboBox* status;      // cbo_sts
        QPushButton* filter;    // cmd_fil
        QLineEdit* find;        // txtCari
        QPushButton* findNext;  // cmdCari
        QPushButton* clear;     // cmd_clear
        QTreeView* list;        // lvRKSP
        QCheckBox* checkAll;    // chk_all
    };
    // The controls of a backup window's ui (the three windows share the
    // names), so that a renamed control fails to compile.
    template <typename Ui>
    static Controls controlsOf(const Ui& ui)
    {
        return {ui.cbo_filter, ui.pic_txt, ui.txt_fil, ui.pic_dt, ui.dt_awl_0, ui.dt_awl_1, ui.pic_sts,
                ui.cbo_sts,    ui.cmd_fil, ui.txtCari, ui.cmdCari, ui.cmd_clear, ui.lvRKSP, ui.chk_all};
    }

    BackupListPanel(QWidget* window, const Controls& controls, const QString& kddok, const QString& connection);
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
    // The checked rows' car, arrival number and status code, in list order.
    QList<BackupList::Chosen> chosen() const;
    SqlListModel* model() const { return m_model; }
    QString agent() const { return m_agent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInput(const QString& kind);
    void run(const ListStatement& st);

    Controls m_c;
    QString m_kddok;
    QString m_connection;
    QString m_agent;
    QString m_lastStatusCode = QStringLiteral("");
    ListStatement m_current;
    SqlListModel* m_model;
    std::unique_ptr<ArrivalListFinder> m_finder;
};
