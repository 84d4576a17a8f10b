#pragma once
#include <QObject>
#include <QString>

class QPushButton;
class QTreeView;
class QWidget;
class SqlListModel;

// The work the two message generation windows share: their list of READY
// documents, read a page at a time as it scrolls, and "Proses", which
// confirms and hands the chosen document to the message writer (which writes
// the flat file, queues it and reports).
class GenDocumentList : public QObject
{
    Q_OBJECT
public:
    enum class Family { Rksp, Jksp };

    GenDocumentList(Family family, QTreeView* list, QWidget* window);

    // What the two windows do once their controls are set up: the list's
    // column widths, "Proses" (and a double-click on the list, where it
    // starts the work), "Tutup" and Escape closing the window, the window's
    // place, and the list read (an error is shown).
    enum class DoubleClick { Proses, Nothing };
    void SetUpWindow(QPushButton* proses, QPushButton* keluar, DoubleClick doubleClick);

    // Reads the first READY documents into the list; the first row is
    // selected. Throws KavError.
    void FillReadyList();
    // Generates the selected document after the user confirms, then reads the
    // list again.
    void Proses();
    SqlListModel* model() const { return m_model; }

private:
    QString label() const;

    Family m_family;
    QTreeView* m_list;
    QWidget* m_window;
    SqlListModel* m_model;
};
