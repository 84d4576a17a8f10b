#pragma once
#include <QList>
#include <QWidget>
#include <memory>

#include "reference/rules/aircraftrules.h"
#include "common/dialogs/typedinput.h"

class QLineEdit;
class QPushButton;
namespace Ui { class frmPesawat; }

// The window's bar, "cmdNavigasi_4" to "cmdNavigasi_10": "Tambah Baru",
// "Edit", "Hapus", "Simpan", "Batal", "Cari" and "Keluar".
enum class PesawatButton { Add = 4, Edit, Delete, Save, Cancel, Find, Close };

// "Master Pesawat": the aircraft of the agents, rows of tblKapal addressed by
// agent and registration, with its own button bar.
class frmPesawat : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmPesawat(QWidget* parent = nullptr);
    ~frmPesawat() override;

    // A row being added or changed.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPesawat& widgets() const { return *ui; }

    // Locks the registration, carrier, handling agent and flag boxes.
    void lockFild();
    // Shows the stored aircraft of a search line, its registration and name
    // (the registration's last row when the name is not among its rows);
    // false when there is none.
    bool ShowAircraft(const QString& regkapal, const QString& nmkapal = QString());
    // A button of the bar by its name.
    QPushButton* button(PesawatButton b) const { return cmdNavigasi.value(int(b) - int(PesawatButton::Add)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetMode(bool edit);
    void ClearFields();
    void TambahBaru();
    void Edit();
    void Hapus();
    void Simpan();
    void Batal();
    void Cari();
    void ShowAgentName();
    // The agent of the aircraft shown (as stored), else the agent box.
    QString ShownAgent() const;
    void ShowCountryName();
    AircraftEntry Entry() const;

    std::unique_ptr<Ui::frmPesawat> ui;
    QList<QPushButton*> cmdNavigasi;  // PesawatButton::Add at 0 on
    QString m_userAgent;
    QString m_mode;  // "Baru" or "Edit"
    bool m_editing = false;
    // The row an "Edit" opened: its agent and registration as they were shown.
    QString m_originalAgent;
    // The boxes bound to the aircraft's columns: a change writes only what
    // the clerk edited.
    class BoundBoxes* m_bound = nullptr;
    QString m_originalReg;
    // The id of the stored row shown, 0 while none is.
    qint64 m_shownRow = 0;
};
