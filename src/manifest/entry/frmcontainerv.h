#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

#include "manifest/detail/manifestcontainers.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "shell/entryform.h"

class KavError;

namespace Ui { class frmContainerV; }
struct LaterBox;

// What the container window takes from the manifest entry window when it
// opens: the pos, the manifest's transport mode, the history rule of the
// window's mode, and how to read the container limit and show the count.
struct ContainerWindowContext
{
    ManifestTables tables;
    ManifestPosKey pos;
    QString posBl;                 // the pos's B/L as shown when the window opened
    QVariant posRowId;             // the pos row's own key then (invalid: not known)
    QString kdmoang;               // the header's transport mode: 1 vessel, 2 aircraft
    bool historyOnChange = true;   // false for outward manifests
    bool emptyContainerGroup = false;  // the group "Kontainer Kosong": only "Empty" as type
    std::function<QString()> limitText;        // read afresh at each use
    std::function<void(qint64)> countChanged;  // the manifest's new container count
    QWidget* entryWindow = nullptr;            // disabled while this window is open
};

// The containers of one pos ("Container"): listed, added, changed and
// deleted one at a time, each written at once with the manifest's container
// count. A failed write is reported and the entry stays as typed.
class frmContainerV : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmContainerV(ContainerWindowContext context, QWidget* parent = nullptr);
    ~frmContainerV() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmContainerV& widgets() const { return *ui; }

    // Shows or hides the entry row as the transport mode allows.
    void VisibleText(bool visible);
    // Browse state (false) or entry state (true).
    void ModeEdit(bool edit);

    bool adding() const { return m_adding; }
    bool editing() const { return m_editing; }
    // A container being added or changed: closing asks before it drops it.
    bool holdsTypedInput() const override { return m_adding || m_editing; }
    // The number and the answer of the check-digit test on leaving the
    // second number box (false also when no test is made).
    void leaveNumberBox();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList(int select = -1);
    void tambah();
    void ubahOrSimpan();
    void hapusOrBatal();
    void startChange();
    void save();
    // A failed save or delete told to the clerk.
    void showFailure(const KavError& e);
    void remove();
    // Says so and returns true when the pos is no longer the one shown.
    bool refusePosMoved();
    // Why the pos shown can no longer take containers (empty: it can).
    QString posMovedText() const;
    void closeAsked();
    QString limitText() const;
    double limit() const;
    ContainerRow shownRow(int position) const;
    ContainerRow typedRow() const;
    // A change: what the clerk edited, and the stored values of the boxes
    // left alone.
    ContainerRow changedRow(const ContainerRow& was) const;
    // The refusal while the manifest's file waits in the gateway's outbox
    // (empty: it does not).
    QString gatewayRefusal(const QString& firstLine) const;
    // Why a container may not be written now, read in the caller's
    // transaction (empty: it may).
    LaterBox writeRefusal(const QString& firstLine) const;
    int selectedPosition() const;

    std::unique_ptr<Ui::frmContainerV> ui;
    ContainerWindowContext m_ctx;
    QList<ContainerRow> m_rows;
    bool m_adding = false;
    bool m_editing = false;
    int m_kept = -1;
    bool m_askOnClose = false;
    QPointer<QWidget> m_entry;
    // The entry boxes, bound for the marks of the clerk's edits.
    QList<QWidget*> m_boxes;
};
