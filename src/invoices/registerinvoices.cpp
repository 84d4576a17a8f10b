/*
 * Gives the shared WindowRegistry one factory for each invoice entry and print window, under the
 * window's class name as text. Each factory is a lambda that builds its window on the heap under
 * the parent it is handed, so registering creates no window.
 */
#include "invoices/registerinvoices.h"

#include "app/windowregistry.h"
#include "invoices/frmnota.h"
#include "invoices/frmnotapup15.h"
#include "invoices/frmnotapup68.h"
#include "invoices/frmnotarambu.h"
#include "invoices/frmprintnota.h"
#include "invoices/frmprintpup15.h"
#include "invoices/frmprintpup68.h"
#include "invoices/frmprintrambu.h"

void registerInvoiceWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // The name is plain text that the compiler does not compare with the class, so renaming a
    // window means changing both halves of its line.
    r.registerWindow(QStringLiteral("frmNota"), [](QWidget* parent) { return new frmNota(parent); });
    r.registerWindow(QStringLiteral("frmPrintNota"), [](QWidget* parent) { return new frmPrintNota(parent); });
    r.registerWindow(QStringLiteral("frmNotaPUP15"), [](QWidget* parent) { return new frmNotaPUP15(parent); });
    r.registerWindow(QStringLiteral("frmNotaPUP68"), [](QWidget* parent) { return new frmNotaPUP68(parent); });
    r.registerWindow(QStringLiteral("frmNotaRambu"), [](QWidget* parent) { return new frmNotaRambu(parent); });
    r.registerWindow(QStringLiteral("frmPrintPUP15"), [](QWidget* parent) { return new frmPrintPUP15(parent); });
    r.registerWindow(QStringLiteral("frmPrintPUP68"), [](QWidget* parent) { return new frmPrintPUP68(parent); });
    r.registerWindow(QStringLiteral("frmPrintRambu"), [](QWidget* parent) { return new frmPrintRambu(parent); });
}
