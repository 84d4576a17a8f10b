#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <memory>

#include "arrival/lists/frmgetbc10.h"
#include "bayplan/record/bayplanheader.h"
#include "common/dialogs/typedinput.h"

class BoundBoxes;
class QLineEdit;
class QPushButton;
namespace Ui { class frmBkrBayplan; }

// The cargo rows' two buttons ("cmdDetil_0", "cmdDetil_1").
enum class BayplanDetailButton { Add = 0, Delete = 1 };

// "Bayplan / Stowage Plan": bay plan headers one at a time within the user's
// agent scope, their numbering, "Cek", the arrival import by BC 1.0 number,
// and the cargo rows of the shown bay plan through the cargo window.
class frmBkrBayplan : public QWidget, public TypedInputHolder
{
    Q_OBJECT

public:
    explicit frmBkrBayplan(QWidget* parent = nullptr);
    ~frmBkrBayplan() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmBkrBayplan& widgets() const { return *ui; }
    QPushButton* detailButton(BayplanDetailButton b) const;

    bool isEditing() const { return m_editing; }
    // A header being added or changed is typed input: the program's end
    // names the window before asking.
    bool holdsTypedInput() const override { return m_editing; }

    // Shows the bay plan chosen in a list. Refused with a message while a
    // header is being edited: the typed values stay on screen and "Simpan"
    // still saves them to the bay plan they were typed for. Returns whether
    // the window now shows the bay plan.
    bool ShowDocument(const QString& noaju, const QString& tgaju);
    // Shows the stored row of the shown bay plan again (unless a header is
    // being edited); a bay plan that is gone leaves the navigation.
    void RefreshShown();

    // The cargo window for a cell ("" for a new one); replaceable by tests.
    using DetilOpener = void (*)(QWidget* parent, const QString& noaju, const QString& tgaju, const QString& cell);
    static void setDetilOpener(DetilOpener opener);
    // The BC 1.0 picker (the choice and the arrival number of the row
    // chosen); replaceable by tests.
    using Bc10Picker = Bc10Pick (*)(QWidget* parent);
    static void setBc10Picker(Bc10Picker picker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openRecordset();
    void ShowBayplan();
    // The navigation's row of the bay plan of that number and date; -1 when
    // none.
    int rowOf(const QString& noaju, const QString& tgaju) const;
    void showRow(const QVariantMap& row);
    void ShowDetilList(const QString& noaju, const QString& tgaju);
    void LockFields(bool locked);
    static bool IsFilled(const QString& text);
    void ClearFields();
    void AddBayplan();
    void EditBayplan();
    // Reads the shown bay plan again and refuses an action its stored status
    // (or its absence) no longer allows, with message. True when refused.
    bool refusedAsStored(bool (*allowed)(const QString& word), const QString& message);
    void DeleteBayplan();
    void SaveBayplan();
    void CancelEdit();
    void Cek();
    void FillFromBC10(const QString& choice, const QString& nodatang, const QString& car);
    void navigate(int index);
    void addDetil();
    void deleteDetil();
    void openDetil();
    void refreshLabel(QLineEdit* box);
    void portLookup(QLineEdit* box);
    BayplanHeader header() const;
    // The number and date that name the shown bay plan in the store: as
    // stored, blanks an older database stored around them and all (the
    // boxes show them without); the boxes' texts for a new bay plan.
    struct StoredKey
    {
        QString noaju, tgaju;
    };
    StoredKey storedKey() const;
    void setHeader(const BayplanHeader& h);
    QList<QLineEdit*> boxes() const;
    void info(const QString& text);

    std::unique_ptr<Ui::frmBkrBayplan> ui;
    BoundBoxes* m_bound = nullptr;
    QList<QVariantMap> m_rows;
    // The shown bay plan's header as stored when it was shown
    // (BayplanRecord::Seen): its cargo is added, opened and deleted only
    // while that header is still stored so.
    QVariantMap m_seen;
    int m_pos = -1;
    QString m_agent;
    bool m_editing = false;
    QList<QPushButton*> m_bar;  // cmdNavigasi_0 .. cmdNavigasi_9
};
