/*
 * Shows lines of text modally, lets the user search and confirm one, and tells registered
 * listeners when the Cancel button is used. The accessors and ShowModal() run Load(), which on its
 * first call sets the title and measures the layout that resizeEvent() later keeps. Find() holds
 * its place between calls in m_lastMatch and takes the caption of cmdGo as the sign that a search
 * is under way. Confirm() leaves the line in Keynya and its row in KeyRow. ListCancelNotice
 * objects enter a shared list when constructed and leave it when destroyed, and Cancel() goes
 * through that list before closing.
 */
#include "common/windows/frmlist.h"
#include "ui_frmlist.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"

#include <QList>

namespace {
QList<ListCancelNotice*>& listeners()
{
    // Built on first use, so a listener constructed during static initialisation already finds the
    // list ready.
    static QList<ListCancelNotice*> all;
    return all;
}
}

ListCancelNotice::ListCancelNotice() { listeners().append(this); }

ListCancelNotice::~ListCancelNotice() { listeners().removeOne(this); }

void ListCancelNotice::notifyAll()
{
    // A window told may close others that listen: each is told only while it exists.
    const QList<ListCancelNotice*> now = listeners();
    // Walks a copy, since ListCancelled() may change the shared list. With A, B and C listed, if
    // A's call destroys B, the check skips B and C is still told; a listener added meanwhile is
    // not.
    for (ListCancelNotice* w : now)
        if (listeners().contains(w))
            w->ListCancelled();
}

frmList::frmList(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmList>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->txtFind->installEventFilter(this);
    ui->lstData->installEventFilter(this);
    // With autoDefault on, Enter could press one of these buttons; here the event filter decides
    // what Enter does in the box and in the list.
    for (QPushButton* b : {ui->cmdGo, ui->cmdOK, ui->cmdCancel})
        b->setAutoDefault(false);
    // An error line longer than the list's width goes on under itself,
    // never cut at the right edge.
    ui->lstKesalahan->setWordWrap(true);
    ui->lstKesalahan->setResizeMode(QListView::Adjust);
    ui->lstKesalahan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ui->cmdGo, &QPushButton::clicked, this, &frmList::Find);
    connect(ui->txtFind, &QLineEdit::textChanged, this, [this] { LimitTextInput(ui->txtFind, true, 50); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmList::Confirm);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmList::Cancel);
}

frmList::~frmList() = default;

void frmList::Load()
{
    // The work is done once per object, so key_jdl and key_tx must be set before the first
    // accessor or ShowModal() call.
    if (m_loaded)
        return;
    m_loaded = true;
    PlaceChildForm(this);
    if (!key_jdl.toString().trimmed().isEmpty())
        setWindowTitle(key_jdl.toString());
    key_jdl = QVariant();
    if (key_tx) {
        ui->Label2->hide();
    } else {
        ui->Label1->show();
        ui->Label2->show();
        ui->txtFind->show();
        ui->cmdGo->show();
    }
    Keynya = QString();
    KeyRow = -1;
    // Measured on the layout as it stands at load: a window 400 wide with a box 300 wide gives
    // 100, so at a width of 500 resizeEvent() makes the box 400. For the buttons the distance runs
    // from their left or top edge, because they move and do not grow.
    m_findRight = width() - ui->txtFind->width();
    m_listRight = width() - ui->lstData->width();
    m_listBottom = height() - ui->lstData->height();
    m_goRight = width() - ui->cmdGo->x();
    m_okRight = width() - ui->cmdOK->x();
    m_okBottom = height() - ui->cmdOK->y();
    m_cancelRight = width() - ui->cmdCancel->x();
    m_cancelBottom = height() - ui->cmdCancel->y();
    m_errorsCaptionBottom = height() - ui->Label3->y();
    m_errorsBottom = height() - ui->lstKesalahan->y();
    m_errorsRight = width() - ui->lstKesalahan->width();
}

QListWidget* frmList::lstData() { Load(); return ui->lstData; }
QListWidget* frmList::lstKesalahan() { Load(); return ui->lstKesalahan; }
QPushButton* frmList::cmdOK() { Load(); return ui->cmdOK; }
QPushButton* frmList::cmdCancel() { Load(); return ui->cmdCancel; }
QLabel* frmList::columnHeader() { Load(); return ui->Label2; }
QLabel* frmList::errorsCaption() { Load(); return ui->Label3; }

void frmList::ShowModal()
{
    Load();
    // Makes the first Find() of this showing start at the top, even if an earlier showing left the
    // caption at "Next".
    ui->cmdGo->setText(QStringLiteral("Go !"));
    DialogSeam::runModal(this, [this] { exec(); });
}

void frmList::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize can arrive before Load() has measured. With every distance still 0, the box would
    // take the full width and the buttons would land outside the window.
    if (!m_loaded)
        return;
    const int w = width();
    const int h = height();
    // A window narrower than the margins leaves the control at its last size, as the new width
    // would be zero or negative.
    if (w - m_findRight > 0)
        ui->txtFind->resize(w - m_findRight, ui->txtFind->height());
    if (w - m_listRight > 0 && h - m_listBottom > 0)
        ui->lstData->resize(w - m_listRight, h - m_listBottom);
    ui->cmdGo->move(w - m_goRight, ui->cmdGo->y());
    ui->cmdOK->move(w - m_okRight, h - m_okBottom);
    ui->cmdCancel->move(w - m_cancelRight, h - m_cancelBottom);
    // The error list's caption never lies over the main list: both follow
    // the bottom edge, as the main list's bottom does.
    ui->Label3->move(ui->Label3->x(), h - m_errorsCaptionBottom);
    if (w - m_errorsRight > 0)
        ui->lstKesalahan->setGeometry(ui->lstKesalahan->x(), h - m_errorsBottom, w - m_errorsRight,
                                      ui->lstKesalahan->height());
}

void frmList::txtFind_GotFocus()
{
    // Entering the box begins a new search. m_lastMatch needs no reset, because Find() reads it
    // only while the caption is "Next".
    ui->cmdGo->setText(QStringLiteral("Go !"));
    if (ui->lstData->count() > 0)
        ui->lstData->setCurrentRow(0);
    m_matchCount = 0;
}

bool frmList::Find()
{
    const QString wanted = ui->txtFind->text();
    if (wanted.trimmed().isEmpty())
        return false;
    int from = 0;
    // The first call searches from row 0 and changes the caption; later ones start just after the
    // last hit. With hits in rows 2 and 5, the calls start at 0, 3 and 6, and the third finds
    // nothing more and reports 2.
    if (ui->cmdGo->text() != QStringLiteral("Next"))
        ui->cmdGo->setText(QStringLiteral("Next"));
    else
        from = m_lastMatch + 1;
    // Both sides are put in capitals, so the search ignores case: "ab" finds "xAb1".
    const QString upper = wanted.toUpper();
    for (int i = from; i < ui->lstData->count(); ++i) {
        if (ui->lstData->item(i)->text().toUpper().contains(upper, Qt::CaseSensitive)) {
            ui->lstData->setCurrentRow(i);
            m_lastMatch = i;
            ++m_matchCount;
            return true;
        }
    }
    // Must stay set through the message and the setFocus() below: either can give the box the
    // focus, and the event filter would take that for a new search, moving the selection to the
    // first row and zeroing the count.
    m_keepSelection = true;
    if (m_matchCount > 0) {
        MsgBox(QStringLiteral("Selesai pencarian dengan ") + u' ' + QString::number(m_matchCount)
                   + QStringLiteral(" data sesuai kriteria."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
    } else {
        MsgBox(QStringLiteral("Maaf, '") + wanted + QStringLiteral("' tidak ditemukan."),
               MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        ui->txtFind->setFocus();
    }
    m_keepSelection = false;
    return false;
}

void frmList::Confirm()
{
    const QListWidgetItem* item = ui->lstData->currentItem();
    // A current item need not be selected; if it is not, the result is empty text and -1. The
    // dialog accepts all the same, so the caller must look at Keynya or KeyRow.
    Keynya = item && item->isSelected() ? item->text() : QString();
    KeyRow = item && item->isSelected() ? ui->lstData->row(item) : -1;
    accept();
}

void frmList::Cancel()
{
    // Ends the add mode of the manifest entry window, whoever opened the list.
    ListCancelNotice::notifyAll();
    // Comes after the notices, so the listeners have been told before exec() returns to the
    // caller.
    reject();
}

void frmList::done(int result)
{
    // accept() and reject() both end here, so key_tx is cleared whichever way the dialog closes.
    key_tx = false;
    QDialog::done(result);
}

bool frmList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->txtFind) {
        if (event->type() == QEvent::FocusIn) {
            // Coming back to the window (from the message of a search) is no
            // new search: the selection stays.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A mouse click or Tab into the box passes this test and starts a new search.
            if (!m_keepSelection && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                txtFind_GotFocus();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // A hit is selected and the focus goes to the list, where
                // Enter chooses; a search that finds nothing says so and
                // keeps the selection and the focus.
                if (Find())
                    ui->lstData->setFocus();
                // Enter is used up whether or not there was a hit, so the dialog does not act on
                // it too.
                return true;
            }
        }
    } else if (watched == ui->lstData && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the list does the same as the OK button, including the empty result when no
            // line is selected.
            Confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
