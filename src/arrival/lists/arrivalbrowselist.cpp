#include "arrival/lists/arrivalbrowselist.h"

#include "arrival/lists/listchoice.h"

#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "shell/windowregistry.h"

#include <QPointer>
#include <QPushButton>

ArrivalBrowseList::ArrivalBrowseList(QWidget* parent) : BrowseListWindow(parent) {}

ArrivalBrowseList::~ArrivalBrowseList() = default;

void ArrivalBrowseList::setUpArrivalList(Parts parts, Layout layout, const ArrivalParts& own, const Entry& entry)
{
    m_entry = entry;
    layout.flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    // A document saved, queued or answered elsewhere shows at once.
    layout.family = DocumentEvents::arrival();
    setUpList(parts, layout);
    connect(own.refresh, &QPushButton::clicked, this, [this] {
        FillDocumentList(m_entry.refreshKind.isEmpty() ? myDokumen : m_entry.refreshKind, myAgen);
    });
    connect(own.print, &QPushButton::clicked, this, [this] { printChosen(); });
}

QWidget* ArrivalBrowseList::entryWindow() const { return WindowRegistry::instance().window(m_entry.window); }

QString ArrivalBrowseList::GetMyCar(const QString& strkddok, const QString& strKdagen)
{
    myDokumen = strkddok;
    myAgen = strKdagen;
    if (!m_loaded) {
        m_loaded = true;
        PlaceChildForm(this);
        if (m_entry.lock == EntryLock::AtLoad)
            disableWhileOpen(entryWindow());
        load();
    }
    if (m_entry.lock == EntryLock::WhenOpenedByEntry && openedByEntry() && !keepsDisabled())
        disableWhileOpen(entryWindow());
    WindowRegistry::instance().showLoaded(this);
    return m_chosenCar;
}

void ArrivalBrowseList::viewChosen()
{
    // The list read again first: a document another copy of the program
    // deleted or renumbered since (no notice reaches this one) is no longer
    // chosen, and the list stays open for another choice.
    const bool chosen = selectedRow() >= 0;
    reread();
    if (chosen && selectedRow() < 0) {
        ListChoice::tellChooseAgain();
        return;
    }
    if (refuseWithoutChoice())
        return;
    m_chosenCar = selectedCar();
    WindowRegistry& registry = WindowRegistry::instance();
    // An empty choice changes nothing there, so the entry window is not
    // opened for it.
    const bool opens = m_entry.viewOpens && !m_chosenCar.isEmpty();
    QWidget* entry = opens ? registry.load(m_entry.window) : entryWindow();
    releaseDisabled();
    if (entry) {
        if (ChosenDocumentTarget* target = ChosenDocumentTarget::of(entry))
            target->ShowChosenDocument(m_chosenCar);
        if (opens)
            registry.showLoaded(entry);
    }
    const QPointer<QWidget> shown = entry;
    close();
    // The window that shows the choice comes to the front, not the child
    // window that was active before it.
    if (shown && shown->isVisible())
        ShowAndActivate(shown);
}
