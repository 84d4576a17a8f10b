#pragma once
#include <QObject>
#include <QString>

class QTreeWidget;
class QWidget;

// The work the two message generation windows share: their list of READY
// documents and "Proses", which confirms and hands the chosen document to
// the message writer (which writes the flat file, queues it and reports).
class GenDocumentList : public QObject
{
    Q_OBJECT
public:
    enum class Family { Rksp, Jksp };

    GenDocumentList(Family family, QTreeWidget* list, QWidget* window);

    // Reads the READY documents into the list; the first row is selected.
    // Throws KavError.
    void FillReadyList();
    // Generates the selected document after the user confirms, then reads the
    // list again.
    void Proses();

private:
    QString label() const;

    Family m_family;
    QTreeWidget* m_list;
    QWidget* m_window;
};
