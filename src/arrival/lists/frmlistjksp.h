#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "arrival/lists/arrivallistfinder.h"
#include "common/data/liststatement.h"
#include "shell/documentbrowselist.h"

class SqlListModel;
namespace Ui { class frmListJKSP; }

// "Find JKSP": the JKSP documents, filtered by one of eight kinds, searched,
// sorted, opened in the JKSP entry window ("&Lihat") or printed ("&Cetak").
// The JKSP entry window opens it through GetMyCar and stays disabled while
// it is open.
class frmListJKSP : public QWidget, public DocumentBrowseList
{
    Q_OBJECT
    Q_PROPERTY(QString myDokumen MEMBER myDokumen)
    Q_PROPERTY(QString myAgen MEMBER myAgen)

public:
    explicit frmListJKSP(QWidget* parent = nullptr);
    ~frmListJKSP() override;

    QString myDokumen;
    // "QAV" lists every agent's JKSPs that have arrival rows; any other
    // value the logged-in user's agent's JKSPs.
    QString myAgen;

    QString GetMyCar(const QString& strkddok, const QString& strKdagen) override;

    void FillDocumentList(const QString& kddok, const QString& agent);
    void Filter();
    // The car of the selected row (empty when the list has none): what
    // "&Lihat" hands on and what the JKSP print of "&Cetak" reads.
    Q_INVOKABLE QString selectedCar() const;
    // The rows shown, read a page at a time.
    SqlListModel* model() const { return m_model; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    bool fill(const ListStatement& statement, bool filtered);
    void fitColumns();
    void showInputFor(const QString& kind);
    int selectedRow() const;
    // Reads the rows again under the present filter, keeping the selected
    // document selected when it is still listed.
    void reread();
    void lihat();
    void cetak();
    QWidget* entryWindow() const;

    std::unique_ptr<Ui::frmListJKSP> ui;
    SqlListModel* m_model = nullptr;
    ArrivalListFinder m_finder;
    bool m_filtered = false;
    // The entry window this list disabled when it loaded.
    QPointer<QWidget> m_disabled;
    QString m_statusCode;  // the code the status filter used last
    bool m_loaded = false;
};
