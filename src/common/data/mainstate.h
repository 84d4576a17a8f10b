#pragma once
#include <QString>

// The members kept with the main window and that other windows read
// when they load: set by the menu commands, the main toolbar and the main
// window's load. They keep their last value; nothing clears them.
struct MainState
{
    QString strPJnManf;       // manifest direction: "IN" or "OUT"
    QString strPChannel;      // flat-file channel: "EDI" or "DISKET"
    QString strKodeKirim;     // kind of manifest message: "Original", "Perubahan", "PecahPos"
    bool Pis09i = false;      // outward message of goods of import carried on (group 09I)
    QString strJob;           // "UnQueued" or "Show Respon"
    bool bCetakPosTertentu = false;  // the manifest print asks for a group and a pos range
    QString ManForm;          // "RekamManifest", "PecahPosManifest", "OutWardManifest"
    QString EdiFact;          // "Negara", "Pelabuhan", "Kemasan"
    QString flg_media;        // code 003 at load: "1" sea, "2" air
    QString var_mKdagen;      // agent code of the logged-in user
    QString userName;         // the name typed at login

    // The print parameters of the RKSP print, copied from the RKSP entry
    // window by the main toolbar's print button.
    QString strCetakNoaju;    // agenda number
    QString strCetakTgaju;    // agenda date, "dd-mm-yyyy"
    QString strCetakAgen;     // agent code
    QString strCetakKpbc;     // customs office code

    static MainState& instance();
};

// The two silent flags of the gateway's unattended cycle: while set, no box is shown.
struct SilentFlags
{
    bool blnSilent = false;
    bool blnGatewaySilent = false;
    static SilentFlags& instance();
};
