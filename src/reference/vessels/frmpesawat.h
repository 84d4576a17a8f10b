#pragma once
#include <QList>
#include <QWidget>
#include <memory>

#include "reference/rules/aircraftrules.h"

class QLineEdit;
class QPushButton;
namespace Ui { class frmPesawat; }

// "Master Pesawat": the aircraft of the agents, rows of tblKapal addressed by
// agent and registration, with its own button bar.
class frmPesawat : public QWidget
{
    Q_OBJECT
public:
    explicit frmPesawat(QWidget* parent = nullptr);
    ~frmPesawat() override;

    // Locks the registration, carrier, handling agent and flag boxes.
    Q_INVOKABLE void lockFild();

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
    void ShowCountryName();
    AircraftEntry Entry() const;

    std::unique_ptr<Ui::frmPesawat> ui;
    QList<QPushButton*> cmdNavigasi;  // indexes 4..10 at 0..6
    QPushButton* button(int index) const { return cmdNavigasi.value(index - 4); }
    QString m_userAgent;
    QString m_mode;  // "Baru" or "Edit"
    bool m_editing = false;
    // The row an "Edit" opened: its agent and registration as they were shown.
    QString m_originalAgent;
    QString m_originalReg;
};
