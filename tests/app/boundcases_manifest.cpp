// The manifest entry window: its header page and its pos page; the
// windows it opens over the pos shown (containers, HS codes) and its notes.
#include "boundcases.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmman_hs_cld.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/entry/ui_frmcontainerv.h"
#include "manifest/entry/ui_frmman_hs_cld.h"
#include "manifest/entry/ui_frmmanifest.h"
#include "shell/editdispatch.h"
#include "shell/editmode.h"
#include "shell/navdispatch.h"
#include "shell/windowregistry.h"
#include "shell/windownames.h"

namespace {
const QString kManifestCar = QStringLiteral("04030012345620300101999101");

// An inward manifest of agent AG1, the last of the window's order, with
// what a clerk cannot type: an office, flag, berth and ports missing from
// their tables, small letters, a voyage with a letter the files refuse, no
// BC 1.0 number, padding blanks; and a pos of group 01I with parties in
// small letters, a B/L with such a letter, ports and a package code missing
// from their tables, more decimals than the boxes show.
QStringList manifestFixture()
{
    return {
        QStringLiteral("DELETE FROM tblInManDetil WHERE car = '%1'").arg(kManifestCar),
        QStringLiteral("INSERT OR REPLACE INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, novoy, voyflag, "
                       "pelmuat, pelbkr, pelnext, pelakhir, kade, tgtiba, jamtiba, idpguna, namapguna, npwppguna, "
                       "almtpguna, kodeagen, regkapal, g01i, nihil) VALUES ('%1', '00', '999999', '1', 'kapal contoh ', "
                       "'VÉ01', 'qq', 'xxabc', 'xxdef', 'xxghi', 'xxjkl', 'zz9', '10/01/2030', '10:00', '0', "
                       "'pt agen kecil', '012345678901234', ' jl satu ', 'AG1', 'R9001', -1, 0)")
            .arg(kManifestCar),
        QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, nmshipper, "
                       "alshipper, nmconsg, alconsg, nmnotify, alnotify, dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, jnkemas, "
                       "jmlkemas, jmlcont, bruto, volume, mothervessel, urbrg, merkkemas, npecah) VALUES ('%1', '01I', "
                       "'0001', '', '', 'BL-É01', '13/01/2030', 'pt kirim', 'jl kirim ', 'pt terima', 'jl terima', "
                       "'pt tahu', 'jl tahu', 'xxabc', 'xxdef', 'xxghi', 'xxjkl', 'zz', 12, 0, 1.123456, 2.5, "
                       "'mv kecil', ' barang ', 'merk', 0)")
            .arg(kManifestCar),
    };
}

// A partial shipment of the same manifest: the page shows its totals
// unformatted in the partial frame and empties the whole-shipment boxes
// (package kind included); nothing carried stored (shown "0"); a master
// B/L with a date in another form; the consolidation flag in small letters.
QStringList partialPosFixture()
{
    return manifestFixture()
        << QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, nmshipper, "
                          "jnkemas, jmlkemas, jmlcont, bruto, volume, \"except\", console, pjmlkemas, pjnskemas, "
                          "pjmlcont, mnobl, mtgbl, mjmlkemas, mjnskemas, mjmlcont, urbrg, npecah) VALUES ('%1', '01I', "
                          "'0002', '', '', 'BL2', '5-3-2019', 'pt kirim', 'pk', 12.5, 3, 0.5, 1234.56789, 'E', 'c', "
                          "NULL, 'ct', 1.5, ' mbl1 ', '5/3/2019', 7.25, 'cs', 2, 'barang', 0)")
               .arg(kManifestCar);
}

// An outward pos: its origin document (hidden boxes the save reads back)
// with padding blanks and a date in another form.
const QString kOutwardCar = QStringLiteral("04030012345620300101999102");
QStringList outwardPosFixture()
{
    return {
        QStringLiteral("DELETE FROM tblOutManDetil WHERE car = '%1'").arg(kOutwardCar),
        QStringLiteral("INSERT OR REPLACE INTO tblOutManHeader (car, status, kdkpbc, kdmoang, nmangk, novoy, pelmuat, "
                       "pelbkr, tgjalan, jamjalan, kodeagen, g04e, nihil) VALUES ('%1', '00', '040300', '1', 'KAPAL', "
                       "'V01', 'IDJKT', 'SGSIN', '10/01/2030', '10:00', 'AG1', -1, 0)")
            .arg(kOutwardCar),
        QStringLiteral("INSERT INTO tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, nodokasal, "
                       "tgdokasal, jnkemas, jmlkemas, jmlcont, bruto, volume, urbrg, npecah) VALUES ('%1', '04E', "
                       "'0001', '', '', 'BL1', '13/01/2030', ' peb1 ', '1-3-2024', 'pk', 2, 0, 1, 1, 'barang', 0)")
            .arg(kOutwardCar),
    };
}

// Containers of the pos with what a clerk cannot type: a seal in small
// letters with blanks, a type letter the list does not know, a size and a
// number longer than the boxes take.
QStringList containerFixture()
{
    return manifestFixture()
        << QStringLiteral("DELETE FROM tblInManContainer WHERE car = '%1'").arg(kManifestCar)
        << QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, ukcont, "
                          "tipecont, sealnum) VALUES ('%1', '01I', '0001', '', '', 1, 'csqu305438312345678', '20 ', 'f', "
                          "' seal é1 ')")
               .arg(kManifestCar);
}

// HS codes of the pos: a description with small letters, a line break, a
// letter the box cleans and padding blanks, under a code whose master
// description differs (the code's leave rule would bring it).
QStringList hsFixture()
{
    return manifestFixture()
        << QStringLiteral("DELETE FROM tblInManHS WHERE car = '%1'").arg(kManifestCar)
        << QStringLiteral("INSERT OR IGNORE INTO tbl_hs (hs, Description) VALUES ('0101', 'KUDA HIDUP')")
        << QStringLiteral("INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description) VALUES "
                          "('%1', '01I', '0001', '', '', '0101', ' kuda\r\nponi é ')")
               .arg(kManifestCar);
}

// A customs document of the pos with what a clerk cannot type: a kind the
// list lacks, a number longer than the box, a date in another form, an
// office in small letters and missing from its table.
QStringList documentFixture()
{
    return manifestFixture()
        << QStringLiteral("DELETE FROM tblInManDokumen WHERE car = '%1'").arg(kManifestCar)
        << QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, "
                          "dokkpbc) VALUES ('%1', '01I', '0001', '', '', '9', '12345678 ', '1/3/2024', 'xx0001')")
               .arg(kManifestCar);
}

// A document kind the kinds table holds in capitals, stored in small letters.
const QStringList kKindInOtherLetters{
    QStringLiteral("INSERT OR IGNORE INTO tblTabel (KdTab, KdRec, Uraian) VALUES ('04', 'X', 'Dokumen Lain')"),
    QStringLiteral("UPDATE tblInManDokumen SET dokkode = 'x' WHERE car = '%1'").arg(kManifestCar)};

// A case of the documents window of the fixture's pos (the entry window
// offers it on outward groups; here it is opened on that pos itself); the
// document chosen in its list is the one changed.
BoundCase documentCase(const QString& name, const QStringList& fixture)
{
    return {name, QStringLiteral("frmDok"), fixture, QStringLiteral("tblInManDokumen"),
            QStringLiteral("car = '%1'").arg(kManifestCar), {},
            [](QWidget* window, DialogScript&) {
                if (auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lsvDok")); list && list->topLevelItemCount())
                    list->setCurrentItem(list->topLevelItem(0));
            },
            {}, {}, {},
            [](DialogScript&) -> QWidget* {
                auto* dok = new frmDok;
                dok->setPos(ManifestTables::of(ManifestDirection::Inward),
                            {kManifestCar, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QString()});
                dok->show();
                return dok;
            }};
}

// Notes written by an older installation: CR LF, small letters, blanks.
QStringList notesFixture()
{
    return manifestFixture()
           << QStringLiteral("UPDATE tblInManHeader SET description = 'catatan\r\nlama é ' WHERE car = '%1'")
                  .arg(kManifestCar);
}

// The entry window as the menu opens it for inward manifests (its groups
// in its choosers).
QWidget* shownInward()
{
    WindowRegistry& registry = WindowRegistry::instance();
    QWidget* w = registry.load(WindowNames::frmManifest, QVariant::fromValue(ManifestEntryMode::Inward));
    if (w)
        registry.showLoaded(w);
    return w;
}
QWidget* openInward(DialogScript&) { return shownInward(); }

// The entry window on the fixture's pos, browsing.
frmManifest* posOnShow()
{
    auto* m = qobject_cast<frmManifest*>(shownInward());
    if (!m)
        return nullptr;
    m->showManifest(kManifestCar);
    m->ToDetil(QStringLiteral("01I"), QString());
    return m;
}

// The window of a kind that is open and shown.
template <class W>
W* shownWindow()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// The fixture's pos on show in the entry window.
void showFixturePos(QWidget* window, DialogScript&)
{
    if (auto* m = qobject_cast<frmManifest*>(window)) {
        m->showManifest(kManifestCar);
        m->ToDetil(QStringLiteral("01I"), QString());
    }
}

// The header check that follows a header save writes these.
const QStringList kHeaderChecked = {
    QStringLiteral("status: the header check after the save sets EDIT or READY"),
    QStringLiteral("lengkap: the header check after the save writes its verdict"),
    QStringLiteral("nihil: the header check after the save marks a manifest without rows")};

const BoundCaseFile manifestCases{
    {QStringLiteral("manifest header"), QStringLiteral("frmManifest"), manifestFixture(),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar), kHeaderChecked, {}, {}, {}, {},
     openInward},
    {QStringLiteral("manifest pos"), QStringLiteral("frmManifest"), manifestFixture(), QStringLiteral("tblInManDetil"),
     QStringLiteral("car = '%1'").arg(kManifestCar), {}, showFixturePos, {}, {}, {}, openInward},
    // Dates the stored rows lack or hold in no calendar's form: saved
    // untouched, each stays as stored (none becomes today's).
    {QStringLiteral("manifest header without its dates"), QStringLiteral("frmManifest"),
     manifestFixture() << QStringLiteral("UPDATE tblInManHeader SET tgtiba = NULL, tgbc10 = '31/02/2030' WHERE car = '%1'")
                              .arg(kManifestCar),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar), kHeaderChecked, {}, {}, {}, {},
     openInward},
    // What an older installation or another copy stored in the boxes a clerk
    // types through: a BC 1.0 number not zero-filled with its date in the
    // older yyyymmdd form (no arrival row names it), a voyage date and an
    // arrival date in that form, an identity number longer than the box,
    // the identity kind left Null, an agent code and customs office in
    // small letters, a flag code longer than its box.
    {QStringLiteral("manifest header as an older installation stored it"), QStringLiteral("frmManifest"),
     manifestFixture() << QStringLiteral("UPDATE tblInManHeader SET nobc10 = '777', tgbc10 = '20110101', "
                                         "tgvoy = '20300109', tgtiba = '20300110', npwppguna = '0123456789012345678', "
                                         "idpguna = NULL, kodeagen = 'ag1', kdkpbc = 'abc123', voyflag = 'qqq' "
                                         "WHERE car = '%1'").arg(kManifestCar),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar), kHeaderChecked, {}, {}, {}, {},
     openInward},
    {QStringLiteral("manifest pos without its dates"), QStringLiteral("frmManifest"),
     manifestFixture() << QStringLiteral("UPDATE tblInManDetil SET tgbl = NULL WHERE car = '%1'").arg(kManifestCar),
     QStringLiteral("tblInManDetil"), QStringLiteral("car = '%1'").arg(kManifestCar), {}, showFixturePos, {}, {}, {},
     openInward},
    {QStringLiteral("manifest partial pos"), QStringLiteral("frmManifest"), partialPosFixture(),
     QStringLiteral("tblInManDetil"), QStringLiteral("car = '%1' AND nopos = '0002'").arg(kManifestCar), {},
     [](QWidget* window, DialogScript&) {
         if (auto* m = qobject_cast<frmManifest*>(window)) {
             m->showManifest(kManifestCar);
             m->ToDetil(QStringLiteral("01I"), QString());
             NavDispatch::NavigationButtonClick(NavigationButton::Next);
         }
     },
     {}, {}, {}, openInward},
    // A part of a split pos of a registered manifest, in the pos split
    // window (a part is amended after the registration), with what a clerk
    // cannot type and counts left Null.
    {QStringLiteral("manifest split part"), QStringLiteral("frmManifest"),
     manifestFixture() << QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000123', tgbc11 = '01/02/2030' "
                                         "WHERE car = '%1'").arg(kManifestCar)
                       << QStringLiteral("UPDATE tblInManDetil SET npecah = 1 WHERE car = '%1'").arg(kManifestCar)
                       << QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, "
                                         "nmshipper, nmconsg, dpelmuat, jnkemas, jmlkemas, jmlcont, bruto, volume, urbrg, "
                                         "merkkemas, npecah, gjmbl) VALUES ('%1', '01I', '0001', '01', NULL, 'bl-é01a', "
                                         "'1-3-2030', 'pt kirim a', ' pt terima ', 'xxabc', 'zz', NULL, 1, 0.123456, "
                                         "NULL, ' barang a ', NULL, 0, NULL)")
                              .arg(kManifestCar),
     QStringLiteral("tblInManDetil"), QStringLiteral("car = '%1' AND subpos = '01'").arg(kManifestCar),
     {},
     [](QWidget* window, DialogScript&) {
         if (auto* m = qobject_cast<frmManifest*>(window)) {
             m->showManifest(kManifestCar);
             m->ToDetil(QStringLiteral("01I"), QString());
             NavDispatch::NavigationButtonClick(NavigationButton::Next);
         }
     },
     {}, {}, {},
     [](DialogScript&) -> QWidget* {
         WindowRegistry& registry = WindowRegistry::instance();
         QWidget* w = registry.load(WindowNames::frmManifest, QVariant::fromValue(ManifestEntryMode::PosSplit));
         if (w)
             registry.showLoaded(w);
         return w;
     }},
    {QStringLiteral("manifest outward pos"), QStringLiteral("frmManifest"), outwardPosFixture(),
     QStringLiteral("tblOutManDetil"), QStringLiteral("car = '%1'").arg(kOutwardCar), {},
     [](QWidget* window, DialogScript&) {
         if (auto* m = qobject_cast<frmManifest*>(window)) {
             m->showManifest(kOutwardCar);
             m->ToDetil(QStringLiteral("04E"), QString());
         }
     },
     {}, {}, {},
     [](DialogScript&) -> QWidget* {
         WindowRegistry& registry = WindowRegistry::instance();
         QWidget* w = registry.load(WindowNames::frmManifest, QVariant::fromValue(ManifestEntryMode::Outward));
         if (w)
             registry.showLoaded(w);
         return w;
     }},
    // An outward header: its departure boxes and ports, with what a clerk
    // cannot type (small letters, a port and a berth missing from their
    // tables, a time and a date in other forms, padding blanks).
    {QStringLiteral("manifest outward header"), QStringLiteral("frmManifest"),
     outwardPosFixture() << QStringLiteral("UPDATE tblOutManHeader SET nmangk = 'kapal luar ', voyflag = 'qq', "
                                           "novoy = 'v01 ', pelmuat = 'xxabc', pelbkr = 'xxdef', pelnext = 'xxghi', "
                                           "pelakhir = 'xxjkl', kade = 'zz9', tgjalan = '2030-01-10', jamjalan = '10.30', "
                                           "idpguna = '0', namapguna = 'pt agen kecil', npwppguna = '012345678901234', "
                                           "almtpguna = ' jl satu ', regkapal = 'R9001', nobc10 = '000777 ', "
                                           "tgbc10 = '1-3-2030', tgvoy = '20300101' WHERE car = '%1'")
                                .arg(kOutwardCar),
     QStringLiteral("tblOutManHeader"), QStringLiteral("car = '%1'").arg(kOutwardCar), kHeaderChecked, {}, {}, {}, {},
     [](DialogScript&) -> QWidget* {
         WindowRegistry& registry = WindowRegistry::instance();
         QWidget* w = registry.load(WindowNames::frmManifest, QVariant::fromValue(ManifestEntryMode::Outward));
         if (w) {
             registry.showLoaded(w);
             if (auto* m = qobject_cast<frmManifest*>(w))
                 m->showManifest(kOutwardCar);
         }
         return w;
     }},
    // A pos of the empty-container group, whose type box offers only
    // "Empty": a container stored with another type letter keeps it.
    {QStringLiteral("manifest containers of the empty-container group"), QStringLiteral("frmContainerV"),
     containerFixture() << QStringLiteral("UPDATE tblInManDetil SET kdgrup = '08X' WHERE car = '%1'").arg(kManifestCar)
                        << QStringLiteral("UPDATE tblInManContainer SET kdgrup = '08X' WHERE car = '%1'").arg(kManifestCar)
                        << QStringLiteral("UPDATE tblInManHeader SET g01i = 0, g06i = -1 WHERE car = '%1'").arg(kManifestCar),
     QStringLiteral("tblInManContainer"), QStringLiteral("car = '%1'").arg(kManifestCar), {}, {}, {}, {}, {},
     [](DialogScript&) -> QWidget* {
         auto* m = qobject_cast<frmManifest*>(shownInward());
         if (!m)
             return nullptr;
         m->showManifest(kManifestCar);
         QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         // The group's label, as the clerk opens it (its chooser then reads
         // the group's short name).
         QCoreApplication::sendEvent(m->widgets().lblI08I, &click);
         QCoreApplication::sendEvent(m->widgets().lblEditCont, &click);
         return shownWindow<frmContainerV>();
     }},
    // Opened by the pos page's "Container" label over the pos shown.
    {QStringLiteral("manifest containers"), QStringLiteral("frmContainerV"), containerFixture(),
     QStringLiteral("tblInManContainer"), QStringLiteral("car = '%1'").arg(kManifestCar), {}, {}, {}, {}, {},
     [](DialogScript&) -> QWidget* {
         frmManifest* m = posOnShow();
         if (!m)
             return nullptr;
         QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QCoreApplication::sendEvent(m->widgets().lblEditCont, &click);
         return shownWindow<frmContainerV>();
     }},
    // Opened by the "Container" label of the pos split window over a part of
    // a split pos: the split window is held as the entry window is.
    {QStringLiteral("manifest containers of a split part"), QStringLiteral("frmContainerV"),
     manifestFixture() << QStringLiteral("UPDATE tblInManHeader SET status = '21', nobc11 = '000123', tgbc11 = '01/02/2030' "
                                         "WHERE car = '%1'").arg(kManifestCar)
                       << QStringLiteral("UPDATE tblInManDetil SET npecah = 1 WHERE car = '%1'").arg(kManifestCar)
                       << QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, jmlcont) "
                                         "VALUES ('%1', '01I', '0001', '01', '', 'BL-01A', 1)").arg(kManifestCar)
                       << QStringLiteral("DELETE FROM tblInManContainer WHERE car = '%1'").arg(kManifestCar)
                       << QStringLiteral("INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, "
                                         "ukcont, tipecont, sealnum) VALUES ('%1', '01I', '0001', '01', '', 1, "
                                         "'csqu305438312345678', '20 ', 'f', ' seal é1 ')").arg(kManifestCar),
     QStringLiteral("tblInManContainer"), QStringLiteral("car = '%1'").arg(kManifestCar), {}, {}, {}, {}, {},
     [](DialogScript&) -> QWidget* {
         WindowRegistry& registry = WindowRegistry::instance();
         auto* m = qobject_cast<frmManifest*>(registry.load(WindowNames::frmManifest,
                                                            QVariant::fromValue(ManifestEntryMode::PosSplit)));
         if (!m)
             return nullptr;
         registry.showLoaded(m);
         m->showManifest(kManifestCar);
         m->ToDetil(QStringLiteral("01I"), QString());
         NavDispatch::NavigationButtonClick(NavigationButton::Next);
         QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QCoreApplication::sendEvent(m->widgets().lblEditCont, &click);
         return shownWindow<frmContainerV>();
     }},
    // Opened by the pos page's "URAIAN BARANG"; a line double-clicked is
    // the row shown for a change.
    {QStringLiteral("manifest HS codes"), QStringLiteral("frmman_hs_cld"), hsFixture(), QStringLiteral("tblInManHS"),
     QStringLiteral("car = '%1'").arg(kManifestCar), {},
     // The line highlighted, as a click leaves it: the Delete key takes it.
     [](QWidget* window, DialogScript&) {
         if (auto* hs = qobject_cast<frmman_hs_cld*>(window); hs && hs->widgets().lst_hs->topLevelItemCount())
             hs->widgets().lst_hs->setCurrentItem(hs->widgets().lst_hs->topLevelItem(0));
     },
     [](QWidget* window, DialogScript&) {
         auto* hs = qobject_cast<frmman_hs_cld*>(window);
         if (!hs || !hs->widgets().lst_hs->topLevelItemCount())
             return;
         QTreeWidgetItem* line = hs->widgets().lst_hs->topLevelItem(0);
         hs->widgets().lst_hs->setCurrentItem(line);
         emit hs->widgets().lst_hs->itemDoubleClicked(line, 0);
     },
     {}, {},
     [](DialogScript&) -> QWidget* {
         frmManifest* m = posOnShow();
         if (!m)
             return nullptr;
         m->widgets().cmd_hs->click();
         return WindowRegistry::instance().window(QStringLiteral("frmman_hs_cld"));
     }},
    documentCase(QStringLiteral("manifest documents"), documentFixture()),
    // A document without its date: the window asks for the date
    // ("Field harus terisi semua") rather than taking today's.
    documentCase(QStringLiteral("manifest document without its date"),
                 documentFixture() << QStringLiteral("UPDATE tblInManDokumen SET doktg = NULL WHERE car = '%1'").arg(kManifestCar)),
    // A kind stored in other letters than its list entry: Qt picks the
    // entry as the box is left, which is no choice of the clerk's.
    documentCase(QStringLiteral("manifest documents, kind in other letters"), documentFixture() << kKindInOtherLetters),
    // The HS code master list ("Data Referensi" > "HS Code"): a code
    // double-clicked is the row shown; "&Buat baru" saves it.
    {QStringLiteral("HS code master"), QStringLiteral("frmman_hs"),
     {QStringLiteral("DELETE FROM tbl_hs"),
      QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES (' 0101 ', ' kuda\r\nponi é ')")},
     QStringLiteral("tbl_hs"), QStringLiteral("1 = 1"), {}, {},
     [](QWidget* window, DialogScript&) {
         auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("lst_hs"));
         if (!list || !list->model() || list->model()->rowCount() == 0)
             return;
         list->setCurrentIndex(list->model()->index(0, 0));
         emit list->doubleClicked(list->model()->index(0, 0));
     },
     [](QWidget* window, DialogScript&) {
         if (auto* save = window->findChild<QPushButton*>(QStringLiteral("cmd_isi")))
             save->click();
     }},
    // A description longer than the box takes (another installation's):
    // shown, passed through and saved, it stays whole.
    {QStringLiteral("HS code master, description longer than its box"), QStringLiteral("frmman_hs"),
     {QStringLiteral("DELETE FROM tbl_hs"),
      QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES ('0101', '%1')").arg(QString(2100, u'k'))},
     QStringLiteral("tbl_hs"), QStringLiteral("1 = 1"), {}, {},
     [](QWidget* window, DialogScript&) {
         auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("lst_hs"));
         if (!list || !list->model() || list->model()->rowCount() == 0)
             return;
         list->setCurrentIndex(list->model()->index(0, 0));
         emit list->doubleClicked(list->model()->index(0, 0));
     },
     [](QWidget* window, DialogScript&) {
         if (auto* save = window->findChild<QPushButton*>(QStringLiteral("cmd_isi")))
             save->click();
     }},
    // The notes of the manifest (the entry window shows them modally; here
    // the window is shown on its own over the same header).
    {QStringLiteral("manifest notes"), QStringLiteral("frmManifest_memo"), notesFixture(),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar), {}, {}, {}, {}, {},
     [](DialogScript&) -> QWidget* {
         auto* memo = new frmManifest_memo(QStringLiteral("tblInManHeader"));
         memo->car_memo = kManifestCar;
         memo->Load();
         memo->show();
         return memo;
     }},
};

// "Ubah" on the main toolbar, then one box typed over (its whole text
// selected first).
std::function<void(QWidget*, DialogScript&)> toolbarChangeOnly(const char* box, const char* text)
{
    return [box, text](QWidget* w, DialogScript&) {
        EditDispatch::EditingButtonClick(EditingButton::Edit);
        if (auto* b = w->findChild<QLineEdit*>(QString::fromLatin1(box))) {
            b->setFocus(Qt::TabFocusReason);
            b->selectAll();
            QTest::keyClicks(b, QString::fromLatin1(text));
        }
    };
}

// One box typed: only its column changes.
const BoundCaseFile typedManifestCases{
    {QStringLiteral("manifest header, voyage typed"), QStringLiteral("frmManifest"), manifestFixture(),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar),
     kHeaderChecked + QStringList{QStringLiteral("novoy: typed")}, {}, toolbarChangeOnly("txtNovoy", "V77"), {}, {},
     openInward},
    // The same on a header an older installation left without a status: the
    // save gives it "00" first and reads it again before it writes.
    {QStringLiteral("manifest header without a status, voyage typed"), QStringLiteral("frmManifest"),
     manifestFixture() << QStringLiteral("UPDATE tblInManHeader SET status = NULL WHERE car = '%1'").arg(kManifestCar),
     QStringLiteral("tblInManHeader"), QStringLiteral("car = '%1'").arg(kManifestCar),
     kHeaderChecked + QStringList{QStringLiteral("novoy: typed")}, {}, toolbarChangeOnly("txtNovoy", "V77"), {}, {},
     openInward},
    {QStringLiteral("manifest pos, mother vessel typed"), QStringLiteral("frmManifest"), manifestFixture(),
     QStringLiteral("tblInManDetil"), QStringLiteral("car = '%1'").arg(kManifestCar),
     {QStringLiteral("mothervessel: typed")}, showFixturePos, toolbarChangeOnly("txt_moher_vsl", "MV BARU"), {}, {},
     openInward},
};
}
