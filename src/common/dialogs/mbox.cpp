/*
 * Shows a modal message box that paints its own title strip, buttons, frame and icons from one of
 * ten colour styles. setup() loads the colours, texts, picture and button places and clears the
 * last answer, so it has to run before each showing. The strip and the buttons do not paint
 * themselves: eventFilter takes their paint and mouse events and draws them from m_colours. A
 * finished click or an Enter stores a button index in m_answer and then accepts the dialog. Until
 * that index is set, closeEvent refuses to close the box.
 */
#include "common/dialogs/mbox.h"
#include "ui_mbox.h"

#include "common/dialogs/openwindow.h"

#include <QMdiSubWindow>

#include "common/dialogs/dialogseam.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QtMath>

#include <cmath>

namespace {
// The colours of one style as red, green, blue triples; first and last are the two ends of the
// gradient. The rows of kStyles are filled by position, so the fields must keep this order.
struct StyleRow
{
    int bg[3], first[3], last[3], caption[3], prompt[3], light[3], shadow[3];
};

// The style number is the index here. A further row also needs the upper bound in MBox::colours
// raised, which now turns away anything past 9.
const StyleRow kStyles[10] = {
    {{192, 192, 192}, {128, 128, 128}, {128, 128, 128}, {255, 255, 255}, {0, 0, 0}, {224, 224, 224}, {96, 96, 96}},
    {{192, 192, 160}, {160, 160, 128}, {96, 96, 64}, {240, 240, 192}, {15, 15, 63}, {208, 208, 176}, {128, 128, 96}},
    {{160, 192, 128}, {128, 160, 96}, {32, 64, 0}, {192, 240, 128}, {64, 16, 96}, {176, 208, 144}, {96, 96, 64}},
    {{224, 96, 32}, {208, 96, 64}, {64, 0, 0}, {240, 160, 64}, {32, 48, 16}, {208, 144, 112}, {64, 32, 16}},
    {{160, 160, 224}, {240, 240, 240}, {96, 96, 128}, {64, 64, 128}, {0, 48, 64}, {128, 128, 240}, {64, 32, 128}},
    {{160, 144, 160}, {160, 144, 160}, {64, 0, 64}, {192, 192, 192}, {16, 64, 96}, {144, 128, 144}, {64, 32, 64}},
    {{240, 192, 192}, {208, 160, 160}, {128, 112, 112}, {128, 32, 32}, {64, 0, 0}, {240, 192, 192}, {160, 128, 128}},
    {{239, 239, 255}, {48, 0, 32}, {112, 112, 240}, {0, 255, 255}, {80, 80, 208}, {80, 80, 208}, {32, 32, 128}},
    {{224, 224, 96}, {240, 240, 128}, {160, 160, 32}, {0, 96, 32}, {64, 96, 16}, {255, 255, 128}, {128, 128, 32}},
    {{160, 96, 16}, {240, 160, 96}, {128, 48, 32}, {160, 240, 32}, {64, 224, 16}, {240, 128, 32}, {128, 64, 16}},
};

// Takes the array by reference, so a triple of any other length fails to compile.
QColor rgb(const int (&c)[3]) { return QColor(c[0], c[1], c[2]); }

// Changes the text role alone in a copy of the label's palette, so its other colours stay as they
// were.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// A grey speech bubble with a sign in it (questions and information).
void drawBubble(QPainter& p, const QString& sign, const QColor& signColour)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2, 2, 28, 21), 9, 9);
    QPainterPath tail;
    tail.moveTo(9, 20);
    tail.lineTo(6, 30);
    tail.lineTo(16, 21);
    tail.closeSubpath();
    // Joined into one outline, so that no line is drawn across the bubble where the tail meets it.
    bubble = bubble.united(tail);
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    QLinearGradient g(0, 2, 0, 24);
    g.setColorAt(0, QColor(245, 245, 245));
    g.setColorAt(1, QColor(180, 180, 180));
    p.setBrush(g);
    p.drawPath(bubble);
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(signColour);
    // Centred in the rectangle of the bubble's body; the tail does not pull the sign down.
    p.drawText(QRectF(2, 2, 28, 21), Qt::AlignCenter, sign);
}

void drawNoEntry(QPainter& p)
{
    p.setPen(QPen(QColor(120, 0, 0), 1));
    // The light centre lies up and left of the disc's own centre (16, 16), which makes it look
    // round.
    QRadialGradient g(QPointF(13, 12), 16);
    g.setColorAt(0, QColor(255, 90, 90));
    g.setColorAt(1, QColor(190, 0, 0));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 13.5, 18, 5));
}

// A red twelve-pointed star with a yellow exclamation mark.
void drawStarburst(QPainter& p)
{
    QPolygonF star;
    const int points = 12;
    // Corners alternate between the outer and the inner radius, 15 degrees apart: i = 0 is the top
    // point at (16, 0.5), i = 1 a notch at radius 10.5, and so on through 24 corners.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? 15.5 : 10.5;
        const double a = M_PI * i / points - M_PI / 2;
        star << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(130, 0, 0), 1));
    p.setBrush(QColor(220, 20, 20));
    p.drawPolygon(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 0));
    p.drawRoundedRect(QRectF(14, 7, 4, 12), 1.5, 1.5);
    p.drawEllipse(QRectF(14, 21, 4, 4));
}

// The parts are painted from back to front: the diskette comes last and covers the monitor's lower
// right corner and the right end of the keyboard.
void drawComputer(QPainter& p)
{
    // Monitor.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(3, 2, 20, 16));
    p.setBrush(QColor(30, 60, 140));
    p.drawRect(QRectF(5.5, 4.5, 15, 11));
    // Base and keyboard.
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(9, 18, 8, 3));
    p.drawRect(QRectF(2, 22, 22, 7));
    p.setPen(QColor(120, 120, 110));
    for (int x = 4; x < 23; x += 3)
        p.drawLine(QPointF(x, 24.5), QPointF(x + 1.5, 24.5));
    // Diskette.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 60));
    p.drawRect(QRectF(19, 15, 12, 13));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(22, 15, 6, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(21, 22, 8, 6));
}

// Head and shoulders, with x the middle and y the top of the head.
void drawPerson(QPainter& p, double x, double y, const QColor& shirt)
{
    p.setPen(QPen(QColor(60, 40, 20), 0.8));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(x - 2.5, y, 5, 5));
    p.setBrush(shirt);
    // Qt counts angles in sixteenths of a degree, so this is the upper half of a circle, its flat
    // side down at y + 9.5.
    p.drawChord(QRectF(x - 4.5, y + 5, 9, 9), 0, 180 * 16);
}

// The order gives the depth: folder back, the two outer people, the middle one before them, then
// the folder's front. The front starts at y 17 and so hides the flat lower edge of the outer two,
// at 18.5.
void drawFolderPeople(QPainter& p)
{
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(250, 210, 80));
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(11, 8);
    back.lineTo(13, 10);
    back.lineTo(30, 10);
    back.lineTo(30, 28);
    back.lineTo(2, 28);
    back.closeSubpath();
    p.drawPath(back);
    drawPerson(p, 10, 9, QColor(200, 40, 40));
    drawPerson(p, 22, 9, QColor(40, 110, 200));
    drawPerson(p, 16, 7, QColor(40, 150, 60));
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 225, 110));
    p.drawRect(QRectF(2, 17, 28, 11));
}

void drawPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 2, 14, 10));
    QLinearGradient g(0, 11, 0, 25);
    g.setColorAt(0, QColor(210, 210, 210));
    g.setColorAt(1, QColor(130, 130, 130));
    p.setBrush(g);
    // Drawn over the foot of the paper behind it and under the sheet in front, so the paper seems
    // to run through the printer.
    p.drawRoundedRect(QRectF(2, 11, 28, 13), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 21, 16, 9));
    p.setPen(QColor(100, 100, 100));
    p.drawLine(QPointF(10, 24), QPointF(22, 24));
    p.drawLine(QPointF(10, 27), QPointF(19, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 40));
    p.drawEllipse(QRectF(25, 14, 3, 3));
}

void drawSkull(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 240, 225));
    p.drawEllipse(QRectF(5, 2, 22, 20));
    p.drawRoundedRect(QRectF(10, 17, 12, 10), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QRectF(9, 9, 6, 6));
    p.drawEllipse(QRectF(17, 9, 6, 6));
    QPolygonF nose;
    nose << QPointF(16, 15) << QPointF(14, 19) << QPointF(18, 19);
    p.drawPolygon(nose);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    // Four lines between the teeth, at x 12.5, 15, 17.5 and 20, inside the jaw that spans 10 to
    // 22.
    for (double x = 12.5; x < 21; x += 2.5)
        p.drawLine(QPointF(x, 22), QPointF(x, 27));
}

void drawWasteBin(QPainter& p)
{
    p.setPen(QPen(QColor(50, 50, 60), 1));
    // The gradient runs from left to right with its lightest part in the middle, which makes the
    // bin look round.
    QLinearGradient g(6, 0, 26, 0);
    g.setColorAt(0, QColor(150, 160, 170));
    g.setColorAt(0.5, QColor(225, 230, 235));
    g.setColorAt(1, QColor(130, 140, 150));
    p.setBrush(g);
    QPolygonF body;
    body << QPointF(6, 8) << QPointF(26, 8) << QPointF(23.5, 30) << QPointF(8.5, 30);
    p.drawPolygon(body);
    p.drawRoundedRect(QRectF(4, 4, 24, 4), 1.5, 1.5);
    p.drawRect(QRectF(13, 2, 6, 2));
    for (double x = 11; x < 22; x += 3.5)
        p.drawLine(QPointF(x, 11), QPointF(x, 27));
}
}

MBox::MBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::MBox>())
{
    ui->setupUi(this);
    // Without a frame there is no system title bar; the box draws its own strip and border
    // instead.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    m_buttons = {ui->But1_0, ui->But1_1, ui->But1_2};
    m_captions = {ui->Label1_0, ui->Label1_1, ui->Label1_2};
    // The message box's bold "MS Sans Serif" 8.25. Liberation Sans (Arial's widths)
    // stands in for it: the fallback sans is wider and the prompt, cut at 78
    // pixels, would lose lines.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    // The filter paints the strip; without it Pic1 would show no gradient.
    ui->Pic1->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        m_buttons[i]->installEventFilter(this);
        // A press on a caption is a press on its button.
        m_captions[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Gives the places a value from the form's layout until setup() works them out.
        m_lefts[i] = m_buttons[i]->x();
    }
    // Labels paint no background of their own, so the strip and the window
    // show through them.
    for (QLabel* l : {ui->Label2, ui->Label3})
        l->setAutoFillBackground(false);
    // A valid set of colours for any painting that comes before setup().
    m_colours = colours(1);
}

MBox::~MBox() = default;

MBox::Colours MBox::colours(int style)
{
    // An unknown style is no error: it gets a plain background with everything else black, and
    // kStyles is not read out of bounds.
    if (style < 0 || style > 9) {
        const QColor black(0, 0, 0);
        return {QColor(192, 192, 160), black, black, black, black, black, black};
    }
    const StyleRow& s = kStyles[style];
    return {rgb(s.bg), rgb(s.first), rgb(s.last), rgb(s.caption), rgb(s.prompt), rgb(s.light), rgb(s.shadow)};
}

// The gradient colour of one row, used for the strip and the buttons alike. In style 1 red goes
// from 160 to 96, a step of 64 / 17 = 3.76: row 1 gives 156, row 17 gives 96.
QColor MBox::gradientRow(const Colours& c, int row)
{
    // Running values from the first row, less a step of (first - last) / 17 a row.
    auto channel = [row](int first, int last) {
        double v = first;
        const double step = double(first - last) / double(kStripHeight - 1);
        for (int i = 0; i < row; ++i)
            v -= step;
        // Rounded only once, after the steps, so rounding errors do not add up. Rows past the
        // strip's last go on beyond the last colour, and the clamp keeps those values valid.
        return qBound(0, int(std::lround(v)), 255);
    };
    return QColor(channel(c.gradientFirst.red(), c.gradientLast.red()),
                  channel(c.gradientFirst.green(), c.gradientLast.green()),
                  channel(c.gradientFirst.blue(), c.gradientLast.blue()));
}

// Left edges that centre the group of buttons; -1 marks a button that is not used. With a box 200
// wide and buttons of 50, three stand at 19, 75 and 131, two at 44 and 106, one at 75. A third
// caption counts only when the second is filled too.
std::array<double, 3> MBox::buttonLefts(const QStringList& captions)
{
    const double w = kWidth;
    const double bw = kButtonWidth;
    const bool one = captions.size() > 1 && !captions[1].isEmpty();
    const bool two = captions.size() > 2 && !captions[2].isEmpty();
    if (one && two)
        return {w / 2 - bw / 2 - bw - 6, w / 2 - bw / 2, w / 2 + bw / 2 + 6};
    if (one)
        return {w / 2 - bw - 6, w / 2 + 6, -1};
    return {w / 2 - bw / 2, -1, -1};
}

// Paints the picture for icons 1 to 9; any other number gives a null pixmap, which leaves the
// image empty.
QPixmap MBox::picture(int icon)
{
    if (icon < 1 || icon > 9)
        return QPixmap();
    QPixmap pm(32, 32);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case 1: drawBubble(p, QStringLiteral("?"), QColor(0, 0, 160)); break;
    case 2: drawBubble(p, QStringLiteral("i"), QColor(0, 0, 160)); break;
    case 3: drawNoEntry(p); break;
    case 4: drawStarburst(p); break;
    case 5: drawComputer(p); break;
    case 6: drawFolderPeople(p); break;
    case 7: drawPrinter(p); break;
    case 8: drawSkull(p); break;
    default: drawWasteBin(p); break;
    }
    return pm;
}

// Keeps the exact left edge and moves the widget to the whole pixel below it. Since the fraction
// is kept, the shift by 1 on a press and back on the release ends exactly where it began.
void MBox::placeButton(int index, double left, int top)
{
    m_lefts[index] = left;
    m_buttons[index]->move(int(std::floor(left)), top);
}

void MBox::setup(const QString& prompt, int style, int buttons, int icon, const QString& title)
{
    m_colours = colours(style);
    // -1 stands for no button held and no answer yet. An answer left from an earlier showing would
    // let the box close unanswered and make Enter do nothing.
    m_pressed = -1;
    m_answer = -1;
    // Set back on every call, so another default button has to be chosen after setup(), not
    // before.
    m_default = kDefaultButton;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_colours.background);
    setPalette(pal);
    setAutoFillBackground(true);
    for (QLabel* l : m_captions)
        setTextColour(l, m_colours.caption);
    setTextColour(ui->Label3, m_colours.caption);
    setTextColour(ui->Label2, m_colours.prompt);

    ui->Label3->move(3, 2);
    ui->Pic1->setGeometry(3, 3, kWidth - 6, kStripHeight);
    ui->Label2->clear();
    ui->Label2->setGeometry(9, 27, kPromptWidth, 16);

    // Captions of the chosen set; an unknown set gives one empty caption.
    const QStringList captions = MBoxButtonCaptions(buttons);
    for (int i = 0; i < 3; ++i) {
        m_captions[i]->move(0, 2);
        m_captions[i]->setText(i < captions.size() ? captions[i] : QString());
    }
    // Hidden first because an earlier call may have shown them. Button 0 has a place in every
    // layout and is never hidden here.
    m_buttons[1]->hide();
    m_buttons[2]->hide();
    const std::array<double, 3> lefts = buttonLefts(captions);
    for (int i = 0; i < 3; ++i) {
        if (lefts[i] < 0)
            continue;
        placeButton(i, lefts[i], kButtonTop);
        m_buttons[i]->show();
    }

    ui->Image1->setPixmap(picture(icon));

    // The text has to be in the label before its height is measured.
    ui->Label2->setText(prompt);
    // A label that does not wrap reports no height for a width; its size hint is used then.
    int h = ui->Label2->heightForWidth(kPromptWidth);
    if (h <= 0)
        h = ui->Label2->sizeHint().height();
    // A longer prompt is cut at the bottom, so it cannot grow over the rest of the box.
    h = qMin(h, kPromptMaxHeight);
    // Centred around row 68, whatever its height.
    const double top = kHeight / 2.0 - h / 2.0 - 5;
    // A prompt 27 pixels high, for example, starts at 68 - 13.5 = 54.5, floored to 54.
    ui->Label2->setGeometry(9, int(std::floor(top)), kPromptWidth, h);

    ui->Label3->setText(title);
    update();
}

// The index of a watched button, or -1 for anything else, which eventFilter hands on to QDialog.
int MBox::buttonIndex(QObject* watched) const
{
    for (int i = 0; i < 3; ++i)
        if (watched == m_buttons[i])
            return i;
    return -1;
}

void MBox::paintStrip(QWidget* strip)
{
    QPainter p(strip);
    for (int row = 0; row < kStripHeight; ++row) {
        p.setPen(gradientRow(m_colours, row));
        p.drawLine(0, row, strip->width() - 1, row);
    }
}

// Draws the whole button face, since the filter keeps the widget's own painting from running.
// m_pressed must already be up to date when the repaint is asked for.
void MBox::paintButton(QWidget* button, int index)
{
    QPainter p(button);
    const int w = button->width();
    const int h = button->height();
    for (int row = 0; row < h; ++row) {
        p.setPen(gradientRow(m_colours, row));
        p.drawLine(0, row, w - 1, row);
    }
    // Raised: light outline, shadow bottom and right; pressed: the edges swapped.
    const bool pressed = index == m_pressed;
    const QColor outline = pressed ? m_colours.shadow : m_colours.light;
    const QColor edge = pressed ? m_colours.light : m_colours.shadow;
    p.setPen(outline);
    p.drawRect(0, 0, w - 1, h - 1);
    // Drawn after the outline, so these two lines replace its bottom and right sides.
    p.setPen(edge);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}

bool MBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Pic1 && event->type() == QEvent::Paint) {
        paintStrip(ui->Pic1);
        // Stops the event here; the widget's own painting would otherwise go over the gradient.
        return true;
    }
    const int index = buttonIndex(watched);
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        paintButton(m_buttons[index], index);
        return true;
    case QEvent::MouseButtonPress:
    // The second press of a quick double click arrives as this event, not as a press; without it
    // that click would be lost.
    case QEvent::MouseButtonDblClick:
        // One button is held at a time; a further press before the release changes nothing.
        if (m_pressed < 0) {
            m_pressed = index;
            placeButton(index, m_lefts[index] + 1, kButtonTop + 1);
            m_buttons[index]->update();
        }
        return true;
    case QEvent::MouseButtonRelease:
        // The release reaches the button that took the press, wherever the
        // pointer is now.
        if (m_pressed == index) {
            // Cleared before the repaint, so the button is drawn raised again. The repaint is
            // immediate because accept() hides the box right after, and the answer is stored
            // before it.
            m_pressed = -1;
            placeButton(index, m_lefts[index] - 1, kButtonTop);
            m_buttons[index]->repaint();
            m_answer = index;
            accept();
        }
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void MBox::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(m_colours.light);
    // A drawn rectangle reaches one pixel past its width and height, hence the - 1; the second one
    // lies a pixel further in, and the strip starts at 3, clear of both.
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.setPen(m_colours.shadow);
    p.drawRect(1, 1, width() - 3, height() - 3);
}

void MBox::keyPressEvent(QKeyEvent* event)
{
    // A click answers this box; Enter answers with its default button (the
    // one the question names). Escape and every other key do nothing.
    event->accept();
    // The main Enter key and the one on the keypad have different codes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An index outside the button array falls back to the usual default.
    const int answer = m_default >= 0 && m_default < int(m_buttons.size()) ? m_default : kDefaultButton;
    // A repeat from an Enter still held down from the window before does not answer, nor does
    // Enter while the mouse holds a button or once an answer is set. A default button that this
    // set of captions does not show is not pressed either.
    if (enter && !event->isAutoRepeat() && m_pressed < 0 && m_answer < 0 && m_buttons[answer]->isVisible()) {
        m_answer = answer;
        accept();
    }
}

// A close asked for by the system, such as Alt+F4, is refused until a button has been chosen.
void MBox::closeEvent(QCloseEvent* event)
{
    if (m_answer < 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void MBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, the one of the window that asks when there is one.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* s = owner && owner->screen() ? owner->screen() : screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (s) {
        // The screen's geometry is in desktop coordinates, so this also holds on a second screen.
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
    }
}
