#pragma once
#include <QVariant>
#include <QVariantMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "common/dialogs/typedinput.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class frmJKSP;
namespace Ui { class frmDetJKSP; }

// The window's buttons by the number of their name ("cmdDetJKSP_4" on): the
// entry bar's "Tambah", "Simpan" and "Batal", and "Keluar".
enum class DetJkspButton { Add = 4, Save = 7, Cancel = 8, Close = 10 };

// The arrival rows of the document the JKSP entry window shows: one row per
// call of the means of transport, numbered from the counter of setting 10.
// Not modal, but the entry window stays disabled while it is open.
class frmDetJKSP : public QWidget, public TypedInputHolder
{
    Q_OBJECT

public:
    explicit frmDetJKSP(frmJKSP* header, QWidget* parent = nullptr);
    ~frmDetJKSP() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDetJKSP& widgets() const { return *ui; }
    QPushButton* button(DetJkspButton b) const;

    // The completeness of the open row: each missing item preceded by a
    // line break; empty when complete.
    QString CheckFields() const;

    // A new row being added, or a stored row with a box the clerk edited.
    bool holdsTypedInput() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString headerCar() const;
    void FillDetailList();
    void AddDetail();
    void EditDetail(QTreeWidgetItem* item);
    void saveClicked();
    void SaveDetail();
    void CancelDetail(bool closeFrame);
    // Hides the entry frame and locks it; the boxes keep their texts and an
    // open row is abandoned unsaved.
    void closeEntry();
    void deleteSelected();
    void LockDetailEntry(bool locked);
    void ClearDetailEntry();
    void ShowDetailHint(const QString& hint);
    void ClearDetailHint();
    bool checkTimeBox(QLineEdit* box, const QString& column, const QString& message);
    void releaseHeader();
    // Whether the document's stored status refuses a change of its rows
    // (no longer EDIT or READY); the refusal has been shown.
    bool refusedAsSettled();
    void showSettled();

    std::unique_ptr<Ui::frmDetJKSP> ui;
    QPointer<frmJKSP> m_header;
    bool blnEditing = false;
    // Which boxes the clerk edited since a stored row was shown (a box the
    // clerk did not edit is saved as stored).
    class BoundBoxes* m_edits = nullptr;
    // The stored row's columns the window shows, for those the clerk leaves alone.
    QVariantMap m_storedRow;
    // The document's header as the window opened on it: the rows typed or
    // deleted here belong to that one, not to another stored under its
    // number meanwhile.
    QVariantMap m_headerSeen;
    bool blnNewRow = false;
    bool m_released = false;
};
