#include "shell/navdispatch.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/entryform.h"
#include "shell/menuopenedwindow.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlist.h"
#include "common/text/flatfields.h"
#include "common/data/recordset.h"
#include "platform/kaverror.h"

#include <QDate>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <utility>


namespace {
// The list dialog with the lines, the first selected, its "&Tutup" hidden.
QString showFindList(const QStringList& lines)
{
    frmList list(WindowRegistry::instance().mainWindow());
    list.key_tx = true;
    list.lstData()->clear();
    list.lstData()->addItems(lines);
    list.lstData()->setCurrentRow(0);
    list.cmdCancel()->hide();
    list.cmdOK()->move(4050 / 15, list.cmdOK()->y());
    list.ShowModal();
    return list.Keynya;
}

void noData(const QString& text) { MsgBox(text, MsgBoxFlag::OKOnly | MsgBoxFlag::Information, MsgTitle()); }

QString field(const Recordset& rs, const QString& column)
{
    try {
        return rs.text(column);
    } catch (const KavError&) {
        // A column the rows lack shows as empty text in the list.
        return QString();
    }
}

QString dateText(const QString& value)
{
    QDate d = QDate::fromString(value.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(value.left(10), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : value;
}

QString untilTab(const QString& line)
{
    const int tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.left(tab);
}

QString rightTrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}
}


NavDispatch::Page NavDispatch::pageOf(QObject* w)
{
    if (const ManifestEntryForm* m = ManifestEntryForm::of(w)) {
        if (m->indexMan() == 1)
            return m->posPageShown() ? Page::Pos : Page::Recap;
        return Page::Header;
    }
    const EntryForm* form = EntryForm::of(w);
    switch (form ? form->entryKind() : EntryKind::Other) {
    case EntryKind::Kpbc:
        return Page::Kpbc;
    case EntryKind::EdiFact:
        return Page::EdiFact;
    case EntryKind::Shipper:
        return Page::Shipper;
    case EntryKind::Other:
        break;
    }
    return Page::None;
}

void NavDispatch::NavigationButtonClick(const QString& key)
{
    const std::pair<const char*, NavigationButton> keys[] = {{"Top", NavigationButton::Top},
                                                             {"Prev", NavigationButton::Previous},
                                                             {"Next", NavigationButton::Next},
                                                             {"Bottom", NavigationButton::Bottom},
                                                             {"List", NavigationButton::List}};
    for (const auto& [name, button] : keys)
        if (key == QLatin1String(name))
            return NavigationButtonClick(button);
    // The separator moves nothing: the window is redrawn.
    NavigationButtonClick(NavigationButton::Separator);
}

void NavDispatch::NavigationButtonClick(NavigationButton button)
{
    QObject* w = EditMode::instance().activeWindow();
    if (!EditDispatch::isEntryWindow(w)) {
        // Another window only gets the focus back.
        EditDispatch::focusActiveWindow();
        return;
    }
    EntryForm* form = EntryForm::of(w);
    Recordset* rs = form ? form->topRS() : nullptr;
    // The ship master window has its own navigation: nothing to move here.
    if (!rs)
        return;
    // A failure of a move or a redraw is shown; the window stays where it is.
    try {
        navigate(w, form, button);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void NavDispatch::navigate(QObject* w, EntryForm* form, NavigationButton button)
{
    Recordset* rs = form->topRS();

    switch (button) {
    case NavigationButton::Top:
        if (rs->BOF())
            noData(QStringLiteral("Tidak ada data!"));
        else
            rs->MoveFirst();
        break;
    case NavigationButton::Previous:
        if (!rs->BOF()) {
            rs->MovePrevious();
            if (rs->BOF())
                rs->MoveFirst();
        } else if (rs->EOF_()) {
            noData(QStringLiteral("Tidak ada data!"));
        } else {
            rs->MoveFirst();
        }
        break;
    case NavigationButton::Next:
        if (!rs->EOF_()) {
            rs->MoveNext();
            if (rs->EOF_())
                rs->MoveLast();
        } else if (rs->BOF()) {
            noData(QStringLiteral("Tidak ada data!"));
        } else {
            rs->MoveLast();
        }
        break;
    case NavigationButton::Bottom:
        if (rs->EOF_())
            noData(QStringLiteral("Tidak ada data!"));
        else
            rs->MoveLast();
        break;
    case NavigationButton::List:
        if (ManifestEntryForm* m = ManifestEntryForm::of(w)) {
            if (m->manifHdr()) {
                WindowRegistry& registry = WindowRegistry::instance();
                if (!registry.window(WindowNames::frmListmanif))
                    if (MenuOpenedWindow* list = MenuOpenedWindow::of(registry.load(WindowNames::frmListmanif)))
                        list->openedByMenu(MenuOpening::ManifestListOfEntry);
                registry.show(WindowNames::frmListmanif, false);
            } else {
                FindRecord();
            }
            return;
        }
        FindRecord();
        break;
    case NavigationButton::Separator:
        break;
    }
    form->ShowFields();
}

void NavDispatch::FindRecord()
{
    QObject* w = EditMode::instance().activeWindow();
    EntryForm* form = EntryForm::of(w);
    Recordset* rs = form ? form->topRS() : nullptr;
    if (!rs)
        return;
    if (rs->EOF_()) {
        noData(QStringLiteral("Data Tidak ada"));
        return;
    }
    const Page page = pageOf(w);
    const QString kdEdi = form->findCodeColumn();
    const QString urEdi = form->findTextColumn();
    const QString tab = QStringLiteral("\t");

    const int bookmark = rs->AbsolutePosition();
    QStringList lines;
    rs->MoveFirst();
    while (!rs->EOF_()) {
        const Recordset& r = *rs;
        switch (page) {
        case Page::Pos:
            lines << field(r, QStringLiteral("noPos")) + u' ' + field(r, QStringLiteral("subpos")) + u' '
                    + field(r, QStringLiteral("subsubpos")) + u' ' + field(r, QStringLiteral("NoBL")) + tab
                    + field(r, QStringLiteral("nmshipper")) + u' ' + field(r, QStringLiteral("urbrg"));
            break;
        case Page::Recap:
            lines << field(r, QStringLiteral("serirekap")) + tab + field(r, QStringLiteral("kpbcmuat")) + tab
                    + field(r, QStringLiteral("dpelmuat"));
            break;
        case Page::Header:
            lines << field(r, QStringLiteral("car")) + tab + field(r, QStringLiteral("nmangk")) + tab
                    + field(r, QStringLiteral("novoy")) + tab + dateText(field(r, QStringLiteral("tgvoy")));
            break;
        case Page::EdiFact:
            lines << field(r, kdEdi).leftJustified(5, u' ', true) + tab + field(r, urEdi);
            break;
        case Page::Kpbc:
            lines << field(r, QStringLiteral("kdKpbc")) + tab + field(r, QStringLiteral("urkdKpbc"));
            break;
        case Page::Shipper:
            lines << field(r, QStringLiteral("NamaParties")).leftJustified(40, u' ', true) + tab + field(r, QStringLiteral("AlmtParties"));
            break;
        case Page::None:
            break;
        }
        rs->MoveNext();
    }

    const QString line = showFindList(lines);
    if (line.isEmpty()) {
        rs->setAbsolutePosition(bookmark);
        return;
    }
    if (QWidget* main = WindowRegistry::instance().mainWindow())
        main->activateWindow();
    switch (page) {
    case Page::Pos:
        rs->FindValue(QStringLiteral("nopos"), line.left(4));
        break;
    case Page::Recap:
        rs->FindValue(QStringLiteral("serirekap"), untilTab(line));
        break;
    case Page::Header:
        rs->FindValue(QStringLiteral("car"), untilTab(line));
        break;
    case Page::Kpbc:
        rs->FindValue(QStringLiteral("kdkpbc"), line.left(6));
        break;
    case Page::EdiFact:
        rs->FindValue(kdEdi, line.left(5).trimmed());
        break;
    case Page::Shipper: {
        // The list shows a name cut to 40 characters: the row is found by
        // the same cut, so that a longer name is found too.
        const QString want = rightTrimmed(line.left(40));
        rs->Find(
            [&want](const Recordset& r) {
                return rightTrimmed(field(r, QStringLiteral("NamaParties")).leftJustified(40, u' ', true)).compare(want, Qt::CaseInsensitive)
                    == 0;
            },
            true);
        break;
    }
    case Page::None:
        break;
    }
    // Every page shows the row it now stands on.
    if (ManifestEntryForm* m = ManifestEntryForm::of(w); m && page == Page::Pos)
        m->ShowFieldsDetilD();
    else
        form->ShowFields();
}
