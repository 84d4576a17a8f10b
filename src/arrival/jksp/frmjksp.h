#pragma once
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "arrival/jksp/jkspform.h"
#include "arrival/jksp/jksprecord.h"
#include "common/data/recordset.h"
#include "common/dialogs/entryrows.h"
#include "shell/documentbrowselist.h"

class EntryRows;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmDetJKSP;
namespace Ui { class frmJKSP; }

// The window's own buttons on its bar, after "Batal": the arrival rows
// ("DETIL"), the list, and "Keluar", the last.
enum class JkspButton { ArrivalRows = CancelButton + 1, List, Close };

// The JKSP entry window: browses the JKSP headers of every agent, starts,
// edits, saves, checks and deletes them with its own button bar, opens the
// arrival rows of the shown document and the JKSP list. The list brings it
// to a document by setting strCar and calling get_selection.
class frmJKSP : public QWidget, public ChosenDocumentTarget
{
    Q_OBJECT

public:
    explicit frmJKSP(QWidget* parent = nullptr);
    ~frmJKSP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmJKSP& widgets() const { return *ui; }

    // Agent code of the logged-in user (setting 17), read at load.
    QString mKdagen;
    // car of the document get_selection is to show.
    QString strCar;

    void get_selection();
    // The list hands the chosen car on here.
    void ShowChosenDocument(const QString& car) override
    {
        strCar = car;
        get_selection();
    }
    // Editing mode for the shown document; the status is checked by "Ubah".
    void EditCurrentRecord();

    // The single-value lookups by kind; a database error is shown and gives
    // empty text.
    QString DescribeCode(const QString& kind, const QString& code);
    // The ship choice refilled with one agent's ships.
    void FillAgentShipList(const QString& agent);

    // What the arrival rows window reads of the shown document.
    bool entryFlag() const { return m_mode != Mode::Browse; }
    bool hasCurrent() const;
    QString currentCar() const;
    QString currentNoaju() const;
    QDate currentTgaju() const;
    QString statusWord() const;
    QString modaText() const;

    // Opens the arrival rows window of the shown document (the "DETIL"
    // button); null when there is no document.
    frmDetJKSP* openDetail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The stored status of the current document asked by gate (see EntryRows).
    std::function<JkspRecord::Refusal()> storedGate(const RkspRecord::Gate& gate) const;

    enum class Mode { Browse, Adding, Editing };

    void openRowSet();
    QString currentText(const char* column) const;
    JkspForm form() const;
    void setMode(Mode mode);
    void ClearNoteLabel();

    void ShowDocument();
    void showStoredFields();
    void clearFields();
    void kindRule();
    void setKindText(const QString& code);
    void FillShipList();
    void shipChosen();
    void ShowShip(const QString& agent, const QString& shipText);

    void AddNewDocument();
    void editClicked();
    void deleteClicked();
    void saveClicked();
    void SaveDocument();
    // The box a stopped save sends the user back to.
    QWidget* fieldWidget(JkspRecord::Field field) const;
    void CancelEntry();
    void cekClicked();
    void listClicked();

    // Field rules.
    void leaving(QObject* control);
    void agendaLeft();
    void flagLeft(QLineEdit* box);
    void agentLeft();
    void describeBox(QLineEdit* box, const char* table, const char* key, const char* desc, QLabel* label);
    void f1(QObject* control);
    void pickPort(QLineEdit* box, QLabel* label);
    void openCarrierList();

    std::unique_ptr<Ui::frmJKSP> ui;
    QList<QPushButton*> cmdNavigasi;
    Recordset rs;
    // The boxes bound to the document's columns: those of every kind of
    // transport, of the ship panel and of the aircraft panel.
    class BoundBoxes* m_edits = nullptr;
    class BoundBoxes* m_sea = nullptr;
    class BoundBoxes* m_air = nullptr;
    EntryRows* m_rows = nullptr;  // the rows behind the window and a new document being entered
    Mode m_mode = Mode::Browse;
    QPointer<frmDetJKSP> m_detail;
};
