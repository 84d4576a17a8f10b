#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "arrival/rksp/rkspform.h"
#include "arrival/rksp/rksprecord.h"
#include "common/data/recordset.h"
#include "common/dialogs/entryrows.h"
#include "common/windows/mdlreferences.h"
#include "shell/documentbrowselist.h"
#include "shell/entryform.h"

class EntryRows;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui { class frmRKSP; }

// The window's own buttons on its bar, after "Batal": the browse list, the
// BC 1.0 number, and "Keluar", the last.
enum class RkspButton { List = CancelButton + 1, Bc10, Close };

// The RKSP entry window: browses every RKSP, creates, edits and deletes
// them, saves and checks them, takes a BC 1.0 number by hand, and opens the
// memo and the browse list. The browse list hands it the document chosen
// there (ShowChosenDocument), which it then shows.
class frmRKSP : public QWidget, public PrintableEntry, public ChosenDocumentTarget, public ReferenceBoxes
{
    Q_OBJECT

public:
    ReferenceKind ReferenceFor(const QWidget* control, ReferenceBox* box) const override;
    explicit frmRKSP(QWidget* parent = nullptr);
    ~frmRKSP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmRKSP& widgets() const { return *ui; }

    // Agent code of the logged-in user (setting 17), read at load.
    QString mKdagen;
    // car of the document get_selection is to show.
    QString strCar;

    QString GetData(const QString& tData, const QString& tValue);
    void get_selection();
    // The list hands the chosen car on here.
    void ShowChosenDocument(const QString& car) override
    {
        strCar = car;
        get_selection();
    }

    bool entryMode() const { return blnEntryMode; }
    // The main toolbar's "Cetak...": the RKSP print of the document on show.
    void PrintDocument() override;
    // car of the current row; empty for a new row or when there is none.
    QString currentCar() const;

    void ShowFieldHint(const QString& hint);
    void ClearFieldHint();
    void FillAgentShipList(const QString& agent);
    bool IsAgentShip(const QString& agent, const QString& shipText);
    void FillShipData(const QString& shipText);
    bool RkspExists(const QString& car);

    // The gateway send button's work belongs to the gateway exchange, which
    // installs it here; without it the button does nothing. It gets the
    // shown document's car and the status its box shows.
    static void setGatewaySend(std::function<void(const QString& car, const QString& status)> send);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openList();
    bool hasCurrent() const;
    QString currentText(const char* column) const;
    void ShowFields();
    void SetEntryControls(bool entry);
    void setMainBarsEnabled(bool enabled);
    RkspForm form() const;
    // The box of a field a refused save names.
    QWidget* fieldWidget(RkspRecord::Field field) const;

    void addNew();
    void editDocument();
    void deleteDocument();
    void saveDocument();
    void cancelEntry();
    void cancelEntrySteps();
    void showList();
    void showMemo();
    void cmdCek_Click();
    void showCekResult(const QString& word);
    void cmd_gate_Click();
    void activated();

    // The stored status of the current document asked by gate: a status that
    // no longer has the word the window shows is refused (see EntryRows).
    // With atGateway, a document waiting at the gateway is refused too,
    // under that first line.
    std::function<RkspRecord::Refusal()> storedGate(const RkspRecord::Gate& gate,
                                                     const QString& atGateway = {}) const;

    // BC 1.0 number entry.
    bool bc10Open() const;
    void startBc10();
    void saveBc10();
    void cancelBc10(bool fromCancelButton);
    void closeBc10Controls();

    // Field rules.
    void ShowSeaPanel(bool visible);
    void ShowAirPanel(bool visible);
    void ClearSeaFields();
    void ClearAirFields();
    void cbomoda_Change();
    void cboNmkapal_Click();
    void cboNmkapal_Change();
    void agentLeft();
    void agendaLeft();
    // Whether the box holds the clerk's input: every box of a new
    // document, a box of a stored one the clerk edited. Leave rules that
    // rewrite or judge a value act on such boxes only.
    bool typedIn(const QWidget* box) const;
    // The arrival (true) or departure date the document holds: the box's
    // date, or none for a stored date the box cannot show (it shows today
    // then) until the clerk picks one.
    QDate heldDate(bool arrival) const;
    void draftLeft(QLineEdit* box, bool fore);
    void timeLeft(QLineEdit* box);
    void departureTimeRule();
    void departureDateRule();
    void flagLeft();
    void openCarrierList();
    void describe(QLineEdit* box, const char* table, const char* key, const char* desc, QLabel* label);
    void leaving(QObject* watched);

    std::unique_ptr<Ui::frmRKSP> ui;
    QList<QPushButton*> cmdNavigasi;
    Recordset rs;
    // The boxes bound to the document's columns: those of every mode, of the
    // ship panel and of the aircraft panel.
    class BoundBoxes* m_edits = nullptr;
    class BoundBoxes* m_sea = nullptr;
    class BoundBoxes* m_air = nullptr;
    EntryRows* m_rows = nullptr;  // the rows behind the window and a new row being entered
    bool blnEntryMode = false;
    bool blnNewDoc = false;
    bool m_inShipRule = false;
    QString m_statusAtEdit;  // the stored status a change began from
};
