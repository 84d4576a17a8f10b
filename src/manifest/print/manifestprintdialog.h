#pragma once
#include "manifest/print/manifestprintparams.h"
#include "manifest/record/manifestmode.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What a manifest print dialog is opened for: the direction of its
// manifests, and whether it asks for a group and a pos range.
struct ManifestPrintOpening
{
    ManifestDirection direction = ManifestDirection::Inward;
    bool posRange = false;
    bool operator==(const ManifestPrintOpening&) const = default;
};

// What the two manifest print dialogs share: the list of complete manifests,
// the groups of the chosen one (or the nil line), the pos-range boxes and
// "&Cetak", which hands the choice to the print. FrmCetakManifes offers every
// complete manifest of the direction; FrmManifesCetak, opened by the entry
// window's "Print", only the entry window's manifest, and runs the entry
// window's own print.
class ManifestPrintDialog : public QWidget
{
    Q_OBJECT
public:
    ~ManifestPrintDialog() override;

    // The choice a print reads at the moment it starts.
    struct Choice
    {
        QString line;  // the current line of the manifest list
        QString car;   // its manifest's number as stored
        bool nihil = false;
        ManifestPrint::PosRange range;
    };
    Choice choice() const;
    bool entryWindowPrint() const { return m_entry; }
    // Tells the dialog what it is opened for, before it shows; an open
    // dialog told otherwise loads again.
    void openFor(const ManifestPrintOpening& opening);
    const ManifestPrintOpening& opening() const { return m_opening; }
    // The tables of the direction the dialog was loaded for.
    ManifestPrint::Tables tables() const { return m_tables; }

    // The steps of the window, callable by tests as the events run them.
    void LoadReadyManifests();
    void LoadManifestGroups();
    void ChooseManifest();            // a click in the manifest list
    void PressGroup();                // a mouse press in the group list
    void Cetak();                     // "&Cetak"
    void CetakManifesDialog();

    // One line of the manifest list for a header row's values.
    static QString ManifestLine(const QString& car, const QString& nmangk, const QString& kdkpbc,
                                const QString& status, bool nihil);

    QString strCarDipilih;
    QString strKdgrup;
    QString LevelCetak;
    bool bNihil = false;

protected:
    ManifestPrintDialog(bool entryWindowPrint, QWidget* parent);
    // The controls of the subclass's form, shared by both print windows.
    struct Controls
    {
        QLabel* label3;
        QLineEdit* text1;
        QListWidget* manifests;  // ListManhReady
        QListWidget* groups;     // ListGrupinManifes
        QLineEdit* kdgrup;
        QLineEdit* nopos;
        QLineEdit* subpos;
        QLineEdit* subsubpos;
        QPushButton* cetak;      // cmdproses
        QPushButton* tutup;      // cmdtutup
    };
    // Takes the controls from the subclass's form once it is set up (a
    // renamed control fails to compile).
    template <typename Ui>
    void bindControls(const Ui& ui)
    {
        bindControls(Controls{ui.Label3, ui.Text1, ui.ListManhReady, ui.ListGrupinManifes, ui.txtkdgrup, ui.txtnopos,
                              ui.txtsubpos, ui.txtsubsubpos, ui.cmdproses, ui.cmdtutup});
    }
    void bindControls(const Controls& controls);
    // Loads the window: caption, heading, tables and lists, from the main
    // window's direction and pos-range mode (and car_ctk).
    void loadWindow();
    bool loaded() const { return m_loaded; }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString car_ctk;  // FrmManifesCetak: the manifest offered

private:
    void setRangeBoxesVisible(bool visible);
    QString heading() const;

    bool m_entry = false;
    bool m_loaded = false;
    QString m_direction;
    bool m_posRange = false;
    ManifestPrintOpening m_opening;
    ManifestPrint::Tables m_tables;
    bool m_outwardGroups = false;

    QLabel* m_label3 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QListWidget* m_manifests = nullptr;
    QListWidget* m_groups = nullptr;
    QLineEdit* m_kdgrup = nullptr;
    QLineEdit* m_nopos = nullptr;
    QLineEdit* m_subpos = nullptr;
    QLineEdit* m_subsubpos = nullptr;
};
