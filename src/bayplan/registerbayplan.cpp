/*
 * Makes the bay plan windows available by name: each name goes into the shared WindowRegistry with
 * a function that builds the window for a given parent. Registering builds no window; that happens
 * when the stored function is called. The same call also registers the bay plan queue's
 * communication handler.
 */
#include "bayplan/registerbayplan.h"

#include "app/windowregistry.h"
#include "bayplan/bayplanqueue.h"
#include "bayplan/frmbkrbayplan.h"
#include "bayplan/frmgenbayplanbkr.h"
#include "bayplan/frmlihattransferbayplanbkr.h"
#include "bayplan/frmprintbayplanbkr.h"
#include "bayplan/frmstatusbayplanbkr.h"
#include "bayplan/frmtrans2diskbayplanbkr.h"
#include "bayplan/frmunqbayplanbkr.h"

void registerBayplanWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    // Done here and not in a window's constructor, so the handler is registered even if no bay
    // plan window is ever opened.
    BayplanQueue::registerCommHandler();
    r.registerWindow(QStringLiteral("frmBkrBayplan"), [](QWidget* parent) { return new frmBkrBayplan(parent); });
    r.registerWindow(QStringLiteral("frmGenBayplanBkr"), [](QWidget* parent) { return new frmGenBayplanBkr(parent); });
    r.registerWindow(QStringLiteral("frmUnqBayplanBkr"), [](QWidget* parent) { return new frmUnqBayplanBkr(parent); });
    r.registerWindow(QStringLiteral("frmPrintBayplanBkr"), [](QWidget* parent) { return new frmPrintBayplanBkr(parent); });
    r.registerWindow(QStringLiteral("frmTrans2DiskBayplanBkr"),
                     [](QWidget* parent) { return new frmTrans2DiskBayplanBkr(parent); });
    r.registerWindow(QStringLiteral("frmLihatTransferBayplanBkr"),
                     [](QWidget* parent) { return new frmLihatTransferBayplanBkr(parent); });
    r.registerWindow(QStringLiteral("frmStatusBayplanBkr"),
                     [](QWidget* parent) { return new frmStatusBayplanBkr(parent); });
}
