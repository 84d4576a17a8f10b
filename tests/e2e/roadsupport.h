#pragma once
// What the road tests do as a user does it: type into a box and leave it,
// press a button, choose a menu item or a key of the main window's editing
// toolbar, and read back what a list shows. Every modal question goes
// through the dialog seam the test opened.
#include "guitest.h"

#include "shell/mainmenus.h"
#include "app/start/mdimain.h"
#include "app/start/ui_mdimain.h"
#include "app/start/frmregistrasi.h"
#include "app/start/ui_frmregistrasi.h"
#include "shell/editmode.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/openwindow.h"
#include "arrival/jksp/frmjksp.h"
#include "ppkb/entry/frmppkbd.h"
#include "reference/companies/frmpartner.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/ui_frmrksp.h"
#include "reference/vessels/frmkapal.h"
#include "reference/vessels/ui_frmkapal.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

#include <type_traits>

namespace RoadSupport {

// Leaves a box as Tab leaves it.
inline void leave(QWidget* b)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b, &out);
    QCoreApplication::processEvents();
}

// Typed into a box of a window's form (widgets()), then the box is left.
inline void type(QLineEdit* b, const QString& text)
{
    QVERIFY2(!b->isReadOnly() && b->isEnabled(), qPrintable(b->objectName()));
    b->setFocus();
    b->clear();
    QTest::keyClicks(b, text);
    leave(b);
}

// A box of several lines (remarks) is typed the same way.
inline void type(QPlainTextEdit* m, const QString& text)
{
    QVERIFY2(!m->isReadOnly() && m->isEnabled(), qPrintable(m->objectName()));
    m->setFocus();
    m->clear();
    QTest::keyClicks(m, text);
    leave(m);
}


// The buttons of a window's own bar (cmdNavigasi_0 ...) by name: the ones
// every document entry window has (EntryButton), a window's own after
// "Batal" (JkspButton, PpkbButton), and the business partner window's
// shorter bar (PartnerButton).

template <typename Button>
    requires std::is_enum_v<Button>
inline QPushButton* nav(QWidget* w, Button b)
{
    return GuiTest::child<QPushButton>(w, QStringLiteral("cmdNavigasi_%1").arg(int(b)));
}

// The text a box, label or combo box of a window shows.
inline QString shownText(const QLineEdit* b) { return b->text(); }
inline QString shownText(const QLabel* l) { return l->text(); }
inline QString shownText(const QComboBox* c) { return c->currentText(); }

// A button is pressed as the user presses it: only a shown, enabled one can be.
inline void click(QAbstractButton* b)
{
    QVERIFY2(b->isVisibleTo(b->window()), qPrintable(b->objectName()));
    QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    b->click();
}

// The company identity window of a fresh installation, filled in as its clerk
// does (the same NPWP, address and numbers on every road), then "&Simpan".
inline void fillIdentity(QWidget* first, const QString& code, const QString& name, const QString& office,
                         const QString& registration)
{
    auto* w = qobject_cast<frmRegistrasi*>(first);
    QVERIFY(w);
    const Ui::frmRegistrasi& ui = w->widgets();
    ui.cboIdentitas->setEditText(QStringLiteral("0-NPWP (12 digit)"));
    type(ui.txtIdentitas, QStringLiteral("01.234.567.8-901"));
    type(ui.txtCode, code);
    type(ui.txtName, name);
    type(ui.txtAddress, QStringLiteral("jl pelabuhan 1"));
    type(ui.txtNotelp, QStringLiteral("021-4300"));
    type(ui.txtNofax, QStringLiteral("021-4301"));
    type(ui.txtAccount, QStringLiteral("ACC1"));
    type(ui.txtPemberitahu, QStringLiteral("budi"));
    type(ui.txtEdinumber, QStringLiteral("edi001"));
    type(ui.txtKdkantor, office);
    type(ui.txtRegistrasi, registration);
    type(ui.txtKota, QStringLiteral("jakarta"));
    click(ui.cmdSimpan);
}


// The ship every road uses, typed into Master Kapal after "Tambah" as its
// clerk does (lower case where the window upper-cases), before "Simpan".
inline void typeRoadShip(frmKapal* w)
{
    const Ui::frmKapal& ui = w->widgets();
    type(ui.txtRegkapal, QStringLiteral("r001"));
    type(ui.txtNmkapal, QStringLiteral("km samudra"));
    type(ui.txtNamaPem, QStringLiteral("PT SAMUDERA RAYA"));
    type(ui.txtGrtkapal, QStringLiteral("1500"));
    type(ui.txtLoakapal, QStringLiteral("120"));
    type(ui.txtHaluan, QStringLiteral("8"));
    type(ui.txtBuritan, QStringLiteral("9"));
    type(ui.txtDwt, QStringLiteral("2000"));
    ui.cboJnsKapal->setCurrentText(QStringLiteral("1 - Cargo"));
    ui.cboStsKapal->setCurrentText(QStringLiteral("1 - Milik Sendiri"));
    ui.cboJnsPlyr->setCurrentText(QStringLiteral("1 - Luar Negeri"));
    ui.cboStsPlyr->setCurrentText(QStringLiteral("1 - Reguler"));
    type(ui.txtVoyFlag, QStringLiteral("ID"));
}


// The arrival of the road's ship, typed into the RKSP window after its ship
// was chosen: drafts, berth, voyage, ports and times, before "Simpan".
inline void typeRoadArrival(frmRKSP* w)
{
    const Ui::frmRKSP& ui = w->widgets();
    type(ui.txtHaluan, QStringLiteral("7"));
    type(ui.txtBuritan, QStringLiteral("8"));
    type(ui.txtKade, QStringLiteral("K01"));
    type(ui.txtNovoy, QStringLiteral("V001"));
    type(ui.txtPelasal, QStringLiteral("SGSIN"));
    type(ui.txtPelbkr, QStringLiteral("IDTPP"));
    type(ui.txtPelakhir, QStringLiteral("IDTPP"));
    type(ui.txtPelnext, QStringLiteral("IDSUB"));
    type(ui.txtJamtiba, QStringLiteral("10:00"));
    type(ui.txtJamjalan, QStringLiteral("18:00"));
}


// A button of a window's own navigation bar (cmdNavigasi_0 ...).
template <typename Button>
    requires std::is_enum_v<Button>
inline void clickNav(QWidget* w, Button i)
{
    QPushButton* b = nav(w, i);
    QVERIFY(b);
    QVERIFY2(b->isEnabled(), qPrintable(QStringLiteral("cmdNavigasi_%1").arg(int(i))));
    b->click();
}

// F1 released in a box: its lookup opens.
inline void pressF1(QLineEdit* b)
{
    b->setFocus();
    QTest::keyClick(b, Qt::Key_F1);
}


// The window brought to the front, as the user's click on it does; the
// main window's toolbars then act on it.
inline void activate(QWidget* w)
{
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &e);
}

// A click on a label that acts on it (the group labels, the containers label).
inline void clickLabel(QLabel* l)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(l, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(l, &release);
    QCoreApplication::processEvents();
}


// A window of the registry by name, when it is shown.
inline QWidget* registered(const char* window)
{
    QCoreApplication::processEvents();
    QWidget* w = WindowRegistry::instance().window(QString::fromLatin1(window));
    if (!w || !w->isVisible()) {
        qWarning("%s is not shown", window);
        return nullptr;
    }
    return w;
}

inline bool menuItemShown(mdiMain* main, const char* command)
{
    QAction* item = MainMenus::command(main, QString::fromLatin1(command));
    return item && item->isVisible();
}

// A menu item of the main window, as the user chooses it; the window it
// opened, found through the registry.
inline QWidget* openFromMenu(mdiMain* main, const char* command, const char* window)
{
    QAction* item = MainMenus::command(main, QString::fromLatin1(command));
    if (!item || !item->isEnabled() || !item->isVisible()) {
        qWarning("menu item %s is missing, disabled or hidden", command);
        return nullptr;
    }
    MainMenus::trigger(main, QString::fromLatin1(command));
    return registered(window);
}

// A button of the main toolbar by its caption or tooltip, or an item of its
// drop-down menu by caption (item null: the button itself), as the user
// clicks it; the window it opened.
inline QWidget* openFromToolbar(mdiMain* main, const QString& button, const char* item, const char* window)
{
    QToolBar* bar = main->widgets().Toolbar1;
    QAction* b = nullptr;
    for (QAction* a : bar->actions())
        if (a->toolTip() == button || a->text() == button)
            b = a;
    if (!b || !b->isEnabled()) {
        qWarning("toolbar button %s is missing or disabled", qPrintable(button));
        return nullptr;
    }
    if (!item) {
        b->trigger();
        return registered(window);
    }
    QAction* entry = nullptr;
    if (b->menu())
        for (QAction* a : b->menu()->actions())
            if (a->text() == QLatin1String(item))
                entry = a;
    if (!entry || !entry->isEnabled()) {
        qWarning("item %s of %s is missing or disabled", item, qPrintable(button));
        return nullptr;
    }
    entry->trigger();
    return registered(window);
}

// The key a button of the editing toolbar carries in browse and edit mode
// (not the pos split's first button).
inline const char* editingKey(EditingButton which)
{
    switch (which) {
    case EditingButton::New: return "Baru";
    case EditingButton::LoadRksp: return "loadrksp";
    case EditingButton::Edit: return "Ubah";
    case EditingButton::Save: return "Simpan";
    case EditingButton::Cancel: return "Batal";
    case EditingButton::Delete: return "Hapus";
    case EditingButton::FirstSeparator:
    case EditingButton::SecondSeparator: break;
    }
    return "";
}

// A button of the main window's editing toolbar, which carries its usual
// key, pressed as the user presses it: only an enabled, shown button can be.
inline void pressKey(mdiMain* main, EditingButton which)
{
    const char* key = editingKey(which);
    QToolBar* bar = main->widgets().tbEditing;
    QAction* a = EditMode::instance().button(which);
    QVERIFY2(a && bar->actions().contains(a), key);
    QCOMPARE(a->data().toString(), QLatin1String(key));
    QVERIFY2(a->isEnabled() && a->isVisible(), key);
    a->trigger();
    QCoreApplication::processEvents();
}

inline void closeWindow(QWidget* w)
{
    QVERIFY(w->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QStringList texts(const DialogScript& script, DialogRequest::Kind kind)
{
    QStringList out;
    for (const DialogRequest& r : script.shown())
        if (r.kind == kind)
            out << r.prompt;
    return out;
}

// The texts of a list over a model, one "a|b|c" line per row.
inline QStringList rows(QTreeView* list)
{
    QStringList out;
    const QAbstractItemModel* m = list->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(i, c).data().toString();
        out << cells.join(u'|');
    }
    return out;
}

// The texts of a list, one "a|b|c" line per row.
inline QStringList rows(QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

inline QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The lines of a list, a list widget or a list over a model (the paged lists).
inline QStringList lines(QAbstractItemView* view)
{
    if (auto* widget = qobject_cast<QListWidget*>(view))
        return lines(widget);
    QStringList out;
    for (int i = 0; view && view->model() && i < view->model()->rowCount(); ++i)
        out << view->model()->index(i, 0).data().toString();
    return out;
}


// The first line of a list that contains the text; -1 when none does.
inline int lineWith(QAbstractItemView* list, const QString& text)
{
    const QStringList l = lines(list);
    for (int i = 0; i < l.size(); ++i)
        if (l[i].contains(text))
            return i;
    return -1;
}


// Chooses a line of a list as a click does.
inline void chooseLine(QAbstractItemView* view, int row)
{
    QVERIFY(view);
    const QByteArray list = view->objectName().toLatin1();
    if (auto* l = qobject_cast<QListWidget*>(view)) {
        QVERIFY2(row >= 0 && row < l->count(), list.constData());
        l->setCurrentRow(row);
        l->item(row)->setSelected(true);
        Q_EMIT l->itemClicked(l->item(row));
    } else {
        QVERIFY2(view->model() && row >= 0 && row < view->model()->rowCount(), list.constData());
        const QModelIndex index = view->model()->index(row, 0);
        view->setCurrentIndex(index);
        Q_EMIT view->clicked(index);
    }
    QCoreApplication::processEvents();
}


// The first row of a list over a model whose column holds the text; -1 when none does.
inline int rowWith(QTreeView* list, int column, const QString& text)
{
    const QAbstractItemModel* m = list->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, column).data().toString() == text)
            return i;
    return -1;
}

// A shown window of a class: a top-level one or a child window of the main window.
template <typename T>
T* shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (T* t : top->findChildren<T*>())
            if (t->isVisible() && ChildFormFrame(t))
                return t;
    return nullptr;
}

inline QString today(const char* format) { return QDate::currentDate().toString(QString::fromLatin1(format)); }

}  // namespace RoadSupport
