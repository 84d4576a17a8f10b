#pragma once
#include <QStringList>

class QTreeView;

// Widens each column of a list to its heading and to the longest value its
// field can hold (`longest[i]`: a text of that length, upper-case letters or
// digits as the field holds them), so that neither is cut. A column is never
// made narrower than it was laid out; a column whose sample is empty fits
// its heading, one whose sample is a null text (or that has none) keeps its
// width (a column the list keeps out of sight). Call it once the list has
// its model.
void FitListColumns(QTreeView* view, const QStringList& longest);
