/*
 * Connects the gateway to the window registry and to the arrival and manifest code, which reach it
 * through the factories and callbacks installed here.
 */
#include "gateway/registergateway.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "arrival/rksp/frmrksp.h"
#include "arrival/rksp/rksprecord.h"
#include "gateway/frmgateway.h"
#include "gateway/frmgateway_res.h"
#include "gateway/gatewaymanifestfile.h"
#include "gateway/gatewaysend.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/record/manifestchange.h"

void registerGatewayWindows()
{
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::frmGateway, [](QWidget* parent) { return new frmGateway(parent); });
    r.registerWindow(WindowNames::frmGateway_res, [](QWidget* parent) { return new frmGateway_res(parent); });
    // The lambda drops SendRksp's bool, so the window cannot tell from this call whether a file
    // was written; the user is told by SendRksp itself.
    frmRKSP::setGatewaySend([](const QString& car, const QString& status) { GatewaySend::SendRksp(car, status); });
    frmManifest::setGatewaySend([](const QString& car, bool inward, const QString& status) {
        GatewaySend::SendManifest(car, inward, status);
    });
    GatewayManifestFile::registerManifestCheck();
    // Passed without a wrapper, unlike the send callbacks, because here the bool answer matters.
    ManifestChange::setWaitingAtGateway(&GatewaySend::ManifestWaiting);
    RkspRecord::setWaitingAtGateway(&GatewaySend::RkspWaiting);
}
