#pragma once
#include <QObject>

// The variant of a window that a menu command opens, told to the window
// before it shows (the menu items that open one window in several ways).
enum class MenuOpening
{
    ManifestRecording,    // "Inward Manifest": the header on show is not a new one
    InwardManifestList,   // the manifest list of inward manifests, a window of its own
    OutwardManifestList,  // the manifest list of outward manifests, a window of its own
    UploadOneFileInward,  // "Load Flat File" > "Manifest" > "Inward": the upload chooser, one file
    UploadOneFileOutward, // "Load Flat File" > "Manifest" > "Outward"
    ArrivalDiskExport,    // "Generate Flat File" > "RKSP / JKSP": the transfer to a diskette
    ArrivalDiskImport,    // "Restore dari Disket" > "RKSP / JKSP": the same window picking a file
    ManifestListOfEntry,  // the manifest entry window's "List" on its header page: the manifest
                          // list follows the entry window (told the same way, though no menu opens it)
    // The manifest message windows: "Bentuk EDIFACT" > "Inward Manifes" > "Original", "Outward
    // Manifes" > "Original", the toolbar's 09I message; "Generate Flat File" > "Manifest (Untuk Bea
    // Cukai)" > "Inward" and "Outward" (the outward diskette of group 09I); the change messages
    // ("Outward Manifes" > "Perubahan", the toolbar's inward change) and the toolbar's pos split.
    ManifestMessageInward,
    ManifestMessageOutward,
    ManifestMessageOutward09I,
    ManifestDisketteInward,
    ManifestDisketteOutward,
    ManifestChangeInward,
    ManifestChangeOutward,
    ManifestPosSplitInward,
    // The manifest status window: "Batal EDIFACT" > "Manifes" (cancelling queued messages) and
    // "Tampilkan Status Dokumen" > "Manifes" (showing the statuses).
    ManifestUnqueue,
    ManifestStatusDisplay,
    // "Tabel EDIFACT" > "Tabel Negara", "Tabel Pelabuhan", "Tabel Kemasan".
    EdiFactCountries,
    EdiFactPorts,
    EdiFactPackages,
    // The manifest print: "Inward Manifes", "Inward Manifes Pos Tertentu", "Outward Manifes".
    ManifestPrintInward,
    ManifestPrintInwardPosRange,
    ManifestPrintOutward,
    // The manifest backup and restore windows of a direction.
    ManifestBackupInward,
    ManifestBackupOutward,
};

// A window that a menu command opens in a variant of its own implements
// this; the menu tells it the variant through the compiler-checked call.
class MenuOpenedWindow
{
public:
    virtual ~MenuOpenedWindow() = default;

    // The menu part of a window; null for another window.
    static MenuOpenedWindow* of(QObject* window) { return dynamic_cast<MenuOpenedWindow*>(window); }

    virtual void openedByMenu(MenuOpening how) = 0;
};
