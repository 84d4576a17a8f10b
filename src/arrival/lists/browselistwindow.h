#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "arrival/lists/arrivallistfinder.h"
#include "common/data/liststatement.h"

class QLineEdit;
class QPushButton;
class QTreeView;
class SqlListModel;

// What the document browse lists share (the RKSP, JKSP and manifest lists):
// the rows read a page at a time, searched and sorted by SQL, read again
// when a document of their family changes elsewhere (keeping the selected
// document selected), filtered ("Filter", also reached by leaving a filter
// box) and acted on by the selected row's car ("&Lihat", a double-click).
// An entry window the list disabled is enabled again when it closes. Each
// window keeps its own form, its filter and its actions, and says as data
// how its car is read and which family it watches.
class BrowseListWindow : public QWidget
{
    Q_OBJECT

public:
    ~BrowseListWindow() override;

    // The filter of the window's boxes as they stand.
    virtual void Filter() = 0;
    // The rows shown, read a page at a time.
    SqlListModel* model() const { return m_model; }
    // The car of the selected row; empty for an empty list and when no row
    // is selected (the document chosen was deleted elsewhere: the list shows
    // none chosen then, and no other row takes its place).
    QString selectedCar() const;
    // The car of the row last chosen ("&Lihat", "&Cetak"); empty after the
    // list loads and until a row is chosen.
    QString chosenCar() const { return m_chosenCar; }

protected:
    QString m_chosenCar;  // see chosenCar()

    // The controls of the window's form the shared part drives; a null
    // button is wired by the window itself.
    struct Parts
    {
        QTreeView* list = nullptr;
        QLineEdit* findBox = nullptr;
        QPushButton* find = nullptr;
        QPushButton* clearFind = nullptr;
        QPushButton* filter = nullptr;
        QPushButton* view = nullptr;
        QPushButton* close = nullptr;
    };
    // What differs between the windows beside their filter and actions.
    struct Layout
    {
        Qt::WindowFlags flags;
        // The document family whose changes the list shows at once.
        QString family;
        // The column the car is read from; -1: the rows' key.
        int carColumn = -1;
        ArrivalListFinder::Condition findCondition;
        ArrivalListFinder::Parts findParts;
        // Boxes that hand the focus to "Filter" when left (not for their
        // own drop-down).
        QList<QWidget*> focusFilterOnLeave;
        // Where the sort direction is kept from one opening of the list to
        // the next; null: each opening starts ascending.
        bool* sortDirection = nullptr;
    };

    explicit BrowseListWindow(QWidget* parent);
    // Sets the list up: called once by the window after its form is set up
    // and the model's columns are set.
    void setUpList(const Parts& parts, const Layout& layout);
    // Acts on the selected row ("&Lihat", a double-click).
    virtual void viewChosen() = 0;

    // Shows the rows of a statement with the first selected; false (the
    // error shown) when it cannot be read.
    bool showRows(const ListStatement& statement);
    // The selected row; -1 when none is (see selectedCar).
    int selectedRow() const;
    // Reads the rows again under the present filter, keeping the selected
    // document selected when it is still listed.
    void reread();
    // Tells the clerk to choose again when the list has rows but none is
    // selected, and returns true then.
    bool refuseWithoutChoice() const;
    ArrivalListFinder& finder() { return m_finder; }
    // Disables the entry window while the list is open.
    void disableWhileOpen(QWidget* entry);
    bool keepsDisabled() const { return m_disabled; }
    // Enables the entry window again: before the list hands it a choice,
    // which a disabled window refuses as if it were being edited.
    void releaseDisabled();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString carOf(int row) const;
    Parts m_parts;
    Layout m_layout;
    SqlListModel* m_model = nullptr;
    ArrivalListFinder m_finder;
    // The entry window this list disabled.
    QPointer<QWidget> m_disabled;
};
