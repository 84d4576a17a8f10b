#pragma once
#include <QObject>
#include <QString>

// A browse list of documents that the menu and the document's entry window
// open (the RKSP and JKSP lists). The list is modeless: GetMyCar shows it and
// returns at once; the list hands its choice on to the entry window itself.
class DocumentBrowseList
{
public:
    virtual ~DocumentBrowseList() = default;

    // The browse-list part of a window; null for another window.
    static DocumentBrowseList* of(QObject* window) { return dynamic_cast<DocumentBrowseList*>(window); }

    // Keeps the document code and agent ("QAV": every agent), shows the
    // list (loading it the first time) and returns the car it holds, which
    // the load has emptied.
    virtual QString GetMyCar(const QString& kind, const QString& agent) = 0;
    // The entry window opened the list (true) or the menu did (false); a list
    // that keeps its opener disabled while it is open reads this.
    virtual void setOpenedByEntry(bool byEntry) { (void)byEntry; }
};

// The entry window a browse list brings to the document chosen in it (the
// RKSP and JKSP entry windows).
class ChosenDocumentTarget
{
public:
    virtual ~ChosenDocumentTarget() = default;

    // The chosen-document part of a window; null for another window.
    static ChosenDocumentTarget* of(QObject* window) { return dynamic_cast<ChosenDocumentTarget*>(window); }

    // Shows the document of car (strCar, then get_selection); an empty car
    // changes nothing there.
    virtual void ShowChosenDocument(const QString& car) = 0;
};
