#pragma once
#include <QString>

// The members the design keeps on the main window and that other windows read
// when they load: set by the menu commands and by the main window's load.
// They keep their last value.
struct MainState
{
    QString strPJnManf;       // manifest direction
    QString strPChannel;      // channel of a transfer/diskette command
    QString strKodeKirim;     // kind of message to send
    QString Pis09i;
    QString strJob;
    bool bCetakPosTertentu = false;
    QString ManForm;
    QString EdiFact;
    QString flg_media;        // code 003 at load: "1" sea, "2" air
    QString var_mKdagen;      // agent code of the logged-in user
    QString userName;         // the name typed at login

    static MainState& instance();
};

// The two silent flags of the gateway's unattended cycle: while set, no box is shown.
struct SilentFlags
{
    bool blnSilent = false;
    bool blnGatewaySilent = false;
    static SilentFlags& instance();
};
