/*
 * Builds the main window's three tool bars and passes clicks on them to menu commands, the edit
 * dispatch or the navigation dispatch. A button is known by its 1-based place on its bar,
 * separators included, and that number is also its enum value, so the tables, the enums and the
 * bars must keep the same order. Clicks on Toolbar1 look up a command name and trigger it through
 * MainMenus, except printing, which goes straight to the active entry window. Enabled states flow
 * the other way: they are copied from the menu commands at install and again whenever the window
 * registry changes. The current window, the current Toolbar1 and the objects holding that bar off
 * are shared static state.
 */
#include "shell/maintoolbar.h"

#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/entryform.h"
#include "shell/mainmenus.h"
#include "shell/navdispatch.h"
#include "shell/windowregistry.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {
// The QPointer turns null by itself when the window is destroyed, so followCommands can test it
// instead of meeting a dangling pointer.
QPointer<QMainWindow>& mainWindow()
{
    static QPointer<QMainWindow> w;
    return w;
}

// The main toolbar Toolbar1, as install made it or a test handed it.
QPointer<QToolBar>& installedBar()
{
    static QPointer<QToolBar> bar;
    return bar;
}

using Button = MainToolbar::Button;

// One place on Toolbar1. A separator is an entry too and uses up a number, which is why it cannot
// be left out of the list.
struct ButtonDef
{
    const char* toolTip;  // nullptr: separator
    // Key handed to MainToolbar::picture, which picks the colour and the mark from it; it is not a
    // file name.
    const char* picture;
    // An item's number is its 1-based place here with "-" counted: in the "Cetak..." list the
    // fifth entry is a separator, so "Inward Manifes" is item 6.
    QList<const char*> menu = {};  // drop-down items, "-" separators
};

const QList<ButtonDef>& toolbar1()
{
    // The order fixes the numbers used by Button and by the keys of menuCommands. "Manifest
    // Outward" is 6, the separator after it 7 and "Cetak..." 8; inserting an entry shifts all that
    // follow, so the enum and the keys must move with it.
    static const QList<ButtonDef> buttons = {
        {"RKSP", "open_rksp"},
        {"JKSP", "open_jksp"},
        {"Nota Tagihan Jasa Kapal", "open_nota"},
        {"PPKB/D", "open_ppkb"},
        {"Manifest Inward...", "open_inward", {"Perekaman Manifes Inward", "Pecah Pos Manifes Inward"}},
        {"Manifest Outward", "open_outward"},
        {nullptr, nullptr},
        {"Cetak...", "print",
         {"R K S P", "J K S P", "Nota Tagihan Jasa Kapal", "P P K B / D", "-", "Inward Manifes",
          "Inward Manifes Pos Tertentu", "Outward Manifes", "-", "Nota Perhitungan PUP 1 s/d PUP 5",
          "Nota Perhitungan PUP 6 s/d PUP 8", "Nota Perhitungan Uang Rambu", "-", "Bayplan", "-", "Respon BC 1.0",
          "Respon BC 1.1"}},
        {nullptr, nullptr},
        {"Bentuk EDIFACT...", "konstruk",
         {"R K S P", "J K S P", "P P K B / D", "-", "Manifes Inward Original", "Manifes Inward Perubahan",
          "Manifes Inward Pemecahan Pos", "-", "Manifes Outward Brg.Impor Angkut Lanjut Tujuan Luar Daerah Pabean",
          "Manifes Outward Original", "Manifes Outward Perubahan", "-", "Bayplan"}},
        {nullptr, nullptr},
        {"Batal EDIFACT...", "unqueued", {"RKSP / JKSP", "P P K B / D", "Manifes", "-", "Bayplan"}},
        {nullptr, nullptr},
        {"Komunikasi", "comm"},
        {"Log Komunikasi", "log_comm"},
        {nullptr, nullptr},
        {"Upload ke Disket...", "upload", {"RKSP / JKSP", "P P K B / D", "Manifes", "Bayplan"}},
        {"Download dari Disket...", "download", {"RKSP / JKSP", "P P K B / D", "Manifes", "Bayplan"}},
        {nullptr, nullptr},
        {"Run Trenvik", "trenvik"},
        {nullptr, nullptr},
        {"About...", "about"},
        {nullptr, nullptr},
        {"Keluar", "close"},
    };
    return buttons;
}

// Commands run by the buttons themselves. A button missing here yields an empty name: Print is
// handled apart in ButtonClick, and a button such as "Batal EDIFACT..." acts only through its
// drop-down items.
const QHash<Button, QString>& buttonCommands()
{
    static const QHash<Button, QString> map = {
        {Button::Rksp, "mnurksp"},          {Button::Jksp, "mnuJKSP"},        {Button::Nota, "mnuNota"},
        {Button::Ppkb, "mnuPPKBD"},         {Button::OutwardManifest, "mnuOutward"},
        {Button::Communication, "mnuKomunikasi"}, {Button::CommunicationLog, "mnuLog"},
        {Button::RunTrenvik, "mnuRunKORVU"}, {Button::About, "mnuAbout"}, {Button::Exit, "mnuKeluar"},
    };
    return map;
}

// Commands of the drop-down items. "Inward Manifes" is item 6 of button 8, hence 8 * 100 + 6 =
// 806. The scheme stays unambiguous only while a menu has fewer than 100 entries. Keys absent
// here, such as 805 for a separator or 804 for an item without a command, look up as an empty
// name.
const QHash<int, QString>& menuCommands()
{
    // key: the button's place on the bar (MainToolbar::Button) * 100 + item
    static const QHash<int, QString> map = {
        {501, "mnuPerekamanInman"}, {502, "mnuPecahPosInman"},
        {801, "mnuPrintRKSP"}, {802, "mnuPrintJKSP"}, {803, "mnuPrintNota"}, {806, "mnuPrintManifest"},
        {807, "mnprintimpos"}, {808, "mnuPrintOutward"}, {810, "mnuPrintPUP15"}, {811, "mnuPrintPUP68"},
        {812, "mnuPrintRambu"}, {814, "mnuPrintBayplanBkr"}, {816, "mnuResponBC10"}, {817, "mnuResponmanifes"},
        {1001, "mnuKonstrukRKSP"}, {1002, "mnuKonstrukJKSP"}, {1003, "mnuKonstrukPPKB"}, {1005, "mnkio"},
        {1006, "mnkiperubahan"}, {1007, "mnkipecah"}, {1009, "mnuKo9i"}, {1010, "mnkol"}, {1011, "mnkp"},
        {1013, "mnuKonstrukBayplanBkr"},
        {1201, "mnuUnqueuedRKSP"}, {1202, "mnuUnqueuedPPKB"}, {1203, "mnuUnqueuedManifes"}, {1205, "mnuUnqBayplanBkr"},
        {1701, "mnurksptxt"}, {1702, "mnuUploadPPKB"}, {1703, "mnuTransDiskAP"}, {1704, "mnuUploadBayplanBkr"},
        {1801, "mnuRestoreRKSP"}, {1802, "mnuRestorePPKB"}, {1803, "mnuAngkatDiskAP"}, {1804, "mnuRestoreBayplanBkr"},
    };
    return map;
}

// Reuses a bar of that object name if the window has one, so a repeated install fills the same bar
// and does not add a second one.
QToolBar* findOrMakeToolbar(QMainWindow* main, const QString& name)
{
    QToolBar* bar = main->findChild<QToolBar*>(name);
    if (!bar) {
        bar = new QToolBar(name, main);
        bar->setObjectName(name);
        main->addToolBar(bar);
    }
    // The bar must start empty: buttons are found by position, so leftovers would push the new
    // ones away from their enum numbers.
    bar->clear();
    return bar;
}

// Prints the document of the active entry window (the RKSP and the
// manifest windows print theirs; the others have none).
void printActive()
{
    // A window with nothing to print gives null here, and the click then does nothing.
    if (PrintableEntry* entry = PrintableEntry::of(EditMode::instance().activeWindow()))
        entry->PrintDocument();
}

// The toolbar's buttons follow their commands' enabled states.
void followCommands()
{
    QMainWindow* main = mainWindow();
    // Nothing to update before install has run or after the window or the bar has been destroyed.
    if (!main)
        return;
    QToolBar* bar = installedBar();
    if (!bar)
        return;
    // Brings the commands up to date with the registry first; the loop below copies their states
    // and would otherwise copy old ones.
    MainMenus::refresh(main);
    const QList<QAction*> buttons = bar->actions();
    for (int i = 0; i < buttons.size(); ++i) {
        QAction* b = buttons[i];
        // Turns the 0-based position back into the button number: position 7 is button 8.
        const auto which = Button(i + 1);
        const QString cmd = MainToolbar::buttonCommand(which);
        // A separator or a button without a command of its own keeps its state, so a drop-down
        // button stays usable even when its items are disabled.
        if (!cmd.isEmpty())
            if (QAction* c = MainMenus::command(main, cmd))
                b->setEnabled(c->isEnabled());
        if (QMenu* menu = b->menu()) {
            const QList<QAction*> items = menu->actions();
            for (int k = 0; k < items.size(); ++k) {
                // An item without a command ("P P K B / D" of "Cetak...") stays as it is.
                const QString itemCmd = MainToolbar::menuCommand(which, k + 1);
                if (itemCmd.isEmpty() || items[k]->isSeparator())
                    continue;
                QAction* c = MainMenus::command(main, itemCmd);
                // Stricter than for the buttons above: an item whose command name has no action in
                // the menus is disabled, not left alone.
                items[k]->setEnabled(c && c->isEnabled());
            }
        }
    }
}

// Background colour of a picture. Keys not listed, among them "loadrksp" and the navigation keys,
// share the grey default.
QColor tint(const QString& key)
{
    static const QHash<QString, QColor> colours = {
        {"open_rksp", QColor(0x2e, 0x7d, 0x32)}, {"open_jksp", QColor(0x00, 0x69, 0x5c)},
        {"open_nota", QColor(0x6a, 0x1b, 0x9a)}, {"open_ppkb", QColor(0x45, 0x27, 0xa0)},
        {"open_inward", QColor(0x15, 0x65, 0xc0)}, {"open_outward", QColor(0x02, 0x77, 0xbd)},
        {"print", QColor(0x42, 0x42, 0x42)}, {"konstruk", QColor(0xef, 0x6c, 0x00)},
        {"unqueued", QColor(0xc6, 0x28, 0x28)}, {"comm", QColor(0x00, 0x83, 0x8f)},
        {"log_comm", QColor(0x55, 0x8b, 0x2f)}, {"upload", QColor(0x4e, 0x34, 0x2e)},
        {"download", QColor(0x5d, 0x40, 0x37)}, {"trenvik", QColor(0x37, 0x47, 0x4f)},
        {"about", QColor(0x15, 0x65, 0xc0)}, {"close", QColor(0xb7, 0x1c, 0x1c)},
        {"New", QColor(0x2e, 0x7d, 0x32)}, {"Edit", QColor(0xef, 0x6c, 0x00)}, {"Save", QColor(0x15, 0x65, 0xc0)},
        {"Undo", QColor(0x61, 0x61, 0x61)}, {"Delete", QColor(0xc6, 0x28, 0x28)}, {"Pecah", QColor(0x6a, 0x1b, 0x9a)},
    };
    return colours.value(key, QColor(0x37, 0x47, 0x4f));
}

// Short text drawn on a picture. Empty for keys not listed; picture then falls back on the key
// itself, unless it draws that key as a shape.
QString glyph(const QString& key)
{
    static const QHash<QString, QString> text = {
        {"open_rksp", "R"}, {"open_jksp", "J"}, {"open_nota", "N"}, {"open_ppkb", "P"}, {"open_inward", "In"},
        {"open_outward", "Out"}, {"print", "Ctk"}, {"konstruk", "EDI"}, {"unqueued", "X"}, {"comm", "K"},
        {"log_comm", "Log"}, {"trenvik", "T"}, {"about", "?"}, {"New", "+"}, {"Edit", "U"}, {"Save", "S"},
        {"Undo", "B"}, {"Delete", "H"}, {"Pecah", "PP"}, {"List", "L"}, {"loadrksp", "RK"},
    };
    return text.value(key);
}
}

// Paints the icon at run time on a 24 by 24 pixmap: a rounded tile in the key's colour with a
// white shape or text on it. An unknown key still gets an icon, in the default colour with its
// first two letters.
QIcon MainToolbar::picture(const QString& key)
{
    const int size = 24;
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = tint(key);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    p.setBrush(Qt::white);
    // The navigation keys and the transfer and exit keys are drawn as arrows
    // and marks; the others carry a short text.
    auto triangle = [&p](QPointF a, QPointF b, QPointF c) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
        path.closeSubpath();
        p.drawPath(path);
    };
    if (key == QLatin1String("Top") || key == QLatin1String("Previous")) {
        // Points left, with its tip at x = 7. For "Top" a bar from x = 5 to 7 is set against the
        // tip, which tells it from "Previous".
        triangle({16, 6}, {16, 18}, {7, 12});
        if (key == QLatin1String("Top"))
            p.drawRect(QRectF(5, 6, 2, 12));
    } else if (key == QLatin1String("Next") || key == QLatin1String("Bottom")) {
        triangle({8, 6}, {8, 18}, {17, 12});
        if (key == QLatin1String("Bottom"))
            p.drawRect(QRectF(17, 6, 2, 12));
    } else if (key == QLatin1String("upload") || key == QLatin1String("download")) {
        if (key == QLatin1String("upload"))
            triangle({12, 5}, {5, 13}, {19, 13});
        else
            triangle({12, 19}, {5, 11}, {19, 11});
        // The shaft of the arrow, joined to the base of its head: below it for upload (y 13 to
        // 19), above it for download (y 5 to 11).
        p.drawRect(key == QLatin1String("upload") ? QRectF(10, 13, 4, 6) : QRectF(10, 5, 4, 6));
    } else if (key == QLatin1String("close")) {
        QPen pen(Qt::white, 2.5);
        // Lines are drawn with the pen and not the brush, so the pen switched off for the tile has
        // to be set again; the text branch does the same.
        p.setPen(pen);
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
    } else {
        const QString text = glyph(key).isEmpty() ? key.left(2) : glyph(key);
        QFont font = p.font();
        font.setBold(true);
        // Longer text gets a smaller font to fit the tile: "EDI" is drawn at 8 pixels, "RK" at 10
        // and "R" at 13.
        font.setPixelSize(text.size() > 2 ? 8 : text.size() > 1 ? 10 : 13);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
    }
    // The painter must have finished with the pixmap before the icon takes it.
    p.end();
    return QIcon(pix);
}

// Finds a button by position: number 8 is the action at index 7. A separator's number returns the
// separator action; a null bar or a number beyond the bar returns null.
QAction* MainToolbar::button(QToolBar* toolbar, Button which)
{
    if (!toolbar)
        return nullptr;
    const QList<QAction*> actions = toolbar->actions();
    const int index = int(which) - 1;
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

QToolBar* MainToolbar::mainBar() { return installedBar(); }

namespace {
// Who holds Toolbar1 off, each with its watch on its own destruction.
QHash<const QObject*, QMetaObject::Connection>& mainBarHolders()
{
    static QHash<const QObject*, QMetaObject::Connection> holders;
    return holders;
}

// The bar is usable only when nobody holds it: with two holders, releasing one leaves it disabled.
// This switches the bar as a whole and leaves the enabled states of its actions, which
// followCommands sets, untouched.
void applyMainBarHolders()
{
    if (QToolBar* bar = MainToolbar::mainBar())
        bar->setEnabled(mainBarHolders().isEmpty());
}
}  // namespace

void MainToolbar::setMainBar(QToolBar* bar)
{
    installedBar() = bar;
    // A bar handed in while holders exist must take over their hold at once.
    applyMainBarHolders();
}

// Holding twice or releasing without a hold changes nothing, so callers need not keep count. A
// null holder is ignored.
void MainToolbar::holdMainBar(const QObject* holder, bool hold)
{
    if (!holder)
        return;
    auto& holders = mainBarHolders();
    if (hold && !holders.contains(holder)) {
        // A holder destroyed without releasing would keep the bar disabled for good, so its
        // destruction counts as a release. The lambda uses the pointer only as a key and must not
        // dereference it, since the object is already being torn down.
        holders.insert(holder, QObject::connect(holder, &QObject::destroyed, [holder] {
                           mainBarHolders().remove(holder);
                           applyMainBarHolders();
                       }));
    } else if (!hold && holders.contains(holder)) {
        // take removes the entry and returns its connection in one step, so no watch outlives the
        // hold.
        QObject::disconnect(holders.take(holder));
    }
    applyMainBarHolders();
}

QString MainToolbar::buttonCommand(Button which) { return buttonCommands().value(which); }
QString MainToolbar::menuCommand(Button which, int item) { return menuCommands().value(int(which) * 100 + item); }

// The names come out of hashes, so their order is not defined. Duplicates are dropped, as a
// command may be reached from more than one place.
QStringList MainToolbar::commandNames()
{
    QStringList names = buttonCommands().values() + menuCommands().values();
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

void MainToolbar::ButtonClick(Button which)
{
    // Must come before the lookup: Print has no entry in buttonCommands and would otherwise do
    // nothing. Its drop-down items do run commands, through ButtonMenuClick.
    if (which == Button::Print) {
        printActive();
        return;
    }
    const QString cmd = buttonCommand(which);
    if (!cmd.isEmpty())
        MainMenus::trigger(mainWindow(), cmd);
}

// Separators and items without a command give an empty name and are ignored.
void MainToolbar::ButtonMenuClick(Button which, int item)
{
    const QString cmd = menuCommand(which, item);
    if (!cmd.isEmpty())
        MainMenus::trigger(mainWindow(), cmd);
}

// May be called again for the same window: the bars are found by name and refilled, and the
// registry connection is made once. A null window is ignored.
void MainToolbar::install(QMainWindow* main)
{
    if (!main)
        return;
    // Set before anything is built, because followCommands below and the click handlers read the
    // window from here.
    mainWindow() = main;
    WindowRegistry::instance().setMainWindow(main);

    QToolBar* bar = findOrMakeToolbar(main, QStringLiteral("Toolbar1"));
    installedBar() = bar;
    Q_ASSERT(toolbar1().size() == int(Button::Exit));  // one button for every Button, in its order
    for (int i = 0; i < toolbar1().size(); ++i) {
        const ButtonDef& def = toolbar1()[i];
        const int index = i + 1;
        // Taken before the separator test, so separators count in the numbering of the buttons and
        // of their object names.
        const auto which = Button(index);
        if (!def.toolTip) {
            bar->addSeparator();
            continue;
        }
        auto* a = new QAction(picture(QLatin1String(def.picture)), QLatin1String(def.toolTip), bar);
        a->setToolTip(QLatin1String(def.toolTip));
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(index));
        // The bar is the context object, so the connection ends with it. The lambda holds just the
        // number, and the command is looked up at the click.
        QObject::connect(a, &QAction::triggered, bar, [which] { MainToolbar::ButtonClick(which); });
        if (!def.menu.isEmpty()) {
            auto* menu = new QMenu(bar);
            for (int k = 0; k < def.menu.size(); ++k) {
                const QString caption = QLatin1String(def.menu[k]);
                if (caption == QLatin1String("-")) {
                    menu->addSeparator();
                    continue;
                }
                // Counted from the loop position and not from the entries added, so skipped
                // separators keep their numbers and the keys of menuCommands match.
                const int item = k + 1;
                QAction* entry = menu->addAction(caption);
                QObject::connect(entry, &QAction::triggered, bar, [which, item] { MainToolbar::ButtonMenuClick(which, item); });
            }
            a->setMenu(menu);
        }
        bar->addAction(a);
        // The tool button exists only once the action is on the bar, so this has to follow
        // addAction. The popup mode splits the button: the arrow opens the menu, while the main
        // part still calls ButtonClick.
        if (!def.menu.isEmpty())
            if (auto* tb = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                tb->setPopupMode(QToolButton::MenuButtonPopup);
    }

    struct Key
    {
        // Also stored as the action's data, and used as the picture key where an editing button
        // names no picture.
        const char* key;  // nullptr: separator
        const char* toolTip;
        const char* picture;
    };
    QToolBar* editing = findOrMakeToolbar(main, QStringLiteral("tbEditing"));
    const Key editKeys[] = {
        {"Baru", "Tambah Data Baru", "New"}, {"loadrksp", "Load data dari RKSP", nullptr},
        {"Ubah", "Ubah Data", "Edit"},       {nullptr, nullptr, nullptr},
        {"Simpan", "Simpan Data", "Save"},   {"Batal", "Batal", "Undo"},
        {nullptr, nullptr, nullptr},         {"Hapus", "Hapus Data", "Delete"},
    };
    // Separators count here as well: eight entries, with Delete as the eighth. Adding a key
    // without extending the enum stops the build.
    static_assert(sizeof(editKeys) / sizeof(editKeys[0]) == std::size_t(EditingButton::Delete),
                  "one key for every button of EditingButton, in its order");
    int index = 0;
    for (const Key& k : editKeys) {
        // Raised before the separator test, so that "Simpan", after the separator at 4, becomes
        // button 5.
        ++index;
        if (!k.key) {
            editing->addSeparator();
            continue;
        }
        auto* a = new QAction(editing);
        a->setObjectName(QStringLiteral("tbEditing_%1").arg(index));
        a->setData(QLatin1String(k.key));
        a->setText(QLatin1String(k.toolTip));
        a->setToolTip(QLatin1String(k.toolTip));
        a->setIcon(picture(k.picture ? QLatin1String(k.picture) : QLatin1String(k.key)));
        // The button, not its key, goes to the dispatch: button 1 of the pos
        // split is the pos split's own (its window's controller knows it).
        const auto which = EditingButton(index);
        QObject::connect(a, &QAction::triggered, editing, [which] { EditDispatch::EditingButtonClick(which); });
        editing->addAction(a);
    }

    QToolBar* navigation = findOrMakeToolbar(main, QStringLiteral("tbNavigasi"));
    const Key navKeys[] = {
        {"Top", "Ke data pertama", "Top"},      {"Prev", "Ke data sebelumnya", "Previous"},
        {"Next", "Ke data berikutnya", "Next"}, {"Bottom", "Ke data terakhir", "Bottom"},
        {nullptr, nullptr, nullptr},            {"List", "Tampilkan semua data", "List"},
    };
    static_assert(sizeof(navKeys) / sizeof(navKeys[0]) == std::size_t(NavigationButton::List),
                  "one key for every button of NavigationButton, in its order");
    // Numbering starts afresh, since NavigationButton counts from 1 on its own bar.
    index = 0;
    for (const Key& k : navKeys) {
        ++index;
        if (!k.key) {
            navigation->addSeparator();
            continue;
        }
        auto* a = new QAction(navigation);
        a->setObjectName(QStringLiteral("tbNavigasi_%1").arg(index));
        a->setData(QLatin1String(k.key));
        a->setText(QLatin1String(k.toolTip));
        a->setToolTip(QLatin1String(k.toolTip));
        a->setIcon(picture(QLatin1String(k.picture)));
        const auto which = NavigationButton(index);
        QObject::connect(a, &QAction::triggered, navigation, [which] { NavDispatch::NavigationButtonClick(which); });
        navigation->addAction(a);
    }

    // The bars are handed over once filled, and before the lines below ask EditMode for single
    // buttons.
    EditMode::instance().attach(editing, navigation);
    // Browse mode until an entry window says otherwise; the entry windows
    // show the two bars when they load.
    for (EditingButton b : {EditingButton::FirstSeparator, EditingButton::Save, EditingButton::Cancel})
        EditMode::instance().button(b)->setEnabled(false);
    EditMode::instance().ShowBands(false);

    // Gives the new buttons their first states; the connection below only reacts to later
    // registrations.
    followCommands();
    // The property marks the window as already connected. Without it each further install would
    // add another connection, and every registration would run followCommands several times. The
    // lambda captures nothing and reads the current bar when called, so one connection also serves
    // a refilled bar.
    if (!main->property("kavToolbarFollowsRegistry").toBool()) {
        main->setProperty("kavToolbarFollowsRegistry", true);
        // After the menus have followed the registry.
        QObject::connect(&WindowRegistry::instance(), &WindowRegistry::registrationsChanged, main, [] { followCommands(); });
    }
}
