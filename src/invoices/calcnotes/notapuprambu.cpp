/*
 * Builds the report of a note and opens it in the preview, or tells the clerk that the note is
 * gone and returns false so the caller can react.
 */
#include "invoices/calcnotes/notapuprambu.h"

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "platform/database.h"
#include "reports/reportpreview.h"


bool NotaPUPRambu::PrintNota(CalcNote::Kind kind, const QString& noNota, const QString& more)
{
    Notices lookups;
    const std::optional<Report> report = CalcNote::print(Database::main(), kind, noNota, lookups);
    // Shown before the result is tested, so the notices appear for a missing note too.
    ShowNotices(lookups);
    if (!report) {
        // Gone since the list or the viewer read it: said, not passed over.
        ShowMBox(missingText(noNota, more), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return false;
    }
    ReportPreview::showReport(*report, WindowRegistry::instance().mainWindow());
    return true;
}

QString NotaPUPRambu::missingText(const QString& noNota, const QString& more)
{
    const QString text = QStringLiteral("Nota perhitungan %1 tidak ditemukan (sudah dihapus).").arg(noNota.trimmed());
    // Joined after arg() has run, so a percent sign in the added text is left alone.
    return more.isEmpty() ? text : text + QStringLiteral("\r\n") + more;
}
