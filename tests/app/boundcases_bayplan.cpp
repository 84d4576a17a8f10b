// The bay plan window: a stored header.
#include "boundcases.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {
const QString kHeader = QStringLiteral(
    "INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, novoy, "
    "bendera, kdagen, nmagen, pelasal, pelnext, tgtiba, jamtiba, tgjalan, jamjalan, status) VALUES "
    "('41', '05-03-2026', '12', NULL, 'to9', 'kb1', 'kapal dengan nama yang panjang', ' v12 ', 'xx', "
    "'7', 'agen satu', 'zzzzz', '', '6-3-2026', '8:30', NULL, '', '00')");

// "Ubah" on the window's bar, then the voyage typed over.
void typeVoyage(QWidget* w, DialogScript&)
{
    if (auto* edit = w->findChild<QAbstractButton*>(QStringLiteral("cmdNavigasi_5")); edit && edit->isEnabled())
        edit->click();
    if (auto* b = w->findChild<QLineEdit*>(QStringLiteral("txtNovoy"))) {
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        QTest::keyClicks(b, QStringLiteral("V77"));
    }
}
}

static const BoundCaseFile bayplanCases{
    // A number and codes shorter than the boxes fill, lower case, a ship's
    // name longer than its box, codes no table holds, a time in another
    // form, Null and empty values, padding blanks.
    {QStringLiteral("bay plan header"),
     QStringLiteral("frmBkrBayplan"),
     {QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, novoy, "
                     "bendera, kdagen, nmagen, pelasal, pelnext, tgtiba, jamtiba, tgjalan, jamjalan, status) VALUES "
                     "('41', '05-03-2026', '12', NULL, 'to9', 'kb1', 'kapal dengan nama yang panjang', ' v12 ', 'xx', "
                     "'7', 'agen satu', 'zzzzz', '', '6-3-2026', '8:30', NULL, '', '00')")},
     QStringLiteral("tblHeaderBayplanBkr"),
     QStringLiteral("noaju = '41'"),
     {QStringLiteral("status: the save decides EDIT or READY")}},
    // Its number and date stored with blanks around them, as an older
    // database has them: the window shows and saves the bay plan by them.
    // (Its date sorts it before the cases above, which the window shows
    // as the last row.)
    {QStringLiteral("bay plan header, number and date with blanks"),
     QStringLiteral("frmBkrBayplan"),
     {QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, nobc10, tgbc10, kdto, regkapal, nmkapal, novoy, "
                     "bendera, kdagen, nmagen, pelasal, pelnext, tgtiba, jamtiba, tgjalan, jamjalan, status) VALUES "
                     "(' 41 ', ' 05-03-2026 ', '12', NULL, 'to9', 'kb1', 'kapal dengan nama yang panjang', ' v12 ', "
                     "'xx', '7', 'agen satu', 'zzzzz', '', '6-3-2026', '8:30', NULL, '', '00')")},
     QStringLiteral("tblHeaderBayplanBkr"),
     QStringLiteral("trim(noaju) = '41'"),
     {QStringLiteral("status: the save decides EDIT or READY")}},
    {QStringLiteral("bay plan header, voyage typed"), QStringLiteral("frmBkrBayplan"), {kHeader},
     QStringLiteral("tblHeaderBayplanBkr"), QStringLiteral("noaju = '41'"),
     {QStringLiteral("status: the save decides EDIT or READY"), QStringLiteral("novoy: typed")}, {}, typeVoyage},
};
