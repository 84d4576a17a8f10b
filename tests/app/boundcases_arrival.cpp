// The RKSP and JKSP windows with their arrival rows.
#include "boundcases.h"

#include "arrival/jksp/frmdetjksp.h"
#include "arrival/jksp/frmjksp.h"
#include "shell/windowregistry.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {
const QString kRkspCar = QStringLiteral("04030012345620300101999001");

// An RKSP of agent AG1, the last of the window's order, with what a clerk
// cannot type: lower case, a berth, flag and ports missing from their
// tables, more decimals than the boxes show, a voyage with a letter the
// files refuse, padding blanks.
QStringList rkspFixture()
{
    return {
        QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(kRkspCar),
        QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, moda, status, "
                       "nmkapal, regkapal, grtkapal, loakapal, haluan, buritan, kdagen, flagvoy, pelasal, pelakhir, "
                       "pelbkr, pelnext, kade) VALUES ('%1', '999001', '2030-01-01', '040300', 'budi nahkoda ', '781', "
                       "'1', '00', 'kapal contoh', 'R9001', 1000.555, 120.125, 7.123, 8.987, 'AG1', 'qq', 'xxabc', "
                       "'xxdef', 'xxghi', 'xxjkl', 'zz9')")
            .arg(kRkspCar),
        QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba, tgjalan, "
                       "jamjalan) VALUES ('%1', '999001', '2030-01-01', 'VÉ01', ' v02', '2030-01-10', '10:00', "
                       "'2030-01-12', '18:30')")
            .arg(kRkspCar),
    };
}

const QString kJkspCar = QStringLiteral("04030012345620300102799001");

// A JKSP of agent AG1, the last of its window's order, with an origin and a
// next port missing from the ports table, lower case and more decimals.
QStringList jkspFixture()
{
    return {
        QStringLiteral("DELETE FROM tblDetilPKK WHERE car = '%1'").arg(kJkspCar),
        QStringLiteral("INSERT OR REPLACE INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, moda, status, "
                       "nmkapal, regkapal, grtkapal, loakapal, haluan, buritan, kdagen, flagvoy, pelasal, pelakhir, "
                       "pelbkr, pelnext, kade) VALUES ('%1', '799001', '2030-01-02', '040300', 'budi nahkoda ', '957', "
                       "'1', '00', 'kapal contoh', 'R9001', 1000.555, 120.125, 7.123, 8.987, 'AG1', 'qq', 'xxabc', "
                       "'xxdef', 'xxghi', 'xxjkl', 'zz9')")
            .arg(kJkspCar),
        QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, novoydep, tgtiba, jamtiba, tgjalan, "
                       "jamjalan) VALUES ('%1', '799001', '2030-01-02', 'VÉ01', ' v02', '2030-01-10', '10:00', "
                       "'2030-01-12', '18:30')")
            .arg(kJkspCar),
    };
}

// What a save of either document writes from the agents table.
const QStringList kAgentColumns = {
    QStringLiteral("idagen: the save writes the agent's identity from the agents table"),
    QStringLiteral("nmagen: the save writes the agent's name from the agents table"),
    QStringLiteral("almagen: the save writes the agent's address from the agents table")};

const BoundCaseFile arrivalCases{
    {QStringLiteral("jksp header"), QStringLiteral("frmJKSP"), jkspFixture(), QStringLiteral("tblHeaderPKK"),
     QStringLiteral("car = '%1'").arg(kJkspCar), kAgentColumns},
    {QStringLiteral("rksp header"), QStringLiteral("frmRKSP"), rkspFixture(), QStringLiteral("tblHeaderPKK"),
     QStringLiteral("car = '%1'").arg(kRkspCar), kAgentColumns},
    // The arrival rows window opens from the JKSP window showing the
    // document; a row is changed by a double click on its line.
    {QStringLiteral("jksp arrival row"), QStringLiteral("frmDetJKSP"), jkspFixture(), QStringLiteral("tblDetilPKK"),
     QStringLiteral("car = '%1'").arg(kJkspCar), {}, {},
     [](QWidget* w, DialogScript&) {
         auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lst_detjksp"));
         if (list && list->topLevelItemCount() > 0) {
             list->setCurrentItem(list->topLevelItem(0));
             Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
         }
     },
     [](QWidget* w, DialogScript&) {
         if (auto* d = qobject_cast<frmDetJKSP*>(w))
             d->button(DetJkspButton::Save)->click();
         // The JKSP window goes with it, as the harness closes the windows it opened.
         QPointer<QWidget> header = WindowRegistry::instance().window(QStringLiteral("frmJKSP"));
         w->close();
         if (header) {
             header->close();
             delete header.data();
         }
     },
     {},
     [](DialogScript&) -> QWidget* {
         auto* header = qobject_cast<frmJKSP*>(WindowRegistry::instance().show(QStringLiteral("frmJKSP"), true));
         return header ? header->openDetail() : nullptr;
     }},
    {QStringLiteral("rksp arrival row"), QStringLiteral("frmRKSP"), rkspFixture(), QStringLiteral("tblDetilPKK"),
     QStringLiteral("car = '%1'").arg(kRkspCar), {}},
};
}
