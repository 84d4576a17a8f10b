#pragma once
#include <QHash>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "common/data/settingsrules.h"
#include "common/dialogs/typedinput.h"

class BoundBoxes;
class QLineEdit;
namespace Ui { class frmSetting; }

// The installation settings that are not the company identity: the document
// counters, the translator folder, the network, the port's EDI number, the
// connection kind, the port's web address and the city.
class frmSetting : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmSetting(QWidget* parent = nullptr);
    ~frmSetting() override;

    // A box edited (or the connection kind chosen) and not yet saved.
    bool holdsTypedInput() const override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmSetting& widgets() const { return *ui; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFields();
    // Shows the settings read (by number; those missing stay empty).
    void showStored(const QVariantMap& row);
    void cboNetwork_Change();
    // Normalises a counter box that is left; false when its value is refused.
    bool counterLeft(QLineEdit* box);
    // The counter rules of all five boxes, as when each is left: false at
    // the first refused one, which is told (unless leaving it has just told
    // it) and gets the focus.
    bool countersAccepted();
    bool counterRule(QLineEdit* box, SettingsRules::Counter counter, bool forSave);
    void cmdGetDir_Click();
    void cmd_adv_Click();
    void cmdSave_Click();
    // The box of a field a failed check names; none for None.
    QWidget* box(SettingsCheck::Field field) const;

    // Moves the focus itself; the leave rules ignore the moves it causes.
    void moveFocus(QWidget* to);

    // The settings' boxes bound to their columns: a save writes what the
    // clerk edited.
    BoundBoxes* m_bound = nullptr;
    bool m_modeEdited = false;
    // The empty manifest counter is shown as 000001 by the window, not typed.
    bool m_manifestOffered = false;
    // The counters as they were read (setting number -> stored text).
    QHash<int, QString> m_seen;
    std::unique_ptr<Ui::frmSetting> ui;
    bool m_movingFocus = false;
    // The counter box whose refusal leaving it has just told; the next save
    // does not tell it again.
    QLineEdit* m_refusalTold = nullptr;
    QString m_refusalText;
};
