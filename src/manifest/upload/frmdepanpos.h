#pragma once
#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "manifest/upload/frmdepanrules.h"

class SqlListModel;
namespace Ui { class frmDepanPos; }

// The upload window as the pos picker sees it: the direction ticked on it,
// which the picker's list follows, and its "Combine Pos" box, which a
// cancelled picker unticks (its handling runs). frmDepan implements it.
class PosSplitUpload
{
public:
    virtual ~PosSplitUpload() = default;

    virtual bool inwardOptionTicked() const = 0;
    virtual bool outwardOptionTicked() const = 0;
    virtual void untickCombine() = 0;
};

// "Pemecahan Internal Pos Manifes": the choice of the manifest whose pos the
// upload file replaces (a pos split before sending) and of that pos. Lists
// the complete, unsent manifests of the upload's direction that have pos of
// group 01I, with their pos count; F1 opens the pos list of the chosen one,
// Enter on the highlighted manifest presses "&Ok".
//
// Each opening starts with no choice; what it ended with is manif()'s
// result. Only the column sort's direction carries over to the next opening.
class frmDepanPos : public QDialog
{
    Q_OBJECT

public:
    // How an opening of the picker ended.
    struct Choice
    {
        enum class End {
            Chosen,    // OK with a pos within the pos count
            WrongPos,  // OK with a pos beyond it ("Wrong Pos Number .. ")
            Cancelled, // left with "&Tutup" (or the cancel key)
            Closed,    // closed otherwise, without OK
        };
        End end = End::Closed;
        QString car;      // the chosen manifest
        QString posCount; // its pos count
        QString pos;      // the pos number typed
        // The pos row picked from the chosen manifest's pos list (its id and
        // B/L as listed); empty for a number typed.
        std::optional<DepanRules::SplitPosRow> listRow;
    };

    explicit frmDepanPos(QWidget* parent = nullptr);
    ~frmDepanPos() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDepanPos& widgets() const { return *ui; }

    // Shows the picker modally and returns how it ended.
    static Choice manif(QWidget* parent = nullptr);

    // Whether the next column sort is descending: it carries over from one
    // opening to the next. False at start.
    static bool& nextSortDescending();

    SqlListModel* model() const { return m_model; }
    // The pos box (the pos list writes it).
    void setPosText(const QString& text);
    // The pos list's pick: the number of a pos of the manifest the list was
    // opened for (empty: none picked).
    void setPosFromList(const QString& pos, const std::optional<DepanRules::SplitPosRow>& row = std::nullopt);
    QString posText() const;
    // CAR + "|" + pos count of the row highlighted last (or taken by F1 or
    // OK); empty before.
    QString chosenManifest() const { return m_manSel; }

    void Option_Click(bool inward);
    void ListView1_ItemClick(int row);
    void ListView1_ColumnClick(int column);
    // F1 in the list or the pos box: the pos list of the selected row.
    void showPosList();
    void cmd_oke_Click();
    void cmd_cancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void FillTargetList();
    // The row highlighted in the list; -1 for none.
    int highlightedRow() const;
    Choice outcome();

    std::unique_ptr<Ui::frmDepanPos> ui;
    SqlListModel* m_model = nullptr;
    QString m_tbl;     // header table of the direction
    QString m_manSel;  // CAR + "|" + pos count of the chosen row
    QString m_posSel;  // the pos number taken at OK
    QString m_jmlSel;  // the pos count of the chosen row
    // The manifest whose pos list wrote the number now in the pos box; empty
    // when the clerk typed it (or the list wrote nothing).
    QString m_posListCar;
    std::optional<DepanRules::SplitPosRow> m_posListRow; // the row of the number in the pos box, while m_posListCar
    QString m_posListOpenedFor; // the manifest of the pos list opened last
    bool m_stsOke = false;
    bool m_cancelled = false;
    int m_sortKey = 1;
};
