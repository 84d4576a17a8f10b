#pragma once
#include <QChar>
#include <QList>
#include <QString>

#include "manifest/record/manifestmode.h"

// The groups of pos rows ("Kelompok Pos Manifest") of each direction: the
// group code (two digits and a letter: I import, E export, X neither), its
// key in the window's hidden group box ("01I - D", D for pos rows), its
// short name in the group chooser, its label on the header page and the
// header's flag column that is true while the group holds pos rows. One
// code can have a different flag in each direction (08X: g06i inward, g08x
// outward).
struct ManifestGroup
{
    QString code;
    QString key;
    QString shortName;
    QString label;    // objectName of the header page's label
    QString caption;  // the label's text
    QString flag;     // header flag column
    bool keepsUnderline = false;  // the label stays underlined after a click
    QString toolTip;
};

// A group as the summary lists it: the kind of rows counted ('D' pos rows,
// 'R' recap rows) and the flag that says the manifest holds it.
struct SummaryGroup
{
    QString code;
    QChar kind;
    QString flag;
};

namespace ManifestGroups {
// The groups in the order of the group chooser (their position).
const QList<ManifestGroup>& of(ManifestDirection direction);
// The "Nihil" label of the direction.
QString nihilLabel(ManifestDirection direction);
// The header's flag column of a group code (its first three characters);
// empty when the direction has no such group.
QString flagColumn(const QString& code, ManifestDirection direction);
// The position of a group in the chooser, -1 when the direction lacks it.
int position(const QString& code, ManifestDirection direction);
// The groups in the order of the summary.
const QList<SummaryGroup>& summaryOrder(ManifestDirection direction);
// The key the window's group box gets for a title whose first three
// characters are a group code: always a group of pos rows.
QString groupKey(const QString& title);
// Whether the detail page offers the customs documents for a group key: only
// when its letter is neither I nor X.
bool offersCustomsDocuments(const QString& key);
}
