#pragma once

// Registers the gateway windows (frmGateway, frmGateway_res) with the window
// registry, installs the RKSP and manifest windows' send buttons and joins
// the gateway file to the manifest's check.
void registerGatewayWindows();
