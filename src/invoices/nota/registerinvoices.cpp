/*
 * Fills the shared WindowRegistry with one factory for each invoice and calculation note window.
 * Registering creates no window: each lambda builds its form with new when it is called, under the
 * parent it is given. The function must therefore run before one of these names is looked up.
 */
#include "invoices/nota/registerinvoices.h"

#include "shell/windownames.h"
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
    // To add a window, give it a name in WindowNames, include its header above and register a
    // factory in the same form.
    r.registerWindow(WindowNames::frmNota, [](QWidget* parent) { return new frmNota(parent); });
    r.registerWindow(WindowNames::frmPrintNota, [](QWidget* parent) { return new frmPrintNota(parent); });
    r.registerWindow(WindowNames::frmNotaPUP15, [](QWidget* parent) { return new frmNotaPUP15(parent); });
    r.registerWindow(WindowNames::frmNotaPUP68, [](QWidget* parent) { return new frmNotaPUP68(parent); });
    r.registerWindow(WindowNames::frmNotaRambu, [](QWidget* parent) { return new frmNotaRambu(parent); });
    r.registerWindow(WindowNames::frmPrintPUP15, [](QWidget* parent) { return new frmPrintPUP15(parent); });
    r.registerWindow(WindowNames::frmPrintPUP68, [](QWidget* parent) { return new frmPrintPUP68(parent); });
    r.registerWindow(WindowNames::frmPrintRambu, [](QWidget* parent) { return new frmPrintRambu(parent); });
}
