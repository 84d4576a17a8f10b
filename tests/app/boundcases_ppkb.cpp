// The PPKB window: a stored document's header and its ten cargo rows.
#include "boundcases.h"

#include "common/dialogs/entryrows.h"
#include "ppkb/entry/frmppkbd.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {
// A button of the window's own bar.
void bar(QWidget* window, int index)
{
    if (auto* b = window->findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(index)))
        b->click();
}

// A document an older installation or another agent's download brings
// (a document short of cargo rows gets them when it is saved: its ten rows
// are held here):
// lower case, padding blanks, more decimals than the boxes show, a time
// and dates in other forms, codes no table holds, Null and empty values.
const QStringList kDocument{
    QStringLiteral("DELETE FROM tblHeaderPPKB WHERE noaju = 'AG1-000901'"),
    QStringLiteral(
        "INSERT INTO tblHeaderPPKB (noaju, jnsppkb, jnsgerak, status, allop, followup, norksp, tgrksp, nortkop, tgrtkop, "
        "nmkapal, regkapal, flagvoy, kdagen, nmagen, jnsplyr, loakapal, haluan, buritan, pemberitahu, pbm, jnsbkr, "
        "jnsmuat, jmlbkr, jmlmuat, jmlabk, jmlembar, jmldebar, stsbarang, pelasal, peltujuan, tgtiba, jamtiba, "
        "tgjalan, jamjalan, poskapal, lokasi, kdawal1, kdakhir1, tujuan, kdawal2, kdakhir2, tglabuh, jamlabuh, "
        "tgtambat1, jamtambat1, tgtambat2, jamtambat2, tgpandu, volair, satair, kepil, keterangan, uperair, "
        "uperkapal, catatan, sop) VALUES ('AG1-000901', 'Dokumen Awal', 'Kedatangan', '00', '01', 0, '12', "
        "'2024-03-01', 'rpk', NULL, 'kapal lama dengan nama yang jauh lebih panjang', 'yb9', 'zz', 'AG1', "
        "'agen satu', '9', 10.55, 1.234, 2.345, ' budi ', 'pt bongkar muat yang namanya panjang sekali', 'semen', "
        "'qq', 10.125, 0.005, 3.7, NULL, '', '7', 'xxxxx', 'yyyyy', '1-3-30', '8:30', NULL, '', 'dermaga x', "
        "'l a u t', 0, 99, 'tujuan x', 5, 7, '06-03-2030', '0800', '2030-03-07', '', NULL, '', '', 2.6, '9', '8', "
        "'catatan lama\nbaris dua ', 12.3456, 1234.5678, ' catatan ', 3.6)")};
}

static const BoundCaseFile ppkbCases{
    {QStringLiteral("PPKB header"),
     QStringLiteral("frmPPKBD"),
     kDocument,
     QStringLiteral("tblHeaderPPKB"),
     QStringLiteral("noaju = 'AG1-000901'"),
     {QStringLiteral("status: the save decides EDIT or READY"),
      QStringLiteral("tgtiba: a valid date held in another form (1-3-30) is stored as the check rewrites it, "
                     "dd-mm-yyyy, the one form the files take")},
     {},
     [](QWidget* w, DialogScript&) { bar(w, EditButton); },
     [](QWidget* w, DialogScript&) { bar(w, SaveButton); }},
    // Numbers beyond what the boxes take (a metre of 40000, a count past
    // 32767, a volume past the long range, a text in a number column),
    // brought from elsewhere: an edit that leaves them stores them as they were.
    {QStringLiteral("PPKB header, numbers beyond the boxes"),
     QStringLiteral("frmPPKBD"),
     kDocument + QStringList{QStringLiteral(
                     "UPDATE tblHeaderPPKB SET kdakhir1 = 40000, kdawal2 = -40000, jmlabk = 70000, jmlembar = 'x', "
                     "volair = 5000000000, sop = 3000000000, haluan = 'dalam', jmlbkr = 1e300 WHERE noaju = 'AG1-000901'")},
     QStringLiteral("tblHeaderPPKB"),
     QStringLiteral("noaju = 'AG1-000901'"),
     {QStringLiteral("status: the save decides EDIT or READY"),
      QStringLiteral("tgtiba: a valid date held in another form (1-3-30) is stored as the check rewrites it, "
                     "dd-mm-yyyy, the one form the files take")},
     {},
     [](QWidget* w, DialogScript&) { bar(w, EditButton); },
     [](QWidget* w, DialogScript&) { bar(w, SaveButton); }},
    // Water by pipe and moored at a quay: the medium and mooring lists show
    // a stored code of their own, and the estimates stay as stored.
    {QStringLiteral("PPKB header, water medium and mooring from their lists"),
     QStringLiteral("frmPPKBD"),
     kDocument + QStringList{QStringLiteral(
                     "UPDATE tblHeaderPPKB SET satair = '1', kepil = '1', volair = 20 WHERE noaju = 'AG1-000901'")},
     QStringLiteral("tblHeaderPPKB"),
     QStringLiteral("noaju = 'AG1-000901'"),
     {QStringLiteral("status: the save decides EDIT or READY"),
      QStringLiteral("tgtiba: a valid date held in another form (1-3-30) is stored as the check rewrites it, "
                     "dd-mm-yyyy, the one form the files take")},
     {},
     [](QWidget* w, DialogScript&) { bar(w, EditButton); },
     [](QWidget* w, DialogScript&) { bar(w, SaveButton); }},
    {QStringLiteral("PPKB cargo rows"),
     QStringLiteral("frmPPKBD"),
     kDocument + QStringList{
         QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, truck, pipa, conveyor, "
                        "tongkang) VALUES ('AG1-000901', 1, 'ton', '1,000', ' 3 ', '12.50', NULL, '', 'abc'), "
                        "('AG1-000901', 2, 'M3', '0.125', '2,5', '1e3', '-0', '007', '9'), "
                        "('AG1-000901', 3, 'Box', '0', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 4, 'Unit/Ekor', '0', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 5, 'Ton', '0', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 6, 'M3', '0', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 7, 'Box', '0', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 8, 'Unit/Ekor', '0', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 9, 'Jml Bongkar', '12.5', '0', '0', '0', '0', '0'), "
                        "('AG1-000901', 10, 'Jml Muat', '2.5', '0', '0', '0', '0', '0')")},
     QStringLiteral("tblDetilPPKB"),
     QStringLiteral("noaju = 'AG1-000901'"),
     {},
     {},
     [](QWidget* w, DialogScript&) { bar(w, EditButton); },
     [](QWidget* w, DialogScript&) { bar(w, SaveButton); }},
};

// One box typed: only its column changes.
static const BoundCaseFile typedPpkbCases{
    {QStringLiteral("PPKB header, note typed"),
     QStringLiteral("frmPPKBD"),
     kDocument,
     QStringLiteral("tblHeaderPPKB"),
     QStringLiteral("noaju = 'AG1-000901'"),
     {QStringLiteral("status: the save decides EDIT or READY"),
      QStringLiteral("tgtiba: a valid date held in another form (1-3-30) is stored as the check rewrites it, "
                     "dd-mm-yyyy, the one form the files take"),
      QStringLiteral("catatan: typed")},
     {},
     [](QWidget* w, DialogScript&) {
         bar(w, EditButton);
         if (auto* b = w->findChild<QLineEdit*>(QStringLiteral("txtCatatan"))) {
             b->setFocus(Qt::TabFocusReason);
             b->selectAll();
             QTest::keyClicks(b, QStringLiteral("CATATAN BARU"));
         }
     },
     [](QWidget* w, DialogScript&) { bar(w, SaveButton); }},
};
