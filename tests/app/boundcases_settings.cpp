// The settings window: the installation's one settings row.
#include "boundcases.h"

#include <QTreeWidget>
#include <QWidget>

namespace {
// The advanced window's list line of a code, taken into the boxes by a
// double click.
void takeConfigLine(QWidget* window, const QString& code)
{
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lst_adv"));
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = list->topLevelItem(i); item->text(0) == code) {
            list->setCurrentItem(item);
            emit list->itemDoubleClicked(item, 0);
        }
}
}

static const BoundCaseFile settingsCases{
    // Counters shorter than their boxes fill, lower case, padding blanks, a
    // web address without its scheme, a network outside the list.
    {QStringLiteral("settings"),
     QStringLiteral("frmSetting"),
     {QStringLiteral("INSERT INTO tblSetting (code, name, address, phone, fax, offcode, software, nomanif, noagenda, "
                     "noppkb, nojksp, nobaybkr, portedinum, korvudir, jnnetwork, nmnetwork, nmuser, mode, url, id) "
                     "VALUES ('AG1', 'PT CONTOH', 'JL CONTOH 1', '021555', '-', '040300', 'ABC123', '3', '5', "
                     "'000005', '7002', '12', ' portedi ', 'trenvik', 'van lain', 'van lama', 'AG1', '1', "
                     "'port.example', 'jakarta')")},
     QStringLiteral("tblSetting"),
     QStringLiteral("1 = 1"),
     {},
     {},
     [](QWidget*, DialogScript&) {}},  // the window edits as it opens
    // A network of the list held in other letters (another installation's
    // typing): passing the list by Tab picks nothing.
    {QStringLiteral("settings, network of the list in small letters"),
     QStringLiteral("frmSetting"),
     {QStringLiteral("INSERT INTO tblSetting (code, name, address, phone, fax, offcode, software, nomanif, noagenda, "
                     "noppkb, nojksp, nobaybkr, portedinum, korvudir, jnnetwork, nmnetwork, nmuser, mode, url, id) "
                     "VALUES ('AG1', 'PT CONTOH', 'JL CONTOH 1', '021555', '-', '040300', 'ABC123', '3', '5', "
                     "'000005', '7002', '12', ' portedi ', 'trenvik', 'tradanet', 'van lama', 'AG1', '1', "
                     "'port.example', 'jakarta')")},
     QStringLiteral("tblSetting"),
     QStringLiteral("1 = 1"),
     {},
     {},
     [](QWidget*, DialogScript&) {}},
    // The advanced window, a row taken from its list: a dial-up name the
    // connection list does not hold, with padding blanks (passing the list
    // that shows over the mark box chooses nothing), and a program file with
    // blanks; the list and the boxes show them trimmed.
    {QStringLiteral("advanced connection"),
     QStringLiteral("frmSetAdv"),
     {QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) "
                     "VALUES ('005', ' dial kantor lama ', '  koneksi, diisi instalasi lain  ')")},
     QStringLiteral("tblconfigurasi"),
     QStringLiteral("code = '005'"),
     {},
     [](QWidget* w, DialogScript&) { takeConfigLine(w, QStringLiteral("005")); },
     // The boxes are always open: taking the line again starts a change.
     [](QWidget* w, DialogScript&) { takeConfigLine(w, QStringLiteral("005")); }},
    // The same code stored without a mark (another installation's row):
    // passing the list chooses no connection for it either.
    {QStringLiteral("advanced connection without a mark"),
     QStringLiteral("frmSetAdv"),
     {QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) VALUES ('005', '', 'koneksi')")},
     QStringLiteral("tblconfigurasi"),
     QStringLiteral("code = '005'"),
     {},
     [](QWidget* w, DialogScript&) { takeConfigLine(w, QStringLiteral("005")); },
     [](QWidget* w, DialogScript&) { takeConfigLine(w, QStringLiteral("005")); }},
    {QStringLiteral("advanced gateway file"),
     QStringLiteral("frmSetAdv"),
     {QStringLiteral("INSERT INTO tblconfigurasi (code, mark, description) "
                     "VALUES ('002', '/srv/gateway/kavrindolo ', ' gateway ')")},
     QStringLiteral("tblconfigurasi"),
     QStringLiteral("code = '002'"),
     {},
     [](QWidget* w, DialogScript&) { takeConfigLine(w, QStringLiteral("002")); },
     [](QWidget* w, DialogScript&) { takeConfigLine(w, QStringLiteral("002")); }},
};
