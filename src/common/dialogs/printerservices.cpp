/*
 * Sets the page layout on a QPrinter the caller owns, once a readiness check has passed.
 */
#include "common/dialogs/printerservices.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "common/dialogs/dialogseam.h"

void SetPrinterOrientation(QPrinter& printer, int orientation)
{
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.isValid()) {
        MsgBox(QStringLiteral("Printer tidak siap..."), MsgBoxFlag::OKOnly | MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    // QPageSize describes A4 upright; the orientation set here turns it for landscape.
    printer.setPageOrientation(orientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A4));
}
