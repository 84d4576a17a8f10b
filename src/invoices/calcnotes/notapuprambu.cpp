#include "invoices/calcnotes/notapuprambu.h"

#include "shell/windowregistry.h"
#include "platform/database.h"
#include "reports/reportpreview.h"

#include <QCoreApplication>

void NotaPUPRambu::PrintNota(CalcNote::Kind kind, const QString& noNota)
{
    const std::optional<Report> report = CalcNote::print(Database::main(), kind, noNota);
    if (!report)
        return;
    ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
    QCoreApplication::processEvents();
}
