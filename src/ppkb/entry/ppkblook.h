#pragma once
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>

// The colours and faces the PPKB windows share: a light lavender panel
// behind the controls, a lavender band over a list carrying its column
// captions in bold dark blue, flat bold buttons on light grey.
namespace PpkbLook {
inline QColor Panel() { return QColor(239, 239, 255); }
inline QColor Band() { return QColor(192, 192, 255); }
inline QColor Caption() { return QColor(0, 0, 192); }
inline QColor ButtonFace() { return QColor(239, 239, 239); }

// The widget paints its own background in the colour.
inline void Fill(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

inline void TextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

inline void Bold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// A rounded band (or frame) with the fill and border colours; only the
// widget itself, not the captions on it, takes the look.
inline void Rounded(QWidget* w, const QColor& fill, const QColor& border, int radius = 6)
{
    w->setStyleSheet(QStringLiteral("#%1 { background-color: %2; border: 1px solid %3; border-radius: %4px; }")
                         .arg(w->objectName(), fill.name(), border.name())
                         .arg(radius));
}

inline void FlatButton(QPushButton* b)
{
    Bold(b);
    b->setFlat(true);
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, ButtonFace());
    p.setColor(QPalette::Window, ButtonFace());
    b->setPalette(p);
}

// Gives the columns of a list their widths in twips, widened where a cell
// of the rows shown or the list's own heading needs more. The columns are
// fitted in the list's width (room kept for the vertical scroll bar), so
// that the last column is in view, never behind a scroll bar: a long text
// gives way first. A list with its own heading whose stated widths alone
// are wider than the list keeps them and scrolls. The captions of a band over a list whose
// own heading is hidden follow the columns: captions[i] stands over the
// columns columnOf[i] up to the next caption's, sized with them, and its
// columns are at least as wide as it needs.
inline void FitColumns(QAbstractItemView* list, QHeaderView* header, const QList<int>& twips,
                       const QList<QWidget*>& captions = {}, const QList<int>& columnOf = {})
{
    const int count = int(twips.size());
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    QAbstractItemModel* model = list->model();
    const int shown = model ? qMin(model->rowCount(), 500) : 0;
    QList<int> floor;
    QList<int> want;
    // What a column cannot give: its heading when shown, else a little.
    QList<int> least;
    for (int c = 0; c < count; ++c) {
        int designed = twips[c] / 15;
        least << (header->isHidden() ? 16 : header->sectionSizeHint(c));
        designed = qMax(designed, least[c]);
        floor << designed;
        int cells = designed;
        for (int r = 0; r < shown; ++r) {
            const QModelIndex index = model->index(r, c);
            if (QAbstractItemDelegate* d = list->itemDelegateForIndex(index))
                cells = qMax(cells, d->sizeHint(option, index).width() + 6);
        }
        want << cells;
    }
    // A caption's columns hold the caption whole.
    for (int i = 0; i < captions.size() && i < columnOf.size(); ++i) {
        const int first = columnOf[i];
        const int last = i + 1 < columnOf.size() ? columnOf[i + 1] - 1 : count - 1;
        int span = 0;
        for (int c = first; c <= last; ++c)
            span += floor[c];
        const int need = captions[i]->sizeHint().width() + 4;
        least[last] = qMax(least[last], need - 16 * (last - first));
        if (need > span) {
            floor[last] += need - span;
            want[last] = qMax(want[last], floor[last]);
        }
    }
    // A short value (a number, a date, a code, a status) keeps its whole
    // width; a long text (a ship's name) gives way.
    for (int c = 0; c < count; ++c)
        least[c] = qMax(least[c], qMin(want[c], 80));
    // The room inside the list's frame, less the vertical scroll bar when
    // the rows will need one.
    const int frame = list->frameWidth();
    int room = list->width() - 2 * frame;
    const int rows = model ? model->rowCount() : 0;
    const int high = list->height() - 2 * frame - (header->isHidden() ? 0 : header->sizeHint().height());
    int rowHeight = option.fontMetrics.height();
    if (rows > 0)
        if (QAbstractItemDelegate* d = list->itemDelegateForIndex(model->index(0, 0)))
            rowHeight = qMax(rowHeight, d->sizeHint(option, model->index(0, 0)).height());
    if (rows > 0 && rows * rowHeight > high)
        room -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    auto total = [](const QList<int>& widths) {
        int sum = 0;
        for (int w : widths)
            sum += w;
        return sum;
    };
    QList<int> width = want;
    // Every column stays in the list's view whenever the stated widths fit
    // (a long value gives way); only a list that shows its own heading and
    // whose stated widths alone do not fit is scrolled to its columns.
    int stated = 0;
    for (int c = 0; c < count; ++c)
        stated += twips[c] / 15;
    int excess = !header->isHidden() && stated > room ? 0 : total(width) - room;
    // The column with the most beyond what its caption needs gives way
    // first (a ship's long name rather than a number or a date); then every
    // column by its share.
    while (excess > 0) {
        int widest = -1;
        for (int c = 0; c < count; ++c)
            if (width[c] > least[c] && (widest < 0 || width[c] - least[c] > width[widest] - least[widest]))
                widest = c;
        if (widest < 0)
            break;
        // A pixel at a time keeps the slack of the columns even.
        int second = 0;
        for (int c = 0; c < count; ++c)
            if (c != widest)
                second = qMax(second, width[c] - least[c]);
        const int give = qMin(excess, qMax(1, width[widest] - least[widest] - second));
        width[widest] -= give;
        excess -= give;
    }
    if (excess > 0) {
        const int sum = total(width);
        for (int c = 0; c < count; ++c)
            width[c] = width[c] * room / sum;
    }
    QList<int> left;
    int x = 0;
    for (int c = 0; c < count; ++c) {
        header->resizeSection(c, width[c]);
        left << x;
        x += width[c];
    }
    left << x;
    for (int i = 0; i < captions.size() && i < columnOf.size(); ++i) {
        QWidget* caption = captions[i];
        const int last = i + 1 < columnOf.size() ? columnOf[i + 1] : count;
        const int at = list->x() - caption->parentWidget()->mapTo(list->parentWidget(), QPoint(0, 0)).x()
                       + list->frameWidth() + left.value(columnOf[i]) + 2;
        const int span = left.value(last) - left.value(columnOf[i]) - 4;
        caption->setGeometry(at, caption->y(), qMin(span, caption->parentWidget()->width() - at), caption->height());
    }
}

// A list window of queued or ready documents: a lavender panel, the column
// captions in bold dark blue on a rounded band over the list, flat bold
// buttons.
inline void ListWindow(QWidget* window, QWidget* band, std::initializer_list<QPushButton*> buttons)
{
    Fill(window, Panel());
    Rounded(band, Band(), Band());
    for (QLabel* caption : band->findChildren<QLabel*>()) {
        Bold(caption);
        TextColour(caption, Caption());
    }
    for (QPushButton* b : buttons)
        FlatButton(b);
}
}  // namespace PpkbLook
