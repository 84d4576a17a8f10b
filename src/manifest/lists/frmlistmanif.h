#pragma once
#include <QString>
#include <memory>

#include "arrival/lists/browselistwindow.h"
#include "shell/entryform.h"
#include "shell/menuopenedwindow.h"

namespace Ui { class frmListmanif; }

// "Browse Manifest": the manifests of one direction with the status word of
// each, narrowed by four filter boxes and the status box, searched, sorted,
// and acted on by the selected row's stored car: opened in the manifest
// entry window ("&Lihat"), its pos listed ("&Pos"), a group printed
// ("Cetak"), written as a manifest flat text file ("&Buat Flat").
//
// Opened from a menu (set_child true) it is a window of its own for the
// menu's direction; opened from the manifest entry window it follows the
// entry window's direction, keeps it disabled while open and has no "&Pos".
// How the list is opened: by the manifest entry window's "List", or by a
// menu item of a direction.
enum class ManifestListOpening { OfEntry, Inward, Outward };

class frmListmanif : public BrowseListWindow, public MenuOpenedAs<ManifestListOpening>, public ToolbarKeepingWindow
{
    Q_OBJECT

public:
    explicit frmListmanif(QWidget* parent = nullptr);
    ~frmListmanif() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmListmanif& widgets() const { return *ui; }

    QString set_trans;
    bool set_child = false;
    QString tbl_detil;
    QString strflat_fl;
    QString strflat_sts;

    // Opened from a menu: a window of its own for the menu's direction; from
    // the manifest entry window's "List": the entry window's list.
    void openedAs(ManifestListOpening how) override
    {
        if (how == ManifestListOpening::OfEntry) {
            set_child = false;
            return;
        }
        if (how != ManifestListOpening::Inward && how != ManifestListOpening::Outward)
            return;
        set_trans = how == ManifestListOpening::Inward ? QStringLiteral("In") : QStringLiteral("Out");
        set_child = true;
    }

    // "&Tutup": empties the list and unloads the window.
    void cmdKeluar_Click();

    bool inward() const { return m_inward; }

    void LoadBrowseList();
    void Filter() override;
    void Clear();
    void Lihat();
    void Pos();
    void Cetak();
    void BuatFlat();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void viewChosen() override { Lihat(); }

private:
    void load();

    std::unique_ptr<Ui::frmListmanif> ui;
    bool m_inward = true;
    bool m_loaded = false;
};
