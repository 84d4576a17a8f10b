#include "common/dialogs/listcolumns.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

namespace ListColumns {
QString Digits(int n) { return QString(n, u'0'); }
QString Text(int n) { return QString(n, u'H'); }
QString Date() { return QStringLiteral("00-00-0000"); }

void Fit(QAbstractItemView* view, QHeaderView* header, const QStringList& longest, bool checkBoxFirst)
{
    const QFontMetrics fm(view->font());
    QStyle* style = view->style();
    // A cell's text stands between margins of a few pixels.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 4;
    const int checkBox = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view)
                         + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, view) + 4;
    for (int c = 0; c < header->count() && c < longest.size(); ++c) {
        if (longest.at(c).isNull() || header->isSectionHidden(c))
            continue;
        int need = header->sectionSizeHint(c);
        if (!longest.at(c).isEmpty())
            need = qMax(need, fm.horizontalAdvance(longest.at(c)) + margins + (c == 0 && checkBoxFirst ? checkBox : 0));
        if (need > header->sectionSize(c))
            header->resizeSection(c, need);
    }
}

void Fit(QTreeView* view, const QStringList& longest, bool checkBoxFirst)
{
    Fit(view, view->header(), longest, checkBoxFirst);
}
}
