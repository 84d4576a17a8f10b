/*
 * Adds the print windows to the shared registry as functions that create them, and two print
 * commands as actions that run without a window.
 */
#include "arrival/registerprint.h"

#include "app/windowregistry.h"
#include "arrival/arrivalprint.h"
#include "arrival/frmbc10.h"
#include "arrival/frmprintjksp.h"
#include "arrival/frmprintrksp.h"

void registerArrivalPrintWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmPrintRKSP"), [](QWidget* parent) { return new frmPrintRKSP(parent); });
    r.registerWindow(QStringLiteral("frmPrintJKSP"), [](QWidget* parent) { return new frmPrintJKSP(parent); });
    r.registerWindow(QStringLiteral("frmBC10"), [](QWidget* parent) { return new frmBC10(parent); });
    r.registerAction(QStringLiteral("CetakRKSP"), [] { ArrivalPrint::CetakRKSP(); });
    // jkspParameters() is called inside the lambda, so the parameters are fetched when the action
    // runs, not at registration.
    r.registerAction(QStringLiteral("CetakJKSP"), [] { ArrivalPrint::PrintJKSPDocument(ArrivalPrint::jkspParameters()); });
}
