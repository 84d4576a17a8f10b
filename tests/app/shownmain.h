#pragma once
#include "testhome.h"

#include "app/start/appwiring.h"
#include "app/start/mdimain.h"
#include "common/data/settings.h"

#include <QTest>

#include <memory>

// Where the tests over the program's windows start. First a fresh home whose
// agent AG1 is the installation's agent, with its row in the agents' table;
// a test adds the rows its windows need, then shows the main window as a
// login leaves it, the program wired.
inline std::unique_ptr<TestHome> homeOfAgentOne()
{
    auto home = std::make_unique<TestHome>();
    home->addSettingsRow(QStringLiteral("AG1"));
    LogInAs(QStringLiteral("AG1"));
    home->exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                              "VALUES ('AG1', 'PT AGEN SATU', 'JL SATU 1', '040300', '123456', '0', '012345678901234')"));
    return home;
}

inline bool showMainWindow()
{
    AppWiring::install();
    mdiMain::instance()->showAfterLogin();
    return QTest::qWaitForWindowExposed(mdiMain::instance());
}
