#include "arrival/print/arrivalprint.h"

#include "shell/windowregistry.h"
#include "arrival/print/rkspprint.h"
#include "arrival/print/statussheet.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/mainstate.h"
#include "platform/kaverror.h"
#include "reports/reportoutput.h"
#include "reports/reportpreview.h"

#include <QCoreApplication>

namespace {
std::function<QDateTime()>& printClock()
{
    static std::function<QDateTime()> c;
    return c;
}

void refuse(const QString& message)
{
    ShowMBox(message, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
}
}

QDateTime ArrivalPrint::now()
{
    return printClock() ? printClock()() : QDateTime::currentDateTime();
}

void ArrivalPrint::setClock(std::function<QDateTime()> c)
{
    printClock() = std::move(c);
}

void ArrivalPrint::showPreview(const Report& report)
{
    ReportPreview::showReport(report, WindowRegistry::instance().mainWindow());
    QCoreApplication::processEvents();
}

void ArrivalPrint::CetakRKSP()
{
    const MainState& s = MainState::instance();
    try {
        const RkspPrint::Result r = RkspPrint::chosen(s.strCetakNoaju, s.strCetakTgaju, s.strCetakKpbc, s.strCetakAgen, now());
        if (r.outcome == RkspPrint::Outcome::NotFound)
            refuse(RkspPrint::refusalMessage());
        else if (r.outcome == RkspPrint::Outcome::Show)
            showPreview(r.report);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

std::optional<JkspPrint::Request>& ArrivalPrint::jkspParameters()
{
    static std::optional<JkspPrint::Request> row;
    return row;
}

void ArrivalPrint::PrintJKSPDocument(const std::optional<JkspPrint::Request>& row)
{
    if (!row) {
        ShowMBox(JkspPrint::emptyListMessage(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    try {
        const JkspPrint::Result r = JkspPrint::print(*row, now());
        if (r.outcome == JkspPrint::Outcome::NotFound)
            refuse(JkspPrint::refusalMessage());
        else if (r.outcome == JkspPrint::Outcome::Show)
            showPreview(r.report);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void ArrivalPrint::printStatusSheet(const QString& kind, const QString& noaju, const QString& tgaju,
                                    const QString& kdagen, QWidget* parent)
{
    QString car;
    try {
        car = StatusSheet::rebuildCar(noaju, tgaju, kdagen);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    printStatusSheetForCar(kind, car, parent);
}

void ArrivalPrint::printStatusSheetForCar(const QString& kind, const QString& car, QWidget* parent)
{
    try {
        if (const std::optional<Report> sheet = StatusSheet::build(kind, car))
            ReportOutput::print(*sheet, parent, true);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
