/*
 * Steps through one kind of calculation note and writes the current record into the boxes of the
 * derived window. init() opens the record set and every later move goes through
 * cmdNavigasi_Click(), which redraws with ShowNota(). The derived window decides through
 * viewerBox() where each text goes, so its form must be set up before init() is called.
 */
#include "invoices/calcnotes/calcnoteviewer.h"

#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/settings.h"
#include "invoices/calcnotes/notapuprambu.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CalcNoteViewer::CalcNoteViewer(CalcNote::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {}

void CalcNoteViewer::init(const QList<QPushButton*>& buttons)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Set before the loop, since button() indexes this list by the enum value.
    m_bar = buttons;
    for (CalcNoteButton b : {CalcNoteButton::First, CalcNoteButton::Previous, CalcNoteButton::Next, CalcNoteButton::Last,
                             CalcNoteButton::Print, CalcNoteButton::Close})
        connect(button(b), &QPushButton::clicked, this, [this, b] { cmdNavigasi_Click(b); });
    try {
        mKdagen = LoggedInAgent();
        const CalcNote::Statement st = CalcNote::viewerStatement(m_kind, mKdagen);
        m_rs = Recordset(Database::main(), st.sql, st.binds);
        // Needed for an empty set: the move to the last note below does nothing without a current
        // row, so this call alone puts the boxes in their empty state.
        ShowNota();
        cmdNavigasi_Click(CalcNoteButton::Last);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void CalcNoteViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CalcNoteViewer::onRow() const { return !m_rs.BOF() && !m_rs.EOF_(); }

namespace {
// A null box fails both casts and its text is dropped, which is how a window leaves out fields it
// has no box for.
void setBoxText(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(box))
        label->setText(text);
}
}

QString CalcNoteViewer::shownNota() const
{
    auto* box = qobject_cast<QLineEdit*>(viewerBox(CalcNote::ViewerField::Number, 0));
    return box ? box->text() : QString();
}

void CalcNoteViewer::ShowNota()
{
    Notices lookups;
    // Without a current row an empty record goes in, so the boxes are still written and keep no
    // text from an earlier note.
    const QList<CalcNote::ViewerText> texts = CalcNote::viewerTexts(m_kind, onRow() ? m_rs.record() : QSqlRecord(), lookups);
    ShowNotices(lookups);
    for (const CalcNote::ViewerText& t : texts)
        setBoxText(viewerBox(t.field, t.line), t.text);
    // Runs after the loop, so it has the last word on the currency label.
    if (!onRow() && m_kind == CalcNote::Kind::PUP68)
        setBoxText(viewerBox(CalcNote::ViewerField::Valuta, 0), QStringLiteral("= Rp"));
}

void CalcNoteViewer::cmdNavigasi_Click(CalcNoteButton b)
{
    switch (b) {
    case CalcNoteButton::First:
    case CalcNoteButton::Previous:
    case CalcNoteButton::Next:
    case CalcNoteButton::Last:
        if (onRow()) {
            // The enum value is itself the argument, First 0 to Last 3, so the order of
            // CalcNoteButton must stay in step with Navigate().
            m_rs.Navigate(int(b));
            ShowNota();
        }
        break;
    case CalcNoteButton::Print:
        if (onRow() && !shownNota().trimmed().isEmpty()) {
            try {
                // The note shown, by its number as stored: the box shows it
                // without surrounding blanks.
                NotaPUPRambu::PrintNota(m_kind, m_rs.text(QStringLiteral("nonota")));
            } catch (const KavError& e) {
                ShowErrorMessage(e);
            }
        }
        break;
    case CalcNoteButton::Close:
        close();
        break;
    }
}
