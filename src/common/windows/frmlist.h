#pragma once
#include <QDialog>
#include <QVariant>
#include <memory>

#include "common/dialogs/inputbehaviour.h"

class QLabel;
class QListWidget;
class QPushButton;
namespace Ui { class frmList; }

// A window whose add mode ends when any frmList is cancelled (the manifest
// entry window), whoever opened the list. Every such window is told while it
// exists: it is listed as it is made and taken out as it goes.
class ListCancelNotice
{
public:
    ListCancelNotice();
    virtual ~ListCancelNotice();
    ListCancelNotice(const ListCancelNotice&) = delete;
    ListCancelNotice& operator=(const ListCancelNotice&) = delete;

    virtual void ListCancelled() = 0;
    // Tells every window that exists now.
    static void notifyAll();
};

// The general list of text lines laid out in fixed columns: the caller fills
// it, the user finds a line by a piece of its text and confirms it, and the
// caller reads the line back from Keynya ("" when nothing was confirmed).
//
// The caller's protocol: set key_tx and key_jdl, then fill lstData (and
// lstKesalahan) through the accessors, which load the window, then ShowModal
// and read Keynya.
class frmList : public QDialog, public ListDialogKind
{
    Q_OBJECT
public:
    explicit frmList(QWidget* parent = nullptr);
    ~frmList() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmList& widgets() const { return *ui; }

    QString Keynya;
    // The list row of the line confirmed (-1 when nothing was): of two
    // lines alike, the one chosen.
    int KeyRow = -1;
    // True at load: the column header Label2 is hidden.
    bool key_tx = false;
    // The title of the next showing, when not blank.
    QVariant key_jdl;

    // The controls a caller fills or rearranges; each loads the window.
    QListWidget* lstData();
    QListWidget* lstKesalahan();
    QPushButton* cmdOK();
    QPushButton* cmdCancel();
    // The column header above the list (Label2).
    QLabel* columnHeader();
    // The caption above lstKesalahan (Label3).
    QLabel* errorsCaption();

    // Loads the window when it is not yet loaded and shows it modally.
    void ShowModal();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void Load();
    bool Find();
    void txtFind_GotFocus();
    void Confirm();
    void Cancel();

    std::unique_ptr<Ui::frmList> ui;
    bool m_keepSelection = false;
    bool m_loaded = false;
    int m_lastMatch = -1;
    qint32 m_matchCount = 0;
    // Distances of the growing controls from the window's right and bottom edges.
    int m_findRight = 0, m_listRight = 0, m_listBottom = 0, m_goRight = 0;
    int m_okRight = 0, m_okBottom = 0, m_cancelRight = 0, m_cancelBottom = 0;
    // The error list and its caption stay below the main list: they keep
    // their distance from the bottom edge, and the list its right margin.
    int m_errorsCaptionBottom = 0, m_errorsBottom = 0, m_errorsRight = 0;
};
