#pragma once
#include <optional>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "common/windows/mdlreferences.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "manifest/detail/manifesths.h"
#include "shell/entryform.h"

namespace Ui { class frmman_hs_cld; }
class BoundBoxes;

// The HS codes of one pos ("Daftar Manifest HS Code"): the codes of exactly
// the pos the manifest entry window showed when it opened the window, each
// with its goods description as one line. A code the pos already carries
// gets a new description in any status; another code is added at EDIT and
// READY; the Delete key removes a code at EDIT, READY and BC 1.1, by the
// manifest's stored status. The entry window is disabled while it is open.
class frmman_hs_cld : public QWidget, public ReferenceChoiceTarget, public ReferenceBoxes, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmman_hs_cld(QWidget* parent = nullptr);
    ~frmman_hs_cld() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmman_hs_cld& widgets() const { return *ui; }

    // The pos whose codes are kept (taken from the entry window at load).
    // The pos whose codes are kept, with its B/L as shown (read from the
    // pos row when not given): a save refuses once the pos no longer carries
    // it. A pos without a row when given is not checked.
    void setPos(const ManifestTables& tables, const ManifestPosKey& pos, const std::optional<QString>& bl = std::nullopt);
    const ManifestPosKey& pos() const { return m_pos; }
    // The car shown over the codes, as the entry window gives it on opening.
    void showCar(const QString& car);
    // The entry window's pos could not be taken as the window loaded (the
    // error was shown): the window is closed instead of shown.
    bool posFailed() const { return m_posFailed; }

    // A code or a description in the boxes, not yet kept ("Simpan" and
    // "Batal" empty them): closing asks before it drops them.
    bool holdsTypedInput() const override;

    void LoadPosHsList();
    void cmd_isi_Click();
    // The code chosen in the HS list of the code box, with its description.
    bool TakeReferenceChoice(const QLineEdit* box, const ReferenceChoice& choice) override;
    ReferenceKind ReferenceFor(const QWidget* control, ReferenceBox* box) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The refusal while the manifest's file waits in the gateway's outbox
    // (empty: it does not).
    QString gatewayRefusal(const QString& firstLine) const;
    void codeLeft();
    void removeSelected();
    // Says so and tells true when the pos shown is no longer stored so.
    bool refusePosMoved();
    // Why the pos shown can no longer take codes (empty: it can).
    QString posMovedText() const;
    void copySelected();
    void releaseEntryWindow();

    // The boxes, bound to the code and description of the row shown from
    // the list: a save of a shown row writes only what the clerk edited.
    void showNoRow();

    std::unique_ptr<Ui::frmman_hs_cld> ui;
    BoundBoxes* m_bound = nullptr;
    // The row double-clicked in the list, as stored (id 0: none shown).
    HsLine m_shown;
    // The lines of the list, in its order.
    QList<HsLine> m_lines;
    ManifestTables m_tables;
    ManifestPosKey m_pos;
    std::optional<QString> m_posBl;  // nullopt: the pos had no row when given
    QVariant m_posRowId;             // the pos row's own key, when the entry window gave it
    bool m_hasPos = false;
    bool m_posFailed = false;
    // The description box holds a text filled from the HS master or the
    // list, not yet typed into: entering the box selects it, so typing
    // replaces it instead of going in front of it.
    bool m_descriptionFilled = false;
    // The code chosen in the F1 list, until the clerk types into the code
    // box: the description came with the row chosen (of two master rows of
    // one code, that row's), and leaving the box looks up none.
    QString m_chosenCode;
    QPointer<QWidget> m_entryWindow;
};
