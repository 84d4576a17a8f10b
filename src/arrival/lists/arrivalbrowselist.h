#pragma once
#include <QString>

#include "arrival/lists/browselistwindow.h"
#include "shell/documentbrowselist.h"

// The window both arrival browse lists share ("Browse RKSP", "Find JKSP"):
// a browse list of the arrival documents that the menu and the document's
// entry window open through GetMyCar, that hands its choice to the entry
// window ("&Lihat"), prints the selected row ("&Cetak") and lists everything
// again ("Refresh"). The entry window stays disabled while the list is open.
// Each window says as data where its choice goes and when it disables the
// entry window.
class ArrivalBrowseList : public BrowseListWindow, public DocumentBrowseList
{
    Q_OBJECT

public:
    ~ArrivalBrowseList() override;

    QString myDokumen;
    QString myAgen;

    // Stores the document code and agent ("QAV": all agents), shows the
    // window (loading it the first time) and returns the chosen car, which the
    // load has emptied.
    QString GetMyCar(const QString& strkddok, const QString& strKdagen) override;

    // The full fill for a document code and agent.
    virtual void FillDocumentList(const QString& kddok, const QString& agent) = 0;

protected:
    // The arrival list's own buttons beside the shared ones.
    struct ArrivalParts
    {
        QPushButton* refresh = nullptr;
        QPushButton* print = nullptr;
    };
    // When the list disables its entry window.
    enum class EntryLock {
        // Each time it is shown, while the entry window opened it.
        WhenOpenedByEntry,
        // Once, when it loads, whoever opened it.
        AtLoad,
    };
    struct Entry
    {
        // The registered name of the entry window the choice goes to.
        QString window;
        // Whether "&Lihat" loads and shows the entry window for a chosen
        // document; otherwise it hands the choice only to an entry window
        // already open.
        bool viewOpens = false;
        EntryLock lock = EntryLock::AtLoad;
        // The document code "Refresh" lists; empty: the one GetMyCar got.
        QString refreshKind;
    };

    explicit ArrivalBrowseList(QWidget* parent);
    // Sets the list up with the arrival family watched and the fixed-size
    // window: called once by the window after its form is set up and the
    // model's columns are set.
    void setUpArrivalList(Parts parts, Layout layout, const ArrivalParts& own, const Entry& entry);
    // Fills the boxes on the first showing (after the window is placed and,
    // for EntryLock::AtLoad, the entry window disabled).
    virtual void load() = 0;
    // Prints the selected row ("&Cetak").
    virtual void printChosen() = 0;
    // For EntryLock::WhenOpenedByEntry: whether the entry window opened it.
    virtual bool openedByEntry() const { return false; }

    void viewChosen() override;

private:
    QWidget* entryWindow() const;

    Entry m_entry;
    bool m_loaded = false;
};
