// The reference windows that save a stored row.
#include "boundcases.h"

#include "common/data/recordset.h"
#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlistview.h"
#include "reference/places/frmedifact.h"
#include "reference/vessels/frmpesawat.h"
#include "shell/entryform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

namespace {
// The entry windows of the main window's bars open on their first row: the
// fixture row is the last.
void showLastRow(QWidget* window)
{
    // With no entry form on the window, or a form without a recordset, there is no row to move to:
    // the window stays as it opened and the caller is not told.
    EntryForm* form = EntryForm::of(window);
    if (!form || !form->topRS())
        return;
    // The move comes before ShowFields, which brings the row the recordset now stands on into the
    // boxes; the other way round the boxes would keep the row the window opened on. It also means
    // the fixture row has to be the last of the recordset: a new case whose row lands elsewhere
    // would bring up another row.
    form->topRS()->MoveLast();
    form->ShowFields();
}

// The line of that code in a list, chosen by a double click.
void chooseLine(QWidget* window, const char* list, const QString& code)
{
    // The list is found by its object name. When the window has no tree of that name nothing is
    // chosen, and the step passes in silence.
    auto* tree = window->findChild<QTreeWidget*>(QString::fromLatin1(list));
    if (!tree)
        return;
    // Top level lines alone are looked at, and the text of column 0 has to equal the code exactly,
    // blanks and case included. The loop does not stop at a match, so with two lines of the same
    // code the later one ends up chosen.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = tree->topLevelItem(i); item->text(0) == code) {
            // The line is made current before the signal goes out, so a handler that asks the list
            // for its current line finds the same one as a handler that uses the item it is given.
            // The signal is emitted directly, with no mouse event behind it.
            tree->setCurrentItem(item);
            emit tree->itemDoubleClicked(item, 0);
        }
}

// Looks for a QAbstractButton, so push buttons and tool buttons are both found by name. A missing
// name does nothing, and neither does a disabled button, since click() has no effect on one.
void clickNamed(QWidget* window, const char* name)
{
    if (auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->click();
}

// An entry gives, in order, its title, the window, the SQL that makes the row, the table, the
// condition that finds the row, and the columns that may differ with the reason. Then come the
// steps that show the row, start the change and save it, and last the agent to log in as. Steps
// left out at the end take the struct's defaults, so a later step needs {} in the places before
// it, as "shipping partner" has for its showing step.
const BoundCaseFile referenceCases{
    {QStringLiteral("ship"),
     QStringLiteral("frmKapal"),
     {QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, buritan, "
                     "dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES ('AG1', 'kb1', "
                     "'zeta kapal dengan nama yang jauh lebih panjang', ' pt pemilik ', 1234.5678, 0.125, 3.14159, "
                     "2.005, 0.004, '99', '2', '4', '7', 'xx', '01')")},
     QStringLiteral("tblKapal"),
     QStringLiteral("regkapal = 'kb1'"),
     {}},
    // A measure an older database left as text: the box shows the number it
    // reads as, and the save keeps the text.
    {QStringLiteral("ship, a measure stored as text"),
     QStringLiteral("frmKapal"),
     {QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, buritan, "
                     "dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES ('AG1', 'kb1', 'zeta kapal', "
                     "'pt pemilik', '1,234.5', 0.125, 3.14159, 2.005, 0.004, '2', '2', '4', '1', 'xx', '01')")},
     QStringLiteral("tblKapal"),
     QStringLiteral("regkapal = 'kb1'"),
     {}},
    {QStringLiteral("stevedoring company"),
     QStringLiteral("frmPBM"),
     {QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp, alamat, phone, account, kdgudang, nmgudang) VALUES "
                     "('zz1', 'pbm kecil', '7012', ' jl é 2 ', NULL, '', 'gx', 'gudang')")},
     QStringLiteral("tblPBM"),
     QStringLiteral("kode = 'zz1'"),
     {}},
    {QStringLiteral("customs office"),
     QStringLiteral("frmKpbc"),
     {QStringLiteral("INSERT INTO tblKpbc (kdKpbc, urkdKpbc, kota) VALUES ('99x', ' kantor dengan uraian yang jauh lebih "
                     "panjang dari kotaknya ', NULL)")},
     QStringLiteral("tblKpbc"),
     QStringLiteral("kdKpbc = '99x'"),
     {},
     [](QWidget* w, DialogScript&) { showLastRow(w); }},
    {QStringLiteral("port code"),
     QStringLiteral("frmEdiFact"),
     {QStringLiteral("INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES ('zzqqx9', NULL)")},
     QStringLiteral("tblPelabuhan"),
     QStringLiteral("kdPort = 'zzqqx9'"),
     {},
     [](QWidget* w, DialogScript&) {
         // One window class serves three tables, and openedAs says which. It goes before
         // showLastRow, because the last row wanted is the one of tblPelabuhan, where this fixture
         // put its row.
         if (auto* f = qobject_cast<frmEdiFact*>(w))
             f->openedAs(EdiFactOpening::Ports);
         showLastRow(w);
     }},
    {QStringLiteral("country code"),
     QStringLiteral("frmEdiFact"),
     {QStringLiteral("INSERT INTO tblCountry (kdCountry, nmCountry) VALUES ('zq', ' negara é dengan nama yang panjang ')")},
     QStringLiteral("tblCountry"),
     QStringLiteral("kdCountry = 'zq'"),
     {},
     [](QWidget* w, DialogScript&) {
         // The same window on its second table: the fixture row is in tblCountry, so the countries
         // have to be chosen before the last row is looked for.
         if (auto* f = qobject_cast<frmEdiFact*>(w))
             f->openedAs(EdiFactOpening::Countries);
         showLastRow(w);
     }},
    {QStringLiteral("package code"),
     QStringLiteral("frmEdiFact"),
     {QStringLiteral("INSERT INTO tblKemasan1 (kdEdi, urEdi) VALUES ('zq9x', NULL)")},
     QStringLiteral("tblKemasan1"),
     QStringLiteral("kdEdi = 'zq9x'"),
     {},
     [](QWidget* w, DialogScript&) {
         // The third table of this window, tblKemasan1. If the cast fails the choice is skipped,
         // and the last row shown would be one of whatever the window opened on.
         if (auto* f = qobject_cast<frmEdiFact*>(w))
             f->openedAs(EdiFactOpening::Packages);
         showLastRow(w);
     }},
    // A berth is changed by entering its code again: the lookup brings its
    // name, which "Simpan" leaves as stored.
    {QStringLiteral("berth"),
     QStringLiteral("frmKade"),
     {QStringLiteral("INSERT INTO tblTambat (kd_tambat, nm_tambat, kd_kade, nm_pemilik, jn_plb, jn_derm, kd_pangkalan, "
                     "mt_awal, mt_akhir, kd_lokasi, kd_teknik) VALUES ('zk1', ' dermaga é lama dengan nama yang panjang ', "
                     "'k9', NULL, '', 'x', ' ', 12.75, 99.125, NULL, 't')")},
     QStringLiteral("tblTambat"),
     QStringLiteral("kd_tambat = 'zk1'"),
     {},
     // Shown as the clerk brings it up: its code typed and the box left.
     [](QWidget* w, DialogScript&) {
         // setText puts the code in without giving the box the focus, so no leaving of the box
         // follows by itself and the lookup tied to it has to be set off by hand.
         if (auto* code = w->findChild<QLineEdit*>(QStringLiteral("txtKdKade"))) {
             code->setText(QStringLiteral("zk1"));
             // The event can live on the stack because sendEvent delivers it before it returns.
             // postEvent would take ownership of it and would need one made with new.
             QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
             QCoreApplication::sendEvent(code, &out);
         }
     },
     [](QWidget* w, DialogScript&) {
         // The button comes first, so that the code is entered into the change it starts. Unlike
         // the showing step, this one sends no focus-out event of its own after the text is set.
         clickNamed(w, "cmdNavigasi_4");
         if (auto* code = w->findChild<QLineEdit*>(QStringLiteral("txtKdKade")))
             code->setText(QStringLiteral("zk1"));
     },
     [](QWidget* w, DialogScript&) { clickNamed(w, "cmdNavigasi_7"); }},
    {QStringLiteral("business partner"),
     QStringLiteral("frmPartner"),
     {QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber, keterangan) VALUES ('99x', ' mitra lokal ', "
                     "'edi-é-nomor-yang-lebih-panjang-dari-kotaknya', 'ket ')")},
     QStringLiteral("tblPartner"),
     QStringLiteral("kdkpbc = '99x'"),
     {},
     [](QWidget* w, DialogScript&) { clickNamed(w, "Adodc1_last"); }},
    {QStringLiteral("party"),
     QStringLiteral("frmShipper"),
     {QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES ('zzz pihak dengan nama yang "
                     "jauh lebih panjang dari kotak isiannya ', ' jl é 2 ', '1')")},
     QStringLiteral("tblParties"),
     QStringLiteral("NamaParties LIKE 'zzz pihak%'"),
     {},
     [](QWidget* w, DialogScript&) { clickNamed(w, "cmdNavigasi_3"); }},
    // The same party through the window's own bar ("Ubah", "Simpan"), which
    // starts its change apart from the main toolbar's.
    {QStringLiteral("party, own bar"),
     QStringLiteral("frmShipper"),
     {QStringLiteral("INSERT INTO tblParties (NamaParties, AlmtParties, KodeParties) VALUES ('zzz pihak dengan nama yang "
                     "jauh lebih panjang dari kotak isiannya ', ' jl é 2 ', '1')")},
     QStringLiteral("tblParties"),
     QStringLiteral("NamaParties LIKE 'zzz pihak%'"),
     {},
     [](QWidget* w, DialogScript&) { clickNamed(w, "cmdNavigasi_3"); },
     [](QWidget* w, DialogScript&) { clickNamed(w, "cmdNavigasi_5"); },
     [](QWidget* w, DialogScript&) { clickNamed(w, "cmdNavigasi_7"); }},
    // The partner is chosen from the list; "Simpan" is the window's own.
    {QStringLiteral("shipping partner"),
     QStringLiteral("frm_shipping"),
     {QStringLiteral("INSERT INTO tbl_shipping (kode, partner, alamat, telpon, keterangan) VALUES ('zq1', ' mitra é "
                     "pelayaran dengan nama yang panjang ', 'jl ', NULL, '')")},
     QStringLiteral("tbl_shipping"),
     QStringLiteral("kode = 'zq1'"),
     {},
     {},
     [](QWidget* w, DialogScript&) { chooseLine(w, "lv_sp", QStringLiteral("zq1")); },
     [](QWidget* w, DialogScript&) { clickNamed(w, "cmd_save"); }},
    // The window opens empty: the search brings the aircraft.
    {QStringLiteral("aircraft"),
     QStringLiteral("frmPesawat"),
     {QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, buritan, "
                     "dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES ('AG1', 'zp1', "
                     "' pesawat é dengan nama yang jauh lebih panjang dari kotaknya ', 'handling ', 0.125, 0, 0, 0, 0, "
                     "'99', ' ', ' ', ' ', NULL, ' ')")},
     QStringLiteral("tblKapal"),
     QStringLiteral("regkapal = 'zp1'"),
     {},
     // Its own "Cari": the line chosen in the list.
     [](QWidget* w, DialogScript& script) {
         // The answer to the list is handed to the script before "Cari" is clicked further down,
         // because the click may not return until the list it brings up has been dealt with.
         script.act([](QObject* window) {
             // Keynya is filled only when the window really is a list and selectKey has found the
             // line. It takes the text of the first column, here zp1, the register that the case
             // looks for in tblKapal.
             if (auto* list = qobject_cast<frmListView*>(window); list && list->selectKey(QStringLiteral("zp1")))
                 list->Keynya = list->currentText(0);
         });
         // button() takes the place of a lookup by object name here, so the cast to the window's
         // own class is needed; with another class nothing is clicked.
         if (auto* f = qobject_cast<frmPesawat*>(w))
             f->button(PesawatButton::Find)->click();
     }},
    // The window shows the user's own agent: the case logs in as it.
    {QStringLiteral("shipping agent"),
     QStringLiteral("frmShipping"),
     {QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu, kdkpbc, noreg, "
                     "kdnpwp, npwp) VALUES ('ag9', ' pt agen é sembilan dengan nama yang jauh lebih panjang ', 'jl 9 ', "
                     "'021', NULL, 'acc', 'pemberitahu ', '9x', '12', '0', '0123456789012')")},
     QStringLiteral("tblShipping"),
     QStringLiteral("kodeagen = 'ag9'"),
     {QStringLiteral("nofax: an empty fax is stored as \"-\" at every save")},
     {},
     {},
     {},
     QStringLiteral("ag9")},
};

// The window's own "Ubah" (its caption, its tip, or the bar's "Edit"),
// then one box typed over (its whole text selected first).
std::function<void(QWidget*, DialogScript&)> typeOver(const char* box, const char* text)
{
    // The two pointers are copied, not the texts behind them, and the function runs long after
    // typeOver has returned. Callers must therefore pass string literals or other text that lives
    // as long as the cases do.
    return [box, text](QWidget* w, DialogScript&) {
        QAbstractButton* edit = nullptr;
        // The search goes through all buttons without stopping, so the last one that fits is used.
        // It has to be enabled, and visible within the window, which isVisibleTo answers even
        // while the window itself is not on the screen.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            // The mnemonic mark and outer blanks are taken off before the comparison, so "&Ubah"
            // and " Ubah " both count as "Ubah". Letter case still matters.
            const QString caption = QString(b->text()).remove(u'&').trimmed();
            if ((caption == QLatin1String("Ubah") || caption == QLatin1String("Edit")
                 || b->toolTip().trimmed() == QLatin1String("Ubah"))
                && b->isEnabled() && b->isVisibleTo(w))
                edit = b;
        }
        // The bar's place for it.
        if (!edit)
            edit = w->findChild<QAbstractButton*>(QStringLiteral("cmdNavigasi_5"));
        // The button may still be missing when the window has no cmdNavigasi_5 either. The typing
        // below is tried all the same.
        if (edit)
            edit->click();
        if (auto* b = w->findChild<QLineEdit*>(QString::fromLatin1(box))) {
            // The selection makes the typed text replace the old one: ' pt pemilik ' becomes "PT
            // PEMILIK BARU" and does not get it added to its end.
            b->setFocus(Qt::TabFocusReason);
            b->selectAll();
            // Real key events are sent because setText would neither emit textEdited nor go
            // through the box's key handling. The text is read as Latin-1, so a literal with é in
            // a UTF-8 source would arrive as two characters; keep it to ASCII.
            QTest::keyClicks(b, QString::fromLatin1(text));
        }
    };
}

// One box typed: only its column changes.
const BoundCaseFile typedReferenceCases{
    {QStringLiteral("ship, owner typed"),
     QStringLiteral("frmKapal"),
     {QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, pemilikkapal, grtkapal, loakapal, haluan, buritan, "
                     "dwtkapal, jnskapal, stskapal, jnsplyr, stsplyr, flag, isfree) VALUES ('AG1', 'kb1', "
                     "'zeta kapal dengan nama yang jauh lebih panjang', ' pt pemilik ', 1234.5678, 0.125, 3.14159, "
                     "2.005, 0.004, '99', '2', '4', '7', 'xx', '01')")},
     QStringLiteral("tblKapal"),
     QStringLiteral("regkapal = 'kb1'"),
     {QStringLiteral("pemilikkapal: typed")},
     {},
     typeOver("txtNamaPem", "PT PEMILIK BARU")},
    {QStringLiteral("stevedoring company, name typed"),
     QStringLiteral("frmPBM"),
     {QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp, alamat, phone, account, kdgudang, nmgudang) VALUES "
                     "('zz1', 'pbm kecil', '7012', ' jl é 2 ', NULL, '', 'gx', 'gudang')")},
     QStringLiteral("tblPBM"),
     QStringLiteral("kode = 'zz1'"),
     {QStringLiteral("nama: typed")},
     {},
     typeOver("txtNama", "PBM BARU")},
};
}
