#pragma once

// Registers the gateway windows (frmGateway, frmGateway_res) with the window
// registry and installs the RKSP window's send button.
void registerGatewayWindows();
