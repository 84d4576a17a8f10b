#include "invoices/calcnotes/notapuprambu.h"

#include "shell/windowregistry.h"
#include "common/dialogs/shownotice.h"
#include "platform/database.h"
#include "reports/reportpreview.h"


void NotaPUPRambu::PrintNota(CalcNote::Kind kind, const QString& noNota)
{
    Notices lookups;
    const std::optional<Report> report = CalcNote::print(Database::main(), kind, noNota, lookups);
    ShowNotices(lookups);
    if (!report)
        return;
    ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
}
