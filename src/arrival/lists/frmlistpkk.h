#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "arrival/lists/arrivallistfinder.h"
#include "common/data/liststatement.h"
#include "shell/documentbrowselist.h"

class QLineEdit;
class SqlListModel;
namespace Ui { class frmListPKK; }

// "Browse RKSP": the RKSP documents, one row per arrival row, narrowed by
// five find boxes and a status box, searched, sorted, opened in the RKSP
// entry window ("&Lihat") or printed ("&Cetak "). Modeless: GetMyCar shows it
// and returns at once; the choice reaches the entry window through the
// ChosenDocumentTarget it implements.
class frmListPKK : public QWidget, public DocumentBrowseList
{
    Q_OBJECT
    Q_PROPERTY(QString myDokumen MEMBER myDokumen)
    Q_PROPERTY(QString myAgen MEMBER myAgen)

public:
    explicit frmListPKK(QWidget* parent = nullptr);
    ~frmListPKK() override;

    // True when the RKSP entry window opened the list: it stays disabled
    // while the list is open, and is enabled again when the list closes,
    // whatever opened the list since.
    bool rksp_chl = false;
    QString myDokumen;
    QString myAgen;

    // Stores the document code and agent ("QAV": all agents), shows the
    // window (loading it the first time) and returns strMyCar, which the
    // load has emptied.
    QString GetMyCar(const QString& strkddok, const QString& strKdagen) override;
    void setOpenedByEntry(bool byEntry) override { rksp_chl = byEntry; }

    // The full fill, and the filter of the boxes as they stand.
    void FillDocumentList(const QString& kddok, const QString& agent);
    void Filter();
    // The rows shown, read a page at a time.
    SqlListModel* model() const { return m_model; }
    // The car of the selected row (the first when none is), empty for an
    // empty list.
    QString selectedCar() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void fill(const ListStatement& statement, bool withVoyage);
    int selectedRow() const;
    // Reads the rows again under the present filter, keeping the selected
    // document selected when it is still listed.
    void reread();
    void lihat();
    void cetak();
    QWidget* entryWindow() const;

    std::unique_ptr<Ui::frmListPKK> ui;
    SqlListModel* m_model = nullptr;
    ArrivalListFinder m_finder;
    bool m_withVoyage = true;
    // The entry window this list disabled when it loaded.
    QPointer<QWidget> m_disabled;
    QLineEdit* m_find[5] = {};
    bool m_loaded = false;
};
