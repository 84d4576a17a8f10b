/*
 * Writes the find list lines of the manifest entry window and turns a chosen line back into a row
 * on show. findLine and showFindChoice both ask findPage which kind of row topRS holds, and the
 * line is the only thing passed between them, so the key must stay first in it. The two button
 * handlers answer true when the window has done the toolbar's work itself.
 */
#include "manifest/entry/manifesttoolbarform.h"

#include "common/data/recordset.h"
#include "common/text/vbformat.h"
#include "manifest/lists/frmlistmanif.h"
#include "shell/menuopenedwindow.h"
#include "shell/navdispatch.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <QDate>

namespace {
enum class FindPage { Pos, Recap, Header };

FindPage findPage(const ManifestToolbarForm& m)
{
    // The pos page counts only while the detail page is up; an index other than 1 means the header
    // rows.
    if (m.indexMan() == 1)
        return m.posPageShown() ? FindPage::Pos : FindPage::Recap;
    return FindPage::Header;
}

QString field(const Recordset& rs, const char* column) { return NavDispatch::findField(rs, QLatin1String(column)); }

// A stored date in any form (the yyyymmdd an older installation stored too)
// as dd/MM/yyyy; other text as it stands.
QString dateText(const QString& value)
{
    const QDate d = ReadStoredDate(value);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : value;
}

QString untilTab(const QString& line)
{
    const int tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.left(tab);
}
}  // namespace

std::optional<QString> ManifestToolbarForm::findLine() const
{
    const Recordset* rs = topRS();
    if (!rs)
        return std::nullopt;
    const Recordset& r = *rs;
    const QString tab = QStringLiteral("\t");
    switch (findPage(*this)) {
    case FindPage::Pos:
        // The pos number must stay first and four characters wide, because showFindChoice searches
        // by line.left(4): a line starting "0012 " is looked up as "0012".
        return field(r, "noPos") + u' ' + field(r, "subpos") + u' ' + field(r, "subsubpos") + u' ' + field(r, "NoBL") + tab
            + field(r, "nmshipper") + u' ' + field(r, "urbrg");
    case FindPage::Recap:
        return field(r, "serirekap") + tab + field(r, "kpbcmuat") + tab + field(r, "dpelmuat");
    case FindPage::Header:
        return field(r, "car") + tab + field(r, "nmangk") + tab + field(r, "novoy") + tab + dateText(field(r, "tgvoy"));
    }
    return std::nullopt;
}

void ManifestToolbarForm::showFindChoice(const QString& line)
{
    Recordset* rs = topRS();
    if (!rs)
        return;
    // The row the list took the line from, while it still gives that line
    // (of two rows alike, the one chosen); else the row is found by the line.
    const bool onIt = !rs->BOF() && !rs->EOF_() && findLine() == line;
    switch (findPage(*this)) {
    case FindPage::Pos:
        if (!onIt)
            rs->FindValue(QStringLiteral("nopos"), line.left(4));
        // A pos is shown by its own method, so this case returns; the recap and header cases break
        // and share ShowFields below.
        ShowFieldsDetilD();
        return;
    case FindPage::Recap:
        if (!onIt)
            rs->FindValue(QStringLiteral("serirekap"), untilTab(line));
        break;
    case FindPage::Header:
        if (!onIt)
            rs->FindValue(QStringLiteral("car"), untilTab(line));
        break;
    }
    ShowFields();
}

bool ManifestToolbarForm::ownListButton()
{
    if (!manifHdr()) {
        NavDispatch::FindRecord();
        return true;
    }
    WindowRegistry& registry = WindowRegistry::instance();
    // The opening is given only to a list that is loaded here, and before it is shown; a list
    // already open keeps the opening it has.
    if (!registry.window(WindowNames::frmListmanif))
        if (MenuOpenedWindow* list = MenuOpenedWindow::of(registry.load(WindowNames::frmListmanif)))
            list->openedByMenu(int(ManifestListOpening::OfEntry));
    registry.show(WindowNames::frmListmanif, false);
    return true;
}

bool ManifestToolbarForm::ownEditButtons(bool editing)
{
    // Outside the pos split the answer is false and no button is touched.
    if (!posSplitMode())
        return false;
    TombolPecahPosBaru(editing);
    return true;
}
