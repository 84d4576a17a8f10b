#pragma once
#include <array>
#include <optional>
#include <QSet>
#include <QString>
#include <QVariantMap>

// What the PPKB rules read from the entry window: the texts of its boxes,
// labels and lists as they stand (nothing trimmed here). The window fills it
// before a check, an estimate or a save and takes back what a rule rewrites
// (the four dates the completeness check puts into dd-mm-yyyy form).
struct PpkbForm
{
    bool isNew = false;  // the number box is open: a new initial document
    // The key of the stored document being edited, as read from its row.
    // An update finds the row by it, never by a key rebuilt from the boxes
    // (the BC 1.0 import rewrites the agent part of lblKdagen). Empty for a
    // new document; an update without it falls back to noaju().
    QString storedNoaju;

    // Identity.
    QString lblKdagen;     // "AG1 -", or "___" in a cleared window
    QString txtNoaju;
    QString cboJnsPPKB;
    QString cboJnsGerakan;
    QString lblEksNoPPKB;
    QString lblTgEntry;
    QString lblJamEntry;
    QString lblStatus;

    // Reference documents.
    QString txtNoBC10;
    QString txtTgBC10;
    QString txtNoRTKOP;
    QString txtTgrtkop;

    // Ship.
    QString txtNmkapal;
    QString txtRegkapal;
    QString txtBendera;
    QString lblBendera;    // country name of the flag, empty when unknown
    QString txtOwner;
    QString lblStskapal;
    QString lblJnskapal;
    QString lblJnsSodravemi;
    QString lblStsSodravemi;
    QString txtGT;
    QString txtDWT;
    QString txtLOA;
    QString txtDraftDpn;
    QString txtDraftBlk;

    // Agent.
    QString txtNmAgen;
    QString txtAccAgen;
    QString txtAlmAgen;
    QString txtTlpAgen;
    QString txtFaxagen;
    QString txtPemberitahu;
    QString txtPBM;

    // Cargo and persons.
    QString txtJnsBongkar;
    QString txtJnsMuat;
    QString txtBongkar;
    QString txtMuat;
    QString lblJmlBongkar;  // sum of the six unloading hatches
    QString lblJmlMuat;     // sum of the six loading hatches
    QString txtABK;
    QString txtEmbar;
    QString txtDebar;
    bool optBerbahaya = false;
    bool optTidakBerbahaya = false;

    // Voyage and positions.
    QString txtPelAsal;
    QString lblPelAsal;
    QString txtPelTujuan;
    QString lblPelTujuan;
    QString txtTgtiba;
    QString txtJamTiba;
    QString txtTgjalan;
    QString txtJamJalan;
    QString txtPosisiKapal;
    QString txtLokasi;
    QString txtLokMtr1;
    QString txtLokMtr2;
    QString txtTujuan;
    QString txtTujuanMtr1;
    QString txtTujuanMtr2;

    // Services requested: date and time boxes.
    QString txtTglabuh, txtLabuh;
    QString txtTgtambat1, txtTambat1;
    QString txtTgtambat2, txtTambat2;
    QString txtTgpandu, txtPandu;
    QString txtTgtunda, txtTunda;
    QString txtTgtelepon, txtTelepon;
    QString txtTgair, txtAir;

    // Water, mooring, estimates, notes.
    QString txtJmlAir;
    QString cboSatair;
    QString cboKepil;
    QString txtKeterangan;
    QString lblUperAir;
    QString lblUperKapal;
    QString txtCatatan;
    QString txtSOP;

    // The cargo grid: rows 1-8 by handling medium (unloading Ton, M3, Box,
    // Unit/Ekor, then loading), rows 9 and 10 by hatch; six cells a row.
    std::array<std::array<QString, 6>, 10> cargo;

    // What the clerk edited since the stored document was shown: the header
    // columns and the cargo cells an update writes (with the status the
    // save decides); every other column keeps its stored value exactly.
    // Unset: an update writes every column, as an insert does.
    std::optional<QSet<QString>> edited;
    std::array<std::array<bool, 6>, 10> cargoEdited{};

    // The stored document as the window showed it: its header columns by
    // name and its cargo cells under CargoKey. A save refuses when another
    // window (another copy of the program) changed it since: the status
    // the save decides is judged on what the window shows. Empty: not
    // compared (a new document).
    QVariantMap shownRow;
    static QString CargoKey(int id, int cell) { return QStringLiteral("cargo%1_%2").arg(id).arg(cell); }

    // The key the save writes: agent code, "-", number.
    QString noaju() const { return lblKdagen.left(3) + QLatin1Char('-') + txtNoaju; }
    // The row a save or a check writes: the stored key while editing, the
    // key of the boxes for a new document.
    QString storedKey() const { return isNew || storedNoaju.isEmpty() ? noaju() : storedNoaju; }
};
