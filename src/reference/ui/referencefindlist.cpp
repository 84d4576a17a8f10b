#include "reference/ui/referencefindlist.h"

#include "common/data/recordset.h"
#include "shell/navdispatch.h"

namespace {
QString column(const Recordset& rs, const QString& name) { return NavDispatch::findField(rs, name); }

QString rightTrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// A party's name as its line shows it: cut or filled to 40 characters.
QString partyName(const Recordset& rs)
{
    return column(rs, QStringLiteral("NamaParties")).leftJustified(40, u' ', true);
}
}  // namespace

std::optional<QString> ReferenceFindList::findLine() const
{
    const Recordset* rs = topRS();
    if (!rs)
        return std::nullopt;
    const QString tab = QStringLiteral("\t");
    switch (entryKind()) {
    case EntryKind::EdiFact:
        return column(*rs, findCodeColumn()).leftJustified(5, u' ', true) + tab + column(*rs, findTextColumn());
    case EntryKind::Kpbc:
        return column(*rs, QStringLiteral("kdKpbc")) + tab + column(*rs, QStringLiteral("urkdKpbc"));
    case EntryKind::Shipper:
        return partyName(*rs) + tab + column(*rs, QStringLiteral("AlmtParties"));
    case EntryKind::Other:
        break;
    }
    return EntryForm::findLine();
}

void ReferenceFindList::showFindChoice(const QString& line)
{
    Recordset* rs = topRS();
    // The row the list took the line from, while it still gives that line
    // (of two rows alike, the one chosen): it is shown as it stands.
    if (rs && !rs->BOF() && !rs->EOF_() && findLine() == line) {
        ShowFields();
        return;
    }
    switch (rs ? entryKind() : EntryKind::Other) {
    case EntryKind::Kpbc:
        rs->FindValue(QStringLiteral("kdkpbc"), line.left(6));
        break;
    case EntryKind::EdiFact:
        rs->FindValue(findCodeColumn(), line.left(5).trimmed());
        break;
    case EntryKind::Shipper: {
        // The list shows a name cut to 40 characters: the row is found by
        // the same cut, so that a longer name is found too.
        const QString want = rightTrimmed(line.left(40));
        rs->Find([&want](const Recordset& r) { return rightTrimmed(partyName(r)).compare(want, Qt::CaseInsensitive) == 0; },
                 true);
        break;
    }
    case EntryKind::Other:
        break;
    }
    ShowFields();
}
