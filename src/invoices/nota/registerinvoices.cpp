#include "invoices/nota/registerinvoices.h"

#include "shell/windowregistry.h"
#include "invoices/nota/frmnota.h"
#include "invoices/calcnotes/frmnotapup15.h"
#include "invoices/calcnotes/frmnotapup68.h"
#include "invoices/calcnotes/frmnotarambu.h"
#include "invoices/nota/frmprintnota.h"
#include "invoices/calcnotes/frmprintpup15.h"
#include "invoices/calcnotes/frmprintpup68.h"
#include "invoices/calcnotes/frmprintrambu.h"

void registerInvoiceWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmNota"), [](QWidget* parent) { return new frmNota(parent); });
    r.registerWindow(QStringLiteral("frmPrintNota"), [](QWidget* parent) { return new frmPrintNota(parent); });
    r.registerWindow(QStringLiteral("frmNotaPUP15"), [](QWidget* parent) { return new frmNotaPUP15(parent); });
    r.registerWindow(QStringLiteral("frmNotaPUP68"), [](QWidget* parent) { return new frmNotaPUP68(parent); });
    r.registerWindow(QStringLiteral("frmNotaRambu"), [](QWidget* parent) { return new frmNotaRambu(parent); });
    r.registerWindow(QStringLiteral("frmPrintPUP15"), [](QWidget* parent) { return new frmPrintPUP15(parent); });
    r.registerWindow(QStringLiteral("frmPrintPUP68"), [](QWidget* parent) { return new frmPrintPUP68(parent); });
    r.registerWindow(QStringLiteral("frmPrintRambu"), [](QWidget* parent) { return new frmPrintRambu(parent); });
}
