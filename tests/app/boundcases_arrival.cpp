// The RKSP and JKSP windows with their arrival rows.
#include "boundcases.h"

#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "arrival/rksp/frmrksp_memo.h"
#include "shell/windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QPushButton>
#include <QTreeWidget>

namespace {
const QString kRkspCar = QStringLiteral("04030012345620300101999001");
const QString kRkspAirCar = QStringLiteral("04030012345620300101999002");
const QString kJkspCar = QStringLiteral("04030012345620300102799001");
const QString kJkspAirCar = QStringLiteral("04030012345620300102799002");

// Takes the documents of the other cases away, so that the window opens on
// the case's own document.
QStringList withoutOthers(const QString& car)
{
    QStringList out;
    for (const QString& other : {kRkspCar, kRkspAirCar, kJkspCar, kJkspAirCar})
        if (other != car)
            out << QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = '%1'").arg(other)
                << QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(other);
    return out;
}

// An RKSP of agent AG1, the last of the window's order, with what a clerk
// cannot type: lower case, an office, berth, flag and ports missing from
// their tables, an office code longer than its box, more decimals than the
// boxes show, a voyage with a letter the files refuse, padding blanks, a
// time and dates written as another installation writes them.
QStringList rkspFixture()
{
    return withoutOthers(kRkspCar) + QStringList{
        QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(kRkspCar),
        QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, moda, status, "
                       "nmkapal, regkapal, grtkapal, loakapal, haluan, buritan, kdagen, flagvoy, pelasal, pelakhir, "
                       "pelbkr, pelnext, kade, callsign, pelmuat, tgdok, jamdok, snrf, tgkirim, jamkirim, description) "
                       "VALUES ('%1', '999001', '2030-01-01', 'kp0403 ', 'budi nahkoda ', '781', "
                       "'1', '00', 'kapal contoh', 'R9001', 1000.555, 120.125, 7.123, 8.987, 'AG1', 'qq', 'xxabc', "
                       "'xxdef', 'xxghi', 'xxjkl', 'zz9', 'cs1 ', 'xxmua', '15/01/2024', '9:30', 's-old', '11/12/26', "
                       "'10:15:30', 'catatan lama ')")
            .arg(kRkspCar),
        QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba, tgjalan, "
                       "jamjalan, tgvoy, jamvoy, kdkpbc, tgrespon, jamrespon, carrespon, note1, note2, tgdepvoy) "
                       "VALUES ('%1', '999001', '2030-01-01', 'VÉ01', ' v02', '10/01/2030', '1000', "
                       "'2030-01-12', '18:30', '2030/01/01', '9:05', 'kp0403', '19/03/2011', '10:00', 'x ', "
                       "'catatan satu ', 'dua', '01-01-2030')")
            .arg(kRkspCar),
    };
}

// An aircraft's RKSP (mode 2): the aircraft panel's boxes hold lower case,
// padding blanks, an unknown flag and flight numbers with a letter the
// files refuse; the office is unknown.
QStringList rkspAirFixture()
{
    return withoutOthers(kRkspAirCar) + QStringList{
        QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(kRkspAirCar),
        QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, moda, status, "
                       "nmkapal, regkapal, flagvoy, kdagen, pelasal, pelakhir, pelbkr, pelnext) VALUES ('%1', '999002', "
                       "'2030-01-01', 'kp0403 ', 'handling agen ', '781', '2', '00', 'pesawat contoh ', ' pk-abc', 'qq', "
                       "'AG1', 'xxabc', 'xxdef', 'xxghi', 'xxjkl')")
            .arg(kRkspAirCar),
        QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba, tgjalan, "
                       "jamjalan) VALUES ('%1', '999002', '2030-01-01', 'gÁ01 ', ' gb02', '2030-01-10', NULL, NULL, "
                       "'18:30')")
            .arg(kRkspAirCar),
    };
}

// A JKSP of agent AG1, the last of its window's order, with an office, an
// origin and a next port missing from their tables, lower case and more
// decimals.
QStringList jkspFixture()
{
    return withoutOthers(kJkspCar) + QStringList{
        QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(kJkspCar),
        QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, moda, status, "
                       "nmkapal, regkapal, grtkapal, loakapal, haluan, buritan, kdagen, flagvoy, pelasal, pelakhir, "
                       "pelbkr, pelnext, kade, callsign, pelmuat, tgdok, jamdok, snrf, tgkirim, jamkirim, description) "
                       "VALUES ('%1', '799001', '2030-01-02', 'kp0403 ', 'budi nahkoda ', '957', "
                       "'1', '00', 'kapal contoh', 'R9001', 1000.555, 120.125, 7.123, 8.987, 'AG1', 'qq', 'xxabc', "
                       "'xxdef', 'xxghi', 'xxjkl', 'zz9', 'cs1 ', 'xxmua', '15/01/2024', '9:30', 's-old', '11/12/26', "
                       "'10:15:30', 'catatan lama ')")
            .arg(kJkspCar),
        QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba, tgjalan, "
                       "jamjalan, tgvoy, jamvoy, kdkpbc, tgrespon, jamrespon, carrespon, note1, note2, tgdepvoy) "
                       "VALUES ('%1', '799001', '02/01/2030', 'VÉ01', ' v02', '10/01/2030', '1000', "
                       "'2030-01-12', '18:30', NULL, '9:05', 'kp0403', '19/03/2011', '10:00', 'x ', 'catatan satu ', "
                       "'dua', '01-01-2030')")
            .arg(kJkspCar),
    };
}

// An aircraft's JKSP (mode 2): the aircraft panel's boxes hold lower case,
// padding blanks and an unknown flag.
QStringList jkspAirFixture()
{
    return withoutOthers(kJkspAirCar) + QStringList{
        QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(kJkspAirCar),
        QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, moda, status, "
                       "nmkapal, regkapal, flagvoy, kdagen, pelasal, pelakhir, pelbkr, pelnext) VALUES ('%1', '799002', "
                       "'2030-01-02', 'kp0403 ', 'handling agen ', '957', '2', '00', 'pesawat contoh ', ' pk-abc', 'qq', "
                       "'AG1', 'xxabc', 'xxdef', 'xxghi', 'xxjkl')")
            .arg(kJkspAirCar),
        QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba, tgjalan, "
                       "jamjalan) VALUES ('%1', '799002', '2030-01-02', 'gÁ01 ', ' gb02', '2030-01-10', '10:00', "
                       "'2030-01-12', '18:30')")
            .arg(kJkspAirCar),
    };
}

// The arrival rows window opens from the JKSP window showing the document;
// a row is changed by a double click on its line.
QWidget* openJkspArrivalRows(DialogScript&)
{
    auto* header = qobject_cast<frmJKSP*>(WindowRegistry::instance().show(QStringLiteral("frmJKSP"), true));
    return header ? header->openDetail() : nullptr;
}

void showFirstJkspArrivalRow(QWidget* w, DialogScript&)
{
    auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lst_detjksp"));
    if (list && list->topLevelItemCount() > 0) {
        list->setCurrentItem(list->topLevelItem(0));
        Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    }
}

void saveJkspArrivalRow(QWidget* w, DialogScript&)
{
    if (auto* d = qobject_cast<frmDetJKSP*>(w)) {
        d->button(DetJkspButton::Save)->click();
        CaseSaveLeftEntryOpen() = d->button(DetJkspButton::Save)->isEnabled();
    }
    // The JKSP window goes with it, as the harness closes the windows it opened.
    QPointer<QWidget> header = WindowRegistry::instance().window(QStringLiteral("frmJKSP"));
    w->close();
    if (header) {
        header->close();
        delete header.data();
    }
}

// "Ubah", then one box typed over (its whole text selected first): the
// save writes that column and leaves every other as stored.
std::function<void(QWidget*, DialogScript&)> changeOnly(const char* box, const char* text)
{
    return [box, text](QWidget* w, DialogScript&) {
        // The window's own "Ubah" (its bar's button, known by its tip).
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if ((QString(b->text()).remove(u'&').trimmed() == QLatin1String("Ubah")
                 || b->toolTip().trimmed() == QLatin1String("Ubah"))
                && b->isEnabled() && b->isVisibleTo(w)) {
                b->click();
                break;
            }
        if (auto* b = *box ? w->findChild<QLineEdit*>(QString::fromLatin1(box)) : nullptr) {
            b->setFocus(Qt::TabFocusReason);
            b->selectAll();
            QTest::keyClicks(b, QString::fromLatin1(text));
        }
    };
}

// "Ubah", then in every box the keys that type nothing, each sent where the
// keyboard sends it (the focused control): F1 (its picker closed without a
// choice), Home, End, Insert, F2 and Enter, and in a text box the arrows too
// (in a list box an arrow chooses the next line).
void keysThatTypeNothing(QWidget* w, DialogScript& script)
{
    changeOnly("", "")(w, script);
    QList<QPointer<QWidget>> boxes;
    for (QWidget* b : w->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(b) || qobject_cast<QComboBox*>(b)) && b->isVisibleTo(w) && b->isEnabled()
            && (b->focusPolicy() & Qt::TabFocus))
            boxes << b;
    for (const QPointer<QWidget>& b : boxes) {
        QList<Qt::Key> keys{Qt::Key_F1, Qt::Key_Home, Qt::Key_End, Qt::Key_Insert, Qt::Key_F2, Qt::Key_Return};
        if (qobject_cast<QLineEdit*>(b.data()) && !qobject_cast<QComboBox*>(b->parentWidget()))
            keys << Qt::Key_Up << Qt::Key_Down;
        for (const Qt::Key key : keys) {
            if (!b || !b->isVisible() || !b->isEnabled())
                break;
            b->setFocus(Qt::TabFocusReason);
            if (QWidget* focus = QApplication::focusWidget())
                QTest::keyClick(focus, key);
            QCoreApplication::processEvents();
        }
    }
}

// The arrival rows window: the row opened, then its voyage typed over.
void typeJkspVoyage(QWidget* w, DialogScript&)
{
    if (auto* b = w->findChild<QLineEdit*>(QStringLiteral("txtNovoy"))) {
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        QTest::keyClicks(b, QStringLiteral("V77"));
    }
}

// What a save of either document writes from the agents table.
const QStringList kAgentColumns = {
    QStringLiteral("idagen: the save writes the agent's identity from the agents table"),
    QStringLiteral("nmagen: the save writes the agent's name from the agents table"),
    QStringLiteral("almagen: the save writes the agent's address from the agents table")};

const BoundCaseFile arrivalCases{
    {QStringLiteral("jksp header"), QStringLiteral("frmJKSP"), jkspFixture(), QStringLiteral("tblHeaderPKK"),
     QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns},
    {QStringLiteral("jksp aircraft header"), QStringLiteral("frmJKSP"), jkspAirFixture(), QStringLiteral("tblHeaderPKK"),
     QStringLiteral("car = '%1'").arg(kJkspAirCar), kAgentColumns},
    {QStringLiteral("rksp header"), QStringLiteral("frmRKSP"), rkspFixture(), QStringLiteral("tblHeaderPKK"),
     QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    // An older database's RKSP without an agenda date: the date box shows
    // today, and the document keeps the number it has.
    {QStringLiteral("rksp header without agenda date"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET tgaju = NULL WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    {QStringLiteral("rksp aircraft header"), QStringLiteral("frmRKSP"), rkspAirFixture(), QStringLiteral("tblHeaderPKK"),
     QStringLiteral("car = '%1'").arg(kRkspAirCar), kAgentColumns},
    {QStringLiteral("rksp aircraft arrival row"), QStringLiteral("frmRKSP"), rkspAirFixture(), QStringLiteral("tblDetilPKK"),
     QStringLiteral("car = '%1'").arg(kRkspAirCar),
     {QStringLiteral("jamtiba: \"Ubah\" fills an empty time with the current one, which the save stores")}},
    {QStringLiteral("jksp arrival row"), QStringLiteral("frmDetJKSP"), jkspFixture(), QStringLiteral("tblDetilPKK"),
     QStringLiteral("car = '%1'").arg(kJkspCar), {}, {}, showFirstJkspArrivalRow, saveJkspArrivalRow, {},
     openJkspArrivalRows},
    // Dates the date boxes cannot show (they show today): Null, empty and a
    // day no calendar has. Saved untouched, each stays as stored.
    {QStringLiteral("jksp arrival row without its dates"), QStringLiteral("frmDetJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblDetilPKK SET tgdatang = NULL, tgtiba = '', tgjalan = '31/02/2030' "
                                     "WHERE car = '%1'").arg(kJkspCar),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), {}, {}, showFirstJkspArrivalRow,
     saveJkspArrivalRow, {}, openJkspArrivalRows},
    {QStringLiteral("jksp header without agenda date"), QStringLiteral("frmJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET tgaju = NULL WHERE car = '%1'").arg(kJkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns},
    {QStringLiteral("rksp arrival row without its dates"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblDetilPKK SET tgtiba = NULL, tgjalan = '31/02/2030' WHERE car = '%1'")
                          .arg(kRkspCar),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), {}},
    {QStringLiteral("rksp arrival row"), QStringLiteral("frmRKSP"), rkspFixture(), QStringLiteral("tblDetilPKK"),
     QStringLiteral("car = '%1'").arg(kRkspCar), {}},
    // Values longer than their boxes take (the berth box shows four
    // characters of a longer code): shown cut, stored whole.
    {QStringLiteral("rksp header, values longer than their boxes"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET kade = 'abcde', regkapal = 'r9001234567', flagvoy = 'qqq', "
                                     "nmnahkoda = 'nahkoda dengan nama yang lebih panjang', pelasal = 'xxabcd', "
                                     "kdkpbc = 'kp04030' WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    {QStringLiteral("rksp arrival row, values longer than their boxes"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblDetilPKK SET novoy = 'voyage1234', novoydep = 'dep123456', "
                                     "jamtiba = '10:00:59', jamjalan = '7:5' WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), {}},
    {QStringLiteral("jksp arrival row, values longer than their boxes"), QStringLiteral("frmDetJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblDetilPKK SET novoy = 'voyage1234', jamtiba = '10:00:59', "
                                     "jamjalan = '7:5' WHERE car = '%1'").arg(kJkspCar),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), {}, {}, showFirstJkspArrivalRow,
     saveJkspArrivalRow, {}, openJkspArrivalRows},
    // A mode written with a blank, and none at all (no carrier panel shown).
    {QStringLiteral("rksp header, mode with a blank"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET moda = ' 1' WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    {QStringLiteral("rksp header without a mode"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET moda = NULL WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    {QStringLiteral("rksp arrival row without a mode"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET moda = NULL WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), {}},
    {QStringLiteral("jksp header without a mode"), QStringLiteral("frmJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET moda = NULL WHERE car = '%1'").arg(kJkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns},
    // An agent code another installation stored with blanks around it (and
    // in other letters): still the agent of the document's number and ship.
    {QStringLiteral("rksp header, agent code stored with blanks"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET kdagen = ' ag1 ' WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    {QStringLiteral("jksp header, agent code stored with blanks"), QStringLiteral("frmJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET kdagen = ' ag1 ' WHERE car = '%1'").arg(kJkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns},
    // Measures an older database left as text no box reads as a number.
    {QStringLiteral("rksp header, measures stored as text"), QStringLiteral("frmRKSP"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET grtkapal = 'n/a', loakapal = '1.000,5', haluan = 'x', "
                                     "buritan = '-' WHERE car = '%1'").arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    {QStringLiteral("jksp header, measures stored as text"), QStringLiteral("frmJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET grtkapal = 'n/a', loakapal = '1.000,5', haluan = 'x', "
                                     "buritan = '-' WHERE car = '%1'").arg(kJkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns},
    // Keys that type nothing, in every box.
    {QStringLiteral("rksp header, keys that type nothing"), QStringLiteral("frmRKSP"), rkspFixture(),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns, {}, keysThatTypeNothing},
    {QStringLiteral("rksp arrival row, keys that type nothing"), QStringLiteral("frmRKSP"), rkspFixture(),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), {}, {}, keysThatTypeNothing},
    {QStringLiteral("rksp aircraft header, keys that type nothing"), QStringLiteral("frmRKSP"), rkspAirFixture(),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspAirCar), kAgentColumns, {},
     keysThatTypeNothing},
    {QStringLiteral("jksp header, keys that type nothing"), QStringLiteral("frmJKSP"), jkspFixture(),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns, {}, keysThatTypeNothing},
    // One box typed: only its column changes.
    {QStringLiteral("rksp arrival row, voyage typed"), QStringLiteral("frmRKSP"), rkspFixture(),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kRkspCar),
     {QStringLiteral("novoy: typed")}, {}, changeOnly("txtNovoy", "V77")},
    {QStringLiteral("rksp header, master typed"), QStringLiteral("frmRKSP"), rkspFixture(),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar),
     kAgentColumns + QStringList{QStringLiteral("nmnahkoda: typed")}, {}, changeOnly("txtNmnahkoda", "NAHKODA BARU")},
    {QStringLiteral("jksp header, master typed"), QStringLiteral("frmJKSP"), jkspFixture(),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kJkspCar),
     kAgentColumns + QStringList{QStringLiteral("nmnahkoda: typed")}, {}, changeOnly("txtNmnahkoda", "NAHKODA BARU")},
    {QStringLiteral("jksp arrival row, voyage typed"), QStringLiteral("frmDetJKSP"), jkspFixture(),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), {QStringLiteral("novoy: typed")},
     showFirstJkspArrivalRow, typeJkspVoyage, saveJkspArrivalRow, {}, openJkspArrivalRows},
    // Times an older installation stored that the time check refuses when
    // typed (three minute digits, hour 24): the voyage is changed
    // all the same, and the times stay as stored.
    {QStringLiteral("jksp arrival row, voyage typed beside times no box takes"), QStringLiteral("frmDetJKSP"),
     jkspFixture() << QStringLiteral("UPDATE tblDetilPKK SET jamtiba = '07:045', jamjalan = '24:00' WHERE car = '%1'")
                          .arg(kJkspCar),
     QStringLiteral("tblDetilPKK"), QStringLiteral("car = '%1'").arg(kJkspCar), {QStringLiteral("novoy: typed")},
     showFirstJkspArrivalRow, typeJkspVoyage, saveJkspArrivalRow, {}, openJkspArrivalRows},
    // The note of the RKSP, written by another installation with Windows
    // line ends and blanks at its end (the entry window shows it modally;
    // here the window is shown on its own over the same header).
    {QStringLiteral("rksp notes"), QStringLiteral("frmRksp_memo"),
     rkspFixture() << QStringLiteral("UPDATE tblHeaderPKK SET description = 'catatan\r\nlama é ' WHERE car = '%1'")
                          .arg(kRkspCar),
     QStringLiteral("tblHeaderPKK"), QStringLiteral("car = '%1'").arg(kRkspCar), {}, {}, {}, {}, {},
     [](DialogScript&) -> QWidget* {
         auto* memo = new frmRksp_memo;
         memo->car_memo = kRkspCar;
         memo->Form_Load();
         memo->show();
         return memo;
     }},
};
}
