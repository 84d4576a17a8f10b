#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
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
