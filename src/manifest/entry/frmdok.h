#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "manifest/detail/manifestdocuments.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"
#include "shell/entryform.h"

namespace Ui { class frmDok; }
class QPushButton;

// The window's buttons by the number of their name ("cmdNavigasi_0" on).
enum class DokButton { Add = 0, Delete = 1, Save = 2, Cancel = 3, Edit = 4, Close = 10 };

// The customs documents of one pos ("Dokumen Pabean"). The window follows
// the pos the manifest entry window shows: it takes it when it is shown or
// opened again, when the entry window moves to another pos and before
// each action, and every document it adds, changes
// or deletes belongs to that pos. While a document is being entered it
// keeps its pos and asks to save or cancel first; while the entry window
// shows no pos (a new pos typed, its header page) no document is added,
// changed or deleted. Changes are allowed while the manifest's stored status is EDIT or
// READY; a change or deletion touches the one document row chosen.
class frmDok : public QWidget, public TypedInputHolder
{
    Q_OBJECT
public:
    explicit frmDok(QWidget* parent = nullptr);
    ~frmDok() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDok& widgets() const { return *ui; }

    // "Baru" while a new document is entered, "EDIT" while one is changed.
    QString stat;

    // The pos whose documents are kept (the entry window's pos on show).
    void setPos(const ManifestTables& tables, const ManifestPosKey& pos);
    const ManifestPosKey& pos() const { return m_pos; }
    // The entry window shows another pos: the window takes it, or, while a
    // document is being entered, keeps its own and says so.
    void entryWindowMoved() { openedAgain(); }
    // A document being added or changed: closing asks before it drops it.
    bool holdsTypedInput() const override { return m_editing; }

    void AddNewRecord();
    void isiList();
    // Shows the chosen document as stored for a change; false when no change starts.
    bool EditCurrentRecord();
    void DeleteCurrentRecord();
    void UndoCurrentEditing();
    void isiCombo();
    void clearText();
    // False when nothing was stored and the typing stays (an office its
    // table no longer holds); true when the document was stored or refused
    // for good (the list read again, the boxes emptied).
    bool SaveCurrentEditing();
    void enabelObj(bool locknya);
    int NumericOnly(int KeyAscii) const;
    // How many of the window's text boxes (named txt…) are empty.
    int ScanEmpty() const;

    // A click of cmdNavigasi(index).
    void cmdNavigasi_Click(int index);
    void cmdNavigasi_Click(DokButton b) { cmdNavigasi_Click(int(b)); }
    QPushButton* button(DokButton b) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape presses "Keluar", the window's cancel button.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void takeEntryWindowPos();
    bool openedAgain();
    bool followEntryWindowBeforeAction(int index);
    void setEditMode(bool editing);
    bool locked() const;
    void officeLookup();
    void dateLeft();
    bool dateTypedIsADate();
    int selectedLine() const;
    ManifestDocument documentFromBoxes() const;

    std::unique_ptr<Ui::frmDok> ui;
    ManifestTables m_tables;
    ManifestPosKey m_pos;
    QString m_posBl;  // the B/L of the pos as shown when it was taken
    QVariant m_posRowId;  // the pos row's own key then, when the entry window gave it
    bool m_hasPos = false;
    bool m_editing = false;
    QList<ManifestDocument> m_docs;
    ManifestDocument m_changing;  // the document "Ubah" took into the boxes
    // The date box's text as it got the focus: passed by without typing, it
    // shows it again and nothing is checked.
    QString m_dateShown;
};
