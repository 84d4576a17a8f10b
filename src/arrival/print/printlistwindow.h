#pragma once
#include "arrival/print/printliststatement.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QTreeView;
class SqlListModel;

// The window both document prints share ("Cetak Dokumen RKSP", "Cetak
// Dokumen JKSP"): a list of the printable documents of the logged-in user's
// agent code (setting 17), read at load with the first row chosen and again
// when documents change elsewhere (the chosen one kept chosen);
// "&Cetak" and a double-click print the chosen row, "&Tutup" and Escape
// close the window. Each window keeps its own form and says, as data, which
// list it shows and how its carrier column behaves; it prints its row itself.
class PrintListWindow : public QWidget
{
    Q_OBJECT
public:
    ~PrintListWindow() override;

protected:
    // The controls of the window's form the shared part drives.
    struct Parts
    {
        QTreeView* list = nullptr;
        QPushButton* print = nullptr;
        QPushButton* close = nullptr;
    };
    // What differs between the windows beside the print.
    struct Layout
    {
        PrintListStatement::Kind kind = PrintListStatement::Kind::Rksp;
        // When set, a ship name longer than the carrier column widens it and
        // these headings, right of it, move along to stay over their columns;
        // when empty the column keeps its width.
        QList<QLabel*> headingsRightOfCarrier;
    };

    explicit PrintListWindow(QWidget* parent);
    // Sets the list up, places the window, reads the agent code and fills
    // the list; called once by the window after its form is set up.
    void setUpList(const Parts& parts, const Layout& layout);
    // Reads the list again for the agent code read at load.
    void fillList();
    // The chosen row; nothing for an empty list, -1 when the document chosen
    // left the list when it was read again (see refuseWithoutChoice).
    std::optional<int> chosenRow() const;
    // Tells the clerk to choose again when the list has rows but none is
    // chosen, and returns true then.
    bool refuseWithoutChoice() const;
    SqlListModel* listModel() const { return m_model; }
    // Prints the chosen row ("&Cetak", a double-click).
    virtual void printChosen() = 0;

private:
    Parts m_parts;
    Layout m_layout;
    SqlListModel* m_model = nullptr;
    QString m_agent;
};
