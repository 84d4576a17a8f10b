// Every window the main window opens, opened in the main window at its first
// size: a child window lives in a frame of the main window's MDI area, the
// frame's corner lies inside the area (what reaches past its far edges is
// scrolled to), the frame holds the whole window, no control of the window
// lies outside the page or box that holds it or across the border of a
// frame, and every caption, button and label shows its whole text. The
// manifest window is looked at again on each of its pages, as a page switch
// sizes the window anew. Each window is measured in the program's font and
// in the wider one a machine without it falls back to.
#include "../manifest/manifestfixture.h"
#include "guitest.h"
#include "shownmain.h"
#include "testhome.h"

#include "app/start/appwiring.h"
#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "shell/windowregistry.h"
#include "bayplan/windows/frmdetilbayplan.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/guibackend.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/windows/frmlist.h"
#include "invoices/nota/frmlistnota.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/upload/frmmsg.h"
#include "reports/report.h"
#include "reports/reportlayout.h"
#include "reports/reportpreview.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "reference/companies/frmlistagen.h"
#include "reference/companies/frmlistpbm.h"
#include "reference/places/frmgettambat.h"
#include "reference/places/frmlistpelabuhan.h"
#include "reference/vessels/frmlistkapal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QDebug>
#include <QTest>

namespace {
// Boxes whose longest choice the box itself cannot show: the choice shows
// whole in the box's open list. "window.box".
const QStringList kLongChoices = {
    // The pos groups of a manifest, named in full ("01I - D - Barang Import
    // untuk diselesaikan di KPBC setempat") beside the search boxes.
    QStringLiteral("frmListmanifDtl.cboKdGrup"),
};

// A control the window's own layout placed: named, not one of Qt's inner parts.
bool isControl(const QWidget* w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Scrolled content and the inner parts of compound controls are placed by
// their owners, not by the window.
bool placedByOwner(const QWidget* c)
{
    const QWidget* p = c->parentWidget();
    if (!p)
        return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
        return true;
    for (const QWidget* o = p; o; o = o->parentWidget())
        if (qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o))
            return true;
    return false;
}

// The visible controls of a window that reach outside their page or box.
QStringList outside(QWidget* window)
{
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!isControl(c) || !c->isVisibleTo(window) || placedByOwner(c) || c->isWindow())
            continue;
        const QRect holder = c->parentWidget()->rect();
        // A pixel or two of a border drawn over the edge is no harm.
        if (!holder.adjusted(-2, -2, 2, 2).contains(c->geometry()))
            out << QStringLiteral("%1 at %2,%3 %4x%5 in %6 of %7x%8")
                       .arg(c->objectName()).arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                       .arg(c->parentWidget()->objectName()).arg(holder.width()).arg(holder.height());
    }
    return out;
}

// A frame a window draws around controls: a group box, or a plain frame with
// a border (the panels that stand behind their rows in the windows whose
// controls are laid over the frame rather than into it).
bool isFrame(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    const auto* f = qobject_cast<const QFrame*>(w);
    if (!f || qstrcmp(w->metaObject()->className(), "QFrame") != 0)
        return false;
    const QFrame::Shape shape = f->frameShape();
    return shape != QFrame::NoFrame && shape != QFrame::HLine && shape != QFrame::VLine;
}

// The inside of a frame's border, in the frame's own coordinates.
QRect insideBorder(const QWidget* frame)
{
    if (const auto* box = qobject_cast<const QGroupBox*>(frame)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect border = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        return border.adjusted(1, 1, -1, -1);
    }
    return static_cast<const QFrame*>(frame)->contentsRect();
}

QString placeText(const QWidget* c)
{
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(c->objectName()).arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height());
}

// The visible controls that cross the border of a frame: a control inside a
// group box or a bordered panel reaching over its border, and a control laid
// over a frame of its own level that lies partly in it and partly out.
QStringList acrossBorders(QWidget* window)
{
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!isControl(c) || !c->isVisibleTo(window) || placedByOwner(c) || c->isWindow())
            continue;
        QWidget* parent = c->parentWidget();
        if (isFrame(parent) && !insideBorder(parent).contains(c->geometry()))
            out << placeText(c) + QStringLiteral(" across the border of ") + parent->objectName();
        for (QObject* o : parent->children()) {
            auto* frame = qobject_cast<QWidget*>(o);
            if (!frame || frame == c || !isFrame(frame) || !frame->isVisibleTo(window))
                continue;
            const QRect inner = insideBorder(frame).translated(frame->pos());
            if (c->geometry().intersects(frame->geometry()) && !inner.contains(c->geometry())
                && !c->geometry().contains(frame->geometry()))
                out << placeText(c) + QStringLiteral(" across the border of ") + frame->objectName();
        }
    }
    return out;
}

// The headings of a list and the cells of its first rows whose text its
// column cuts.
QStringList cellsCut(QAbstractItemView* view)
{
    QStringList out;
    const QAbstractItemModel* model = view->model();
    QHeaderView* header = nullptr;
    if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    else if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    if (!model || !header)
        return out;
    // The headings: each column shows its whole caption (the last column
    // runs on to the list's edge and beyond). A list whose own heading is
    // hidden has its captions on a band over it, laid over its columns:
    // every column lies in the list's view, none behind its scroll bar
    // (where the list shows its heading, a column that its values make wide
    // is scrolled to with its caption).
    // What the header itself asks for a caption: its text, the style's
    // margins and, on a list that sorts, the sort mark.
    const int inView = view->viewport()->width();
    const QFontMetrics fm(view->font());
    // A cell's text stands between margins of a few pixels.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString caption = model->headerData(column, Qt::Horizontal).toString();
        const int need = header->isHidden() ? 0 : header->sectionSizeHint(column);
        const bool last = header->visualIndex(column) == header->count() - 1;
        if (!header->isHidden() && !last && !caption.isEmpty() && need > header->sectionSize(column))
            out << QStringLiteral("%1 heading %2 \"%3\" needs %4 pixels, has %5")
                       .arg(view->objectName()).arg(column).arg(caption).arg(need).arg(header->sectionSize(column));
        // A list without its own heading (a band's captions stand over it)
        // shows at least the widest of its first cells of the column.
        int shown = qMin(need, header->sectionSize(column));
        if (header->isHidden() || last)
            for (int row = 0; row < qMin(model->rowCount(), 20); ++row)
                shown = qMax(shown, qMin(header->sectionSize(column),
                                         fm.horizontalAdvance(model->index(row, column).data().toString()) + margins));
        const int right = header->sectionPosition(column) + qMax(shown, 1);
        if (header->isHidden() && right > inView)
            out << QStringLiteral("%1 column %2 \"%3\" out of view: reaches %4 pixels, the list shows %5")
                       .arg(view->objectName()).arg(column).arg(caption).arg(right).arg(inView);
    }
    for (int row = 0; row < qMin(model->rowCount(), 20); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            // The last column runs on to the list's edge and beyond.
            if (header->isSectionHidden(column) || header->visualIndex(column) == header->count() - 1)
                continue;
            const QString text = model->index(row, column).data().toString();
            const int need = fm.horizontalAdvance(text) + margins;
            if (!text.isEmpty() && need > header->sectionSize(column))
                out << QStringLiteral("%1 row %2 column %3 \"%4\" needs %5 pixels, has %6")
                           .arg(view->objectName()).arg(row).arg(column).arg(text).arg(need)
                           .arg(header->sectionSize(column));
        }
    return out;
}

// Where a label draws its text, in its parent's coordinates.
QRect drawnText(const QLabel* label)
{
    const QString text = label->text();
    const QFontMetrics fm(label->font());
    QSize size(0, fm.height() * int(text.count(u'\n') + 1));
    for (const QString& line : text.split(u'\n'))
        size.setWidth(qMax(size.width(), fm.horizontalAdvance(line)));
    const int m = label->margin();
    const QRect inside = label->contentsRect().adjusted(m, m, -m, -m);
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inside).translated(label->pos());
}

bool plainLabel(const QLabel* label)
{
    return !label->wordWrap() && !Qt::mightBeRichText(label->text()) && label->frameShape() == QFrame::NoFrame;
}

// The controls that run into another control beside them: a label's text,
// drawn where its alignment puts it, over its neighbour ("Berat Container
// (KGM)" under its box, a caption over its colon), and a control laid over
// another one (a button over a list).
QStringList overNeighbours(QWidget* window)
{
    QStringList out;
    auto shown = [window](const QWidget* w) {
        return isControl(w) && w->isVisibleTo(window) && !placedByOwner(w) && !w->isWindow() && !isFrame(w);
    };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!shown(c))
            continue;
        auto* label = qobject_cast<QLabel*>(c);
        if (label && (label->text().isEmpty() || !plainLabel(label)))
            continue;
        // Borders drawn over each other are no harm: rows and buttons a
        // pixel or two apart may touch.
        const QRect mine = label ? drawnText(label) : c->geometry().adjusted(1, 2, -1, -2);
        for (QObject* o : c->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == c || !shown(other))
                continue;
            if (auto* line = qobject_cast<QFrame*>(other);
                line && (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine))
                continue;
            QRect theirs = other->geometry().adjusted(0, 2, 0, -2);
            if (auto* l = qobject_cast<QLabel*>(other); l && plainLabel(l)) {
                // A plain label is only its text; a label runs into it, a
                // control over it is the label's fault, found from its side.
                if (l->text().isEmpty() || !label)
                    continue;
                theirs = drawnText(l);
            } else if (!label && o < c) {
                // Two controls over each other: said once.
                continue;
            }
            if (mine.intersects(theirs))
                out << QStringLiteral("%1%2 runs into %3")
                           .arg(c->objectName(), label ? QStringLiteral(" \"%1\"").arg(label->text()) : QString(),
                                other->objectName());
        }
    }
    return out;
}

// The visible controls whose own text does not fit them: captions, buttons,
// check and option boxes, group box titles, and what the window wrote into
// its labels.
QStringList textsCut(QWidget* window)
{
    QStringList out;
    auto cut = [&out](const QWidget* c, const QString& text, int need, int room) {
        out << QStringLiteral("%1 \"%2\" needs %3 pixels, has %4").arg(c->objectName(), text).arg(need).arg(room);
    };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!isControl(c) || !c->isVisibleTo(window) || placedByOwner(c))
            continue;
        const QFontMetrics fm(c->font());
        if (auto* label = qobject_cast<QLabel*>(c)) {
            const QString text = label->text();
            if (text.isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText)
                continue;
            if (label->wordWrap()) {
                const int need = label->heightForWidth(label->width());
                if (need > label->height() + 1)
                    out << QStringLiteral("%1 \"%2\" needs %3 pixels of height, has %4")
                               .arg(label->objectName(), text).arg(need).arg(label->height());
                continue;
            }
            const int need = label->sizeHint().width();
            if (need > label->width())
                cut(label, text, need, label->width());
        } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
            if (!check->text().isEmpty() && check->sizeHint().width() > check->width())
                cut(check, check->text(), check->sizeHint().width(), check->width());
        } else if (auto* option = qobject_cast<QRadioButton*>(c)) {
            if (!option->text().isEmpty() && option->sizeHint().width() > option->width())
                cut(option, option->text(), option->sizeHint().width(), option->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
            const QString text = QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (text.isEmpty())
                continue;
            int need = fm.horizontalAdvance(text) + 6;
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            if (need > button->width())
                cut(button, button->text(), need, button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(c)) {
            if (!box->title().isEmpty() && box->minimumSizeHint().width() > box->width())
                cut(box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(c);
                   combo && !kLongChoices.contains(window->objectName() + u'.' + combo->objectName())) {
            // What the box holds when the window opens: a path, a kind.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            // The test's program folder has a random name (QTemporaryDir's six
            // letters, a "W" twice as wide as an "a"): measured with plain
            // letters in their place, so the result does not depend on the draw.
            QString shown = combo->currentText();
            shown.replace(QRegularExpression(QStringLiteral("(test_window_fit-)[A-Za-z0-9]{6}")), QStringLiteral("\\1aaaaaa"));
            const int need = fm.horizontalAdvance(shown) + 4;
            if (!combo->currentText().isEmpty() && need > room)
                cut(combo, combo->currentText(), need, room);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(c)) {
            out << cellsCut(view);
        }
    }
    return out;
}

// Where a caption's text is drawn, in its own coordinates: a plain label's
// text where its alignment puts it, any other control its whole face.
QRect captionRect(const QWidget* c)
{
    if (const auto* label = qobject_cast<const QLabel*>(c); label && plainLabel(label) && !label->text().isEmpty())
        return drawnText(label).translated(-label->pos());
    return c->rect();
}

bool isCaption(const QWidget* c)
{
    if (const auto* label = qobject_cast<const QLabel*>(c))
        return !label->text().isEmpty() && label->pixmap().isNull();
    if (const auto* button = qobject_cast<const QAbstractButton*>(c))
        return !button->text().isEmpty();
    if (const auto* box = qobject_cast<const QGroupBox*>(c))
        return !box->title().isEmpty();
    return false;
}

// The captions (labels, buttons, check boxes, options, group box titles)
// that a parent, or a parent's parent, cuts: what lies outside the part of
// it that is shown. Content of a scrolled area is scrolled to, so the
// search stops at its view.
QStringList captionsClipped(QWidget* window)
{
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!isControl(c) || !c->isVisibleTo(window) || placedByOwner(c) || c->isWindow() || !isCaption(c))
            continue;
        QRect r = captionRect(c).translated(c->pos());
        for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
            if (!r.isEmpty() && !p->rect().contains(r)) {
                out << placeText(c) + QStringLiteral(" cut by ") + (p->objectName().isEmpty() ? QString::fromLatin1(
                                                                        p->metaObject()->className())
                                                                                                  : p->objectName());
                break;
            }
            if (p == window || p->isWindow())
                break;
            // The content of a scrolled area: scrolled to, not cut.
            if (QWidget* view = p->parentWidget())
                if (auto* area = qobject_cast<const QAbstractScrollArea*>(view->parentWidget());
                    area && area->viewport() == view)
                    break;
            r.translate(p->pos());
        }
    }
    return out;
}

// The labels whose lines of text are higher than the label: the bottom of
// the letters is cut.
QStringList captionsTooLow(QWidget* window)
{
    QStringList out;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!isControl(label) || !label->isVisibleTo(window) || placedByOwner(label) || label->wordWrap()
            || label->text().isEmpty() || Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
            continue;
        const QFontMetrics fm(label->font());
        const int need = fm.height() * int(label->text().count(u'\n') + 1);
        const int m = label->margin();
        const int room = label->contentsRect().height() - 2 * m;
        if (need > room + 1)
            out << QStringLiteral("%1 \"%2\" needs %3 pixels of height, has %4")
                       .arg(label->objectName(), label->text()).arg(need).arg(room);
    }
    return out;
}

// Content of a scrolled area, scrolled to rather than cut.
bool scrolled(const QWidget* c, const QWidget* window)
{
    for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

// The visible controls of a window that reach past the part of the window
// that shows: its own rectangle, inside its frame for a child window, and a
// window of its own whose frame reaches past the screen's free area.
QStringList beyondVisibleArea(QWidget* window)
{
    QStringList out;
    QRect visible = window->rect();
    if (QMdiSubWindow* frame = ChildFormFrame(window)) {
        const QRect inside = frame->contentsRect();
        visible &= QRect(window->mapFrom(frame, inside.topLeft()), inside.size());
    }
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window) || c->isWindow() || placedByOwner(c) || scrolled(c, window))
            continue;
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        if (!visible.contains(r))
            out << QStringLiteral("%1 (%2) at %3,%4 %5x%6 in %7x%8")
                       .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()))
                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(visible.width()).arg(visible.height());
    }
    if (window->isWindow() && window->screen()) {
        const QRect free = window->screen()->availableGeometry();
        const QRect outer = window->frameGeometry();
        if (!free.contains(outer))
            out << QStringLiteral("window at %1,%2 %3x%4 past the screen's %5x%6")
                       .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())
                       .arg(free.width()).arg(free.height());
    }
    return out;
}

// What is wrong with how an open window shows in the main window, or empty.
QStringList faults(QWidget* w)
{
    QStringList out;
    const bool ownWindow = qobject_cast<QDialog*>(w) || w->windowModality() != Qt::NonModal
                           || (w->windowFlags() & Qt::FramelessWindowHint);
    QMdiSubWindow* frame = ChildFormFrame(w);
    if (!frame && !ownWindow)
        out << QStringLiteral("a window of its own, not a child window of the main window");
    if (frame) {
        if (frame->x() < 0 || frame->y() < 0)
            out << QStringLiteral("frame at %1,%2, above or left of the area").arg(frame->x()).arg(frame->y());
        const QSize inside = frame->contentsRect().size();
        if (inside.width() < w->width() || inside.height() < w->height())
            out << QStringLiteral("window %1x%2 in a frame of %3x%4")
                       .arg(w->width()).arg(w->height()).arg(inside.width()).arg(inside.height());
    }
    for (const QString& c : outside(w))
        out << QStringLiteral("control outside: ") + c;
    for (const QString& c : beyondVisibleArea(w))
        out << QStringLiteral("control cut by the window's edge: ") + c;
    for (const QString& c : acrossBorders(w))
        out << QStringLiteral("control across a border: ") + c;
    for (const QString& c : textsCut(w))
        out << QStringLiteral("text cut: ") + c;
    for (const QString& c : captionsTooLow(w))
        out << QStringLiteral("text cut: ") + c;
    for (const QString& c : captionsClipped(w))
        out << QStringLiteral("caption cut: ") + c;
    for (const QString& c : overNeighbours(w))
        out << QStringLiteral("over a neighbour: ") + c;
    return out;
}

// The windows are measured in the program's font, and in the font a
// machine without it shows the program in (DejaVu Sans, wider): a caption
// cut in either is cut for some clerk.
void addFontRows()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("program font") << QString();
    QTest::newRow("fallback font") << QStringLiteral("DejaVu Sans");
}

void useFont()
{
    QFETCH(QString, family);
    GuiBackend::installProgramFont();
    if (family.isEmpty())
        return;
    QFont font(family);
    font.setPointSizeF(QApplication::font().pointSizeF());
    QApplication::setFont(font);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The lists widen their columns to their rows once shown.
    QTest::qWait(10);
}
}

class TestWindowFit : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyWindowFits_data() { addFontRows(); }
    void everyWindowFits();
    void manifestPosPageFits();
    void gatewayOpensCentred();
    void windowsOpenedFromWindowsFit_data() { addFontRows(); }
    void windowsOpenedFromWindowsFit();
    void referencePickersFit();
    void windowThatGrowsTakesItsFrame();
    void tallWindowPlacedBelowTheBars();
    void fixedWindowsKeepTheirSize();

private:
    std::unique_ptr<TestHome> home;
    mdiMain* main = nullptr;
};

void TestWindowFit::initTestCase()
{
    // The windows are laid out for the program's font: measured in another,
    // every caption would be too wide or too narrow.
    GuiBackend::installProgramFont();
    home = homeOfAgentOne();
    ManifestFixture::addManifests(*home);
    // The longest package kind of the delivered table, and a PPKB ready to
    // send with a number of the longest form.
    home->exec(QStringLiteral("UPDATE tblInManDetil SET jnkemas = 'VR'"));
    home->exec(QStringLiteral("INSERT INTO tblHeaderPPKB (noaju, tgentry, nmkapal, jnsgerak, kdagen, status) "
                              "VALUES ('AG1-000001', '14-12-2026', 'KM CONTOH', 'Kedatangan', 'AG1', '01')"));
    QVERIFY(showMainWindow());
    main = mdiMain::instance();
}

void TestWindowFit::cleanup()
{
    GuiBackend::installProgramFont();
}

void TestWindowFit::everyWindowFits()
{
    useFont();
    WindowRegistry& registry = WindowRegistry::instance();
    QStringList problems;
    // Each menu command opens its window as the user would.
    QStringList commands = MainMenus::commandNames();
    for (const QString& command : commands) {
        const QString name = MainMenus::targetWindow(command);
        if (name.isEmpty())
            continue;
        DialogScript script;
        MainMenus::trigger(main, command);
        settle();
        QPointer<QWidget> w = registry.window(name);
        if (w && w->isVisible()) {
            for (const QString& f : faults(w))
                problems << command + QStringLiteral(" (") + name + QStringLiteral("): ") + f;
            w->close();
        }
        settle();
        if (w)
            delete w.data();
    }
    // The windows no menu command opens (opened from other windows): each
    // as the registry opens it.
    QStringList opened;
    for (const QString& command : commands)
        opened << MainMenus::targetWindow(command);
    for (const QString& name : registry.registeredNames()) {
        if (opened.contains(name))
            continue;
        DialogScript script;
        QPointer<QWidget> w = registry.show(name, true);
        settle();
        if (w && w->isVisible()) {
            for (const QString& f : faults(w))
                problems << name + QStringLiteral(": ") + f;
            w->close();
        }
        settle();
        if (w)
            delete w.data();
    }
    // Every fault on a line of its own: the failure message is cut short.
    for (const QString& p : problems)
        qInfo().noquote() << p;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(problems.size())));
}

void TestWindowFit::manifestPosPageFits()
{
    DialogScript script;
    MainMenus::trigger(main, QStringLiteral("mnuPerekamanInman"));
    settle();
    auto* w = qobject_cast<frmManifest*>(WindowRegistry::instance().window(QStringLiteral("frmManifest")));
    QVERIFY(w);
    w->showManifest(ManifestFixture::kCarA);
    w->ToDetil(QStringLiteral("01I - D"), QString());
    settle();
    QWidget* page = w->widgets().picManifest_1;
    QVERIFY(page && page->isVisible());
    const QStringList f = faults(w);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(u'\n')));
    // The page's own way back to the header.
    QWidget* back = w->widgets().cmdGoToHeaderr;
    QVERIFY(w->rect().contains(QRect(back->mapTo(w, QPoint(0, 0)), back->size())));
    // Back on the header page the window holds the whole page again.
    w->cmdGoToHeaderr_Click();
    settle();
    QWidget* header = w->widgets().picManifest_0;
    QVERIFY(header && header->isVisible());
    const QStringList again = faults(w);
    QVERIFY2(again.isEmpty(), qPrintable(again.join(u'\n')));
    w->close();
    settle();
}

void TestWindowFit::gatewayOpensCentred()
{
    DialogScript script;
    MainMenus::trigger(main, QStringLiteral("mngateWay"));
    settle();
    QWidget* w = WindowRegistry::instance().window(QStringLiteral("frmGateway"));
    QVERIFY(w && w->isVisible());
    QMdiSubWindow* frame = ChildFormFrame(w);
    QVERIFY(frame);
    // Where the placement rule puts a child window: across the middle of
    // the main window, in its upper part.
    const QPoint opened = frame->pos();
    PlaceChildForm(w);
    QCOMPARE(opened, frame->pos());
    QVERIFY(frame->x() > 0);
    w->close();
    settle();
}

void TestWindowFit::windowsOpenedFromWindowsFit()
{
    useFont();
    // The bay plan's cell detail, opened from the bay plan window.
    DialogScript script;
    frmDetilBayplan detail(main);
    detail.show();
    settle();
    const QStringList f = faults(&detail);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(u'\n')));
    detail.close();
    // The windows of their own a window opens: the list of RKSP to make a
    // manifest of, the entries of an upload that failed, a print preview.
    QStringList problems;
    const auto look = [&problems](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        settle();
        for (const QString& c : beyondVisibleArea(w))
            problems << w->windowTitle() + QStringLiteral(": ") + c;
        for (const QString& c : outside(w))
            problems << w->windowTitle() + QStringLiteral(": ") + c;
        w->close();
    };
    {
        frmList list(main);
        list.lstData()->addItem(QStringLiteral("AG1-000001 KM CONTOH"));
        list.setWindowTitle(QStringLiteral("Pilih data RKSP yang akan dibuat Manifestnya."));
        list.cmdCancel()->setVisible(false);
        list.show();
        look(&list);
    }
    {
        QPointer<frm_msg> entries = frm_msg::showEntries({QStringLiteral("Baris 3 : kode kemasan salah")}, QString());
        // Fixed where its controls are placed by hand: no sizing bar under it.
        QVERIFY(entries->minimumSize() == entries->maximumSize());
        DialogScript closing;
        look(entries);
        main->setEnabled(true);
    }
    {
        Report notice(ReportLayout::fromJson(QByteArray(R"({"name": "rptRespon", "title": "Respon BC 1.0",
            "sections": [{ "name": "Detil", "kind": "detail", "height": 400, "controls": [
              { "type": "field", "name": "txtNo", "field": "no", "width": 1000, "height": 240 } ]}]})")));
        notice.setRows({QVariantMap{{"no", 1}}});
        look(ReportPreview::showReport(notice, main));
    }
    for (const QString& p : problems)
        qInfo().noquote() << p;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(problems.size())));
}

// The pickers of the reference data, each over a row whose values are as
// long as their boxes let them be typed: headings and cells shown whole.
void TestWindowFit::referencePickersFit()
{
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdnpwp, npwp) VALUES "
                              "('AGZ', 'PT PELAYARAN NUSANTARA SAMUDERA JAYA BARU', "
                              "'JL. JENDERAL SUDIRMAN KAV. 52-53 JAKARTA SELATAN 1', '4', '317123456789012')"));
    home->exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, flag) "
                              "VALUES ('AG1', 'K999', 'KM SINAR BAHAGIA SAMUDERA NUSANTARA', 'PT PEMILIK KAPAL SAMUDERA', "
                              "123456.78, 345.67, 'ID')"));
    home->exec(QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, mt_awal, mt_akhir) VALUES "
                              "('K999', 'DERMAGA NUSANTARA 123', 12345, 23456)"));
    home->exec(QStringLiteral("INSERT INTO tblPBM (kode, nama) VALUES "
                              "('PBM1234567', 'PT PERUSAHAAN BONGKAR MUAT SAMUDERA NUSANTARA JAYA')"));
    QStringList problems;
    const auto look = [&problems](QObject* window) {
        auto* w = qobject_cast<QWidget*>(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        settle();
        for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>())
            for (const QString& c : cellsCut(view))
                problems << w->windowTitle() + QStringLiteral(": ") + c;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        w->close();
    };
    DialogScript script;
    {
        frmListAgen picker;
        picker.Fill(QString());
        script.act(look);
        picker.ShowModal();
    }
    script.act(look);
    frmListKapal().GetMyShip(QStringLiteral("AG1"));
    script.act(look);
    frmGetTambat().GetTambatan();
    script.act(look);
    frmListPBM().GetMyPBM();
    script.act(look);
    frmListPelabuhan().GetPortCode(QStringLiteral("ALL"));
    for (const QString& p : problems)
        qInfo().noquote() << p;
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(problems.size())));
}

void TestWindowFit::windowThatGrowsTakesItsFrame()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("frmGrowing"), [](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->resize(300, 200);
        return w;
    });
    QWidget* w = registry.show(QStringLiteral("frmGrowing"), true);
    QMdiSubWindow* frame = ChildFormFrame(w);
    QVERIFY(frame);
    // A page of another size: the frame follows it both ways.
    w->resize(500, 400);
    settle();
    QCOMPARE(frame->size(), QSize(500, 400).grownBy(frame->contentsMargins()));
    QCOMPARE(w->size(), QSize(500, 400));
    w->resize(250, 150);
    settle();
    QCOMPARE(frame->size(), QSize(250, 150).grownBy(frame->contentsMargins()));
    // The user's own sizing of the frame sizes the window.
    frame->resize(400, 300);
    settle();
    QCOMPARE(w->size(), frame->contentsRect().size());
    QCOMPARE(frame->size(), QSize(400, 300));
    w->close();
    settle();
}

void TestWindowFit::tallWindowPlacedBelowTheBars()
{
    WindowRegistry& registry = WindowRegistry::instance();
    const QSize big = main->size() + QSize(100, 100);
    registry.registerWindow(QStringLiteral("frmTall"), [big](QWidget* parent) {
        auto* w = new QWidget(parent);
        w->resize(big);
        return w;
    });
    // Centred by the rule, such a window would start above and left of the
    // area, its caption and first row under the main window's bars.
    QWidget* w = registry.show(QStringLiteral("frmTall"), true);
    QMdiSubWindow* frame = ChildFormFrame(w);
    QVERIFY(frame);
    QCOMPARE(frame->pos(), QPoint(0, 0));
    w->close();
    settle();
}

// Windows whose controls are placed by hand: neither they nor their frame
// in the main window can be sized, so no control is left in a corner.
void TestWindowFit::fixedWindowsKeepTheirSize()
{
    QStringList problems;
    const auto fixed = [&problems](QWidget* w, const QString& name) {
        if (!w) {
            problems << name + QStringLiteral(": not opened");
            return;
        }
        if (w->minimumSize() != w->size() || w->maximumSize() != w->size())
            problems << name + QStringLiteral(": the window can be sized");
        if (QMdiSubWindow* frame = ChildFormFrame(w); frame && frame->minimumSize() != frame->maximumSize())
            problems << name + QStringLiteral(": its frame can be sized");
    };
    for (const char* name : {"frmGenBayplanBkr", "frmUnqBayplanBkr", "frmStatusBayplanBkr", "frmPrintBayplanBkr",
                             "frmNota", "frmPrintNota", "frmNotaPUP15", "frmNotaPUP68", "frmNotaRambu",
                             "frmPrintPUP15", "frmPrintPUP68", "frmPrintRambu"}) {
        DialogScript script;
        QPointer<QWidget> w = WindowRegistry::instance().show(QString::fromLatin1(name), true);
        settle();
        fixed(w, QString::fromLatin1(name));
        if (w) {
            w->close();
            settle();
            delete w.data();
        }
    }
    {
        DialogScript script;
        frmListNota list(main);
        fixed(&list, QStringLiteral("frmListNota"));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
