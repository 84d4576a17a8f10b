// The settings window: the installation's one settings row.
#include "boundcases.h"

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
};
