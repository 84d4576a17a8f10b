#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "common/data/recordset.h"
#include "common/dialogs/entryrows.h"
#include "ppkb/record/ppkbform.h"
#include "ppkb/record/ppkbsave.h"

class BoundBoxes;
class KavError;
class EntryRows;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Ui { class frmPPKBD; }

// The window's own buttons on its bar, after "Batal": the port's
// determination, the list, and "Keluar", the last.
enum class PpkbButton { PortDecision = CancelButton + 1, List, Close };

// The PPKB entry window: browses the PPKB documents of the user's agent
// scope, starts initial documents and follow-ups, edits, checks, saves and
// deletes them, and shows the port's determination. It carries its own
// button bar; the main window's toolbars and menus stay as they are while it
// edits, and its close box closes it in any mode.
//
// Browse and entry mode live in the control states (LockFields): in entry
// mode an unlocked number box means a new document (the save inserts), a
// locked one a stored document (the save updates the row it was read from).
class frmPPKBD : public QWidget
{
    Q_OBJECT

public:
    explicit frmPPKBD(QWidget* parent = nullptr);
    ~frmPPKBD() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPPKBD& widgets() const { return *ui; }

    QString mKdagen;
    QString strnoaju;

    // Display, clearing and locking.
    void ShowPPKB();
    void ShowDetilPPKB(const QString& noaju);
    void ClearFields();
    void LockFields(bool locked);
    void LocatePPKB(const QString& noaju);
    void ShowHint(QLineEdit* box);

    // Documents.
    void NewPPKB();
    // The ship of the register: the row chosen in the kind dialog, else the
    // agent's own.
    void ShowDataKapal(const QString& regkapal, qint64 row = -1);
    // Takes a BC 1.0 picker's choice: its number and date, and the data of
    // its arrival. False, and nothing taken, when no arrival is stored as
    // the picker listed it (its number, its date when the choice carries
    // one, and the arrival row chosen when it is named).
    // The car as the picker's row stores it, when given, takes the choice
    // apart (Bc10Choice::split).
    bool AmbilDataRKSP(const QString& choice, const QString& nodatang = QString(), const QString& car = QString());
    void EditRecord();
    // The status word of the document shown, as stored now; a document
    // changed or deleted since it was shown is shown again as stored.
    QString storedStatusShown();
    void SavePPKB();
    void CancelPPKB();
    void DeletePPKB(const QString& noaju, const QVariantMap& shown, const std::optional<QString>& cargoSeen);

    // The button bar's editing buttons (EntryButton) and the window's own
    // (PpkbButton; the moves and "Keluar" are the bar's) and the check button.
    void cmdNavigasi_Click(int index);
    void cmdCek_Click();

    // The window's boxes as the PPKB rules read them.
    PpkbForm form() const;
    // The record set behind the window (its current row is the document shown).
    Recordset& adoPPKB() { return rs; }
    // Entry mode: a document is new or being edited.
    bool entering() const;

    // The unloading and loading totals of the hatch grid: the six hatch
    // quantities summed to a whole number (half to even); 0 when one of them
    // is no number.
    qint32 GetJmlBongkar() const;
    qint32 GetJmlMuat() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The box a stopped save sends the user back to.
    QLineEdit* fieldBox(PpkbSave::Field field) const;
    void openRecordset();
    bool hasCurrent() const;
    QString currentNoaju() const;
    void takeDates(const PpkbForm& f);

    // Labels whose change recomputes a total.
    void setUperAir(const QString& text);
    void setUperKapal(const QString& text);
    void setJmlBongkar(const QString& text);
    void setJmlMuat(const QString& text);

    // Field rules.
    void focusIn(QObject* watched);
    void leave(QLineEdit* b);
    void keyUp(QLineEdit* b, int key);
    // The box is the date box of a service request row.
    bool requestDate(const QLineEdit* b) const;
    void upperCase(QLineEdit* b);
    void info(const QString& text, int icon);
    // The error of a field rule: an unpriceable estimate in words, any
    // other as the standard error box.
    void fieldError(const KavError& e);
    bool numericRule(QLineEdit* b);
    void hatchUpdate(int hatch, bool unloading);
    void requestDateLeft(int row);
    void requestTimeLeft(int row);
    void requestFollowUp(int row, QLineEdit* left);
    void berthPeriodCheck(bool fromStart, QLineEdit* left);
    void shipEstimateRefresh();
    void waterEstimateRefresh();
    void satairClicked();
    void berthLeft(QLineEdit* b);
    void startMetreLeft(QLineEdit* start, QLineEdit* end, QLineEdit* berth);
    void endMetreLeft(QLineEdit* end);
    void pickDate(QLineEdit* b);

    std::unique_ptr<Ui::frmPPKBD> ui;
    QList<QPushButton*> cmdNavigasi;
    std::array<std::array<QLineEdit*, 6>, 10> m_grid{};
    std::array<QLabel*, 6> m_jmlBM{};
    Recordset rs;
    EntryRows* m_rows = nullptr;  // the rows behind the window
    // The boxes bound to the stored document's columns and cargo cells.
    BoundBoxes* m_bound = nullptr;
    // Columns the clerk changed without a bound box: the lists, the hazard
    // buttons, and the estimates worked out again from what was typed.
    QSet<QString> m_changed;
    // The stored document as shown (PpkbForm::shownRow); empty when none is.
    QVariantMap m_shownRow;
    // PpkbDelete::CargoRows of the document shown, read with m_shownRow.
    std::optional<QString> m_cargoShown;
    bool m_upper = false;
};
